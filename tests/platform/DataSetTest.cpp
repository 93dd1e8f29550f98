#include "platform/core/Abort.h"
#include "platform/db/DataSet.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

class DataSetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        path_ = new QString(testsupport::freshDatabase(QStringLiteral("dataset")));
        Database db;
        db.setDatabaseName(*path_);
        Transaction tr(&db);
        Query q(&db, &tr);
        for (const char* ddl : {
                 "create table T_GRUPO (ID_GRUPO integer not null primary key, NM_GRUPO varchar(30))",
                 "create table T_CAD (ID_CAD integer not null primary key, NM_CAD varchar(40), VL_CAD numeric(15,2), "
                 "ST_ATIVO char(1), ID_GRUPO integer references T_GRUPO, CD_AUTO varchar(20), DT_CAD timestamp, TX_CAD blob sub_type text)",
                 "create table T_VALOR (ID_VALOR integer not null primary key, VL_GRANDE numeric(18,2), "
                 "QT_ITEM numeric(15,4), PC_TAXA numeric(9,6))",
                 "create generator GEN_T_CAD",
                 "create trigger T_CAD_BI for T_CAD before insert as begin new.CD_AUTO = 'C' || new.ID_CAD; end",
                 // What a BeforePost writes beside the row (a change log).
                 "create table T_LOG (NM_LOG varchar(60))",
                 // A commit refused on request, for the transactions that end in a destructor.
                 "create exception E_COMMIT_RECUSADO 'commit refused on request'",
                 "create trigger T_RECUSA_COMMIT on transaction commit as begin "
                 "if (rdb$get_context('USER_TRANSACTION', 'RECUSA_COMMIT') = '1') then exception E_COMMIT_RECUSADO; end",
             }) {
            q.setSql(QString::fromLatin1(ddl));
            q.exec();
        }
        tr.commit();
        q.setSql(QStringLiteral("insert into T_GRUPO values (1, 'Primeiro')"));
        q.exec();
        q.setSql(QStringLiteral("insert into T_GRUPO values (2, 'Segundo')"));
        q.exec();
        tr.commit();
    }
    static void TearDownTestSuite() { delete path_; }

    void SetUp() override
    {
        db.setDatabaseName(*path_);
        db.setOptions(quickOptions());
        db.connect();
        db.setDefaultTransaction(&tr);
        exec(QStringLiteral("delete from T_CAD"));
        exec(QStringLiteral("delete from T_LOG"));
        exec(QStringLiteral("insert into T_CAD (ID_CAD, NM_CAD, VL_CAD, ST_ATIVO, ID_GRUPO) values (1, 'Um', 10.5, 'S', 1)"));
        exec(QStringLiteral("insert into T_CAD (ID_CAD, NM_CAD, VL_CAD, ST_ATIVO, ID_GRUPO) values (2, 'Dois', 20, 'N', 2)"));
        tr.commitRetaining();

        declare(ds);
        groups.setSql(QStringLiteral("select ID_GRUPO, NM_GRUPO from T_GRUPO"));
    }

    // The register's dataset over T_CAD.
    static void declare(DataSet& d)
    {
        d.objectName = QStringLiteral("IBQ_Cad");
        d.setSql(QStringLiteral("select * from T_CAD order by ID_CAD"));
        d.addField({.name = QStringLiteral("ID_CAD"), .origin = QStringLiteral("\"T_CAD\".\"ID_CAD\""),
                    .type = FieldType::Integer, .required = true, .visible = false});
        d.addField({.name = QStringLiteral("NM_CAD"), .origin = QStringLiteral("\"T_CAD\".\"NM_CAD\""),
                    .size = 40, .required = true, .displayLabel = QStringLiteral("Nome")});
        d.addField({.name = QStringLiteral("VL_CAD"), .origin = QStringLiteral("\"T_CAD\".\"VL_CAD\""),
                    .type = FieldType::Numeric, .scale = 2, .displayLabel = QStringLiteral("Valor")});
        d.addField({.name = QStringLiteral("ST_ATIVO"), .origin = QStringLiteral("\"T_CAD\".\"ST_ATIVO\""), .size = 1});
        d.addField({.name = QStringLiteral("ID_GRUPO"), .origin = QStringLiteral("\"T_CAD\".\"ID_GRUPO\""),
                    .type = FieldType::Integer, .visible = false});
        d.addField({.name = QStringLiteral("CD_AUTO"), .origin = QStringLiteral("\"T_CAD\".\"CD_AUTO\""), .size = 20});
    }

    // A write that meets a held row fails after a second, not five.
    static ConnectOptions quickOptions()
    {
        ConnectOptions o;
        o.lockTimeout = 1;
        return o;
    }

    void exec(const QString& sql)
    {
        Query q(&db, &tr);
        q.setSql(sql);
        q.exec();
    }
    QString other(const char* sql) { return testsupport::readFromSecondAttachment(*path_, QString::fromLatin1(sql)); }

    static QString* path_;
    Database db;
    Transaction tr{nullptr};
    DataSet ds{nullptr};
    Query groups{nullptr};

    void attach()
    {
        ds.setDatabase(&db);
        groups.setDatabase(&db);
    }
};

QString* DataSetTest::path_ = nullptr;

TEST_F(DataSetTest, EventsComeInTheFrameworkOrder)
{
    attach();
    QStringList log;
    auto note = [&log](const char* name) { return [&log, name](DataSet&) { log << QString::fromLatin1(name); }; };
    ds.BeforeOpen = note("BeforeOpen");
    ds.AfterOpen = note("AfterOpen");
    ds.AfterClose = note("AfterClose");
    ds.BeforeInsert = note("BeforeInsert");
    ds.OnNewRecord = note("OnNewRecord");
    ds.AfterInsert = note("AfterInsert");
    ds.BeforeEdit = note("BeforeEdit");
    ds.AfterEdit = note("AfterEdit");
    ds.BeforePost = note("BeforePost");
    ds.AfterPost = note("AfterPost");
    ds.AfterCancel = note("AfterCancel");
    ds.BeforeDelete = note("BeforeDelete");
    ds.AfterDelete = note("AfterDelete");
    ds.AfterScroll = note("AfterScroll");
    DataSource source;
    source.OnStateChange = [&](DataSource& s) {
        static const char* names[] = {"Inactive", "Browse", "Edit", "Insert"};
        log << QStringLiteral("State:") + QString::fromLatin1(names[int(s.dataSet() ? s.dataSet()->state() : DataSetState::Inactive)]);
    };
    source.OnDataChange = [&](DataSource&, int column) {
        if (column >= 0)
            log << QStringLiteral("DataChange:") + ds.columns()[size_t(column)].name;
    };
    source.setDataSet(&ds);
    log.clear();

    ds.open();
    EXPECT_EQ(log, (QStringList{"BeforeOpen", "State:Browse", "AfterOpen", "AfterScroll"}));
    log.clear();
    ds.insert();
    EXPECT_EQ(log, (QStringList{"BeforeInsert", "State:Insert", "OnNewRecord", "AfterInsert", "AfterScroll"}));
    log.clear();
    ds.setFieldValue(QStringLiteral("ID_CAD"), 3);
    ds.setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Tres"));
    ds.post();
    EXPECT_EQ(log, (QStringList{"DataChange:ID_CAD", "DataChange:NM_CAD", "BeforePost", "State:Browse", "AfterPost"}));
    log.clear();
    ds.edit();
    ds.cancel();
    EXPECT_EQ(log, (QStringList{"BeforeEdit", "State:Edit", "AfterEdit", "State:Browse", "AfterCancel"}));
    log.clear();
    ds.remove();
    EXPECT_EQ(log, (QStringList{"BeforeDelete", "AfterDelete", "AfterScroll"}));
    log.clear();
    ds.close();
    EXPECT_EQ(log, (QStringList{"State:Inactive", "AfterClose"}));
}

