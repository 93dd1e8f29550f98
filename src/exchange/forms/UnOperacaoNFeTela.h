#pragma once

#include "exchange/UnCancelamentoNFe.h"

#include <QObject>
#include <QPointer>

class QWidget;
class TfrmNFComercio;

namespace exchange::forms {

// The operation form behind the NF-e windows, reached through its members
// (itAcaoNfe, bImprimirNfeAcionado, bCancelarDocumento,
// ImprimirDANFECancelamento, StatusNF, CancelarDocumento,
// HabilitaCancelamento, PcMsgCiente). Without a form the state stays the
// window's own and the outcome does nothing on screen.
class OperacaoNFeTela : public exchange::OperacaoCancelada {
public:
    explicit OperacaoNFeTela(TfrmNFComercio* form = nullptr);
    // The form that opened the window (commercial::forms::JanelaDaOperacao),
    // else the open operation form of the main window.
    static TfrmNFComercio* localizaForm(const QWidget& janela);

    void carrega(exchange::EstadoAcompanhamentoNFe& estado) const;
    void devolve(const exchange::EstadoAcompanhamentoNFe& estado) const;

    void statusNF(int situacao) override;
    void cancelarDocumento(const QString& texto, bool devolvido) override;
    void habilitaCancelamento() override;
    void avisa(const QString& acao) override;

    // The state the window works on; given back to the form after each call.
    exchange::EstadoAcompanhamentoNFe* estado = nullptr;

private:
    QPointer<TfrmNFComercio> form_;
};

}  // namespace exchange::forms
