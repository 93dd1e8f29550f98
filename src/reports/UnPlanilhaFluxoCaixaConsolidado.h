#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"
#include "platform/workbook/SheetPlan.h"

#include <QDate>
#include <QString>
#include <vector>

// The consolidated cash-flow workbook: day by day over a period, the
// opening balances of the current accounts, the receipts and payments
// settled on each day by motive group and motive, the available balance,
// the result, the closing balances and the check row, with month, year and
// whole-period totals.
namespace reports {

// One value column of the sheet. Column 1 holds the labels; the value
// columns follow from column 2 in the order of the period: each day, a
// month total after the last day of its month (or the period's last day),
// a year total at each change of year and after the last day, then
// "GERAL".
struct ColunaFluxoCaixa {
    enum class Tipo { Dia, Mes, Ano, Geral };
    Tipo tipo = Tipo::Dia;
    int coluna = 0;      // sheet column, from 2
    QDate dia;           // a day column's day
    int mes = 0;         // a month total's month
    int ano = 0;         // a month or year total's year
    // The dates whose balances the opening and closing balance rows show in
    // this column: for a day the day before and the day itself; for a
    // total, the day before its part of the period begins and its last day
    // inside the period.
    QDate saldoInicial;
    QDate saldoFinal;
    // The columns a total adds: a month its first and last day column (a
    // range); a year its month totals; "GERAL" the year totals.
    std::vector<int> parcelas;
};

// The column grid of a period (empty when the initial date is after the
// final one).
std::vector<ColunaFluxoCaixa> GradeFluxoCaixa(const QDate& inicial, const QDate& final);

// The letters of a sheet column counted from 1 (703 gives "AAA").
QString RetornaLetraColuna(int coluna);

// The formula of a total cell of an amount row: "=SUM(F5:AJ5)" for a
// month, "=SUM(AF5+BK5)" for a year or the whole period. Empty for a day.
QString FormulaTotalFluxoCaixa(const ColunaFluxoCaixa& coluna, int linha);

// The header texts of a column: row 1 (weekday or "TOTAL") and, for the
// totals, row 2 ("Dez/2023", the year, "GERAL"); a day's row 2 is its date.
QString CabecalhoFluxoCaixa(const ColunaFluxoCaixa& coluna, int linha);

struct ParametrosFluxoCaixa {
    QDate inicial;
    QDate final;
    int empresa = 0;  // own company; 0 for every one
};

// The sheet "Fluxo de Caixa Consolidado" computed from the database: one
// statement per section (settled amounts by day and motive, account
// movements by day and account, one opening balance per account), then
// every cell laid out with its value, the totals as formulas with the
// values they give. Reads on `tr`; steps the process progress through its
// twelve stages.
platform::workbook::SheetPlan MontaFluxoCaixaConsolidado(platform::db::Transaction& tr, const ParametrosFluxoCaixa& p);

// Checks the period, lays out the sheet and writes "Excel/<nome>.xlsx" of
// the program folder; gives its path. A refused period (initial date after
// the final one, more columns than a sheet holds) is a message before any
// file; a failure while writing leaves an older file of that name as it
// was.
QString GeraPlanilhaFluxoCaixaConsolidado(platform::db::Transaction& tr, const ParametrosFluxoCaixa& p, const QString& nome);

}  // namespace reports
