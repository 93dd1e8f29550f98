#include "shared/UnValorUnico.h"

#include "shared/MainConnection.h"
#include "platform/db/Error.h"

#include <cmath>

QString sSQLGeral;

namespace shared {

using platform::db::Database;
using platform::db::DatabaseError;
using platform::db::FieldType;
using platform::db::Transaction;

namespace {

Transaction& transactionFor(OnTransaction on)
{
    MainConnection& main = mainConnection();
    return on == OnTransaction::General ? main.IBT_Gen : main.IBTransaction;
}

}  // namespace

Transaction& defaultTransaction(Database& database)
{
    if (Transaction* own = database.defaultTransaction())
        return *own;
    throw DatabaseError(QStringLiteral("Query has no transaction"));
}

SingleRow::SingleRow(const QString& statement, OnTransaction on)
    : SingleRow(statement, transactionFor(on))
{
}

SingleRow::SingleRow(const QString& statement, Database& database, Transaction* transaction)
    : SingleRow(statement, transaction ? *transaction : defaultTransaction(database))
{
}

SingleRow::SingleRow(const QString& statement, Transaction& transaction, const platform::db::Params& params)
{
    sSQLGeral = statement;
    row_ = platform::db::firstRow(transaction, sSQLGeral, params);
}

SingleRow::~SingleRow() = default;

bool SingleRow::found() const { return !row_.eof(); }

platform::db::Field SingleRow::field(const QString& column) const
{
    return column.isEmpty() ? row_[0] : row_[column];
}

bool SingleRow::hasValue(const QString& column) const
{
    return found() && !field(column).isNull();
}

int SingleRow::integer(const QString& column) const
{
    if (!hasValue(column))
        return 0;
    const platform::db::Field f = field(column);
    const FieldType type = f.info().type;
    if (f.info().scale != 0 || type == FieldType::Float || type == FieldType::Double
        || type == FieldType::Numeric)
        return int(std::nearbyint(f.asDouble()));  // the default mode rounds halves to even
    return f.asInteger();
}

QString SingleRow::text(const QString& column) const
{
    return hasValue(column) ? field(column).asString() : QString();
}

platform::Decimal SingleRow::amount(const QString& column) const
{
    return hasValue(column) ? field(column).asDecimal() : platform::Decimal();
}

double SingleRow::real(const QString& column) const
{
    return hasValue(column) ? field(column).asDouble() : 0.0;
}

QDateTime SingleRow::dateTime(const QString& column) const
{
    if (!hasValue(column))
        return QDateTime(platform::db::zeroDate(), QTime(0, 0));
    return field(column).asDateTime();
}

bool SingleRow::flag(const QString& column) const
{
    return text(column) == QLatin1String("S");
}

int LeInteiro(const QString& statement, OnTransaction on) { return SingleRow(statement, on).integer(); }
QString LeTexto(const QString& statement, OnTransaction on) { return SingleRow(statement, on).text(); }
platform::Decimal LeValor(const QString& statement, OnTransaction on) { return SingleRow(statement, on).amount(); }
double LeReal(const QString& statement, OnTransaction on) { return SingleRow(statement, on).real(); }
QDateTime LeDataHora(const QString& statement, OnTransaction on) { return SingleRow(statement, on).dateTime(); }
bool LeFlag(const QString& statement, OnTransaction on) { return SingleRow(statement, on).flag(); }

QString sqlText(const QString& text) { return platform::db::quotedSql(text); }

QString columnById(const char* column, const char* table, const char* keyColumn, qint64 id)
{
    return QStringLiteral("select %1 from %2 where %3 = %4")
        .arg(QLatin1String(column), QLatin1String(table), QLatin1String(keyColumn), sqlId(id));
}

const QString& checkedChoice(const QString& name, std::initializer_list<const char*> allowed, const char* what)
{
    for (const char* candidate : allowed)
        if (name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
            return name;
    throw DatabaseError(QStringLiteral("%1 unknown: %2").arg(QLatin1String(what), name));
}

}  // namespace shared
