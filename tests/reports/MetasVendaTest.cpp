#include "platform/db/Sql.h"
#include "reports/UnMetasVenda.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "VendasFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace mts = reports::metas;

namespace metas_venda {

TEST(MetasVenda, MonthOfEvaluation)
{
    struct Caso {
        const char* texto;
        bool valido;
        QDate inicial, final;
    } casos[] = {
        {"03/2026", true, QDate(2026, 3, 1), QDate(2026, 3, 31)},
        {"04/2026", true, QDate(2026, 4, 1), QDate(2026, 4, 30)},
        {"02/2028", true, QDate(2028, 2, 1), QDate(2028, 2, 29)},
        {"02/2027", true, QDate(2027, 2, 1), QDate(2027, 2, 28)},
        {"13/2026", false, {}, {}},
        {"00/2026", false, {}, {}},
        {"  /    ", false, {}, {}},
        {"", false, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto m = mts::MesDeAvaliacao(QLatin1String(c.texto));
        ASSERT_EQ(m.has_value(), c.valido);
        if (m) {
            EXPECT_EQ(m->inicial, c.inicial);
            EXPECT_EQ(m->final, c.final);
        }
    }
    EXPECT_EQ(mts::MesAnteriorAvaliacao(QDate(2026, 1, 15)), QStringLiteral("12/2025"));
    EXPECT_EQ(mts::MesAnteriorAvaliacao(QDate(2026, 3, 31)), QStringLiteral("02/2026"));
}

// The sales of testvendas; targets of March 2026: seller 10 300.00 and 8
// units, seller 12 1000.00 and 10 units with stale results 999.00 and 9;
// seller 10 in February with 77.00 obtained.
class MetasVendaBanco : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute(testvendas::FixtureVendas());
        shared::mainConnection().IBTransaction.commit();
    }

protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            "delete from TAB_META_VENDA",
            "insert into TAB_META_VENDA (ID_VENDEDOR, NO_MES, NO_ANO, VL_META_VENDA, QT_META_UNIDADE) values (10, 3, 2026, 300, 8)",
            "insert into TAB_META_VENDA (ID_VENDEDOR, NO_MES, NO_ANO, VL_META_VENDA, QT_META_UNIDADE, VL_OBTIDO_VENDA, QT_OBTIDA_UNIDADE)"
            " values (12, 3, 2026, 1000, 10, 999, 9)",
            "insert into TAB_META_VENDA (ID_VENDEDOR, NO_MES, NO_ANO, VL_OBTIDO_VENDA, QT_OBTIDA_UNIDADE) values (10, 2, 2026, 77, 1)",
        });
        tr().commit();
    }
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    static platform::db::Database& db() { return shared::mainConnection().IBDezeridi; }
    static mts::MesAvaliacao marco() { return *mts::MesDeAvaliacao(QStringLiteral("03/2026")); }

    // "seller:value/units" of every row of the month, by seller.
    static QStringList linhas(int mes = 3)
    {
        tr().commit();
        QStringList r;
        for (platform::db::Rows q = platform::db::open(
                 tr(),
                 QStringLiteral("select id_vendedor, vl_obtido_venda, qt_obtida_unidade from tab_meta_venda"
                                " where no_ano = 2026 and no_mes = :m order by id_vendedor"),
                 {{QStringLiteral("m"), mes}});
             !q.eof(); q.next())
            r << QStringLiteral("%1:%2/%3").arg(q[0].asInteger()).arg(q[1].asDecimal().toSql()).arg(q[2].asInteger());
        return r;
    }
};

