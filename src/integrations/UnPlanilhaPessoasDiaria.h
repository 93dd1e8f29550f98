#pragma once

#include "integrations/UnExportarDados.h"

namespace integrations {

// "yyyy-mm-dd 1 Pessoas.xls": a row per person created or changed strictly
// after the window start, ordered by name, 93 columns: the register (1 to
// 29), five contacts of four columns from 30 (the main phone first), three
// addresses of nine columns from 50 (the billing one first), and from 77 the
// names and codes behind its keys, its marks and credit. Three statements
// whatever the number of people. The number of people written.
int GeraPlanilhaPessoas(platform::db::Transaction& tr, const FiltroExportacao& filtro, const QString& caminho,
                        const ProgressoPlanilha& progresso = {});

}  // namespace integrations
