#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/db/StatementCount.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform::db;
using platform::Decimal;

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
        // One column per way the engine stores a number: NUMERIC(4,1) in 16
        // bits, (9,3) in 32, (15,4) and (18,2) in 64, (18,6) deeper than the
        // Decimal's four places.
        q.setSql(QStringLiteral(
            "create table T_DECIMAIS (ID integer not null primary key, N15_4 numeric(15,4), N18_2 numeric(18,2), "
            "N9_3 numeric(9,3), N4_1 numeric(4,1), N18_6 numeric(18,6), INTEIRO integer, GRANDE bigint, "
            "REAL_ double precision, TEXTO varchar(30))"));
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
        exec(QStringLiteral("delete from T_DECIMAIS"));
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

// A row read with a lock clause is held by the transaction until it ends,
// whatever kind of statement the engine calls the select: the transaction
// holds work, the end of idle transactions between actions leaves it alone,
// and another attachment cannot change the row meanwhile. The words in a
// literal or a comment lock nothing.
TEST_F(QueryTest, ASelectWithALockClauseHoldsItsTransactionAsWork)
{
    insertNumbers(1);
    tr.commit();
    struct Case {
        const char* sql;
        bool locks;
    };
    for (const Case& c : {
             Case{"select ID from T_TIPOS where ID = 1 with lock", true},
             Case{"select ID from T_TIPOS where ID = 1 for update with lock", true},
             Case{"select ID from T_TIPOS where ID = 1\n  WITH /* the row */\n  Lock", true},
             Case{"select 'with lock' from T_TIPOS where ID = 1", false},
             Case{"select ID from T_TIPOS where ID = 1 -- with lock", false},
         }) {
        SCOPED_TRACE(c.sql);
        Query q(&db, &tr);
        q.setSql(QString::fromLatin1(c.sql));
        q.open();
        EXPECT_EQ(tr.hasUncommittedWork(), c.locks);
        db.endIdleTransactions();
        EXPECT_EQ(tr.active(), c.locks) << "the wait between actions ended the transaction that holds the row";

        Database other;
        other.setDatabaseName(*path_);
        Transaction otherTr(&other, Transaction::EndAction::Rollback);
        otherTr.setWaitForLocks(false);
        Query change(&other, &otherTr);
        change.setSql(QStringLiteral("update T_TIPOS set NOME = 'outra estacao' where ID = 1"));
        if (c.locks) {
            try {
                change.exec();
                ADD_FAILURE() << "another attachment changed the locked row";
            } catch (const DatabaseError& e) {
                EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
            }
        } else {
            EXPECT_NO_THROW(change.exec());
        }
        otherTr.rollback();
        tr.rollback();
    }
}

// A result read to its end because its transaction ends (a commit point of
// a routine, the end of an idle transaction, a rollback) and whose later
// rows fail keeps the rows it gave: the routine walking it meets the
// failure past them instead of an end that passes for the whole result.
TEST_F(QueryTest, ARowThatFailsWhileItsTransactionEndsReachesTheReader)
{
    struct Case {
        const char* name;
        void (*end)(Database&, Transaction&);
        bool keepsWork;
    };
    for (const Case& c : {
             Case{"commitWork", [](Database&, Transaction& t) { t.commitWork(); }, true},
             Case{"endIdleTransactions", [](Database& d, Transaction&) { EXPECT_EQ(d.endIdleTransactions(), 1); }, false},
             Case{"rollback", [](Database&, Transaction& t) { t.rollback(); }, false},
         }) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("delete from T_TIPOS"));
        tr.commit();
        if (c.keepsWork)
            insertNumbers(1);
        Query bad(&db, &tr);
        bad.setSql(QStringLiteral("select I, 6 / (3 - I) from P_SEQ(5)"));  // the third row divides by zero
        bad.open();
        c.end(db, tr);
        EXPECT_FALSE(tr.active());
        if (c.keepsWork)
            EXPECT_EQ(testsupport::readFromSecondAttachment(*path_, QStringLiteral("select count(*) from T_TIPOS")),
                      QStringLiteral("1"))
                << "the work was committed all the same";
        ASSERT_TRUE(bad.isOpen());
        EXPECT_EQ(bad.field(1).asInteger(), 3);
        bad.next();
        EXPECT_EQ(bad.field(1).asInteger(), 6);
        EXPECT_FALSE(bad.allFetched());
        try {
            bad.next();
            ADD_FAILURE() << "the result ended as if it were whole; eof " << bad.eof();
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("divide by zero"), Qt::CaseInsensitive))
                << e.message().toStdString();
        }
        EXPECT_FALSE(bad.isOpen());
        EXPECT_EQ(bad.recordCount(), 0);
    }
}

