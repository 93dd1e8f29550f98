#pragma once

#include "data/UnDmProdutos.h"

// The rules of the process phases (IBQ_Situacao_Orcamento: a new phase has
// its four flags "N", a phase without a description is refused) and of the
// loading orders (IBQ_OrdemCarregamento: a new order carries the logged
// user as its expedition operator; calcSituacaoCancelada reads "Cancelada"
// once a cancellation moment is recorded, "Normal" before).

namespace commercial {

void InstalaRegrasFasesCarregamento(TdmProdutos& dm);

}  // namespace commercial
