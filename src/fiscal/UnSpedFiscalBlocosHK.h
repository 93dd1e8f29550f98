#pragma once

#include "fiscal/UnSpedFiscal.h"

// Blocks H and K of the EFD ICMS/IPI file. H: the physical inventory (H005
// and one H010 per product of an inventory type with stock, each with its
// ICMS in H020 for the reasons 02 to 04), written when
// the form names a reason or the company keeps blocks H and K. K: the stock
// of the controlled products at the period's end, zero included (K200), production with
// its consumption (K230, K235) and corrections of an earlier period's stock
// (K280), written when the company keeps block K. Stock figures come from
// the stock procedures, read once per period for every product.
namespace fiscal::sped {

void GeraBlocoH(GeracaoSped& g);
void GeraBlocoK(GeracaoSped& g);

// True when the run writes the inventory.
bool InventarioDevido(const GeracaoSped& g);

// The date of the inventory of block H: 31 December of the year before the
// run's for the reason "01 - No final no período", the period's end for
// the others and for the inventory the company's blocks H and K call for.
QDate DataInventarioBlocoH(const GeracaoSped& g, const QDate& hoje);

// H005 MOT_INV: the reason chosen on the form, "01" when the inventory is
// due only because the company keeps blocks H and K.
int MotivoInventarioSped(const GeracaoSped& g);

}  // namespace fiscal::sped
