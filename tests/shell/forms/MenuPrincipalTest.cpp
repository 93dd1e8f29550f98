/*
 * Drives the main window TfrmMenuPrincipal through its menus, keyboard, start-up and shutdown,
 * over the database that DatabaseSuite prepares. Each fixture test gets its own window, puts stub
 * screens in the form registry in place of real ones, and judges the result by the MDI children,
 * the creation counts and the messages recorded in ui::Script. The registry, main connection,
 * display masks, category names and survey opener outlive a single window, so the tests or
 * TearDown put back what they change. The reuse rule for open screens is also tested by itself as
 * a plain function over a list of names.
 */
#include "platform/core/Abort.h"
#include "platform/db/Error.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnLogAcesso.h"
#include "shared/UnNumeros.h"
#include "shared/UnTexto.h"
#include "shell/UnProdutosUsuario.h"
#include "shell/UnRestricoesUsuario.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/PendingCalls.h"
#include "shell/forms/UnBuscaRapida.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/TestDatabase.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QSet>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;

const QString kNaoDisponivel = QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema.");

// A screen that may refuse to close, as a register holding an unsaved change.
class Tela : public QWidget {
public:
    bool recusaFechar = false;

protected:
    // An ignored close event makes QWidget::close() return false and leaves the widget open, which
    // is how a screen vetoes the closing of its window.
    void closeEvent(QCloseEvent* event) override
    {
        if (recusaFechar)
            event->ignore();
        else
            QWidget::closeEvent(event);
    }
};

