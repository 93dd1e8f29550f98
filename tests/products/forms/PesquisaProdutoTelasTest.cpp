#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "products/forms/ProductsForms.h"
#include "products/forms/UnPesquisaAvancadaProduto.h"
#include "products/forms/UnPesquisaProdutoComercio.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;

void selecionaGrupo(TfrmPesquisaProdutoComercio& d) { d.cbGrupoProduto->setCurrentIndex(d.cbGrupoProduto->findData(7)); }

// Three products: PARAFUSO (for sale, in stock), ARRUELA (not for sale) and
// PORCA (for sale, not for purchase); seller 50 sees PARAFUSO and ARRUELA
// only; user 51 is advised to see only products for sale.
class PesquisaProdutoTelas : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "delete from CAD_PRODUTO_ESTOQUE",
            "delete from CAD_PRODUTO",
            "delete from TAB_NAT_OPERACAO",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_UNIDADE, ST_VENDA,"
            " ST_DISPONIVEL_COMPRA, VL_VENDA, ID_GR_PRODUTO) values (1, 'PAR001', 'NF1', 'PARAFUSO SEXTAVADO', 'UN', 'S', 'S', 1234.5678, 7)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA, ST_DISPONIVEL_COMPRA)"
            " values (3, 'AR_01', 'ARRUELA D''AGUA', 'UN', 'N', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA, ST_DISPONIVEL_COMPRA)"
            " values (2, 'POR01', 'PORCA', 'UN', 'S', 'N')",
            "insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL) values (1, 1500.25)",
            "insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO) values (7, 'FIXADORES')",
            "insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_PRO_VENDA) values (50, 1, 'VEND', 'S')",
            "insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_PRO) values (51, 1, 'SUGERE', 'S')",
            "insert into CAD_PRODUTO_USUARIO (ID_USUARIO, ID_PRODUTO) values (50, 1)",
            "insert into CAD_PRODUTO_USUARIO (ID_USUARIO, ID_PRODUTO) values (50, 3)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ST_APENAS_PROD_DISP_VENDA, ST_APENAS_PROD_DISP_COMPRA) values (10, 'V01', 'Venda', 2, 'S', 'N')",
            "update TAB_PARAMETRO set FM_MASCARA_VALOR = ' ###,##0.00 ', FM_MASCARA_QUANTIDADE = '###,##0.000'",
        });
        // The searches read on the general transaction, which sees committed rows.
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        products::forms::installProductsForms();
    }
    void TearDown() override
    {
        ui::Script::clearShown();
        ScreenSuite::TearDown();
    }

    static QString chaves(const TfrmPesquisaProdutoComercio& d)
    {
        QStringList out;
        for (int r = 0; r < d.DBGrid1->rowCount(); ++r)
            out << d.DBGrid1->item(r, 0)->data(Qt::UserRole).toString();
        return out.join(QLatin1Char(','));
    }

    // SelecionaProduto with the dialog driven by `passos` once shown.
    static int seleciona(bool venda, bool compra, int natureza, int usuario,
                         const std::function<void(TfrmPesquisaProdutoComercio&)>& passos)
    {
        ui::Script::queueDialog([&](QDialog& dialogo) {
            auto& d = dynamic_cast<TfrmPesquisaProdutoComercio&>(dialogo);
            d.it_iidUsuario = usuario;
            d.show();
            passos(d);
            const int r = d.result();
            d.hide();
            return r;
        });
        return SelecionaProduto(venda, compra, natureza);
    }
};

