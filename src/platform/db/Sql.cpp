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

void WriteBatch::add(const QString& sql, const Params& values)
{
    // One pass over the statement: a value's literal is never read again.
    QString texto;
    texto.reserve(sql.size() + 64);
    for (qsizetype i = 0; i < sql.size();) {
        if (sql[i] != QLatin1Char(':')) {
            texto += sql[i++];
            continue;
        }
        qsizetype fim = i + 1;
        while (fim < sql.size() && (sql[fim].isLetterOrNumber() || sql[fim] == QLatin1Char('_')))
            ++fim;
        const QString nome = sql.mid(i + 1, fim - i - 1);
        const auto p = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == nome; });
        if (p == values.end())
            throw DatabaseError(QStringLiteral("No value for :") + nome + QStringLiteral(" in: ") + sql.left(200));
        texto += sqlLiteral(p->second);
        i = fim;
    }
    block_ += texto + QStringLiteral(";\n");
    if (block_.size() >= 16000)
        send();
}

void WriteBatch::send()
{
    if (block_.isEmpty())
        return;
    Query q(tr_.database(), &tr_);
    q.setSql(QStringLiteral("execute block as begin\n") + block_ + QStringLiteral("end"));
    block_.clear();
    q.exec();
    ++blocks_;
}

}  // namespace platform::db
