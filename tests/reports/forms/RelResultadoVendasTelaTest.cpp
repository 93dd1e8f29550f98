#include "data/UndmLookUp.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/report/Renderer.h"
#include "platform/workbook/Workbook.h"
#include "reports/forms/ReportsForms.h"
#include "reports/forms/UnRelResultadoVendas.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/MainConnection.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString simplesRes(QString texto) { return texto.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" ")); }

// Company 1, client 2, seller 10; product 1 with daily rows (6.00 from
// 1 March). Sales type 1 in class 5 "VENDAS", a shipment type 2 without
// class. Documents of March 2026: 100 (printed, 2.5 x 10.00, ICMS 2.00),
// 101 (archived, 1 x 20.00), 102 (a shipment of 4 units, stock type 2).
class RelResultadoVendasTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("rel-resultado-vendas"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '001', 'EMPRESA', 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (2, 'C2', 'CLIENTE', 'CLI', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (10, 'V10', 'ANA', 'ANA', 'S')",
            "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (5, 'VENDAS')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA,"
            " ID_CLASSE_OPERACAO) values (1, 'V', 'VENDA', 2, 'S', 5)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (2, 'R', 'REMESSA', 2, 'N')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA, VL_ATACADO, VL_CUSTO, ST_CONTROLAR_ESTOQUE)"
            " values (1, 'P1', 'PARAFUSO', 'UN', 12, 9, 5, 'S')",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
            " values (1, 1, 1, '2026-03-01', 10, 6)",
        };
        struct Doc {
            int id, situacao, natureza;
            const char *qtde, *unitario, *total, *icms;
        } docs[] = {{100, 3, 1, "2.5", "10", "25", "2"}, {101, 5, 1, "1", "20", "20", "0"}, {102, 3, 2, "4", "10", "40", "0"}};
        for (const Doc& d : docs) {
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF, VL_PRODUTOS, ID_VENDEDOR, ST_DEVOLVIDO,"
                                  " VL_ICMS) values (%1, 1, %2, 2, %3, '2026-03-05', %1, '1', %4, %4, 10, 'N', %5)")
                       .arg(d.id)
                       .arg(d.natureza)
                       .arg(d.situacao)
                       .arg(QLatin1String(d.total), QLatin1String(d.icms));
            sql << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                  " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, VL_TOTAL_AJUSTADO, VL_CUSTO_VENDA)"
                                  " values (%1, %1, 1, 'PARAFUSO', 0, %2, %3, %4, %4, 7)")
                       .arg(d.id)
                       .arg(QLatin1String(d.qtde), QLatin1String(d.unitario), QLatin1String(d.total));
        }
        sql << QStringLiteral("update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 2 where ID_NF_COMERCIO between 100 and 102");
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        reports::forms::installReportsForms();
        shared::setWorkbookOpener([](const QString&) {});
        dmLookUp = new TdmLookUp;
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
    }

    template <typename T>
    T* tela(const char* classe)
    {
        QWidget* w = abre(QLatin1String(classe));
        if (w && !qobject_cast<T*>(w))
            ADD_FAILURE() << w->metaObject()->className();
        auto* t = qobject_cast<T*>(w);
        EXPECT_NE(t, nullptr);
        for (const auto& m : platform::ui::Script::shown())
            ADD_FAILURE() << m.text.toStdString();
        if (t) {
            t->window()->resize(1366, 768);
            t->dtInicio->setDate(QDate(2026, 3, 1));
            t->dtFinal->setDate(QDate(2026, 3, 31));
        }
        return t;
    }
    void foto(QWidget* w, const char* nome) const
    {
        const QImage img = w->window()->grab().toImage();
        EXPECT_TRUE(img.save(pasta + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".png")));
        EXPECT_LE(w->window()->minimumSizeHint().width(), 1366);
        EXPECT_LE(w->window()->minimumSizeHint().height(), 768);
    }
};

