#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <optional>

namespace platform::db {
class Transaction;
}

// How the commission tables are read: what a row of each register means.
// Each lookup reads on the caller's transaction; "none" where no row
// applies.

namespace finance {

// tab_faixa_preco: the product's band letter (upper case) of the row with
// the largest VL_FAIXA_PRECO not above the price.
std::optional<QString> FaixaPrecoProduto(platform::db::Transaction& tr, int idProduto, platform::Decimal preco);

// tab_comissao_vendedor_faixa: the percentage of the band in the table
// (letters compared in upper case).
std::optional<platform::Decimal> ComissaoPorFaixa(platform::db::Transaction& tr, int idTabela, const QString& faixa);

// tab_comissao_cond_pagto for the company, seller and plan: searched with
// the seller and the plan, then the seller for every plan, then every
// seller for the plan, then the company's row for every seller and plan;
// in each search the row with the smallest PO_DESCONTO_MAX not below the
// discount (a row without a maximum never matches). A search needing a
// seller or plan the document has not (0) is skipped; none without company.
std::optional<platform::Decimal> ComissaoCondicaoPagto(platform::db::Transaction& tr, int idEmpresa, int idVendedor,
                                                       int idPlanoPagto, platform::Decimal poDesconto);

// tab_comissao_por_vendedor: the person's row for the manufacturer, else
// the person's row without manufacturer, else 0.
platform::Decimal ComissaoPorFabricante(platform::db::Transaction& tr, int idEmpresa, int idPessoa, int idFabricante);

}  // namespace finance
