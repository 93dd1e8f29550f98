#pragma once

#include "exchange/UnAcompanhamentoNFe.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

// "Cancelamento do Documento": the confirmed cancellation of an operation.
// An NF-e with an authorisation protocol gets the cancellation event
// (110111) in its company's "Envio" folder, an NFS-e the cancellation of
// its city's provider; any other document is cancelled at once. The answer
// of the authority is carried into the operation by the follow-up.

namespace exchange {

// True when the operation's fiscal model is 55.
bool verificaSeNfe(int idNfComercio);

// Whether the NF-e may be cancelled with the emission type of the
// parameters; a refusal is told (and clears the pending mark).
bool VerificarTipoEmissaoNFe(int idNfComercio, EstadoAcompanhamentoNFe& estado);

// The cancellation reasons (list 45) by description: id and text.
QList<QPair<int, QString>> MotivosCancelamento();

// What the window shows of the reason box: whether it is visible.
bool MotivoCancelamentoVisivel(int idNfComercio);

// The NFS-e cancellations of other areas: the national event and the one
// of city 4104907 (operation id, reason text). Unset: not available.
struct CancelamentosNFSe {
    std::function<void(int idNfComercio, const QString& motivo)> nacional;
    std::function<void(int idNfComercio, const QString& motivo)> castro;
};
CancelamentosNFSe& cancelamentosNFSe();

// What the cancellation asks of the operation form beyond the follow-up.
class OperacaoCancelada : public OperacaoAcompanhada {
public:
    // The acknowledgement notice ("financeiropendente").
    virtual void avisa(const QString& acao) = 0;
};

// "Sim": the cancellation procedure. `idMotivo` 0 means no reason chosen;
// `motivo` is the text the reason box shows. False when a refusal keeps the
// window open (the reason box should take the focus).
bool ConfirmaCancelamentoDocumento(int idNfComercio, int idMotivo, const QString& motivo,
                                   EstadoAcompanhamentoNFe& estado, OperacaoCancelada& operacao);

// The event request file of the NF-e of the operation (empty: not written).
QString GerarCancelamentoNFe(int idNfComercio, int idMotivo, const QString& motivo);
// The NFS-e cancellation file of a provider city (empty: not written).
QString GerarCancelamentoNFSeArquivo(int idNfComercio, int cidade);

}  // namespace exchange
