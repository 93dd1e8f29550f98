#pragma once

#include "fiscal/UnEfdContribuicoes.h"

// Block 0 of the EFD-Contribuições file: the opening register, the
// accountant, the tax regime, the single establishment, the gross-revenue
// contribution regime (0145, from the accountant's file when one is chosen),
// participants, units, items, operation types, the complementary-information
// code, the chart of accounts and the closing count.
namespace fiscal::efdcontrib {

void GeraBloco0(GeracaoEfdContrib& g);

}  // namespace fiscal::efdcontrib