// The result is a raw pointer, without an owner when no parent is given; the tests hand it to
// AbreFilhoMDI. The object name matters because open screens are looked up and compared by it.
QWidget* novaTela(const char* name, QWidget* parent = nullptr)
{
    auto* w = new Tela;
    w->setParent(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

class MenuPrincipalTest : public testsupport::DatabaseSuite {
protected:
    // The window is built after the base set-up and is neither shown nor sent through FormShow, so
    // a test that needs start-up behaviour must call it itself.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        mw = std::make_unique<TfrmMenuPrincipal>();
    }
    // The order matters. The window goes first, while the registered creators are still valid; the
    // creators go next, because they capture this fixture and must not outlive it. A test may
    // leave the main connection closed, so it is reopened on the suite's database before the base
    // tear-down runs. Resetting a window that a test has already destroyed does nothing.
    void TearDown() override
    {
        mw.reset();
        for (const QString& c : registradas)
            shell::unregisterForm(c);
        auto& db = shared::mainConnection().IBDezeridi;
        if (!db.connected()) {
            db.setDatabaseName(databasePath());
            db.connect();
        }
        DatabaseSuite::TearDown();
    }

    // Registers a screen that counts how often it is created.
    void registra(const char* classe)
    {
        const QString c = QString::fromLatin1(classe);
        registradas << c;
        // The stub gets a title but no object name, and the parent argument is ignored. The tests
        // still find it as "frmRegiaoVenda" for "TfrmRegiaoVenda", so the code that opens it must
        // supply that name. The count starts at 0 because QHash inserts a default value on first
        // access.
        shell::registerForm(c, [this, c](QWidget*) {
            ++criadas[c];
            auto* w = new Tela;
            w->setWindowTitle(c);
            return w;
        });
    }
    // Triggers an entry as a click would. The top menu is named without its "&", and submenu
    // levels in the path are separated by "|". ASSERT_NE returns from this helper alone: the test
    // is marked as failed but its next lines still run.
    void escolhe(const char* menu, const char* caminho)
    {
        QAction* acao = mw->acaoMenu(QString::fromUtf8(menu), QString::fromUtf8(caminho));
        ASSERT_NE(acao, nullptr) << caminho;
        acao->trigger();
    }
    // Delivers pending deleteLater() requests at once. QCoreApplication::processEvents() does not
    // do this by itself when no event loop is running, so a closed screen could otherwise linger
    // among the children.
    static void liberaFechadas() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Gives an empty string when nothing was shown, so a comparison fails normally instead of
    // calling back() on an empty list.
    QString ultimaMensagem() const { return ui::Script::shown().empty() ? QString() : ui::Script::shown().back().text; }

    std::unique_ptr<TfrmMenuPrincipal> mw;
    QStringList registradas;
    QHash<QString, int> criadas;
};

TEST_F(MenuPrincipalTest, TwelveTopMenusInOrderWithTheBaseEntriesLast)
{
    QStringList titulos;
    for (QAction* a : mw->RxMainMenu1->actions())
        titulos << a->text();
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("&Arquivo"), QStringLiteral("&Tabelas"), QStringLiteral("&Pessoas"),
                                     QStringLiteral("Pr&odutos e Serviços"), QStringLiteral("&Comércio"),
                                     QStringLiteral("T&ransporte"), QStringLiteral("&Estoque"), QStringLiteral("&Financeiro"),
                                     QStringLiteral("Contas Corre&ntes"), QStringLiteral("&Utilitários"),
                                     QStringLiteral("A&dministrador"), QStringLiteral("A&juda")}));
    // Every top menu has an Alt key of its own.
    QSet<QChar> teclas;
    for (const QString& t : titulos) {
        // The shortcut is the letter after "&": in "Pr&odutos e Serviços" e is 2 and the key is
        // "o". The ASSERT stops a title without "&", where e would be -1 and the first letter
        // would be taken by mistake.
        const qsizetype e = t.indexOf(QLatin1Char('&'));
        ASSERT_GE(e, 0) << t.toStdString();
        EXPECT_TRUE(!teclas.contains(t.at(e + 1).toLower())) << t.toStdString();
        teclas.insert(t.at(e + 1).toLower());
    }
    const QList<QAction*> arquivo = mw->Arquivo1->actions();
    // Three entries are the least for which the first, the separator and the last are different
    // actions; it also keeps the size() - 2 index valid.
    ASSERT_GE(arquivo.size(), 3);
    EXPECT_EQ(arquivo.first()->text(), QStringLiteral("Configurações Gerais"));
    EXPECT_TRUE(arquivo[arquivo.size() - 2]->isSeparator());
    EXPECT_EQ(arquivo.last(), mw->Sair1);
    EXPECT_EQ(mw->Ajuda1->actions().last(), mw->Sobre1);
    EXPECT_EQ(mw->Sobre1->text(), QStringLiteral("&Sobre o Quorvel Zodurad"));
    // A two-level path reaches an entry inside a submenu, and the action's parent shows which menu
    // holds it.
    QAction* geradas = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Comissões das Vendas|Comissões Geradas"));
    ASSERT_NE(geradas, nullptr);
    EXPECT_EQ(qobject_cast<QMenu*>(geradas->parent())->title(), QStringLiteral("Comissões das Vendas"));

    mw->HabilitaDesabilitaMenu(false);
    for (QMenu* m : mw->menusTopo())
        EXPECT_FALSE(m->menuAction()->isEnabled()) << m->title().toStdString();
    mw->HabilitaDesabilitaMenu(true);
    for (QMenu* m : mw->menusTopo())
        EXPECT_TRUE(m->menuAction()->isEnabled());
}

// No creator is registered here, so the choice must end in the message. The opening mode stays
// "INC" and the control panel stays in place, whereas a successful opening changes both.
TEST_F(MenuPrincipalTest, AnEntryWhoseScreenIsNotBuiltSaysSoAndOpensNothing)
{
    escolhe("Tabelas", "Regiões de Venda");
    EXPECT_EQ(ultimaMensagem(), kNaoDisponivel);
    EXPECT_EQ(mw->MDIChildCount(), 0);
    EXPECT_EQ(mw->it_sConfiguracaoAberturaTela, QStringLiteral("INC"));
    EXPECT_TRUE(mw->gbpainelcontrole->isVisibleTo(mw.get()));
}

