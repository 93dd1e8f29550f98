#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// "Relatório de Produtos por Fabricante": the product register grouped by
// manufacturer, product type and group, with up to two of the six prices.
namespace printing::produtosfabricante {

enum class OrdemProdutos { Nome = 0, Codigo = 1 };
// The groups the list goes by: manufacturer, type and group (this report),
// or the group alone (the products-by-group report).
enum class AgrupaProdutos { FabricanteTipoGrupo, Grupo };

struct FiltroProdutos {
    std::optional<int> fabricante, tipo, grupo;
    bool apenasVenda = false;  // "Apenas Produtos Disponíveis para Venda"
    OrdemProdutos ordem = OrdemProdutos::Nome;
    AgrupaProdutos agrupa = AgrupaProdutos::FabricanteTipoGrupo;
};

struct ProdutoFabricante {
    QString fabricante, tipo, grupo;  // empty: none
    QString codigo, local, nome, unidade;
    // By price kind 1..6: purchase, cost, minimum, maximum, wholesale, retail.
    std::array<platform::Decimal, 6> precos{};
};

// Products without manufacturer, type or group are kept (under empty
// captions); by the filter's groups, then name or code.
std::vector<ProdutoFabricante> LeProdutosFabricante(platform::db::Transaction& tr, const FiltroProdutos& f);

// "Preço de Compra" .. "Preço de Varejo" for kinds 1..6; empty otherwise.
QString NomePrecoProduto(int tipoPreco);
// The product's price of a kind; empty outside 1..6.
std::optional<platform::Decimal> PrecoProduto(const ProdutoFabricante& p, int tipoPreco);

// True when the user starts restricted to the products for sale
// (sis_usuario.st_restricao_pro "S").
bool RestricaoProdutosVenda(platform::db::Transaction& tr, int codusuario);

}  // namespace printing::produtosfabricante
