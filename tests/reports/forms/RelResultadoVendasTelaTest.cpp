#include "data/UndmLookUp.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "platform/report/Renderer.h"
#include "platform/workbook/Workbook.h"
#include "reports/forms/ReportsForms.h"
#include "reports/forms/UnRelResultadoVendas.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/MainConnection.h"
#include "support/PlanilhaLibreOffice.h"
#include "support/Referencias.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString simplesRes(QString texto) { return texto.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" ")); }
// The text without the printing time, which differs between two prints.
QString semHoraRes(QString texto)
{
    return texto.remove(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d(:\\d\\d)?")));
}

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
    // A date emptied by Delete over it is asked for before anything runs.
    const QDate inicio = t->dtInicio->date();
    t->dtInicio->setFocus();
    t->dtInicio->selectAll();
    QTest::keyClick(t->dtInicio, Qt::Key_Delete);
    EXPECT_EQ(t->dtInicio->text().trimmed(), QString());
    platform::ui::Script::clearShown();
    EXPECT_THROW(t->btnConfirmarClick(), platform::SilentAbort);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe a Data Inicial")});
    t->dtInicio->setDate(inicio);
    // Leaving a date: clearing one clears the other, an empty one takes the
    // other's date, and the period is kept in order.
    {
        const QDate fim = t->dtFinal->date();
        const QDate vazia = t->dtInicio->minimumDate(), d1(2026, 3, 10), d2(2026, 3, 20);
        const struct {
            const char* nome;
            bool inicial;  // which date is left
            QDate de, ate, deDepois, ateDepois;
        } casos[] = {
            {"initial cleared", true, vazia, d2, vazia, vazia},
            {"final empty takes the initial", true, d1, vazia, d1, d1},
            {"final before the initial moves forward", true, d2, d1, d2, d2},
            {"final cleared", false, d1, vazia, vazia, vazia},
            {"initial empty takes the final", false, vazia, d2, d2, d2},
            {"initial after the final moves back", false, d2, d1, d1, d1},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            t->dtInicio->setDate(c.de);
            t->dtFinal->setDate(c.ate);
            c.inicial ? t->dtInicioExit() : t->dtFinalExit();
            EXPECT_EQ(t->dtInicio->date(), c.deDepois);
            EXPECT_EQ(t->dtFinal->date(), c.ateDepois);
        }
        t->dtInicio->setDate(inicio);
        t->dtFinal->setDate(fim);
    }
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
    // LibreOffice reads the same cells: the item row and the totals row,
    // every column, numbers as numbers.
    QString erro;
    const std::vector<QStringList> csv = testsupport::leComLibreOffice(caminho, pasta, false, &erro);
    if (csv.empty()) {
        if (const auto falta = testsupport::referenciaAusente(QStringLiteral("soffice (LibreOffice): ") + erro))
            ADD_FAILURE() << falta->toStdString();
        return;
    }
    ASSERT_EQ(csv.size(), 4u);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < s.columnCount(); ++c) {
            SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(r + 1).arg(c + 1).toStdString());
            const QString lido = testsupport::celulaCsv(csv, r + 1, c + 1);
            const auto* celula = s.cell(r, c);
            if (celula && celula->type == platform::workbook::CellType::Number)
                EXPECT_NEAR(lido.toDouble(), celula->number, 1e-6) << lido.toStdString();
            else
                EXPECT_EQ(lido, s.text(r, c));
        }
    // 2.5 units at 10.00, average cost 6.00: E 2.5, F 6, G 15, H 10, W 10, X 40.
    EXPECT_EQ(testsupport::celulaCsv(csv, 2, 1), QStringLiteral("P1"));
    const struct {
        const char* titulo;
        double valor;
    } esperados[] = {{"Qtde", 2.5},       {"Custo Unitário", 6}, {"Custo Total", 15},
                     {"Unit sem Frete", 10}, {"Lucro Bruto", 10},   {"Margem sobre o Preço", 40}};
    for (const auto& e : esperados) {
        const int coluna = int(csv[0].indexOf(QString::fromUtf8(e.titulo))) + 1;
        ASSERT_GT(coluna, 0) << e.titulo;
        EXPECT_NEAR(testsupport::celulaCsv(csv, 2, coluna).toDouble(), e.valor, 1e-9) << e.titulo;
    }
    EXPECT_EQ(testsupport::celulaCsv(csv, 4, 1), QStringLiteral("Totais:"));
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
    EXPECT_EQ(semHoraRes(simplesRes(testsupport::pdfText(pdf2))), semHoraRes(texto));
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

// Both layouts print the firm's logo of the parameters at the top right
// when one is set, and nothing there when none is.
TEST_F(RelResultadoVendasTela, BothLayoutsPrintTheLogoWhenSet)
{
    QImage vermelho(QSize(120, 60), QImage::Format_RGB32);
    vermelho.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    vermelho.save(&buffer, "JPG");
    const auto logo = [](const QVariant& v) {
        platform::db::Query q(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction);
        q.setSql(QStringLiteral("update TAB_PARAMETRO set LOGO_EMPRESA = :logo where ID_PARAMETRO = 1"));
        q.setParam(QStringLiteral("logo"), v);
        q.exec();
        shared::mainConnection().IBTransaction.commit();
    };
    // Red pixels in the page's upper right quarter.
    const auto vermelhos = [](const QImage& pagina) {
        int n = 0;
        for (int y = 0; y < pagina.height() / 4; ++y)
            for (int x = pagina.width() / 2; x < pagina.width(); ++x) {
                const QColor c = pagina.pixelColor(x, y);
                n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        return n;
    };
    mostra();
    for (const bool comLogo : {true, false}) {
        SCOPED_TRACE(comLogo ? "with logo" : "without logo");
        logo(comLogo ? QVariant(jpeg) : QVariant());
        auto* resultado = tela<TfrmParRelResultadoVenda>("TfrmParRelResultadoVenda");
        ASSERT_TRUE(resultado);
        TfrmRelatorioResultadoVenda* l1 = resultado->btnConfirmarClick();
        ASSERT_TRUE(l1);
        EXPECT_EQ(l1->imgLogoMarca->image.isNull(), !comLogo);
        const QString pdf1 = pasta + QStringLiteral("/resultado-logo.pdf");
        platform::report::render(l1->qr).writePdf(pdf1);
        const QImage p1 = testsupport::pdfPageImage(pdf1, 1, 60);
        EXPECT_EQ(vermelhos(p1) > 50, comLogo);
        auto* custo = tela<TfrmParRelCustoVendas>("TfrmParRelCustoVendas");
        ASSERT_TRUE(custo);
        TfrmRelatorioCustoVendas* l2 = custo->btnConfirmarClick();
        ASSERT_TRUE(l2);
        EXPECT_EQ(l2->imgLogoMarca->image.isNull(), !comLogo);
        const QString pdf2 = pasta + QStringLiteral("/custo-logo.pdf");
        platform::report::render(l2->qr).writePdf(pdf2);
        const QImage p2 = testsupport::pdfPageImage(pdf2, 1, 60);
        EXPECT_EQ(vermelhos(p2) > 50, comLogo);
        if (comLogo)
            for (const QString& dir : {pasta, qEnvironmentVariable("ERP_TEST_PNG_DIR")})
                if (!dir.isEmpty()) {
                    p1.save(dir + QStringLiteral("/resultado-das-vendas-logo.png"));
                    p2.save(dir + QStringLiteral("/custo-das-saidas-logo.png"));
                }
    }
}

}  // namespace