TEST_F(MenuPrincipalTest, AnOpenScreenIsBroughtForwardAndAClosedOneIsCreatedAgain)
{
    registra("TfrmRegiaoVenda");
    registra("TfrmCadastroPais");
    escolhe("Tabelas", "Regiões de Venda");
    ASSERT_EQ(mw->MDIChildCount(), 1);
    EXPECT_EQ(mw->ActiveMDIChild()->objectName(), QStringLiteral("frmRegiaoVenda"));
    EXPECT_EQ(mw->it_sConfiguracaoAberturaTela, QStringLiteral("FICHA"));
    EXPECT_FALSE(mw->gbpainelcontrole->isVisibleTo(mw.get())) << "the control panel gives way";

    // A second screen takes the front first, so that choosing the first entry again has something
    // to bring forward. The creation count staying at 1 tells reuse from a new instance.
    escolhe("Tabelas", "Países");
    EXPECT_EQ(mw->ActiveMDIChild()->objectName(), QStringLiteral("frmCadastroPais"));
    escolhe("Tabelas", "Regiões de Venda");
    EXPECT_EQ(criadas[QStringLiteral("TfrmRegiaoVenda")], 1);
    EXPECT_EQ(mw->ActiveMDIChild()->objectName(), QStringLiteral("frmRegiaoVenda")) << "brought forward";
    EXPECT_TRUE(mw->VerificaFormAtivo(QStringLiteral("TfrmRegiaoVenda"), QStringLiteral("FRMREGIAOVENDA")))
        << "names compare in any case";
    // A request made for a screen already open is never read by it: the
    // next screen opened does not take it either.
    mw->ProcuraRegistro = QStringLiteral("id_regiao_venda,7");
    mw->AbreTelaRegistrada(QStringLiteral("TfrmRegiaoVenda"));
    EXPECT_EQ(criadas[QStringLiteral("TfrmRegiaoVenda")], 1);
    EXPECT_TRUE(mw->ProcuraRegistro.isEmpty()) << mw->ProcuraRegistro.toStdString();

    // The closed screen must be really gone before the entry is chosen again. The final count of 2
    // is the "Países" screen plus the newly created one.
    mw->mdiArea->currentSubWindow()->close();
    liberaFechadas();
    escolhe("Tabelas", "Regiões de Venda");
    EXPECT_EQ(criadas[QStringLiteral("TfrmRegiaoVenda")], 2);
    EXPECT_EQ(mw->MDIChildCount(), 2);
}

TEST_F(MenuPrincipalTest, EscInTheControlPanelStartsANewSearchAndKeepsTheProgramOpen)
{
    // Key and focus checks need a visible, active window; without activation focusWidget() would
    // not report the edit expected below.
    mw->show();
    QApplication::setActiveWindow(mw.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(mw.get()));
    QWidget* painel = mw->buscaRapida->edtCliente;

    // With a screen open the key is the screen's.
    auto* tela = novaTela("frmRegiaoVenda");
    mw->AbreFilhoMDI(tela);
    QTest::keyClick(tela, Qt::Key_Escape);
    // The key goes straight to an edit of the panel, although the panel gives way while a screen
    // is open. Neither key press may close the screen or the program.
    QTest::keyClick(painel, Qt::Key_Escape);
    EXPECT_TRUE(mw->isVisible());
    EXPECT_EQ(mw->MDIChildCount(), 1);

    mw->mdiArea->closeAllSubWindows();
    liberaFechadas();
    QApplication::processEvents();
    ASSERT_TRUE(mw->gbpainelcontrole->isVisible());
    mw->buscaRapida->edtCliente->setText(QStringLiteral("SILVA"));
    mw->buscaRapida->edtCodigoEve->setText(QStringLiteral("X1"));
    // Focus starts on another edit, so finding it on edtCliente afterwards proves that Esc moved
    // it there.
    mw->buscaRapida->edtCodigoCli->setFocus();
    QTest::keyClick(mw->buscaRapida->edtCodigoCli, Qt::Key_Escape);
    EXPECT_TRUE(mw->isVisible()) << "Esc in the control panel is \"Nova Pesquisa\", not a logoff";
    EXPECT_TRUE(mw->buscaRapida->edtCliente->text().isEmpty());
    EXPECT_TRUE(mw->buscaRapida->edtCodigoEve->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), mw->buscaRapida->edtCliente);

    // Without the panel, Esc with no screen open still ends the program.
    mw->gbpainelcontrole->hide();
    // With the panel hidden, the window itself takes the focus and the key, which leads to the
    // closing path.
    mw->setFocus();
    QTest::keyClick(mw.get(), Qt::Key_Escape);
    EXPECT_FALSE(mw->isVisible());
}

