#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Query.h"

#include <QDateTime>

#include <QString>
#include <ostream>
#include <gtest/gtest.h>

namespace platform {
// Amounts in failure messages as numbers, not bytes.
inline void PrintTo(const Decimal& value, std::ostream* os) { *os << value.toSql().toStdString(); }
}  // namespace platform

namespace testsupport {

// The template database of this run (built from the migrations when the
// test runner did not build it already).
QString templateDatabase();

// A private copy of the template for one suite.
QString freshDatabase(const QString& name);

// The database as the program's --cria-banco makes it, with every
// installation row (the template lacks those of the tables whose rows the
// suites make themselves: support/LinhasInstalacao.h), and a private copy
// of it.
QString installedDatabase();
QString freshInstalledDatabase(const QString& name);

// A private copy of a database file for one suite, in its work folder.
QString copiaBanco(const QString& origem, const QString& name);

// The folder of this test process's work folders: under the system's
// temporary folder (or ERP_TEST_WORK), never under the build's, so that the
// paths the tests type or store stay short wherever the checkout lies.
QString workBase();
// A folder of this test process, emptied on creation.
QString workFolder(const QString& name);

// The test programs' clock. With ERP_RELOGIO set (an ISO 8601 moment with
// its offset, "2026-12-18T02:30:00Z") the program's clock (shared::agora)
// starts at that moment and runs from there, so that a whole suite can run
// at a chosen hour of the day whatever the machine's time; otherwise the
// machine's. Called by the test programs' entry, and by a test that set a
// clock of its own to put the suite's back.
void instalaRelogioDoAmbiente();

// Fixture for suites that work on the main connection: each suite gets its
// own copy of the template, attached as IBDezeridi.
class DatabaseSuite : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;
    static QString databasePath();
    static void abreBancoSuite(bool instalado);
};

// The same on a copy of the installed database.
class InstalledDatabaseSuite : public DatabaseSuite {
public:
    static void SetUpTestSuite();
};

// Runs a statement on the main connection, in its default transaction, and
// returns the first column of the first row as text: empty when there is no
// row, "null" for a null value.
QString readValue(const QString& sql);

// Runs a statement on a new attachment to the same database and returns
// the first column of the first row as text (empty when there is none).
QString readFromSecondAttachment(const QString& database, const QString& sql);

// Runs the statements one by one on the database (the main connection's
// IBDezeridi when none is given), in its default transaction, uncommitted.
void execute(const QStringList& statements, platform::db::Database* database = nullptr);

// A time bound of a test, stretched for the sanitizer build, where the same
// work runs several times slower.
inline qint64 timeAllowance(qint64 milliseconds)
{
#ifdef ERP_SANITIZED
    return milliseconds * 10;
#else
    return milliseconds;
#endif
}

// An exact amount written as in SQL ("12.34").
inline platform::Decimal dec(const char* sql) { return platform::Decimal::fromSql(QLatin1String(sql)); }

// A getter's result as text, for tables of cases that mix result kinds.
inline QString show(const QString& v) { return v; }
inline QString show(int v) { return QString::number(v); }
inline QString show(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
inline QString show(double v) { return QString::number(v, 'g', 15); }
inline QString show(platform::Decimal v) { return v.toSql(); }
inline QString show(const QDateTime& v) { return v.toString(QStringLiteral("yyyy-MM-dd hh:mm")); }

}  // namespace testsupport