TEST_F(DataSetTest, CachedUpdatesReachTheDatabaseOnlyWhenApplied)
{
    attach();
    ds.open();
    EXPECT_EQ(ds.insertSql(), QStringLiteral("insert into T_CAD (ID_CAD, NM_CAD, VL_CAD, ST_ATIVO, ID_GRUPO, CD_AUTO) "
                                             "values (:ID_CAD, :NM_CAD, :VL_CAD, :ST_ATIVO, :ID_GRUPO, :CD_AUTO)"));
    EXPECT_EQ(ds.deleteSql(), QStringLiteral("delete from T_CAD where ID_CAD = :OLD_ID_CAD"));
    EXPECT_TRUE(ds.modifySql().endsWith(QStringLiteral(" where ID_CAD = :OLD_ID_CAD")));

    ds.insert();
    ds.setFieldValue(QStringLiteral("ID_CAD"), 3);
    ds.setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Três"));
    ds.setFieldValue(QStringLiteral("VL_CAD"), 7.25);
    ds.post();
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_CAD"), 1));
    ds.edit();
    ds.setFieldValue(QStringLiteral("ID_CAD"), 10);  // a changed key: the row is found by its old one
    ds.setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Dez"));
    ds.post();
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_CAD"), 2));
    ds.remove();
    EXPECT_TRUE(ds.updatesPending());
    EXPECT_EQ(other("select list(ID_CAD) from (select ID_CAD from T_CAD order by 1)"), QStringLiteral("1,2"));

    ds.applyUpdates();
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(other("select list(ID_CAD) from (select ID_CAD from T_CAD order by 1)"), QStringLiteral("1,2"))
        << "applied, not committed";
    tr.commitRetaining();
    EXPECT_EQ(other("select list(ID_CAD || ':' || NM_CAD || ':' || coalesce(VL_CAD, 0), ',') from "
                    "(select * from T_CAD order by 1)"),
              QStringLiteral("3:Três:7.25,10:Dez:10.50"));
}

TEST_F(DataSetTest, AFailedApplyLeavesNothingWrittenAndKeepsTheCache)
{
    attach();
    ds.open();
    ds.insert();
    ds.setFieldValue(QStringLiteral("ID_CAD"), 5);
    ds.setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Cinco"));
    ds.post();
    ds.insert();
    ds.setFieldValue(QStringLiteral("ID_CAD"), 1);  // taken
    ds.setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Repetido"));
    ds.post();
    try {
        ds.applyUpdates();
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.isUniqueViolation()) << e.message().toStdString();
    }
    tr.commitRetaining();
    EXPECT_EQ(other("select count(*) from T_CAD where ID_CAD = 5"), QStringLiteral("0")) << "the savepoint undid row 5";
    EXPECT_TRUE(ds.updatesPending());
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NM_CAD")).asString(), QStringLiteral("Repetido"));

    ds.edit();
    ds.setFieldValue(QStringLiteral("ID_CAD"), 6);
    ds.post();
    ds.applyUpdates();
    tr.commitRetaining();
    EXPECT_EQ(other("select list(ID_CAD) from (select ID_CAD from T_CAD order by 1)"), QStringLiteral("1,2,5,6"));
}

TEST_F(DataSetTest, RefusedPostKeepsStateAndValues)
{
    attach();
    ds.open();
    ds.insert();
    ds.setFieldValue(QStringLiteral("ID_CAD"), 7);
    try {
        ds.post();
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Field 'Nome' must have a value"));
    }
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_CAD")).asInteger(), 7);

    ds.BeforePost = [](DataSet& d) {
        if (d.fieldByName(QStringLiteral("NM_CAD")).asString() == QStringLiteral("x"))
            throw platform::SilentAbort();
    };
    ds.setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("x"));
    EXPECT_THROW(ds.post(), platform::SilentAbort);
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NM_CAD")).asString(), QStringLiteral("x"));
    ds.cancel();
    ds.fetchAll();
    EXPECT_EQ(ds.recordCount(), 2);
}

TEST_F(DataSetTest, OldValuesDuringThePost)
{
    attach();
    ds.open();
    QStringList seen;
    ds.BeforePost = [&](DataSet& d) { seen << d.oldValue(QStringLiteral("NM_CAD")).toString(); };
    ds.AfterPost = [&](DataSet& d) { seen << d.oldValue(QStringLiteral("NM_CAD")).toString() + QLatin1Char('>') + d.fieldByName(QStringLiteral("NM_CAD")).asString(); };
    ds.edit();
    ds.setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Novo"));
    ds.post();
    ds.insert();
    ds.setFieldValue(QStringLiteral("ID_CAD"), 9);
    ds.setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Nove"));
    ds.post();
    EXPECT_EQ(seen, (QStringList{"Um", "Um>Novo", "", ">Nove"}));
    EXPECT_FALSE(ds.oldValue(QStringLiteral("NM_CAD")).isValid()) << "only while posting";

    ds.cancelUpdates();
    ds.fetchAll();
    EXPECT_EQ(ds.recordCount(), 2);
    ds.first();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NM_CAD")).asString(), QStringLiteral("Um"));
}

