#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDateTime>
#include <QString>
#include <initializer_list>

// The common ground of the single-value getters: each getter builds its
// statement in sSQLGeral, runs it (platform::db::firstRow, on the
// transaction it names) and reads one column of the first row.
// No row, or a NULL column, reads as the kind's "none": 0, empty text, the
// zero date-time (30/12/1899 00:00) or false. Database errors reach the
// caller untouched; the query is freed on every path.

// The statement last built by a getter (or by any routine that uses it).
// It carries nothing from one call to the next.
extern QString sSQLGeral;

namespace shared {

// Which transaction a getter's statement runs on: the general one (IBT_Gen,
// through AbreConsulta) or the forms' one (IBTransaction), which also sees
// rows the forms have applied but not yet committed.
enum class OnTransaction { General, Forms };

// The first row of one statement. Columns are read by name, or the first
// column when no name is given.
class SingleRow {
public:
    // Runs the statement on the main connection; it is also left in sSQLGeral.
    explicit SingleRow(const QString& statement, OnTransaction on = OnTransaction::General);
    // Runs the statement on a connection and transaction of the caller's
    // (null: the connection's default transaction).
    SingleRow(const QString& statement, platform::db::Database& database,
              platform::db::Transaction* transaction = nullptr);
    // Runs the statement, its parameters bound, on the transaction given.
    SingleRow(const QString& statement, platform::db::Transaction& transaction,
              const platform::db::Params& params = {});
    ~SingleRow();
    SingleRow(const SingleRow&) = delete;
    SingleRow& operator=(const SingleRow&) = delete;

    // True when the statement returned a row.
    bool found() const;

    // A decimal column is rounded to the nearest whole number, halves to even.
    int integer(const QString& column = {}) const;
    QString text(const QString& column = {}) const;
    // Exact from a NUMERIC or DECIMAL column (Field::asDecimal): money and
    // quantities are read this way.
    platform::Decimal amount(const QString& column = {}) const;
    // For values that are no amount: factors and coordinates of more than
    // four places, and columns defined as floating point.
    double real(const QString& column = {}) const;
    QDateTime dateTime(const QString& column = {}) const;
    // True only for the text "S" exactly.
    bool flag(const QString& column = {}) const;

private:
    platform::db::Field field(const QString& column) const;
    bool hasValue(const QString& column) const;

    platform::db::Rows row_;
};

// One-liners for the common case: the first column of the first row.
int LeInteiro(const QString& statement, OnTransaction on = OnTransaction::General);
QString LeTexto(const QString& statement, OnTransaction on = OnTransaction::General);
platform::Decimal LeValor(const QString& statement, OnTransaction on = OnTransaction::General);
double LeReal(const QString& statement, OnTransaction on = OnTransaction::General);
QDateTime LeDataHora(const QString& statement, OnTransaction on = OnTransaction::General);
bool LeFlag(const QString& statement, OnTransaction on = OnTransaction::General);

// The attachment's default transaction, for the routines that are handed
// an attachment only; throws DatabaseError when it has none.
platform::db::Transaction& defaultTransaction(platform::db::Database& database);

// A key written into a statement: the id in decimal digits.
inline QString sqlId(qint64 id) { return QString::number(id); }
// "select <column> from <table> where <keyColumn> = <id>": one column of
// the row with that id. The names are the getters' own, never a caller's.
QString columnById(const char* column, const char* table, const char* keyColumn, qint64 id);
// A text key written as an SQL string literal, embedded quotes doubled.
QString sqlText(const QString& text);

// Throws a clear error ("Column unknown: x", what being "Column", "Table" or
// "Condition") unless the name is one of the allowed ones (compared without
// regard to case); returns the name as given. Getters that take a
// column, table or condition from their caller pass it through this, so no
// other text can reach a statement.
const QString& checkedChoice(const QString& name, std::initializer_list<const char*> allowed,
                             const char* what);

}  // namespace shared
