#include "data/UnDmDezeridi.h"
#include "platform/db/Sql.h"
#include "products/UnDemandaProduto.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using platform::Decimal;
using platform::db::DataSet;

namespace {

class DemandaProduto : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (1, 'P-01', 'Parafuso', 'UN')"),
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        dm = std::make_unique<TDmDezeridi>();
        products::InstalaRegrasDemanda(*dm);
    }
    void TearDown() override
    {
        dm.reset();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    static Decimal dec(const DataSet& ds, const char* campo) { return ds.fieldByName(QString::fromLatin1(campo)).asDecimal(); }
    static int num(const DataSet& ds, const char* campo) { return ds.fieldByName(QString::fromLatin1(campo)).asInteger(); }

    std::unique_ptr<TDmDezeridi> dm;
};

TEST_F(DemandaProduto, HistoricoMostraVarejoMediasEDiasComEstoque)
{
    // month, year: operations (all, wholesale), quantities (all, wholesale,
    // atypical), sales value, cost, days without stock
    testsupport::execute({
        QStringLiteral("insert into MOV_DEMANDA_PRODUTO (ID_PRODUTO, NO_MES, NO_ANO, QT_OPERACAO_VENDA, QT_OPERACAO_VENDA_ATACADO, "
                       "QT_VENDA, QT_VENDA_ATACADO, QT_VENDA_ATIPICA, VL_VENDA, VL_CMV, QT_DIAS_ZERADO) values "
                       "(1, 2, 2024, 10, 4, 100, 40, 5, 1000, 600, 3)"),
        QStringLiteral("insert into MOV_DEMANDA_PRODUTO (ID_PRODUTO, NO_MES, NO_ANO, QT_OPERACAO_VENDA, QT_OPERACAO_VENDA_ATACADO, "
                       "QT_VENDA, QT_VENDA_ATACADO, QT_VENDA_ATIPICA, VL_VENDA, VL_CMV, QT_DIAS_ZERADO) values "
                       "(1, 2, 2023, 10, 0, 0, 0, 0, 500, 600, 0)"),
        QStringLiteral("insert into MOV_DEMANDA_PRODUTO (ID_PRODUTO, NO_MES, NO_ANO, QT_OPERACAO_VENDA, QT_OPERACAO_VENDA_ATACADO, "
                       "QT_VENDA, QT_VENDA_ATACADO, VL_VENDA, VL_CMV, QT_DIAS_ZERADO) values "
                       "(1, 12, 2023, 3, 3, 7.5, 7.5, 0, 0, 31)"),
    });
    auto& h = dm->IBQ_MovDemandaProduto;
    h.setSql(QStringLiteral("select * from MOV_DEMANDA_PRODUTO where ID_PRODUTO = :idProduto order by NO_ANO desc, NO_MES"));
    platform::db::bind(h, {{"idProduto", 1}});
    h.open();
    h.fetchAll();
    ASSERT_EQ(h.recordCount(), 3);

    // February 2024 with 3 days without stock.
    h.first();
    EXPECT_EQ(num(h, "QT_DIAS_COM_ESTOQUE"), 26);
    EXPECT_EQ(num(h, "QT_OPERACAO_VAREJO"), 6);
    EXPECT_EQ(dec(h, "QT_VENDA_VAREJO"), Decimal::fromInt64(60));
    EXPECT_EQ(dec(h, "VL_MEDIA_VAREJO"), Decimal::fromInt64(10));
    EXPECT_EQ(dec(h, "VL_MEDIA_ATACADO"), Decimal::fromInt64(10));
    EXPECT_EQ(dec(h, "VL_PRECO_MEDIO"), Decimal::fromInt64(10));
    EXPECT_EQ(dec(h, "QT_VENDAS_NORMAIS"), Decimal::fromInt64(95));
    EXPECT_EQ(dec(h, "VL_CUSTO_MEDIO_VENDA"), Decimal::fromInt64(6));

    // February 2023: ten operations, nothing sold, a sales value: every
    // average is 0, never a division by zero.
    h.next();
    EXPECT_EQ(num(h, "QT_DIAS_COM_ESTOQUE"), 28);
    EXPECT_EQ(dec(h, "VL_PRECO_MEDIO"), Decimal());
    EXPECT_EQ(dec(h, "VL_MEDIA_VAREJO"), Decimal());
    EXPECT_EQ(dec(h, "VL_MEDIA_ATACADO"), Decimal());
    EXPECT_EQ(dec(h, "VL_CUSTO_MEDIO_VENDA"), Decimal());

    // December 2023, all of it wholesale, a month without stock.
    h.next();
    EXPECT_EQ(num(h, "QT_DIAS_COM_ESTOQUE"), 0);
    EXPECT_EQ(num(h, "QT_OPERACAO_VAREJO"), 0);
    EXPECT_EQ(dec(h, "VL_MEDIA_VAREJO"), Decimal());
    EXPECT_EQ(dec(h, "VL_MEDIA_ATACADO"), Decimal::fromSql(QStringLiteral("2.5")));
    EXPECT_EQ(dec(h, "VL_PRECO_MEDIO"), Decimal());
}

TEST_F(DemandaProduto, PrevisaoGravadaComASituacaoDaGravacao)
{
    auto& p = dm->IBQ_DemandaPrevistaProduto;
    p.open();
    p.insert();
    p.setFieldValue(QStringLiteral("ID_PRODUTO"), 1);
    p.setFieldValue(QStringLiteral("NO_MES"), 3);
    p.setFieldValue(QStringLiteral("NO_ANO"), 2024);
    p.setFieldValue(QStringLiteral("QT_DEMANDA_PREVISTA"), 12);
    p.setFieldValue(QStringLiteral("ID_SITUACAO_PREVISAO"), 7);
    p.post();
    p.applyUpdates();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ID_SITUACAO_PREVISAO from MOV_DEMANDA_PREVISTA where ID_PRODUTO = 1")),
              QStringLiteral("-194"));
    // Again on an edit.
    p.edit();
    p.setFieldValue(QStringLiteral("ID_SITUACAO_PREVISAO"), 7);
    p.post();
    p.applyUpdates();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ID_SITUACAO_PREVISAO from MOV_DEMANDA_PREVISTA where ID_PRODUTO = 1")),
              QStringLiteral("-194"));
}

}  // namespace