TEST_F(DataSetTest, LookupAndCalculatedFields)
{
    attach();
    ds.addField({.name = QStringLiteral("lkGrupo"), .kind = FieldKind::Lookup, .displayLabel = QStringLiteral("Grupo"),
                 .keyFields = QStringLiteral("ID_GRUPO"), .lookupDataSet = &groups,
                 .lookupKeyFields = QStringLiteral("ID_GRUPO"), .lookupResultField = QStringLiteral("NM_GRUPO")});
    ds.addField({.name = QStringLiteral("VL_DOBRO"), .kind = FieldKind::Calculated, .type = FieldType::Double});
    ds.OnCalcFields = [](DataSet& d) {
        d.setFieldValue(QStringLiteral("VL_DOBRO"), d.fieldByName(QStringLiteral("VL_CAD")).asDouble() * 2);
    };
    groups.open();
    ds.open();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("lkGrupo")).asString(), QStringLiteral("Primeiro"));
    EXPECT_DOUBLE_EQ(ds.fieldByName(QStringLiteral("VL_DOBRO")).asDouble(), 21.0);
    ds.next();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("lkGrupo")).asString(), QStringLiteral("Segundo"));
    EXPECT_DOUBLE_EQ(ds.valueAt(0, ds.fieldIndex(QStringLiteral("VL_DOBRO"))).toDouble(), 21.0);
    ds.edit();
    ds.setFieldValue(QStringLiteral("ID_GRUPO"), 1);
    ds.setFieldValue(QStringLiteral("VL_CAD"), 1.5);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("lkGrupo")).asString(), QStringLiteral("Primeiro"));
    EXPECT_DOUBLE_EQ(ds.fieldByName(QStringLiteral("VL_DOBRO")).asDouble(), 3.0);
    EXPECT_THROW(ds.setFieldValue(QStringLiteral("lkGrupo"), QStringLiteral("x")), DatabaseError);
    ds.cancel();
}

TEST_F(DataSetTest, WithoutCachedUpdatesAPostWritesAtOnceWithForcedRefreshAndGenerator)
{
    attach();
    ds.cachedUpdates = false;
    ds.forcedRefresh = true;
    ds.setGenerator({QStringLiteral("GEN_T_CAD"), QStringLiteral("ID_CAD"), 1, DataSet::GeneratorApply::OnNewRecord});
    exec(QStringLiteral("set generator GEN_T_CAD to 100"));
    ds.open();
    ds.insert();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_CAD")).asInteger(), 101);
    ds.setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Gerado"));
    ds.post();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("CD_AUTO")).asString(), QStringLiteral("C101")) << "read back after the post";
    {
        Query q(&db, &tr);
        q.setSql(QStringLiteral("select count(*) from T_CAD where ID_CAD = 101"));
        q.open();
        EXPECT_EQ(q.field(0).asInteger(), 1) << "written inside the transaction";
    }
    tr.rollback();
    EXPECT_EQ(other("select count(*) from T_CAD where ID_CAD = 101"), QStringLiteral("0"));
}

