#pragma once

#include "platform/core/Decimal.h"

#include <QString>

namespace platform::db {
class Transaction;
}

// The approximate-tax text at the end of the document's fiscal message, the
// 6 % macro of that message, and the check of the loaded IBPT table.

namespace fiscal {

using platform::Decimal;

// "Trib aprox: R$ ..." from the federal, state and municipal sums; empty
// when none is above 0.
QString MontaTextoTributosAproximados(Decimal federal, Decimal estadual, Decimal municipal, const QString& chaveIbpt);

// Appends the text to TX_MSG_FISCO when the system carries the approximate
// taxes (ST_TAG_VTOTTRIB).
void GeraTextoTributosAproximados(platform::db::Transaction& tr, int idNfComercio);
// Replaces "<6%_do_produto>" in TX_MSG_FISCO by 6 % of the lines whose ICMS
// rule's message holds it.
void PreencheMacroSeisPorCento(platform::db::Transaction& tr, int idNfComercio);
// The warning text when the loaded IBPT table is past its validity (an
// empty validity counts as past); empty otherwise.
QString VerificaTabelaIBPT(platform::db::Transaction& tr, const QDate& hoje);

}  // namespace fiscal
