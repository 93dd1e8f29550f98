#include "EstoqueFixture.h"

#include "platform/db/Migrations.h"
#include "platform/db/Sql.h"
#include "stock/UnFuncoesEstoque.h"

#include <gtest/gtest.h>

using namespace estoque;

namespace {

class ColetaMarcasSuite : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        limpa();
    }
};

// What an attachment of its own meets reading every mark: the marks it
// counts, and the old versions it had to purge or expunge on the way
// ("marks|garbage").
QString leituraDasMarcas(const QString& banco)
{
    return testsupport::readFromSecondAttachment(
        banco,
        QStringLiteral("execute block returns (r varchar(40)) as declare n integer; declare lixo bigint; begin"
                       " select count(*) from MOV_PRODUTO_ESTOQUE_MARCA into :n;"
                       " select r.mon$record_purges + r.mon$record_expunges from mon$attachments a"
                       " inner join mon$record_stats r on (r.mon$stat_id = a.mon$stat_id)"
                       " where a.mon$attachment_id = current_connection into :lixo;"
                       " r = n || '|' || lixo; suspend; end"));
}

// The fold deletes the marks it folds; the collection that follows its
// commit leaves none of those versions for the next reader, who reads the
// marks left without cleaning anything.
TEST_F(ColetaMarcasSuite, ONextReaderAfterTheFoldFindsNoGarbage)
{
    const QDate dia(2024, 3, 1);
    for (int op = 1; op <= 30; ++op) {
        operacao(op, 1 + op % 2, op % 3 == 0 ? 2 : 1, dia.addDays(op % 7));
        linha(op, op, 1 + op % 4, "2", op % 3 == 0 ? "0" : "10");
    }
    commit();
    const int antes = valor(QStringLiteral("select count(*) from MOV_PRODUTO_ESTOQUE_MARCA")).toInt();
    ASSERT_GT(antes, 0);
    sql(QStringLiteral("execute procedure ESTOQUE_INCORPORA_MARCAS(null)"));
    commit();
    stock::ColetaMarcasIncorporadas(shared::mainConnection().IBDezeridi);
    const QStringList leitura = leituraDasMarcas(databasePath()).split(QLatin1Char('|'));
    ASSERT_EQ(leitura.size(), 2);
    EXPECT_LT(leitura[0].toInt(), antes);
    EXPECT_EQ(leitura[1], QStringLiteral("0")) << "the reader after the fold cleaned old versions";
}

// The stock of every product in every company, as the views add summary
// rows and unfolded marks ("product company stock entries exits").
QString estoques()
{
    return linhas(QStringLiteral("select ID_PRODUTO || ' ' || ID_EMPRESA || ' ' || QT_ESTOQUE_ATUAL || ' '"
                                 " || QT_ENTRADA_PEND || ' ' || QT_SAIDA_PEND from VW_PRODUTO_ESTOQUE_EMPRESA"
                                 " order by ID_PRODUTO, ID_EMPRESA"))
        .join(QLatin1Char('/'));
}

