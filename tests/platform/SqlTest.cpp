#include "platform/db/Error.h"
#include "platform/db/Migrations.h"
#include "platform/db/Sql.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::db;
using platform::Decimal;

namespace {

// Two attachments to one copy of the system's database, with a table of
// amounts the cases fill.
class Sql : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        path_ = new QString(testsupport::freshDatabase(QStringLiteral("sql")));
        Database db;
        db.setDatabaseName(*path_);
        db.connect();
        Transaction tr(&db);
        exec(tr, QStringLiteral("create table t_sql (id integer not null, nome varchar(20), vl numeric(15,2))"));
        tr.commit();
    }
    static void TearDownTestSuite()
    {
        delete path_;
        path_ = nullptr;
    }

    void SetUp() override
    {
        for (Database* db : {&a, &b}) {
            db->setDatabaseName(*path_);
            db->connect();
        }
        exec(ta, QStringLiteral("delete from t_sql"));
        ta.commit();
    }

    static QString* path_;
    Database a, b;
    Transaction ta{&a, Transaction::EndAction::Rollback};
    Transaction tb{&b, Transaction::EndAction::Rollback};
};

QString* Sql::path_ = nullptr;

TEST_F(Sql, AmountsGoInAndComeOutExactlyOnTheirTransaction)
{
    const QString insere = QStringLiteral("insert into t_sql (id, nome, vl) values (:id, :nome, :vl)");
    EXPECT_EQ(exec(ta, insere, {{"id", 1}, {"nome", QStringLiteral("Ação")}, {"vl", dec(Decimal::fromSql("0.1"))}}), 1);
    exec(ta, insere, {{"id", 2}, {"nome", QVariant()}, {"vl", dec(Decimal::fromSql("0.2"))}});
    exec(ta, insere, {{"id", 3}, {"nome", QStringLiteral("x")}, {"vl", dec(Decimal::fromSql("9999999999999.99"))}});

    const QString soma = QStringLiteral("select sum(vl) from t_sql where id < 3");
    EXPECT_EQ(scalar<Decimal>(ta, soma), Decimal::fromSql("0.3"));
    EXPECT_EQ(scalar<Decimal>(ta, QStringLiteral("select vl from t_sql where id = 3")), Decimal::fromSql("9999999999999.99"));
    EXPECT_EQ(scalar<QString>(ta, QStringLiteral("select nome from t_sql where id = :id"), {{"id", 1}}), QStringLiteral("Ação"));
    // A null value and a missing row read as nothing, or as the fallback.
    EXPECT_FALSE(scalar<QString>(ta, QStringLiteral("select nome from t_sql where id = 2")).has_value());
    EXPECT_EQ(scalarOr<int>(ta, QStringLiteral("select id from t_sql where id = 99"), {}, -1), -1);
    EXPECT_TRUE(exists(ta, QStringLiteral("select 1 from t_sql where id = 3")));

    // The other attachment sees nothing until the unit of work commits.
    EXPECT_FALSE(exists(tb, QStringLiteral("select 1 from t_sql")));
    ta.commit();
    tb.commit();
    EXPECT_EQ(scalar<Decimal>(tb, soma), Decimal::fromSql("0.3"));
}

TEST_F(Sql, StreamWalksEveryRowHoldingOne)
{
    exec(ta, QStringLiteral("execute block as declare i integer = 1; begin "
                            "while (i <= 5000) do begin insert into t_sql (id, vl) values (:i, :i / 100.00); i = i + 1; end end"));
    Decimal total;
    int linhas = 0;
    Rows r = stream(ta, QStringLiteral("select id, vl from t_sql order by id"));
    for (; !r.eof(); r.next()) {
        ++linhas;
        EXPECT_EQ(r["ID"].asInteger(), linhas);
        total += r["VL"].asDecimal();
        ASSERT_LE(r.query().recordCount(), 1);
    }
    EXPECT_EQ(linhas, 5000);
    EXPECT_EQ(total, Decimal::fromSql("125025"));  // (1 + ... + 5000) / 100

    // A buffered read of the same rows scrolls back.
    Rows b = open(ta, QStringLiteral("select id from t_sql order by id"));
    b.next();
    b.query().prior();
    EXPECT_EQ(b["ID"].asInteger(), 1);
}

