/*
 * Drives the financial history screen through a real main window and a seeded database, by the
 * three routes that open it: the menu, the operation's request and a button on the people
 * register. Before each test the fixture writes one client with one pending and one settled
 * receivable, and the expected row counts and totals follow from those two rows. Each test opens
 * the screen, finds it again among the MDI sub-windows, checks its state and closes its sub-window
 * at the end.
 */
#include "commercial/UnDespachoImpressao.h"
#include "shared/UnDatas.h"
#include "platform/core/Messages.h"
#include "reports/forms/UnConsultarHistoricoFinanceiro.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// "Financeiro > Consultar Histórico Financeiro" on a database made as a new
// installation makes it, walked by keyboard at 1366x768, and the people
// register's "Ficha Financeira".
class ConsultarHistoricoFinanceiroTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("historico-financeiro"); }

    // A client with a receivable overdue by ten days and a settled one.
    void SetUp() override
    {
        ProgramaSuite::SetUp();
        // Dates count from today, so the pending receivable is ten days overdue on whatever day
        // the suite runs; fixed dates would let that drift.
        const auto dia = [](int d) { return shared::hoje().addDays(d).toString(Qt::ISODate); };
        // The ids are fixed and SetUp runs before each test, so the rows are written with "update
        // or insert": a second run rewrites 9701 and 9702 where a plain insert would fail on the
        // duplicate key. People come before the receivables that refer to them.
        testsupport::execute({
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA)"
                           " values (9701, 'Empresa Financeiro', 'EMPRESA FINANCEIRO', 'S')"),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE)"
                           " values (9702, 9702, 'Cliente Financeiro', 'CLIENTE FINANCEIRO', 'S')"),
            QStringLiteral("update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO)"
                           " values (9701, 'VENDAS HISTÓRICO', 1)"),
            QStringLiteral("update or insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                           " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA)"
                           " values (9701, 'HF1', 2, 9702, 9701, 9701, '%1', '%2', null, 120, 120, 0)")
                .arg(dia(-40), dia(-10)),
            QStringLiteral("update or insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                           " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA)"
                           " values (9702, 'HF2', 2, 9702, 9701, 9701, '%1', '%2', '%2', 80, 80, 0)")
                .arg(dia(-60), dia(-30)),
        });
        // Later work on the main connection starts in a new transaction, so a snapshot taken
        // before these rows were written cannot hide them.
        shared::mainConnection().IBTransaction.commit();
    }
    TfrmConsultarHistoricoFinanceiro* historico() const
    {
        // The MDI area holds sub-windows that wrap the forms, so the cast is made on the inner
        // widget. Forms of another class give null and are passed over; the first match wins, and
        // null means that no history is open.
        for (QMdiSubWindow* s : mw->mdiArea->subWindowList())
            if (auto* t = qobject_cast<TfrmConsultarHistoricoFinanceiro*>(s->widget()))
                return t;
        return nullptr;
    }
    static void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* foco = QApplication::focusWidget();
        // A failed ASSERT leaves only this helper; the calling test carries on with the failure
        // recorded.
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, k, m);
        QApplication::processEvents();
    }
    static bool tabAte(QWidget* alvo, int limite = 40)
    {
        // No key is sent when the target already has the focus. Otherwise Tab goes to whichever
        // widget holds it now, at most `limite` times, so a target outside the tab order ends in
        // false and not in an endless loop.
        for (int i = 0; i < limite && QApplication::focusWidget() != alvo; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        return QApplication::focusWidget() == alvo;
    }
};

