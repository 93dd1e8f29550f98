#pragma once

#include "integrations/UnOperacaoPedidoLoja.h"

#include <QList>
#include <utility>

// The items of a store order: one item per order line, or one per component
// of a composite product when the parameters convert them; the running
// sums for the totals; the stock, minimum-price and price-rule warnings.
namespace integrations {

// Decimals of the value mask ("#,##0.00" gives 2): the characters after its
// first "."; without one the mask's length; 2 when that is 0.
int DecimaisMascaraValor(const QString& mascara);

// The price-band rule: the band is the last of the rows (minimum, price),
// in ascending minimum, whose minimum is not above the quantity; a band of
// minimum 0 or less is no band. True when the band's price (rounded to
// `decimais`) is above the unit value (rounded likewise); without a band,
// true only for a negative unit value.
bool VendidoAbaixoDaFaixa(const QList<std::pair<int, platform::Decimal>>& faixas, const platform::Decimal& quantidade,
                          const platform::Decimal& unitario, int decimais);

// The table-price rule 6: the unit value and the retail price, each
// rounded to `decimais`, differ by more than 0,01.
bool ForaDoPrecoVenda(const platform::Decimal& unitario, const platform::Decimal& venda, int decimais);

// Writes the items of the order and answers the sums.
SomasItensLoja GravaItensPedidoLoja(platform::db::Transaction& tr, const OperacaoLoja& operacao,
                                    const NaturezaLoja& natureza, bool converteComposto, const PedidoLoja& pedido,
                                    const ValoresPedidoLoja& valores, EstadoCapturaLoja& estado);

}  // namespace integrations
