#include "accounting/forms/AccountingForms.h"
#include "shared/UnDatas.h"
#include "accounting/forms/UnBalancoPatrimonialTelas.h"
#include "platform/core/Paths.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Own companies 9001 and 9002. Company 9001 in March 2024: account 9501
// with 800,00 at the end, account 9503 back to 0; receivables of operating
// revenue 1000,00 (open) and 70,00 issued after the period (open), a
// non-operating revenue of 200,00 (settled); payables: goods 300,00 (open),
// rent 150,00 (settled), freight 50,00 (open). Stock: 10 units at 10,00
// from January, 20 units from 15 March.
class BalancoPatrimonialTelas : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        const auto fin = [](int id, int tipo, int motivo, const char* emissao, const char* baixa, const char* valor) {
            return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                                  " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA)"
                                  " values (%1, 'D%1', %2, 9010, 9001, %3, '%4', '%4', %5, %6, %6, 0)")
                .arg(id)
                .arg(tipo)
                .arg(motivo)
                .arg(QLatin1String(emissao),
                     *baixa ? QStringLiteral("'%1'").arg(QLatin1String(baixa)) : QStringLiteral("null"), QLatin1String(valor));
        };
        const auto conta = [](int id, int c, int tipo, const char* valor) {
            return QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, ID_MOTIVO_CONTA, DT_MOVIMENTO, ID_TP_MOV_CONTA,"
                                  " VL_MOVIMENTO) values (%1, %2, 1, '2024-03-02', %3, %4)")
                .arg(id)
                .arg(c)
                .arg(tipo)
                .arg(QLatin1String(valor));
        };
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9001, 'EMPRESA A', 'EMPRESA A', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9002, 'EMPRESA B', 'EMPRESA B', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9010, 'CLIENTE', 'CLIENTE')",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (9501, 'BANCO DO POVO', 9001)",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (9503, 'CAIXA ZERADO', 9001)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_GR_CONTABIL) values (9611, 'VENDAS', 1, -162)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_GR_CONTABIL) values (9612, 'ALUGUEIS RECEBIDOS', 1, -163)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_GR_CONTABIL) values (9613, 'MERCADORIAS', 1, -164)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_GR_CONTABIL) values (9601, 'ALUGUEL', 1, -165)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_GR_CONTABIL) values (9602, 'FRETES', 1, -166)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9801, 'P1', 'PARAFUSO', 'UN')",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
            " values (9801, 9801, 9001, '2024-01-01', 10, 10)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
            " values (9802, 9801, 9001, '2024-03-15', 20, 10)",
        });
        testsupport::execute({
            conta(9501, 9501, 2, "1000"), conta(9502, 9501, 1, "200"), conta(9503, 9503, 2, "100"), conta(9504, 9503, 1, "100"),
            fin(9101, 2, 9611, "2024-03-05", "", "1000"), fin(9102, 2, 9611, "2024-04-10", "", "70"),
            fin(9103, 2, 9612, "2024-03-06", "2024-03-06", "200"), fin(9104, 1, 9613, "2024-03-07", "", "300"),
            fin(9105, 1, 9601, "2024-03-08", "2024-03-08", "150"), fin(9106, 1, 9602, "2024-03-09", "", "50"),
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        accounting::forms::installAccountingForms();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::ui::ReportPreview*>(w))
                w->close();
        ScreenSuite::TearDown();
    }

    // The report of a period as pdftotext reads it.
    QString balancete(int empresa, const QDate& inicial, const QDate& final, bool semEstoque, const char* nome)
    {
        mostra();
        auto* t = qobject_cast<TfrmParRelBalanceteGerencial*>(abre(QStringLiteral("TfrmParRelBalanceteGerencial")));
        if (!t)
            return {};
        t->lkNossaEmpresa->setCurrentIndex(t->lkNossaEmpresa->findData(empresa));
        t->dtInicial->setDate(inicial);
        t->dtFinal->setDate(final);
        t->ckbNaoConsiderarEstoque->setChecked(semEstoque);
        platform::ui::ReportPreview* p = t->btnConfirmarClick();
        const QString pdf = QDir(pasta).filePath(QLatin1String(nome) + QStringLiteral(".pdf"));
        p->saveTo(pdf);
        if (qEnvironmentVariableIsSet("REL_PNG"))
            testsupport::pdfPageImage(pdf, 1, 100).save(qEnvironmentVariable("REL_PNG") + QLatin1Char('.') + QLatin1String(nome)
                                                       + QStringLiteral(".png"));
        return testsupport::pdfText(pdf);
    }
    // The printed value after a caption on its line.
    static QString depoisDe(const QString& texto, const QString& rotulo)
    {
        const QRegularExpression re(QRegularExpression::escape(rotulo) + QStringLiteral("\\s+(-?[0-9.]+,[0-9]{2})"));
        const QRegularExpressionMatch m = re.match(texto);
        return m.hasMatch() ? m.captured(1) : QString();
    }
};

