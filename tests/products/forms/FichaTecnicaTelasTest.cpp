#include "data/UnDmProdutos.h"
#include "data/UndmLookUp.h"
#include "platform/core/Messages.h"
#include "products/UnRegrasComposicao.h"
#include "products/UnRegrasProduto.h"
#include "products/UnRegrasTabelaPreco.h"
#include "products/forms/ProductsForms.h"
#include "products/forms/UnPrecificacaoProduto.h"
#include "products/forms/UnRelComposicaoProdutos.h"
#include "products/forms/UnFaixaPrecoConsulta.h"
#include "products/forms/UnTabelaPreco.h"
#include "shared/UnNumeros.h"
#include "shared/MainConnection.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Product 81 "Mesa" made of 82 (2.5 at base price 1.005) and 83 (1 at 4),
// with no inputs nor services; 84 has no code. Table 85 holds 81.
class FichaTecnicaTelas : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("ficha-tecnica-telas"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_PRECO_BASE, VL_VENDA) "
            "values (81, 'M-81', 'Mesa', 'UN', 3, 20)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_PRECO_BASE) "
            "values (82, 'T-82', 'Tampo', 'PC', 1.005)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_PRECO_BASE) "
            "values (83, 'P-83', 'Pé', 'UN', 4)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (84, 'Sem código', 'UN')",
            "insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, QT_UTILIZADA,"
            " NO_ITEM) values (86, 81, 82, 2.5, 1)",
            "insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, QT_UTILIZADA,"
            " NO_ITEM) values (87, 81, 83, 1, 2)",
            "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA) values (85, 'BALCÃO', 'S')",
            "insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO)"
            " values (85, 85, 81, 10, 'S')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        products::forms::installProductsForms();
        dmLookUp = new TdmLookUp;
        dmProdutos = new TdmProdutos;
        products::InstalaRegrasTabelaPreco(*dmProdutos);
        products::InstalaRegrasComposicao(*dmProdutos);
        mostra();
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete dmProdutos;
        dmProdutos = nullptr;
        delete dmLookUp;
        dmLookUp = nullptr;
    }
};

TEST_F(FichaTecnicaTelas, FichaCalculaOsTotaisEAtualizaOPrecoBase)
{
    auto* tela = qobject_cast<TfrmPrecificacaoProduto*>(abre(QStringLiteral("TfrmPrecificacaoProduto")));
    ASSERT_NE(tela, nullptr);
    tela->setProperty("itIdProduto", 81);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Ficha Técnica do Produto - M-81 - Mesa"));
    // 2.5 x 1.005 = 2.5125 on its line, 2.51 in the total.
    EXPECT_EQ(tela->lblCustoComponentes->text(), QStringLiteral("6,51"));
    tela->pc->setCurrentIndex(1);
    EXPECT_EQ(dmProdutos->IBQ_ProdutoMateriaPrima.recordCount(), 2);
    dmProdutos->IBQ_ProdutoMateriaPrima.first();
    EXPECT_EQ(dmProdutos->IBQ_ProdutoMateriaPrima.fieldByName(QStringLiteral("calcValorTotal")).asDecimal(),
              platform::Decimal::fromSql(QStringLiteral("2.5125")));
    EXPECT_EQ(tela->lblNovo[0]->text(), QStringLiteral("6,51"));
    EXPECT_EQ(tela->lblLegenda[0]->text(), QStringLiteral("de 3,00 para 6,51"));
    ASSERT_TRUE(tela->btnAtualizarPrecoBase->isEnabled());
    clica(tela->btnAtualizarPrecoBase);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select VL_PRECO_BASE || '/' || VL_PRECO_BASE_ANT from CAD_PRODUTO"
                                                    " where ID_PRODUTO = 81")),
              QStringLiteral("6.5100/3.0000"));
    EXPECT_EQ(tela->lblAtual[0]->text(), QStringLiteral("6,51"));
}

