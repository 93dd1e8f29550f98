#include "commercial/forms/UnDialogosSatelites.h"

#include "commercial/UnItensOperacao.h"
#include "commercial/forms/UnAlterarFaseProcesso.h"
#include "commercial/forms/UnConfEntradaProduto.h"
#include "commercial/UnControleNFComercio.h"
#include "commercial/forms/UnConfirmarExcluirDocArmazenagem.h"
#include "commercial/forms/UnDetalhesArmazenagem.h"
#include "commercial/forms/UnDialogosOperacao.h"
#include "commercial/forms/UnEquipCliente.h"
#include "platform/ui/Messages.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/FormRegistry.h"

namespace commercial::forms {

namespace {
template <typename T>
void registra(const char* classe)
{
    shell::registerForm(QString::fromLatin1(classe), [](QWidget* parent) -> QWidget* { return new T(parent); });
}
}  // namespace

void installDialogosSatelites()
{
    registra<TfrmDetalhesArmazenagem>("TfrmDetalhesArmazenagem");
    registra<TfrmAlterarFaseProcesso>("TfrmAlterarFaseProcesso");
    registra<TfrmEquipCliente>("TfrmEquipCliente");
    registra<TfrmDetalhesExportacao>("TfrmDetalhesExportacao");
    registra<TfrmAlterarSerieDetalhesTecnicos>("TfrmAlterarSerieDetalhesTecnicos");
    registra<TfrmAlterarPlacaVeiculoNF>("TfrmAlterarPlacaVeiculoNF");
    registra<TfrmCadastroDespesasNF>("TfrmCadastroDespesasNF");
    registra<TfrmEntradaPendenteFornecedor>("TfrmEntradaPendenteFornecedor");
    registra<TfrmOpcoesPrecoOperacaoComercial>("TfrmOpcoesPrecoOperacaoComercial");
    // Closing the operation form on a pending document.
    commercial::setDialogoSaidaPendente([] {
        TfrmMensagemConfirmarSairOperacaoComercial dialogo(frmMenuPrincipal());
        platform::ui::execDialog(dialogo);
        return dialogo.ConfirmouSairDocumentoPendente;
    });
    // The conference of a line being saved: true when the clerk cancelled it.
    commercial::setConferenciaEntradaProduto([](int, int idProduto) {
        TfrmConfEntradaProduto dialogo(frmMenuPrincipal());
        dialogo.iidProduto = idProduto;
        platform::ui::execDialog(dialogo);
        return dialogo.bCancelarConferenciaProduto;
    });
}

}  // namespace commercial::forms
