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

class TdmProdutos;

namespace finance {

// Attaches the rules to IBQ_AcertoComissao, IBQ_Comissao_Cond_Pagto,
// IBQ_TAB_COMISSAO_POR_VENDEDOR and IBQ_TAB_COMISSAO_ESCALONAMENTO_FAIX.
// Also the refusal of a duplicate row in the commission tables
// (IBQ_Comissao_Vendedor, IBQ_ComissaoTabela, IBQ_TabelaFaixaPreco, the
// payment-condition and per-seller tables) and band letters in upper case.
void InstalaRegrasComissao(TDmDezeridi& dm);

// The duplicate check of the commission reductions (dmProdutos).
void InstalaRegrasReducaoComissao(TdmProdutos& dm);

// The margin register's own dataset (tab_comissao by seller and margin):
// statement, fields and the duplicate check.
void PreparaComissaoMargem(platform::db::DataSet& ds);

}  // namespace finance
