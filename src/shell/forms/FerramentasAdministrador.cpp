#include "shell/forms/FerramentasAdministrador.h"

#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnConfigurarLogEvento.h"
#include "shell/forms/UnExcluirCentroCustoDuplicado.h"
#include "shell/forms/UnExecutarInstrucaoSQL.h"
#include "shell/forms/UnRegistroAlteracoesDados.h"

namespace shell::forms {

namespace {

template <class Tela>
void registra(const char* classe)
{
    shell::registerForm(QLatin1String(classe), [](QWidget* parent) -> QWidget* { return new Tela(parent); });
}

}  // namespace

void installFerramentasAdministrador()
{
    registra<TfrmConfigurarLogEvento>("TfrmConfigurarLogEvento");
    registra<TfrmRegistroAlteracoesDados>("TfrmRegistroAlteracoesDados");
    registra<TfrmGerarSQLRestricaoFormBotaoSistema>("TfrmGerarSQLRestricaoFormBotaoSistema");
    registra<TfrmExecutarInstrucaoSQL>("TfrmExecutarInstrucaoSQL");
    registra<TfrmExcluirCentroCustoDuplicado>("TfrmExcluirCentroCustoDuplicado");
    registra<TfrmParAtualizarVendedorCliente>("TfrmParAtualizarVendedorCliente");
}

}  // namespace shell::forms