// A refused or failed post takes back what its BeforePost wrote in the
// transaction; an accepted one keeps it.
TEST_F(DataSetTest, ARefusedPostLeavesNothingItsBeforePostWrote)
{
    struct Row {
        const char* name;
        bool cached;
        int key;  // 1 is taken
        const char* nome;  // empty: the required field is missing
        bool abortAfterWriting;
        bool accepted;
    } rows[] = {
        {"required_field_missing", true, 7, "", false, false},
        {"silent_abort_after_writing", true, 7, "Sete", true, false},
        {"direct_write_refused_by_the_key", false, 1, "Um outra vez", false, false},
        {"accepted_cached", true, 7, "Sete", false, true},
        {"accepted_direct", false, 8, "Oito", false, true},
    };
    attach();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        exec(QStringLiteral("delete from T_LOG"));
        tr.commitRetaining();
        ds.close();
        ds.cachedUpdates = row.cached;
        ds.BeforePost = [&](DataSet& d) {
            Query log(d.database(), d.transaction());
            log.setSql(QStringLiteral("insert into T_LOG values (:nome)"));
            log.setParam(QStringLiteral("nome"), QString::fromLatin1(row.name));
            log.exec();
            if (row.abortAfterWriting)
                throw platform::SilentAbort();
        };
        ds.open();
        ds.insert();
        ds.setFieldValue(QStringLiteral("ID_CAD"), row.key);
        if (*row.nome)
            ds.setFieldValue(QStringLiteral("NM_CAD"), QString::fromLatin1(row.nome));
        bool refused = false;
        try {
            ds.post();
        } catch (const platform::SilentAbort&) {
            refused = true;
        } catch (const DatabaseError&) {
            refused = true;
        }
        EXPECT_EQ(refused, !row.accepted);
        EXPECT_EQ(ds.state(), row.accepted ? DataSetState::Browse : DataSetState::Insert);
        if (!row.accepted)
            ds.cancel();
        else if (row.cached)
            ds.applyUpdates();
        tr.commitRetaining();
        EXPECT_EQ(other("select count(*) from T_LOG"), row.accepted ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

// Two workstations edit one row: A its name, B its value. B meets A's
// lock, keeps its change and saves again after A committed; A's name stays.
TEST_F(DataSetTest, ASaveWritesOnlyTheColumnsItsEditChanged)
{
    attach();
    Database otherDb;
    otherDb.setDatabaseName(*path_);
    otherDb.setOptions(quickOptions());
    Transaction otherTr(&otherDb);
    DataSet b(&otherDb, &otherTr);
    declare(b);
    ds.open();
    b.open();

    ds.edit();
    ds.setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Um de A"));
    ds.post();
    ds.applyUpdates();  // A holds the row until it commits

    b.edit();
    b.setFieldValue(QStringLiteral("VL_CAD"), 99);
    b.post();
    try {
        b.applyUpdates();
        FAIL() << "B wrote a row A holds";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    EXPECT_TRUE(b.updatesPending());
    tr.commitRetaining();
    b.applyUpdates();
    otherTr.commit();
    EXPECT_EQ(other("select NM_CAD || ':' || VL_CAD from T_CAD where ID_CAD = 1"), QStringLiteral("Um de A:99.00"));

    // A, whose copy of the value is now stale, changes another column.
    ds.edit();
    ds.setFieldValue(QStringLiteral("ST_ATIVO"), QStringLiteral("N"));
    ds.post();
    ds.applyUpdates();
    tr.commitRetaining();
    EXPECT_EQ(other("select NM_CAD || ':' || VL_CAD || ':' || ST_ATIVO from T_CAD where ID_CAD = 1"),
              QStringLiteral("Um de A:99.00:N"));
}

// Amounts are held as the exact Decimal from the read to the write: a value
// a double cannot hold is found again by the save (which matches the value
// read) and written as given; what the program writes as a double or text
// is held as the amount it means; code written for doubles still reads it.
TEST_F(DataSetTest, AmountsAreHeldExactlyFromTheReadToTheWrite)
{
    using platform::Decimal;
    attach();
    exec(QStringLiteral("delete from T_VALOR"));
    exec(QStringLiteral("insert into T_VALOR values (1, 123456789012345.67, 2.5, 0.123456)"));
    tr.commitRetaining();
    DataSet v(&db, &tr);
    v.setSql(QStringLiteral("select * from T_VALOR"));
    for (const char* name : {"ID_VALOR", "VL_GRANDE", "QT_ITEM", "PC_TAXA"})
        v.addField({.name = QString::fromLatin1(name), .origin = QStringLiteral("\"T_VALOR\".\"%1\"").arg(QLatin1String(name)),
                    .type = FieldType::Numeric});
    v.open();

    const QVariant read = v.fieldValue(QStringLiteral("VL_GRANDE"));
    ASSERT_EQ(read.metaType(), QMetaType::fromType<Decimal>());
    EXPECT_EQ(read.value<Decimal>(), Decimal::fromSql(QStringLiteral("123456789012345.67")));
    EXPECT_DOUBLE_EQ(read.toDouble(), 123456789012345.67) << "an old reader";
    EXPECT_EQ(read.toString(), QStringLiteral("123456789012345.67"));
    EXPECT_EQ(read.toInt(), int(QVariant(123456789012345.67).toInt()));
    EXPECT_EQ(v.fieldValue(QStringLiteral("PC_TAXA")).typeId(), QMetaType::Double) << "six places stay a double";

    struct Written {
        const char* field;
        QVariant given;
        const char* held;    // the Decimal held, SQL text
        const char* stored;  // the column read by another attachment
    };
    const Written cases[] = {
        {"VL_GRANDE", QVariant::fromValue(Decimal::fromSql(QStringLiteral("123456789012345.68"))), "123456789012345.68",
         "123456789012345.68"},
        {"QT_ITEM", QVariant(0.1 + 0.2), "0.3", "0.3000"},
        {"QT_ITEM", QVariant(3), "3", "3.0000"},
        {"QT_ITEM", QVariant(QStringLiteral("1.2345")), "1.2345", "1.2345"},
    };
    for (const Written& c : cases) {
        SCOPED_TRACE(c.field);
        const QString field = QString::fromLatin1(c.field);
        v.edit();
        v.setFieldValue(field, c.given);
        EXPECT_EQ(v.fieldValue(field).value<Decimal>(), Decimal::fromSql(QLatin1String(c.held)));
        v.post();
        EXPECT_NO_THROW(v.applyUpdates()) << "the row is found by the exact value read";
        tr.commitRetaining();
        EXPECT_EQ(testsupport::readFromSecondAttachment(
                      *path_, QStringLiteral("select cast(%1 as varchar(30)) from T_VALOR").arg(field)),
                  QLatin1String(c.stored));
    }
}

TEST_F(DataSetTest, AnEditThatChangesNothingWritesNothing)
{
    attach();
    Database holderDb;
    holderDb.setDatabaseName(*path_);
    holderDb.setOptions(quickOptions());
    Transaction holder(&holderDb);
    Query hold(&holderDb, &holder);
    hold.setSql(QStringLiteral("update T_CAD set ST_ATIVO = 'N' where ID_CAD = 1"));
    hold.exec();  // another workstation holds row 1

    for (const bool cached : {true, false}) {
        SCOPED_TRACE(cached ? "cached" : "direct");
        ds.close();
        ds.cachedUpdates = cached;
        ds.open();
        ds.edit();
        ds.setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Um"));  // the value it has
        EXPECT_NO_THROW(ds.post());
        EXPECT_NO_THROW(ds.applyUpdates()) << "nothing written, so the held row is never met";
        EXPECT_FALSE(ds.updatesPending());
    }
    holder.rollback();
}

TEST_F(DataSetTest, ACancelledEditAfterASaveKeepsWhatTheSaveWrote)
{
    attach();
    for (const bool cached : {true, false}) {
        SCOPED_TRACE(cached ? "cached" : "direct");
        ds.close();
        ds.cachedUpdates = cached;
        ds.open();
        ds.edit();
        ds.setFieldValue(QStringLiteral("NM_CAD"), cached ? QStringLiteral("Salvo A") : QStringLiteral("Salvo B"));
        ds.post();
        ds.applyUpdates();
        tr.commitRetaining();
        // An edit given up shows the saved row, not the one first read, and
        // the next save matches what is stored.
        ds.edit();
        ds.setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Desistido"));
        ds.cancel();
        EXPECT_EQ(ds.fieldByName(QStringLiteral("NM_CAD")).asString(), cached ? QStringLiteral("Salvo A") : QStringLiteral("Salvo B"));
        ds.edit();
        ds.setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("De novo"));
        ds.post();
        EXPECT_NO_THROW(ds.applyUpdates());
        tr.commitRetaining();
        EXPECT_EQ(other("select NM_CAD from T_CAD where ID_CAD = 1"), QStringLiteral("De novo"));
    }
}

TEST_F(DataSetTest, AModifyStatementSetByHandRunsAsWritten)
{
    attach();
    ds.setModifySql(QStringLiteral("update T_CAD set NM_CAD = :NM_CAD, VL_CAD = :VL_CAD where ID_CAD = :OLD_ID_CAD"));
    ds.open();
    ds.edit();
    ds.setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Um por extenso"));
    ds.post();
    Database otherDb;
    otherDb.setDatabaseName(*path_);
    Transaction otherTr(&otherDb);
    Query change(&otherDb, &otherTr);
    change.setSql(QStringLiteral("update T_CAD set VL_CAD = 77 where ID_CAD = 1"));
    change.exec();
    otherTr.commit();
    ds.applyUpdates();
    tr.commitRetaining();
    EXPECT_EQ(other("select NM_CAD || ':' || VL_CAD from T_CAD where ID_CAD = 1"), QStringLiteral("Um por extenso:10.50"))
        << "every column the statement names is written";
}

// The columns a grid shows, chosen and ordered, leave the key where it was:
// a save, a delete and a refresh reach their own row, never the rows that
// share the value of the first shown column.
TEST_F(DataSetTest, TheColumnsAGridShowsLeaveTheKeyWhereItWas)
{
    attach();
    // Rows 1 and 3 share the first shown column and the amount.
    exec(QStringLiteral("insert into T_CAD (ID_CAD, NM_CAD, VL_CAD, ST_ATIVO, ID_GRUPO) values (3, 'Tres', 10.5, 'S', 1)"));
    tr.commitRetaining();
    ds.showFields({{QStringLiteral("ST_ATIVO"), QStringLiteral("Ativo")}, {QStringLiteral("VL_CAD"), QStringLiteral("Valor")}});
    EXPECT_EQ(ds.fieldDefs().front().name, QStringLiteral("ID_CAD")) << "a key the grid hides stays the first field";
    ds.open();
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_CAD"), 3));
    ds.edit();
    ds.setFieldValue(QStringLiteral("VL_CAD"), 30);
    ds.post();
    ds.applyUpdates();
    tr.commitRetaining();
    EXPECT_EQ(other("select list(ID_CAD || ':' || VL_CAD, ' ') from (select * from T_CAD order by ID_CAD)"),
              QStringLiteral("1:10.50 2:20.00 3:30.00"));
    ds.refresh();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_CAD")).asInteger(), 3) << "the refresh stays on its row";
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_CAD"), 1));
    ds.remove();
    ds.applyUpdates();
    tr.commitRetaining();
    EXPECT_EQ(other("select list(ID_CAD, ' ') from (select * from T_CAD order by ID_CAD)"), QStringLiteral("2 3"));
}

// A database destroyed while transactions and queries still point at it:
// each of them lets go of it, and using or destroying them afterwards is safe.
TEST_F(DataSetTest, ADatabaseDestroyedBeforeItsTransactionsAndQueries)
{
    auto database = std::make_unique<Database>();
    database->setDatabaseName(*path_);
    std::vector<std::unique_ptr<Transaction>> transactions;
    std::vector<std::unique_ptr<Query>> queries;
    for (int i = 0; i < 4; ++i) {
        transactions.push_back(std::make_unique<Transaction>(database.get()));
        // The last a dataset, its result open on the attachment's reader.
        if (i == 3)
            queries.push_back(std::make_unique<DataSet>(database.get(), transactions.back().get()));
        else
            queries.push_back(std::make_unique<Query>(database.get(), transactions.back().get()));
        queries.back()->setSql(QStringLiteral("select ID_CAD from T_CAD order by ID_CAD"));
        queries.back()->open();
    }
    transactions[1]->commit();
    database.reset();

    for (size_t i = 0; i < transactions.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(transactions[i]->database(), nullptr);
        EXPECT_FALSE(transactions[i]->active());
        EXPECT_EQ(queries[i]->database(), nullptr);
        EXPECT_THROW(queries[i]->open(), DatabaseError) << "no database to run on";
    }
    queries.clear();
    transactions.clear();
}

// A dataset opened while its transaction has nothing uncommitted reads on
// the attachment's reader: the commits of the work around it read none of
// the rows the grid has not shown, and the grid reads on afterwards, seeing
// what was committed meanwhile. Opened after an uncommitted write it reads
// on its transaction, which shows it that write (and drains it when it
// ends); a select that writes runs there too.
TEST_F(DataSetTest, AResultOpenedWithNothingUncommittedOutlivesTheCommitsAroundIt)
{
    constexpr int total = 302;
    exec(QStringLiteral("execute block as declare i integer = 3; begin while (i <= %1) do begin"
                        " insert into T_CAD (ID_CAD, NM_CAD) values (:i, 'Linha ' || :i); i = i + 1; end end")
             .arg(total));
    tr.commitWork();

    DataSet grade(&db, &tr);
    grade.setSql(QStringLiteral("select ID_CAD, NM_CAD from T_CAD order by ID_CAD"));
    grade.open();
    for (int i = 0; i < 9; ++i)
        grade.next();
    exec(QStringLiteral("update T_CAD set NM_CAD = 'Mudada' where ID_CAD = 250"));
    tr.commitWork();
    EXPECT_LT(grade.recordCount(), 100) << "the commit read the rest of the grid's list";
    grade.last();
    EXPECT_EQ(grade.recordCount(), total);
    ASSERT_TRUE(grade.locate(QStringLiteral("ID_CAD"), 250));
    EXPECT_EQ(grade.fieldByName(QStringLiteral("NM_CAD")).asString(), QStringLiteral("Mudada"));
    grade.close();

    exec(QStringLiteral("insert into T_CAD (ID_CAD, NM_CAD) values (1000, 'Nao salva')"));
    grade.open();
    tr.commitWork();
    EXPECT_EQ(grade.recordCount(), total + 1) << "its transaction's own row, read to the end before the commit";
    grade.close();

    exec(QStringLiteral("create procedure P_LE_E_GRAVA returns (N integer) as begin"
                        " insert into T_LOG values ('lido'); N = 1; suspend; end"));
    tr.commitWork();
    {
        DataSet grava(&db, &tr);
        grava.setSql(QStringLiteral("select N from P_LE_E_GRAVA"));
        grava.open();
        EXPECT_EQ(grava.fieldByName(QStringLiteral("N")).asInteger(), 1);
        tr.commitWork();
        EXPECT_EQ(other("select count(*) from T_LOG where NM_LOG = 'lido'"), QStringLiteral("1"));
    }
    exec(QStringLiteral("drop procedure P_LE_E_GRAVA"));
    tr.commitWork();
}

// A select from a procedure that writes runs on its own transaction from
// its first row, told by the catalogue (the procedure's source and the
// procedures it calls): a write after the first row does not fail while the
// grid scrolls, one into a temporary table of the transaction stays out of
// the never-ending reader, and the transaction holds work until its routine
// commits or rolls back. A procedure that only reads stays on the reader.
TEST_F(DataSetTest, ASelectFromAProcedureThatWritesRunsOnItsOwnTransaction)
{
    for (const char* ddl : {
             "create global temporary table T_TEMP (N integer) on commit delete rows",
             "create procedure P_GRAVA_DEPOIS returns (N integer) as begin"
             " N = 1; suspend; insert into T_LOG values ('depois'); N = 2; suspend; N = 3; suspend; end",
             "create procedure P_GRAVA_TEMP returns (N integer) as begin"
             " insert into T_TEMP values (7); N = 1; suspend; N = 2; suspend; end",
             "create procedure P_CHAMA returns (N integer) as begin"
             " for select N from P_GRAVA_DEPOIS into :N do suspend; end",
             "create procedure P_CHAMA_TEMP returns (N integer) as begin"
             " for select N from P_GRAVA_TEMP into :N do suspend; end",
             // A run that writes its temporary table and a table of the
             // database holds work.
             "create procedure P_GRAVA_TEMP_E_LOG returns (N integer) as begin"
             " update or insert into T_TEMP (N) values (8) matching (N); insert into T_LOG values ('log');"
             " N = 1; suspend; end",
             // The words of a write in a comment or a literal write nothing.
             "create procedure P_SO_LE returns (N integer, T varchar(20)) as begin"
             " /* insert into T_LOG */ for select ID_CAD, 'update' from T_CAD into :N, :T do suspend; end",
         })
        exec(QString::fromLatin1(ddl));
    tr.commitWork();

    struct Case {
        const char* sql;
        bool writes;
    };
    for (const Case& c : {
             Case{"select N from P_GRAVA_DEPOIS", true},
             // Rows of the transaction's own temporary table are no work to
             // keep: the transaction ends with the action.
             Case{"select N from P_GRAVA_TEMP", false},
             Case{"select N from P_CHAMA_TEMP", false},
             Case{"select N from P_GRAVA_TEMP_E_LOG", true},
             Case{"select c.NM_CAD, p.N from T_CAD c join P_CHAMA p on p.N = c.ID_CAD", true},
             Case{"select N from P_SO_LE", false},
         }) {
        SCOPED_TRACE(c.sql);
        DataSet grade(&db, &tr);
        grade.setSql(QString::fromLatin1(c.sql));
        grade.open();
        EXPECT_EQ(tr.hasUncommittedWork(), c.writes);
        EXPECT_NO_THROW(grade.last()) << "a write after the first row failed while the grid scrolled";
        EXPECT_EQ(tr.hasUncommittedWork(), c.writes);
        db.endIdleTransactions();
        EXPECT_EQ(tr.active(), c.writes) << "the wait between actions ended the transaction that holds the writes";
        tr.rollback();
    }

    // The temporary table's rows are the transaction's, and go with its end.
    {
        DataSet temp(&db, &tr);
        temp.setSql(QStringLiteral("select N from P_GRAVA_TEMP"));
        temp.open();
        Query conta(&db, &tr);
        conta.setSql(QStringLiteral("select count(*) from T_TEMP"));
        conta.open();
        EXPECT_EQ(conta.field(0).asInteger(), 1) << "the procedure ran on the reader";
        conta.close();
        temp.close();
        tr.commitWork();
        conta.open();
        EXPECT_EQ(conta.field(0).asInteger(), 0);
        conta.close();
        tr.commitWork();
        Query conta2(&db, &db.readerTransaction());
        conta2.setSql(QStringLiteral("select count(*) from T_TEMP"));
        conta2.open();
        EXPECT_EQ(conta2.field(0).asInteger(), 0) << "rows piled up on the reader";
        conta2.close();
    }

    // A grid over the routine, opened again after the user's next action,
    // starts from an empty table: the rows of the run before went with the
    // action's end, and a grid over the table reads them on the transaction
    // that wrote them, not on the reader.
    {
        DataSet temp(&db, &tr);
        temp.setSql(QStringLiteral("select N from P_GRAVA_TEMP"));
        DataSet tabela(&db, &tr);
        tabela.setSql(QStringLiteral("select count(*) from T_TEMP"));
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez);
            temp.open();
            tabela.open();
            EXPECT_EQ(tabela.field(0).asInteger(), 1);
            tabela.close();
            db.endIdleTransactions();
            EXPECT_FALSE(tr.active()) << "the action's end left the temporary table's rows in place";
            temp.last();
            EXPECT_EQ(temp.field(0).asInteger(), 2) << "the grid's rows stay readable after the action";
            temp.close();
        }
    }
    for (const char* ddl : {"drop procedure P_CHAMA", "drop procedure P_CHAMA_TEMP", "drop procedure P_GRAVA_TEMP_E_LOG",
                            "drop procedure P_GRAVA_DEPOIS", "drop procedure P_GRAVA_TEMP", "drop procedure P_SO_LE"})
        exec(QString::fromLatin1(ddl));
    tr.commitWork();
}

