#include "platform/db/Sql.h"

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

}  // namespace platform::db
