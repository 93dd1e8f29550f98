#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "products/UnPrecosProduto.h"
#include "products/UnRegrasCodigoProduto.h"
#include "products/UnRegrasProduto.h"
#include "products/forms/ProductsForms.h"
#include "products/forms/UnPrecoProQuantidade.h"
#include "products/forms/UnPrecosQuantidadeProdutoAba.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "support/forms/ScreenSuite.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using platform::db::DataSetState;
using platform::ui::Script;
using testsupport::dec;

QString umQuantidade(const QString& sql)
{
    auto& c = shared::mainConnection();
    platform::db::Transaction tr(&c.IBDezeridi);
    platform::db::Query q(&c.IBDezeridi, &tr);
    q.setSql(sql);
    q.open();
    const QString v = q.eof() || q.field(0).isNull() ? QString() : q.field(0).asString().trimmed();
    q.close();
    tr.commit();
    return v;
}

// Types into an edit and leaves it, as a user does.
void digitaQuantidade(QLineEdit* edit, const char* texto)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::fromLatin1(texto));
    emit edit->editingFinished();
}

// Product 81 (retail 100, base 40) with the price by quantity 82 (from 10,
// 90, 10 %, markup 2.25) and the row 83 left empty.
class PrecosQuantidadeTelas : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("precos-quantidade-telas"); }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({
            "delete from CAD_PRODUTO_PRECO_QTD",
            "delete from CAD_PRODUTO where ID_PRODUTO = 81",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA, VL_PRECO_BASE) "
            "values (81, 'P-81', 'Parafuso', 'UN', 100, 40)",
            "insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA, PO_DESCONTO, VL_MARKUP, "
            "ST_LOJA_VIRTUAL) values (82, 81, 10, 90, 10, 2.25, 'N')",
            "insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO) values (83, 81)",
        });
        shared::mainConnection().IBTransaction.commit();
        products::forms::installProductsForms();
        dmProdutos = new TdmProdutos;
        products::InstalaRegrasProduto(*dmProdutos);
        products::InstalaRegrasCodigoProduto(*dmProdutos);
        products::InstalaRegrasPrecosProduto(*dmProdutos);
        mostra();
        shared::displayMasks().sMascaraValor = QStringLiteral("###,##0.00");
        // The product current in the register.
        dmProdutos->IBQ_Produto.open();
        ASSERT_TRUE(dmProdutos->IBQ_Produto.locate(QStringLiteral("ID_PRODUTO"), 81));
        aba = std::make_unique<TfraPrecosQuantidadeProduto>();
        aba->mostraProduto(81);
    }

    void TearDown() override
    {
        aba.reset();
        ScreenSuite::TearDown();
        delete dmProdutos;
        dmProdutos = nullptr;
    }

    TfrmPrecoProQuantidade* dialogo() const { return qobject_cast<TfrmPrecoProQuantidade*>(aba->dialogo()); }
    QString linhas() const
    {
        return umQuantidade(QStringLiteral("select list(QT_MINIMA || '/' || PC_VENDA || '/' || PO_DESCONTO || '/' || cast(VL_MARKUP as numeric(9, 6)), ';') from "
                                 "(select * from CAD_PRODUTO_PRECO_QTD where ID_PRODUTO = 81 order by QT_MINIMA)"));
    }

    std::unique_ptr<TfraPrecosQuantidadeProduto> aba;
};

TEST_F(PrecosQuantidadeTelas, ListaSemLinhasVaziasESomenteLeitura)
{
    EXPECT_EQ(aba->lista().recordCount(), 1) << "the empty row 83 is removed as the list is read";
    EXPECT_EQ(umQuantidade(QStringLiteral("select count(*) from CAD_PRODUTO_PRECO_QTD where ID_PRODUTO_PRECO_QTD = 83")), QStringLiteral("0"));
    EXPECT_TRUE(aba->btnIncluirPrecoQtd->isEnabled());
    EXPECT_TRUE(aba->btnAlterarPrecoQtd->isEnabled());
    aba->setSomenteLeitura(true);
    for (QPushButton* b : {aba->btnIncluirPrecoQtd, aba->btnAlterarPrecoQtd, aba->btnExcluirPrecoQtd})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    aba->setSomenteLeitura(false);
    aba->mostraProduto(0);
    EXPECT_FALSE(aba->btnIncluirPrecoQtd->isEnabled());
    EXPECT_FALSE(aba->btnAlterarPrecoQtd->isEnabled());
}