// --- exact numbers ------------------------------------------------------------

// A literal stored in one column of T_DECIMAIS, and the Decimal it reads as.
struct ReadRow {
    const char* name;
    const char* column;
    const char* literal;
    const char* expected;  // SQL text
};

const ReadRow readRows[] = {
    {"numeric_15_4", "N15_4", "12345678901.2345", "12345678901.2345"},
    {"numeric_15_4_negative", "N15_4", "-12345678901.2345", "-12345678901.2345"},
    // Cents a double cannot hold: 98765432109876.54 is 98765432109876.546875.
    {"numeric_18_2_beyond_double", "N18_2", "98765432109876.54", "98765432109876.54"},
    {"numeric_18_2_negative_cent", "N18_2", "-0.01", "-0.01"},
    {"numeric_9_3", "N9_3", "-123456.789", "-123456.789"},
    {"numeric_4_1_smallint", "N4_1", "-3276.7", "-3276.7"},
    {"numeric_18_6_tie_rounds_up", "N18_6", "1.234565", "1.2346"},
    {"numeric_18_6_negative_tie_away", "N18_6", "-1.234565", "-1.2346"},
    {"numeric_18_6_below_half", "N18_6", "1.234549", "1.2345"},
    {"integer", "INTEIRO", "-2147483648", "-2147483648"},
    {"bigint", "GRANDE", "922337203685477", "922337203685477"},
    {"double_nearest", "REAL_", "0.1", "0.1"},
    {"text_sql", "TEXTO", "'1234.5678'", "1234.5678"},
    {"text_brazilian", "TEXTO", "'1.234,56'", "1234.56"},
    {"null", "N15_4", "null", "0"},
};

TEST_F(QueryTest, NumericColumnsReadExactlyAsDecimal)
{
    Query q(&db, &tr);
    for (const ReadRow& row : readRows) {
        SCOPED_TRACE(row.name);
        exec(QStringLiteral("delete from T_DECIMAIS"));
        exec(QStringLiteral("insert into T_DECIMAIS (ID, %1) values (1, %2)")
                 .arg(QLatin1String(row.column), QLatin1String(row.literal)));
        q.setSql(QStringLiteral("select %1 from T_DECIMAIS").arg(QLatin1String(row.column)));
        q.open();
        EXPECT_EQ(q.field(0).asDecimal(), Decimal::fromSql(QLatin1String(row.expected)));
    }

    // The three integer widths really are read, and value() keeps its double.
    exec(QStringLiteral("delete from T_DECIMAIS"));
    exec(QStringLiteral("insert into T_DECIMAIS (ID, N4_1, N9_3, N18_2) values (1, 1.5, 2.5, 3.5)"));
    q.setSql(QStringLiteral("select N4_1, N9_3, N18_2 from T_DECIMAIS"));
    q.open();
    EXPECT_EQ(q.field(0).info().length, 2u);
    EXPECT_EQ(q.field(1).info().length, 4u);
    EXPECT_EQ(q.field(2).info().length, 8u);
    EXPECT_EQ(q.field(2).value().typeId(), QMetaType::Double);
    EXPECT_EQ(q.field(2).value().toDouble(), 3.5);
}

TEST_F(QueryTest, DecimalReadRefusesWhatItCannotHold)
{
    exec(QStringLiteral("insert into T_DECIMAIS (ID, N18_2, TEXTO) values (1, 1000000000000000.00, 'dez reais')"));
    Query q(&db, &tr);
    q.setSql(QStringLiteral("select N18_2, TEXTO from T_DECIMAIS"));
    q.open();
    EXPECT_THROW(q.field(0).asDecimal(), std::overflow_error) << "beyond the Decimal's range";
    EXPECT_EQ(q.field(0).asDouble(), 1e15) << "the other getters still read it";
    EXPECT_THROW(q.field(1).asDecimal(), platform::ConversionError);
}

// A Decimal parameter written into one column, and what the engine holds.
struct WriteRow {
    const char* name;
    const char* column;
    const char* value;   // SQL text of the Decimal given
    const char* stored;  // SQL text of what the column must hold
};

