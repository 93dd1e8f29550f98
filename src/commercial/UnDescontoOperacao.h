#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <optional>

// The cascaded discounts of an operation ("Detalhes do Desconto"): two
// discounts on the products and two on the services, each typed as a
// percentage or as a value, the second applying to what is left after the
// first; and the products' discount spread into the item rows.

namespace commercial {

// The columns of one part's discounts as the header holds them (products:
// TP_DESC1, TP_DESC2, PO_DESCONTO_1, PO_DESCONTO_2, VL_DESC1, VL_DESC2;
// services the same with "_S").
struct ColunasDesconto {
    QString tipo1;  // "P" percentage typed, "V" value typed
    QString tipo2;
    platform::Decimal po1, po2;
    platform::Decimal vl1, vl2;
};

// A recalculation of one part: the columns it leaves (both percentages and
// both values, kept consistent), and what the dialog shows.
struct ResultadoDesconto {
    ColunasDesconto colunas;
    platform::Decimal total;        // d1 + d2
    platform::Decimal liquido;      // gross minus both discounts
    platform::Decimal porcentagem;  // total over the reference, x 100
};

// The discount as typed is more than the part's gross value: nothing of it
// is kept.
inline const QString& kDescontoMaiorQueDocumento()
{
    static const QString t = QStringLiteral("O valor do desconto deve ser menor ou igual ao valor do documento");
    return t;
}

// Discount 1 or 2 from its percentage (the value truncated to cents after
// adding 0.001), or the percentage from its value (two places), with the
// other discount worked out again over what is left. `bruto` is the part's
// gross value, `referencia` the total the percentage shown is taken over.
// Nothing for a part without a gross value; `acimaDoLimite` set (and
// nothing returned) when both discounts together pass the gross value.
std::optional<ResultadoDesconto> CalculaDesconto1(const ColunasDesconto& c, platform::Decimal bruto,
                                                  platform::Decimal referencia, bool* acimaDoLimite = nullptr);
std::optional<ResultadoDesconto> CalculaDesconto2(const ColunasDesconto& c, platform::Decimal bruto,
                                                  platform::Decimal referencia, bool* acimaDoLimite = nullptr);
std::optional<ResultadoDesconto> CalculaPorcentagem1(const ColunasDesconto& c, platform::Decimal bruto,
                                                     platform::Decimal referencia, bool* acimaDoLimite = nullptr);
std::optional<ResultadoDesconto> CalculaPorcentagem2(const ColunasDesconto& c, platform::Decimal bruto,
                                                     platform::Decimal referencia, bool* acimaDoLimite = nullptr);

// What the dialog shows for stored columns: total, net and percentage
// (three places) over the reference; no percentage without a reference.
ResultadoDesconto ResumoDesconto(const ColunasDesconto& c, platform::Decimal bruto, platform::Decimal referencia);

// A percentage a discount may take (0 to 100).
bool PorcentagemDescontoValida(platform::Decimal porcentagem);

// The products' and services' totals of the operation's lines, read on the
// forms' transaction (the lines the screen saved).
platform::Decimal TotalProdutosOperacao(int idNfComercio);
platform::Decimal TotalServicosOperacao(int idNfComercio);

// The products' discount (VL_DESC1 + VL_DESC2, stored) spread into the
// item rows as one unit of work on a transaction of its own: each line's
// total becomes its share of the products' value less the discount
// (rounded to cents), its unit price that total over its quantity (four
// places); the cents left over go to the last line. The header then holds
// the products' new value, situation 1 and no products' discount. Refused
// with a message, nothing written, for a document that is not CALCULADO,
// without a products' discount, without a products' value, or with a line
// of quantity 0.
void DistribuiDescontoProdutos(int idNfComercio);

}  // namespace commercial
