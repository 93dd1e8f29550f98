#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <functional>

// Spreadsheet reports over the commercial operations that users define
// without SQL, and the price list of the products for sale with their
// stock. Every routine takes the connection and works on queries of its
// own, so it never disturbs the shared query of the forms.
//
// A report model (tab_relatorio) chooses columns from the field catalogue
// (fix_relatorio_campo), filter values for the filter catalogue
// (fix_relatorio_filtro) and sort keys. The statement is built from the
// catalogue's expressions and fixed join texts only: the catalogues come
// with the database and no screen writes them. What the user chose
// reaches the statement as keys (digits) or, for texts such as states, as
// parameters.
//
// Workbooks go to the "Excel" folder beside the program and are written
// only when the rows have been read: a run that finds none leaves no file
// (and an older workbook of the same name as it was).

// A piece of a statement and the values of the parameters it names.
struct TrechoSql {
    QString sql;
    QVariantMap parametros;
};

// The pieces of a model's statement, each read from the model's rows.
// The select list: " " + expression + "," per column, in column order, the
// last comma dropped. Empty when the model has no column.
QString MontaColunasRelatorio(int idRelatorio, platform::db::Database& database);
// The FROM clause. At item level (a product column or product filter) the
// items of the operations; else the operations.
QString MontaFromRelatorio(int idRelatorio, platform::db::Database& database);
// True when the model reads item by item (see MontaFromRelatorio).
bool RelatorioPorItem(int idRelatorio, platform::db::Database& database);
// The joins of a level: 1 products (item level only), 2 the document,
// 3 the client, 4 the seller, 5 the operation type, 7 the carrier.
QString MontaJuncoesRelatorio(int idRelatorio, int nivel, platform::db::Database& database);
// The conditions of a filter family (1 products, 3 clients, 4 sellers,
// 5 operations), each starting with " and"; states come as parameters.
TrechoSql MontaFiltrosRelatorio(int idRelatorio, int familia, platform::db::Database& database);
// The positions of the columns that are not aggregates.
QString MontaGroupByRelatorio(int idRelatorio, platform::db::Database& database);
// The sort keys: the expression of each (its alias left out), " desc" when
// descending.
QString MontaOrderByRelatorio(int idRelatorio, platform::db::Database& database);
QString RetornaNomeRelatorio(int idRelatorio, platform::db::Database& database);

// The whole statement of a model over the operations printed or archived
// (status 3 or 5), not returned, issued between the dates, of one company
// (0: all). Empty sql when the model has no column.
TrechoSql MontaSqlRelatorio(int idRelatorio, int idEmpresa, const QDate& dataInicial, const QDate& dataFinal,
                            platform::db::Database& database);

// Builds the model's statement and writes its workbook; when interactive,
// with the general progress and the messages, and opens the workbook.
// A model without columns writes nothing and says nothing.
void GerarRelatorioConfiguravel(int idRelatorio, int idEmpresa, bool interativo, const QDate& dataInicial,
                                const QDate& dataFinal, platform::db::Database& database);

// Writes the workbook of a statement: headings, one row per record, the
// totals row (unless the model says "no totals") and the column widths.
// Refusals (no rows, the folder or file cannot be written) are, when
// interactive, the message and a silent abort; otherwise false. Returns
// true when the workbook was written.
bool GerarPlanilhaRelatorio(int idRelatorio, const QString& nomeArquivo, const TrechoSql& sql,
                            platform::db::Database& database, bool interativo);

// A column name read from a report catalogue row (fix_relatorio_categoria,
// fix_relatorio_tp_operacao), trimmed; anything but a plain identifier
// throws std::runtime_error.
QString NomeColunaCatalogoRelatorio(const QString& nome);

// Every "," becomes "." and every "." becomes ",".
QString InverteVirgulaPonto(const QString& texto);

// The stock of a product: at a company and a date, over all companies at a
// date, or (product alone) the current stock; four places.
platform::Decimal ConsultaEstoqueProduto(int idEmpresa, int idProduto, int tipo, platform::db::Database& database,
                                         const QDate& data = QDate());
// The quantities of the product in operations pending entry (movement
// type 3) and pending exit (type 4).
platform::Decimal RetornaEntradaPendenteProduto(int idProduto, platform::db::Database& database);
platform::Decimal RetornaSaidaPendenteProduto(int idProduto, platform::db::Database& database);

// The price list of the products for sale: code, names, the three prices,
// the stock available (current minus pending exits) and pending entries.
// Refusals as GerarPlanilhaRelatorio's. Returns true when written.
bool GerarPlanilhaPrecosProdutos(const QString& nomeArquivo, bool interativo, platform::db::Database& database);

namespace shared {

// The workbook written for an interactive run is handed to this opener;
// the screens register the desktop's (none: nothing is opened).
using WorkbookOpener = std::function<void(const QString& path)>;
void setWorkbookOpener(WorkbookOpener opener);
// Hands a written workbook to the registered opener (nothing without one).
void openWorkbook(const QString& path);

// The path of a workbook in the "Excel" folder of the program folder: the
// name with the characters a file name cannot hold (separators, "..",
// control characters) replaced, so a model's name never leads elsewhere.
QString workbookPath(const QString& programFolder, const QString& name);
// The same in another folder of the program folder ("Curva ABC").
QString workbookPath(const QString& programFolder, const QString& folder, const QString& name);

// True when the workbook exists and cannot be written over now: read-only,
// or open in the spreadsheet program (its lock file beside it).
bool workbookInUse(const QString& path);

}  // namespace shared