const WriteRow writeRows[] = {
    {"numeric_15_4", "N15_4", "12345678901.2345", "12345678901.2345"},
    {"numeric_18_2_beyond_double", "N18_2", "98765432109876.54", "98765432109876.54"},
    {"numeric_18_2_tie_rounds_up", "N18_2", "1234.565", "1234.57"},
    {"numeric_18_2_negative_tie_away", "N18_2", "-1234.565", "-1234.57"},
    {"numeric_9_3", "N9_3", "-123456.789", "-123456.789"},
    {"numeric_4_1_smallint", "N4_1", "327.65", "327.7"},
    {"numeric_18_6_wider", "N18_6", "-1.2345", "-1.2345"},
    {"integer_tie_rounds_up", "INTEIRO", "12.5", "13"},
    {"bigint", "GRANDE", "922337203685477", "922337203685477"},
    {"double", "REAL_", "0.1", "0.1"},
    {"text", "TEXTO", "-12345678901.2345", "-12345678901.2345"},
};

TEST_F(QueryTest, DecimalParametersAreWrittenExactly)
{
    Query ins(&db, &tr);
    Query check(&db, &tr);
    Query q(&db, &tr);
    for (const WriteRow& row : writeRows) {
        SCOPED_TRACE(row.name);
        const QString column = QLatin1String(row.column);
        const bool text = column == QLatin1String("TEXTO");
        const QString stored = QLatin1String(row.stored);
        exec(QStringLiteral("delete from T_DECIMAIS"));
        ins.setSql(QStringLiteral("insert into T_DECIMAIS (ID, %1) values (1, :v)").arg(column));
        ins.setParam(QStringLiteral("v"), QVariant::fromValue(Decimal::fromSql(QLatin1String(row.value))));
        ins.exec();

        // The engine's own comparison with a literal: no reading of ours involved.
        check.setSql(QStringLiteral("select count(*) from T_DECIMAIS where %1 = %2")
                         .arg(column, text ? quotedSql(stored) : stored));
        check.open();
        EXPECT_EQ(check.field(0).asInteger(), 1);

        // And back through a Decimal parameter in a condition and asDecimal.
        q.setSql(QStringLiteral("select %1 from T_DECIMAIS where %1 = :v").arg(column));
        q.setParam(QStringLiteral("v"), QVariant::fromValue(Decimal::fromSql(stored)));
        q.open();
        ASSERT_FALSE(q.eof());
        EXPECT_EQ(q.field(0).asDecimal(), Decimal::fromSql(stored));
        if (text) {
            EXPECT_EQ(q.field(0).asString(), stored);
        }
    }
}

TEST_F(QueryTest, NumbersTooLargeForTheirParameterAreRefused)
{
    const struct {
        const char* name;
        const char* sql;
        QVariant value;
    } rows[] = {
        {"decimal_into_smallint_numeric", "insert into T_DECIMAIS (ID, N4_1) values (1, :v)",
         QVariant::fromValue(Decimal(5000))},
        {"decimal_into_integer", "insert into T_DECIMAIS (ID, INTEIRO) values (1, :v)",
         QVariant::fromValue(Decimal::fromSql(QStringLiteral("3000000000")))},
        {"decimal_widened_past_64_bits", "insert into T_DECIMAIS (ID, N18_6) values (1, :v)",
         QVariant::fromValue(Decimal::fromSql(QStringLiteral("922337203685477")))},
        // An int once reached the table wrapped (70000 became 4464).
        {"int_into_smallint", "insert into T_TIPOS (ID, PEQUENO) values (1, :v)", QVariant(70000)},
        {"double_into_integer", "insert into T_DECIMAIS (ID, INTEIRO) values (1, :v)", QVariant(1e12)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Query q(&db, &tr);
        q.setSql(QLatin1String(row.sql));
        q.setParam(QStringLiteral("v"), row.value);
        try {
            q.exec();
            ADD_FAILURE() << "stored";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("out of range")) || e.message().contains(QStringLiteral("overflow")))
                << e.message().toStdString();
        }
    }
    Query q(&db, &tr);
    q.setSql(QStringLiteral("select (select count(*) from T_DECIMAIS) + (select count(*) from T_TIPOS) from rdb$database"));
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 0) << "nothing was written";
}

// --- failing fetches ------------------------------------------------------------

TEST_F(QueryTest, FailedFirstFetchClosesAndRaises)
{
    Query q(&db, &tr);
    q.setSql(QStringLiteral("select 1/0 from rdb$database"));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);  // the second open runs the statement again, it does not find it "open"
        try {
            q.open();
            ADD_FAILURE() << "no error";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("divide by zero"), Qt::CaseInsensitive))
                << e.message().toStdString();
        }
        EXPECT_FALSE(q.isOpen());
        EXPECT_TRUE(q.eof());
        EXPECT_EQ(q.recordCount(), 0);
    }
    q.setSql(QStringLiteral("select 7 from rdb$database"));
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 7);
    EXPECT_NO_THROW(tr.commit()) << "no cursor of the failed statement is left on the transaction";
}

