#pragma once

#include "fiscal/UnSpedFiscal.h"

// Block E of the EFD ICMS/IPI file: the ICMS assessment of the company's
// own operations (E100, E110 and, when there is ICMS to pay, E116) and, for
// an industrial company (activity "0"), the IPI period (E500, E510 by CFOP
// and CST_IPI of the items, E520). Debits and credits are what blocks C
// and D gathered from the analytic lines they wrote (C190, C490, D190).
namespace fiscal::sped {

void GeraBlocoE(GeracaoSped& g);

}  // namespace fiscal::sped
