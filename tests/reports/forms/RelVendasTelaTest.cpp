/*
 * Drives the sales report screens from their parameter forms to the printed PDF and compares the
 * text with totals worked out from one set of sales. That set is loaded and committed once for the
 * suite, so the tests share it and a test that changes a row for its own ends has to undo it. A
 * report check runs tela, which opens a form and sets March 2026, then btnConfirmarClick, then
 * imprime, then contem. The sales targets register is driven by typed keys instead and checked in
 * its edit fields.
 */
#include "data/UnDmProdutos.h"
#include "data/UndmLookUp.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/report/Renderer.h"
#include "reports/forms/ReportsForms.h"
#include "reports/forms/UnMetasVenda.h"
#include "reports/forms/UnRelVendas.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/forms/UnClassePrincipal.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"
#include "../VendasFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Line breaks count as blanks too, so an expected text can run over several printed lines, such as
// a row followed by its total.
QString simplesVds(QString texto) { return texto.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")); }

class RelVendasTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("rel-vendas"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute(testvendas::FixtureVendas());
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        reports::forms::installReportsForms();
        dmLookUp = new TdmLookUp;
    }
    void TearDown() override
    {
        // The base tears down while dmLookUp still exists; the pointer is then cleared so that
        // nothing after this test finds a deleted object.
        ScreenSuite::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
    }

    // T must have dtInicio and dtFinal, which get the period of the expected figures. A message
    // shown by this point counts as a failure. When the class does not match, the failure is
    // recorded and null returned, so callers assert the result before using it.
    template <typename T>
    T* tela(const char* classe)
    {
        QWidget* w = abre(QLatin1String(classe));
        auto* t = qobject_cast<T*>(w);
        EXPECT_NE(t, nullptr) << classe;
        for (const auto& m : platform::ui::Script::shown())
            ADD_FAILURE() << m.text.toStdString();
        if (t) {
            t->dtInicio->setDate(QDate(2026, 3, 1));
            t->dtFinal->setDate(QDate(2026, 3, 31));
        }
        return t;
    }
    // The report printed to PDF, as pdftotext reads it (blanks squeezed);
    // its first page kept as an image.
    QString imprime(TfrmRelatorioVendas* layout, const char* nome) const
    {
        // A null layout is recorded as a failure and gives an empty text instead of a crash. The
        // name becomes the file name of both PDF and image, so two prints of one test need
        // different names to keep both.
        EXPECT_NE(layout, nullptr) << nome;
        if (!layout)
            return QString();
        const QString pdf = pasta + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".pdf");
        platform::report::render(layout->qr).writePdf(pdf);
        const QImage pagina = testsupport::pdfPageImage(pdf, 1, 60);
        EXPECT_TRUE(pagina.save(pasta + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".png")));
        // With this variable set, a second copy of the image goes to that folder; the test does
        // not depend on whether that save works.
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty())
            pagina.save(outra + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".png"));
        return simplesVds(testsupport::pdfText(pdf));
    }
    static void contem(const QString& texto, std::initializer_list<const char*> partes)
    {
        // Each part is looked for on its own, anywhere in the text. Only what stands inside one
        // part is checked for order and adjacency.
        for (const char* p : partes)
            EXPECT_TRUE(texto.contains(QString::fromUtf8(p))) << p << "\n" << texto.toStdString();
    }
};