// "Incluir (1)": a new row of the product; a discount typed gives the price
// and the markup; closing the dialog saves the row and the list shows it.
TEST_F(PrecosQuantidadeTelas, IncluiPeloDialogoEFecharGrava)
{
    clica(aba->btnIncluirPrecoQtd);
    TfrmPrecoProQuantidade* d = dialogo();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Preço do Produto por Quantidade"));
    EXPECT_EQ(d->PrecoVarejo, dec("100"));
    EXPECT_EQ(d->PrecoCusto, dec("40"));
    auto& ds = dmProdutos->IBQ_ProdutoPrecoQtd;
    ASSERT_EQ(ds.state(), DataSetState::Insert);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 81);
    digitaQuantidade(d->edtQtdeMinima, "20");
    digitaQuantidade(d->edtDesconto, "15");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("PC_VENDA")).asDecimal(), dec("85"));
    EXPECT_DOUBLE_EQ(ds.fieldByName(QStringLiteral("VL_MARKUP")).asDouble(), 2.125);
    d->close();
    testsupport::liberaFechadas();
    EXPECT_EQ(dialogo(), nullptr);
    EXPECT_EQ(linhas(), QStringLiteral("10/90.0000/10.00/2.250000;20/85.0000/15.00/2.125000"));
    EXPECT_EQ(aba->lista().recordCount(), 2);
    EXPECT_GT(umQuantidade(QStringLiteral("select max(ID_PRODUTO_PRECO_QTD) from CAD_PRODUTO_PRECO_QTD")).toInt(), 83)
        << "the key comes from the generator";
}

// "Alterar (1)": the row in edit; a price typed gives discount and markup;
// the toolbar's Salvar stores it.
TEST_F(PrecosQuantidadeTelas, AlteraPeloDialogoESalva)
{
    ASSERT_TRUE(aba->lista().locate(QStringLiteral("ID_PRODUTO_PRECO_QTD"), 82));
    clica(aba->btnAlterarPrecoQtd);
    TfrmPrecoProQuantidade* d = dialogo();
    ASSERT_NE(d, nullptr);
    auto& ds = dmProdutos->IBQ_ProdutoPrecoQtd;
    ASSERT_EQ(ds.state(), DataSetState::Edit);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_PRODUTO_PRECO_QTD")).asInteger(), 82);
    digitaQuantidade(d->edtMarkup, "2");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("PC_VENDA")).asDecimal(), dec("80"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("PO_DESCONTO")).asDecimal(), dec("20"));
    clica(mw->bttSalvar);
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    EXPECT_EQ(linhas(), QStringLiteral("10/80.0000/20.00/2.000000"));
    d->close();
    testsupport::liberaFechadas();
    EXPECT_EQ(aba->lista().fieldByName(QStringLiteral("PC_VENDA")).asDecimal(), dec("80"));
}

// "Excluir (1)": No keeps the row, Yes deletes it for good.
TEST_F(PrecosQuantidadeTelas, ExcluiPerguntando)
{
    Script::clearShown();
    responde(platform::ui::No);
    clica(aba->btnExcluirPrecoQtd);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("Deseja excluir este Preço do Produto por Quantidade ?"));
    EXPECT_EQ(linhas(), QStringLiteral("10/90.0000/10.00/2.250000"));
    responde(platform::ui::Yes);
    clica(aba->btnExcluirPrecoQtd);
    EXPECT_EQ(linhas(), QString());
    EXPECT_EQ(aba->lista().recordCount(), 0);
    EXPECT_FALSE(aba->btnExcluirPrecoQtd->isEnabled());
}

}  // namespace
