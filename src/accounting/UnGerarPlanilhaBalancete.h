#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"
#include "platform/workbook/SheetPlan.h"

#include <QDate>
#include <QString>
#include <functional>

// The trial-balance workbook: for a range of whole months, the receipts and
// payments settled in each month by motive group and motive, with the
// period total, the monthly average and the share of the period's
// receipts, then the totals, the operating and accumulated results and the
// opening value.
namespace accounting {

struct PeriodoBalancete {
    QDate inicial;  // first day of the first month
    QDate final;    // last day of the last month
    int meses = 0;  // months of the period, both ends counted
};

// The period of two month fields ("mm/yyyy" or "mmyyyy"); refuses, with
// the dialog's message, an empty or invalid month and a final month
// before the first.
PeriodoBalancete ValidaPeriodoBalancete(const QString& inicial, const QString& final);

// "Balancete de 12-2023 a 11-2024", followed by " " and the company's
// shown name when one is chosen.
QString NomePlanilhaBalancete(const PeriodoBalancete& periodo, const QString& nomeEmpresa);

// The opening value: receipts minus payments settled in the month before
// the period, every settled amount counted.
platform::Decimal RetornaSaldoInicialBalancete(platform::db::Transaction& tr, const PeriodoBalancete& periodo, int empresa);

// The sheet computed from the database in two statements (the period's
// settled amounts by type, motive and month; the opening value), the
// results as formulas with the values they give. `passo` is told before
// each of the writing steps.
platform::workbook::SheetPlan MontaBalancete(platform::db::Transaction& tr, const PeriodoBalancete& periodo, int empresa,
                                             const std::function<void()>& passo = {});

// Writes "Excel/<NomePlanilhaBalancete>.xlsx" of the program folder and
// gives its path; a failure leaves an older file of that name as it was.
QString GeraPlanilhaBalancete(platform::db::Transaction& tr, const PeriodoBalancete& periodo, int empresa,
                              const QString& nomeEmpresa, const std::function<void()>& passo = {});

}  // namespace accounting
