#include "shared/UnSeleciona.h"

#include <QtGlobal>
#include <array>

namespace {

std::array<shared::SearchLauncher, 4>& launchers()
{
    static std::array<shared::SearchLauncher, 4> all;
    return all;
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
}  // namespace shared

int SelecionaMotivoFinanceiro() { return launch(Busca::MotivoFinanceiro); }
int SelecionaCentroCusto() { return launch(Busca::CentroCusto); }
int SelecionaNaturezaOperacao() { return launch(Busca::NaturezaOperacao); }
int SelecionaServico() { return launch(Busca::Servico); }
