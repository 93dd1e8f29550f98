#pragma once

#include "fiscal/UnSintegra.h"

// The type-60 records of the Sintegra file: for each printer day of the
// company's fiscal printers its reduction (60M), its partial totals (60A)
// and, when asked, its items summed by product (60D) and one by one (60I);
// after every day, the month's items summed by product and rate (60R).
// Each kind is read in one statement for the period.
namespace fiscal::sintegra {

// The situation or rate field of 60D, 60I and 60R: the rate with two
// implied decimals for a taxed item ("T"), "N" for "S", else the letter.
QString SituacaoECF(const QString& letra, const platform::Decimal& aliquota, const QString& registro);

// Nothing unless the 60 records were asked for.
void GravaRegistros60(GeracaoSintegra& g);

}  // namespace fiscal::sintegra
