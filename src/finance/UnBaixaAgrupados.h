#pragma once

#include "platform/core/Decimal.h"

#include <QString>

namespace platform::db {
class Transaction;
}

// Payoff of grouped documents and of cash installments.
//
// Several documents of one person may be merged into one grouping document;
// they stay in MOV_FINANCEIRO pointing at it through ID_DOC_ORIGEM, marked
// as paid off with no value. When the grouping document is paid off,
// BaixaDocumentosAgrupados spreads its payoff over them: each gets the
// payoff date and its share of every value column (in proportion to its own
// value of the column where the grouped documents carried that column,
// otherwise to its face value; cents half away from zero), the rounding
// difference of the net values goes to the first one, and the grouping
// document keeps a paid value of zero, its former paid value moved to
// VL_OUTRAS_REDUCOES, so nothing is counted twice.
//
// The net value of a document is VL_DOCUMENTO - the eight deductions + the
// six additions, each missing value counting as 0 on its own.

namespace finance {

// The share of one value column for one grouped document: valorAgrupador is
// the grouping document's value of the column, valorDocumento the grouped
// document's, soma the column's sum over the grouped documents. When the
// grouping value and the sum are both non-zero the share is
// valorAgrupador x valorDocumento / soma, otherwise
// valorAgrupador x documentoAgrupado / documentoAgrupador (0 when the
// grouping face value is 0), rounded to cents, halves away from zero.
platform::Decimal parteAgrupada(platform::Decimal valorAgrupador, platform::Decimal valorDocumento,
                                platform::Decimal soma, platform::Decimal documentoAgrupado,
                                platform::Decimal documentoAgrupador);

// The net value of a row of MOV_FINANCEIRO aliased `mf`, as an SQL
// expression (each missing term counting as 0).
QString ExpressaoValorLiquido();

}  // namespace finance

// Settles the documents grouped into the financial document given, after its
// payoff was saved and committed. Does nothing when it groups nothing open or
// has no payoff date. When the face values of the grouped documents do not
// add up to the grouping document's, only a note is put in front of its
// observation. One unit of work on a transaction of its own: everything is
// committed together, or (on any error) nothing is.
void BaixaDocumentosAgrupados(int idFinanceiro);
// The same inside the caller's unit of work: written on `tr`, never committed.
void BaixaDocumentosAgrupados(platform::db::Transaction& tr, int idFinanceiro);

// Settles, on their issue date and at their net value, the open installments
// of the commercial operation that fall due on their issue date, each through
// the document's settlement (finance::GravaBaixaDocumento); an installment
// already settled keeps its settlement. Written on `tr`, never committed.
void BaixaParcelasAVista(platform::db::Transaction& tr, int idNfComercio);
// The same on the forms' transaction, committed.
void BaixaParcelasAVista(int idNfComercio);