TEST_F(RelVendasTela, ReportsPrintTheirGroupAndGrandTotals)
{
    using platform::ui::Script;
    mostra();
    {
        // Unit price = adjusted total / quantity; per-product totals, the
        // item lines counted as sales, the grand total.
        auto* t = tela<TfrmParRelatorioVendasProduto>("TfrmParRelatorioVendasProduto");
        ASSERT_TRUE(t);
        contem(imprime(t->btnConfirmarClick(), "vendas-por-produto"),
               {"05/03/2026 Documento: 1 100 CLI2 2,00 27,00 54,00", "Total do Produto : 6,00 202,33 1.214,00 Quantidade de Vendas: 5,00",
                "Produto: SOJA B", "Total do Produto : 1,00 36,00 36,00", "Valor Total das Vendas: 1.277,00"});
        // Narrows the same form to one product: the total falls from 1.277,00 to the 36,00 of SOJA
        // B.
        t->lkProduto->setCurrentIndex(t->lkProduto->findText(QStringLiteral("SOJA B")));
        contem(imprime(t->btnConfirmarClick(), "vendas-por-produto-soja"), {"Valor Total das Vendas: 36,00"});
    }
    {
        // Profit and margin per product and for the period; the zero-cost
        // warning first.
        auto* t = tela<TfrmParRelResumoVendasProduto>("TfrmParRelResumoVendasProduto");
        ASSERT_TRUE(t);
        t->ckbCustoMargem->setChecked(true);
        // Cleared so that the count below holds only what this run shows.
        Script::clearShown();
        const QString texto = imprime(t->btnConfirmarClick(), "resumo-por-produto");
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_TRUE(Script::shown().front().text.startsWith(QStringLiteral("Existem produtos com custo zero neste período.")));
        Script::clearShown();
        // Profit is the value after discount less cost and commission, and the margin is its share
        // of that value. For MILHO A: 1.220,00 - 6,00 = 1.214,00, less 70,00 and 2,70 gives
        // 1.141,30, and 1.141,30 / 1.214,00 = 94,01%.
        contem(texto, {"P1 MILHO A 6,00 1.214,00 Vl. Produto: 1.220,00 Desc: 6,00 Custo: 70,00 Comiss: 2,70 Lucro: 1.141,30 (94,01%)",
                       "Total: 9,00 1.277,00 Vl. Produto: 1.287,00 Desc: 10,00 Custo: 80,00 Comiss: 4,50 Lucro: 1.192,50 (93,38%)"});
        t->ckbCustoMargem->setChecked(false);
        // Entry 3 lists by falling value, which puts P4 (20,00) before P3 (7,00). With the margin
        // off, neither the profit nor the zero-cost warning may appear.
        t->cbOrdem->setCurrentIndex(3);
        const QString semMargem = imprime(t->btnConfirmarClick(), "resumo-por-produto-valor");
        EXPECT_TRUE(Script::shown().empty());
        EXPECT_FALSE(semMargem.contains(QStringLiteral("Lucro")));
        contem(semMargem, {"P1 MILHO A 6,00 1.214,00 P2 SOJA B 1,00 36,00 P4 OUTRO 1,00 20,00 P3 SERVICO 1,00 7,00 Total: 9,00 1.277,00"});
    }
    {
        auto* t = tela<TfrmParRelVendasRegiao>("TfrmParRelVendasRegiao");
        ASSERT_TRUE(t);
        // Sales without a region are kept in a group of their own, so the groups add up to the
        // grand total: 70,00 + 1.207,00 = 1.277,00. The state report below splits the same way.
        contem(imprime(t->btnConfirmarClick(), "vendas-por-regiao"),
               {"Região de Venda: INDEFINIDA", "Total da Região: 70,00", "Região de Venda: SUL", "Código: P1 MILHO A 5,00 1.164,00",
                "Total da Região: 1.207,00", "Total Geral: 1.277,00"});
    }
    {
        auto* t = tela<TfrmParRelVendasPorEstado>("TfrmParRelVendasPorEstado");
        ASSERT_TRUE(t);
        contem(imprime(t->btnConfirmarClick(), "vendas-por-estado"),
               {"Estado: INDEFINIDO", "Total do Estado: 70,00", "Estado: ZZ", "Total do Estado: 1.207,00", "Total Geral: 1.277,00"});
    }
    {
        // Documents without plan in one group; a plan of value 0 at 0.0 %.
        auto* t = tela<TfrmParRelVendasPlanoPagamento>("TfrmParRelVendasPlanoPagamento");
        ASSERT_TRUE(t);
        TfrmRelatorioVendas* layout = t->btnConfirmarClick();
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->qr.title, QStringLiteral("Vendas por Plano de Pagamento"));
        // Shares are taken of the documents' total: 1.100,00 / 1.287,00 = 85,5 %. That total is
        // 10,00 above the 1.277,00 of the product reports, so the two figures are not
        // interchangeable.
        contem(imprime(layout, "vendas-por-plano"),
               {"Incidência 2,00 70,00 5,4 % 30 DIAS 2,00 1.100,00 85,5 % A VISTA 3,00 117,00 9,1 % ZERO 1,00 0,00 0,0 %",
                "Totais 8,00 1.287,00 100 %"});
    }
    {
        // Operations without seller under "<Não Informado>"; the shares add
        // to 100 (77,70 + 16,08 + 4,66 + 1,55 = 99,99 printed, "100,00%").
        auto* t = tela<TfrmParRelResumoVendasVendedor>("TfrmParRelResumoVendasVendedor");
        ASSERT_TRUE(t);
        EXPECT_EQ(t->cbOrdem->currentIndex(), 2);
        // The form starts on order entry 2, and the sellers come out by falling value.
        contem(imprime(t->btnConfirmarClick(), "resumo-por-vendedor"),
               {"CAIO 2 1.000,00 77,70 % ANA 3 207,00 16,08 % BIA 2 60,00 4,66 % <Não Informado> 1 20,00 1,55 %",
                "Total do Período 8 1.287,00 100,00%"});
    }
    {
        // With "Bonificação" the quantity grows (9, not 6), the value does not.
        auto* t = tela<TfrmParRelResumoVendaGrupoProduto>("TfrmParRelResumoVendaGrupoProduto");
        ASSERT_TRUE(t);
        contem(imprime(t->btnConfirmarClick(), "resumo-por-grupo"),
               {"MILHO MI 6,00 1.214,00 202,33", "Total do Tipo de Produto: 7,00 1.250,00 178,57", "Total: 1.277,00"});
        t->ckbBonificacao->setChecked(true);
        // The average price is the value over the larger quantity, so it drops: 1.214,00 / 9 =
        // 134,89 instead of 1.214,00 / 6 = 202,33.
        contem(imprime(t->btnConfirmarClick(), "resumo-por-grupo-bonificacao"),
               {"e Bonificação.", "Tipo de Produto: OUTROS", "SOJA SO 1,00 20,00 20,00 Total do Tipo de Produto: 1,00 20,00 20,00",
                "MILHO MI 9,00 1.214,00 134,89", "Total do Tipo de Produto: 10,00 1.250,00 125,00", "Total: 1.277,00"});
    }
    {
        auto* t = tela<TfrmParRelVendaProdutoBase>("TfrmParRelVendaProdutoBase");
        ASSERT_TRUE(t);
        // The average is per base unit: 1.250,00 / 65 = 19,23.
        contem(imprime(t->btnConfirmarClick(), "vendas-por-produto-base"), {"GRAO KG 65,00 19,23 1.250,00 Total: 65,00 19,23 1.250,00"});
    }
}