TEST_F(ConsultarHistoricoFinanceiroTela, TheMenuEntryOpensItAndThePersonIsChosenByKeyboard)
{
    QAction* acao = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Consultar Histórico Financeiro"));
    ASSERT_NE(acao, nullptr);
    Script::clearShown();
    acao->trigger();
    QApplication::processEvents();
    // Qt reports no focus widget while no window of the application is active, and the keyboard
    // steps below depend on one.
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    TfrmConsultarHistoricoFinanceiro* tela = historico();
    ASSERT_NE(tela, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Script::shown().empty());
    EXPECT_EQ(tela->pc->currentIndex(), 0);
    // With no person chosen there is nothing to search for; the button is checked again once the
    // name has been typed.
    EXPECT_FALSE(tela->sbPesquisar->isEnabled());
    EXPECT_TRUE(tela->ckbPessoaMesmoGrupo->text().startsWith(QStringLiteral("Consultar pelo ")));
    const QRect r = tela->parentWidget()->geometry();
    EXPECT_LE(r.width(), mw->mdiArea->width());
    EXPECT_LE(r.height(), mw->mdiArea->height());
    EXPECT_EQ(QApplication::focusWidget(), tela->lkCredorDevedor);

    // Typing the person's name chooses it; the search follows.
    QTest::keyClicks(tela->lkCredorDevedor, QStringLiteral("CLIENTE"));
    QTest::qWait(50);
    ASSERT_EQ(tela->lkCredorDevedor->currentData().toInt(), 9702);
    // Both receivables belong to 9702, so the unfiltered search lists HF1 and HF2.
    EXPECT_EQ(tela->GridResultadoPesquisa->model()->rowCount(), 2);
    EXPECT_TRUE(tela->sbPesquisar->isEnabled());
    foto(QStringLiteral("1-resultado"));

    // "Mostrar apenas as contas pendentes" by Space, then "Pesquisar" by Space.
    ASSERT_TRUE(tabAte(tela->CheckBoxContasPendentes));
    tecla(Qt::Key_Space);
    EXPECT_TRUE(tela->CheckBoxContasPendentes->isChecked());
    ASSERT_TRUE(tabAte(tela->sbPesquisar));
    tecla(Qt::Key_Space);
    QTest::qWait(20);
    // HF2 has a settlement date and drops out; HF1, whose DT_BAIXA is null, stays.
    EXPECT_EQ(tela->GridResultadoPesquisa->model()->rowCount(), 1);

    // Alt+2 shows the summaries.
    tecla(Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(tela->pc->currentIndex(), 1);
    // The total follows the filtered search: HF1 alone gives 120,00, where both receivables would
    // give 200,00.
    EXPECT_EQ(tela->findChild<QLineEdit*>(QStringLiteral("Cedt_VL_TOTAL_C"))->text(), QStringLiteral("120,00"));
    foto(QStringLiteral("2-resumo"));
    tela->parentWidget()->close();
    QApplication::processEvents();
}

// The operation's question about the client's pending accounts opens the
// history once: asked again with the history open, it brings that window
// forward as it is, and no second history appears.
TEST_F(ConsultarHistoricoFinanceiroTela, TheOperationOpensItOnceAndThenBringsItForward)
{
    // The keys are the names of the form's controls and the values are what each is to hold, as
    // the check on the chosen person shows.
    const QVariantMap pedido{{QStringLiteral("CheckBoxContasPendentes"), true},
                             {QStringLiteral("ckbContasEmAtraso"), true},
                             {QStringLiteral("lkCredorDevedor"), 9702}};
    ASSERT_TRUE(commercial::AbreTelaUnicaOperacao(QStringLiteral("TfrmConsultarHistoricoFinanceiro"), pedido));
    QApplication::processEvents();
    TfrmConsultarHistoricoFinanceiro* tela = historico();
    ASSERT_NE(tela, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(tela->lkCredorDevedor->currentData().toInt(), 9702);
    // Unticking the box leaves a mark that contradicts the request: if the second call applied it
    // again or built a new form, the box would be ticked.
    tela->CheckBoxContasPendentes->setChecked(false);

    ASSERT_TRUE(commercial::AbreTelaUnicaOperacao(QStringLiteral("TfrmConsultarHistoricoFinanceiro"), pedido));
    QApplication::processEvents();
    int historicos = 0;
    // Counted here because historico() stops at the first match and would not notice a second
    // window.
    for (QMdiSubWindow* s : mw->mdiArea->subWindowList())
        historicos += qobject_cast<TfrmConsultarHistoricoFinanceiro*>(s->widget()) ? 1 : 0;
    EXPECT_EQ(historicos, 1);
    EXPECT_EQ(mw->mdiArea->activeSubWindow(), tela->parentWidget());
    EXPECT_FALSE(tela->CheckBoxContasPendentes->isChecked()) << "the open history keeps what its user set";
    tela->parentWidget()->close();
    QApplication::processEvents();
}

TEST_F(ConsultarHistoricoFinanceiroTela, ThePeopleRegisterOpensItOnThePerson)
{
    QWidget* pessoas = mw->AbreRegistro(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa"), 9702, false);
    ASSERT_NE(pessoas, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    QApplication::processEvents();
    auto* ficha = pessoas->findChild<QPushButton*>(QStringLiteral("btnFichaFinanceira"));
    ASSERT_NE(ficha, nullptr);
    // Space presses a button only through the key event it receives, so the button takes the focus
    // first, as it would for a keyboard user.
    ficha->setFocus();
    QApplication::processEvents();
    QTest::keyClick(ficha, Qt::Key_Space);
    testsupport::esperaCliques();
    QTest::qWait(20);
    TfrmConsultarHistoricoFinanceiro* tela = historico();
    ASSERT_NE(tela, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(tela->lkCredorDevedor->currentData().toInt(), 9702);
    // Two rows show that this route lists the settled receivable as well, with no filter on
    // pending accounts.
    EXPECT_EQ(tela->GridResultadoPesquisa->model()->rowCount(), 2);
    foto(QStringLiteral("pessoa"));
    tela->parentWidget()->close();
    QApplication::processEvents();
}

}  // namespace
