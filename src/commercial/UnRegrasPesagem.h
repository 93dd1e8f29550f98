#pragma once

#include "data/UnDmProdutos.h"

// The rules of the weighing tickets of dmProdutos (IBQ_RegistroPesagem): a
// new ticket is open (situation 1) with today's entry, for the default
// company; its save stamps the exit once the final weight is in, moves the
// situation with the weights (1 no weight, 2 entry weighed, 3 both; 4 is not
// moved back to 3 and 5 is never touched), computes the net weight, checks
// the required data, the times and the discount in order, and logs the
// field changes (event 44); a printed ticket (with a number) is never
// deleted, only cancelled.

namespace commercial {

void InstalaRegrasPesagem(TdmProdutos& dm);

}  // namespace commercial