// Tab 1 shows the product's photo from the photo folder; the detail panel
// of a component shows its code, unit, unit weight and the line's weight,
// and follows the row chosen in the grid.
TEST_F(FichaTecnicaTelas, FichaMostraAFotoEOsDadosDoComponente)
{
    QTemporaryDir fotos;
    ASSERT_TRUE(fotos.isValid());
    QImage foto(40, 30, QImage::Format_RGB32);
    foto.fill(Qt::red);
    ASSERT_TRUE(foto.save(QDir(fotos.path()).filePath(QStringLiteral("B-91.jpg")), "JPG"));
    products::setPastaFotosProdutos([p = fotos.path()] { return p; });
    const auto semPasta = qScopeGuard([] { products::setPastaFotosProdutos({}); });
    testsupport::execute({
        "delete from TAB_PRODUTO_MATERIA_PRIMA where ID_PRODUTO = 91",
        "delete from CAD_PRODUTO where ID_PRODUTO in (91, 92, 93)",
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_PRECO_BASE) values (91, 'B-91', 'Banco', 'UN', 5)",
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_PRECO_BASE, PESO_LIQUIDO) "
        "values (92, 'A-92', 'Assento', 'PC', 2, 1.25)",
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_PRECO_BASE, PESO_LIQUIDO) "
        "values (93, 'P-93', 'Perna', 'UN', 1, 0.5)",
        "insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, QT_UTILIZADA,"
        " NO_ITEM) values (94, 91, 92, 1, 1)",
        "insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, QT_UTILIZADA,"
        " NO_ITEM) values (95, 91, 93, 3, 2)",
    });
    shared::mainConnection().IBTransaction.commit();
    auto* tela = qobject_cast<TfrmPrecificacaoProduto*>(abre(QStringLiteral("TfrmPrecificacaoProduto")));
    ASSERT_NE(tela, nullptr);
    tela->setProperty("itIdProduto", 91);
    ASSERT_TRUE(tela->imgFoto);
    EXPECT_FALSE(tela->imgFoto->pixmap().isNull()) << "the photo of B-91";

    tela->pc->setCurrentIndex(1);
    auto texto = [tela](const char* nome) {
        auto* l = tela->findChild<QLabel*>(QLatin1String(nome));
        return l ? l->text() : QStringLiteral("<none>");
    };
    auto* grade = tela->findChild<QTableView*>(QStringLiteral("grdLista2"));
    ASSERT_TRUE(grade);
    const struct {
        int linha;
        const char* codigo;
        const char* unidade;
        const char* pesoUnitario;
        const char* pesoTotal;
    } casos[] = {{1, "P-93", "UN", "0,500", "1,500"}, {0, "A-92", "PC", "1,250", "1,250"}};
    for (const auto& c : casos) {
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(c.linha, 0)).center());
        EXPECT_EQ(texto("lblCodigo2"), QLatin1String(c.codigo)) << c.linha;
        EXPECT_EQ(texto("lblUnidade2"), QLatin1String(c.unidade)) << c.linha;
        EXPECT_EQ(texto("lblPesoUnitario2"), QLatin1String(c.pesoUnitario)) << c.linha;
        EXPECT_EQ(texto("lblPesoTotalLinha2"), QLatin1String(c.pesoTotal)) << c.linha;
    }
    mw->resize(1366, 768);
    tela->pc->setCurrentIndex(0);
    QApplication::processEvents();
    const QString olhar = qEnvironmentVariable("ERP_TEST_PNG_DIR");
    if (!olhar.isEmpty()) {
        mw->grab().save(QDir(olhar).filePath(QStringLiteral("ficha-1.png")));
        tela->pc->setCurrentIndex(1);
        QApplication::processEvents();
        mw->grab().save(QDir(olhar).filePath(QStringLiteral("ficha-2.png")));
    }
}

