#include "platform/db/Query.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace platform::db;

namespace {

// Two workstations on one Firebird server, through "localhost:". The test
// script starts the server and says where it may keep a database.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = qEnvironmentVariable("ERP_TEST_SERVER_DIR");
        if (folder.isEmpty() || qEnvironmentVariableIsEmpty("ISC_PASSWORD"))
            GTEST_SKIP() << "no Firebird server for this run (scripts/test starts one)";
        const QString file = folder + QStringLiteral("/servidor.fdb");
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(testsupport::templateDatabase(), file));
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                        | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
        for (Database* db : {&a, &b}) {
            db->setDatabaseName(QStringLiteral("localhost:") + file);
            ConnectOptions o;
            o.password = qEnvironmentVariable("ISC_PASSWORD");
            db->setOptions(o);
            db->connect();
        }
    }

    static void exec(Database& db, Transaction& tr, const QString& sql)
    {
        Query q(&db, &tr);
        q.setSql(sql);
        q.exec();
    }

    static int count(Database& db, Transaction& tr, const QString& sql)
    {
        Query q(&db, &tr);
        q.setSql(sql);
        q.open();
        return q.field(0).asInteger();
    }

    Database a, b;
};

TEST_F(ServerTest, AWriteThatMeetsALockedRowFailsAtOnce)
{
    Transaction ta(&a), tb(&b);
    exec(a, ta, QStringLiteral("update SIS_GR_USUARIO set NM_GR_USUARIO = 'A' where ID_GR_USUARIO = 1"));
    try {
        exec(b, tb, QStringLiteral("update SIS_GR_USUARIO set NM_GR_USUARIO = 'B' where ID_GR_USUARIO = 1"));
        FAIL() << "the second write did not fail";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("concurrent update"))) << e.message().toStdString();
    }
    tb.rollback();
    ta.rollback();
}

TEST_F(ServerTest, CommitRetainingPublishesWorkUncommittedWorkStaysPrivate)
{
    Transaction ta(&a), tb(&b);
    const QString probe = QStringLiteral("select count(*) from SIS_GR_USUARIO where ID_GR_USUARIO = 50");
    exec(a, ta, QStringLiteral("insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (50, 'NOVO')"));
    EXPECT_EQ(count(a, ta, probe), 1);
    EXPECT_EQ(count(b, tb, probe), 0);
    exec(a, ta, QStringLiteral("commit retain"));
    EXPECT_TRUE(ta.active());
    EXPECT_EQ(count(b, tb, probe), 1) << "read committed sees it in the same transaction";
    tb.commit();
    ta.commit();
}

}  // namespace
