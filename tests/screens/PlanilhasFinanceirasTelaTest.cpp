/*
 * Drives financial screens the way a user at the keyboard does: a menu action opens the screen,
 * Tab walks to the confirm button, Space presses it, and the messages shown are compared with the
 * expected text. The fixture's helpers carry these steps and build on each other, with nearly all
 * keys going to whichever widget has the focus. That makes an active window and a correct starting
 * focus conditions for everything else. Screens are closed before the next one opens, and pictures
 * are saved along the way.
 */
#include "finance/forms/UnAlterarInstrucoesPagtoPessoa.h"
#include "finance/forms/UnGerarPlanilhaFluxoCaixa.h"
#include "finance/forms/UnGerarPlanilhaMovimento.h"
#include "finance/forms/UnRecalcularRateioCentroCustoProduto.h"
#include "finance/forms/UnSelecionarFormaPagto.h"
#include "platform/core/Messages.h"
#include "reports/forms/UnRelSaldoClientes.h"
#include "screens/Programa.h"
#include "shared/UnComandos.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The workbooks, the apportionment, the customer balances, the ready-made
// searches and the payment instructions, each opened from the menu on a
// database made as a new installation makes it and used by keyboard on
// the office screen.
class PlanilhasFinanceirasTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("planilhas-financeiras-tela"); }

    // Handles the resulting events before returning, so the next step sees the new focus. The
    // assertion leaves only this helper: without a focused widget the test is marked as failed,
    // but the caller goes on.
    static void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, k, m);
        QApplication::processEvents();
    }
    // The path separates menu levels with a vertical bar. ASSERT cannot be used in a function that
    // returns a value, so a missing entry or an active screen of another type is recorded with
    // EXPECT and returned as null; the caller has to assert on the pointer before using it.
    template <class Tela>
    Tela* abre(const QString& menu, const QString& caminho)
    {
        QAction* acao = mw->acaoMenu(menu, caminho);
        EXPECT_NE(acao, nullptr) << caminho.toStdString();
        if (!acao)
            return nullptr;
        acao->trigger();
        QApplication::processEvents();
        // While no window of the application is active, QApplication::focusWidget() is null and
        // tecla would fail.
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        auto* tela = dynamic_cast<Tela*>(mw->ActiveMDIChild());
        EXPECT_NE(tela, nullptr) << caminho.toStdString() << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
        return tela;
    }
    // Takes the main window, or only alvo when one is given. With ERP_TELAS_PNG set, a second copy
    // goes to that folder under a prefix: fluxo-caixa-1 becomes planilhas-fluxo-caixa-1.png.
    void foto(const QString& nome, QWidget* alvo = nullptr)
    {
        QApplication::processEvents();
        const QImage imagem = alvo ? alvo->grab().toImage() : telas::fotoTela(*mw);
        imagem.save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            imagem.save(QDir(outra).filePath(QStringLiteral("planilhas-") + nome + QStringLiteral(".png")));
    }
    // The limit of n presses makes a widget outside the tab order end in false and not in an
    // endless loop. If w already has the focus, no key is sent.
    bool tabAte(QWidget* w, int n = 80)
    {
        for (int i = 0; i < n && QApplication::focusWidget() != w; ++i)
            tecla(Qt::Key_Tab);
        return QApplication::focusWidget() == w;
    }
    void fecha(QWidget* tela)
    {
        // A screen in the MDI area sits inside a subwindow, and that frame is what gets closed; a
        // screen with any other parent, or none, is closed directly.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget()))
            sub->close();
        else
            tela->close();
        testsupport::liberaFechadas();
        QApplication::processEvents();
    }
    // Presses the button from the keyboard: focus there by Tab, then Space.
    void pressiona(QWidget* inicio, QPushButton* botao)
    {
        inicio->setFocus();
        ASSERT_TRUE(tabAte(botao)) << botao->objectName().toStdString();
        // Cleared after the walk and just before the press, because the tests compare the whole
        // message list with a single expected text.
        platform::ui::Script::clearShown();
        tecla(Qt::Key_Space);
        testsupport::esperaCliques();
    }
};

