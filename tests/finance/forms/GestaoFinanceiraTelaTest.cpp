/*
 * Works the "Gestão Financeira" screen inside the main window, from the search through the result
 * to the batch actions. Each test writes and commits the documents it needs, opens the screen with
 * tela() and clicks its buttons. Message boxes and dialogs are answered from a queue filled before
 * the click, and the texts shown are kept for checking. Searches, progress window and browser are
 * replaced through shared hooks; these outlive a test, so whoever sets one puts it back.
 */
#include "shared/UnWeb.h"
#include "finance/forms/CamposTelaFinanceiro.h"
#include "finance/forms/FinanceForms.h"
#include "finance/forms/UnSaldoContasCorrentes.h"
#include "finance/forms/UnSelecionarFormaPagto.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "shared/UnProgresso.h"
#include "shared/UnSeleciona.h"
#include "support/Comitado.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// "Gestão Financeira" as a user works it, logged in with both financial
// flags: the period edits, the "Criar Período" dialog, the type choice,
// the guard's question, the collection-option warning, an empty result and
// a row without a person.
class GestaoFinanceiraTela : public testsupport::ScreenSuite {
protected:
    // Starts from an empty document table. The forms are registered and the login is complete
    // before the main window is shown.
    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({QStringLiteral("delete from MOV_FINANCEIRO")});
        shared::mainConnection().IBTransaction.commit();
        finance::forms::installFinanceForms();
        // The context is replaced as a whole, so the window's current user and group are carried
        // into it before the two financial flags are set.
        shell::LoginContext login = mw->contextoLogin();
        login.codusuario = mw->codusuario;
        login.grupousuario = mw->grupousuario;
        login.rest_financeiro = login.rest_faturamento = QStringLiteral("S");
        mw->setContextoLogin(login);
        mostra();
        mw->resize(1366, 768);
    }

    // The base class tears down first, and then anything still pending on the main connection is
    // dropped.
    void TearDown() override
    {
        ScreenSuite::TearDown();
        shared::mainConnection().IBTransaction.rollback();
    }

    // `n` payables of person `pessoa` from id `primeiro`.
    static void documentos(int primeiro, int n, int pessoa = 1)
    {
        // One block inserts all the rows in a single statement. arg() fills the lowest marker
        // first, wherever it stands in the text: %1 is the first id, %2 the count, %3 the person.
        testsupport::execute({QStringLiteral(
            "execute block as declare i integer = 0; begin while (i < %2) do begin "
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
            " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA) values (%1 + :i, %3, 1, 1, 1, '2026-03-01', '2026-03-31',"
            " 10, 10, 0); i = i + 1; end end")
                                  .arg(primeiro)
                                  .arg(n)
                                  .arg(pessoa)});
        // Commits at once, so the rows are there for the screen whichever transaction it reads
        // with.
        shared::mainConnection().IBTransaction.commit();
    }

    // Opens the screen and lets its pending events run. If it does not open, the messages
    // collected so far become the failure text and null is returned, so callers assert the result
    // before using it.
    TfrmSelecionarFormaPagto* tela()
    {
        auto* f = qobject_cast<TfrmSelecionarFormaPagto*>(abre(QStringLiteral("TfrmSelecionarFormaPagto")));
        QApplication::processEvents();
        if (!f)
            ADD_FAILURE() << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
        return f;
    }

    // Types into a date edit and leaves it with Tab.
    static void digitaData(QLineEdit* e, const QString& texto)
    {
        e->setFocus();
        QApplication::processEvents();
        // The old date is removed first, so an empty `texto` just clears the edit. Only digits are
        // typed, as the edit supplies the slashes: 15032026 becomes 15/03/2026.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, texto);
        // Tab moves the focus on, and it is on leaving the edit that the other end of the period
        // is adjusted.
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    }

    // A tab caption may carry the & that marks its shortcut key; without it the plain texts can be
    // compared.
    static QString semMnemonico(QString t) { return t.remove(QLatin1Char('&')); }
};

