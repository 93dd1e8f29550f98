/*
 * Opens four report dialogs from the menu, first in one pass that collects failures, then one at a
 * time. In the second pass each dialog has its title checked, is photographed, walked with Tab up
 * to its confirm button, confirmed with the keyboard and closed before the next one opens. With no
 * records to report, each confirm must end in exactly one message.
 */
#include "platform/ui/ReportPreview.h"
#include "reports/forms/UnRelMovimentoFinanceiro.h"
#include "screens/Programa.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The financial movements, movement updates, post-dated cheques and
// receivables-by-seller dialogs on a new installation's database, reached
// from the menu and walked by keyboard on the office screen.
class RelatoriosMovimentoFinanceiroTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("relatorios-movimento-financeiro"); }

    // QTest sends the key to the button given, whichever widget has the focus; Space presses and
    // releases it, which clicks a push button.
    static QStringList confirmaPorTeclado(QPushButton* botao)
    {
        // Cleared before the key press, so that messages from an earlier dialog do not enter the
        // exact list comparison.
        platform::ui::Script::clearShown();
        QTest::keyClick(botao, Qt::Key_Space);
        QApplication::processEvents();
        return testsupport::mensagens();
    }

    void fecha(TfrmParametroRelatorio* t)
    {
        // topLevelWidgets() returns a list of its own, so deleting a preview does not disturb the
        // loop.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::ui::ReportPreview*>(w))
                delete w;
        mw->activateWindow();
        QApplication::processEvents();
        t->btnFechar->click();
        QApplication::processEvents();
        // Runs after the click's events are handled. Callers do not touch the dialog pointer again
        // once this method returns.
        testsupport::liberaFechadas();
    }

    void menu(const char* raiz, const char* entrada)
    {
        // A bar in the entry parts a submenu from its item, as in "Relatórios de Movimentos
        // Financeiros|Relatório de Movimentos Financeiros"; the paths given to percorreMenu use "
        // > " and start at the root menu.
        QAction* a = mw->acaoMenu(QString::fromUtf8(raiz), QString::fromUtf8(entrada));
        // A missing entry is recorded without stopping the test; the null check below keeps it
        // from being triggered.
        EXPECT_NE(a, nullptr) << entrada;
        if (a)
            a->trigger();
    }
};

TEST_F(RelatoriosMovimentoFinanceiroTela, EachDialogOpensFromTheMenuAndWalksByKeyboard)
{
    const telas::PercursoMenu r = percorreMenu(
        {QStringLiteral("Financeiro > Relatórios de Movimentos Financeiros > Relatório de Movimentos Financeiros"),
         QStringLiteral("Financeiro > Relatórios de Movimentos Financeiros > Relatório de Atualizações no Movimento Financeiro"),
         QStringLiteral("Financeiro > Relatório de Cheques Pré-Datados"),
         QStringLiteral("Financeiro > Relatórios de Contas a Pagar e Receber > Relatório de Contas a Receber por Representante")});
    EXPECT_EQ(r.abertas.size(), 4) << r.aParte.join(QLatin1Char('\n')).toStdString();
    // Each failure is reported separately and the test goes on to the single dialogs.
    for (const QString& f : r.falhas)
        ADD_FAILURE() << f.toStdString();
    const QString semDados = QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.");

    menu("Financeiro", "Relatórios de Movimentos Financeiros|Relatório de Movimentos Financeiros");
    auto* movimentos = ativa<TfrmParRelMovimentoFinanceiro>();
    // Stops the test here, because the lines below dereference the dialog.
    ASSERT_NE(movimentos, nullptr);
    EXPECT_EQ(movimentos->windowTitle(), QStringLiteral("Relatório de Movimentos Financeiros"));
    foto(QStringLiteral("movimentos-financeiros"));
    percorreComTab(movimentos->dtInicial, movimentos->btnConfirmar);
    // Comparing whole lists also fails when no message is shown or when a second one follows.
    EXPECT_EQ(confirmaPorTeclado(movimentos->btnConfirmar), QStringList{semDados});
    fecha(movimentos);

    menu("Financeiro", "Relatórios de Movimentos Financeiros|Relatório de Atualizações no Movimento Financeiro");
    auto* atualizacoes = ativa<TfrmParRelAlteracaoMovimentoFinanceiro>();
    ASSERT_NE(atualizacoes, nullptr);
    EXPECT_EQ(atualizacoes->windowTitle(), QStringLiteral("Relatório de Atualizações no Movimento Financeiro"));
    foto(QStringLiteral("atualizacoes-movimento-financeiro"));
    percorreComTab(atualizacoes->dtInicial, atualizacoes->btnConfirmar);
    EXPECT_EQ(confirmaPorTeclado(atualizacoes->btnConfirmar), QStringList{semDados});
    fecha(atualizacoes);

    menu("Financeiro", "Relatório de Cheques Pré-Datados");
    auto* cheques = ativa<TfrmParRelCheque>();
    ASSERT_NE(cheques, nullptr);
    EXPECT_EQ(cheques->windowTitle(), QStringLiteral("Relatório de Cheques Pré-Datados"));
    foto(QStringLiteral("cheques-pre-datados"));
    percorreComTab(cheques->ComboBox1, cheques->btnConfirmar);
    // Set after the Tab walk. Even with an apostrophe in the bank code, the confirm must end in
    // the ordinary no-data message.
    cheques->mskCodigoBanco->setText(QStringLiteral("0'1"));
    EXPECT_EQ(confirmaPorTeclado(cheques->btnConfirmar), QStringList{semDados});
    fecha(cheques);

    menu("Financeiro", "Relatórios de Contas a Pagar e Receber|Relatório de Contas a Receber por Representante");
    auto* vendedor = ativa<TfrmParRelPendenciaVendedor>();
    ASSERT_NE(vendedor, nullptr);
    EXPECT_EQ(vendedor->windowTitle(), QStringLiteral("Relatório de Contas a Receber por Representante"));
    foto(QStringLiteral("contas-receber-representante"));
    percorreComTab(vendedor->lkEmpresa, vendedor->btnConfirmar);
    // This dialog words its empty result differently, so semDados does not apply.
    EXPECT_EQ(confirmaPorTeclado(vendedor->btnConfirmar), QStringList{QStringLiteral("Nenhum registro encontrado.")});
    fecha(vendedor);
}

}  // namespace
