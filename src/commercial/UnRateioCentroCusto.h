#pragma once

#include "platform/core/Decimal.h"

#include <vector>

namespace fiscal {
struct ContadorComandos;
}

// Cost-centre split of an operation's installments. Each item and service
// line may name a cost centre (one of tab_centro_custo); every open
// installment (mov_financeiro of the operation, no settlement date) is
// shared over those centres in proportion to the lines' totals, as rows of
// mov_financeiro_centro_custo, and marked with apportionment kind -2.
namespace commercial {

// One centre's total of item lines or of service lines. A centre used by
// both kinds of line comes twice, once per kind, even with equal totals.
struct TotalCentroCusto {
    int idCentroCusto = 0;
    platform::Decimal valor;
};

// One share of an installment.
struct RateioCentroCusto {
    int idCentroCusto = 0;
    platform::Decimal poRateio;  // percentage of the installment, two places
    platform::Decimal vlRateio;  // amount, two places
};

// The shares of an installment of the value given, one per total in the
// order given: percentage := Arredonda(2, total / sum of totals x 100),
// amount := Arredonda(2, percentage / 100 x value), both on the exact
// quotient (no intermediate rounding moves a cent). The amounts are then
// made to add up to the value: the difference goes to the last share,
// which the writer stores under the highest key. Empty when the sum of
// the totals is not above zero.
std::vector<RateioCentroCusto> CalculaRateioParcela(const std::vector<TotalCentroCusto>& totais,
                                                    platform::Decimal valorParcela);

// Rewrites the split of every open installment of the operation over the
// cost centres of its lines (the operation form's RateiaCentroCustoFinanceiro
// on the document shown). A step of the calculation: it writes on the
// forms' transaction (IBTransaction) and never commits, so the calculation
// keeps or undoes it with the rest. Settled installments keep their shares
// and kind as they are. When no line names an existing centre (or the
// totals add up to zero or less) nothing is written. The counter, when
// given, receives the statements sent.
void RateiaCentroCustoParcelas(int idNfComercio, fiscal::ContadorComandos* contador = nullptr);

}  // namespace commercial
