#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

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
        // One file per case of a test process: several checkouts may share
        // the folder, and the server may still hold a case's file for a
        // moment after the case detached.
        static int caso = 0;
        file_ = folder + QStringLiteral("/servidor-%1-%2.fdb").arg(QCoreApplication::applicationPid()).arg(++caso);
        QFile::remove(file_);
        ASSERT_TRUE(QFile::copy(testsupport::templateDatabase(), file_));
        QFile::setPermissions(file_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                         | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
        for (Database* db : {&a, &b})
            connect(*db);
    }

    void TearDown() override
    {
        a.disconnect();
        b.disconnect();
        if (!file_.isEmpty())
            QFile::remove(file_);
    }

    void connect(Database& db, int lockTimeout = 1)
    {
        db.setDatabaseName(QStringLiteral("localhost:") + file_);
        ConnectOptions o;
        o.password = qEnvironmentVariable("ISC_PASSWORD");
        o.lockTimeout = lockTimeout;
        db.setOptions(o);
        // The script starts the server just before the suites; its listener
        // may still be coming up when the first test runs.
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            try {
                db.connect();
                return;
            } catch (const std::exception& e) {
                if (clock.elapsed() > 30000 || !QString::fromUtf8(e.what()).contains(QStringLiteral("network request")))
                    throw;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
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

    // The attachment's number on the server, read in a transaction that
    // ends at once.
    static qlonglong attachmentOf(Database& db)
    {
        Transaction tr(&db);
        const qlonglong id = scalarOr<qlonglong>(tr, QStringLiteral("select current_connection from rdb$database"), {}, 0);
        tr.commit();
        return id;
    }

    // A transaction number newer than every transaction started so far.
    static qlonglong nextTransaction(Database& db)
    {
        Transaction tr(&db);
        const qlonglong id = scalarOr<qlonglong>(tr, QStringLiteral("select current_transaction from rdb$database"), {}, 0);
        tr.commit();
        return id;
    }

    // The transactions an attachment holds open on the server, as the
    // server's monitoring tables show them to another attachment.
    // The attachment's transactions that can hold the server back: all but
    // the read-only read committed ones (its reader), which the engine
    // starts as already committed.
    static QList<qlonglong> openTransactions(Database& observer, qlonglong attachment)
    {
        Transaction tr(&observer);
        QList<qlonglong> ids;
        for (Rows r = open(tr, QStringLiteral("select mon$transaction_id from mon$transactions where mon$attachment_id = :a"
                                              " and not (mon$read_only = 1 and mon$isolation_mode in (2, 3)) order by 1"),
                           {{QStringLiteral("a"), attachment}});
             !r.eof(); r.next())
            ids << r[0].asInteger();
        tr.commit();
        return ids;
    }

    // The oldest active transaction a transaction starting now sees.
    static qlonglong oldestActiveNow(Database& observer)
    {
        Transaction tr(&observer);
        const qlonglong oldest = scalarOr<qlonglong>(
            tr, QStringLiteral("select mon$oldest_active from mon$transactions where mon$transaction_id = current_transaction"), {}, 0);
        tr.commit();
        return oldest;
    }

    QString file_;
    Database a, b;
};

TEST_F(ServerTest, AWriteThatMeetsALockedRowWaitsForTheLockTimeoutThenFails)
{
    // The engine counts the timeout in whole seconds of its own clock: a
    // timeout of 2 s waits more than one.
    b.disconnect();
    connect(b, 2);
    Transaction ta(&a), tb(&b);
    exec(a, ta, QStringLiteral("update SIS_GR_USUARIO set NM_GR_USUARIO = 'A' where ID_GR_USUARIO = 1"));
    QElapsedTimer clock;
    clock.start();
    try {
        exec(b, tb, QStringLiteral("update SIS_GR_USUARIO set NM_GR_USUARIO = 'B' where ID_GR_USUARIO = 1"));
        FAIL() << "the second write did not fail";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("concurrent update"))) << e.message().toStdString();
    }
    EXPECT_GE(clock.elapsed(), 900) << "it waited for the holder";
    EXPECT_LT(clock.elapsed(), 10000);
    tb.rollback();
    ta.rollback();
}

