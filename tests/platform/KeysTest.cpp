#include "platform/db/Keys.h"
#include "platform/db/Query.h"
#include "support/TestDatabase.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace platform::db;

namespace {

// Two attachments to one copy of the system's database.
class Keys : public ::testing::Test {
protected:
    static void SetUpTestSuite() { path_ = new QString(testsupport::freshDatabase(QStringLiteral("keys"))); }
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
    }

    void TearDown() override
    {
        for (Transaction* t : {&ta, &tb})
            if (t->active())
                t->rollback();
        a.disconnect();
        b.disconnect();
    }

    static QString value(Database& db, Transaction& tr, const QString& sql)
    {
        Query q(&db, &tr);
        q.setSql(sql);
        q.open();
        return q.eof() ? QString() : q.field(0).asString();
    }

    static void exec(Database& db, Transaction& tr, const QString& sql)
    {
        Query q(&db, &tr);
        q.setSql(sql);
        q.exec();
    }

    static QString* path_;
    Database a, b;
    Transaction ta{&a, Transaction::EndAction::Rollback};
    Transaction tb{&b, Transaction::EndAction::Rollback};
};

QString* Keys::path_ = nullptr;

// Tables the code inserts into, with their keys, generators and a column
// list that makes a valid row.
struct Tabela {
    const char* tabela;
    const char* chave;
    const char* gerador;
    const char* colunas;  // besides the key
    const char* valores;
};

const Tabela kTabelas[] = {
    {"CAD_PESSOA", "ID_PESSOA", "GEN_CAD_PESSOA_ID_PESSOA", "NM_PESSOA", "'Chave'"},
    {"TAB_CIDADE", "ID_CIDADE", "GEN_TAB_CIDADE_ID", "NM_CIDADE, SG_ESTADO", "'Chave', 'SP'"},
    {"SIS_GR_USUARIO", "ID_GR_USUARIO", "GEN_SIS_GR_USUARIO_ID", "NM_GR_USUARIO", "left(uuid_to_char(gen_uuid()), 30)"},
    {"MOV_CONTA", "ID_MOV_CONTA", "GEN_MOV_CONTA_ID", "ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, VL_MOVIMENTO",
     "1, current_date, 1, 10"},
    {"TAB_PAIS", "ID_PAIS", "GEN_TAB_PAIS_ID", "NM_PAIS", "'Chave'"},
};

TEST_F(Keys, KeysDrawnByTwoAttachmentsNeverMeet)
{
    for (const Tabela& t : kTabelas) {
        SCOPED_TRACE(t.tabela);
        const QString gerador = QString::fromLatin1(t.gerador);
        QSet<qint64> vistas;
        // Interleaved, as two workstations saving at once; one of them
        // rolls its unit of work back, which leaves a gap, never a repeat.
        for (int i = 0; i < 20; ++i) {
            vistas.insert(nextKey(ta, gerador));
            vistas.insert(nextKey(tb, gerador));
            if (i == 10)
                tb.rollback();
        }
        EXPECT_EQ(vistas.size(), 40);
        EXPECT_EQ(keyGeneratorOf(ta, QString::fromLatin1(t.tabela)), gerador);
    }
}

TEST_F(Keys, AKeyWrittenByHandMovesTheGeneratorPastIt)
{
    for (const Tabela& t : kTabelas) {
        SCOPED_TRACE(t.tabela);
        const QString tabela = QString::fromLatin1(t.tabela), chave = QString::fromLatin1(t.chave);
        const QString gerador = QString::fromLatin1(t.gerador);
        const qint64 atual = value(a, ta, QStringLiteral("select gen_id(%1, 0) from rdb$database").arg(gerador)).toLongLong();
        const qint64 aMao = atual + 100;
        const QString insere = QStringLiteral("insert into %1 (%2, %3) values (%4, %5)");
        // By hand on one attachment, committed.
        exec(a, ta, insere.arg(tabela, chave, QLatin1String(t.colunas)).arg(aMao).arg(QLatin1String(t.valores)));
        ta.commit();
        // The other draws past it, in code and by the trigger (no key, or 0).
        EXPECT_EQ(nextKey(tb, gerador), aMao + 1);
        exec(b, tb, QStringLiteral("insert into %1 (%2) values (%3)").arg(tabela, QLatin1String(t.colunas), QLatin1String(t.valores)));
        exec(b, tb, insere.arg(tabela, chave, QLatin1String(t.colunas)).arg(0).arg(QLatin1String(t.valores)));
        EXPECT_EQ(value(b, tb, QStringLiteral("select list(%1) from (select %1 from %2 where %1 > %3 order by 1)")
                                   .arg(chave, tabela)
                                   .arg(aMao)),
                  QStringLiteral("%1,%2").arg(aMao + 2).arg(aMao + 3));
        // A key below the generator leaves it where it is.
        exec(b, tb, insere.arg(tabela, chave, QLatin1String(t.colunas)).arg(aMao - 50).arg(QLatin1String(t.valores)));
        EXPECT_EQ(nextKey(tb, gerador), aMao + 4);
        tb.commit();
    }
}

