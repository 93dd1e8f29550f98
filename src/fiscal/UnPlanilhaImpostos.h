#pragma once

#include <QDate>
#include <QString>

namespace platform::db {
class Transaction;
}

// The tax workbook for the accountant's checks: four sheets ("NFs Entrada",
// "NFs Saida", "CT Recebido", "CT Emitido"), each with its header row in
// bold, one row per document of the period and a total row "Valor Total"
// (written also when there is no document). Amounts are number cells,
// dates date cells shown dd/mm/yyyy; series and registry numbers stay text.
namespace fiscal::planilha {

// Writes the workbook at `caminho` (replacing a file of that name) for
// every own company when `idEmpresa` is 0 or less; throws
// platform::workbook::WorkbookError when it cannot be written.
void GeraPlanilhaImpostos(platform::db::Transaction& tr, int idEmpresa, const QDate& inicio, const QDate& fim, const QString& caminho);

}  // namespace fiscal::planilha
