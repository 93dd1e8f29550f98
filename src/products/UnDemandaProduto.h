#pragma once

#include "data/UnDmDezeridi.h"

// The rules of a product's demand: the monthly history
// (DmDezeridi.IBQ_MovDemandaProduto) shows its retail part, averages, normal
// sales, days with stock and average cost; the forecast
// (IBQ_DemandaPrevistaProduto) takes the situation row -194 at every save.

namespace products {

// The forecast situation every saved forecast row takes (an option row).
constexpr int kSituacaoPrevisaoGravada = -194;

// Attaches the rules to the two datasets.
void InstalaRegrasDemanda(TDmDezeridi& dm);

}  // namespace products