// Follows the rules between the two ends of a period, then a cancelled period dialog, then what a
// movement type does to the other options.
TEST_F(GestaoFinanceiraTela, PeriodEditsDialogAndTypeChoice)
{
    TfrmSelecionarFormaPagto* f = tela();
    ASSERT_NE(f, nullptr);
    // 15/03 in an empty start fills the end.
    digitaData(f->dtBaixaInicial, QStringLiteral("15032026"));
    EXPECT_EQ(f->dtBaixaFinal->text(), QStringLiteral("15/03/2026"));
    // An earlier end moves the start.
    digitaData(f->dtBaixaFinal, QStringLiteral("10032026"));
    EXPECT_EQ(f->dtBaixaInicial->text(), QStringLiteral("10/03/2026"));
    // Clearing the start clears its end.
    digitaData(f->dtBaixaInicial, QString());
    // An edit with a date mask and no digits still returns its separators, so "//" is the empty
    // date.
    EXPECT_EQ(f->dtBaixaFinal->text(), QStringLiteral("//"));

    // "Criar Período" closed without confirming leaves both dates.
    f->dtVencimentoInicial->setText(QStringLiteral("01/04/2026"));
    f->dtVencimentoFinal->setText(QStringLiteral("30/04/2026"));
    // Set from inside the dialog's script: unchanged dates alone would also fit a button that
    // opened nothing.
    bool aberto = false;
    Script::queueDialog([&aberto](QDialog&) {
        aberto = true;
        return int(QDialog::Rejected);
    });
    auto* cria = f->findChild<QToolButton*>(QStringLiteral("btnCriaPeriodo2"));
    ASSERT_NE(cria, nullptr);
    cria->click();
    QApplication::processEvents();
    EXPECT_TRUE(aberto);
    EXPECT_EQ(f->dtVencimentoInicial->text(), QStringLiteral("01/04/2026"));
    EXPECT_EQ(f->dtVencimentoFinal->text(), QStringLiteral("30/04/2026"));
    EXPECT_EQ(f->it_iSugestaoData, 0);

    // Type 8 while "Pagamentos" is chosen: the anticipated option, "Todos".
    f->RadioButton1->setChecked(true);
    const int oito = f->lkTipoMovFinanc->findData(8);
    // findData returns -1 when the key is not in the list.
    ASSERT_GE(oito, 0);
    f->lkTipoMovFinanc->setCurrentIndex(oito);
    // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    emit f->lkTipoMovFinanc->activated(oito);
    EXPECT_TRUE(f->ckbMovimentoAntecipado->isChecked());
    EXPECT_TRUE(f->RadioButton3->isChecked());
}

