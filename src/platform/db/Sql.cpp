#include "platform/db/Sql.h"

#include <algorithm>

namespace platform::db {

void bind(Query& query, const Params& params)
{
    for (const auto& [name, value] : params)
        query.setParam(name, value);
}

int exec(Transaction& tr, const QString& sql, const Params& params)
{
    Query q(tr.database(), &tr);
    q.setSql(sql);
    bind(q, params);
    q.exec();
    return q.rowsAffected();
}

namespace {

Rows openRows(Transaction& tr, const QString& sql, const Params& params, bool forwardOnly)
{
    auto q = std::make_unique<Query>(tr.database(), &tr);
    q->setForwardOnly(forwardOnly);
    q->setSql(sql);
    bind(*q, params);
    q->open();
    return Rows(std::move(q));
}

}  // namespace

Rows open(Transaction& tr, const QString& sql, const Params& params) { return openRows(tr, sql, params, false); }

Rows stream(Transaction& tr, const QString& sql, const Params& params) { return openRows(tr, sql, params, true); }

bool exists(Transaction& tr, const QString& sql, const Params& params) { return !open(tr, sql, params).eof(); }

QString sqlLiteral(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("null");
    if (value.metaType() == QMetaType::fromType<platform::Decimal>())
        return value.value<platform::Decimal>().toSql();
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return value.toString();
    case QMetaType::QDate:
        return QStringLiteral("date '") + value.toDate().toString(Qt::ISODate) + QLatin1Char('\'');
    default:
        return quotedSql(value.toString());
    }
}

MergeBatch::MergeBatch(Transaction& tr, const QString& table, std::vector<Column> columns, bool insertMissing)
    : tr_(tr), table_(table), columns_(std::move(columns)), insertMissing_(insertMissing)
{
}

void MergeBatch::add(const std::vector<QVariant>& values)
{
    if (values.size() != columns_.size())
        throw DatabaseError(QStringLiteral("MergeBatch: %1 values for %2 columns of %3")
                                .arg(values.size())
                                .arg(columns_.size())
                                .arg(table_));
    QStringList celulas;
    for (size_t i = 0; i < values.size(); ++i)
        celulas << QStringLiteral("cast(%1 as %2) as %3").arg(sqlLiteral(values[i]), columns_[i].type, columns_[i].name);
    rows_ << QStringLiteral("select ") + celulas.join(QStringLiteral(", ")) + QStringLiteral(" from rdb$database");
    // The engine takes up to 255 tables a statement: each row is one.
    if (rows_.size() >= 200)
        send();
}

void MergeBatch::send()
{
    if (rows_.isEmpty())
        return;
    const QString chave = columns_.front().name;
    QStringList sets, nomes, origens;
    for (size_t i = 0; i < columns_.size(); ++i) {
        nomes << columns_[i].name;
        origens << QStringLiteral("s.") + columns_[i].name;
        if (i > 0)
            sets << columns_[i].name + QStringLiteral(" = s.") + columns_[i].name;
    }
    QString sql = QStringLiteral("merge into %1 t using (%2) s on (t.%3 = s.%3)")
                      .arg(table_, rows_.join(QStringLiteral(" union all ")), chave);
    if (!sets.isEmpty())
        sql += QStringLiteral(" when matched then update set ") + sets.join(QStringLiteral(", "));
    if (insertMissing_)
        sql += QStringLiteral(" when not matched then insert (") + nomes.join(QStringLiteral(", "))
               + QStringLiteral(") values (") + origens.join(QStringLiteral(", ")) + QLatin1Char(')');
    rows_.clear();
    Query q(tr_.database(), &tr_);
    q.setSql(sql);
    q.exec();
}

}  // namespace platform::db
