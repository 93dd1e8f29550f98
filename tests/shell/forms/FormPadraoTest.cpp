#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/UnDireitos.h"
#include "support/TestDatabase.h"
#include "TelasTeste.h"

#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;
using namespace telasteste;
using platform::db::DataSetState;

TEST(MemoriaJanela, FourIntegersOrFiveWithTheStateReadAnythingElseDoesNot)
{
    struct Row {
        const char* name;
        const char* texto;
        bool comEstado;
        bool le;
    } rows[] = {
        {"four_values", "10,20,300,400", false, true},
        {"blanks_around_values", " 10, 20 ,300,400 ", false, true},
        {"negative_position", "-5,-8,300,400", false, true},
        {"five_values_with_state", "10,20,300,400,2", true, true},
        {"four_values_where_the_state_may_follow", "10,20,300,400", true, true},
        {"five_values_without_state", "10,20,300,400,2", false, false},
        {"three_values", "10,20,300", false, false},
        {"a_word", "abc", false, false},
        {"empty", "", false, false},
        {"decimal_value", "10,20,300.5,400", false, false},
        {"zero_height", "10,20,0,400", false, false},
        {"unknown_state", "10,20,300,400,7", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shell::LeMemoriaJanela(QString::fromLatin1(row.texto), row.comEstado).has_value(), row.le);
    }
    const shell::MemoriaJanela m{10, 20, 300, 400, 2};
    EXPECT_EQ(shell::EscreveMemoriaJanela(m, true), QStringLiteral("10,20,300,400,2"));
    EXPECT_EQ(shell::EscreveMemoriaJanela(m, false), QStringLiteral("10,20,300,400"));
}

class FormPadraoTest : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        OutraEstacao o(databasePath());
        o.exec(QString::fromLatin1(kTabelaPessoas));
    }

    QString nomePasta() const override { return QStringLiteral("form-padrao"); }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        direitos.limpa();
        OutraEstacao o(databasePath());
        o.exec(QStringLiteral("delete from T_PESSOA_TESTE"));
        o.exec(QStringLiteral("insert into T_PESSOA_TESTE values (1, 'Ana', 'S', 10)"));
        o.exec(QStringLiteral("update TAB_PARAMETRO set ST_CONFIRMA_SAIR = 'N'"));
    }

    void TearDown() override
    {
        mw.reset();
        dsA.reset();
        dsB.reset();
        ScreenSuite::TearDown();
    }

    QString ini(const QString& chave) const
    {
        QSettings s(pasta + QStringLiteral("/programa.ini"), QSettings::IniFormat);
        return s.value(chave).toString();
    }
    void gravaIni(const QString& chave, const QString& valor) const
    {
        QSettings s(pasta + QStringLiteral("/programa.ini"), QSettings::IniFormat);
        s.setValue(chave, valor);
    }
    QSize margens(QMdiSubWindow* sub) const
    {
        const QMargins m = sub->contentsMargins();
        return QSize(m.left() + m.right(), m.top() + m.bottom());
    }

    Direitos direitos{databasePath()};
    std::unique_ptr<platform::db::DataSet> dsA, dsB;
};

