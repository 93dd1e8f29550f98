#pragma once

#include "platform/db/Query.h"
#include "platform/db/Sql.h"

#include <QString>

// Statement helpers on the general transaction, key and code generators,
// the parameter row and the word-search conditions of the search screens.

using platform::db::Query;

// Close, clear, bind to IBT_Gen, set the statement, open and fetch every row.
void AbreConsulta(Query& query, const QString& statement);
// Reopen with the named parameter set to the text; statement and transaction stay.
void AbreConsultaParametro(Query& query, const QString& parameter, const QString& value);
// Close, clear, bind to IBT_Gen, set the statement and execute it; with
// commit set, commit IBT_Gen.
void ExecutaComando(Query& query, const QString& statement, bool commit);
void ExecutaComandoSQL(Query& query, const QString& statement, bool commit);
void ExecutaInstrucaoSQL(Query& query, const QString& statement, bool commit);

// The column of the row whose key column equals the key, on IBTransaction.
int RetornaCampoInteiro(const QString& table, const QString& column, const QString& keyColumn, int keyValue);
// Runs a key generator procedure and returns its output ID.
int GeraIDProcedure(const QString& procedure);
// Next person / product code that no row holds yet.
QString ProximoCodigoPessoa();
QString ProximoCodigoProduto();

// One column of the parameter row (ID_PARAMETRO = 1).
QString LeParametro(const QString& column);
int LeParametroInteiro(const QString& column);
// Kinds: 1 text, 2 key (0 writes null), 3 number, 4 and 5 quoted text.
void GravaParametro(int kind, const QString& column, const QString& value);

// "1.234,56" -> "1234.56": commas become points, points are dropped.
QString TrocaVirgulaPorPonto(const QString& text);

// column like '%word%' for every word, joined by " and ".
QString FiltroPalavrasLike(const QString& text, const QString& column);
QString MontaFiltroLikePalavras(const QString& text, const QString& column);
QString MontaFiltroNomeProduto(const QString& alias, const QString& text);
// " ((Upper(<alias>.NM_SERVICO) like :p escape '\') and ...)": every typed
// word (a quoted run split at its blanks) found anywhere in the service's
// name, taken literally ("%", "_", "\" and quotes are plain characters).
// Each word is a parameter added to `params` (named "nm_servico<n>");
// empty when nothing was typed.
QString MontaFiltroNomeServico(const QString& alias, const QString& text, platform::db::Params& params);

// Marks the operation's financial movements with a kit-update value.
void GravaAtualizaKitFinanceiro(int idNfComercio, int value);

namespace shared {
// Splits a text into words at blanks and line breaks; a run in single or
// double quotes stays one word, quotes kept.
QStringList ExtraiPalavras(const QString& text);
// Throws unless the text is a plain SQL identifier (letters, digits, "_", "$",
// optionally one "alias." prefix): identifiers reach statement text only so.
const QString& checkedIdentifier(const QString& name);
// Throws unless the text names a column of the table in that database (as
// its catalogue lists it); returns the column as given.
const QString& checkedTableColumn(const QString& table, const QString& column, platform::db::Database& database);
// Throws unless the text names a column of TAB_PARAMETRO in that database.
const QString& checkedParameterColumn(const QString& column, platform::db::Database& database);
}  // namespace shared