// One screen goes through several searches in a row, each starting from the state the previous one
// left. The shown messages are cleared before a search, so that each check sees only its own.
TEST_F(GestaoFinanceiraTela, GuardWarningsEmptyResultAndRowWithoutPerson)
{
    // Exactly the largest result that is shown without a question; one document more and the guard
    // asks.
    documentos(1, 500);
    TfrmSelecionarFormaPagto* f = tela();
    ASSERT_NE(f, nullptr);
    // 500 documents: no question.
    Script::clearShown();
    clica(f->btnPesquisar);
    EXPECT_TRUE(Script::shown().empty());
    EXPECT_EQ(semMnemonico(f->pc->tabText(1)), QStringLiteral("2. Resultado (500)"));
    // 501: asked; "No" leaves the search undone.
    documentos(501, 1);
    clica(f->btnNovaPesquisa);
    Script::clearShown();
    // The answer is queued before the click, because the question is put while the click is still
    // being handled.
    responde(platform::ui::No);
    clica(f->btnPesquisar);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("Esta pesquisa irá mostrar todos os 501 registros")));
    // The refused search leaves the result empty: the 500 rows of the earlier search do not come
    // back either.
    EXPECT_EQ(semMnemonico(f->pc->tabText(1)), QStringLiteral("2. Resultado (0)"));

    // The error-return option with a pending one: the warning, the pending
    // one unchecked.
    f->ckbRetornoErro->setChecked(true);
    f->ckbBoletosNaoImpressos->setChecked(true);
    Script::clearShown();
    clica(f->btnPesquisar);
    ASSERT_FALSE(Script::shown().empty());
    // The first message is the one checked, since the search may go on to show others after this
    // warning.
    EXPECT_TRUE(Script::shown().front().text.startsWith(QStringLiteral("A opção de apenas retorno de cobrança com erro")));
    EXPECT_FALSE(f->ckbBoletosNaoImpressos->isChecked());

    // Nothing found: "Nada consta.", 0 in the caption, back on the search.
    clica(f->btnNovaPesquisa);
    // No document carries this number, so the filter leaves nothing to show.
    f->edtNoDoc->setText(QStringLiteral("NADA"));
    Script::clearShown();
    clica(f->btnPesquisar);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Nada consta."));
    EXPECT_EQ(semMnemonico(f->pc->tabText(1)), QStringLiteral("2. Resultado (0)"));
    EXPECT_EQ(f->pc->currentIndex(), 0);

    // A row without a person: "Consultar Credor / Devedor" opens nothing.
    testsupport::execute({QStringLiteral("delete from MOV_FINANCEIRO")});
    shared::mainConnection().IBTransaction.commit();
    documentos(1, 1, 0);
    // A new search also drops the "NADA" typed before; with that filter still on, the single row
    // would not be found.
    clica(f->btnNovaPesquisa);
    clica(f->btnPesquisar);
    ASSERT_EQ(f->pc->currentIndex(), 1);
    // The windows are counted before the three clicks. With no person to look up, each button must
    // do nothing: no new window and no message.
    const int janelas = mw->mdiArea->subWindowList().size();
    Script::clearShown();
    clica(f->btnConsultarCredorDevedor);
    clica(f->btnHistoricoFinanceiro);
    clica(f->btnInstrucoesPagto);
    EXPECT_EQ(mw->mdiArea->subWindowList().size(), janelas);
    EXPECT_TRUE(Script::shown().empty());
}

// The search shows the shared progress window: set up before the
// statement, again on the rows found, one step a row, closed at the end.
TEST_F(GestaoFinanceiraTela, SearchShowsTheProgressWindow)
{
    documentos(1, 3);
    TfrmSelecionarFormaPagto* f = tela();
    ASSERT_NE(f, nullptr);
    // Writes down each call as text in the order it comes, so one list comparison checks the
    // calls, their arguments and their order.
    struct Registro : shared::ProgressDisplay {
        QStringList eventos;
        void show() override { eventos << QStringLiteral("show"); }
        void setUp(const QString& caption, const QString& title, const QString& footer, int minimo, int maximo) override
        {
            // The three texts are replaced in one go, then the two limits. A set-up for three rows
            // ends in "|1-3".
            eventos << QStringLiteral("%1|%2|%3|%4-%5").arg(caption, title, footer).arg(minimo).arg(maximo);
        }
        void step() override { eventos << QStringLiteral("step"); }
        void close() override { eventos << QStringLiteral("close"); }
    } registro;
    shared::ProgressDisplay* anterior = shared::progressDisplay(shared::ProgressKind::Process);
    shared::setProgressDisplay(shared::ProgressKind::Process, &registro);
    clica(f->btnPesquisar);
    // The previous display goes back before the checks, as the recorder is a local object that
    // must not stay registered after the test.
    shared::setProgressDisplay(shared::ProgressKind::Process, anterior);
    const QString cabecalho = QStringLiteral("Aguarde ...|Gerando a pesquisa...|Aguarde o processamento...|");
    // The first set-up, before the number of rows is known, runs from 1 to 2; the second takes the
    // 3 rows found as its upper end, and three steps follow.
    EXPECT_EQ(registro.eventos, (QStringList{QStringLiteral("show"), cabecalho + QStringLiteral("1-2"), cabecalho + QStringLiteral("1-3"),
                                             QStringLiteral("step"), QStringLiteral("step"), QStringLiteral("step"),
                                             QStringLiteral("close")}));
    EXPECT_EQ(semMnemonico(f->pc->tabText(1)), QStringLiteral("2. Resultado (3)"));
}

