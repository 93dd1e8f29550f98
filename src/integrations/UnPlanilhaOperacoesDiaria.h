#pragma once

#include "integrations/UnExportarDados.h"

namespace integrations {

// The operations the daily export takes: numbered, status other than 1,
// dated from the window's day on; with the accounting-only option, of a
// type that names a fiscal model. The items workbook keeps to the same
// operations. `from mov_nf_comercio mc inner join tab_nat_operacao nat ...
// where ...`, parameter "inicio".
QString FiltroOperacoesDiaria(const FiltroExportacao& filtro);

// "yyyy-mm-dd 2 Operações Comerciais.xls": a row per operation of the
// window, by date, 103 columns (column 1 the operation's key, which the
// receiving installation keeps as its outside id; codes in place of the
// person, type, kind and payment keys). One statement. The rows written.
int GeraPlanilhaOperacoesComerciais(platform::db::Transaction& tr, const FiltroExportacao& filtro, const QString& caminho,
                                    const ProgressoPlanilha& progresso = {});

}  // namespace integrations
