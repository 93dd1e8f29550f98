#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

// The header's discounts of a commercial operation: two on the products and
// two on the services, each typed as a percentage ("P") or as a value; the
// second applies to what the first leaves. The calculation spreads them into
// consistent percentage and value columns, sums them into VL_DESCONTO, and
// refuses discounts above the totals or below the products' minimum prices.
// Every read and write runs on the transaction given (the calculation's
// unit of work); nothing commits.

namespace fiscal {

using platform::Decimal;

// One pair of discounts as typed on the header.
struct ParDescontos {
    QString tipo1, tipo2;   // "P": the percentage is typed; anything else the value
    Decimal percentual1, percentual2;
    Decimal valor1, valor2;
};

// Makes the pair consistent over the base (products or services total).
// Values derived from percentages are cut to cents after adding 0.001;
// percentages derived from values are exact quotients rounded to three
// places. `servicos` selects the services' variant of the rules (a value of
// 0 resets the first percentage; the second percentage is derived only
// when its type is set).
ParDescontos CalculaParDescontos(const ParDescontos& typed, Decimal base, bool servicos);

// `DistribuiDescontos`: kind 1 products, 2 services. Writes the pair's
// columns when any discount is above 0, adds the two values to
// `totalDesconto` and writes it to VL_DESCONTO. Answers the base.
Decimal DistribuiDescontos(platform::db::Transaction& tr, int idNfComercio, int tipo, Decimal& totalDesconto);

// `ValidaDescontoTotal`: refuses product (then service) discounts above the
// products' (services') total.
void ValidaDescontoTotal(platform::db::Transaction& tr, int idNfComercio);

// `ValidaDescontoMaximoPrecoMinimo`: refuses when the products' total less
// VL_DESCONTO falls under the sum of quantity x minimum price.
void ValidaDescontoMaximoPrecoMinimo(platform::db::Transaction& tr, int idNfComercio);

}  // namespace fiscal