// A procedure another workstation created after this attachment read the
// catalogue is still sent back to its own transaction by the reader's
// refusal, and the run there marks the transaction as holding work: a
// later dataset on it reads there and sees the row, and the wait between
// actions leaves the write for the routine to commit or roll back.
TEST_F(DataSetTest, ASelectTheReaderRefusesMarksItsTransactionAsHoldingWork)
{
    attach();
    ds.open();  // the catalogue is read: the procedure is not there yet
    ds.close();
    tr.commitWork();
    {
        Database outra;
        outra.setDatabaseName(*path_);
        Transaction t(&outra);
        Query q(&outra, &t);
        q.setSql(QStringLiteral("create procedure P_NADA returns (N integer) as begin"
                                " insert into T_LOG values ('outra estacao'); N = 1; suspend; end"));
        q.exec();
        t.commit();
    }
    DataSet grava(&db, &tr);
    grava.setSql(QStringLiteral("select N from P_NADA"));
    grava.open();
    EXPECT_EQ(grava.fieldByName(QStringLiteral("N")).asInteger(), 1);
    EXPECT_TRUE(tr.hasUncommittedWork());
    DataSet log(&db, &tr);
    log.setSql(QStringLiteral("select count(*) from T_LOG"));
    log.open();
    EXPECT_EQ(log.field(0).asInteger(), 1) << "the later dataset read on the reader and missed the row";
    EXPECT_EQ(db.endIdleTransactions(), 0);
    EXPECT_TRUE(tr.active());
    tr.rollback();
    EXPECT_EQ(other("select count(*) from T_LOG"), QStringLiteral("0"));
    exec(QStringLiteral("drop procedure P_NADA"));
    tr.commitWork();
}

