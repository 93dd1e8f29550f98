#include "shared/UnSeleciona.h"

#include "platform/core/Messages.h"

#include <QDir>
#include <QtGlobal>
#include <array>

namespace {

std::array<shared::SearchLauncher, 4>& launchers()
{
    static std::array<shared::SearchLauncher, 4> all;
    return all;
}

shared::PersonSearchLauncher& personLauncher()
{
    static shared::PersonSearchLauncher launcher;
    return launcher;
}

shared::ProductSearchLauncher& productLauncher()
{
    static shared::ProductSearchLauncher launcher;
    return launcher;
}

shared::FolderChooser& folderChooser()
{
    static shared::FolderChooser chooser;
    return chooser;
}

int launch(Busca busca)
{
    const auto& launcher = launchers()[size_t(busca)];
    if (!launcher) {
        qWarning("Search dialog %d is not available in this program", int(busca));
        return 0;
    }
    return launcher();
}

}  // namespace

namespace shared {
void setSearchLauncher(Busca busca, SearchLauncher launcher) { launchers()[size_t(busca)] = std::move(launcher); }
void setPersonSearchLauncher(PersonSearchLauncher launcher) { personLauncher() = std::move(launcher); }
void setProductSearchLauncher(ProductSearchLauncher launcher) { productLauncher() = std::move(launcher); }
void setFolderChooser(FolderChooser chooser) { folderChooser() = std::move(chooser); }
}  // namespace shared

int SelecionaMotivoFinanceiro() { return launch(Busca::MotivoFinanceiro); }
int SelecionaCentroCusto() { return launch(Busca::CentroCusto); }
int SelecionaNaturezaOperacao() { return launch(Busca::NaturezaOperacao); }
int SelecionaServico() { return launch(Busca::Servico); }

int SelecionaPessoa(const QString& tipoPesquisa)
{
    if (!personLauncher()) {
        qWarning("The person search is not available in this program");
        return 0;
    }
    return personLauncher()(tipoPesquisa);
}

int SelecionaIDPessoa(const QString& tipoPesquisa)
{
    const int id = SelecionaPessoa(tipoPesquisa);
    return id == 0 ? -1 : id;
}

int SelecionaProduto(bool mostrarInativos, bool somenteDisponivelCompra, int idNatOperacao)
{
    if (!productLauncher()) {
        platform::ui::showInfo(QStringLiteral("A pesquisa de produtos ainda não está disponível nesta versão do sistema."));
        return 0;
    }
    return productLauncher()(mostrarInativos, somenteDisponivelCompra, idNatOperacao);
}

QString SelecionaPasta(const QString& titulo, const QString& pastaInicial)
{
    std::optional<QString> escolhida;
    if (folderChooser())
        escolhida = folderChooser()(titulo, pastaInicial);
    QString pasta = escolhida.value_or(pastaInicial);
    if (!pasta.isEmpty() && !pasta.endsWith(QDir::separator()) && !pasta.endsWith(QLatin1Char('/')))
        pasta += QDir::separator();
    return pasta;
}
