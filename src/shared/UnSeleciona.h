#pragma once

#include <QString>
#include <functional>
#include <optional>

// The launchers through which a screen picks one record in a modal search
// dialog and gets its key back: 0 when the user closed the dialog without
// choosing. The dialogs stand above the shared routines, so each area that
// owns one registers the dialog's launch at start-up; a search nobody
// registered finds nothing.

enum class Busca { MotivoFinanceiro, CentroCusto, NaturezaOperacao, Servico };

int SelecionaMotivoFinanceiro();
int SelecionaCentroCusto();
int SelecionaNaturezaOperacao();
int SelecionaServico();

// A person of the kind the code names ("C" clients, "F" suppliers, "CF",
// "T" carriers, "E" own companies ...; empty: any person). 0 when none.
int SelecionaPessoa(const QString& tipoPesquisa);
// The same, with -1 for "none chosen".
int SelecionaIDPessoa(const QString& tipoPesquisa);
// A product, optionally among the inactive ones too, or only those
// available for purchase, for an operation type (0: none). 0 when none, and
// while no product search is registered the user is told it is not
// available yet.
int SelecionaProduto(bool mostrarInativos, bool somenteDisponivelCompra, int idNatOperacao);

// A folder chosen in the folder-browse dialog, starting at `pastaInicial`;
// the start folder when the user cancels. Not empty, it ends with the path
// separator.
QString SelecionaPasta(const QString& titulo, const QString& pastaInicial);

namespace shared {
// Shows the search modally and returns the chosen key (0: none).
using SearchLauncher = std::function<int()>;
void setSearchLauncher(Busca busca, SearchLauncher launcher);

using PersonSearchLauncher = std::function<int(const QString& tipoPesquisa)>;
void setPersonSearchLauncher(PersonSearchLauncher launcher);

using ProductSearchLauncher = std::function<int(bool mostrarInativos, bool somenteDisponivelCompra, int idNatOperacao)>;
void setProductSearchLauncher(ProductSearchLauncher launcher);

// The folder-browse dialog: the chosen folder, or nothing when cancelled.
using FolderChooser = std::function<std::optional<QString>(const QString& titulo, const QString& pastaInicial)>;
void setFolderChooser(FolderChooser chooser);
}  // namespace shared