// A batch action shows the shared progress window too: one step a document
// of the scope, closed before the closing question.
TEST_F(GestaoFinanceiraTela, BatchActionShowsTheProgressWindow)
{
    documentos(1, 3);
    // Every document gets a statement date, so that the action has three dates to erase.
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set DT_EXTRATO = '2026-03-31'")});
    shared::mainConnection().IBTransaction.commit();
    TfrmSelecionarFormaPagto* f = tela();
    ASSERT_NE(f, nullptr);
    clica(f->btnPesquisar);
    // The scope is chosen before the action; the three steps expected below show that it takes in
    // all the rows found.
    f->rbOpcao[2]->setChecked(true);
    // Records the calls in order, as in the search test, so that "close" can be seen to come last.
    struct Registro : shared::ProgressDisplay {
        QStringList eventos;
        void show() override { eventos << QStringLiteral("show"); }
        void setUp(const QString& caption, const QString& title, const QString& footer, int minimo, int maximo) override
        {
            eventos << QStringLiteral("%1|%2|%3|%4-%5").arg(caption, title, footer).arg(minimo).arg(maximo);
        }
        void step() override { eventos << QStringLiteral("step"); }
        void close() override { eventos << QStringLiteral("close"); }
    } registro;
    shared::ProgressDisplay* anterior = shared::progressDisplay(shared::ProgressKind::Process);
    shared::setProgressDisplay(shared::ProgressKind::Process, &registro);
    // Answers are used in the order queued: Yes lets the action go ahead, No is for the closing
    // question.
    responde(platform::ui::Yes);
    responde(platform::ui::No);
    clica(f->btnApagarDataExtrato);
    shared::setProgressDisplay(shared::ProgressKind::Process, anterior);
    EXPECT_EQ(registro.eventos,
              (QStringList{QStringLiteral("show"),
                           QStringLiteral("Aguarde ...|Aguarde a alteração dos documentos...|Aguarde o processamento...|1-3"),
                           QStringLiteral("step"), QStringLiteral("step"), QStringLiteral("step"), QStringLiteral("close")}));
    // Read from committed data: the dates must be gone from the database and not just from the
    // grid.
    EXPECT_EQ(testsupport::leComitado(QStringLiteral("select count(*) from MOV_FINANCEIRO where DT_EXTRATO is null")), QStringLiteral("3"));
}

// "Lançados Hoje" sets no filter, only its ordering: the search keeps that
// ordering (it is not reset as a search without filters is) and the title
// of its button.
TEST_F(GestaoFinanceiraTela, LancadosHojeKeepsItsOrdering)
{
    documentos(1, 3);
    TfrmSelecionarFormaPagto* f = tela();
    ASSERT_NE(f, nullptr);
    // The handler is called directly and runs the search itself, which is why the count of 3 is
    // already in the caption. Both ordering lists must stand at the same entry.
    f->btnLancadosHojeClick();
    EXPECT_EQ(f->cbOrdenacaoAba2->currentIndex(), 3);
    EXPECT_EQ(f->cbOrdenacaoAba1A->currentIndex(), 3);
    EXPECT_EQ(semMnemonico(f->pc->tabText(1)), QStringLiteral("2. Resultado (3)"));
    // A search of the user's with no filter is still reset.
    clica(f->btnNovaPesquisa);
    // The same ordering as before, but this time set by hand and with no filter. The plain search
    // button must move it off entry 3, which separates the two ways of searching.
    f->cbOrdenacaoAba2->setCurrentIndex(3);
    clica(f->btnPesquisar);
    EXPECT_NE(f->cbOrdenacaoAba2->currentIndex(), 3);
}

}  // namespace

