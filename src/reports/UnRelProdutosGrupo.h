#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// "Relatório de Produtos por Grupo": the product register by product group
// with up to two of the six prices a product carries.
namespace reports::produtosgrupo {

enum class OrdemProdutosGrupo { Nome = 0, Codigo = 1 };

struct FiltroProdutosGrupo {
    std::optional<int> fabricante, tipo, grupo;
    bool apenasVenda = false;  // "Apenas Produtos Disponíveis para Venda"
    OrdemProdutosGrupo ordem = OrdemProdutosGrupo::Nome;
};

struct ProdutoGrupo {
    QString fabricante, tipo, grupo;  // grupo empty: none
    QString codigo, local, nome, unidade;
    // By price type 1..6: purchase, cost, minimum, maximum, wholesale, retail.
    std::array<platform::Decimal, 6> precos{};
};

// Products without manufacturer, type or group are kept; by group name and
// then name or code.
std::vector<ProdutoGrupo> LeProdutosGrupo(platform::db::Transaction& tr, const FiltroProdutosGrupo& f);

// The caption of a price type ("Preço de Compra" .. "Preço de Varejo");
// empty outside 1..6.
QString NomePrecoProdutosGrupo(int tipoPreco);
// The product's price of a type; empty outside 1..6.
std::optional<platform::Decimal> PrecoProdutosGrupo(const ProdutoGrupo& p, int tipoPreco);

// True when the user is restricted to the products for sale
// (sis_usuario.st_restricao_pro "S").
bool RestritoProdutosVenda(platform::db::Transaction& tr, int codusuario);

}  // namespace reports::produtosgrupo
