#pragma once

#include "data/UnDmFinanceiro.h"

#include <QDate>

// The rules of the small finance registers of dmFinanceiro: cheques,
// financial motives (transfer pairs) and their groups, the accounting
// accounts of a motive, currency quotes, the billing forecasts, the sales
// and receipt forecast, collection situations and apportionment types.

namespace finance {

// What the rules use of the finance register screens while they are open.
class TelasCadastrosFinanceiros {
public:
    virtual ~TelasCadastrosFinanceiros() = default;
    // The motives register shows its first tab (nothing without it).
    virtual void mostraPrimeiraAbaMotivo() {}
    // The billing-forecast screen's working-day count between two dates;
    // without it the business days of UnDiasUteis, both ends included.
    virtual int Dias_Uteis(const QDate& inicio, const QDate& fim);
};
void setTelasCadastrosFinanceiros(TelasCadastrosFinanceiros* telas);

// Attaches the rules to the register datasets of the module.
void InstalaRegrasCadastrosFinanceiros(TdmFinanceiro& dm);

}  // namespace finance
