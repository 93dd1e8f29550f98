#pragma once

#include <QString>
#include <QVariant>

// How a register screen turns its dataset's statement into the one it opens.

namespace platform::db {
class DataSet;
class Transaction;
}  // namespace platform::db

namespace shell {

// The statement of the last 50 rows: "select FIRST 50 " before the select
// list (unless it has a FIRST already) and the order " ORDER BY 1 desc" in
// place of the statement's own (unless it orders by 1 already).
QString SqlUltimos50(const QString& sql);

// The condition of a record request "field,value" (ProcuraRegistro): the
// field, " = " and the value as an SQL literal. The field must be a plain
// column name and, when the dataset declares its fields, one of its data
// fields; anything else throws.
QString CondicaoProcuraRegistro(const platform::db::DataSet& dataSet, const QString& pedido);

// What a register makes of its dataset's statement as it opens.
struct SqlCadastro {
    QString sql;        // the statement to open
    QString mywhere;    // its fixed condition, from the word "where" (empty when none)
    QString myorderby;  // its order clause, from "order by"
};

// Splits the statement into its fixed condition and its order and puts the
// opening condition between them: " 0=0 " with every row (mostrarTodos) or
// with a record request (which drops the fixed condition), " 0=1 "
// otherwise; a request adds its condition (condicaoPedido) unless the
// statement holds it already.
SqlCadastro MontaSqlCadastro(const QString& sql, bool mostrarTodos, const QString& condicaoPedido);

// The statement of "Todos": every "FIRST 50" removed, the text cut before
// its first "where", then " where 0=0 ", the fixed condition (without its
// word "where") unless empty or "BUSCARAPIDA", and the order.
QString MontaSqlMostrarTodos(const QString& sql, const QString& mywhere, const QString& campoOrdem);
// The order column of "Todos": the first field whose display label differs
// from its name (a lookup field orders by its key fields); empty for none.
QString CampoOrdemMostrarTodos(const platform::db::DataSet& dataSet);
// Is a row with that key in the table (committed, or written on this
// transaction)? Table and column must be plain names.
bool ChaveGravada(platform::db::Transaction& tr, const QString& tabela, const QString& campo, const QVariant& chave);

// The row refresh statement reading every column: "Select * " before the
// statement's "from" (any letter case); empty when it has none.
QString SqlRefreshTodasColunas(const QString& refresh);

}  // namespace shell
