/*
 * Exercises the standard register screen over a test table, from the statement it builds to what
 * the toolbar, the settings file and the database hold afterwards. One test calls the two SQL
 * builders directly, while the others open a CadastroTeste in the main window, drive it through
 * the dataset, the window or the toolbar, and compare the results. The fixture's dataset is handed
 * to each screen as a raw pointer and shared between openings, so a screen must give it back with
 * its original statement. Tests set the main window's mode, request and user group before the
 * opening that reads them. Rows are prepared, and saved results read, over a second connection, so
 * those checks see committed data and not the screen's own view.
 */
#include "platform/core/Abort.h"
#include "shared/UnDatas.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"
#include "shell/forms/UnDireitos.h"
#include "support/TestDatabase.h"
#include "TelasTeste.h"

#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;
using namespace telasteste;
using platform::db::DataSet;
using platform::db::DataSetState;

// Has both a fixed condition and an order, so the tests can tell which part a screen kept. Of the
// 60 rows that SetUp inserts, keys 6 to 60 satisfy it.
const QString kSql = QStringLiteral("select * from T_PESSOA_TESTE where ST_ATIVO = 'S' order by NM_PESSOA");
const QString kSemPermissaoAlterar = QStringLiteral("Usuário sem permissão para alterar !");
const QString kSemPermissaoInserir = QStringLiteral("Usuário sem permissão para Inserir !");
const QString kNaoAberto = QStringLiteral("DataSet não pode ser aberto !");

// The expected texts are compared character by character, double spaces included. The statement is
// cut just before "order by", so the condition keeps its trailing blank: "where ST_ATIVO = 'S' "
// followed by " and  0=1 " and the order gives the two blanks before "and". A statement without a
// condition gets " where " instead of " and ".
TEST(SqlCadastro, TheStatementIsSplitIntoConditionAndOrderAndOpensAsAsked)
{
    struct Row {
        const char* name;
        QString sql;
        // True appends 0=0, which lets the rows through, and false appends 0=1, which opens the
        // dataset empty. A request in pedido also gets 0=0 although mostrarTodos is false, because
        // its own condition does the narrowing.
        bool mostrarTodos;
        QString pedido;
        QString esperado, mywhere, myorderby;
    } rows[] = {
        {"condition_and_order_opens_empty", kSql, false, {},
         QStringLiteral("select * from T_PESSOA_TESTE where ST_ATIVO = 'S'  and  0=1 order by NM_PESSOA"),
         QStringLiteral("where ST_ATIVO = 'S' "), QStringLiteral("order by NM_PESSOA")},
        {"every_row", QStringLiteral("select * from t where a = 1"), true, {},
         QStringLiteral("select * from t where a = 1 and  0=0 "), QStringLiteral("where a = 1"), {}},
        {"no_condition", QStringLiteral("select * from t order by 2"), false, {},
         QStringLiteral("select * from t  where  0=1 order by 2"), {}, QStringLiteral("order by 2")},
        {"a_request_drops_the_fixed_condition", kSql, false, QStringLiteral("ID_PESSOA = '12'"),
         QStringLiteral("select * from T_PESSOA_TESTE  where  0=0  and ID_PESSOA = '12' order by NM_PESSOA"), {},
         QStringLiteral("order by NM_PESSOA")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const shell::SqlCadastro r = shell::MontaSqlCadastro(row.sql, row.mostrarTodos, row.pedido);
        EXPECT_EQ(r.sql, row.esperado);
        EXPECT_EQ(r.mywhere, row.mywhere);
        EXPECT_EQ(r.myorderby, row.myorderby);
    }
    // The original order is replaced, not extended: descending order on the first column is what
    // makes the 50 rows the ones with the highest keys. A statement that already has a "first"
    // clause comes back unchanged, even with its own limit of 10.
    EXPECT_EQ(shell::SqlUltimos50(QStringLiteral("select a, b from t where 0=0 order by b")),
              QStringLiteral("select FIRST 50 a, b from t where 0=0  ORDER BY 1 desc"));
    EXPECT_EQ(shell::SqlUltimos50(QStringLiteral("select first 10 a from t ORDER BY 1")),
              QStringLiteral("select first 10 a from t ORDER BY 1"));
}

// Gives each test a fresh set of people and a registered screen over one shared dataset. The table
// is made once for the suite, so tests may change rows freely but must not rely on rows another
// test left.
class CadastroPadraoTest : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        {
            // The inner block destroys this connection before the next one opens, so the second
            // script runs on an attachment that starts after the table script has ended.
            OutraEstacao o(databasePath());
            o.exec(QString::fromLatin1(kTabelaPessoas));
        }
        OutraEstacao o(databasePath());
        o.exec(QString::fromLatin1(kGeradorPessoas));
    }

    QString nomePasta() const override { return QStringLiteral("cadastro-padrao"); }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        direitos.limpa();
        {
            // 60 people, the first five inactive.
            OutraEstacao o(databasePath());
            o.exec(QStringLiteral("delete from T_PESSOA_TESTE"));
            // The first argument fills both places marked %1, so key 7 becomes (7, 'Pessoa 07',
            // 'S', 7). The name is padded to two digits so that sorting by name gives the same
            // order as sorting by key.
            for (int id = 1; id <= 60; ++id)
                o.exec(QStringLiteral("insert into T_PESSOA_TESTE values (%1, 'Pessoa %2', '%3', %1)")
                           .arg(id)
                           .arg(id, 2, 10, QLatin1Char('0'))
                           .arg(id <= 5 ? QLatin1Char('N') : QLatin1Char('S')));
            // With 'N' a close over a new record asks the user, and with 'S' it saves without a
            // question. The closing test ends with 'S' in the table, so the value is put back
            // before each test.
            o.exec(QStringLiteral("update TAB_PARAMETRO set ST_CONFIRMA_SAIR = 'N'"));
        }
        ds = novoDataSetPessoas(kSql);
        // The factory reads ds when a screen is opened, not when it is registered. The dataset
        // therefore has to exist for as long as the name stays in the registry.
        shell::registerForm(QStringLiteral("TfrmCadastroTeste"), [this](QWidget*) { return new CadastroTeste(ds.get()); });
    }

    void TearDown() override
    {
        // The main window goes first because its open screens still hold a raw pointer to ds. Some
        // tests end with a screen open and leave it to this step.
        mw.reset();
        ds.reset();
        shell::unregisterForm(QStringLiteral("TfrmCadastroTeste"));
        ScreenSuite::TearDown();
    }

    // Opens the register as its menu entry does: through the registry, in
    // the mode given.
    CadastroTeste* abre(const QString& modo)
    {
        // The base class has a method of the same name, hence the qualified call. The cast gives
        // null when the opening returns no screen or one of another type. In that case sub is null
        // too and the caller's ASSERT_NE stops the test.
        form = dynamic_cast<CadastroTeste*>(ScreenSuite::abre(QStringLiteral("TfrmCadastroTeste"), modo.toLatin1().constData()));
        sub = form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
        return sub ? form.data() : nullptr;
    }
    // Closing alone does not yet free the screen; liberaFechadas() completes the release, after
    // which the form and sub pointers read null. With sub already null, the close is skipped.
    void fecha()
    {
        if (sub)
            sub->close();
        liberaFechadas();
    }
    int chaveAtual() const { return ds->fieldByName(QStringLiteral("ID_PESSOA")).asInteger(); }
    QString ini(const QString& chave) const
    {
        QSettings s(pasta + QStringLiteral("/programa.ini"), QSettings::IniFormat);
        // QSettings reads an unquoted INI value with commas as a list, and a quoted one as a
        // single string. Joining the list with commas makes "25,15,450,700,0" come back the same
        // in both cases.
        return s.value(chave).toStringList().join(QLatin1Char(','));
    }
    void gravaIni(const QString& chave, const QString& valor) const
    {
        // The local QSettings writes its changes out when it is destroyed, so the value is in the
        // file before the test opens the screen that reads it.
        QSettings s(pasta + QStringLiteral("/programa.ini"), QSettings::IniFormat);
        s.setValue(chave, valor);
    }
    // The outer size of the window when the screen has its designed 500 by 320. The frame's
    // margins are added because they depend on the widget style. Needs an open screen, since sub
    // is used unchecked.
    QSize projetado() const
    {
        const QMargins m = sub->contentsMargins();
        return QSize(500 + m.left() + m.right(), 320 + m.top() + m.bottom());
    }

    Direitos direitos{databasePath()};
    std::unique_ptr<DataSet> ds;
    // Guarded pointers, which turn null when Qt deletes the object. The closing test uses this to
    // tell a closed screen from one that stayed.
    QPointer<CadastroTeste> form;
    QPointer<QMdiSubWindow> sub;
};

