#pragma once

#include "data/UnDmProdutos.h"

// The rules of the price tables of dmProdutos and of the product prices of
// each table: the defaults, the sales-force app marks and refusal, the one
// price per product and table, the validity and previous-price marks of a
// price change, the base price kept beside the table price, and the
// creation, change and delete logs.

namespace products {

// Attaches the rules to IBQ_Tabela_Preco and IBQ_Tabela_Preco_Produto.
void InstalaRegrasTabelaPreco(TdmProdutos& dm);

// Saves the product price being inserted or edited as one unit of work: the
// post with its checks and log, the row applied, commit. A refusal
// or failure (the unique pair of table and product included) leaves nothing
// written and the row in edit.
void SalvaPrecoTabela(TdmProdutos& dm);

// Whether a price table already has the description.
bool ExisteTabelaPrecoComNome(platform::db::Transaction& tr, const QString& nome);

// The statements of the price tables' and the products' choice lists of the
// price register (key, text), by text.
QString SqlListaTabelasPreco();
QString SqlListaProdutosTabelaPreco();

}  // namespace products
