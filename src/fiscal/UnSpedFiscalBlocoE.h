#pragma once

#include "fiscal/UnSpedFiscal.h"

// Block E of the EFD ICMS/IPI file: the ICMS assessment of the company's
// own operations (E100, E110 and, when there is ICMS to pay, E116) and, for
// an industrial company (activity "0"), the IPI period with zero totals
// (E500, E520). Debits are the ICMS of the period's issued outgoing
// documents; credits are what blocks C and D gathered.
namespace fiscal::sped {

void GeraBlocoE(GeracaoSped& g);

// The ICMS of the period's outgoing documents (printed or archived, models
// 1, 4 and 55, of operation types marked for the file, movements 2, 4, 6).
platform::Decimal DebitosICMSSped(GeracaoSped& g);

}  // namespace fiscal::sped
