#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <array>
#include <tuple>
#include <vector>

namespace platform::db {
class Transaction;
}

// The price bands of a product (tab_faixa_preco): up to twenty thresholds
// of unit price, each named by one letter, edited twenty positions at a
// time; and the consultation of a product's prices across the price tables
// a user may use today.

namespace products {

struct FaixaPreco {
    platform::Decimal preco;
    QString letra;
    bool vazia() const { return preco.isZero() && letra.trimmed().isEmpty(); }
};
using FaixasPreco = std::array<FaixaPreco, 20>;

// The bands by letter in positions 1 to 20; `maisDeVinte` tells whether the
// product has more.
FaixasPreco CarregaFaixas(platform::db::Transaction& tr, int idProduto, bool* maisDeVinte = nullptr);

// Checks every filled position first (in position order: a price without
// letter, a letter without a price above 0, a price or a letter an earlier
// position has), then replaces the product's bands in one unit of work,
// committed. A refusal keeps the former bands.
void SalvaFaixas(platform::db::Transaction& tr, int idProduto, const FaixasPreco& faixas);

// The products of the list (key, name, code), of a group (0 all), by name
// or by code.
std::vector<std::tuple<int, QString, QString>> ProdutosFaixa(int grupo, bool porCodigo);
std::vector<std::pair<int, QString>> GruposFaixa();

// A product's price in a table the user may use today.
struct PrecoConsultado {
    int tabela = 0;
    QString nomeTabela;
    platform::Decimal preco;
    QString ativa;
    QString restrita;
};
std::vector<PrecoConsultado> PrecosProdutoUsuario(platform::db::Transaction& tr, int idProduto, int idUsuario);

}  // namespace products