TEST_F(ServerTest, AWriteWaitingForALockedRowGoesOnWhenTheHolderRollsBack)
{
    b.disconnect();
    connect(b, 20);
    Transaction ta(&a), tb(&b);
    exec(a, ta, QStringLiteral("update SIS_GR_USUARIO set NM_GR_USUARIO = 'A' where ID_GR_USUARIO = 1"));
    std::thread holder([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ta.rollback();
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_NO_THROW(exec(b, tb, QStringLiteral("update SIS_GR_USUARIO set NM_GR_USUARIO = 'B' where ID_GR_USUARIO = 1")));
    const qint64 waited = clock.elapsed();
    holder.join();
    EXPECT_GE(waited, 200);
    tb.commit();
    EXPECT_EQ(count(a, ta, QStringLiteral("select count(*) from SIS_GR_USUARIO where NM_GR_USUARIO = 'B'")), 1);
    ta.commit();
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

// A workstation as the program keeps it: the forms' transaction, with a
// grid reading a long list on demand and a save, and the general
// transaction, with the login's read. After the save and once the
// workstation is idle, it holds nothing that keeps the server's oldest
// active transaction behind the work.
TEST_F(ServerTest, AWorkstationHoldsNoTransactionBehindTheWorkAfterASaveAndWhenIdle)
{
    const qlonglong workstation = attachmentOf(a);
    Transaction forms(&a), general(&a);
    a.setDefaultTransaction(&forms);
    const QString list = QStringLiteral("select RDB$FIELD_NAME from RDB$FIELDS");
    Transaction tb(&b);
    const int listRows = count(b, tb, QStringLiteral("select count(*) from RDB$FIELDS"));
    tb.commit();
    ASSERT_GT(listRows, 500);

    count(a, general, QStringLiteral("select count(*) from SIS_GR_USUARIO"));
    general.commitWork();
    DataSet grid(&a, &forms);
    grid.objectName = QStringLiteral("IBQ_Lista");
    grid.setSql(list);
    grid.open();
    ASSERT_LT(grid.recordCount(), listRows) << "the grid reads on demand";
    DataSet ds(&a, &forms);
    ds.objectName = QStringLiteral("IBQ_Grupo");
    ds.setSql(QStringLiteral("select ID_GR_USUARIO, NM_GR_USUARIO from SIS_GR_USUARIO where 0=1"));
    ds.open();
    {
        UnitOfWork unit(forms, {&ds});
        ds.insert();
        ds.setFieldValue(QStringLiteral("ID_GR_USUARIO"), 60);
        ds.setFieldValue(QStringLiteral("NM_GR_USUARIO"), QStringLiteral("SALVO"));
        ds.post();
        ds.applyUpdates();
        unit.commit();
    }
    const qlonglong afterSave = nextTransaction(b);
    EXPECT_EQ(openTransactions(b, workstation), QList<qlonglong>()) << "after the save";
    EXPECT_GT(oldestActiveNow(b), afterSave);
    // The grid read apart, on the workstation's reader: the save did not
    // read the rest of its list.
    EXPECT_LT(grid.recordCount(), listRows) << "the save read the grid's list to its end";
    {
        Transaction tr(&b);
        Rows r = open(tr, QStringLiteral("select count(*) from mon$transactions where mon$attachment_id = :a"
                                         " and mon$read_only = 1 and mon$isolation_mode in (2, 3)"),
                      {{QStringLiteral("a"), workstation}});
        EXPECT_EQ(r[0].asInteger(), 1) << "the reader";
        tr.commit();
    }
    // What the screens read before the save is still there, whole.
    grid.last();
    EXPECT_EQ(grid.recordCount(), listRows);
    EXPECT_EQ(ds.fieldValue(QStringLiteral("NM_GR_USUARIO")).toString(), QStringLiteral("SALVO"));

    // The next actions read on both transactions and leave them open; once
    // the workstation is idle they end.
    EXPECT_EQ(count(a, general, QStringLiteral("select count(*) from SIS_GR_USUARIO where ID_GR_USUARIO = 60")), 1);
    EXPECT_EQ(count(a, forms, QStringLiteral("select count(*) from SIS_GR_USUARIO where ID_GR_USUARIO = 60")), 1);
    grid.close();
    grid.open();
    ASSERT_EQ(openTransactions(b, workstation).size(), 2);
    const qlonglong beforeIdle = nextTransaction(b);
    EXPECT_EQ(a.endIdleTransactions(), 2);
    EXPECT_EQ(openTransactions(b, workstation), QList<qlonglong>()) << "when idle";
    EXPECT_GT(oldestActiveNow(b), beforeIdle);
    grid.last();
    EXPECT_EQ(grid.recordCount(), listRows);
}

// What an idle workstation must keep: a transaction with work not yet
// committed, a savepoint or a unit of work in progress (a save asking the
// user something between its checks and its writes), a forward-only result
// still being read and a snapshot.
TEST_F(ServerTest, EndingIdleTransactionsLeavesThoseInUse)
{
    const qlonglong workstation = attachmentOf(a);
    const QString probe = QStringLiteral("select count(*) from SIS_GR_USUARIO where ID_GR_USUARIO = 61");
    const QString list = QStringLiteral("select RDB$FIELD_NAME from RDB$FIELDS");
    Transaction tb(&b);
    const int listRows = count(b, tb, QStringLiteral("select count(*) from RDB$FIELDS"));
    tb.commit();
    struct Case {
        const char* name;
        std::function<void(Transaction&)> inUse;
    };
    std::unique_ptr<Savepoint> savepoint;
    std::unique_ptr<UnitOfWork> unit;
    Rows stream;
    const Case cases[] = {
        {"uncommitted_write",
         [&](Transaction& t) { exec(a, t, QStringLiteral("insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (61, 'X')")); }},
        {"savepoint", [&](Transaction& t) { savepoint = std::make_unique<Savepoint>(t); count(a, t, probe); }},
        {"unit_of_work", [&](Transaction& t) { unit = std::make_unique<UnitOfWork>(t, std::initializer_list<DataSet*>{}); count(a, t, probe); }},
        {"forward_only_result", [&](Transaction& t) { stream = platform::db::stream(t, list); }},
        {"snapshot", [&](Transaction& t) { t.setReadOnlySnapshot(true); count(a, t, probe); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transaction t(&a, Transaction::EndAction::Rollback);
        c.inUse(t);
        EXPECT_EQ(a.endIdleTransactions(), 0);
        EXPECT_TRUE(t.active());
        EXPECT_EQ(openTransactions(b, workstation).size(), 1);
        EXPECT_EQ(count(b, tb, probe), 0) << "nothing committed";
        tb.commit();
        if (!stream.eof()) {
            int rows = 1;
            while (stream.next(), !stream.eof())
                ++rows;
            EXPECT_EQ(rows, listRows) << "the result read on to its end";
            stream = Rows();
        }
        savepoint.reset();
        unit.reset();
        t.rollback();
    }
}

// A routine that reads a forward-only result and commits its writes in
// steps: each step is published and the result reads on.
TEST_F(ServerTest, ACommitInTheMiddleOfAForwardOnlyResultPublishesTheWorkAndTheResultReadsOn)
{
    Transaction ta(&a), tb(&b);
    const QString probe = QStringLiteral("select count(*) from SIS_GR_USUARIO where ID_GR_USUARIO between 70 and 79");
    int rows = 0;
    for (Rows r = stream(ta, QStringLiteral("select first 10 RDB$FIELD_NAME from RDB$FIELDS")); !r.eof(); r.next(), ++rows) {
        exec(a, ta, QStringLiteral("insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (%1, 'P%1')").arg(70 + rows));
        ta.commitWork();
        EXPECT_EQ(count(b, tb, probe), rows + 1);
    }
    EXPECT_EQ(rows, 10);
    // With the result read, the next commit point ends the transaction.
    count(a, ta, probe);
    ta.commitWork();
    EXPECT_FALSE(ta.active());
    tb.commit();
}

// The errors a write that meets a held row can end with, by the engine's
// code and text.
TEST(LockConflict, EveryWayAHeldRowEndsAWriteIsALockConflict)
{
    struct Row {
        const char* name;
        long gds;
        const char* text;
        bool lockConflict;
    } rows[] = {
        {"wait_timed_out", 335544510L, "lock time-out on wait transaction\n-deadlock\n-update conflicts with concurrent update", true},
        {"deadlock_after_waiting", 335544336L, "deadlock\n-update conflicts with concurrent update\n-concurrent transaction number is 31", true},
        {"no_wait", 335544345L, "lock conflict on no wait transaction\n-deadlock", true},
        {"update_conflict", 335544451L, "update conflicts with concurrent update", true},
        {"duplicate_key", 335544665L, "violation of PRIMARY or UNIQUE KEY constraint \"INTEG_154\" on table \"T\"", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DatabaseError(QString::fromLatin1(row.text), row.gds).isLockConflict(), row.lockConflict);
    }
}

// Several workstations save new people at once, each taking the largest key
// plus one and saving again with a new key when another took it first (as
// the record toolbar does). Every save reported as failed must have left
// nothing behind: the table holds exactly the saves reported successful.
TEST_F(ServerTest, ConcurrentSavesOfTheLargestKeyPlusOneKeepOnlyTheSuccessfulOnes)
{
    constexpr int kStations = 20;
    // Each station races for a few seconds and until it has saved twice;
    // a loaded machine may hand out the keys slowly, so the race is only
    // cut short at the hard limit.
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(8);
    const auto hardLimit = start + std::chrono::seconds(90);
    std::mutex mutex;
    QSet<QString> saved;
    QStringList unexpected;

    auto station = [&](int number) {
        try {
            Database db;
            connect(db, 2);
            Transaction tr(&db);
            DataSet ds(&db, &tr);
            ds.objectName = QStringLiteral("IBQ_Pessoas");
            ds.setSql(QStringLiteral("select ID_PESSOA, NM_PESSOA from CAD_PESSOA where 0=1"));
            ds.open();
            Query largest(&db, &tr);
            largest.setSql(QStringLiteral("select max(ID_PESSOA) from CAD_PESSOA"));
            int sequence = 0;
            int savedHere = 0;
            QString name;
            for (;;) {
                const auto now = std::chrono::steady_clock::now();
                if (now >= hardLimit || (now >= deadline && savedHere >= 2))
                    break;
                if (!ds.updatesPending()) {
                    // Each new person has a name of its own.
                    name = QStringLiteral("Corrida %1-%2").arg(number).arg(++sequence);
                    ds.insert();
                    ds.setFieldValue(QStringLiteral("NM_PESSOA"), name);
                } else {
                    ds.edit();  // the person a failed save kept, saved again with a new key
                }
                largest.close();
                largest.open();
                ds.setFieldValue(QStringLiteral("ID_PESSOA"), largest.field(0).asInteger() + 1);
                ds.post();
                try {
                    ds.applyUpdates();
                    tr.commitRetaining();
                    ++savedHere;
                    const std::lock_guard lock(mutex);
                    saved.insert(name);
                } catch (const DatabaseError& e) {
                    if (!e.isUniqueViolation() && !e.isLockConflict())
                        throw;
                }
            }
            ds.close();
            tr.rollback();
        } catch (const std::exception& e) {
            const std::lock_guard lock(mutex);
            unexpected << QString::fromStdString(e.what());
        }
    };
    std::vector<std::thread> stations;
    for (int i = 0; i < kStations; ++i)
        stations.emplace_back(station, i);
    for (std::thread& t : stations)
        t.join();
    ASSERT_TRUE(unexpected.isEmpty()) << unexpected.join(QStringLiteral("\n")).toStdString();
    ASSERT_GT(saved.size(), kStations);

    // Rows are told apart by their record key: right after the race the
    // server's garbage collector is still moving the undone versions, and a
    // scan may then meet one record twice.
    Transaction ta(&a);
    const QString ours = QStringLiteral(" from CAD_PESSOA where NM_PESSOA starting with 'Corrida '");
    EXPECT_EQ(count(a, ta, QStringLiteral("select count(distinct rdb$db_key)") + ours), saved.size());
    EXPECT_EQ(count(a, ta, QStringLiteral("select count(*) from (select NM_PESSOA") + ours
                               + QStringLiteral(" group by NM_PESSOA having count(distinct rdb$db_key) > 1)")),
              0)
        << "a save reported as failed left its row beside the one saved again";
    // The key is the table's primary key: a key stored twice stays, while a
    // record the scan met twice is gone once the collector is done, so the
    // count is read again in new transactions for a few seconds.
    const auto chaveRepetida = [&] {
        int repetidas = 0;
        for (int vez = 0; vez < 10; ++vez) {
            Transaction nova(&a);
            repetidas = count(a, nova, QStringLiteral("select count(*) from (select ID_PESSOA from CAD_PESSOA group by ID_PESSOA "
                                                      "having count(distinct rdb$db_key) > 1)"));
            nova.rollback();
            if (repetidas == 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        return repetidas;
    };
    EXPECT_EQ(chaveRepetida(), 0) << "a key stored twice";
    Query names(&a, &ta);
    names.setSql(QStringLiteral("select NM_PESSOA") + ours);
    names.open();
    QStringList stored;
    for (; !names.eof(); names.next())
        stored << names.field(0).asString();
    QStringList reportedFailed;
    for (const QString& n : stored)
        if (!saved.contains(n))
            reportedFailed << n;
    EXPECT_TRUE(reportedFailed.isEmpty()) << "stored although reported as failed: "
                                          << reportedFailed.join(QStringLiteral(", ")).toStdString();
    ta.commit();
}

}  // namespace