TEST_F(FichaTecnicaTelas, FichaImpressaLidaDoPdf)
{
    struct Caso {
        int produto;
        const char* nome;
        const char* codigo;
    };
    for (const Caso& c : {Caso{81, "Mesa", "M-81"}, Caso{84, "Sem código", ""}}) {
        SCOPED_TRACE(c.produto);
        Tfrmrel_ComposicaoProdutos r;
        r.itCodProduto = c.produto;
        r.itNomeProduto = QString::fromUtf8(c.nome);
        r.itCdInternoProduto = QString::fromUtf8(c.codigo);
        r.AbreConsultas();
        const QString pdf = QDir(pasta).filePath(QStringLiteral("ficha-%1.pdf").arg(c.produto));
        r.SalvaPdf(pdf);
        const QString texto = testsupport::pdfText(pdf);
        for (const char* t : {"Ficha Técnica do Produto", "Componentes do Produto", "Insumos Utilizados",
                              "Serviços Aplicados", "Imagem do Produto:"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
        EXPECT_EQ(texto.count(QStringLiteral("Nº Item")), 3);
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.nome)));
        // No photo file: no photo area.
        EXPECT_EQ(r.imgFoto->height, 0);
        if (c.produto == 81) {
            EXPECT_TRUE(texto.contains(QStringLiteral("Código Interno: M-81")));
            EXPECT_TRUE(texto.contains(QStringLiteral("Tampo")));
            EXPECT_TRUE(texto.contains(QStringLiteral("2,500000")));
        } else {
            EXPECT_FALSE(texto.contains(QStringLiteral("Código Interno:")));
        }
    }
}

TEST_F(FichaTecnicaTelas, RegistroDeTabelasMostraAsAcoesEAsSituacoes)
{
    mw->ProcuraRegistro = QStringLiteral("ID_TABELA_PRECO,85");
    auto* tela = qobject_cast<TfrmTabelaPreco*>(abre(QStringLiteral("TfrmTabelaPreco"), "FICHA"));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->idTabela(), 85);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Tabelas de Preço - BALCÃO"));
    EXPECT_FALSE(tela->btnExcluirTabelaAPI->isEnabled());
    auto* paginas = tela->findChild<QTabWidget*>(QStringLiteral("pcFicha"));
    ASSERT_NE(paginas, nullptr);
    EXPECT_TRUE(mw->bttIncluir->isVisible());
    paginas->setCurrentIndex(2);
    EXPECT_EQ(tela->gbAcoesProdutoTabela->title(), QStringLiteral(" Ações para os 1 produtos desta tabela"));
    // The record toolbar belongs to the first tab only.
    for (QToolButton* b : {mw->bttIncluir, mw->bttSalvar, mw->bttExcluir, mw->bttFicha})
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    paginas->setCurrentIndex(1);
    EXPECT_FALSE(mw->bttSalvar->isVisible());
    paginas->setCurrentIndex(0);
    for (QToolButton* b : {mw->bttIncluir, mw->bttSalvar, mw->bttExcluir, mw->bttFicha})
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
}

TEST_F(FichaTecnicaTelas, FaixasDePrecoComAMascaraDeValor)
{
    testsupport::execute({"delete from TAB_FAIXA_PRECO",
                          "insert into TAB_FAIXA_PRECO (ID_FAIXA_PRECO, ID_PRODUTO, VL_FAIXA_PRECO, DS_FAIXA_PRECO)"
                          " values (1, 81, 1234.5, 'A')"});
    shared::mainConnection().IBTransaction.commit();
    const QString antes = shared::displayMasks().sMascaraValor;
    shared::displayMasks().sMascaraValor = QStringLiteral("#,##0.000");
    auto* tela = qobject_cast<TfrmAtualizaFaixaPreco*>(abre(QStringLiteral("TfrmAtualizaFaixaPreco")));
    ASSERT_NE(tela, nullptr);
    tela->lkNomeProduto->clear();
    tela->lkNomeProduto->addItem(QStringLiteral("Mesa"), 81);
    tela->lkNomeProduto->setCurrentIndex(0);
    tela->CarregaFaixas();
    shared::displayMasks().sMascaraValor = antes;
    EXPECT_EQ(tela->cePreco[0]->text(), QStringLiteral("1.234,500"));
    EXPECT_EQ(tela->edtFaixaPreco[0]->text(), QStringLiteral("A"));
}

}  // namespace
