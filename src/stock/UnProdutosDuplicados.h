#pragma once

#include "stock/UnExcluirListaProdutos.h"

#include <QList>
#include <QString>

#include <functional>

namespace platform::db {
class Database;
}

// The merge of a product registered twice: every reference of the removed
// product moves to the kept one, whose stock is then recalculated, and the
// removed product is deleted.
namespace stock {

struct ProdutoLista {
    int id = 0;
    QString nome;
};

// The products for the two lists, by name; the removed-product list leaves
// out the keys of 0 and below.
QList<ProdutoLista> ListaProdutosMesclagem(bool somentePositivos);

// Every column SubstituiProduto moves to the kept product or deletes the
// removed product's rows by.
QList<ColunaProduto> ColunasProdutoMesclagem();

// The number of steps SubstituiProduto reports.
constexpr int kPassosSubstituiProduto = 23;

// Moves every reference of `excluir` to `manter` and deletes `excluir`, in
// one unit of work: a failure leaves both products as they were. Refuses a
// missing product and the same product on both sides. The kept product's
// summary row is rebuilt and its recalculation mark goes back to the
// removed product's first daily row when that is earlier. `passo` is told
// each step done (1 .. kPassosSubstituiProduto).
void SubstituiProduto(int excluir, int manter, const std::function<void(int)>& passo = {});
void SubstituiProduto(int excluir, int manter, platform::db::Database& database,
                      const std::function<void(int)>& passo = {});

}  // namespace stock