TEST_F(PlanilhasFinanceirasTela, WorkbooksApportionmentAndBalancesByKeyboard)
{
    const QString fin = QStringLiteral("Financeiro");
    auto* fluxo = abre<TfrmGerarPlanilhaFluxoCaixa>(
        fin, QStringLiteral("Previsão do Fluxo de Caixa|Gerar Planilha de Previsão do Fluxo de Caixa"));
    ASSERT_NE(fluxo, nullptr);
    foto(QStringLiteral("fluxo-caixa-1"));
    fluxo->dtInicial->setFocus();
    tecla(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(fluxo->PageControl1->currentIndex(), 1);
    foto(QStringLiteral("fluxo-caixa-2"));
    pressiona(fluxo->lkEmpresa, fluxo->btnConfirmar);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo.")});
    fecha(fluxo);

    auto* mov = abre<TfrmGerarPlanilhaMovimento>(
        fin, QStringLiteral("Relatórios de Movimentos Financeiros|Planilha de Movimentos Financeiros"));
    ASSERT_NE(mov, nullptr);
    for (int i = 0; i < mov->PageControl1->count(); ++i) {
        // Ctrl+Tab reaches the tab widget by rising from the focused page, so the focus is put
        // there first. With three pages the loop would take pictures 1 to 3 and press the key
        // twice; the condition below skips the press on the last page, which has no index i + 1.
        mov->PageControl1->currentWidget()->setFocus();
        foto(QStringLiteral("movimentos-%1").arg(i + 1));
        if (i + 1 < mov->PageControl1->count()) {
            tecla(Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_EQ(mov->PageControl1->currentIndex(), i + 1);
        }
    }
    pressiona(mov->mskNomeRelatorio, mov->btnConfirmar);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nenhum registro encontrado !")});
    fecha(mov);

    auto* rateio = abre<TfrmRecalcularRateioCentroCustoProduto>(
        QStringLiteral("&Arquivo"), QStringLiteral("Processamentos|Recalcular Rateio do Centro de Custo dos Produtos"));
    ASSERT_NE(rateio, nullptr);
    foto(QStringLiteral("rateio-produtos"));
    pressiona(rateio->dtInicial, rateio->btnConfirmar);
    // Unlike the other three screens here, which report that no record was found, the
    // recalculation is expected to end with its success message on the same database.
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Processamento concluído com sucesso!")});
    fecha(rateio);

    auto* saldo = abre<TfrmParRelSaldoCliente>(
        fin, QStringLiteral("Relatórios de Contas a Pagar e Receber|Relatório de Saldo dos Clientes"));
    ASSERT_NE(saldo, nullptr);
    foto(QStringLiteral("saldo-clientes"));
    pressiona(saldo->mskNomeRelatorio, saldo->btnConfirmar);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nenhum registro encontrado.")});
    fecha(saldo);
}

TEST_F(PlanilhasFinanceirasTela, ReadyMadeSearchesAndPaymentInstructionsByKeyboard)
{
    auto* gestao = abre<TfrmSelecionarFormaPagto>(QStringLiteral("Financeiro"), QStringLiteral("Gestão Financeira"));
    ASSERT_NE(gestao, nullptr);
    gestao->edtNoDoc->setFocus();
    tecla(Qt::Key_C, Qt::AltModifier);
    // Asserted, not just expected, because the steps that follow continue from the page Alt+C has
    // opened.
    ASSERT_EQ(gestao->pc2->currentIndex(), 2);
    EXPECT_EQ(gestao->lblValorTotalAPagarDia->text(), QStringLiteral("- Nada Consta -"));
    foto(QStringLiteral("pesquisas-prontas"));
    // The numbers are array indexes: the focus starts on button 4 and moves by Tab until it
    // reaches button 18. The window title then tells which search was run.
    pressiona(gestao->btnPesquisaPronta[4], gestao->btnPesquisaPronta[18]);
    EXPECT_EQ(gestao->windowTitle(), QStringLiteral("Gestão Financeira - Fluxo de Caixa no Dia"));
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nada consta.")});
    fecha(gestao);

    // The payment instructions of the firm's own person, as the buttons
    // open them.
    platform::ui::Script::queueDialog([this](QDialog& d) {
        auto& j = static_cast<TfrmAlterarInstrucoesPagtoPessoa&>(d);
        // A widget takes the keyboard focus only once it is visible, and the Escape sent through
        // tecla needs a focused widget.
        d.show();
        j.edtLinkInstrucaoPagto->setFocus();
        QTest::keyClicks(j.edtLinkInstrucaoPagto, QStringLiteral("https://portal.example/boletos"));
        foto(QStringLiteral("instrucoes-pagto"), &d);
        tecla(Qt::Key_Escape);
        return d.result();
    });
    AbreInstrucoesPagtoPessoa(1);
    // Zero proves that the dialog really opened and used up the queued handler; otherwise the
    // checks inside it would never have run.
    EXPECT_EQ(platform::ui::Script::pendingAnswers(), 0);
}

}  // namespace
