#include "platform/db/Keys.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"

#include <QRegularExpression>

namespace platform::db {

namespace {

bool plainIdentifier(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return plain.match(name).hasMatch();
}

}  // namespace

qint64 nextKey(Transaction& transaction, const QString& generator, int step)
{
    if (!plainIdentifier(generator))
        throw DatabaseError(QStringLiteral("Invalid generator '%1'").arg(generator));
    if (step == 0)
        throw DatabaseError(QStringLiteral("A key step of 0 draws no key"));
    Query q(transaction.database(), &transaction);
    q.setSql(QStringLiteral("select gen_id(%1, %2) from rdb$database").arg(generator).arg(step));
    q.open();
    return q.field(0).asInt64();
}

QString keyGeneratorOf(Transaction& transaction, const QString& table)
{
    // Trigger type 1 is "before insert"; dependency type 14 a generator.
    Query q(transaction.database(), &transaction);
    q.setSql(QStringLiteral(
        "select distinct trim(d.rdb$depended_on_name) from rdb$triggers t"
        " join rdb$dependencies d on d.rdb$dependent_name = t.rdb$trigger_name and d.rdb$depended_on_type = 14"
        " where t.rdb$relation_name = :tabela and t.rdb$trigger_type = 1 and coalesce(t.rdb$trigger_inactive, 0) = 0"));
    q.setParam(QStringLiteral("tabela"), table.trimmed().toUpper());
    q.open();
    q.fetchAll();
    if (q.recordCount() != 1)
        throw DatabaseError(q.recordCount() == 0
                                ? QStringLiteral("Table '%1' has no key generator").arg(table)
                                : QStringLiteral("Table '%1' has more than one key generator").arg(table));
    q.first();
    return q.field(0).asString();
}

}  // namespace platform::db
