#include "exchange/forms/UnOperacaoNFeTela.h"

#include <QApplication>
#include <QMetaObject>
#include <QVariant>
#include <QWidget>

namespace exchange::forms {

QObject* OperacaoNFeTela::localizaForm(const QWidget& janela)
{
    if (auto* dado = janela.property("frmNFComercio").value<QObject*>())
        return dado;
    for (QWidget* w : QApplication::allWidgets())
        if (qstrcmp(w->metaObject()->className(), "TfrmNFComercio") == 0)
            return w;
    return nullptr;
}

void OperacaoNFeTela::carrega(exchange::EstadoAcompanhamentoNFe& e) const
{
    if (!form_)
        return;
    e.acao = form_->property("itAcaoNfe").toString();
    e.imprimirAcionado = form_->property("bImprimirNfeAcionado").toBool();
    e.cancelarDocumento = form_->property("bCancelarDocumento").toBool();
    e.imprimirDANFECancelamento = form_->property("ImprimirDANFECancelamento").toBool();
}

void OperacaoNFeTela::devolve(const exchange::EstadoAcompanhamentoNFe& e) const
{
    if (!form_)
        return;
    form_->setProperty("itAcaoNfe", e.acao);
    form_->setProperty("bImprimirNfeAcionado", e.imprimirAcionado);
    form_->setProperty("bCancelarDocumento", e.cancelarDocumento);
    form_->setProperty("ImprimirDANFECancelamento", e.imprimirDANFECancelamento);
}

void OperacaoNFeTela::statusNF(int situacao)
{
    if (form_)
        QMetaObject::invokeMethod(form_, "StatusNF", Q_ARG(int, situacao));
}

void OperacaoNFeTela::cancelarDocumento(const QString& texto, bool devolvido)
{
    if (!form_)
        return;
    // The form cancels only while its pending mark is set.
    if (estado)
        devolve(*estado);
    QMetaObject::invokeMethod(form_, "CancelarDocumento", Q_ARG(QString, texto), Q_ARG(bool, devolvido));
}

void OperacaoNFeTela::habilitaCancelamento()
{
    if (form_)
        QMetaObject::invokeMethod(form_, "HabilitaCancelamento");
}

void OperacaoNFeTela::avisa(const QString& acao)
{
    if (form_)
        QMetaObject::invokeMethod(form_, "PcMsgCiente", Q_ARG(QString, acao));
}

}  // namespace exchange::forms
