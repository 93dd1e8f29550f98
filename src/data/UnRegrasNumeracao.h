#pragma once

#include "data/UnDmDezeridi.h"

#include <QString>
#include <QVariant>

// The rules of the document numbering rows (IBQ_Num_Documento) and of the
// requests to void skipped NF-e numbers (IBQ_InutilizacaoNumeracaoNfe).

namespace data {

// The motive a new voiding request proposes.
QString MotivoInutilizacaoPadrao();

// Whether a voiding request may be deleted: one never sent (no identifier)
// or one the authority rejected (an answer other than 0 and 102). A sent
// request still without an answer (none or 0) or an accepted one (102) stays.
bool InutilizacaoExcluivel(const QString& identificador, const QVariant& resposta);

// Attaches the rules: a new numbering row proposes the parameters' company
// and a model of document kind 8 keeps no series; a new voiding request
// takes the parameters' company and NF-e environment, today and the
// standard motive, each post stamps the user and moment, an empty final
// number takes the initial one, the numbers are checked in order, and only
// new and rejected requests are deleted.
void InstalaRegrasNumeracao(TDmDezeridi& dm);

}  // namespace data