TEST_F(CadastroPadraoTest, TheOpeningModesChooseTheViewAndTheRows)
{
    shared::displayMasks().sMascaraValor = QStringLiteral("#,##0.00");
    struct Row {
        const char* name;
        const char* modo;
        int pagina;
        const char* fichaTabela;
        DataSetState estado;
        // Counted after all rows are fetched. INC opens with 0=1 and so has no stored row, but the
        // new record counts as 1. ULT50 takes 50 of the 55 active people in descending key order,
        // 60 down to 11.
        int linhas;
        int primeiraChave;  // 0: not checked
    } rows[] = {
        {"INC_record_view_with_a_new_record", "INC", 0, "F", DataSetState::Insert, 1, 0},
        {"FICHA_record_view_no_rows_until_asked", "FICHA", 0, "F", DataSetState::Browse, 0, 0},
        {"ULT50_grid_with_the_last_50_rows", "ULT50", 1, "T", DataSetState::Browse, 50, 60},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(abre(QString::fromLatin1(row.modo)), nullptr);
        EXPECT_EQ(form->pc->currentIndex(), row.pagina);
        EXPECT_TRUE(form->pc->tabBar()->isHidden()) << "the toolbar switches the views";
        EXPECT_EQ(mw->sFichaTabela, QString::fromLatin1(row.fichaTabela));
        EXPECT_EQ(ds->state(), row.estado);
        ds->fetchAll();
        EXPECT_EQ(ds->recordCount(), row.linhas);
        if (row.primeiraChave) {
            ds->first();
            EXPECT_EQ(chaveAtual(), row.primeiraChave) << "highest key first";
            ds->last();
            EXPECT_EQ(chaveAtual(), 11) << "the inactive rows stay out";
            EXPECT_EQ(form->MostrarTodos, QStringLiteral("S"));
            EXPECT_EQ(form->DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
        } else {
            EXPECT_EQ(ds->sqlText(), QStringLiteral("select * from T_PESSOA_TESTE where ST_ATIVO = 'S'  and  0=1 order by NM_PESSOA"));
        }
        // Whatever mode was asked for, the opening puts the setting back to INC. A mode thus
        // applies to one opening, and tests that create a screen by hand must set it again each
        // time.
        EXPECT_EQ(mw->it_sConfiguracaoAberturaTela, QStringLiteral("INC"));
        // Bound to the toolbar.
        EXPECT_EQ(mw->dsAtual, form->dsPadrao);
        EXPECT_EQ(mw->mywhere, form->mywhere);
        EXPECT_TRUE(mw->mywhere.startsWith(QLatin1String("where ST_ATIVO = 'S'")));
        EXPECT_EQ(mw->myorderby, form->myorderby);
        EXPECT_EQ(mw->PageControl, form->pc);
        EXPECT_FALSE(mw->bttIncluir->isHidden());
        // The two buttons swap with the view: Salvar shows in the record view (page 0) and Editar
        // in the grid (page 1).
        EXPECT_EQ(mw->bttSalvar->isHidden(), row.pagina == 1);
        EXPECT_EQ(mw->bttEditar->isHidden(), row.pagina == 0);
        EXPECT_EQ(ds->fieldDef(QStringLiteral("VL_LIMITE")).displayFormat, QStringLiteral("#,##0.00"));
        EXPECT_TRUE(ui::Script::shown().empty());
        // In the INC row a new record is still pending, and closing over it would bring up the
        // save question. Cancelling first keeps the close silent.
        ds->cancel();
        fecha();
        EXPECT_EQ(ds->sqlText(), kSql) << "the shared dataset gets its statement back";
        EXPECT_FALSE(ds->active());
        EXPECT_TRUE(mw->bttIncluir->isHidden()) << "the last register hides the toolbar";
        EXPECT_FALSE(mw->gbpainelcontrole->isHidden());
    }
}

TEST_F(CadastroPadraoTest, ARecordRequestOpensOnThatRecord)
{
    struct Row {
        const char* name;
        const char* principal;  // the main window's request
        const char* proprio;    // the screen's own
        int linhas;
        int chave;
    } rows[] = {
        {"request_of_the_main_window", "ID_PESSOA,12", "", 1, 12},
        {"field_written_in_lower_case", "id_pessoa, 13 ", "", 1, 13},
        {"the_fixed_condition_does_not_hide_it", "ID_PESSOA,3", "", 1, 3},
        {"request_of_the_screen_itself", "", "ID_PESSOA,20", 1, 20},
        {"the_screens_request_wins", "ID_PESSOA,12", "ID_PESSOA,21", 1, 21},
        {"a_quote_in_the_value_is_only_text", "NM_PESSOA,Pessoa 12' or '1'='1", "", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mw->ProcuraRegistro = QString::fromLatin1(row.principal);
        // INC is set on purpose: without a request it would start a new record, so the Browse
        // state checked below shows that the request takes precedence over the mode.
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("INC");
        // The screen is built by hand and not through the registry, because its own
        // ProcuraRegistro has to be filled between construction and opening.
        form = new CadastroTeste(ds.get());
        form->ProcuraRegistro = QString::fromLatin1(row.proprio);
        sub = mw->AbreFilhoMDI(form);
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(ui::Script::shown().empty()) << mensagens().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(ds->state(), DataSetState::Browse) << "a request opens no new record";
        ds->fetchAll();
        // Person 3 is inactive and is still found, as a request replaces the fixed condition. In
        // the last row the quotes must stay part of the value: if they closed the literal, the "or
        // '1'='1" part would match all 60 people, while comparing the whole text as a name matches
        // none.
        EXPECT_EQ(ds->recordCount(), row.linhas);
        if (row.linhas) {
            EXPECT_EQ(chaveAtual(), row.chave);
        }
        EXPECT_TRUE(mw->ProcuraRegistro.isEmpty()) << "consumed";
        // True even where the test left the screen's own request empty: the opening copies the
        // main window's request into the screen before clearing it there. When both are filled,
        // the screen's own wins and the main window's is cleared all the same.
        EXPECT_FALSE(form->ProcuraRegistro.isEmpty()) << "kept by the screen";
        fecha();
    }
}

// The part before the comma ends up in the statement as a column name, where quoting cannot help,
// so it has to match a field of the dataset. "1=1 or ID_PESSOA" matches none and is refused like a
// misspelt name. The screen itself still opens, with one message and an inactive dataset.
TEST_F(CadastroPadraoTest, ARequestThatIsNotAFieldOfTheDatasetOpensNothing)
{
    struct Row {
        const char* name;
        const char* pedido;
    } rows[] = {
        {"unknown_field", "NM_OUTRO,1"},
        {"statement_in_the_field", "1=1 or ID_PESSOA,1"},
        {"no_comma", "12"},
        {"no_field", ",12"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::clearShown();
        mw->ProcuraRegistro = QString::fromLatin1(row.pedido);
        ASSERT_NE(abre(QStringLiteral("FICHA")), nullptr);
        EXPECT_EQ(mensagens(), QStringList{kNaoAberto});
        EXPECT_FALSE(ds->active());
        fecha();
        EXPECT_TRUE(mw->ProcuraRegistro.isEmpty()) << "the close drops the request";
        EXPECT_EQ(ds->sqlText(), kSql);
    }
}

TEST_F(CadastroPadraoTest, TheCloseGivesSharedDatasetsTheirStatementsBack)
{
    auto& c = shared::mainConnection();
    // Both datasets live on the stack and the screen's data sources point at them. The fecha()
    // below deletes the screen before they go out of scope.
    DataSet lookup(&c.IBDezeridi, &c.IBTransaction);
    lookup.setSql(QStringLiteral("select * from T_PESSOA_TESTE where 0=0"));
    DataSet fixo(&c.IBDezeridi, &c.IBTransaction);
    fixo.setSql(QStringLiteral("select * from T_PESSOA_TESTE where 1=1"));

    mw->it_sConfiguracaoAberturaTela = QStringLiteral("ULT50");
    form = new CadastroTeste(ds.get());
    auto* dsLookup = new platform::db::DataSource(form);
    dsLookup->setObjectName(QStringLiteral("dsLookup"));
    dsLookup->setDataSet(&lookup);
    auto* dsFixo = new platform::db::DataSource(form);
    dsFixo->setObjectName(QStringLiteral("dsFixo"));
    dsFixo->setDataSet(&fixo);
    // Tag 1 exempts a data source from the restore at close. The name still appears in
    // MatrizNomeDataSet, so being on that list does not by itself mean that the statement is put
    // back.
    shell::setTagComponente(dsFixo, 1);  // a data source the screen keeps as it left it
    sub = mw->AbreFilhoMDI(form);
    ASSERT_NE(sub, nullptr);
    EXPECT_NE(ds->sqlText(), kSql);
    EXPECT_EQ(form->MatrizNomeDataSet, (QStringList{QStringLiteral("dsLookup"), QStringLiteral("dsFixo")}));

    // The screen narrows its other datasets while it works.
    lookup.setSql(QStringLiteral("select * from T_PESSOA_TESTE where ID_PESSOA = 1"));
    fixo.setSql(QStringLiteral("select * from T_PESSOA_TESTE where ID_PESSOA = 2"));
    fecha();
    EXPECT_EQ(ds->sqlText(), kSql);
    EXPECT_EQ(lookup.sqlText(), QStringLiteral("select * from T_PESSOA_TESTE where 0=0"));
    EXPECT_EQ(fixo.sqlText(), QStringLiteral("select * from T_PESSOA_TESTE where ID_PESSOA = 2"));

    // The next screen over the same dataset starts from the design.
    ASSERT_NE(abre(QStringLiteral("FICHA")), nullptr);
    // Shows why the restore matters: had the ULT50 statement stayed in the dataset, this opening
    // would have built on "FIRST 50" and the descending order instead of the original text.
    EXPECT_EQ(ds->sqlText(), QStringLiteral("select * from T_PESSOA_TESTE where ST_ATIVO = 'S'  and  0=1 order by NM_PESSOA"));
}

TEST_F(CadastroPadraoTest, TheStandardRightsDecideInsertChangeDeleteAndExport)
{
    struct Row {
        const char* name;
        std::vector<const char*> grants;
        const char* modo;
        bool permiteEditar;  // the main window's flag after a person insert
        // Read only when the screen opens in Browse. The INC_with_incluir row opens in Insert, so
        // its value is not used.
        bool editaAceito;
        DataSetState estadoAberto;
        QStringList mensagensAbertura;
    } rows[] = {
        {"without_alterar_no_edit", {"cpfConsulta"}, "FICHA", false, false, DataSetState::Browse, {}},
        {"with_alterar", {"cpfAlterar"}, "FICHA", false, true, DataSetState::Browse, {}},
        {"flag_after_a_person_insert", {"cpfConsulta"}, "FICHA", true, true, DataSetState::Browse, {}},
        {"INC_without_incluir_is_undone", {"cpfConsulta"}, "INC", false, false, DataSetState::Browse, {kSemPermissaoInserir}},
        {"INC_with_incluir", {"cpfIncluir"}, "INC", false, false, DataSetState::Insert, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        direitos.limpa();
        for (const char* g : row.grants)
            direitos.concede(kGrupoVendas, QStringLiteral("frmCadastroTeste"), QString::fromLatin1(g));
        mw->grupousuario = kGrupoVendas;
        mw->it_bPermiteEditarEnquantoTelaAberta = row.permiteEditar;
        ui::Script::clearShown();
        mw->it_sConfiguracaoAberturaTela = QString::fromLatin1(row.modo);
        form = new CadastroTeste(ds.get());
        // Opens with the active rows loaded, so that edit() below has a record to work on. With
        // the default 0=1 the dataset would be empty.
        form->MostrarTodos = QStringLiteral("S");
        sub = mw->AbreFilhoMDI(form);
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(ds->state(), row.estadoAberto);
        EXPECT_EQ(mensagens(), row.mensagensAbertura);
        const bool temIncluir = std::find_if(row.grants.begin(), row.grants.end(), [](const char* g) {
                                    return qstrcmp(g, "cpfIncluir") == 0;
                                }) != row.grants.end();
        EXPECT_EQ(mw->bttIncluir->isEnabled(), temIncluir);
        EXPECT_FALSE(mw->bttExcel->isEnabled()) << "no export right";

        if (row.estadoAberto == DataSetState::Browse) {
            ui::Script::clearShown();
            if (row.editaAceito) {
                EXPECT_NO_THROW(ds->edit());
                EXPECT_EQ(ds->state(), DataSetState::Edit);
                EXPECT_TRUE(ui::Script::shown().empty());
            } else {
                // A refused edit shows its message, returns the dataset to Browse and then throws
                // SilentAbort, which stops the caller without a second message. Code that calls
                // edit() directly has to expect this exception.
                EXPECT_THROW(ds->edit(), platform::SilentAbort);
                EXPECT_EQ(ds->state(), DataSetState::Browse) << "undone before the user can type";
                EXPECT_EQ(mensagens(), QStringList{kSemPermissaoAlterar});
            }
        }
        ds->cancel();
        fecha();
    }
    mw->it_bPermiteEditarEnquantoTelaAberta = false;
}

// Every state change brings Incluir and Excluir back, in insert, edit and
// browse alike; only the rights and the read-only mode keep them off.
TEST_F(CadastroPadraoTest, TheStateChangeBringsInsertAndDeleteBackUnlessARuleKeepsThemOff)
{
    struct Row {
        const char* name;
        std::vector<const char*> grants;
        const char* modoConsulta;
        bool incluir, excluir;
    } rows[] = {
        {"both_rights", {"cpfIncluir", "cpfAlterar", "cpfExcluir"}, "N", true, true},
        {"without_excluir", {"cpfIncluir", "cpfAlterar"}, "N", true, false},
        {"without_incluir", {"cpfAlterar", "cpfExcluir"}, "N", false, true},
        {"read_only_screen", {"cpfIncluir", "cpfAlterar", "cpfExcluir"}, "S", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        direitos.limpa();
        for (const char* g : row.grants)
            direitos.concede(kGrupoVendas, QStringLiteral("frmCadastroTeste"), QString::fromLatin1(g));
        mw->grupousuario = kGrupoVendas;
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
        form = new CadastroTeste(ds.get());
        form->MostrarTodos = QStringLiteral("S");
        form->ModoConsulta = QString::fromLatin1(row.modoConsulta);
        sub = mw->AbreFilhoMDI(form);
        ASSERT_NE(sub, nullptr);
        auto confere = [&](const char* quando) {
            SCOPED_TRACE(quando);
            EXPECT_EQ(mw->bttIncluir->isEnabled(), row.incluir);
            EXPECT_EQ(mw->bttExcluir->isEnabled(), row.excluir);
        };
        confere("browse");
        // Without the insert right, an append would be undone with a message, as the
        // INC_without_incluir row of the rights test shows, so the insert state is visited only
        // where it is granted. Each row grants cpfAlterar, which keeps the edit() further down
        // from being refused.
        if (row.incluir) {
            ds->append();  // the insert state first turns Excluir off
            confere("insert");
            ds->cancel();
            confere("browse_again");
        }
        ds->edit();
        confere("edit");
        ds->cancel();
        fecha();
    }
}

TEST_F(CadastroPadraoTest, EachViewRemembersItsPlaceAndTheGridItsSize)
{
    ASSERT_NE(abre(QStringLiteral("FICHA")), nullptr);
    EXPECT_EQ(sub->size(), projetado());
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize()) << "the record view has a fixed border";
    sub->move(20, 10);

    mw->bttFichaClick();  // to the grid: the record view's place is saved
    // Places are stored as top, left, height, width, the reverse of Qt's order: move(20, 10) is
    // written as "10,20,...". The grid's entry has a fifth number for the window state, 0 for
    // normal and 2 for maximised.
    EXPECT_EQ(ini(QStringLiteral("frmCadastroTeste/Ficha")),
              QStringLiteral("10,20,%1,%2").arg(projetado().height()).arg(projetado().width()));
    EXPECT_NE(sub->minimumSize(), sub->maximumSize()) << "the grid can be resized";
    sub->setGeometry(15, 25, 700, 450);

    mw->bttFichaClick();  // back: the grid's place is saved, the record view's restored
    EXPECT_EQ(ini(QStringLiteral("frmCadastroTeste/Tabela")), QStringLiteral("25,15,450,700,0"));
    // Only the position comes back for the record view; its size is the designed one again. The
    // grid gets back both, as the next switch shows.
    EXPECT_EQ(sub->geometry(), QRect(QPoint(20, 10), projetado())) << "the record view opens at the designed size";
    mw->bttFichaClick();
    EXPECT_EQ(sub->geometry(), QRect(15, 25, 700, 450));
    fecha();
    EXPECT_EQ(ini(QStringLiteral("frmCadastroTeste/FichaTabela")), QStringLiteral("1")) << "closed in the grid";

    struct Row {
        const char* name;
        const char* tabela;
        QRect esperado;  // empty: the design
        bool maximizada;
    } rows[] = {
        {"stored_grid", "25,15,450,700,0", QRect(15, 25, 700, 450), false},
        {"maximised_grid", "25,15,450,700,2", {}, true},
        {"four_values", "25,15,450,700", QRect(15, 25, 700, 450), false},
        {"cut_short", "25,15,450", {}, false},
        {"not_numbers", "a,b,c,d,e", {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Written after the previous screen has closed and before the next one opens, because
        // closing saves the place of the current view and opening reads it.
        gravaIni(QStringLiteral("frmCadastroTeste/Tabela"), QString::fromLatin1(row.tabela));
        ui::Script::clearShown();
        ASSERT_NE(abre(QStringLiteral("ULT50")), nullptr);
        EXPECT_TRUE(ui::Script::shown().empty());
        EXPECT_EQ(form->pc->currentIndex(), 1);
        EXPECT_EQ(sub->isMaximized(), row.maximizada);
        if (!row.esperado.isEmpty()) {
            EXPECT_EQ(sub->geometry(), row.esperado);
        } else if (!row.maximizada) {
            EXPECT_EQ(sub->size(), projetado());
        }
        fecha();
    }
}

// The grid page every register builds: the fields' labels as titles, a
// double click on a row opens that record (once: the record view stays),
// and Tab goes on to the next control instead of walking the grid's cells.
TEST_F(CadastroPadraoTest, TheGridPageOpensTheRowOnADoubleClickAndTabLeavesIt)
{
    // Hidden before the screen opens, so the grid is built with the two remaining fields only.
    // Their titles are the labels "Nome" and "Limite", not the column names.
    ds->fieldDef(QStringLiteral("ID_PESSOA")).visible = false;
    ds->fieldDef(QStringLiteral("ST_ATIVO")).visible = false;
    ASSERT_NE(abre(QStringLiteral("ULT50")), nullptr);
    ASSERT_EQ(form->pc->currentIndex(), 1);
    QTableView* grade = form->DBGrid1;
    // QTabWidget keeps its pages in an inner stacked widget. Two steps up from the grid therefore
    // reach pc only if the grid is itself the page, with no container in between.
    ASSERT_EQ(grade->parentWidget()->parentWidget(), form->pc);
    QStringList titulos;
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        titulos << grade->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Nome"), QStringLiteral("Limite")}));

    QApplication::setActiveWindow(mw.get());
    grade->setFocus();
    grade->setCurrentIndex(grade->model()->index(0, 0));
    QTest::keyClick(grade, Qt::Key_Tab);
    EXPECT_EQ(grade->currentIndex().column(), 0) << "Tab walks the grid's cells";

    ASSERT_GE(grade->model()->rowCount(), 3);
    const QModelIndex terceira = grade->model()->index(2, 0);
    grade->setCurrentIndex(terceira);
    // Moving the grid's current row moves the dataset's cursor, so the key is read after
    // setCurrentIndex. It is compared again once the view has changed.
    const int escolhida = chaveAtual();
    // The switch between views is a toggle, so a double click handled twice would end on the grid
    // again, at page 1. Events are processed before the check so that a queued second switch would
    // show as well.
    emit grade->doubleClicked(terceira);
    QApplication::processEvents();
    EXPECT_EQ(form->pc->currentIndex(), 0) << "the record view shows after one double click";
    EXPECT_EQ(mw->sFichaTabela, QStringLiteral("F"));
    EXPECT_EQ(chaveAtual(), escolhida);
    EXPECT_EQ(form->edtNome->text(), ds->fieldByName(QStringLiteral("NM_PESSOA")).asString());
    fecha();
}

// A register with pages of its own keeps the record view and the grid
// behind hidden tabs; the current one of them leaves nothing on the bar in
// either view: the bar looks the same whatever that hidden tab is called.
TEST_F(CadastroPadraoTest, TheHiddenTabsOfTheTwoViewsLeaveNothingOnTheBar)
{
    shell::registerForm(QStringLiteral("TfrmCadastroTesteAbas"), [this](QWidget*) {
        auto* f = new CadastroTeste(ds.get(), QStringLiteral("frmCadastroTesteAbas"));
        // The additional page gets index 2, after the record view and the grid. With it the tab
        // bar stays visible and only the current view's tab is hidden, whereas a register with
        // just the two views hides the whole bar.
        f->pc->addTab(new QWidget, QStringLiteral("2. Outras Ações"));
        return f;
    });
    for (const char* modo : {"FICHA", "ULT50"}) {
        SCOPED_TRACE(modo);
        form = dynamic_cast<CadastroTeste*>(ScreenSuite::abre(QStringLiteral("TfrmCadastroTesteAbas"), modo));
        ASSERT_TRUE(form);
        sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        QApplication::processEvents();
        QTabBar* barra = form->pc->tabBar();
        const int atual = form->pc->currentIndex();
        ASSERT_EQ(atual, QLatin1String(modo) == QLatin1String("FICHA") ? 0 : 1);
        ASSERT_FALSE(barra->isHidden());
        ASSERT_FALSE(barra->isTabVisible(atual));
        // Compares pictures because a tab can be reported as not visible and still have its label
        // painted. The bar is drawn once with the label and once with an empty one; any difference
        // means the label shows. The text is put back before the comparison, which also uses it in
        // the failure message.
        const QImage comNome = barra->grab().toImage();
        const QString nome = form->pc->tabText(atual);
        form->pc->setTabText(atual, QString());
        const QImage semNome = barra->grab().toImage();
        form->pc->setTabText(atual, nome);
        EXPECT_TRUE(comNome == semNome) << "the label of the hidden tab \"" << nome.toStdString() << "\" is drawn";
        ds->cancel();
        fecha();
    }
    // This name is registered by the test itself and not by SetUp, so TearDown does not remove it.
    // The factory captures the fixture and must not outlive it.
    shell::unregisterForm(QStringLiteral("TfrmCadastroTesteAbas"));
}

TEST_F(CadastroPadraoTest, ClosingWithANewRecordSavesDropsOrStays)
{
    struct Row {
        const char* name;
        const char* confirmaSair;
        int resposta;  // 0: no question
        bool fechada;
        const char* gravado;  // NM_PESSOA of the new key (above 60) afterwards
    } rows[] = {
        {"cancel_keeps_the_screen", "N", ui::Cancel, false, ""},
        {"no_drops_the_record", "N", ui::No, true, ""},
        {"yes_saves", "N", ui::Yes, true, "Nova"},
        {"confirma_sair_saves_without_asking", "S", 0, true, "Nova"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            OutraEstacao o(databasePath());
            // The test never sets a key, so a saved person is recognised by a key above 60. Rows
            // saved by an earlier case have to go first, or they would be read as this case's
            // result.
            o.exec(QStringLiteral("delete from T_PESSOA_TESTE where ID_PESSOA > 60"));
            o.exec(QStringLiteral("update TAB_PARAMETRO set ST_CONFIRMA_SAIR = '%1'").arg(QLatin1String(row.confirmaSair)));
        }
        ASSERT_NE(abre(QStringLiteral("INC")), nullptr);
        ASSERT_EQ(ds->state(), DataSetState::Insert);
        ds->setFieldValue(QStringLiteral("NM_PESSOA"), QStringLiteral("Nova"));
        ds->setFieldValue(QStringLiteral("ST_ATIVO"), QStringLiteral("S"));
        ui::Script::clearShown();
        if (row.resposta)
            ui::Script::queueAnswer(row.resposta);

        sub->close();
        liberaFechadas();
        EXPECT_EQ(ui::Script::shown().size(), row.resposta ? 1u : 0u);
        EXPECT_EQ(form.isNull(), row.fechada);
        // Read over another connection, so a name appears only if the close committed it. When no
        // such row exists the result is an empty string, which is what the cancel and no cases
        // expect.
        EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                        QStringLiteral("select NM_PESSOA from T_PESSOA_TESTE where ID_PESSOA > 60")),
                  QString::fromLatin1(row.gravado));
        // After Cancel the screen and its insert are both still there. The record is dropped first
        // so that the second close asks nothing and can finish.
        if (!row.fechada) {
            EXPECT_EQ(ds->state(), DataSetState::Insert) << "the typed record stays";
            ds->cancel();
            fecha();
        }
    }
}

TEST_F(CadastroPadraoTest, ActivatingAnotherRegisterRebindsTheToolbar)
{
    ASSERT_NE(abre(QStringLiteral("FICHA")), nullptr);
    CadastroTeste* primeiro = form;
    QMdiSubWindow* subPrimeiro = sub;
    auto outro = novoDataSetPessoas(QStringLiteral("select * from T_PESSOA_TESTE where ST_ATIVO = 'N'"));
    mw->it_sConfiguracaoAberturaTela = QStringLiteral("ULT50");
    auto* segundo = new CadastroTeste(outro.get(), QStringLiteral("frmCadastroInativos"));
    ASSERT_NE(mw->AbreFilhoMDI(segundo), nullptr);
    EXPECT_EQ(mw->dsAtual, segundo->dsPadrao);
    EXPECT_EQ(mw->sFichaTabela, QStringLiteral("T"));
    EXPECT_TRUE(mw->mywhere.startsWith(QLatin1String("where ST_ATIVO = 'N'")));

    // Activation alone has to rebind everything the toolbar works on: the data source, the pages,
    // the current view and the condition. If one of these stayed with the second register, a
    // toolbar button would act on a screen that is not in front.
    mw->mdiArea->setActiveSubWindow(subPrimeiro);
    EXPECT_EQ(mw->dsAtual, primeiro->dsPadrao);
    EXPECT_EQ(mw->PageControl, primeiro->pc);
    EXPECT_EQ(mw->sFichaTabela, QStringLiteral("F"));
    EXPECT_TRUE(mw->mywhere.startsWith(QLatin1String("where ST_ATIVO = 'S'")));
    // Closed here and not left to TearDown, because the second screen points at a dataset that is
    // destroyed when this test function returns.
    mw->mdiArea->closeAllSubWindows();
    liberaFechadas();
}

// An apply the database refuses (a trigger here) leaves the row unsaved on
// the screen: in edit, or insert for a new row, with what was typed, Salvar
// and Cancelar on. The next Salvar posts again, so BeforePost and its
// change-log row run again, and writes the row.
TEST_F(CadastroPadraoTest, ASaveTheDatabaseRefusesLooksUnsavedAndTheNextSaveRunsWhole)
{
    struct Row {
        const char* name;
        bool novo;
        DataSetState estado;
    } rows[] = {
        {"changed_row", false, DataSetState::Edit},
        {"new_row", true, DataSetState::Insert},
    };
    // Created before the loop because the trigger's body names it. The trigger is made and dropped
    // again in each round, while the exception is made once.
    naOutraEstacao(QStringLiteral("create exception E_PESSOA_TESTE_RECUSADA 'Nome recusado pelo banco'"));
    ASSERT_NE(abre(QStringLiteral("FICHA")), nullptr);
    // FICHA opens without rows, so they are loaded here; otherwise locate() for key 10 would find
    // nothing.
    mw->bttMostrarTodosClick();
    int verificacoes = 0;
    // Counts how often a post really runs and writes a log row in the dataset's own transaction.
    // Sharing the transaction ties the log row to the save: if the save is rolled back, the row
    // disappears with it.
    ds->BeforePost = [&](DataSet& d) {
        ++verificacoes;
        GravaLogControle(21, 7, d.fieldByName(QStringLiteral("ID_PESSOA")).asInteger(), 0, QDateTime(),
                         shared::agoraEmpresa(), QStringLiteral("Salvo pela barra"), QString(), 0, d.transaction());
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        naOutraEstacao(QStringLiteral("delete from MOV_LOG_CONTROLE"));
        naOutraEstacao(QStringLiteral("create trigger T_PESSOA_TESTE_RECUSA for T_PESSOA_TESTE before insert or update as "
                                      "begin if (new.NM_PESSOA = 'Recusado') then exception E_PESSOA_TESTE_RECUSADA; end"));
        verificacoes = 0;
        if (row.novo) {
            mw->bttIncluirClick();
            ds->setFieldValue(QStringLiteral("ST_ATIVO"), QStringLiteral("S"));
        } else {
            ASSERT_TRUE(ds->locate(QStringLiteral("ID_PESSOA"), 10));
        }
        form->edtNome->setFocus();
        form->edtNome->selectAll();
        // Typed through the control and not set on the field, so the changed row goes from Browse
        // to Edit by the typing itself, as the state check below confirms.
        QTest::keyClicks(form->edtNome, QStringLiteral("Recusado"));
        ASSERT_EQ(ds->state(), row.estado);
        const int chave = chaveAtual();
        ui::Script::clearShown();

        clica(mw->bttSalvar);
        ASSERT_EQ(ui::Script::shown().size(), 1u) << "the refusal is reported";
        EXPECT_TRUE(ui::Script::shown().front().text.contains(QStringLiteral("Nome recusado pelo banco")))
            << ui::Script::shown().front().text.toStdString();
        EXPECT_EQ(ds->state(), row.estado) << "the row shows unsaved";
        EXPECT_EQ(ds->fieldByName(QStringLiteral("NM_PESSOA")).asString(), QStringLiteral("Recusado"));
        EXPECT_EQ(form->edtNome->text(), QStringLiteral("Recusado"));
        EXPECT_TRUE(mw->bttSalvar->isEnabled());
        EXPECT_TRUE(mw->bttCancelar->isEnabled());
        EXPECT_FALSE(mw->bttAtualiza->isEnabled());
        EXPECT_EQ(verificacoes, 1);
        EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select count(*) from MOV_LOG_CONTROLE")),
                  QStringLiteral("0"))
            << "the failed save's log row went with it";

        // With the trigger gone, the same typed name is acceptable. The second Salvar then works
        // on the row as the refusal left it, with nothing typed again.
        naOutraEstacao(QStringLiteral("drop trigger T_PESSOA_TESTE_RECUSA"));
        clica(mw->bttSalvar);
        EXPECT_EQ(ds->state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(verificacoes, 2) << "the next save runs its checks again";
        EXPECT_FALSE(ds->updatesPending());
        EXPECT_FALSE(mw->bttSalvar->isEnabled());
        // The key is read again after the save and compared with the earlier one only for the
        // changed row. A new row is looked up under the key it has now.
        const int gravada = chaveAtual();
        if (!row.novo) {
            EXPECT_EQ(gravada, chave);
        }
        EXPECT_EQ(testsupport::readFromSecondAttachment(
                      databasePath(), QStringLiteral("select NM_PESSOA from T_PESSOA_TESTE where ID_PESSOA = %1").arg(gravada)),
                  QStringLiteral("Recusado"));
        EXPECT_EQ(testsupport::readFromSecondAttachment(
                      databasePath(),
                      QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_REGISTRO = %1").arg(gravada)),
                  QStringLiteral("1"));
        // The count for the key and the total are both 1, so the log row of the refused attempt
        // did not come back with the second save, neither under this key nor under another.
        EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select count(*) from MOV_LOG_CONTROLE")),
                  QStringLiteral("1"));
    }
    // The handler refers to the local counter, while ds belongs to the fixture and lives on until
    // TearDown. It is removed before the counter goes out of scope.
    ds->BeforePost = nullptr;
    fecha();
}

}  // namespace