TEST_F(Sql, AnErrorNamesTheStatementsFaultAndWritesNothing)
{
    try {
        exec(ta, QStringLiteral("insert into t_sql (id, nome) values (:id, :nome)"),
             {{"id", 1}, {"nome", QString(21, QLatin1Char('x'))}});
        FAIL() << "a name longer than its column was stored";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("truncation"))) << e.what();
    }
    EXPECT_FALSE(exists(ta, QStringLiteral("select 1 from t_sql")));
}

}  // namespace

namespace {

// While a StatementReuse lives, a statement let go serves the next query of
// the same text; two queries of one text open at once each have their own;
// a disconnect frees what was kept and the next statements still run.
TEST_F(Sql, ReuseKeepsStatementsForOneQueryAtATime)
{
    const QString insere = QStringLiteral("insert into t_sql (id, nome, vl) values (:id, 'r', :id)");
    const QString le = QStringLiteral("select id from t_sql where id >= :de order by id");
    {
        StatementReuse reuse(a);
        StatementReuse dentro(a);  // adds nothing
        for (int id = 1; id <= 3; ++id)
            exec(ta, insere, {{"id", id}});
        Rows r1 = open(ta, le, {{"de", 1}});
        Rows r2 = open(ta, le, {{"de", 2}});
        EXPECT_EQ(r1[0].asInteger(), 1);
        EXPECT_EQ(r2[0].asInteger(), 2);
        r1.next();
        r2.next();
        EXPECT_EQ(r1[0].asInteger(), 2);
        EXPECT_EQ(r2[0].asInteger(), 3);
        ta.commit();
        a.disconnect();
        EXPECT_EQ(scalar<int>(ta, QStringLiteral("select count(*) from t_sql")), 3);
        exec(ta, insere, {{"id", 4}});
        EXPECT_EQ(scalar<int>(ta, QStringLiteral("select max(id) from t_sql where id >= :de"), {{"de", 1}}), 4);
        ta.commit();
    }
    EXPECT_EQ(scalar<int>(tb, QStringLiteral("select count(*) from t_sql")), 4);
}

// A named reuse hands what it kept to the next reuse of its name on the same
// attachment: the statements run again with their new parameters, rows
// written meanwhile by other statements are seen, and after a reconnection
// the kept statements are dropped and the next run prepares anew.
TEST_F(Sql, NamedReuseKeepsStatementsForTheNextRun)
{
    const QString insere = QStringLiteral("insert into t_sql (id, nome, vl) values (:id, 'r', :id)");
    const QString conta = QStringLiteral("select count(*) from t_sql where id >= :de");
    auto corrida = [&](int id) {
        StatementReuse reuse(a, "teste");
        exec(ta, insere, {{"id", id}});
        const int n = scalarOr<int>(ta, conta, {{"de", 1}}, -1);
        ta.commit();
        return n;
    };
    EXPECT_EQ(corrida(1), 1);
    exec(tb, QStringLiteral("insert into t_sql (id, nome, vl) values (10, 'b', 10)"));
    tb.commit();
    EXPECT_EQ(corrida(2), 3);
    a.disconnect();
    EXPECT_EQ(corrida(3), 4);
    EXPECT_EQ(corrida(4), 5);
    EXPECT_EQ(scalar<int>(tb, QStringLiteral("select count(*) from t_sql")), 5);
}

// A document's rows written by key in blocks and, the rest, one by one:
// inserted when asked, each value cast to the type given (or bound as its
// column's), a null kept, a key absent left out when nothing is inserted,
// and a row that already holds its values left with its version.
TEST_F(Sql, MergeBatchWritesByKeyAndLeavesRowsHoldingTheirValuesAlone)
{
    exec(ta, QStringLiteral("recreate table t_lote (id integer not null primary key, vl numeric(15,2),"
                            " tx numeric(15,4), flag char(3), nome varchar(20))"));
    ta.commit();
    const int n = 2 * MergeBatch::blockRows + 5;
    const std::vector<MergeBatch::Column> todas{{QStringLiteral("id"), QStringLiteral("integer")},
                                                {QStringLiteral("vl"), QString()},
                                                {QStringLiteral("tx"), QStringLiteral("numeric(9,2)")},
                                                {QStringLiteral("flag"), QString()},
                                                {QStringLiteral("nome"), QString()}};
    {
        MergeBatch lote(ta, QStringLiteral("t_lote"), todas, true);
        for (int i = 1; i <= n; ++i)
            lote.add({i, dec(Decimal::fromSql(QStringLiteral("%1.25").arg(i))), dec(Decimal::fromSql(QStringLiteral("1.2351"))),
                      i % 2 ? QStringLiteral("S") : QStringLiteral("NAO"),
                      i % 3 ? QVariant(QStringLiteral("Linha %1").arg(i)) : QVariant()});
        lote.send();
    }
    ta.commit();
    auto linha = [&](int id) {
        return scalar<QString>(ta, QStringLiteral("select vl || '|' || tx || '|' || flag || '|' || coalesce(nome, '-')"
                                                  " from t_lote where id = :id"),
                               {{"id", id}})
            .value_or(QStringLiteral("none"));
    };
    EXPECT_EQ(scalar<int>(ta, QStringLiteral("select count(*) from t_lote")), n);
    EXPECT_EQ(linha(1), QStringLiteral("1.25|1.2400|S  |Linha 1"));  // in a block
    EXPECT_EQ(linha(n - 1), QStringLiteral("%1.25|1.2400|NAO|-").arg(n - 1));  // one by one
    EXPECT_EQ(linha(n), QStringLiteral("%1.25|1.2400|S  |Linha %1").arg(n));
    ta.commit();

    // Every third row gets a new name; the others get theirs again.
    const QString versoes = QStringLiteral("select list(id || ':' || rdb$record_version, ',') from t_lote");
    const QString antes = scalar<QString>(ta, versoes).value_or(QString());
    ta.commit();
    {
        MergeBatch lote(ta, QStringLiteral("t_lote"), {todas[0], todas[4]}, false);
        for (int i = 1; i <= n; ++i)
            lote.add({i, i % 3 == 1 ? QVariant(QStringLiteral("Nova %1").arg(i))
                                    : i % 3 ? QVariant(QStringLiteral("Linha %1").arg(i)) : QVariant()});
        lote.add({n + 100, QStringLiteral("sem linha")});
        lote.send();
    }
    ta.commit();
    EXPECT_EQ(scalar<int>(ta, QStringLiteral("select count(*) from t_lote")), n);
    EXPECT_EQ(linha(1), QStringLiteral("1.25|1.2400|S  |Nova 1"));
    EXPECT_EQ(linha(n), QStringLiteral("%1.25|1.2400|S  |Nova %1").arg(n));
    EXPECT_EQ(linha(n - 2), QStringLiteral("%1.25|1.2400|S  |Linha %1").arg(n - 2));
    const QStringList depois = scalar<QString>(ta, versoes).value_or(QString()).split(QLatin1Char(','));
    const QStringList antesLista = antes.split(QLatin1Char(','));
    ASSERT_EQ(depois.size(), n);
    int novas = 0;
    for (const QString& v : depois) {
        const int id = v.section(QLatin1Char(':'), 0, 0).toInt();
        const bool mudou = !antesLista.contains(v);
        EXPECT_EQ(mudou, id % 3 == 1) << v.toStdString();
        novas += mudou;
    }
    EXPECT_EQ(novas, (n + 2) / 3);
}

// Columns of every kind whose type the batch reads from the catalogue (none
// given): each value of a block and of a row left over comes back exactly,
// at the edge of its declared precision, length and character set.
TEST_F(Sql, MergeBatchCastsEachValueToItsColumnsDeclaredType)
{
    exec(ta, QStringLiteral("recreate table t_tipos (id bigint not null primary key, pequeno smallint, grande bigint,"
                            " dinheiro numeric(18,4), taxa decimal(4,1), inteiro numeric(9,0), razao double precision,"
                            " dia date, hora time, momento timestamp, sigla char(3), nome varchar(20) character set win1252,"
                            " apelido varchar(10) character set iso8859_1 collate pt_br, ativo boolean,"
                            " obs blob sub_type text)"));
    ta.commit();
    const QStringList nomes{"id", "pequeno", "grande", "dinheiro", "taxa", "inteiro", "razao", "dia", "hora", "momento",
                            "sigla", "nome", "apelido", "ativo", "obs"};
    std::vector<MergeBatch::Column> colunas;
    for (const QString& nome : nomes)
        colunas.push_back({nome, QString()});
    const int n = MergeBatch::blockRows + 1;
    auto valores = [](int i) -> std::vector<QVariant> {
        return {qint64(5000000000) + i, -32768 + i, qint64(9000000000000000000) + i,
                dec(Decimal::fromSql(QStringLiteral("12345678901234.567%1").arg(i % 10))),
                dec(Decimal::fromSql(QStringLiteral("-999.%1").arg(i % 10))), 999999990 + i % 10, 0.1 + i,
                QDate(2024, 2, 29).addDays(i), QTime(23, 59, 59, 900), QDateTime(QDate(1999, 12, 31), QTime(23, 59, i % 60)),
                QStringLiteral("AB%1").arg(i % 10), QStringLiteral("Ação número %1 çÉãõ").arg(i, 3, 10, QLatin1Char('0')),
                QStringLiteral("José %1").arg(i % 10), i % 2 == 0, QStringLiteral("observação %1").arg(i)};
    };
    {
        MergeBatch lote(ta, QStringLiteral("t_tipos"), colunas, true);
        for (int i = 1; i <= n; ++i)
            lote.add(valores(i));
        lote.send();
    }
    ta.commit();
    for (int i : {1, MergeBatch::blockRows, n}) {  // in the block, its last row, the row left over
        Rows r = open(ta, QStringLiteral("select ") + nomes.join(QStringLiteral(", ")) + QStringLiteral(" from t_tipos where id = :id"),
                      {{"id", qint64(5000000000) + i}});
        ASSERT_FALSE(r.eof()) << i;
        const std::vector<QVariant> esperado = valores(i);
        EXPECT_EQ(r[1].asInteger(), esperado[1].toInt()) << i;
        EXPECT_EQ(r[2].asInt64(), esperado[2].toLongLong()) << i;
        EXPECT_EQ(r[3].asDecimal(), esperado[3].value<Decimal>()) << i;
        EXPECT_EQ(r[4].asDecimal(), esperado[4].value<Decimal>()) << i;
        EXPECT_EQ(r[5].asInteger(), esperado[5].toInt()) << i;
        EXPECT_DOUBLE_EQ(r[6].value().toDouble(), esperado[6].toDouble()) << i;
        EXPECT_EQ(r[7].value().toDate(), esperado[7].toDate()) << i;
        EXPECT_EQ(r[8].value().toTime(), esperado[8].toTime()) << i;
        EXPECT_EQ(r[9].value().toDateTime(), esperado[9].toDateTime()) << i;
        EXPECT_EQ(r[10].asString(), esperado[10].toString()) << i;
        EXPECT_EQ(r[11].asString(), esperado[11].toString()) << i;
        EXPECT_EQ(r[12].asString(), esperado[12].toString()) << i;
        EXPECT_EQ(r[13].value().toBool(), esperado[13].toBool()) << i;
        EXPECT_EQ(r[14].asString(), esperado[14].toString()) << i;
    }
}

// A column widened by an upgrade on the same attachment: the next batch
// casts to the new type, not to the one it read before.
TEST_F(Sql, MergeBatchReadsTheTypesAgainAfterAnUpgrade)
{
    exec(ta, QStringLiteral("recreate table t_largura (id integer not null primary key, nome varchar(5))"));
    ta.commit();
    const std::vector<MergeBatch::Column> colunas{{QStringLiteral("id"), QString()}, {QStringLiteral("nome"), QString()}};
    auto grava = [&](const QString& nome) {
        MergeBatch lote(ta, QStringLiteral("t_largura"), colunas, true);
        for (int i = 1; i <= MergeBatch::blockRows; ++i)
            lote.add({i, nome});
        lote.send();
        ta.commit();
    };
    grava(QStringLiteral("curto"));
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile migracao(pasta.filePath(QStringLiteral("9001_alarga_nome.sql")));
    ASSERT_TRUE(migracao.open(QIODevice::WriteOnly));
    migracao.write("alter table t_largura alter nome type varchar(30);\n");
    migracao.close();
    MigrationRunner runner(pasta.path());
    ASSERT_EQ(runner.apply(a), QStringList{QStringLiteral("9001_alarga_nome.sql")});
    grava(QStringLiteral("um nome bem mais comprido"));
    EXPECT_EQ(scalar<QString>(ta, QStringLiteral("select max(nome) from t_largura")), QStringLiteral("um nome bem mais comprido"));
}

}  // namespace
