// "Cancelar Documento" of the operation form (btnCancelarClick), and what
// the cancellation and NF-e windows call back: CancelarDocumento, StatusNF,
// HabilitaCancelamento, RecarregaOperacao and the acknowledgement box
// PcMsgCiente. The refusals and the cancellation itself are
// commercial::UnCancelamentoOperacao and commercial::UnCancelarDocumento.
#include "commercial/UnCancelamentoOperacao.h"
#include "commercial/UnCancelarDocumento.h"
#include "commercial/forms/JanelasOperacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "platform/core/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Messages.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMSgCheck.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QDialog>
#include <QPushButton>
#include <memory>

namespace {

// The windows of the cancellation, opened by class name: a window not
// built yet answers that it is not available.
class JanelasCancelamento : public commercial::TelaCancelamento {
public:
    explicit JanelasCancelamento(TfrmNFComercio& form) : form_(form) {}

    bool PcMsgCiente(const QString& acao) override { return form_.PcMsgCiente(acao); }

    bool abreCancelamento(int id, bool nfe) override
    {
        const QString classe = QStringLiteral("TfrmCancelarDocumento");
        TfrmMenuPrincipal* mw = frmMenuPrincipal();
        if (mw && mw->VerificaFormAtivo(classe, classe.mid(1)))
            return false;  // brought to the front; it goes on there
        const shell::FormFactory fabrica = shell::formFactory(classe);
        if (!fabrica) {
            shell::forms::AvisaRotinaIndisponivel();
            return false;
        }
        // The form must not reopen its dataset while the window works.
        form_.AbrirDataSet = QStringLiteral("N");
        std::unique_ptr<QWidget> janela(fabrica(mw ? static_cast<QWidget*>(mw) : &form_));
        if (!janela)
            return false;
        if (janela->objectName().isEmpty())
            janela->setObjectName(classe.mid(1));
        auto* daOperacao = dynamic_cast<commercial::forms::JanelaDaOperacao*>(janela.get());
        if (!daOperacao)
            return false;
        daOperacao->abreNaOperacao(id, &form_);
        if (nfe && !daOperacao->aceitaOperacao(id))
            throw platform::SilentAbort();
        if (auto* dialogo = qobject_cast<QDialog*>(janela.get()))
            platform::ui::execDialog(*dialogo);
        return form_.bCancelarDocumento;
    }

    void abreDetalhes(int id, bool nfe) override
    {
        const QString classe = nfe ? QStringLiteral("TfrmDetalhesNFe") : QStringLiteral("TfrmDetalhesNFSe");
        TfrmMenuPrincipal* mw = frmMenuPrincipal();
        if (!mw || !shell::formFactory(classe)) {
            shell::forms::AvisaRotinaIndisponivel();
            return;
        }
        if (auto* janela = dynamic_cast<commercial::forms::JanelaDaOperacao*>(mw->AbreTelaRegistrada(classe)))
            janela->abreNaOperacao(id, &form_);
    }

private:
    TfrmNFComercio& form_;
};

}  // namespace

bool TfrmNFComercio::PcMsgCiente(const QString& acao)
{
    TfrmMsgCheck caixa(this);
    caixa.btCancelar->hide();
    const QString a = acao.toLower();
    const bool marcar = btnAlterarDevolucao && btnAlterarDevolucao->isVisible();
    QString texto = commercial::TextoMsgCiente(a, marcar);
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (a == QLatin1String("cancelamentodoc")) {
        caixa.btCancelar->setText(QStringLiteral("Sair sem Cancelar"));
        caixa.btCancelar->setGeometry(280, caixa.btCancelar->y(), 125, caixa.btCancelar->height());
        caixa.btCancelar->show();
        caixa.btOk->setText(QStringLiteral("Continuar"));
    } else {
        if (a == QLatin1String("devolucao"))
            caixa.btCancelar->show();
        caixa.btOk->setText(QStringLiteral("OK"));
    }
    if (!texto.isEmpty())
        caixa.PCTextodeInformacao(texto);
    caixa.ShowModal();
    return bMsgCheckConfirmado;
}

void TfrmNFComercio::CancelarDocumento(const QString& textoObservacao, bool devolvido)
{
    const commercial::ResultadoCancelamento r = commercial::CancelarDocumento(
        operacaoMostrada(), textoObservacao, devolvido, bCancelarDocumento, controle_->codusuario);
    if (!r.executado)
        return;
    if (cabecalho().state() == platform::db::DataSetState::Browse)
        cabecalho().refreshRecord();
    binder_->refresh();
    if (!devolvido) {
        StatusBotoes(4);
        for (QPushButton* b : {btnIncluirItem, btnSalvarItem, btnExcluirItem, btnIncluirDuplicata, btnSalvarDuplicata,
                               btnExcluirDuplicata})
            if (b)
                b->setEnabled(false);
    }
}

void TfrmNFComercio::StatusNF(int situacao)
{
    controle_->StatusNF(situacao);
    binder_->refresh();
    StatusBotoes(situacao);
}

void TfrmNFComercio::RecarregaOperacao()
{
    if (cabecalho().state() == platform::db::DataSetState::Browse)
        cabecalho().refreshRecord();
    binder_->refresh();
}

void TfrmNFComercio::HabilitaCancelamento()
{
    if (btnCancelarDocumento)
        btnCancelarDocumento->setEnabled(true);
}

void TfrmNFComercio::btnCancelarClick()
{
    platform::db::DataSet& nf = cabecalho();
    if (!nf.active() || nf.isEmpty())
        return;
    itAcaoNfe = QStringLiteral("cancelar");
    ImprimirDANFECancelamento = true;
    bCancelarDocumento = false;
    JanelasCancelamento janelas(*this);
    commercial::CancelaDocumento(nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), janelas);
}

void TfrmNFComercio::ligaCancelamento()
{
    shell::forms::aoClicar(this, btnCancelarDocumento, [this] { btnCancelarClick(); });
}
