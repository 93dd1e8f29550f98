#pragma once

#include "printing/UnRelProdutosFabricante.h"

// "Relatório de Produtos por Grupo": the product register by product group
// with up to two of the six prices a product carries; the same reading as
// the product list by manufacturer, grouped by the product group alone.
namespace reports::produtosgrupo {

using OrdemProdutosGrupo = printing::produtosfabricante::OrdemProdutos;
using FiltroProdutosGrupo = printing::produtosfabricante::FiltroProdutos;
using ProdutoGrupo = printing::produtosfabricante::ProdutoFabricante;

// Products without manufacturer, type or group are kept; by group name and
// then name or code.
std::vector<ProdutoGrupo> LeProdutosGrupo(platform::db::Transaction& tr, const FiltroProdutosGrupo& f);

// The caption of a price type ("Preço de Compra" .. "Preço de Varejo");
// empty outside 1..6.
inline QString NomePrecoProdutosGrupo(int tipoPreco) { return printing::produtosfabricante::NomePrecoProduto(tipoPreco); }
// The product's price of a type; empty outside 1..6.
inline std::optional<platform::Decimal> PrecoProdutosGrupo(const ProdutoGrupo& p, int tipoPreco)
{
    return printing::produtosfabricante::PrecoProduto(p, tipoPreco);
}

// True when the user is restricted to the products for sale
// (sis_usuario.st_restricao_pro "S").
inline bool RestritoProdutosVenda(platform::db::Transaction& tr, int codusuario)
{
    return printing::produtosfabricante::RestricaoProdutosVenda(tr, codusuario);
}

}  // namespace reports::produtosgrupo
