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
// The same read in the unit of work given (its own new lines count).
int Fc_NrItem(platform::db::Transaction& tr, const QString& tabela, int idProduto);

// Saves the cached lines of a composition list. A line number another
// workstation stored meanwhile for the product (the database keeps one
// line per number) gives the new lines the next free numbers and the save
// is tried again; any other failure is thrown with the lines kept.
void GravaLinhasComposicao(platform::db::DataSet& ds);

// Attaches the rules to IBQ_ProdutoMateriaPrima, IBQ_ProdutoInsumo and
// IBQ_ProdutoMaoObra; their opening reopens the component lists, so the unit
// values are the current ones.
void InstalaRegrasComposicao(TdmProdutos& dm);

}  // namespace products
