#pragma once

#include "fiscal/UnSpedFiscal.h"

// Block 0 of the EFD ICMS/IPI file: the company (0000, 0005, 0015), its
// accountant (0100), the participants (0150), units (0190), items (0200)
// and operation natures (0400) the later blocks refer to.
namespace fiscal::sped {

void GeraBloco0(GeracaoSped& g);

// The date of the inventory positions 0190 and 0200 look at: the period's
// end, or with inventory reason 1 and block K off, 31 December of `hoje`'s
// year when that is the period's end, else 31 December of the year before.
QDate DataInventarioSped(const GeracaoSped& g, const QDate& hoje);

}  // namespace fiscal::sped
