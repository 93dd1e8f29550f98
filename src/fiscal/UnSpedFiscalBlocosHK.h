#pragma once

#include "fiscal/UnSpedFiscal.h"

// Blocks H and K of the EFD ICMS/IPI file. H: the physical inventory (H005
// and one H010 per product of an inventory type with stock), written when
// the form names a reason or the company keeps blocks H and K. K: the stock
// of the controlled products at the period's end (K200), production with
// its consumption (K230, K235) and corrections of an earlier period's stock
// (K280), written when the company keeps block K. Stock figures come from
// the stock procedures, read once per period for every product.
namespace fiscal::sped {

void GeraBlocoH(GeracaoSped& g);
void GeraBlocoK(GeracaoSped& g);

// True when the run writes the inventory.
bool InventarioDevido(const GeracaoSped& g);

// Reasons 02 to 04 need the register H020, which the file does not carry:
// the message that refuses them (empty for the reasons that are written).
QString RecusaMotivoInventario(const GeracaoSped& g);

}  // namespace fiscal::sped
