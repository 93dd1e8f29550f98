#pragma once

#include <QString>
#include <QStringList>

// The statements the register's export to a workbook runs besides the
// register's own: the row count and the text of each lookup field.

namespace shell {

// The table part of a register statement: the text after its first "from"
// up to its first "order" (both lower case), or to its end, trimmed.
QString registerTablePart(const QString& sql);
// The table part of a lookup statement: between its "FROM" and its "ORDER",
// compared in upper case, trimmed.
QString lookupTablePart(const QString& sql);

// The count of the register's rows (column "qtde") over its table part.
QString registerCountSql(const QString& registerSql);

// The statement of a lookup field's text for one record: the result column
// over the lookup statement's table part, each lookup key column equal to
// its parameter (lookupKeyParam of its place). The record's key values are
// bound to those parameters, never written into the text.
QString lookupResultSql(const QString& lookupSql, const QString& resultField, const QStringList& lookupKeys);
// The parameter name of the lookup key at `index` (0 first).
QString lookupKeyParam(qsizetype index);

}  // namespace shell