// A rollback drains the open results first; one that fails on a later row
// must not keep the rollback from happening.
TEST_F(QueryTest, ARollbackHappensEvenWhenAnOpenResultFailsWhileDrained)
{
    Query write(&db, &tr);
    write.setSql(QStringLiteral("insert into T_TIPOS (ID, NOME) values (901, 'desfeito')"));
    write.exec();
    Query bad(&db, &tr);
    bad.setSql(QStringLiteral("select I, 6 / (3 - I) from P_SEQ(5)"));
    bad.open();  // the first row reads; the third fails when drained
    EXPECT_NO_THROW(tr.rollback());
    EXPECT_FALSE(tr.active());
    Query check(&db, &tr);
    check.setSql(QStringLiteral("select count(*) from T_TIPOS where ID = 901"));
    check.open();
    EXPECT_EQ(check.field(0).asInteger(), 0) << "the insert was rolled back";
}

TEST_F(QueryTest, InterleavedFetchesKeepTheirOwnErrors)
{
    // "bad" fails on its third row, when 3 - I is zero.
    Query good(&db, &tr);
    Query bad(&db, &tr);
    good.setSql(QStringLiteral("select I from P_SEQ(5)"));
    bad.setSql(QStringLiteral("select I, 6 / (3 - I) from P_SEQ(5)"));
    good.open();
    bad.open();
    EXPECT_EQ(bad.field(1).asInteger(), 3);
    good.next();
    bad.next();
    EXPECT_EQ(bad.field(1).asInteger(), 6);
    good.next();
    EXPECT_THROW(bad.next(), DatabaseError);
    // A failure mid-result closes the query: rows cut short never pass for
    // the whole result.
    EXPECT_FALSE(bad.isOpen());
    EXPECT_EQ(bad.recordCount(), 0);
    EXPECT_TRUE(bad.eof());

    EXPECT_EQ(good.field(0).asInteger(), 3);
    good.next();
    good.next();
    EXPECT_EQ(good.field(0).asInteger(), 5) << "the other query's error did not reach this one";
    good.next();
    EXPECT_TRUE(good.eof());

    bad.setSql(QStringLiteral("select I, 6 / (9 - I) from P_SEQ(5)"));
    bad.fetchAll();
    bad.open();
    bad.fetchAll();
    EXPECT_EQ(bad.recordCount(), 5) << "the query works again with a sound statement";
}

TEST_F(QueryTest, ThePlanRecorderNamesTheTablesReadInFull)
{
    // T_TIPOS read by its key and read whole; the recorder keeps each
    // statement sent once, with the engine's plan.
    PlanRecorder planos;
    for (const char* sql : {"select NOME from T_TIPOS where ID = 1", "select count(*) from T_TIPOS where NOME = 'x'",
                            "update T_TIPOS set NOME = 'y' where ID = 1", "select NOME from T_TIPOS where ID = 1"}) {
        Query q(&db, &tr);
        q.setSql(QString::fromLatin1(sql));
        q.exec();
    }
    ASSERT_EQ(planos.statements().size(), 3u);
    EXPECT_TRUE(planos.statements()[0].plan.contains(QLatin1String("T_TIPOS")));
    const auto inteiras = planos.fullScans({QStringLiteral("T_")});
    ASSERT_EQ(inteiras.size(), 1u);
    EXPECT_EQ(inteiras[0].first.sql, QStringLiteral("select count(*) from T_TIPOS where NOME = 'x'"));
    EXPECT_EQ(inteiras[0].second, QStringList{QStringLiteral("T_TIPOS")});
    EXPECT_TRUE(planos.fullScans({QStringLiteral("MOV_")}).empty());
}

// The page cache asked for when connecting is the one the engine gives the
// database while it is open; without asking, the engine's own.
TEST(DatabaseOptions, ThePageCacheAskedForIsTheDatabases)
{
    const QString path = testsupport::freshDatabase(QStringLiteral("paginas"));
    auto paginas = [&](int pedidas) {
        Database db;
        db.setDatabaseName(path);
        ConnectOptions o;
        o.pageBuffers = pedidas;
        db.setOptions(o);
        db.connect();
        Transaction tr(&db);
        Query q(&db, &tr);
        q.setSql(QStringLiteral("select mon$page_buffers from mon$database"));
        q.open();
        const int n = q.field(0).asInteger();
        tr.commit();
        db.disconnect();
        return n;
    };
    EXPECT_EQ(paginas(3000), 3000);
    EXPECT_EQ(paginas(5000), 5000) << "set when the database opens again";
    EXPECT_NE(paginas(0), 5000);
}

}  // namespace
