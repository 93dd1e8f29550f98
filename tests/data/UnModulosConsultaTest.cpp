// The stock and Sintegra query modules: every design text returns the
// declared columns.

#include "data/UnDMEstoque.h"
#include "data/UnDMSintegra.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::db::DataSet;

namespace {

// Company 1 sells 2 units of product 10 to client 2 (operation 100, series
// 1, number 55, with freight); stock rows of company 1 for product 10 and
// for product 99, which no longer exists.
class ModulosConsulta : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'E1', 'Empresa', 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, NO_CNPJ_CPF) "
            "values (2, 'C2', 'Cliente', 'CLIENTE', 'S', '11222333000181')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_CUSTO, CD_PRODUTO_FAB) "
            "values (10, 'P10', 'PARAFUSO', 'PARAFUSO SEXTAVADO', 'UN', 6, 'F-10')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_TP_PRECO, "
            "VL_MULTIPLICADOR_PRECO) values (20, 'V', 'Venda', 2, 6, 1)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, "
            "DT_EMISSAO, DT_SINTEGRA, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL, VL_FATOR_SINTEGRA) "
            "values (100, 1, 20, 2, 3, '2025-03-10', '2025-03-10', 2, '1', 55, 1)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO, "
            "VL_TOTAL_AJUSTADO, VL_FRETE_AJUSTADO, CD_CFOP, PO_COMISSAO) values (1, 100, 10, 'PARAFUSO', 2, 20, 3.333, '5102', 0)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL) "
            "values (9001, 10, 1, '2025-03-01', 7)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL) "
            "values (9002, 99, 1, '2025-03-01', 4)",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void TearDown() override
    {
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
};

TEST_F(ModulosConsulta, EveryDesignTextReturnsTheDeclaredColumns)
{
    TdmEstoque estoque;
    TdmSintegra sintegra;
    DataSet* todas[] = {&estoque.IBQ_NossaEmpresa,      &estoque.IBQ_Fabricante,         &estoque.IBQ_TipoProduto,
                        &estoque.IBQ_GrupoProduto,      &estoque.IBQ_AplicacaoProduto,   &estoque.IBQ_Produtos,
                        &estoque.IBQ_Produtos_Fabricante, &sintegra.IBQ_NOSSA_EMPRESA,   &sintegra.IBQ_EMPRESA,
                        &sintegra.IBQ_ENDERECO,         &sintegra.IBQ_CONTATO_PESSOA,    &sintegra.IBQ_NF_COMERCIO,
                        &sintegra.IBQ_NF_COMERCIO_51,   &sintegra.IBQ_NF_COMERCIO_53,    &sintegra.IBQ_NF_COMERCIO_54,
                        &sintegra.IBQ_REGISTRO_60,      &sintegra.IBQ_REGISTRO_60A,      &sintegra.IBQ_NF_COMERCIO_75};
    for (DataSet* ds : todas) {
        SCOPED_TRACE(ds->objectName.toStdString());
        EXPECT_FALSE(ds->active()) << "closed at creation";
        EXPECT_FALSE(ds->fieldDefs().empty());
        if (ds == &estoque.IBQ_Produtos || ds == &estoque.IBQ_Produtos_Fabricante) {
            ds->setParam(QStringLiteral("idEmpresa"), 1);
            ds->setParam(QStringLiteral("DataMovimento"), QDate(2025, 3, 31));
        }
        if (ds == &sintegra.IBQ_EMPRESA || ds == &sintegra.IBQ_ENDERECO || ds == &sintegra.IBQ_CONTATO_PESSOA)
            ds->setParam(QStringLiteral("id_pessoa"), 2);
        EXPECT_NO_THROW(ds->open());
        ds->close();
    }

    // The operation shows in the summaries, never in type 53's design text.
    sintegra.IBQ_NF_COMERCIO.open();
    ASSERT_FALSE(sintegra.IBQ_NF_COMERCIO.eof());
    EXPECT_EQ(sintegra.IBQ_NF_COMERCIO.fieldByName(QStringLiteral("VALOR_TOTAL")).asDecimal(), platform::Decimal::fromInt64(20));
    EXPECT_EQ(sintegra.IBQ_NF_COMERCIO.fieldByName(QStringLiteral("ST_NFE_DENEGADA")).asString(), QStringLiteral("N"));
    sintegra.IBQ_NF_COMERCIO_53.open();
    EXPECT_TRUE(sintegra.IBQ_NF_COMERCIO_53.eof());
    EXPECT_EQ(sintegra.IBQ_NF_COMERCIO_53.recordCount(), 0);
}

TEST_F(ModulosConsulta, TheStockByManufacturerKeepsARowWhoseProductWent)
{
    TdmEstoque estoque;
    auto& ds = estoque.IBQ_Produtos_Fabricante;
    ds.setParam(QStringLiteral("idEmpresa"), 1);
    ds.setParam(QStringLiteral("DataMovimento"), QDate(2025, 3, 31));
    ds.open();
    QStringList linhas;
    for (ds.first(); !ds.eof(); ds.next())
        linhas << ds.fieldByName(QStringLiteral("CD_PRODUTO")).asString() + QLatin1Char(':')
                      + ds.fieldByName(QStringLiteral("ESTOQUEATUAL")).asDecimal().toBrazilian(3, false);
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral(":4,000"), QStringLiteral("P10:7,000")}));
}

}  // namespace