// A user who sees only his own operations and has no seller linked gets
// no report.
TEST_F(RelVendasTela, RestrictedUserWithoutSellerIsRefused)
{
    mostra();
    auto* t = tela<TfrmParRelResumoVendasVendedor>("TfrmParRelResumoVendasVendedor");
    ASSERT_TRUE(t);
    // The change is not committed here; the rollback at the end takes the user's row back for the
    // tests that follow.
    testsupport::execute(QStringList{QStringLiteral("update SIS_USUARIO set ST_RESTRICAO_NF = 'S', ID_PESSOA = null where ID_USUARIO = %1")
                                         .arg(shared::logUser())});
    EXPECT_THROW(t->btnConfirmarClick(), platform::SilentAbort);
    testsupport::execute(QStringList{QStringLiteral("update SIS_USUARIO set ST_RESTRICAO_NF = 'S', ID_PESSOA = 11 where ID_USUARIO = %1")
                                         .arg(shared::logUser())});
    // With person 11 linked, the same form prints that seller alone, and the share is taken of the
    // restricted total: 60,00 of 60,00 is 100 %.
    contem(imprime(t->btnConfirmarClick(), "resumo-restrito"), {"BIA 2 60,00 100,00 %", "Total do Período 2 60,00"});
    shared::mainConnection().IBTransaction.rollback();
}

// The register: a target typed, "Recalcular Valores" saves it and shows
// what the database computed.
TEST_F(RelVendasTela, TargetsRegisterShowsTheComputedColumns)
{
    mostra();
    // The data module is made only if none exists yet, and only then does this test own it.
    std::unique_ptr<TdmProdutos> proprio;
    if (!dmProdutos) {
        proprio = std::make_unique<TdmProdutos>();
        dmProdutos = proprio.get();
    }
    // Declared after proprio, so it is destroyed first, also when an ASSERT leaves early: the
    // global is cleared before the module it points to goes away. A module that was already there
    // is left alone.
    struct Devolve {
        std::unique_ptr<TdmProdutos>& p;
        ~Devolve()
        {
            if (p)
                dmProdutos = nullptr;
        }
    } devolve{proprio};
    auto* t = qobject_cast<TfrmConsultarMetasVenda*>(abre(QStringLiteral("TfrmConsultarMetasVenda"), "FICHA"));
    ASSERT_TRUE(t);
    TfrmClassePrincipal* mw2 = mw.get();
    mw2->bttIncluirClick();
    const int ana = t->lkVendedor->findText(QStringLiteral("ANA"));
    ASSERT_GT(ana, 0);
    t->lkVendedor->setCurrentIndex(ana);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand.
    emit t->lkVendedor->activated(ana);
    QTest::keyClicks(t->edtMes, QStringLiteral("3"));
    QTest::keyClicks(t->edtAno, QStringLiteral("2026"));
    QTest::keyClicks(t->edtMetaVenda, QStringLiteral("300,00"));
    QTest::keyClicks(t->edtMetaUnidade, QStringLiteral("8"));
    // The target price is the value over the units: 300,00 / 8 = 37,50.
    t->BitBtn1Click();
    EXPECT_EQ(t->edtMetaPreco->text(), QStringLiteral("37,50"));
    EXPECT_TRUE(platform::ui::Script::shown().empty());
    // The form is closed and released while the data module still lives; the module goes at the
    // end of the scope.
    t->close();
    testsupport::liberaFechadas();
}

}  // namespace