// Typed words, Enter to search, Down and Enter on the grid: the key comes back.
TEST_F(PesquisaProdutoTelas, PeloTecladoDevolveOProdutoEscolhido)
{
    const int id = seleciona(false, false, 0, 0, [](TfrmPesquisaProdutoComercio& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Pesquisa de Produtos"));
        EXPECT_EQ(d.focusWidget(), d.mePalavraChave);
        QTest::keyClick(d.mePalavraChave, Qt::Key_Return);  // no criterion: every product
        EXPECT_EQ(chaves(d), QStringLiteral("3,1,2"));
        EXPECT_EQ(d.Label10->text(), QStringLiteral("3"));
        EXPECT_EQ(d.focusWidget(), d.DBGrid1);
        // Price and stock through the parameters' masks, the stock from its row.
        EXPECT_EQ(d.DBGrid1->item(1, 3)->text(), QStringLiteral("1.234,57"));
        EXPECT_EQ(d.DBGrid1->item(1, 4)->text(), QStringLiteral("1.500,250"));
        EXPECT_EQ(d.DBGrid1->item(0, 4)->text(), QStringLiteral("0,000"));

        QTest::keyClicks(d.meProduto, QStringLiteral("X"));
        d.ckbProdutoDispCompra->setChecked(true);
        QTest::keyClick(d.DBGrid1, Qt::Key_F3);  // clears criteria and result
        EXPECT_EQ(d.DBGrid1->rowCount(), 0);
        EXPECT_EQ(d.meProduto->text(), QString());
        EXPECT_FALSE(d.ckbProdutoDispCompra->isChecked());
        EXPECT_EQ(d.focusWidget(), d.mePalavraChave);
        EXPECT_EQ(d.Label10->text(), QStringLiteral("0"));
        QTest::keyClicks(d.mePalavraChave, QStringLiteral("sext"));
        QTest::keyClick(d.mePalavraChave, Qt::Key_F12);
        EXPECT_EQ(chaves(d), QStringLiteral("1"));
        QTest::keyClick(d.DBGrid1, Qt::Key_Return);
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    EXPECT_EQ(id, 1);
}

TEST_F(PesquisaProdutoTelas, FecharSemConfirmarDevolveZero)
{
    EXPECT_EQ(seleciona(false, false, 0, 0,
                        [](TfrmPesquisaProdutoComercio& d) {
                            QTest::keyClick(d.mePalavraChave, Qt::Key_Return);
                            QTest::keyClick(d.DBGrid1, Qt::Key_Escape);
                            EXPECT_EQ(d.result(), QDialog::Rejected);
                        }),
              0);
}

// A code typed and "Confirmar" without searching: the product of that code,
// or the dialog stays open with the code selected.
TEST_F(PesquisaProdutoTelas, ConfirmarPeloCodigoExato)
{
    EXPECT_EQ(seleciona(false, false, 0, 0,
                        [](TfrmPesquisaProdutoComercio& d) {
                            QTest::keyClicks(d.meCodigo, QStringLiteral("ar_01"));
                            EXPECT_EQ(d.meCodigo->text(), QStringLiteral("AR_01"));
                            d.BitBtn2->click();
                        }),
              3);

    // Marked "for sale only" by the caller: the product not for sale is
    // refused, an unknown code too, and the dialog goes on.
    EXPECT_EQ(seleciona(true, false, 0, 0,
                        [](TfrmPesquisaProdutoComercio& d) {
                            EXPECT_TRUE(d.ckbProdutoInativo->isChecked());
                            QTest::keyClicks(d.meCodigo, QStringLiteral("AR_01"));
                            d.BitBtn2->click();
                            EXPECT_EQ(d.result(), 0);
                            EXPECT_EQ(testsupport::mensagens().last(),
                                      QStringLiteral("Este produto não esta disponível para venda."));
                            EXPECT_EQ(d.DBGrid1->rowCount(), 0);
                            EXPECT_EQ(d.meCodigo->selectedText(), QStringLiteral("AR_01"));
                            QTest::keyClicks(d.meCodigo, QStringLiteral("AR%"));
                            d.BitBtn2->click();
                            EXPECT_EQ(testsupport::mensagens().last(), QStringLiteral("Código não Encontrado."));
                            EXPECT_EQ(d.Label10->text(), QStringLiteral("000.000"));
                            d.meCodigo->setText(QStringLiteral("PAR001"));
                            d.BitBtn2->click();
                        }),
              1);
}

// The operation type's flag and the seller's list bound the search; unticking
// the box widens neither.
TEST_F(PesquisaProdutoTelas, NaturezaEUsuarioRestringem)
{
    seleciona(false, false, 10, 50, [](TfrmPesquisaProdutoComercio& d) {
        EXPECT_TRUE(d.it_bST_APENAS_PROD_DISP_VENDA);
        EXPECT_FALSE(d.it_bST_APENAS_PROD_DISP_COMPRA);
        d.BitBtn4->click();
        EXPECT_EQ(chaves(d), QStringLiteral("1"));
        QTest::keyClick(d.DBGrid1, Qt::Key_F3);  // no row, both boxes clear
        d.meCodigo->setText(QStringLiteral("POR01"));  // for sale, not on the seller's list
        d.BitBtn2->click();
        EXPECT_EQ(testsupport::mensagens().last(), QStringLiteral("Código não Encontrado."));
        d.reject();
    });
    seleciona(false, false, 0, 50, [](TfrmPesquisaProdutoComercio& d) {
        d.BitBtn4->click();
        EXPECT_EQ(chaves(d), QStringLiteral("3,1"));
        selecionaGrupo(d);
        d.BitBtn4->click();
        EXPECT_EQ(chaves(d), QStringLiteral("1"));
        d.BitBtn3->click();  // "Nova Pesquisa": the lookup back on <TODOS>
        EXPECT_EQ(d.cbGrupoProduto->currentText(), QStringLiteral("<TODOS>"));
        d.reject();
    });
}

// A user advised to see products for sale starts with the box marked, in
// both dialogs.
TEST_F(PesquisaProdutoTelas, UsuarioSugeridoComecaComCaixaDeVenda)
{
    seleciona(false, false, 0, 51, [](TfrmPesquisaProdutoComercio& d) {
        EXPECT_TRUE(d.ckbProdutoInativo->isChecked());
        d.BitBtn4->click();
        EXPECT_EQ(chaves(d), QStringLiteral("1,2"));
        d.reject();
    });
    mw->codusuario = 51;
    ui::Script::queueDialog([](QDialog& dialogo) {
        auto& d = dynamic_cast<TfrmPesquisaAvancadaProduto&>(dialogo);
        d.show();
        EXPECT_TRUE(d.ckbProdutoInativo->isChecked());
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(mw->AbrePesquisaAvancada(QStringLiteral("TfrmPesquisaAvancadaProduto")).text, QString());
}

// The advanced search hands back a statement with its values, within the
// user's list; the typed text is a value, never statement text.
TEST_F(PesquisaProdutoTelas, PesquisaAvancadaDevolveOComando)
{
    mw->codusuario = 50;
    ui::Script::queueDialog([](QDialog& dialogo) {
        auto& d = dynamic_cast<TfrmPesquisaAvancadaProduto&>(dialogo);
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Pesquisa Avançada de Produtos"));
        EXPECT_EQ(d.cbFabricante->currentText(), QStringLiteral("<TODOS>"));
        QTest::keyClicks(d.mePalavraChave, QStringLiteral("d'agua"));
        QTest::keyClick(d.mePalavraChave, Qt::Key_Return);
        return d.result();
    });
    const shell::PesquisaSql sql = mw->AbrePesquisaAvancada(QStringLiteral("TfrmPesquisaAvancadaProduto"));
    ASSERT_FALSE(sql.text.isEmpty());
    EXPECT_FALSE(sql.text.contains(QStringLiteral("AGUA"), Qt::CaseInsensitive));
    platform::db::Query q(&shared::mainConnection().IBDezeridi);
    shell::AbrePesquisa(q, sql);
    ASSERT_FALSE(q.isEmpty());
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 3);
    q.next();
    EXPECT_TRUE(q.eof());
}

}  // namespace
