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
    // The working days the billing-forecast register counts; by default
    // finance::Dias_Uteis.
    virtual int Dias_Uteis(const QDate& inicio, const QDate& fim);
};
// Working days of a billing forecast: the days from DataI to DataF, both
// included, that are neither Saturday nor Sunday (holidays count); 0 when
// DataI is after DataF.
int Dias_Uteis(const QDate& DataI, const QDate& DataF);
// The year a forecast row keeps: a two-digit year is of this century (25 is
// 2025); any other is kept as typed.
int AnoFaturaPrevisto(int ano);
void setTelasCadastrosFinanceiros(TelasCadastrosFinanceiros* telas);

// Attaches the rules to the register datasets of the module.
void InstalaRegrasCadastrosFinanceiros(TdmFinanceiro& dm);

// The main window's filter of the option lists on one table of options
// (the occurrence motives and situations share one register).
QString CondicaoOpcoesTabela(int idTabela);

}  // namespace finance
