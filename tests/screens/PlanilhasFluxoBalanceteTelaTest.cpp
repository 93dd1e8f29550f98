/*
 * Opens two report dialogs from the financial menu, checks their default values, walks their
 * controls with Tab and then confirms twice: first with a reversed period, which must be refused,
 * then with a valid one, which must produce a workbook. The generated file is read back from the
 * Excel folder under the program folder, and a few fixed cells show that the layout is right. Each
 * test depends on this order, as the second confirmation reuses the dialog left open by the
 * refusal.
 */
#include "accounting/forms/UnGerarPlanilhaBalancete.h"
#include "shared/UnDatas.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "reports/forms/UnPlanilhaFluxoCaixaConsolidado.h"
#include "screens/Programa.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The consolidated cash-flow and trial-balance dialogs on a new
// installation's database, reached from the menu and walked by keyboard.
class PlanilhasFluxoBalanceteTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("planilhas-fluxo-balancete"); }

    // Both entries share this menu branch, so only the last level is passed, as UTF-8 text. The
    // result can be null when the path does not match, which is why the tests assert on it before
    // triggering.
    QAction* entrada(const char* nome)
    {
        return mw->acaoMenu(QStringLiteral("Financeiro"),
                            QStringLiteral("Relatórios de Contas Pagas e Recebidas|") + QString::fromUtf8(nome));
    }
};

TEST_F(PlanilhasFluxoBalanceteTela, TheCashFlowWorkbookFromTheMenuByKeyboard)
{
    QAction* a = entrada("Planilha do Fluxo de Caixa Consolidado");
    ASSERT_NE(a, nullptr);
    a->trigger();
    auto* t = ativa<TfrmPlanilhaFluxoCaixaConsolidado>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Planilha do Fluxo de Caixa Consolidado"));
    EXPECT_EQ(t->dtInicial->date(), shared::hoje());
    EXPECT_EQ(t->lkNossaEmpresa->currentText(), QStringLiteral("<Todas>"));
    foto(QStringLiteral("fluxo-caixa-consolidado"));
    percorreComTab(t->dtInicial, t->btnConfirmar);

    // The final date before the initial one is refused; nothing is written.
    t->dtFinal->setDate(shared::hoje().addDays(-1));
    // The report name decides the file name: Fluxo Teste is expected as Fluxo Teste.xlsx.
    t->edtNomeRelatorio->setText(QStringLiteral("Fluxo Teste"));
    const QString arquivo = QDir(platform::programFolder()).filePath(QStringLiteral("Excel/Fluxo Teste.xlsx"));
    // Removes what an earlier run left behind. Without this, the check that the refusal wrote
    // nothing could fail on an old file, and the later check that the file exists could pass
    // because of one.
    QFile::remove(arquivo);
    testsupport::mensagens();
    // The key is sent straight to the button, so this press does not depend on where the Tab walk
    // left the focus.
    QTest::keyClick(t->btnConfirmar, Qt::Key_Space);
    testsupport::esperaCliques();
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("A data inicial não pode ser maior que a data final")));
    EXPECT_FALSE(QFileInfo::exists(arquivo));

    // Today alone on a new installation: the sections without accounts or
    // titles, and the check row.
    t->dtFinal->setDate(shared::hoje());
    QTest::keyClick(t->btnConfirmar, Qt::Key_Space);
    testsupport::esperaCliques();
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Planilha gerada com sucesso. O Arquivo encontra-se em: ") + arquivo))
        << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    // The reader below needs the file, so the test stops here if it was not written.
    ASSERT_TRUE(QFileInfo::exists(arquivo));
    const platform::workbook::SheetContents folha = platform::workbook::Reader(arquivo).sheet(0);
    EXPECT_EQ(folha.text(2, 0), QStringLiteral("SALDO INICIAL"));
    // Rows and columns count from zero, which makes rowCount() - 1 the last row. The check row is
    // found from the end because the number of rows above it may vary.
    EXPECT_EQ(folha.text(folha.rowCount() - 1, 0), QStringLiteral("CHECK"));
    t->btnFechar->click();
    QApplication::processEvents();
    testsupport::liberaFechadas();
}

TEST_F(PlanilhasFluxoBalanceteTela, TheTrialBalanceFromTheMenuByKeyboard)
{
    QAction* a = entrada("Balancete");
    ASSERT_NE(a, nullptr);
    a->trigger();
    auto* t = ativa<TfrmGerarPlanilhaBalancete>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Balancete"));
    const QDate hoje = shared::hoje();
    // The default is the current month one year back, with the month padded to two digits: in
    // March 2025 the field must show 03/2024.
    EXPECT_EQ(t->mskDtInicial->text(), QStringLiteral("%1/%2").arg(hoje.month(), 2, 10, QLatin1Char('0')).arg(hoje.year() - 1));
    foto(QStringLiteral("balancete"));
    percorreComTab(t->mskDtInicial, t->btnConfirmar);

    // Typed by keyboard: a final month before the first is refused.
    t->mskDtInicial->setFocus();
    // Selecting everything first makes the typed digits replace the default month. They are typed
    // without the slash: 032024 stands for 03/2024.
    t->mskDtInicial->selectAll();
    QTest::keyClicks(t->mskDtInicial, QStringLiteral("032024"));
    t->mskDtFinal->setFocus();
    t->mskDtFinal->selectAll();
    QTest::keyClicks(t->mskDtFinal, QStringLiteral("022024"));
    testsupport::mensagens();
    QTest::keyClick(t->btnConfirmar, Qt::Key_Space);
    testsupport::esperaCliques();
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("O mês final não pode ser anterior ao mês inicial")));

    t->mskDtFinal->setFocus();
    t->mskDtFinal->selectAll();
    // Only the final month changes, giving 03/2024 to 05/2024. Fixed months keep the file name and
    // the column heading checked below independent of the day the test runs.
    QTest::keyClicks(t->mskDtFinal, QStringLiteral("052024"));
    QTest::keyClick(t->btnConfirmar, Qt::Key_Space);
    testsupport::esperaCliques();
    const QString arquivo = QDir(platform::programFolder()).filePath(QStringLiteral("Excel/Balancete de 03-2024 a 05-2024.xlsx"));
    ASSERT_TRUE(QFileInfo::exists(arquivo)) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    const platform::workbook::SheetContents folha = platform::workbook::Reader(arquivo).sheet(0);
    // Column 0 holds the row labels, so the first month of the period, March, heads column 1.
    EXPECT_EQ(folha.text(0, 1), QStringLiteral("mar/2024"));
    EXPECT_EQ(folha.text(3, 0), QStringLiteral("TOTAL DAS RECEITAS"));
    // The dialog is still open at this point, so the progress bar must have been hidden by itself
    // once the workbook was finished.
    EXPECT_FALSE(t->ggProgresso->isVisible());
    t->btnFechar->click();
    QApplication::processEvents();
    testsupport::liberaFechadas();
}

}  // namespace
