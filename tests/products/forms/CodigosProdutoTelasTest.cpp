#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "products/UnRegrasProduto.h"
#include "products/forms/ProductsForms.h"
#include "products/forms/UnCodigosProdutoAba.h"
#include "products/forms/UnCodigosProdutoDialogos.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

QString le(const QString& sql)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(sql);
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

// Product 1 "P1" with an "O" code of supplier 7 and one supplier row.
class CodigosProdutoTelas : public testsupport::ScreenSuite {
protected:
    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({"delete from CAD_PRODUTO_CODIGO", "delete from TAB_PRODUTO_FORNECEDOR", "delete from CAD_PRODUTO",
                              "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_UNIDADE) "
                              "values (1, 'P1', 'NF1', 'Parafuso', 'UN')",
                              "insert into CAD_PRODUTO_CODIGO (ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO) values (1, 7, 'O', 'F-7')",
                              "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) "
                              "values (1, 1, 7, 12.5)"});
        shared::mainConnection().IBTransaction.commit();
        products::forms::installProductsForms();
        dm = new TdmProdutos;
        dmProdutos = dm;
        dm->IBQ_Produto.open();
    }
    void TearDown() override
    {
        dmProdutos = nullptr;
        delete dm;
        ScreenSuite::TearDown();
    }
    TdmProdutos* dm = nullptr;
};

TEST_F(CodigosProdutoTelas, ListaDeCodigosEExclusao)
{
    TfraCodigosProduto aba;
    EXPECT_FALSE(aba.btnIncluirCodigo->isEnabled());  // no product yet
    aba.mostraProduto(1);
    EXPECT_EQ(aba.lblQtdeCodigo->text(), QStringLiteral("3"));
    EXPECT_EQ(aba.RxDBGrid2->item(0, 0)->text(), QStringLiteral("Código Interno"));
    EXPECT_TRUE(aba.btnExcluiCodigo->isEnabled());
    aba.setSomenteLeitura(true);
    EXPECT_FALSE(aba.btnExcluiCodigo->isEnabled());
    aba.setSomenteLeitura(false);
    // the "N" row (second, by category) is deleted: the product's code for NF is its internal code again
    aba.RxDBGrid2->setCurrentCell(1, 0);
    Script::queueAnswer(platform::ui::Yes);
    QTest::mouseClick(aba.btnExcluiCodigo, Qt::LeftButton);
    EXPECT_EQ(aba.lblQtdeCodigo->text(), QStringLiteral("2"));
    EXPECT_EQ(le(QStringLiteral("select cd_produto_fab from cad_produto where id_produto = 1")), QStringLiteral("P1"));
}

TEST_F(CodigosProdutoTelas, GerarCodigoEntregaAoDialogoDeDuplicacao)
{
    auto* tela = new TfrmParametroDuplicarProduto;
    EXPECT_EQ(tela->edtCdProduto->text(), QStringLiteral("P1"));
    EXPECT_EQ(tela->edtNm_Produto->text(), QStringLiteral("Parafuso"));
    tela->show();
    QTest::mouseClick(tela->btnGerarCodigo, Qt::LeftButton);
    auto* gerar = tela->findChild<TfrmGerarCodigoProduto*>();
    ASSERT_NE(gerar, nullptr);
    QTest::keyClicks(gerar->mskPrefixo, QStringLiteral("p"));
    EXPECT_EQ(gerar->mskPrefixo->text(), QStringLiteral("P"));
    QTest::mouseClick(gerar->btnConfirmar, Qt::LeftButton);
    EXPECT_EQ(tela->edtCdProduto->text(), QStringLiteral("P2"));
    // at once: the name is the source's
    Script::clearShown();
    QTest::mouseClick(tela->BitBtn2, Qt::LeftButton);
    QTest::mouseClick(tela->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_TRUE(Script::shown()[0].text.startsWith(QStringLiteral("Este Nome do Produto")));
    int novo = 0;
    QObject::connect(tela, &TfrmParametroDuplicarProduto::produtoDuplicado, [&novo](int id) { novo = id; });
    tela->edtNm_Produto->setText(QStringLiteral("Parafuso longo"));
    Script::clearShown();
    QTest::mouseClick(tela->BitBtn1, Qt::LeftButton);
    ASSERT_GT(novo, 1);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Produto Duplicado com Sucesso"));
    // the register's product is the copy, alone and in edit
    EXPECT_EQ(dm->IBQ_Produto.recordCount(), 1);
    EXPECT_EQ(dm->IBQ_Produto.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), novo);
    EXPECT_EQ(dm->IBQ_Produto.state(), platform::db::DataSetState::Edit);
    EXPECT_EQ(le(QStringLiteral("select count(*) from tab_produto_fornecedor where id_produto = %1").arg(novo)), QStringLiteral("1"));
    EXPECT_EQ(le(QStringLiteral("select cd_produto from cad_produto_codigo where ct_categoria = 'I' and id_produto = %1").arg(novo)),
              QStringLiteral("P2"));
    dm->IBQ_Produto.cancel();
}

}  // namespace