TEST_F(Keys, NegativeKeysCountDownAndAHandWrittenOneMovesThemToo)
{
    const qint64 primeiro = nextKey(ta, QStringLiteral("GEN_SIS_FORMULARIO_NEG"), -1);
    EXPECT_LT(primeiro, 0);
    EXPECT_EQ(nextKey(tb, QStringLiteral("GEN_SIS_FORMULARIO_NEG"), -1), primeiro - 1);
    exec(a, ta, QStringLiteral("insert into SIS_FORMULARIO (ID_FORM, NM_FORM, ID_APLICATIVO) values (%1, 'frmChave', 1)")
                    .arg(primeiro - 40));
    EXPECT_EQ(nextKey(tb, QStringLiteral("GEN_SIS_FORMULARIO_NEG"), -1), primeiro - 41);
}

TEST_F(Keys, EveryTableKeyedByOneIntegerColumnHasItsGenerator)
{
    // Fixed lists, the one-row parameters, the copies keyed by another
    // table's key and the transactions' temporary tables take no keys of
    // their own.
    Query q(&a, &ta);
    q.setSql(QStringLiteral(
        "select trim(rc.rdb$relation_name) from rdb$relation_constraints rc"
        " join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name"
        " join rdb$relation_fields rf on rf.rdb$relation_name = rc.rdb$relation_name and rf.rdb$field_name = s.rdb$field_name"
        " join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
        " where rc.rdb$constraint_type = 'PRIMARY KEY' and f.rdb$field_type in (7, 8, 16) and f.rdb$field_scale = 0"
        " and (select count(*) from rdb$index_segments s2 where s2.rdb$index_name = rc.rdb$index_name) = 1"
        " and rc.rdb$relation_name not starting with 'FIX_'"
        " and (select r.rdb$relation_type from rdb$relations r where r.rdb$relation_name = rc.rdb$relation_name) not in (4, 5)"
        " and rc.rdb$relation_name not in ('TAB_PARAMETRO', 'CAD_PESSOA_BUSCA', 'CAD_PRODUTO_ESTOQUE',"
        " 'MOV_NF_COMERCIO_IBS_CBS')"
        " order by 1"));
    q.open();
    q.fetchAll();
    ASSERT_GT(q.recordCount(), 80);
    // The rights catalogue's trigger also counts negative keys down from a
    // second generator; every other table has exactly one.
    QStringList semGerador;
    for (q.first(); !q.eof(); q.next()) {
        const QString tabela = q.field(0).asString();
        if (tabela == QLatin1String("SIS_FORMULARIO") || tabela == QLatin1String("SIS_COMPONENTE"))
            continue;
        try {
            keyGeneratorOf(tb, tabela);
        } catch (const DatabaseError& e) {
            semGerador << e.message();
        }
    }
    EXPECT_TRUE(semGerador.isEmpty()) << semGerador.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Keys, NamesThatAreNoGeneratorAreRefused)
{
    for (const char* nome : {"GEN_X; delete from CAD_PESSOA", "", "1GEN", "GEN X", "GEN_TAB_PAIS_ID)"}) {
        SCOPED_TRACE(nome);
        EXPECT_THROW(nextKey(ta, QString::fromLatin1(nome)), DatabaseError);
    }
    EXPECT_THROW(nextKey(ta, QStringLiteral("GEN_TAB_PAIS_ID"), 0), DatabaseError);
    EXPECT_THROW(keyGeneratorOf(ta, QStringLiteral("CAD_PESSOA_BUSCA")), DatabaseError) << "keyed by the person's key";
}

}  // namespace
