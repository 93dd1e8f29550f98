#include "shell/UnParametroExcel.h"

namespace shell {

namespace {

// The text after the statement's first "from" up to its first "order" after
// it (or its end), trimmed; empty without "from".
QString tablePart(const QString& sql, Qt::CaseSensitivity cs)
{
    const qsizetype from = sql.indexOf(QLatin1String("from"), 0, cs);
    if (from < 0)
        return QString();
    const qsizetype start = from + 4;
    const qsizetype order = sql.indexOf(QLatin1String("order"), start, cs);
    return sql.mid(start, order < 0 ? -1 : order - start).trimmed();
}

}  // namespace

QString registerTablePart(const QString& sql) { return tablePart(sql, Qt::CaseSensitive); }

QString lookupTablePart(const QString& sql) { return tablePart(sql, Qt::CaseInsensitive); }

QString registerCountSql(const QString& registerSql)
{
    return QStringLiteral(" select count(*) as qtde from ") + registerTablePart(registerSql);
}

QString lookupKeyParam(qsizetype index) { return QStringLiteral("CHAVE%1").arg(index); }

QString lookupResultSql(const QString& lookupSql, const QString& resultField, const QStringList& lookupKeys)
{
    QString sql = QStringLiteral(" select ") + resultField + QStringLiteral(" from ") + lookupTablePart(lookupSql);
    bool first = !lookupSql.toUpper().contains(QLatin1String("WHERE"));
    for (qsizetype i = 0; i < lookupKeys.size(); ++i) {
        sql += (first ? QStringLiteral(" where ") : QStringLiteral(" and ")) + lookupKeys.at(i) + QStringLiteral(" = :")
               + lookupKeyParam(i);
        first = false;
    }
    return sql;
}

}  // namespace shell
