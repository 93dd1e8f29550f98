#pragma once

#include "data/UnDmServicos.h"

// The rules of the services register in DmServicos: a new service group is
// not a CT-e transport group; a new service retains no PIS, COFINS or CSLL,
// writes no construction-site data on the NFS-e, and its provider and tax
// incidence are the taker's ("T").

namespace products {

void InstalaRegrasServicos(TDmServicos& dm);

}  // namespace products