TEST_F(RelResultadoVendasTela, ResultByProductWritesTheWorkbook)
{
    mostra();
    auto* t = tela<TfrmParRelResultadoVendaProduto>("TfrmParRelResultadoVendaProduto");
    ASSERT_TRUE(t);
    foto(t, "resultado-por-produto-1");
    t->PageControl1->setCurrentIndex(1);
    foto(t, "resultado-por-produto-2");
    t->PageControl1->setCurrentIndex(0);
    // A chosen product disables the stock option.
    t->lkProduto->setCurrentIndex(t->lkProduto->findData(1));
    EXPECT_FALSE(t->rgpCustoConsiderado->isEnabled());
    t->lkProduto->setCurrentIndex(0);
    EXPECT_TRUE(t->rgpCustoConsiderado->isEnabled());
    // A search closed without a choice keeps -1.
    TfrmParRelResultadoVendaProduto::defineChave(t->lkCliente, -1);
    EXPECT_EQ(t->lkCliente->currentData().toInt(), -1);
    EXPECT_THROW(t->btnConfirmarClick(), platform::SilentAbort);
    t->lkCliente->setCurrentIndex(0);
    const QString caminho = t->btnConfirmarClick();
    ASSERT_TRUE(QFileInfo::exists(caminho)) << caminho.toStdString();
    const auto s = platform::workbook::Reader(caminho).sheet(0);
    EXPECT_EQ(s.text(1, 0), QStringLiteral("P1"));
    EXPECT_EQ(s.text(3, 0), QStringLiteral("Totais:"));
    // LibreOffice reads the same cells.
    const QString csv = testsupport::runTool(QStringLiteral("sh"),
                                             {QStringLiteral("-c"), QStringLiteral("cd '%1' && soffice --headless --convert-to csv '%2'"
                                                                                   " >/dev/null 2>&1; cat '%3'")
                                                                        .arg(pasta, caminho, pasta + QStringLiteral("/")
                                                                                                 + QFileInfo(caminho).completeBaseName()
                                                                                                 + QStringLiteral(".csv"))});
    if (!csv.isEmpty())
        EXPECT_TRUE(csv.contains(QStringLiteral("Totais:"))) << csv.toStdString();
}

TEST_F(RelResultadoVendasTela, SalesResultPrintsTheSameTotalsTwice)
{
    mostra();
    auto* t = tela<TfrmParRelResultadoVenda>("TfrmParRelResultadoVenda");
    ASSERT_TRUE(t);
    foto(t, "resultado-das-vendas");
    t->ckbFechado->setChecked(false);
    t->ckbImpresso->setChecked(false);
    EXPECT_THROW(t->btnConfirmarClick(), platform::SilentAbort);
    t->ckbImpresso->setChecked(true);
    TfrmRelatorioResultadoVenda* layout = t->btnConfirmarClick();
    ASSERT_TRUE(layout);
    const QString pdf = pasta + QStringLiteral("/resultado.pdf");
    platform::report::render(layout->qr).writePdf(pdf);
    const QString texto = simplesRes(testsupport::pdfText(pdf));
    // 100: 25.00, cost 17.50, taxes 2.00, profit 5.50; 101: 20.00, cost 7.00, profit 13.00.
    EXPECT_TRUE(texto.contains(QStringLiteral("Total (2) 45,00 24,50 0,00 2,00 0,00 18,50 41,1%"))) << texto.toStdString();
    const QString pdf2 = pasta + QStringLiteral("/resultado2.pdf");
    platform::report::render(layout->qr).writePdf(pdf2);
    EXPECT_EQ(simplesRes(testsupport::pdfText(pdf2)), texto);
    const QImage pagina = testsupport::pdfPageImage(pdf, 1, 60);
    EXPECT_TRUE(pagina.save(pasta + QStringLiteral("/resultado-das-vendas-pagina.png")));
}

TEST_F(RelResultadoVendasTela, CostOfExitsByClass)
{
    mostra();
    auto* t = tela<TfrmParRelCustoVendas>("TfrmParRelCustoVendas");
    ASSERT_TRUE(t);
    foto(t, "custo-das-saidas");
    TfrmRelatorioCustoVendas* layout = t->btnConfirmarClick();
    ASSERT_TRUE(layout);
    const QString pdf = pasta + QStringLiteral("/custo.pdf");
    platform::report::render(layout->qr).writePdf(pdf);
    const QString texto = simplesRes(testsupport::pdfText(pdf));
    EXPECT_TRUE(texto.contains(QStringLiteral("Classe de Operação: <Não Informado>"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Total de <Não Informado> : 4,000 24,00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Total de VENDAS : 3,500 21,00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Total Geral: 7,500 45,00"))) << texto.toStdString();
    const QImage pagina = testsupport::pdfPageImage(pdf, 1, 60);
    EXPECT_TRUE(pagina.save(pasta + QStringLiteral("/custo-das-saidas-pagina.png")));
}

}  // namespace
