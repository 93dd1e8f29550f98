#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QString>
#include <array>
#include <vector>

// The split of an operation's commission among its sellers when its
// commission type is "Rateio por Vendedor" (6): on every item each seller
// receives his percentage divided by the number of sellers commissioned on
// that item. The split writes each seller's effective percentage on the
// operation (PO_COMISSAO ... PO_COMISSAO5), their sum (VL_PO_PRODUTO_TOTAL)
// and each item's effective percentage (po_comissao).
//
// Also here: the flag that tells whether a user runs the outside commission
// monitor program.
//
// The routines given a connection work in its default transaction, and the
// split given one commits it; the ones given a transaction work in it and
// leave the commit to the caller's unit of work (Calcular's).

// One item of the operation as the split sees it. The caller fills the
// percentages and the count; the split fills the rest.
struct ComissaoItemRateio {
    // Commission percentage of sellers 1 to 5 on this item (0 when none).
    std::array<platform::Decimal, 5> percentuais{};
    // Sellers with a positive percentage on this item, at least 1.
    int comissionados = 0;

    // The item's key (id_nf_comercio_item).
    int idNfComercioItem = 0;
    // The item's commission base, truncated to two places.
    platform::Decimal base;
    // Commission of sellers 1 to 5 on this item, truncated to two places.
    std::array<platform::Decimal, 5> valores{};
};

// The per-item table, indexed by the item's number (no_item) minus 1.
using TabelaRateioComissao = std::vector<ComissaoItemRateio>;

// Splits the operation's commission from the items' bases and the table's
// percentages, writes the percentages and fills the computed members of the
// table. With verificar set it first refuses (message and silent abort,
// nothing written) an operation with an item of fixed commission or with a
// second to fifth seller whose commission is not additional.
//
// An item's base is its quantity times its unit price, less the unit freight
// where the freight is included in the price and does not count in the
// commission base; the operation's discount and services are shared among
// the items in proportion to those bases, so the items' bases add up to the
// operation's base (products less discount plus services).
//
// The writes stand or fall together: a failure leaves none of them. An item
// whose number has no record in the table is refused before anything is
// written. Given a connection, the split commits its default transaction;
// given a transaction, it writes there and commits nothing.
void RatearComissaoVendedores(int idNfComercio, TabelaRateioComissao& itens, bool verificar,
                              platform::db::Database& conexao);
void RatearComissaoVendedores(int idNfComercio, TabelaRateioComissao& itens, bool verificar,
                              platform::db::Transaction& tr);

// For commission type 6, refuses (message and silent abort) an operation
// with an item whose commission is fixed by hand.
void VerificaManterComissao(int idNfComercio, int tipoComissao, platform::db::Database& conexao);
void VerificaManterComissao(int idNfComercio, int tipoComissao, platform::db::Transaction& tr);