// Firebird 3 starts the read-only read committed reader as committed: it
// holds nothing back and stays between actions, its grids read as far as
// they show. Where the engine has read consistency (Firebird 4 and 5, as
// their on-disk structure tells) it would hold the oldest snapshot back: it
// ends between actions like any idle transaction, its grids read to their
// end first and readable, and starts again at the next statement.
TEST_F(DataSetTest, TheReaderEndsBetweenActionsWhereTheEngineHasReadConsistency)
{
    constexpr int total = 302;
    exec(QStringLiteral("execute block as declare i integer = 3; begin while (i <= %1) do begin"
                        " insert into T_CAD (ID_CAD, NM_CAD) values (:i, 'Linha ' || :i); i = i + 1; end end")
             .arg(total));
    tr.commitWork();
    EXPECT_EQ(db.odsVersion(), 12);
    EXPECT_FALSE(db.readConsistency());

    DataSet grade(&db, &tr);
    grade.setSql(QStringLiteral("select ID_CAD, NM_CAD from T_CAD order by ID_CAD"));
    grade.open();
    Transaction& reader = db.readerTransaction();
    db.endIdleTransactions();
    EXPECT_TRUE(reader.active());
    EXPECT_LT(grade.recordCount(), 100);

    db.setReadConsistency(true);
    db.endIdleTransactions();
    EXPECT_FALSE(reader.active()) << "the reader holds the oldest snapshot back";
    EXPECT_EQ(grade.recordCount(), total);
    grade.last();
    EXPECT_EQ(grade.fieldByName(QStringLiteral("ID_CAD")).asInteger(), total);
    grade.close();
    grade.open();
    EXPECT_TRUE(reader.active());
    db.endIdleTransactions();
    EXPECT_FALSE(reader.active());
}

// A commit that fails while a destructor ends a transaction is written to
// the log with the engine's text; the work is rolled back and the
// attachment stays usable (or closes) without an exception.
TEST_F(DataSetTest, ACommitThatFailsInADestructorIsLoggedAndRolledBack)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg)
            warnings << text;
    });
    auto writeAndRefuseCommit = [](Database& database, Transaction& transaction) {
        Query q(&database, &transaction);
        q.setSql(QStringLiteral("insert into T_LOG values ('uncommitted')"));
        q.exec();
        q.setSql(QStringLiteral("select rdb$set_context('USER_TRANSACTION', 'RECUSA_COMMIT', '1') from rdb$database"));
        q.open();
        q.close();
    };
    {
        SCOPED_TRACE("transaction destroyed");
        Database database;
        database.setDatabaseName(*path_);
        {
            Transaction transaction(&database);
            writeAndRefuseCommit(database, transaction);
        }
        EXPECT_NO_THROW(database.disconnect()) << "no transaction left open on the attachment";
    }
    {
        SCOPED_TRACE("database destroyed");
        auto database = std::make_unique<Database>();
        database->setDatabaseName(*path_);
        Transaction transaction(database.get());
        writeAndRefuseCommit(*database, transaction);
        EXPECT_NO_THROW(database.reset());
        EXPECT_FALSE(transaction.active());
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(other("select count(*) from T_LOG"), QStringLiteral("0"));
    ASSERT_GE(warnings.size(), 2) << warnings.join(QLatin1Char('\n')).toStdString();
    for (const QString& w : warnings)
        EXPECT_TRUE(w.contains(QStringLiteral("commit refused on request"))) << w.toStdString();
}

