#pragma once

#include "data/UnDmProdutos.h"

#include <QString>

// The rules of a product's composition lines in dmProdutos (raw materials,
// inputs and labour): the line number of a new line and the value of each
// line (its component's unit value times its quantity).

namespace products {

// The next line number of the product in the composition table
// ("tab_produto_materia_prima", "tab_produto_insumo" or
// "tab_produto_mao_obra", blanks around ignored): one more than the largest
// stored one, 1 for the first line. Any other table throws
// std::invalid_argument.
int Fc_NrItem(const QString& tabela, int idProduto);

// Attaches the rules to IBQ_ProdutoMateriaPrima, IBQ_ProdutoInsumo and
// IBQ_ProdutoMaoObra; their opening reopens the component lists, so the unit
// values are the current ones.
void InstalaRegrasComposicao(TdmProdutos& dm);

}  // namespace products
