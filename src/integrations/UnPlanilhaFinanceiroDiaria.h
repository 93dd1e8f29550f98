#pragma once

#include "integrations/UnExportarDados.h"

#include <QStringList>

namespace integrations {

// The heading row of the movements workbook, one title per column (59).
QStringList TitulosPlanilhaFinanceiro();

// "yyyy-mm-dd 4 Movimentos Financeiros.xls": the headings in row 1, then a
// row per financial movement created from the window's day on (of a motive
// marked for accounting, with that option), by creation, 59 columns:
// codes and names behind its keys, column 31 its operation's key, six
// cost-centre shares of three columns from 32, the collection data from 50.
// Two statements. The movements written.
int GeraPlanilhaMovimentosFinanceiros(platform::db::Transaction& tr, const FiltroExportacao& filtro, const QString& caminho,
                                      const ProgressoPlanilha& progresso = {});

}  // namespace integrations
