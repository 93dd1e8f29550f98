#include "exchange/forms/UnOperacaoNFeTela.h"

#include "commercial/forms/JanelasOperacao.h"
#include "commercial/forms/UnNFComercio.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace exchange::forms {

OperacaoNFeTela::OperacaoNFeTela(TfrmNFComercio* form) : form_(form) {}

TfrmNFComercio* OperacaoNFeTela::localizaForm(const QWidget& janela)
{
    if (auto* daOperacao = dynamic_cast<const commercial::forms::JanelaDaOperacao*>(&janela); daOperacao && daOperacao->formOperacao())
        return daOperacao->formOperacao();
    for (QWidget* w : QApplication::allWidgets())
        if (auto* form = qobject_cast<TfrmNFComercio*>(w))
            return form;
    return nullptr;
}

void OperacaoNFeTela::carrega(exchange::EstadoAcompanhamentoNFe& e) const
{
    if (!form_)
        return;
    e.acao = form_->itAcaoNfe;
    e.imprimirAcionado = form_->imprimirNfeAcionado();
    e.cancelarDocumento = form_->bCancelarDocumento;
    e.imprimirDANFECancelamento = form_->ImprimirDANFECancelamento;
}

void OperacaoNFeTela::devolve(const exchange::EstadoAcompanhamentoNFe& e) const
{
    if (!form_)
        return;
    form_->itAcaoNfe = e.acao;
    form_->setImprimirNfeAcionado(e.imprimirAcionado);
    form_->bCancelarDocumento = e.cancelarDocumento;
    form_->ImprimirDANFECancelamento = e.imprimirDANFECancelamento;
}

void OperacaoNFeTela::statusNF(int situacao)
{
    if (form_)
        form_->StatusNF(situacao);
}

void OperacaoNFeTela::cancelarDocumento(const QString& texto, bool devolvido)
{
    if (!form_)
        return;
    // The form cancels only while its pending mark is set.
    if (estado)
        devolve(*estado);
    form_->CancelarDocumento(texto, devolvido);
}

void OperacaoNFeTela::habilitaCancelamento()
{
    if (form_)
        form_->HabilitaCancelamento();
}

void OperacaoNFeTela::avisa(const QString& acao)
{
    if (form_)
        form_->PcMsgCiente(acao);
}

}  // namespace exchange::forms