// Two workstations, A and B, read row 1 and each saves a change of it, A
// first. B's save must see A's change to a column B changes: B is refused
// (nothing written, what B typed kept); a column only B changes goes
// through, also when both saves' rules write a column of their own (the
// station in CD_AUTO, as a register stamps its last user; a default in an
// empty ST_ATIVO). What is stored is read from a third attachment.
TEST_F(DataSetTest, TwoStationsSaveOneRow)
{
    enum class Rules { None, StampStation, FillDefault };
    const QString seedNull = QStringLiteral("update T_CAD set ST_ATIVO = null where ID_CAD = 1");
    const QString seedTime = QStringLiteral("update T_CAD set DT_CAD = '2024-05-06 07:08:09.1234' where ID_CAD = 1");
    const QDateTime timeA(QDate(2025, 1, 1), QTime(0, 0));
    const QDateTime timeB(QDate(2025, 1, 2), QTime(3, 4, 5));
    struct Row {
        const char* name;
        QString seed;         // how row 1 is before both read it
        const char* aColumn;  // empty: A deletes the row
        QVariant aValue;
        const char* bColumn;
        QVariant bValue;
        bool overlapping;  // B writes while A still holds the row
        bool aCommits;     // A commits (or, overlapping, gives up)
        bool bRefused;
        const char* storedSql;  // over row 1, read from a third attachment
        const char* stored;
        Rules rules = Rules::None;  // what both stations' BeforePost writes
    } rows[] = {
        {"same_column_one_after_the_other", {}, "NM_CAD", QStringLiteral("Nome de A"), "NM_CAD", QStringLiteral("Nome de B"), false,
         true, true, "NM_CAD", "Nome de A"},
        {"same_column_overlapping", {}, "NM_CAD", QStringLiteral("Nome de A"), "NM_CAD", QStringLiteral("Nome de B"), true, true,
         true, "NM_CAD", "Nome de A"},
        {"same_column_overlapping_and_a_gives_up", {}, "NM_CAD", QStringLiteral("Nome de A"), "NM_CAD",
         QStringLiteral("Nome de B"), true, false, false, "NM_CAD", "Nome de B"},
        {"different_columns", {}, "NM_CAD", QStringLiteral("Nome de A"), "VL_CAD", 99, false, true, false,
         "NM_CAD || ':' || VL_CAD", "Nome de A:99.00"},
        {"different_columns_overlapping", {}, "NM_CAD", QStringLiteral("Nome de A"), "VL_CAD", 99, true, true, false,
         "NM_CAD || ':' || VL_CAD", "Nome de A:99.00"},
        {"both_fill_an_empty_column", seedNull, "ST_ATIVO", QStringLiteral("A"), "ST_ATIVO", QStringLiteral("B"), false, true,
         true, "ST_ATIVO", "A"},
        {"b_fills_an_empty_column", seedNull, "NM_CAD", QStringLiteral("Nome de A"), "ST_ATIVO", QStringLiteral("B"), false,
         true, false, "NM_CAD || ':' || ST_ATIVO", "Nome de A:B"},
        {"b_empties_a_column_a_changed", {}, "VL_CAD", 11, "VL_CAD", QVariant(), false, true, true, "'' || VL_CAD", "11.00"},
        // Read to the millisecond, stored to a tenth of it: no false refusal.
        {"timestamp_stored_finer_than_read", seedTime, "NM_CAD", QStringLiteral("Nome de A"), "DT_CAD", timeB, false, true,
         false, "NM_CAD || ':' || DT_CAD", "Nome de A:2025-01-02 03:04:05.0000"},
        {"both_change_a_timestamp", seedTime, "DT_CAD", timeA, "DT_CAD", timeB, false, true, true, "'' || DT_CAD",
         "2025-01-01 00:00:00.0000"},
        // A blob is left out of the match: the later save wins.
        {"both_change_a_text_blob", {}, "TX_CAD", QStringLiteral("Texto de A"), "TX_CAD", QStringLiteral("Texto de B"), false,
         true, false, "TX_CAD", "Texto de B"},
        {"a_deleted_the_row", {}, "", QVariant(), "NM_CAD", QStringLiteral("Nome de B"), false, true, true, "count(*)", "0"},
        {"rules_stamp_the_station_different_columns", {}, "NM_CAD", QStringLiteral("Nome de A"), "VL_CAD", 99, false, true,
         false, "NM_CAD || ':' || VL_CAD || ':' || CD_AUTO", "Nome de A:99.00:B", Rules::StampStation},
        {"rules_stamp_the_station_different_columns_overlapping", {}, "NM_CAD", QStringLiteral("Nome de A"), "VL_CAD", 99, true,
         true, false, "NM_CAD || ':' || VL_CAD || ':' || CD_AUTO", "Nome de A:99.00:B", Rules::StampStation},
        {"rules_stamp_the_station_same_column", {}, "NM_CAD", QStringLiteral("Nome de A"), "NM_CAD", QStringLiteral("Nome de B"),
         false, true, true, "NM_CAD || ':' || CD_AUTO", "Nome de A:A", Rules::StampStation},
        {"rules_fill_a_default_on_a_row_never_saved", seedNull, "NM_CAD", QStringLiteral("Nome de A"), "VL_CAD", 99, false,
         true, false, "NM_CAD || ':' || VL_CAD || ':' || ST_ATIVO", "Nome de A:99.00:S", Rules::FillDefault},
        {"rules_fill_a_default_b_types_it", seedNull, "NM_CAD", QStringLiteral("Nome de A"), "ST_ATIVO", QStringLiteral("N"),
         false, true, true, "NM_CAD || ':' || ST_ATIVO", "Nome de A:S", Rules::FillDefault},
    };
    auto declareAll = [](DataSet& d) {
        declare(d);
        d.addField({.name = QStringLiteral("DT_CAD"), .origin = QStringLiteral("\"T_CAD\".\"DT_CAD\""), .type = FieldType::Timestamp});
        d.addField({.name = QStringLiteral("TX_CAD"), .origin = QStringLiteral("\"T_CAD\".\"TX_CAD\""), .type = FieldType::TextBlob});
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        exec(QStringLiteral("update or insert into T_CAD (ID_CAD, NM_CAD, VL_CAD, ST_ATIVO, ID_GRUPO, DT_CAD, TX_CAD, CD_AUTO) "
                            "values (1, 'Um', 10.5, 'S', 1, null, 'Texto', 'C1')"));
        if (!row.seed.isEmpty())
            exec(row.seed);
        tr.commitRetaining();

        Database dbB;
        dbB.setDatabaseName(*path_);
        dbB.setOptions(quickOptions());
        Transaction trB(&dbB);
        DataSet a(&db, &tr);
        DataSet b(&dbB, &trB);
        declareAll(a);
        declareAll(b);
        for (auto [d, station] : {std::pair{&a, "A"}, std::pair{&b, "B"}}) {
            if (row.rules == Rules::StampStation)
                d->BeforePost = [station](DataSet& ds) { ds.setFieldValue(QStringLiteral("CD_AUTO"), QString::fromLatin1(station)); };
            else if (row.rules == Rules::FillDefault)
                d->BeforePost = [](DataSet& ds) {
                    if (ds.fieldByName(QStringLiteral("ST_ATIVO")).isNull())
                        ds.setFieldValue(QStringLiteral("ST_ATIVO"), QStringLiteral("S"));
                };
        }
        a.open();
        b.open();

        if (*row.aColumn) {
            a.edit();
            a.setFieldValue(QString::fromLatin1(row.aColumn), row.aValue);
            a.post();
        } else {
            a.remove();
        }
        a.applyUpdates();
        if (!row.overlapping)
            tr.commitRetaining();

        b.edit();
        b.setFieldValue(QString::fromLatin1(row.bColumn), row.bValue);
        b.post();
        if (row.overlapping) {
            try {
                b.applyUpdates();
                ADD_FAILURE() << "B wrote a row A holds";
            } catch (const DatabaseError& e) {
                EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
                EXPECT_TRUE(e.isUpdateConflict());
            }
            // B saves again once A is done.
            if (row.aCommits)
                tr.commitRetaining();
            else
                tr.rollbackRetaining();
        }
        bool refused = false;
        try {
            b.applyUpdates();
            trB.commit();
        } catch (const RowChangedError& e) {
            refused = true;
            EXPECT_EQ(e.message(), QStringLiteral("O registro foi alterado por outro usuário. Atualize o registro antes de salvar."));
            EXPECT_TRUE(e.isUpdateConflict());
            EXPECT_TRUE(b.updatesPending()) << "B's change stays for the user";
            const QVariant typed = b.fieldByName(QString::fromLatin1(row.bColumn)).value();
            if (row.bValue.isNull())
                EXPECT_TRUE(typed.isNull());
            else
                EXPECT_EQ(typed, row.bValue);
            trB.rollback();
        }
        EXPECT_EQ(refused, row.bRefused);
        EXPECT_EQ(other(QStringLiteral("select %1 from T_CAD where ID_CAD = 1").arg(QLatin1String(row.storedSql)).toLatin1().constData()),
                  QString::fromLatin1(row.stored));
    }
}

