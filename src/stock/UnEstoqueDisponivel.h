#pragma once

#include "platform/core/Decimal.h"

#include <QString>

namespace platform::db {
class Database;
class Transaction;
}  // namespace platform::db

// The history inquiry's two dialogs on an item row: the product's available
// stock and the correction of the item's quantity.
namespace stock {

// "Resumo do Estoque" of an item's product: current stock A (all
// companies, today), pending exits S and entries E (every document of stock
// type 4 or 3, whatever its situation or company), what the raw materials
// could make M (the smallest stock / quantity per unit over the materials
// with a positive quantity; 0 without any), available A - S and final
// A - S + E + M.
struct EstoqueDisponivelItem {
    QString nomeProduto;  // as written on the item
    QString unidade;
    platform::Decimal atual, saidasPendentes, disponivel, entradasPendentes, montagem, final;
};
EstoqueDisponivelItem LeEstoqueDisponivel(platform::db::Transaction& tr, int idProduto, int idNfComercioItem);
EstoqueDisponivelItem LeEstoqueDisponivel(int idProduto, int idNfComercioItem);

// Writes the item's new quantity and its total (unit price x quantity,
// rounded to the cent) and sends the document back to "Aberto", in one unit
// of work. Returns false, writing nothing, when the quantity is the one the
// dialog opened with. Refuses a quantity of 0 or less and a cancelled or
// excluded document; any failure leaves the document as it was.
bool AlteraQuantidadeItem(platform::db::Database& database, int idNfComercio, int idNfComercioItem,
                          const platform::Decimal& anterior, const platform::Decimal& nova);
bool AlteraQuantidadeItem(int idNfComercio, int idNfComercioItem, const platform::Decimal& anterior,
                          const platform::Decimal& nova);

}  // namespace stock
