#pragma once

#include "platform/core/Decimal.h"

#include <memory>
#include <optional>
#include <unordered_map>

namespace platform::db {
class Transaction;
class MergeBatch;
}

// Prices and costs of the items of a commercial operation: the unit price
// proposed for a product, the real cost stored on an item, an item's base
// value (its share of everything the document costs), the price-table row
// holding a given price, and the mark of a product's price tables as
// changed for the sales-force app.
//
// Every routine works on the main connection: reads on the general
// transaction (committed rows only), writes committed there at once;
// PrecosBaseDocumento reads on the transaction it is given.
// Amounts reach the statements as bound decimals. Missing rows give zero
// values; database errors reach the caller.

// Unit price to propose for the product in the operation: the base price
// of the operation type's price kind (1 purchase, 2 cost, 3 minimum,
// 4 maximum, 5 wholesale, 6 retail, 7 the client's price table, 8 the
// quantity band the quantity reaches, any other 0) times the type's
// multiplier, rounded to four places with ties to even. A NULL multiplier
// gives 0. The quantity matters only for kind 8; callers without one pass 0.
platform::Decimal RetornaPrecoProdutoOperacao(int idNfComercio, int idProduto, platform::Decimal quantidade);
// The same price for an operation not yet written: its type and recipient.
platform::Decimal RetornaPrecoProdutoNatureza(int idNatOperacao, int idDestinatario, int idProduto, platform::Decimal quantidade);

// Computes and stores the item's real cost (mov_nf_comercio_item.vl_custo_real,
// the cost of the whole line): its adjusted total, plus its share of the
// document's expenses not included in the value and its product's own such
// expenses, less the ICMS and IPI when the operation type deducts them.
void CalculaCustoRealItem(int idNfComercioItem);

// The same real cost for every item of one document, as the calculation
// computes it: the header, the operation type's flags, the items' taxes
// and the expenses read once on the transaction given; each item's cost
// from its adjusted total, answered and written there (never committed) in
// blocks of lines: what grava answered is on the transaction once envia
// has run (a reader of the items' costs calls it first). calcula only
// answers, for a caller that writes the cost with the line's other values.
class CustosReaisDocumento {
public:
    CustosReaisDocumento(platform::db::Transaction& tr, int idNfComercio);
    ~CustosReaisDocumento();
    platform::Decimal grava(int idNfComercioItem, platform::Decimal totalAjustado);
    // The same cost, left for the caller to write (none for an item
    // outside the document).
    std::optional<platform::Decimal> calcula(int idNfComercioItem, platform::Decimal totalAjustado) const;
    void envia();

private:
    struct Item {
        int produto = 0;
        platform::Decimal icms, ipi;
    };
    platform::db::Transaction& tr_;
    std::unordered_map<int, Item> itens_;
    std::unordered_map<int, platform::Decimal> despesasProduto_;  // not included in the value
    platform::Decimal despesasDocumento_, totalDocumento_;
    bool deduzIcms_ = false, deduzIpi_ = false;
    std::unique_ptr<platform::db::MergeBatch> lote_;
};

// The base value of every item of one document (its total, its product's
// expenses when it is that product's last item in the document, and its
// share of whatever else the document costs beyond its items; the caller
// divides it by the quantity), from its header,
// items and expenses read once on the transaction given (three statements,
// whatever the number of items). An item outside the document gives 0.
class PrecosBaseDocumento {
public:
    PrecosBaseDocumento(platform::db::Transaction& tr, int idNfComercio);
    platform::Decimal base(int idNfComercioItem) const;

private:
    struct Item {
        int produto = 0;  // 0: no product
        platform::Decimal total;
    };
    std::unordered_map<int, Item> itens_;
    std::unordered_map<int, int> ultimoItem_;                      // product -> its last item
    std::unordered_map<int, platform::Decimal> despesasProduto_;  // product -> all its expenses
    platform::Decimal totalItens_, resto_;
};

// Marks the product's price rows, and every price table holding the
// product, as changed for the sales-force app (situation "3"). Both marks
// are committed together or not at all.
void MarcaTabelasPrecoApp(int idProduto);