// A save of two datasets as one unit of work fails after the first one's
// writes reached the database: the transaction is rolled back, so nothing
// of the save is kept by a later commit on it or by the next save, and both
// datasets are back as typed, for a save that posts them again.
TEST_F(DataSetTest, AFailedUnitOfWorkLeavesNothingAndKeepsWhatWasTyped)
{
    attach();
    DataSet groupSet(&db, &tr);
    groupSet.objectName = QStringLiteral("IBQ_Grupo");
    groupSet.setSql(QStringLiteral("select * from T_GRUPO order by ID_GRUPO"));
    groupSet.addField({.name = QStringLiteral("ID_GRUPO"), .origin = QStringLiteral("\"T_GRUPO\".\"ID_GRUPO\""),
                       .type = FieldType::Integer, .required = true});
    groupSet.addField({.name = QStringLiteral("NM_GRUPO"), .origin = QStringLiteral("\"T_GRUPO\".\"NM_GRUPO\""), .size = 30});
    ds.open();
    groupSet.open();
    // Another screen's result on the same transaction, left open.
    Query sibling(&db, &tr);
    sibling.setSql(QStringLiteral("select ID_CAD from T_CAD order by ID_CAD"));
    sibling.open();

    // A change already in the cache, a new row being typed, a new group
    // whose key is taken.
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_CAD"), 2));
    ds.edit();
    ds.setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Dois alterado"));
    ds.post();
    ds.BeforePost = [](DataSet& d) {
        Query log(d.database(), d.transaction());
        log.setSql(QStringLiteral("insert into T_LOG values ('gravado')"));
        log.exec();
    };
    ds.insert();
    ds.setFieldValue(QStringLiteral("ID_CAD"), 5);
    ds.setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Cinco"));
    groupSet.insert();
    groupSet.setFieldValue(QStringLiteral("ID_GRUPO"), 1);
    groupSet.setFieldValue(QStringLiteral("NM_GRUPO"), QStringLiteral("Novo grupo"));

    auto save = [&] {
        UnitOfWork unit(tr, {&ds, &groupSet});
        ds.post();
        ds.applyUpdates();
        groupSet.post();
        groupSet.applyUpdates();
        unit.commit();
    };
    try {
        save();
        FAIL() << "the taken key went through";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.isUniqueViolation()) << e.message().toStdString();
    }
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_CAD")).asInteger(), 5);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NM_CAD")).asString(), QStringLiteral("Cinco"));
    EXPECT_EQ(groupSet.state(), DataSetState::Insert);
    EXPECT_EQ(groupSet.fieldByName(QStringLiteral("NM_GRUPO")).asString(), QStringLiteral("Novo grupo"));
    ds.cancel();
    EXPECT_TRUE(ds.updatesPending()) << "the change of row 2 is still to be saved";
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_CAD"), 2));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NM_CAD")).asString(), QStringLiteral("Dois alterado"));
    ds.insert();
    ds.setFieldValue(QStringLiteral("ID_CAD"), 5);
    ds.setFieldValue(QStringLiteral("NM_CAD"), QStringLiteral("Cinco"));
    ASSERT_TRUE(sibling.isOpen());
    sibling.fetchAll();
    EXPECT_EQ(sibling.recordCount(), 2) << "the other result reads on, without the failed save's row";

    // Another commit on the transaction keeps nothing of the failed save.
    exec(QStringLiteral("update T_GRUPO set NM_GRUPO = 'Primeiro' where ID_GRUPO = 1"));
    tr.commitRetaining();
    EXPECT_EQ(other("select count(*) from T_CAD where ID_CAD = 5"), QStringLiteral("0"));
    EXPECT_EQ(other("select NM_CAD from T_CAD where ID_CAD = 2"), QStringLiteral("Dois"));
    EXPECT_EQ(other("select count(*) from T_LOG"), QStringLiteral("0"));

    groupSet.setFieldValue(QStringLiteral("ID_GRUPO"), 3);
    save();
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    EXPECT_EQ(other("select list(ID_CAD || ':' || NM_CAD, ',') from (select * from T_CAD order by ID_CAD)"),
              QStringLiteral("1:Um,2:Dois alterado,5:Cinco"));
    EXPECT_EQ(other("select count(*) from T_LOG"), QStringLiteral("1")) << "one save, one log row";
    EXPECT_EQ(other("select NM_GRUPO from T_GRUPO where ID_GRUPO = 3"), QStringLiteral("Novo grupo"));
    exec(QStringLiteral("delete from T_GRUPO where ID_GRUPO = 3"));
    tr.commitRetaining();
}

}  // namespace
