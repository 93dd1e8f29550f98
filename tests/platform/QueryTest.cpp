#include "platform/db/Query.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

// One database per suite, with a table of every column kind the system uses.
class QueryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        path_ = new QString(testsupport::freshDatabase(QStringLiteral("query")));
        Database db;
        db.setDatabaseName(*path_);
        Transaction tr(&db);
        Query q(&db, &tr);
        q.setSql(QStringLiteral(
            "create table T_TIPOS (ID integer not null primary key, PEQUENO smallint, GRANDE bigint, "
            "VALOR numeric(15,2), QTDE numeric(15,4), REAL_ double precision, NOME varchar(40), FLAG char(1), "
            "CODIGO char(5), DATA date, HORA time, MOMENTO timestamp, TEXTO blob sub_type text, "
            "BINARIO blob sub_type binary, LOGICO boolean)"));
        q.exec();
        q.setSql(QStringLiteral(
            "create procedure P_DOBRO (X integer) returns (ID integer, TEXTO varchar(20)) as "
            "begin ID = X * 2; TEXTO = 'dobro'; end"));
        q.exec();
        q.setSql(QStringLiteral(
            "create procedure P_SEQ (N integer) returns (I integer) as "
            "begin I = 1; while (I <= N) do begin suspend; I = I + 1; end end"));
        q.exec();
        tr.commit();
    }
    static void TearDownTestSuite() { delete path_; }

    void SetUp() override
    {
        db.setDatabaseName(*path_);
        db.connect();
        db.setDefaultTransaction(&tr);
        exec(QStringLiteral("delete from T_TIPOS"));
        tr.commitRetaining();
    }

    void exec(const QString& sql)
    {
        Query q(&db, &tr);
        q.setSql(sql);
        q.exec();
    }

    void insertNumbers(int n)
    {
        Query q(&db, &tr);
        q.setSql(QStringLiteral("insert into T_TIPOS (ID, NOME) values (:id, :nome)"));
        for (int i = 1; i <= n; ++i) {
            q.setParam(QStringLiteral("id"), i);
            q.setParam(QStringLiteral("nome"), QStringLiteral("Nome %1").arg(i));
            q.exec();
        }
    }

    static QString* path_;
    Database db;
    Transaction tr{nullptr};
};

QString* QueryTest::path_ = nullptr;

TEST_F(QueryTest, ValuesRoundTripThroughParameters)
{
    Query ins(&db, &tr);
    ins.setSql(QStringLiteral(
        "insert into T_TIPOS (ID, PEQUENO, GRANDE, VALOR, QTDE, REAL_, NOME, FLAG, CODIGO, DATA, HORA, MOMENTO, "
        "TEXTO, BINARIO, LOGICO) values (:ID, :PEQUENO, :GRANDE, :VALOR, :QTDE, :REAL, :NOME, :FLAG, :CODIGO, "
        ":DATA, :HORA, :MOMENTO, :TEXTO, :BINARIO, :LOGICO)"));
    ins.setParam(QStringLiteral("id"), 1);
    ins.setParam(QStringLiteral("pequeno"), -7);
    ins.setParam(QStringLiteral("grande"), Q_INT64_C(9000000000));
    ins.setParam(QStringLiteral("valor"), 1234.565);
    ins.setParam(QStringLiteral("qtde"), QStringLiteral("0.1250"));  // text goes to the engine to convert
    ins.setParam(QStringLiteral("real"), 0.1);
    ins.setParam(QStringLiteral("nome"), QStringLiteral("São João D'Ávila"));
    ins.setParam(QStringLiteral("flag"), QStringLiteral("S"));
    ins.setParam(QStringLiteral("codigo"), QStringLiteral("AB"));
    ins.setParam(QStringLiteral("data"), QDate(2024, 2, 29));
    ins.setParam(QStringLiteral("hora"), QTime(13, 45, 10));
    ins.setParam(QStringLiteral("momento"), QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)));
    const QString longText = QString(70000, QLatin1Char('x')) + QStringLiteral("ção");
    ins.setParam(QStringLiteral("texto"), longText);
    ins.setParam(QStringLiteral("binario"), QByteArray("\x00\x01\xff", 3));
    ins.setParam(QStringLiteral("logico"), true);
    ins.exec();
    EXPECT_EQ(ins.rowsAffected(), 1);

    Query q(&db, &tr);
    q.setSql(QStringLiteral("select * from T_TIPOS"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldByName(QStringLiteral("pequeno")).asInteger(), -7);
    EXPECT_EQ(q.fieldByName(QStringLiteral("GRANDE")).asInt64(), Q_INT64_C(9000000000));
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR")).asString(), QStringLiteral("1234,57"));
    EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("QTDE")).asDouble(), 0.125);
    EXPECT_EQ(q.fieldByName(QStringLiteral("QTDE")).asString(), QStringLiteral("0,125"));
    EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("REAL_")).asDouble(), 0.1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("São João D'Ávila"));
    EXPECT_TRUE(q.fieldByName(QStringLiteral("FLAG")).asBoolean());
    EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO")).asString(), QStringLiteral("AB"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("DATA")).asDate(), QDate(2024, 2, 29));
    EXPECT_EQ(q.fieldByName(QStringLiteral("DATA")).asString(), QStringLiteral("29/02/2024"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("HORA")).asTime(), QTime(13, 45, 10));
    EXPECT_EQ(q.fieldByName(QStringLiteral("MOMENTO")).asDateTime(), QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)));
    EXPECT_EQ(q.fieldByName(QStringLiteral("TEXTO")).asString(), longText);
    EXPECT_EQ(q.fieldByName(QStringLiteral("BINARIO")).asBytes(), QByteArray("\x00\x01\xff", 3));
    EXPECT_TRUE(q.fieldByName(QStringLiteral("LOGICO")).asBoolean());
    const ColumnInfo& origin = q.fieldByName(QStringLiteral("NOME")).info();
    EXPECT_EQ(origin.relation, QStringLiteral("T_TIPOS"));
    EXPECT_EQ(origin.origin, QStringLiteral("NOME"));
}

