#include "shell/UnParametroExcel.h"

#include "platform/db/Query.h"

namespace shell {

QString registerTablePart(const QString& sql)
{
    const qsizetype from = sql.indexOf(QLatin1String("from"));
    if (from < 0)
        return QString();
    const qsizetype start = from + 4;
    const qsizetype order = sql.indexOf(QLatin1String("order"), start);
    return sql.mid(start, order < 0 ? -1 : order - start).trimmed();
}

QString lookupTablePart(const QString& sql)
{
    const QString upper = sql.toUpper();
    const qsizetype from = upper.indexOf(QLatin1String("FROM"));
    if (from < 0)
        return QString();
    const qsizetype start = from + 4;
    const qsizetype order = upper.indexOf(QLatin1String("ORDER"), start);
    return sql.mid(start, order < 0 ? -1 : order - start).trimmed();
}

QString registerCountSql(const QString& registerSql)
{
    return QStringLiteral(" select count(*) as qtde from ") + registerTablePart(registerSql);
}

QString lookupResultSql(const QString& lookupSql, const QString& resultField, const QStringList& lookupKeys,
                        const QStringList& values)
{
    QString sql = QStringLiteral(" select ") + resultField + QStringLiteral(" from ") + lookupTablePart(lookupSql);
    bool first = !lookupSql.toUpper().contains(QLatin1String("WHERE"));
    for (qsizetype i = 0; i < lookupKeys.size() && i < values.size(); ++i) {
        sql += (first ? QStringLiteral(" where ") : QStringLiteral(" and ")) + lookupKeys.at(i)
               + QStringLiteral(" = ") + platform::db::quotedSql(values.at(i));
        first = false;
    }
    return sql;
}

}  // namespace shell
