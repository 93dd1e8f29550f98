#pragma once

#include "data/UnDmDezeridi.h"

// The rules of the cancellation motives (DmDezeridi.IBQ_MotivoCancelamento,
// option list 45: a motive of at least 15 characters) and of the
// advertising channels (IBQ_CanalDivulgacao: a new channel is active).

namespace commercial {

// Shortest cancellation motive accepted, blanks at the ends not counted.
constexpr int kMinimoMotivoCancelamento = 15;

// Attaches the rules to the two datasets.
void InstalaRegrasMotivosCanais(TDmDezeridi& dm);

}  // namespace commercial
