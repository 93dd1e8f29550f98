#pragma once

#include "commercial/UnPassosAcao.h"
#include "shared/UnDatas.h"

#include <QDate>
#include <QString>
#include <functional>

// "Cancelar Documento" of the operation form: the checks that refuse what
// may not be cancelled, the user's acknowledgement, and the hand-over to
// the cancellation window, which cancels (or, for an NF-e or NFS-e, writes
// the request for the authority) and afterwards to the NF-e or NFS-e
// detail window. Nothing here writes: every refusal leaves the document
// as it was.

namespace commercial {

// What the cancellation asks of the screen: the acknowledgement and the
// windows. The operation form implements it.
class TelaCancelamento {
public:
    virtual ~TelaCancelamento() = default;
    // The acknowledgement window for an action ("cancelamentodoc"); true
    // when the user went on ("Continuar"), false for "Sair sem Cancelar" or
    // any other way out.
    virtual bool PcMsgCiente(const QString& acao) = 0;
    // Opens the cancellation window on the document, modally, unless it is
    // open already, and answers whether it cancelled (bCancelarDocumento).
    // For an NF-e the window's emission-type check comes first; a refusal
    // there aborts.
    virtual bool abreCancelamento(int idNfComercio, bool nfe) = 0;
    // The detail window of the NF-e (`nfe`) or of the NFS-e, not modal, so
    // the user follows the authority's answer.
    virtual void abreDetalhes(int idNfComercio, bool nfe) = 0;
};

// Checks of the areas above, registered at start-up.
struct ServicosCancelamento {
    // ValidarParametrosNFe(company, mode): false after its own message when
    // the company cannot issue NF-e (transmitter folder, time zone...).
    // Unset: nothing to check.
    std::function<bool(int idEmpresa, int modo)> ValidarParametrosNFe;
};
void setServicosCancelamento(ServicosCancelamento servicos);

// Whether the cancellation may go on as far as the authority's deadlines
// go (asks on its own when a deadline passed; a missing deadline setting is
// told and answers false; the NFS-e limit of the month refuses). Built in
// UnCancelarDocumento, against its clock.
bool FValidaTempoCancelamentoNf(int idNfComercio);

// The handler of "Cancelar Documento" for the document `idNfComercio`
// (read from the database as stored), as named steps. `hoje` is the date
// the emission date is compared with.
ResultadoAcao CancelaDocumento(int idNfComercio, TelaCancelamento& tela, QDate hoje = shared::hoje());

}  // namespace commercial