TEST_F(BalancoPatrimonialTelas, ManagementTrialBalancePrintsTheTotalsAndTheAnalysis)
{
    const QString texto = balancete(9001, QDate(2024, 3, 1), QDate(2024, 3, 31), false, "balancete");
    struct Caso {
        const char* rotulo;
        const char* valor;
    };
    const Caso casos[] = {
        {"BANCO DO POVO", "800,00"},
        {"Clientes Em Aberto", "1.070,00"},
        {"Estoque Atual", "200,00"},
        {"Total de Ativos:", "2.070,00"},
        {"Fornecedores em Aberto", "300,00"},
        {"Despesas em Aberto", "50,00"},
        {"Resultado Acumulado", "1.720,00"},
        {"Total de Receitas Operacionais:", "1.000,00"},
        {"Total de Receitas Não Operacionais:", "200,00"},
        {"Total de Receitas:", "1.200,00"},
        {"Estoque Inicial", "100,00"},
        {"Estoque Final (valor a deduzir)", "200,00"},
        {"Total de Custos:", "200,00"},
        {"Lucro Bruto:", "1.000,00"},
        {"Total de Despesas Fixas:", "150,00"},
        {"Total de Despesas Variáveis:", "50,00"},
        {"Total de Despesas:", "200,00"},
        {"Resultado do Período:", "800,00"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(depoisDe(texto, QString::fromUtf8(c.rotulo)), QLatin1String(c.valor)) << c.rotulo << "\n" << texto.toStdString();
    for (const char* linha : {"Total de Custos = 16,67 % do Total de Receitas", "Total de Despesas Fixas = 12,50 % do Total de Receitas",
                              "Total de Despesas Variáveis = 4,17 % do Total de Receitas",
                              "Total de Despesas = 16,67 % do Total de Receitas",
                              "Resultado do Período = 66,67 % do Total de Receitas"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(linha))) << linha;
    EXPECT_FALSE(texto.contains(QStringLiteral("CAIXA ZERADO"))) << "an account at 0 is not listed";
    EXPECT_FALSE(texto.contains(QStringLiteral("Outras Receitas em Aberto")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Período: 01/03/2024 a 31/03/2024")) || texto.contains(QStringLiteral("01/03/2024 a 31/03/2024")));

    // Without the stock: every stock line 0, the costs only their lines.
    const QString semEstoque = balancete(9001, QDate(2024, 3, 1), QDate(2024, 3, 31), true, "sem-estoque");
    EXPECT_EQ(depoisDe(semEstoque, QStringLiteral("Estoque Atual")), QStringLiteral("0,00"));
    EXPECT_EQ(depoisDe(semEstoque, QStringLiteral("Total de Custos:")), QStringLiteral("300,00"));
    EXPECT_EQ(depoisDe(semEstoque, QStringLiteral("Total de Ativos:")), QStringLiteral("1.870,00"));

    // A period without revenue: the five lines at 0,00 %.
    const QString vazio = balancete(9002, QDate(2020, 1, 1), QDate(2020, 1, 31), false, "sem-receita");
    EXPECT_EQ(vazio.count(QStringLiteral("0,00 % do Total de Receitas")), 5) << vazio.toStdString();
}

// The page as an image: nothing printed past the right margin.
TEST_F(BalancoPatrimonialTelas, ThePageShowsEverythingWithinItsMargins)
{
    balancete(9001, QDate(2024, 3, 1), QDate(2024, 3, 31), false, "pagina");
    const QImage pagina = testsupport::pdfPageImage(QDir(pasta).filePath(QStringLiteral("pagina.pdf")), 1, 72);
    ASSERT_FALSE(pagina.isNull());
    // The right margin (1 cm) stays white.
    const int margem = pagina.width() - int(pagina.width() * 10.0 / 210.0) + 2;
    for (int x = margem; x < pagina.width(); ++x)
        for (int y = 0; y < pagina.height(); ++y)
            ASSERT_EQ(QColor(pagina.pixel(x, y)).lightness(), 255) << x << "," << y;
}

// The update and the workbook dialogs driven by keyboard.
TEST_F(BalancoPatrimonialTelas, TheDialogsByKeyboard)
{
    mostra();
    auto* a = qobject_cast<TfrmAtualizarBalancoPatrimonial*>(abre(QStringLiteral("TfrmAtualizarBalancoPatrimonial")));
    ASSERT_NE(a, nullptr);
    const QDate fim = shared::hoje().addDays(-shared::hoje().day());
    EXPECT_EQ(a->mskMes->text(), fim.toString(QStringLiteral("MM")));
    EXPECT_EQ(a->mskAno->text(), fim.toString(QStringLiteral("yyyy")));
    a->mskMes->setText(QStringLiteral("12"));
    a->SpinButton1UpClick();
    EXPECT_EQ(a->mskMes->text(), QStringLiteral("12"));
    a->mskMes->setText(QStringLiteral("01"));
    a->SpinButton1DownClick();
    EXPECT_EQ(a->mskMes->text(), QStringLiteral("01"));
    a->SpinButton1UpClick();
    EXPECT_EQ(a->mskMes->text(), QStringLiteral("02"));
    a->mskMes->setFocus();
    QTest::keyClick(a->mskMes, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(a->mskMes, QStringLiteral("03"));
    a->mskAno->selectAll();
    QTest::keyClicks(a->mskAno, QStringLiteral("2024"));
    a->lkNossaEmpresa->setCurrentIndex(a->lkNossaEmpresa->findData(9001));
    QTest::keyClick(a, Qt::Key_P, Qt::AltModifier);
    testsupport::esperaCliques();
    EXPECT_EQ(testsupport::mensagens().value(0), QStringLiteral("Processamento concluído com sucesso!"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select vl_item from mov_aval_patrimonio where id_item_aval_patrimonio = -1"
                                                    " and no_ano = 2024 and no_mes = 3 and id_empresa = 9001")),
              QStringLiteral("800"));

    a->btnFecharClick();
    testsupport::liberaFechadas();
    auto* p = qobject_cast<TfrmGerarPlanilhaBalancoPatrimonial*>(abre(QStringLiteral("TfrmGerarPlanilhaBalancoPatrimonial")));
    ASSERT_NE(p, nullptr);
    p->dtInicial->setDate(QDate(2024, 3, 1));
    p->dtFinal->setDate(QDate(2024, 3, 31));
    p->lkNossaEmpresa->setCurrentIndex(p->lkNossaEmpresa->findData(9001));
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    // Alt+G writes the workbook; pressed again while it is being written it
    // starts no second one inside the first.
    QList<QUrl> abertos;
    shared::setDesktopHooks({[&](const QUrl& u) {
                                 abertos << u;
                                 return true;
                             },
                             {}});
    bool duranteAGeracao = false;
    const auto conexao = QObject::connect(p->Gauge1, &QProgressBar::valueChanged, p, [&](int passo) {
        if (passo != 2 || duranteAGeracao)
            return;
        duranteAGeracao = true;
        QTest::keyClick(p, Qt::Key_G, Qt::AltModifier);
    });
    p->dtFinal->setFocus();
    QTest::keyClick(p, Qt::Key_G, Qt::AltModifier);
    testsupport::esperaCliques();
    QObject::disconnect(conexao);
    shared::setDesktopHooks({});
    EXPECT_TRUE(duranteAGeracao);
    EXPECT_EQ(abertos.size(), 1);
    EXPECT_TRUE(p->btnConfirmar->isEnabled());
    EXPECT_EQ(QFileInfo(p->sNomeArquivo).fileName(), QStringLiteral("Planilha de Balanço Patrimonial--01-03-2024-31-03-2024.xlsx"));
    EXPECT_TRUE(QFileInfo::exists(p->sNomeArquivo));
    EXPECT_EQ(abertos.value(0), QUrl::fromLocalFile(p->sNomeArquivo));
    p->btnFecharClick();
    testsupport::liberaFechadas();

    auto* b = qobject_cast<TfrmParRelBalanceteGerencial*>(abre(QStringLiteral("TfrmParRelBalanceteGerencial")));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->dtInicial->date(), shared::hoje().addDays(-1));
    EXPECT_EQ(b->lkNossaEmpresa->currentText(), QStringLiteral("<Todas>"));
    b->ckbNaoConsiderarEstoque->setFocus();
    QTest::keyClick(b->ckbNaoConsiderarEstoque, Qt::Key_Space);
    EXPECT_TRUE(b->ckbNaoConsiderarEstoque->isChecked());
    b->btnConfirmar->setFocus();
    QTest::keyClick(b->btnConfirmar, Qt::Key_Space);
    testsupport::esperaCliques();
    ASSERT_NE(b->layout(), nullptr);
    bool previa = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        previa = previa || (qobject_cast<platform::ui::ReportPreview*>(w) && w->isVisible());
    EXPECT_TRUE(previa);
}

// A workbook of the same range that cannot be replaced stops the run with
// the message naming it, and nothing is opened.
TEST_F(BalancoPatrimonialTelas, AWorkbookThatCannotBeReplacedIsNamed)
{
    mostra();
    const QDir excel(platform::joinPath(platform::programFolder(), QStringLiteral("Excel")));
    const QString preso = excel.filePath(QStringLiteral("Planilha de Balanço Patrimonial--01-02-2024-29-02-2024.xlsx"));
    ASSERT_TRUE(QDir().mkpath(preso + QStringLiteral("/em uso")));
    auto* p = qobject_cast<TfrmGerarPlanilhaBalancoPatrimonial*>(abre(QStringLiteral("TfrmGerarPlanilhaBalancoPatrimonial")));
    ASSERT_NE(p, nullptr);
    p->dtInicial->setDate(QDate(2024, 2, 1));
    p->dtFinal->setDate(QDate(2024, 2, 29));
    p->lkNossaEmpresa->setCurrentIndex(p->lkNossaEmpresa->findData(9001));
    QList<QUrl> abertos;
    shared::setDesktopHooks({[&](const QUrl& u) {
                                 abertos << u;
                                 return true;
                             },
                             {}});
    p->btnConfirmar->setFocus();
    QTest::keyClick(p->btnConfirmar, Qt::Key_Space);
    testsupport::esperaCliques();
    shared::setDesktopHooks({});
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Não foi possivel deletar o arquivo Planilha de Balanço "
                                                                   "Patrimonial \rFeche este arquivo caso esteja em uso.")});
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(QFileInfo(preso).isDir());
    EXPECT_TRUE(p->btnConfirmar->isEnabled());
    QDir(preso).removeRecursively();
    p->btnFecharClick();
    testsupport::liberaFechadas();
}

}  // namespace
