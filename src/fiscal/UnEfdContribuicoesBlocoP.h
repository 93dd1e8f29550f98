#pragma once

#include "fiscal/UnEfdContribuicoes.h"

// Block P of the EFD-Contribuições file, written only after a 0145 line:
// the contribution on gross revenue of the period's sales by activity code
// and rate (P100) and its consolidation by revenue code (P200), computed
// from the products' activity and rate or copied from the accountant's file.
namespace fiscal::efdcontrib {

void GeraBlocoP(GeracaoEfdContrib& g);

}  // namespace fiscal::efdcontrib
