#pragma once

#include "fiscal/UnSpedFiscal.h"

// Block C of the EFD ICMS/IPI file: the goods documents of the period
// (C100), the items of those received from other parties (C170) and the
// analytic totals by CST, CFOP and rate (C190), which also gather the ICMS
// credits of the entries for E110. The fiscal-printer registers are the
// part "C400", called here for the default company.
namespace fiscal::sped {

void GeraBlocoC(GeracaoSped& g);

// The IPI of the period's items (the documents of block C, neither
// cancelled nor denied) by CFOP and CST_IPI, into `g.ipiE510` for E510.
void LeIpiE510(GeracaoSped& g);

}  // namespace fiscal::sped
