#pragma once

#include "data/UnDmDezeridi.h"

// The rules of the finance registers of DmDezeridi: scheduled expenses
// (IBQ_DespesasProgramadas: defaults of a new row, the schedule checked
// against its kind), identified deposits (IBQ_DepositoIdentificado: flags
// of a new row, the code kept as 17 digits) and the accounting chart
// (IBQ_TAB_PLANO_CONTA_CONTAB: defaults of a new account).

namespace finance {

// Attaches the rules to the three datasets.
void InstalaRegrasRegistrosFinanceiros(TDmDezeridi& dm);

}  // namespace finance
