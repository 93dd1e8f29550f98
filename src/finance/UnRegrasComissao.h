#pragma once

#include "data/UnDmDezeridi.h"

// The rules of the commission datasets of DmDezeridi: the defaults of a new
// commission adjustment and the protection of adjustments already paid or
// that reverse an advance commission (neither changed nor deleted, nor one
// whose movements were paid); the checks of the commissions by payment
// condition and per seller; the escalated bands' start and table.
//
// An adjustment's movements are removed by the dataset's own delete
// statement when the delete is applied, so they go with the adjustment in
// one unit of work or not at all.

namespace finance {

// Attaches the rules to IBQ_AcertoComissao, IBQ_Comissao_Cond_Pagto,
// IBQ_TAB_COMISSAO_POR_VENDEDOR and IBQ_TAB_COMISSAO_ESCALONAMENTO_FAIX.
void InstalaRegrasComissao(TDmDezeridi& dm);

}  // namespace finance