namespace {

// "Saldo Contas Correntes" opens the balances with the payments found as
// their objective, computed before the screen is shown.
TEST_F(GestaoFinanceiraTela, SaldoContasCorrentesComOsPagamentosComoObjetivo)
{
    documentos(1, 3);
    TfrmSelecionarFormaPagto* f = tela();
    ASSERT_NE(f, nullptr);
    // The objective comes from the documents found, so the search must run before the balances are
    // opened.
    clica(f->btnPesquisar);
    ASSERT_NE(f->btnSaldoContas2, nullptr);
    clica(f->btnSaldoContas2);
    QApplication::processEvents();
    auto* saldo = qobject_cast<TfrmPesquisaSaldoContaCorrente*>(mw->ActiveMDIChild());
    ASSERT_NE(saldo, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    // Three payables of 10,00 make an objective of 30,00. No balance counts towards it yet, so the
    // whole 30,00 is still reported as lacking.
    EXPECT_EQ(saldo->ceObjetivoSaldo->text(), QStringLiteral("30,00"));
    EXPECT_TRUE(saldo->lblObjetivoSaldo->isVisible());
    EXPECT_EQ(saldo->lblObjetivoSaldo->text(), QStringLiteral("Falta: 30,00"));
}

// The early-receipt page's tutorial: its hint, and its page opened.
TEST_F(GestaoFinanceiraTela, EarlyReceiptTutorialOpensItsPage)
{
    TfrmSelecionarFormaPagto* f = tela();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->btnTutorialAntecipacao, nullptr);
    EXPECT_EQ(f->btnTutorialAntecipacao->toolTip(), QStringLiteral("TUTORIAL: Como controlar o desconto bancário de duplicatas"));
    QStringList abertas;
    // The setting holds only the host; the address checked at the end shows that the scheme is put
    // in front of it and the page's path behind.
    shared::setSettingValue(QStringLiteral("Web/Tutoriais"), QStringLiteral("tutoriais.exemplo.com.br"));
    // Takes the address instead of a browser and answers true, as if it had been opened. The
    // second hook is left empty.
    shared::setDesktopHooks({[&abertas](const QUrl& u) {
                                 abertas << u.toString();
                                 return true;
                             },
                             {}});
    // The pages are found by what they contain, not by a fixed index. The outer page must be
    // opened as well as the inner one, because a widget is visible only when all its parents are.
    for (int i = 0; i < f->pc->count(); ++i)
        if (f->pc->widget(i)->isAncestorOf(f->pcAcoes))
            f->pc->setCurrentIndex(i);
    for (int i = 0; i < f->pcAcoes->count(); ++i)
        if (f->pcAcoes->widget(i)->isAncestorOf(f->btnTutorialAntecipacao))
            f->pcAcoes->setCurrentIndex(i);
    QApplication::processEvents();
    // A picture is saved only when the variable names a folder.
    if (const QString png = qEnvironmentVariable("ERP_TELAS_PNG"); !png.isEmpty())
        mw->grab().save(png + QStringLiteral("/gestao-antecipacao.png"));
    EXPECT_TRUE(f->btnTutorialAntecipacao->isVisible());
    clica(f->btnTutorialAntecipacao);
    // The hook refers to the local list, so it is removed before the test ends; the host setting
    // is cleared with it.
    shared::setDesktopHooks({});
    shared::clearSettingValues();
    EXPECT_EQ(abertas, QStringList{QStringLiteral("https://tutoriais.exemplo.com.br/2025/08/tutorial-como-controlar-o-desconto.html")});
}

// "3B": the creditor/debtor and the motive to write each have their search
// beside the list, enabled with the change and putting the chosen key in.
TEST_F(GestaoFinanceiraTela, BatchChangeSearchesPersonAndMotive)
{
    documentos(1, 1);
    TfrmSelecionarFormaPagto* f = tela();
    ASSERT_NE(f, nullptr);
    // The one document found gives the batch page something to work on.
    clica(f->btnPesquisar);
    auto* buscaPessoa = f->findChild<QToolButton*>(QStringLiteral("btnPesquisaAlterarCredorDevedor"));
    auto* buscaMotivo = f->findChild<QToolButton*>(QStringLiteral("btnPesquisaAlterarMotivo"));
    ASSERT_NE(buscaPessoa, nullptr);
    ASSERT_NE(buscaMotivo, nullptr);
    EXPECT_EQ(buscaPessoa->toolTip(), QStringLiteral("Pesquisar Credor/Devedor (2)"));
    EXPECT_EQ(buscaMotivo->toolTip(), QStringLiteral("Pesquisar Motivo do Movimento (2)"));
    // Until the change is ticked its search is disabled, so a person cannot be picked for a change
    // that was not asked for.
    EXPECT_FALSE(buscaPessoa->isEnabled());
    f->ckbAlterarCredorDevedor->setChecked(true);
    f->ckbAlterarMotivoMovimento->setChecked(true);
    EXPECT_TRUE(buscaPessoa->isEnabled());
    EXPECT_TRUE(buscaMotivo->isEnabled());
    // Brings the batch page to the front, outer tab first, since the search buttons are clicked as
    // a user would click them.
    for (int i = 0; i < f->pc->count(); ++i)
        if (f->pc->widget(i)->isAncestorOf(f->pcAcoes))
            f->pc->setCurrentIndex(i);
    for (int i = 0; i < f->pcAcoes->count(); ++i)
        if (f->pcAcoes->widget(i)->isAncestorOf(buscaPessoa))
            f->pcAcoes->setCurrentIndex(i);
    QApplication::processEvents();
    EXPECT_TRUE(buscaPessoa->isVisible());
    if (const QString png = qEnvironmentVariable("ERP_TELAS_PNG"); !png.isEmpty())
        mw->grab().save(png + QStringLiteral("/gestao-alteracoes.png"));
    QString tipoPedido;
    // Returns key 1 as if it had been picked, and keeps the type asked for. It refers to a local
    // string, so it is taken out again right after the clicks.
    shared::setPersonSearchLauncher([&tipoPedido](const QString& tipo) {
        tipoPedido = tipo;
        return 1;
    });
    shared::setSearchLauncher(Busca::MotivoFinanceiro, [] { return 1; });
    clica(buscaPessoa);
    clica(buscaMotivo);
    shared::setPersonSearchLauncher({});
    shared::setSearchLauncher(Busca::MotivoFinanceiro, {});
    EXPECT_EQ(tipoPedido, QStringLiteral("RDD"));
    // The key is read back from the list itself, which also shows that the chosen entry exists
    // there.
    EXPECT_EQ(finance::forms::campos::gfChave(f->lkAlterarCredorDevedor), std::optional<int>(1));
    EXPECT_EQ(finance::forms::campos::gfChave(f->lkMotivoMovimento), std::optional<int>(1));
}

// "Pesquisar Credor/Devedor (1)" and "Pesquisar Nossa Zodurad" given up:
// no filter on the person or the company, the documents are found.
TEST_F(GestaoFinanceiraTela, CancelledPersonSearchFiltersNothing)
{
    documentos(1, 2);
    TfrmSelecionarFormaPagto* f = tela();
    ASSERT_NE(f, nullptr);
    // A search that is given up returns 0.
    shared::setPersonSearchLauncher([](const QString&) { return 0; });
    for (const char* botao : {"btnPesquisaRxDBLookupCombo2", "btnPesquisaRxDBLookupCombo1"}) {
        auto* b = f->findChild<QToolButton*>(QLatin1String(botao));
        ASSERT_NE(b, nullptr) << botao;
        clica(b);
    }
    shared::setPersonSearchLauncher({});
    // The 0 must not be taken as a key: the lists stay without a choice, which reads as nullopt.
    EXPECT_EQ(finance::forms::campos::gfChave(f->RxDBLookupCombo2), std::nullopt);
    EXPECT_EQ(finance::forms::campos::gfChave(f->RxDBLookupCombo1), std::nullopt);
    Script::clearShown();
    clica(f->btnPesquisar);
    EXPECT_TRUE(Script::shown().empty()) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    // Both documents belong to person 1 and company 1, so a filter on key 0 would have left none
    // of them.
    EXPECT_EQ(semMnemonico(f->pc->tabText(1)), QStringLiteral("2. Resultado (2)"));
}

// Back on "1. Pesquisa" the day's panel is read again; a movement type
// chosen reads the motives again.
TEST_F(GestaoFinanceiraTela, SearchTabRefreshesTheDaysPanelAndTypesTheMotives)
{
    TfrmSelecionarFormaPagto* f = tela();
    ASSERT_NE(f, nullptr);
    // The amount is remembered before the new document exists, so the later check can see it
    // change.
    const QString antes = f->lblValorTotalAPagarDia->text();
    // The document falls due today, as the panel adds up the day's payables; its single date
    // argument fills both %1 markers, issue and due date. The motive is new, to show when the list
    // is read again.
    testsupport::execute({
        QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
                       " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA) values (7001, 1, 1, 1, 1, '%1', '%1', 12.5, 12.5, 0)")
            .arg(shared::hoje().toString(Qt::ISODate)),
        QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                       " values (7002, 'MOTIVO NOVO DA GESTAO', 1, 1)"),
    });
    shared::mainConnection().IBTransaction.commit();
    // A second transaction still open from earlier reads could go on seeing the data as it was,
    // without the new rows, so it is ended too.
    if (shared::mainConnection().IBT_Gen.active())
        shared::mainConnection().IBT_Gen.commit();
    // The page has to be left first: setting the index it already has sends no signal and would
    // refresh nothing.
    f->pc->setCurrentIndex(1);
    f->pc->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_NE(f->lblValorTotalAPagarDia->text(), antes);
    EXPECT_TRUE(f->lblValorTotalAPagarDia->text().contains(QStringLiteral("12,50"))) << f->lblValorTotalAPagarDia->text().toStdString();
    // Coming back to the page refreshes the panel but not the motives; these are read again only
    // when a movement type is chosen, by the click below.
    EXPECT_EQ(f->RxDBLookupCombo3->findData(7002), -1);
    clica(f->RadioButton1);
    EXPECT_GE(f->RxDBLookupCombo3->findData(7002), 0);
    // SetUp empties only the document table, so this motive has to be removed here or it would
    // stay for the tests that follow.
    testsupport::execute({QStringLiteral("delete from TAB_MOTIVO_FINANC where ID_MOTIVO_FINANC = 7002")});
    shared::mainConnection().IBTransaction.commit();
}

