#include "platform/db/Migrations.h"
#include "platform/db/Query.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace platform::db;

namespace {

void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

TEST(Migrations, SplitsStatementsLikeIsql)
{
    const QStringList got = MigrationRunner::splitStatements(QStringLiteral(
        "-- a comment; with a semicolon\n"
        "create table A (X varchar(10) default ';');\n"
        "/* block; comment */\n"
        "set term ^ ;\n"
        "create procedure P returns (ID integer) as begin ID = 1; end^\n"
        "set term ; ^\n"
        "insert into A values ('x;y');"));
    ASSERT_EQ(got.size(), 3);
    EXPECT_EQ(got[0], QStringLiteral("create table A (X varchar(10) default ';')"));
    EXPECT_EQ(got[1], QStringLiteral("create procedure P returns (ID integer) as begin ID = 1; end"));
    EXPECT_EQ(got[2], QStringLiteral("insert into A values ('x;y')"));
}

TEST(Migrations, CreatesAppliesOnceAndRollsBackAFailure)
{
    const QString folder = testsupport::workFolder(QStringLiteral("migrations"));
    writeFile(folder + QStringLiteral("/0001_a.sql"), "create table A (X integer);\n");
    writeFile(folder + QStringLiteral("/0002_b.sql"), "insert into A values (1);\ninsert into A values (2);\n");
    writeFile(folder + QStringLiteral("/leia-me.txt"), "not a migration");

    Database db;
    db.setDatabaseName(folder + QStringLiteral("/novo/base.fdb"));
    EXPECT_EQ(MigrationRunner::openOrCreate(db, folder), (QStringList{QStringLiteral("0001_a.sql"), QStringLiteral("0002_b.sql")}));
    EXPECT_TRUE(MigrationRunner(folder).apply(db).isEmpty()) << "each migration runs once";

    writeFile(folder + QStringLiteral("/0003_c.sql"), "insert into A values (3);\ninsert into NAO_EXISTE values (1);\n");
    try {
        MigrationRunner(folder).apply(db);
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Migration 0003_c.sql failed"))) << e.message().toStdString();
    }
    Transaction tr(&db);
    Query q(&db, &tr);
    q.setSql(QStringLiteral("select count(*) from A"));
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 2) << "the failed migration left nothing behind";
    q.close();
    tr.commit();
    EXPECT_EQ(MigrationRunner(folder).pending(db), QStringList{QStringLiteral("0003_c.sql")});
}

TEST(Migrations, TheTemplateHoldsTheBuiltInRows)
{
    Database db;
    db.setDatabaseName(testsupport::freshDatabase(QStringLiteral("builtin")));
    Transaction tr(&db);
    Query q(&db, &tr);
    q.setSql(QStringLiteral("select count(*) from TAB_PARAMETRO where ID_PARAMETRO = 1"));
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 1);
    q.setSql(QStringLiteral("select min(ID_USUARIO), max(ID_USUARIO), count(DS_SENHA) from SIS_USUARIO"));
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), -2);
    EXPECT_EQ(q.field(1).asInteger(), 0) << "only built-in users";
    EXPECT_EQ(q.field(2).asInteger(), 0) << "delivered without passwords";
    q.setSql(QStringLiteral("select count(*) from SIS_GR_USUARIO where ID_GR_USUARIO in (-1, 1)"));
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 2);
    q.close();
    tr.commit();
}

}  // namespace