// The list is ordered from front to back. With the agenda at index 0 and the operation at index 2,
// reuse is refused; with the operation at 0 and the agenda at 1, it is allowed. The upper-case
// "FRMNFCOMERCIO" shows that case does not matter.
TEST(PodeReaproveitarFormulario, ATaskAgendaAheadOfAnOperationRefusesReuse)
{
    struct Row {
        const char* name;
        QStringList forms;
        bool reuse;
    } rows[] = {
        {"agenda_ahead", {QStringLiteral("frmAgendaTarefas"), QStringLiteral("frmX"), QStringLiteral("FRMNFCOMERCIO")}, false},
        {"operation_ahead", {QStringLiteral("frmNFComercio"), QStringLiteral("frmAgendaTarefas")}, true},
        {"no_operation", {QStringLiteral("frmAgendaTarefas"), QStringLiteral("frmX")}, true},
        {"nothing_open", {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shell::PodeReaproveitarFormulario(row.forms), row.reuse);
    }
}

TEST_F(MenuPrincipalTest, TheOpenOperationIsReusedOnlyWhileNoAgendaStandsAheadOfIt)
{
    // The sub-window is kept so that it can be brought back to the front later. The agenda, opened
    // second, now stands ahead of it.
    QMdiSubWindow* nf = mw->AbreFilhoMDI(novaTela("frmNFComercio"));
    mw->AbreFilhoMDI(novaTela("frmAgendaTarefas"));
    EXPECT_FALSE(mw->VerificaFormAtivo(QStringLiteral("TfrmNFComercio"), QStringLiteral("frmNFComercio")))
        << "the agenda is in front: a second operation opens";
    EXPECT_EQ(mw->ActiveMDIChild()->objectName(), QStringLiteral("frmAgendaTarefas"));

    // With the operation in front again, both screens can be reused. The second successful call
    // also activates the agenda, so VerificaFormAtivo has an effect besides its answer.
    nf->raise();
    mw->mdiArea->setActiveSubWindow(nf);
    EXPECT_TRUE(mw->VerificaFormAtivo(QStringLiteral("TfrmNFComercio"), QStringLiteral("frmNFComercio")));
    EXPECT_TRUE(mw->VerificaFormAtivo(QStringLiteral("TfrmAgendaTarefas"), QStringLiteral("frmAgendaTarefas")));
    EXPECT_EQ(mw->ActiveMDIChild()->objectName(), QStringLiteral("frmAgendaTarefas"));
}

TEST_F(MenuPrincipalTest, ProductRestrictionAndSupportOnlyEntriesRefuseBeforeOpening)
{
    // All three screens are registered, so a refusal below comes from the restriction and not from
    // a missing creator.
    registra("TfrmCadastroProdutos");
    registra("TfrmCadastroServicos");
    registra("TfrmExecutarInstrucaoSQL");
    mw->codusuario = 0;
    platform::db::Query q(&mw->IBDezeridi, &mw->IBTransaction);
    // The flag is set on user 0, the same id given to codusuario just above; the two must match
    // for the restriction to apply.
    q.setSql(QStringLiteral("update sis_usuario set st_restricao_pro_venda = 'S' where id_usuario = 0"));
    q.exec();

    escolhe("Produtos e Serviços", "Produtos");
    EXPECT_EQ(ultimaMensagem(), MensagemRestricaoProdutos());
    EXPECT_EQ(ui::Script::shown().back().icon, ui::Icon::Warning);
    EXPECT_EQ(mw->MDIChildCount(), 0);
    escolhe("Produtos e Serviços", "Serviços");
    EXPECT_EQ(mw->MDIChildCount(), 1) << "services are no product screen";

    ui::Script::clearShown();
    escolhe("Administrador", "Executar Instrução SQL");
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Acesso exclusivo para a Quorvel"));
    // The same entry opens for user -2. A count of 1 proves that the refused attempt as user 0
    // created nothing.
    mw->codusuario = -2;
    escolhe("Administrador", "Executar Instrução SQL");
    EXPECT_EQ(criadas[QStringLiteral("TfrmExecutarInstrucaoSQL")], 1);
}

TEST_F(MenuPrincipalTest, ShowConnectsThroughTheIniFilesAndReadsTheParameters)
{
    // FormShow overwrites these process-wide settings, so copies are kept and written back at the
    // end of the test.
    const shared::CategoryNames nomesAntes = shared::categoryNames();
    const shared::DisplayMasks mascarasAntes = shared::displayMasks();
    {
        // The parameters are changed through a separate connection and committed, so that the
        // window's own connection can see them. The mask is stored with a blank on each side and
        // must come out trimmed.
        platform::db::Database outra;
        outra.setDatabaseName(databasePath());
        platform::db::Transaction tr(&outra);
        platform::db::Query q(&outra, &tr);
        q.setSql(QStringLiteral("update TAB_PARAMETRO set NM_CT_FABRICA = 'Marca', FM_MASCARA_VALOR = ' #,##0.00 ', "
                                "ST_USAR_ENTER = 'S'"));
        q.exec();
        tr.commit();
    }
    const QString pasta = testsupport::workFolder(QStringLiteral("menu-principal"));
    const QFileInfo banco(databasePath());
    {
        // The two files form a chain: programa.ini names Base.ini, which gives the folder and file
        // name of the database. The path ends in "/" so that the name can follow it directly. The
        // block matters too, because QSettings writes its values to disk at the latest when
        // destroyed, before FormShow reads them.
        QSettings servidor(pasta + QStringLiteral("/Base.ini"), QSettings::IniFormat);
        servidor.setValue(QStringLiteral("Database/servidor"), QString());
        servidor.setValue(QStringLiteral("Database/path"), banco.absolutePath() + QLatin1Char('/'));
        servidor.setValue(QStringLiteral("Database/name"), banco.fileName());
        QSettings programa(pasta + QStringLiteral("/programa.ini"), QSettings::IniFormat);
        programa.setValue(QStringLiteral("IniServidor/nomearquivo"), pasta + QStringLiteral("/Base.ini"));
    }
    mw->setArquivoIniPrograma(pasta + QStringLiteral("/programa.ini"));
    mw->FormShow();

    EXPECT_TRUE(mw->IBDezeridi.connected());
    EXPECT_FALSE(mw->terminarSolicitado());
    EXPECT_EQ(mw->painel(0), QString());
    EXPECT_EQ(mw->sMascaraValor, QStringLiteral("#,##0.00"));
    EXPECT_EQ(shared::displayMasks().sMascaraValor, QStringLiteral("#,##0.00"));
    EXPECT_EQ(mw->sUsarEnter, QStringLiteral("S"));
    // The entry is still found under its "Fabricante" path although its text now says "Marca", so
    // the lookup does not depend on the current text. The "Grupo" entry keeps its wording because
    // its category was not renamed.
    EXPECT_EQ(mw->acaoMenu(QStringLiteral("Produtos e Serviços"), QStringLiteral("Relatório de Produtos por Fabricante"))->text(),
              QStringLiteral("Relatório de produtos por Marca"));
    EXPECT_EQ(mw->acaoMenu(QStringLiteral("Produtos e Serviços"), QStringLiteral("Relatório de Produtos por Grupo"))->text(),
              QStringLiteral("Relatório de Produtos por Grupo"));
    for (QToolButton* b : mw->botoesBarra())
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_EQ(mw->it_sConfiguracaoAberturaTela, QStringLiteral("INC"));
    EXPECT_EQ(mw->iIdGrid, -1);
    // The user's product lookups are set for the datasets that read them.
    EXPECT_TRUE(shell::userDataRestrictions().sqlProduto.endsWith(QStringLiteral("order by nm_produto")));
    EXPECT_FALSE(shell::userDataRestrictions().sqlProduto.contains(QStringLiteral("cad_produto_usuario")));
    EXPECT_TRUE(ui::Script::shown().empty());

    // A server ini that is not there ends the program.
    TfrmMenuPrincipal semIni;
    semIni.setArquivoIniPrograma(pasta + QStringLiteral("/outro.ini"));
    semIni.FormShow();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Dados do arquivo de inicialização incorreto ou servidor inativo..."));
    EXPECT_TRUE(semIni.terminarSolicitado());
    EXPECT_FALSE(semIni.IBDezeridi.connected());

    shared::categoryNames() = nomesAntes;
    shared::displayMasks() = mascarasAntes;
}

TEST_F(MenuPrincipalTest, ClosingWaitsForTheScreensThenLogsOffOnceAndDisconnects)
{
    int pesquisas = 0;
    // The opener is process-wide and captures a local counter by reference, so it must be cleared
    // before this test returns.
    shared::setSatisfactionSurveyOpener([&](const shared::SatisfactionSurveyData&) { ++pesquisas; });
    // The login row's id is kept in the window, and the query below counts that row once its
    // logoff time is filled in.
    mw->it_iidLogLogin = GravaLogLogin(0, 1, QStringLiteral("teste"), mw->IBDezeridi);
    const QString logoff = QStringLiteral("select count(*) from SIS_LOG_LOGIN where DH_LOGOFF is not null and ID_LOG_LOGIN = %1")
                               .arg(mw->it_iidLogLogin);
    auto* teimosa = static_cast<Tela*>(novaTela("frmTeimosa"));
    teimosa->recusaFechar = true;
    mw->AbreFilhoMDI(teimosa);

    EXPECT_FALSE(mw->close()) << "a screen that keeps a change keeps the program open";
    EXPECT_TRUE(mw->IBDezeridi.connected());
    // Reading through a second attachment shows committed data, not the window's own pending
    // changes. After a refused close the row must still have no logoff.
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), logoff), QStringLiteral("0"));

    teimosa->recusaFechar = false;
    EXPECT_TRUE(mw->close());
    // The second close must succeed without repeating the work. The row count would be 1 even
    // after a second logoff, so it is the survey counter that reveals a repeat.
    EXPECT_TRUE(mw->close());
    EXPECT_FALSE(mw->IBDezeridi.connected());
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), logoff), QStringLiteral("1"));
    EXPECT_EQ(pesquisas, 1);
    shared::setSatisfactionSurveyOpener({});
}