// "1B": each movement type of the list hints what it stands for.
TEST_F(GestaoFinanceiraTela, MovementTypesHintWhatTheyStandFor)
{
    TfrmSelecionarFormaPagto* f = tela();
    ASSERT_NE(f, nullptr);
    QStringList dicas;
    // Entries without a key, such as an empty choice, are passed over, so only real movement types
    // are counted.
    for (int i = 0; i < f->lkTipoMovFinanc->count(); ++i)
        if (f->lkTipoMovFinanc->itemData(i).isValid())
            dicas << f->lkTipoMovFinanc->itemData(i, Qt::ToolTipRole).toString();
    // Asserted because the lines below index the list up to 7.
    ASSERT_EQ(dicas.size(), 8);
    EXPECT_EQ(dicas[3], QStringLiteral("Recebimentos A Confirmar. Ex: Vendas aguardando faturamento."));
    EXPECT_EQ(dicas[7], QStringLiteral("Recebimentos Antecipados. Ex: Duplicatas descontadas no banco."));
    EXPECT_EQ(f->RadioButton1->toolTip(), QStringLiteral("Pagamentos. Ex: Compras e impostos."));
}

// The three "Iniciar nova pesquisa" buttons each start a new search: the
// third, beside the actions' scope, empties the result.
TEST_F(GestaoFinanceiraTela, ThirdNewSearchButtonBesideTheScope)
{
    documentos(1, 2);
    TfrmSelecionarFormaPagto* f = tela();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->btnNovaPesquisa->toolTip(), QStringLiteral("Iniciar nova pesquisa (1)"));
    EXPECT_EQ(f->BitBtn3->toolTip(), QStringLiteral("Iniciar nova pesquisa (2)"));
    ASSERT_NE(f->BitBtn18, nullptr);
    EXPECT_EQ(f->BitBtn18->toolTip(), QStringLiteral("Iniciar nova pesquisa (3)"));
    clica(f->btnPesquisar);
    // Two records are loaded first, so that the 0 after the click means they were removed.
    ASSERT_EQ(f->mt.recordCount(), 2);
    // The third button is on the actions page and has to be in view before it can be clicked. The
    // click must then lead back from there to the search page.
    f->pc->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_TRUE(f->BitBtn18->isVisible());
    clica(f->BitBtn18);
    EXPECT_EQ(f->mt.recordCount(), 0);
    EXPECT_EQ(f->pc->currentIndex(), 0);
}

}  // namespace