TEST_F(FormPadraoTest, ARefusedScreenNeverShowsAndIsReleased)
{
    mostra();
    struct Row {
        const char* name;
        bool outraTelaAberta;
        bool painelVisivel;  // the control panel afterwards
    } rows[] = {
        {"alone_the_control_panel_comes_back", false, true},
        {"with_another_screen_the_control_panel_stays_hidden", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mw->mdiArea->closeAllSubWindows();
        liberaFechadas();
        if (row.outraTelaAberta) {
            mw->grupousuario = -1;
            ASSERT_NE(mw->AbreFilhoMDI(new TelaBotoes(nullptr, QStringLiteral("frmOutraTela"))), nullptr);
        }
        mw->gbpainelcontrole->setVisible(false);  // the menu hides it before creating a screen
        const int abertas = mw->MDIChildCount();
        mw->grupousuario = kGrupoVendas;
        ui::Script::clearShown();

        Contagem contagem;
        QPointer<TelaBotoes> tela = new TelaBotoes(&contagem);
        EXPECT_EQ(mw->AbreFilhoMDI(tela), nullptr);
        EXPECT_TRUE(tela.isNull()) << "released at once";
        QApplication::processEvents();
        EXPECT_EQ(contagem.mostras, 0) << "never on the screen";
        EXPECT_EQ(contagem.ativacoes, 0);
        EXPECT_EQ(mw->MDIChildCount(), abertas) << "no empty window stays behind";
        EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Usuário sem permissão para acessar Tela d'&Botões - Teste")});
        EXPECT_EQ(!mw->gbpainelcontrole->isHidden(), row.painelVisivel);
    }

    // With a grant the same screen shows.
    direitos.concede(kGrupoVendas, QStringLiteral("frmTelaBotoes"), QStringLiteral("btnConfirmar"));
    Contagem contagem;
    QPointer<TelaBotoes> tela = new TelaBotoes(&contagem);
    ASSERT_NE(mw->AbreFilhoMDI(tela), nullptr);
    QApplication::processEvents();
    EXPECT_GE(contagem.mostras, 1);
    EXPECT_EQ(contagem.ativacoes, 1);
    EXPECT_TRUE(tela->PermissaoAcesso);
}

TEST_F(FormPadraoTest, TheWindowMemoryIsWrittenAtTheCloseAndReadAtTheNextShow)
{
    TelaBotoes* tela = new TelaBotoes;
    QMdiSubWindow* sub = mw->AbreFilhoMDI(tela);
    ASSERT_NE(sub, nullptr);
    const QSize projetado = QSize(400, 300) + margens(sub);
    EXPECT_EQ(sub->size(), projetado) << "the first show opens at the designed size";
    EXPECT_EQ(ini(QStringLiteral("frmTelaBotoes/FichaTabela")), QStringLiteral("0"));
    EXPECT_EQ(ini(QStringLiteral("frmTelaBotoes/Ficha")),
              QStringLiteral("%1,%2,%3,%4").arg(sub->y()).arg(sub->x()).arg(projetado.height()).arg(projetado.width()));

    sub->setMinimumSize(0, 0);
    sub->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    sub->setGeometry(30, 40, 520, 410);
    sub->close();
    liberaFechadas();
    EXPECT_EQ(ini(QStringLiteral("frmTelaBotoes/Ficha")), QStringLiteral("40,30,410,520"));

    struct Row {
        const char* name;
        const char* entrada;
        bool le;             // false: the designed geometry
        QRect esperado;      // when it reads
    } rows[] = {
        {"larger_than_the_design_is_kept", "40,30,410,520", true, QRect(30, 40, 520, 410)},
        {"smaller_than_the_design_grows_to_it", "40,30,100,100", true, QRect(30, 40, projetado.width(), projetado.height())},
        {"a_word", "abc", false, {}},
        {"three_values", "40,30,410", false, {}},
        {"not_a_number", "40,30,x,520", false, {}},
        {"five_values", "40,30,410,520,2", false, {}},
        {"empty", "", false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        gravaIni(QStringLiteral("frmTelaBotoes/FichaTabela"), QStringLiteral("0"));
        gravaIni(QStringLiteral("frmTelaBotoes/Ficha"), QString::fromLatin1(row.entrada));
        ui::Script::clearShown();
        TelaBotoes* outra = new TelaBotoes;
        QMdiSubWindow* s = mw->AbreFilhoMDI(outra);
        ASSERT_NE(s, nullptr) << "the show goes on";
        EXPECT_TRUE(outra->PermissaoAcesso);
        EXPECT_TRUE(ui::Script::shown().empty());
        if (row.le) {
            EXPECT_EQ(s->geometry(), row.esperado);
        } else {
            EXPECT_EQ(s->size(), projetado);
        }
        s->close();
        liberaFechadas();
    }

    // An entry written by hand without quotes reads as well.
    {
        QFile f(pasta + QStringLiteral("/programa.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[frmTelaBotoes]\nFichaTabela=0\nFicha=12,11,420,530\n");
    }
    QMdiSubWindow* s = mw->AbreFilhoMDI(new TelaBotoes);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->geometry(), QRect(11, 12, 530, 420));
}

TEST_F(FormPadraoTest, EscClosesTheActiveScreenAndTheLastCloseShowsTheControlPanel)
{
    struct Row {
        const char* name;
        const char* abrirDataSet;
        bool duasTelas;
    } rows[] = {
        {"toolbar_screen", "", false},
        {"screen_without_the_toolbar", "N", false},
        {"one_of_two_screens", "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.duasTelas) {
            ASSERT_NE(mw->AbreFilhoMDI(new TelaBotoes(nullptr, QStringLiteral("frmOutraTela"))), nullptr);
        }
        QPointer<TelaBotoes> tela = new TelaBotoes;
        tela->AbrirDataSet = QString::fromLatin1(row.abrirDataSet);
        ASSERT_NE(mw->AbreFilhoMDI(tela), nullptr);
        EXPECT_TRUE(mw->gbpainelcontrole->isHidden()) << "an active screen hides the control panel";
        for (QToolButton* b : mw->botoesBarra()) {
            if (b != mw->bttEditar) {
                EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
            }
        }

        QTest::keyClick(tela->edtPrimeiro, Qt::Key_Escape);
        liberaFechadas();
        EXPECT_TRUE(tela.isNull());
        EXPECT_EQ(mw->MDIChildCount(), row.duasTelas ? 1 : 0);
        EXPECT_EQ(mw->gbpainelcontrole->isHidden(), row.duasTelas);
        EXPECT_EQ(mw->it_sConfiguracaoAberturaTela, QStringLiteral("INC"));
        mw->mdiArea->closeAllSubWindows();
        liberaFechadas();
    }
}

// A screen of the plain base that uses the toolbar for data of its own.
class TelaComBarra : public TelaBotoes {
public:
    explicit TelaComBarra(platform::db::DataSet* ds) : TelaBotoes(nullptr, QStringLiteral("frmTelaComBarra"))
    {
        dsTela = new platform::db::DataSource(this);
        dsTela->setDataSet(ds);
    }
    platform::db::DataSource* dsTela;
};

TEST_F(FormPadraoTest, TheFunctionKeysActOnlyOnTheActiveScreensBinding)
{
    mostra();
    const QString sql = QStringLiteral("select * from T_PESSOA_TESTE where 0=0");
    dsA = novoDataSetPessoas(sql);
    dsB = novoDataSetPessoas(sql);
    mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
    auto* cadastro = new CadastroTeste(dsA.get());
    cadastro->MostrarTodos = QStringLiteral("S");
    ASSERT_NE(mw->AbreFilhoMDI(cadastro), nullptr);
    ASSERT_EQ(mw->dsAtual, cadastro->dsPadrao);
    dsB->open();

    auto* tela = new TelaComBarra(dsB.get());
    ASSERT_NE(mw->AbreFilhoMDI(tela), nullptr);
    ASSERT_EQ(mw->ActiveMDIChild(), tela);
    EXPECT_EQ(mw->dsAtual, cadastro->dsPadrao) << "the plain base leaves the binding alone";
    // A screen that shows the toolbar without binding it.
    mw->bttIncluir->show();
    mw->bttIncluir->setEnabled(true);
    tela->edtPrimeiro->setFocus();
    auto f2 = [&] {
        QTest::keyClick(tela->edtPrimeiro, Qt::Key_F2);
        QTest::qWait(300);  // a key clicks its button as a mouse would, a moment later
        testsupport::esperaCliques();
    };

    f2();
    EXPECT_EQ(dsA->state(), DataSetState::Browse) << "the other screen's data is not touched";

    mw->dsAtual = tela->dsTela;  // now it binds its own data
    f2();
    EXPECT_EQ(dsB->state(), DataSetState::Insert);
    dsB->cancel();

    tela->AbrirDataSet = QStringLiteral("N");
    f2();
    EXPECT_EQ(dsB->state(), DataSetState::Browse) << "a screen without the toolbar switches its keys off";
    EXPECT_EQ(dsA->state(), DataSetState::Browse);
}

TEST_F(FormPadraoTest, EnterMovesToTheNextControlWhenTheParameterAsks)
{
    mostra();
    struct Row {
        const char* name;
        const char* usarEnter;
        bool noMemo;
        const char* focoDepois;
    } rows[] = {
        {"option_on", "S", false, "edtSegundo"},
        {"option_off", "N", false, "edtPrimeiro"},
        {"a_memo_keeps_its_enter", "S", true, "mmObs"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mw->sUsarEnter = QString::fromLatin1(row.usarEnter);
        auto* tela = new TelaBotoes;
        ASSERT_NE(mw->AbreFilhoMDI(tela), nullptr);
        QWidget* inicio = row.noMemo ? static_cast<QWidget*>(tela->mmObs) : tela->edtPrimeiro;
        inicio->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), inicio);
        QTest::keyClick(inicio, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(row.focoDepois));
        if (row.noMemo) {
            EXPECT_EQ(tela->mmObs->toPlainText(), QStringLiteral("\n"));
        }
        mw->mdiArea->closeAllSubWindows();
        liberaFechadas();
    }
}

}  // namespace