TEST_F(MenuPrincipalTest, TheErrorHandlerFiltersItsKnownMessagesAndShowsTheRest)
{
    // Each row sets the current user as well as the error, because the filter depends on both: the
    // "cursor is not open" text is swallowed for user 0 but shown for user -1.
    struct Row {
        const char* name;
        std::exception_ptr error;
        int codusuario;
        QString shown;  // empty: nothing shown
    } rows[] = {
        {"silent_abort", std::make_exception_ptr(platform::SilentAbort{}), 0, {}},
        {"jpeg_error", std::make_exception_ptr(std::runtime_error("JPEG error #41")), 0, {}},
        {"dataset_open", std::make_exception_ptr(std::runtime_error("Dataset open")), 0, {}},
        {"cursor_not_open", std::make_exception_ptr(std::runtime_error("cursor is not open")), 0, {}},
        {"cursor_not_open_for_user_minus_1", std::make_exception_ptr(std::runtime_error("CURSOR IS NOT OPEN")), -1,
         QStringLiteral("CURSOR IS NOT OPEN")},
        {"database_error", std::make_exception_ptr(platform::db::DatabaseError(QStringLiteral("lock conflict on no wait transaction"))),
         0, QStringLiteral("lock conflict on no wait transaction")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::clearShown();
        mw->codusuario = row.codusuario;
        shell::handleError(row.error);
        if (row.shown.isEmpty()) {
            EXPECT_TRUE(ui::Script::shown().empty());
        } else {
            // The size is asserted first because front() on an empty list would be undefined
            // behaviour.
            ASSERT_EQ(ui::Script::shown().size(), 1u);
            EXPECT_EQ(ui::Script::shown().front().text, row.shown);
            EXPECT_EQ(ui::Script::shown().front().icon, ui::Icon::Error);
        }
    }

    // Without the main window the plain error box takes over, and the
    // silent abort stays silent.
    mw.reset();
    ui::Script::clearShown();
    shell::handleError(std::make_exception_ptr(std::runtime_error("Dataset open")));
    shell::handleError(std::make_exception_ptr(platform::SilentAbort{}));
    ASSERT_EQ(ui::Script::shown().size(), 1u);
    EXPECT_EQ(ui::Script::shown().front().text, QStringLiteral("Dataset open"));
}

}  // namespace
