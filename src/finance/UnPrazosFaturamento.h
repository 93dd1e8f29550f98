#pragma once

#include "finance/UnDespesasPrevistas.h"

#include <QDate>

// The billing terms (tab_fatura_por_prazo): per own company and whole
// number of days between issue and due date, the original value of the
// receivables of commercial operations issued in a period. The table holds
// the last calculation only: a calculation empties it for every company,
// then fills it for the company chosen (or all), as one unit of work
// holding the forecast's lock row.

namespace finance {

struct CalculoPrazos {
    QDate inicial;
    QDate final;
    int idEmpresa = 0;  // 0: every own company
};

// Rows written; throws the database's error with the table as it was.
ResultadoPrevisao CalculaPrazosFaturamento(platform::db::Database& database, const CalculoPrazos& c,
                                           const ProgressoPrevisao& progresso = {});

}  // namespace finance
