#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The statements of every area are written with these few routines. Each
// takes the transaction it runs on as its first argument, so the unit of
// work a statement belongs to is read at the call:
//
//   exec(tr, "update produto set nm_produto = :n where id_produto = :id",
//        {{"n", nome}, {"id", id}});
//   const auto nome = scalar<QString>(tr, "select nm_pessoa from pessoa where id_pessoa = :id", {{"id", id}});
//   for (Rows r = open(tr, sql, params); !r.eof(); r.next())
//       total += r["VL_ITEM"].asDecimal();
//
// Amounts go in and come out as platform::Decimal, never through double.
namespace platform::db {

// Named parameters of one statement, in the order written.
using Params = std::vector<std::pair<QString, QVariant>>;

// A Decimal as a parameter value: {"vl", dec(total)}.
inline QVariant dec(const platform::Decimal& value) { return QVariant::fromValue(value); }

// Binds each parameter to the query.
void bind(Query& query, const Params& params);

// Runs a statement that returns no rows; the number of rows it touched.
int exec(Transaction& tr, const QString& sql, const Params& params = {});

// The rows of an open statement, read through its fields: r["NM_PESSOA"].
// Owns its query; an empty Rows has no row.
class Rows {
public:
    Rows() = default;
    explicit Rows(std::unique_ptr<Query> query) : query_(std::move(query)) {}

    // True while there is a current row.
    bool eof() const { return !query_ || query_->eof(); }
    explicit operator bool() const { return !eof(); }
    void next() { query_->next(); }

    Field operator[](const QString& name) const { return query_->fieldByName(name); }
    Field operator[](const char* name) const { return query_->fieldByName(QString::fromLatin1(name)); }
    Field operator[](int index) const { return query_->field(index); }

    // The query itself, for what the routines above do not cover
    // (scrolling, locating, the columns' descriptions).
    Query& query() { return *query_; }

private:
    std::unique_ptr<Query> query_;
};

// Opens the statement, its first row read. Rows already read stay in the
// query, so it can scroll back: for screens and for results a routine walks
// more than once.
Rows open(Transaction& tr, const QString& sql, const Params& params = {});

// Opens the statement to be walked once, forward: each row replaces the one
// before it, so memory stays flat however many rows come. For reports,
// exports and sums.
Rows stream(Transaction& tr, const QString& sql, const Params& params = {});

// The first row, or an empty Rows when there is none.
inline Rows firstRow(Transaction& tr, const QString& sql, const Params& params = {}) { return open(tr, sql, params); }

namespace detail {
template <typename T>
T fieldAs(const Field& field);
template <> inline QVariant fieldAs<QVariant>(const Field& f) { return f.value(); }
template <> inline QString fieldAs<QString>(const Field& f) { return f.asString(); }
template <> inline int fieldAs<int>(const Field& f) { return f.asInteger(); }
template <> inline qint64 fieldAs<qint64>(const Field& f) { return f.asInt64(); }
template <> inline bool fieldAs<bool>(const Field& f) { return f.asBoolean(); }
template <> inline platform::Decimal fieldAs<platform::Decimal>(const Field& f) { return f.asDecimal(); }
template <> inline QDate fieldAs<QDate>(const Field& f) { return f.asDate(); }
template <> inline QDateTime fieldAs<QDateTime>(const Field& f) { return f.asDateTime(); }
template <> inline QTime fieldAs<QTime>(const Field& f) { return f.asTime(); }
template <> inline QByteArray fieldAs<QByteArray>(const Field& f) { return f.asBytes(); }
}  // namespace detail

// The first column of the first row; nothing when there is no row or the
// value is null.
template <typename T>
std::optional<T> scalar(Transaction& tr, const QString& sql, const Params& params = {})
{
    Rows r = open(tr, sql, params);
    if (r.eof() || r[0].isNull())
        return std::nullopt;
    return detail::fieldAs<T>(r[0]);
}

// The same, with the value to use when there is no row or it is null.
template <typename T>
T scalarOr(Transaction& tr, const QString& sql, const Params& params, T otherwise)
{
    return scalar<T>(tr, sql, params).value_or(std::move(otherwise));
}

// True when the statement gives at least one row.
bool exists(Transaction& tr, const QString& sql, const Params& params = {});

// The literal of a value as the engine reads it in a statement's text.
QString sqlLiteral(const QVariant& value);

// Rows of a document's lines written to one table by key, in blocks: each
// statement merges a derived table of `blockRows` rows (their values as
// typed parameters) into the table, updating the rows whose key is there
// (a row that already holds the values is left alone: no new version of
// it, no trigger) and, when asked, inserting the others. The statement of a full block is
// prepared once and sent again for every block; the rows left over go one
// by one through a statement of one row, also prepared once. (A derived
// table of a few hundred rows costs the engine more to compile than its
// rows cost to write.) A batch not sent is dropped.
class MergeBatch {
public:
    struct Column {
        QString name;
        QString type;  // as declared: "integer", "numeric(18,2)", "char(1)"; empty: the column's own
    };
    static constexpr int blockRows = 16;
    // `columns` start with the key.
    MergeBatch(Transaction& tr, const QString& table, std::vector<Column> columns, bool insertMissing);
    ~MergeBatch();
    // One value a column, in the columns' order.
    void add(const std::vector<QVariant>& values);
    void send();

private:
    QString castType(size_t column) const;
    QString statement(int rows) const;
    QString rowStatement() const;
    void sendRows(Query& q, size_t first, size_t count);

    Transaction& tr_;
    QString table_;
    std::vector<Column> columns_;
    bool insertMissing_;
    std::vector<std::vector<QVariant>> rows_;
    std::unique_ptr<Query> block_;  // the full block's statement, once prepared
    std::unique_ptr<Query> row_;    // the statement of one row, for the rows left over
    QStringList names_;             // the parameters' names, row by row
};

}  // namespace platform::db
