#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>

// Forecast stock of orders. An order (operation type of stock movement kind
// 3, a forecast entry, or 4, a forecast exit) keeps on each item its planned
// date (dt_mov_previsto) and what is still pending: qt_mov_pendente, signed
// like the movement (+ entry, - exit), and qt_entrega_pendente, always
// counted positive (negative only on the last item of a product when more
// was delivered than ordered). Real entries and exits (kinds 1 and 2) made
// from an order point back to it by id_doc_origem.
//
// Every routine runs on the forms' transaction (IBTransaction), so it sees
// what the forms applied, and commits it after its writes. The
// writes of one call are one unit: a failure takes them all back and leaves
// the forms' own pending work as it was.

namespace commercial {
// True when the system keeps forecast stock (TAB_PARAMETRO's
// ST_CONTROLAR_ESTOQUE_PREVISTO holds "S"). Read on the caller's unit of
// work at each call, so a change committed on another workstation counts
// from the next forecast on.
bool ControlaEstoquePrevisto(platform::db::Transaction& tr);
}  // namespace commercial

// After an operation was saved: when the system keeps forecast stock
// (parameter st_controlar_estoque_previsto), recomputes the order a real
// movement came from and then the operation itself.
void AtualizaEstoquePrevistoDocumento(int idNfComercio);

// Recomputes the pending quantities of one operation's items; origin "P"
// (the operation itself) first gives items without a term the term 0 and
// items without a planned date the issue date plus the first item's term,
// "O" (the order a movement came from) does not. Items of an operation
// that is returned, not in status 3 or 5, or not an order get nothing
// pending; the quantities delivered by the real movements made from the
// order fill its items product by product in planned-date order.
void AtualizaPendenciasItens(int idNfComercio, const QString& origem);

// Sets every item's planned date to the base date plus the item's own
// delivery term in days (no term counts as 0), all items in one commit.
void AtualizaDataPrevistaItens(int idNfComercio, const QDate& dataBase);
// The same inside the caller's unit of work; nothing committed.
void AtualizaDataPrevistaItens(int idNfComercio, const QDate& dataBase, platform::db::Transaction& tr);

// The quantity of the product planned to move on the date, as a positive
// number: kind 3 sums the pending entries (operations of kinds 3 and 5),
// any other kind the pending exits (kinds 4 and 6). A factory above 0 keeps
// only products of that factory (ID_FABRICA).
platform::Decimal QuantidadePendenteData(int tipo, int idProduto, int idFabrica, const QDate& data);