TEST_F(QueryTest, NullsReadAsZeroEmptyZeroDateAndFalse)
{
    exec(QStringLiteral("insert into T_TIPOS (ID) values (1)"));
    Query q(&db, &tr);
    q.setSql(QStringLiteral("select * from T_TIPOS"));
    q.open();
    EXPECT_TRUE(q.fieldByName(QStringLiteral("VALOR")).isNull());
    EXPECT_EQ(q.fieldByName(QStringLiteral("PEQUENO")).asInteger(), 0);
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR")).asDouble(), 0.0);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).asString(), QString());
    EXPECT_EQ(q.fieldByName(QStringLiteral("TEXTO")).asString(), QString());
    EXPECT_EQ(q.fieldByName(QStringLiteral("DATA")).asDate(), QDate(1899, 12, 30));
    EXPECT_EQ(q.fieldByName(QStringLiteral("MOMENTO")).asDateTime().date(), QDate(1899, 12, 30));
    EXPECT_FALSE(q.fieldByName(QStringLiteral("LOGICO")).asBoolean());
    EXPECT_FALSE(q.fieldByName(QStringLiteral("FLAG")).asBoolean());
}

TEST_F(QueryTest, TextOutsideLatin1IsSavedInItsPlainForm)
{
    Query q(&db, &tr);
    q.setSql(QStringLiteral("insert into T_TIPOS (ID, NOME) values (1, :nome)"));
    q.setParam(QStringLiteral("nome"), QStringLiteral("“Ação” — ok 😀"));
    q.exec();
    // Text quoted into the statement: a typographic quote becomes a plain,
    // doubled one and never ends the literal.
    exec(QStringLiteral("insert into T_TIPOS (ID, NOME) values (2, ") + quotedSql(QStringLiteral("Maçã ‘boa’")) + QStringLiteral(")"));
    exec(QStringLiteral("insert into T_TIPOS (ID, NOME) values (3, 'x’')"));
    q.setSql(QStringLiteral("select NOME from T_TIPOS order by ID"));
    q.open();
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("\"Ação\" - ok ?"));
    q.next();
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("Maçã 'boa'"));
    q.next();
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("x?"));
}

TEST_F(QueryTest, NavigatesABufferedResult)
{
    insertNumbers(5);
    Query q(&db, &tr);
    q.setSql(QStringLiteral("select ID, NOME from T_TIPOS"));
    q.sql() << QStringLiteral("order by ID");
    q.open();
    EXPECT_TRUE(q.bof());
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.recordCount(), 1) << "rows come as the cursor moves";
    q.fetchAll();
    EXPECT_EQ(q.recordCount(), 5);
    EXPECT_EQ(q.field(0).asInteger(), 1) << "fetching all keeps the position";

    int seen = 0;
    for (q.first(); !q.eof(); q.next())
        ++seen;
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(q.field(0).asInteger(), 5) << "eof stays on the last row";
    q.prior();
    EXPECT_EQ(q.field(0).asInteger(), 4);
    q.first();
    q.prior();
    EXPECT_TRUE(q.bof());
    q.last();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.field(0).asInteger(), 5);

    EXPECT_TRUE(q.locate(QStringLiteral("NOME"), QStringLiteral("nome 3"), LocateCaseInsensitive));
    EXPECT_EQ(q.field(0).asInteger(), 3);
    EXPECT_TRUE(q.locate(QStringLiteral("ID;NOME"), QVariantList{4, QStringLiteral("Nome 4")}));
    EXPECT_EQ(q.field(0).asInteger(), 4);
    EXPECT_TRUE(q.locate(QStringLiteral("NOME"), QStringLiteral("Nom"), LocatePartialKey));
    EXPECT_EQ(q.field(0).asInteger(), 1);
    EXPECT_FALSE(q.locate(QStringLiteral("NOME"), QStringLiteral("nome 3")));

    q.setSql(QStringLiteral("select ID from T_TIPOS where 0=1"));
    q.open();
    EXPECT_TRUE(q.bof());
    EXPECT_TRUE(q.eof());
    EXPECT_TRUE(q.isEmpty());
    EXPECT_EQ(q.field(0).asInteger(), 0);
}

