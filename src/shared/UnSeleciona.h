#pragma once

#include <functional>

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

namespace shared {
// Shows the search modally and returns the chosen key (0: none).
using SearchLauncher = std::function<int()>;
void setSearchLauncher(Busca busca, SearchLauncher launcher);
}  // namespace shared