// Right after an operation commits its marks are folded on a transaction of
// their own: the operation's products keep no marks, the others keep
// theirs, and every stock reads the same. While the lock row is held
// elsewhere the fold gives up at once and leaves the marks.
TEST_F(ColetaMarcasSuite, TheFoldAfterAnOperationTakesItsProductsMarksWithoutWaiting)
{
    const QDate dia(2024, 3, 1);
    operacao(1, 1, 1, dia);
    linha(1, 1, 1, "5", "10");
    linha(2, 1, 2, "3", "10");
    operacao(2, 1, 2, dia.addDays(1));
    linha(3, 2, 1, "2", "0");
    linha(4, 2, 3, "1", "0");
    // Product 3 was sold often since it was last folded.
    for (int op = 3; op <= 40; ++op) {
        operacao(op, 1, 2, dia.addDays(2));
        linha(op + 10, op, 3, "1", "0");
    }
    commit();
    const QString antes = estoques();
    const QString marcasDe = QStringLiteral("select count(*) from MOV_PRODUTO_ESTOQUE_MARCA where ID_PRODUTO = %1");
    ASSERT_NE(valor(marcasDe.arg(3)), QStringLiteral("0"));

    {
        // Another workstation's recalculation holds the lock row.
        platform::db::Database outra;
        outra.setDatabaseName(databasePath());
        outra.connect();
        platform::db::Transaction trava(&outra, platform::db::Transaction::EndAction::Rollback);
        ASSERT_EQ(platform::db::exec(trava, QStringLiteral("update SIS_TRAVA_ESTOQUE set DH_INICIO = current_timestamp"
                                                           " where NM_TRAVA = 'RECALCULO'")),
                  1);
        EXPECT_FALSE(stock::IncorporaMarcasOperacao(shared::mainConnection().IBDezeridi, 2));
        EXPECT_NE(valor(marcasDe.arg(3)), QStringLiteral("0"));
        trava.rollback();
        outra.disconnect();
    }

    EXPECT_TRUE(stock::IncorporaMarcasOperacao(shared::mainConnection().IBDezeridi, 2));
    EXPECT_EQ(valor(marcasDe.arg(1)), QStringLiteral("0"));
    EXPECT_EQ(valor(marcasDe.arg(3)), QStringLiteral("0"));
    EXPECT_NE(valor(marcasDe.arg(2)), QStringLiteral("0")) << "a product of another operation lost its marks";
    EXPECT_EQ(estoques(), antes);
    // The days the folded marks named stay due for the average cost.
    EXPECT_EQ(valor(QStringLiteral("select cast(min(DT_ATUALIZAR) as varchar(10)) from VW_ESTOQUE_ATUALIZAR where ID_PRODUTO = 3")),
              dia.addDays(1).toString(Qt::ISODate));
}

// An installation that upgrades with marks never folded: the upgrade folds
// them all and collects what it deleted, so the first reader afterwards
// (the first operation calculated) neither folds a product's history nor
// cleans anything; every stock reads the same and the days the marks named
// stay due for the next recalculation.
TEST_F(ColetaMarcasSuite, TheUpgradeFoldsTheMarksLeftAndCollectsThem)
{
    const QDate dia(2024, 3, 1);
    for (int op = 1; op <= 30; ++op) {
        operacao(op, 1 + op % 2, op % 3 == 0 ? 2 : 1, dia.addDays(op % 7));
        linha(op, op, 1 + op % 4, "2", op % 3 == 0 ? "0" : "10");
    }
    commit();
    const QString antes = estoques();
    const QString devidos = QStringLiteral("select list(ID_PRODUTO || ' ' || DT_ATUALIZAR, ',') from"
                                           " (select ID_PRODUTO, min(DT_ATUALIZAR) DT_ATUALIZAR from VW_ESTOQUE_ATUALIZAR"
                                           " group by ID_PRODUTO order by ID_PRODUTO)");
    const QString devidosAntes = valor(devidos);
    ASSERT_NE(valor(QStringLiteral("select count(*) from MOV_PRODUTO_ESTOQUE_MARCA")), QStringLiteral("0"));

    // The upgrade: the catch-up's migrations, as a database from before them
    // has them pending.
    sql(QStringLiteral("delete from SIS_MIGRACAO where NM_MIGRACAO starting with '1692_' or NM_MIGRACAO starting with '1693_'"));
    commit();
    {
        platform::db::Database atualizacao;
        atualizacao.setDatabaseName(databasePath());
        atualizacao.connect();
        EXPECT_EQ(platform::db::MigrationRunner().apply(atualizacao).size(), 2);
        atualizacao.disconnect();
    }
    EXPECT_EQ(leituraDasMarcas(databasePath()), QStringLiteral("0|0")) << "marks left, or the first reader cleaned old versions";
    EXPECT_EQ(estoques(), antes);
    EXPECT_EQ(valor(devidos), devidosAntes);
}

}  // namespace
