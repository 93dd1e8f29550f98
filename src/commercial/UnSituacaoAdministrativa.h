#pragma once

#include "platform/db/Connection.h"

#include <QString>

// The administrative moves of a commercial operation: "Alterar Situação
// para Aberto" and "para Impresso" move any document, an authorised NF-e
// included, so each is a right of its own (a button of the operation form
// in the rights catalogue, granted by default to the administrators' group
// only) and each use leaves a row in the event log.
namespace commercial {

enum class SituacaoAdministrativa { Aberto, Impresso };

// The operation form's button (the rights catalogue's component) of each move.
QString componenteSituacaoAdministrativa(SituacaoAdministrativa s);
// Log event of each move (36 and 37) and its observation.
int eventoSituacaoAdministrativa(SituacaoAdministrativa s);
QString observacaoSituacaoAdministrativa(SituacaoAdministrativa s);

// Logs one use of the move on the document by the user, now. With a
// transaction the row joins the move's own work (it stands or falls with
// it); without one it is written and committed on its own. A failure is
// not swallowed: a move that cannot be logged must not pass unnoticed.
void GravaLogSituacaoAdministrativa(SituacaoAdministrativa s, int idNfComercio, int usuario,
                                    platform::db::Transaction* transacao = nullptr);

}  // namespace commercial
