#pragma once

#include "integrations/UnExportarDados.h"

namespace integrations {

// "yyyy-mm-dd 3 Produtos das Operações Comerciais.xls": a row per item of
// the operations the operations workbook takes (FiltroOperacoesDiaria), by
// the operation's date, 39 columns (column 1 the operation's key, column 2
// the product's code, 39 the cost centre, 0 without one). One statement.
// The rows written.
int GeraPlanilhaProdutosOperacoes(platform::db::Transaction& tr, const FiltroExportacao& filtro, const QString& caminho,
                                  const ProgressoPlanilha& progresso = {});

}  // namespace integrations