TEST_F(MetasVendaBanco, ObtainedResultsBySellerAndSplit)
{
    // By the main seller: 10 has 100 (document 100) + 100 (102) in 4
    // units; 11 has 50 (101, on the last day) + 10 (103); 12 had a target
    // and no sale of his own: 0. Returned, cancelled, shipment, bonus,
    // April, type "N", customer "N" and no-seller documents do not count.
    mts::AtualizaResultadosObtidos(db(), marco(), false);
    EXPECT_EQ(linhas(), (QStringList{"10:200/4", "11:60/2", "12:0/0"}));
    // A second run gives the same rows.
    mts::AtualizaResultadosObtidos(db(), marco(), false);
    EXPECT_EQ(linhas(), (QStringList{"10:200/4", "11:60/2", "12:0/0"}));
    EXPECT_EQ(linhas(2), (QStringList{"10:77/1"}));

    // Split: 102 in thirds (33.33 and 1/3 unit, which rounds to 0), 103 in
    // halves (5.00 and half a unit, which rounds to 1 each).
    mts::AtualizaResultadosObtidos(db(), marco(), true);
    EXPECT_EQ(linhas(), (QStringList{"10:133.33/3", "11:88.33/2", "12:38.33/1"}));
    mts::AtualizaResultadosObtidos(db(), marco(), true);
    EXPECT_EQ(linhas(), (QStringList{"10:133.33/3", "11:88.33/2", "12:38.33/1"}));
}

TEST_F(MetasVendaBanco, ComputedColumnsByTheDatabase)
{
    mts::AtualizaResultadosObtidos(db(), marco(), false);
    struct Caso {
        int vendedor;
        const char *metaPreco, *obtidoPreco, *poVenda, *poUnidade, *poPreco;
    } casos[] = {
        // 300 / 8 = 37.50; 200 / 4 = 50.00; 200 / 300 = 66.67 %; 4 / 8 =
        // 50 %; 50 / 37.5 = 133.33 %.
        {10, "37.5", "50", "66.67", "50", "133.33"},
        // No target: every evaluation 0.
        {11, "0", "30", "0", "0", "0"},
        // No sale: the obtained price and the evaluations 0.
        {12, "100", "0", "0", "0", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vendedor);
        const platform::db::Rows q = platform::db::open(
            tr(),
            QStringLiteral("select vl_meta_preco, vl_obtido_preco, po_meta_venda, po_meta_unidade, po_meta_preco from tab_meta_venda"
                           " where no_ano = 2026 and no_mes = 3 and id_vendedor = :v"),
            {{QStringLiteral("v"), c.vendedor}});
        ASSERT_FALSE(q.eof());
        EXPECT_EQ(q[0].asDecimal(), testsupport::dec(c.metaPreco));
        EXPECT_EQ(q[1].asDecimal(), testsupport::dec(c.obtidoPreco));
        EXPECT_EQ(q[2].asDecimal(), testsupport::dec(c.poVenda));
        EXPECT_EQ(q[3].asDecimal(), testsupport::dec(c.poUnidade));
        EXPECT_EQ(q[4].asDecimal(), testsupport::dec(c.poPreco));
    }
    // The new row's key came from the generator.
    EXPECT_GT(platform::db::scalarOr<int>(tr(), QStringLiteral("select id_meta_venda from tab_meta_venda where id_vendedor = 11"), {}, 0),
              0);
}

TEST_F(MetasVendaBanco, AFailureLeavesTheMonthAsItWas)
{
    mts::ProgressoMetas p;
    p.aposZerar = [] { throw std::runtime_error("falha"); };
    EXPECT_THROW(mts::AtualizaResultadosObtidos(db(), marco(), false, p), std::runtime_error);
    EXPECT_EQ(linhas(), (QStringList{"10:0/0", "12:999/9"}));
    // The progress steps: the zeroing, then one per seller written.
    int maximo = -1, passos = 0;
    p.aposZerar = nullptr;
    p.inicia = [&](int m) { maximo = m; };
    p.avanca = [&] { ++passos; };
    mts::AtualizaResultadosObtidos(db(), marco(), false, p);
    EXPECT_EQ(maximo, 2);
    EXPECT_EQ(passos, 3);
}

TEST_F(MetasVendaBanco, SplitSettingIsRead)
{
    testsupport::execute({"update TAB_PARAMETRO set ST_DIVIDIR_VENDA_VENDEDOR = 'S'"});
    EXPECT_TRUE(mts::DividirVendaVendedor(tr()));
    testsupport::execute({"update TAB_PARAMETRO set ST_DIVIDIR_VENDA_VENDEDOR = 'N'"});
    EXPECT_FALSE(mts::DividirVendaVendedor(tr()));
    tr().rollback();
}

}  // namespace metas_venda