TEST_F(QueryTest, NamedParametersSkipLiteralsAndRepeat)
{
    insertNumbers(3);
    Query q(&db, &tr);
    q.setSql(QStringLiteral("select count(*) from T_TIPOS where (ID = :id or ID = :ID + 1) and NOME <> ':id' -- :x\n"));
    EXPECT_EQ(q.paramNames(), QStringList{QStringLiteral("ID")});
    q.setParam(QStringLiteral("Id"), 1);
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 2);
}

TEST_F(QueryTest, EngineErrorsReachTheCallerVerbatim)
{
    Query q(&db, &tr);
    q.setSql(QStringLiteral("select * from TABELA_QUE_NAO_EXISTE"));
    try {
        q.open();
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Table unknown"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("TABELA_QUE_NAO_EXISTE")));
    }
    q.setSql(QStringLiteral("insert into T_TIPOS (ID) values (:id)"));
    q.setParam(QStringLiteral("id"), QStringLiteral("abc"));
    EXPECT_THROW(q.exec(), DatabaseError);
    EXPECT_THROW(q.fieldByName(QStringLiteral("NADA")), DatabaseError);

    exec(QStringLiteral("insert into T_TIPOS (ID) values (1)"));
    try {
        exec(QStringLiteral("insert into T_TIPOS (ID) values (1)"));
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.isUniqueViolation()) << e.message().toStdString();
    }
}

TEST_F(QueryTest, TransactionCommandsActOnTheQueryTransaction)
{
    const auto otherSees = [&](const char* sql) {
        return testsupport::readFromSecondAttachment(*path_, QString::fromLatin1(sql));
    };
    exec(QStringLiteral("insert into T_TIPOS (ID) values (1)"));
    EXPECT_EQ(otherSees("select count(*) from T_TIPOS"), QStringLiteral("0"));
    exec(QStringLiteral("commit retain"));
    EXPECT_TRUE(tr.active()) << "commit retaining keeps the transaction";
    EXPECT_EQ(otherSees("select count(*) from T_TIPOS"), QStringLiteral("1"));

    exec(QStringLiteral("insert into T_TIPOS (ID) values (2)"));
    exec(QStringLiteral("Commit"));
    EXPECT_FALSE(tr.active()) << "a plain commit ends it; the next statement starts another";
    EXPECT_EQ(otherSees("select count(*) from T_TIPOS"), QStringLiteral("2"));

    exec(QStringLiteral("insert into T_TIPOS (ID) values (3)"));
    EXPECT_TRUE(tr.active());
    tr.rollback();
    EXPECT_EQ(otherSees("select count(*) from T_TIPOS"), QStringLiteral("2"));
}

TEST_F(QueryTest, CommitKeepsTheOpenResultReadable)
{
    insertNumbers(3);
    Query q(&db, &tr);
    q.setSql(QStringLiteral("select ID from T_TIPOS order by ID"));
    q.open();
    tr.commit();
    q.last();
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_EQ(q.field(0).asInteger(), 3);
}

TEST_F(QueryTest, StoredProceduresExecutedAndSelected)
{
    StoredProc sp(&db, &tr);
    sp.setProcedureName(QStringLiteral("P_DOBRO"));
    sp.setParam(QStringLiteral("X"), 21);
    sp.execProc();
    EXPECT_EQ(sp.output(QStringLiteral("ID")).asInteger(), 42);
    EXPECT_EQ(sp.output(QStringLiteral("TEXTO")).asString(), QStringLiteral("dobro"));

    Query q(&db, &tr);
    q.setSql(QStringLiteral("select sum(I) from P_SEQ(:n)"));
    q.setParam(QStringLiteral("n"), 4);
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 10);

    sp.setProcedureName(QStringLiteral("P_DOBRO; drop table T_TIPOS"));
    EXPECT_THROW(sp.execProc(), DatabaseError);
}

}  // namespace
