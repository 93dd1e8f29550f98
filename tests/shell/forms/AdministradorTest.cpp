#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/ui/DataSetModel.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnValidaDocumento.h"
#include "shared/UnTexto.h"
#include "shell/UnDmAdministrador.h"
#include "shell/UnSenha.h"
#include "shell/forms/AdministradorForms.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnCadastroGrupoUsuarios.h"
#include "shell/forms/UnCadastroUsuarios.h"
#include "shell/forms/UnManutencaoEventoAutorizado.h"
#include "shell/forms/unAutorizacaoUsuario.h"
#include "support/forms/ScreenSuite.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;
using testsupport::OutraEstacao;

// Screens of the administrator over a small catalogue: the screen
// "Pessoas" (frmPessoas) of application 1 with the actions Salvar and
// Excluir, the same screen in application 2, group 5 "Vendas" without
// rights, the administrator CHEFE (password "Segredo1") beside the
// cashier CAIXA of group 5, the employee Dalva (50) without a user and
// Ernesto (51), a person who is no employee.
class AdministradorTelas : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        shell::setPasswordHashCost(shell::PasswordHashCost::Minimum);
        OutraEstacao o(databasePath());
        for (const char* sql :
             {"delete from SIS_EVENTO_AUTORIZADO", "delete from SIS_COMPONENTE", "delete from SIS_FORMULARIO",
              "insert into SIS_GR_USUARIO values (5, 'Vendas')",
              "insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (10, 'frmPessoas', 'Pessoas', 1)",
              "insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (20, 'frmPessoas', 'Pessoas', 2)",
              "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, DS_CAPTION) values (101, 10, 'btnSalvar', 'Salvar')",
              "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, DS_CAPTION) values (102, 10, 'btnExcluir', 'Excluir')",
              "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, DS_CAPTION) values (201, 20, 'btnSalvar', 'Salvar')",
              "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_FUNCIONARIO, CT_REPRESENT) values (50, 'Dalva Quorvel', 'S', 'N')",
              "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_FUNCIONARIO, CT_REPRESENT) values (51, 'Ernesto Zodurad', 'N', 'N')"})
            o.exec(QString::fromLatin1(sql));
        o.exec(QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, DS_SENHA) values (20, 1, 'CHEFE', '%1')")
                   .arg(shell::hashPassword(QStringLiteral("Segredo1"))));
        o.exec(QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, DS_SENHA) values (21, 5, 'CAIXA', '%1')")
                   .arg(shell::hashPassword(QStringLiteral("Segredo1"))));
    }

    QString nomePasta() const override { return QStringLiteral("administrador"); }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        dm = std::make_unique<shell::TDmAdministrador>();
        shell::setDmAdministrador(dm.get());
        shell::forms::installAdministradorForms();
        naOutraEstacao(QStringLiteral("delete from SIS_EVENTO_AUTORIZADO"));
    }

    void TearDown() override
    {
        mw.reset();
        shell::setDmAdministrador(nullptr);
        dm.reset();
        shared::setAutorizacaoAdministrador(nullptr);
        for (const char* c : {"TfrmCadastroUsuarios", "TfrmCadastroGrupoUsuarios", "TfrmAutorizacaoGrupoUsuario",
                              "TfrmRegistroAcessoSistema"})
            shell::unregisterForm(QLatin1String(c));
        ScreenSuite::TearDown();
    }

    static bool direito(const char* componente)
    {
        return TfrmCadastroPadrao::EstadoBotao(QStringLiteral("5"), QStringLiteral("frmPessoas"), QLatin1String(componente));
    }

    std::unique_ptr<shell::TDmAdministrador> dm;
};

TEST_F(AdministradorTelas, AGrantAndARevokeInTheEditorReachTheRightsCheck)
{
    mostra();
    auto* tela = dynamic_cast<TfrmAutorizacaoGrupoUsuario*>(abre(QStringLiteral("TfrmAutorizacaoGrupoUsuario")));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->cbAplicativo->count(), 3);
    tela->lcbGrupos->setCurrentIndex(tela->lcbGrupos->findData(5));
    tela->SelecionaGrupo();
    ASSERT_EQ(tela->clbForm->count(), 1);
    EXPECT_EQ(tela->clbForm->item(0)->checkState(), Qt::Unchecked);
    ASSERT_EQ(tela->clbComponentes->count(), 2);
    mw->grupousuario = 5;
    EXPECT_FALSE(mw->VerificaPermissoes(QStringLiteral("frmPessoas"), QStringLiteral("Pessoas")));
    mw->grupousuario = -1;

    // Marking the screen grants its actions, in this application only.
    tela->clbForm->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(direito("btnSalvar"));
    EXPECT_TRUE(direito("btnExcluir"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select count(*) from SIS_EVENTO_AUTORIZADO where ID_COMPONENTE = 201")),
              QStringLiteral("0"));
    mw->grupousuario = 5;
    ui::Script::clearShown();
    EXPECT_TRUE(mw->VerificaPermissoes(QStringLiteral("frmPessoas"), QStringLiteral("Pessoas")));
    mw->grupousuario = -1;

    // Unmarking one action revokes it alone; the screen stays marked.
    ASSERT_EQ(tela->clbComponentes->item(1)->text(), QStringLiteral("Salvar"));
    tela->clbComponentes->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(direito("btnSalvar"));
    EXPECT_TRUE(direito("btnExcluir"));
    EXPECT_EQ(tela->clbForm->item(0)->checkState(), Qt::Checked);

    // "Selecionar Todas Rotinas" grants the whole screen, also one already
    // shown marked with part of its actions.
    responde(ui::Yes);
    clica(tela->BitBtn1);
    EXPECT_TRUE(direito("btnSalvar")) << "the partial grant is completed";
    EXPECT_TRUE(direito("btnExcluir"));
    EXPECT_EQ(tela->clbComponentes->item(1)->checkState(), Qt::Checked);
    tela->clbComponentes->item(1)->setCheckState(Qt::Unchecked);
    ASSERT_FALSE(direito("btnSalvar"));

    // "Desmarcar Todas Ações" asks first; No changes nothing.
    responde(ui::No);
    clica(tela->BitBtn5);
    EXPECT_TRUE(direito("btnExcluir"));
    responde(ui::Yes);
    clica(tela->BitBtn5);
    EXPECT_FALSE(direito("btnExcluir"));

    // Group -1 cannot be changed: its marks are not the user's to check.
    // Choosing it asks to mark every screen, and writes nothing.
    const QString antes = testsupport::readValue(QStringLiteral("select count(*) from SIS_EVENTO_AUTORIZADO"));
    ui::Script::clearShown();
    responde(ui::Yes);
    tela->lcbGrupos->setCurrentIndex(tela->lcbGrupos->findData(-1));
    tela->SelecionaGrupo();
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Tem certeza que deseja executar?")});
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from SIS_EVENTO_AUTORIZADO")), antes);
    EXPECT_FALSE(tela->clbForm->item(0)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(tela->clbForm->item(0)->checkState(), Qt::Checked);
    EXPECT_FALSE(tela->BitBtn1->isEnabled());
}

TEST_F(AdministradorTelas, TheAuthorisationDialogCountsRefusedAttempts)
{
    struct Tentativa {
        const char* login;
        const char* senha;
    };
    struct Row {
        const char* name;
        std::vector<Tentativa> tentativas;
        bool sair;  // "Sair" after the attempts
        bool autorizado;
        bool fechado;
        QStringList mensagens;
    } rows[] = {
        {"administrator", {{"CHEFE", "Segredo1"}}, false, true, true, {}},
        {"after_two_refusals", {{"NINGUEM", "x"}, {"CAIXA", "Segredo1"}, {"CHEFE", "Segredo1"}}, false, true, true,
         {QStringLiteral("Usuário não cadastrado"), QStringLiteral("O usuário deve ser do grupo Administrador")}},
        {"three_refusals_close", {{"CHEFE", "segredo1"}, {"CHEFE", "SEGREDO1"}, {"CHEFE", ""}}, false, false, true,
         {QStringLiteral("Senha inválida"), QStringLiteral("Senha inválida"), QStringLiteral("Senha inválida")}},
        {"sair_after_a_refusal", {{"CHEFE", "errada"}}, true, false, true, {QStringLiteral("Senha inválida")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::clearShown();
        TfrmAutorizacaoUsuario dialogo;
        dialogo.show();
        for (const Tentativa& t : row.tentativas) {
            dialogo.meUsuario->setText(QString::fromLatin1(t.login));
            dialogo.meSenha->setText(QString::fromLatin1(t.senha));
            clica(dialogo.bttEntrar);
            EXPECT_TRUE(dialogo.meSenha->text().isEmpty());
        }
        if (row.sair)
            clica(dialogo.bttSair);
        EXPECT_EQ(dialogo.bAutorizadoAdministrador, row.autorizado);
        EXPECT_EQ(!dialogo.isVisible(), row.fechado);
        QStringList vistas;
        for (const auto& m : ui::Script::shown())
            vistas << m.text;
        EXPECT_EQ(vistas, row.mensagens);
    }
}

TEST_F(AdministradorTelas, TheDocumentPolicyAsksThroughTheInstalledDialog)
{
    const QString aviso = QStringLiteral("Existe outra pessoa cadastra com este mesmo CPF. Peça autorização do Administrador");
    for (auto [senha, esperado] : {std::pair{"Segredo1", true}, std::pair{"Segredo2", false}}) {
        ui::Script::queueDialog([aviso, senha = senha](QDialog& d) {
            auto& f = dynamic_cast<TfrmAutorizacaoUsuario&>(d);
            EXPECT_EQ(f.lblAviso->text(), aviso);
            f.meUsuario->setText(QStringLiteral("CHEFE"));
            f.meSenha->setText(QString::fromLatin1(senha));
            f.bttEntrar->click();
            if (f.isVisible() || f.result() == 0)
                f.bttSair->click();
            return f.result();
        });
        EXPECT_EQ(shared::autorizacaoAdministrador().TfrmAutorizacaoUsuario(aviso), esperado);
    }
    mw->grupousuario = 1;
    EXPECT_EQ(shared::autorizacaoAdministrador().grupoUsuario(), 1);
}

TEST_F(AdministradorTelas, TheLoginLogIsReadOnlyAndShowsAMissingLogoffEmpty)
{
    naOutraEstacao(QStringLiteral("delete from SIS_LOG_LOGIN"));
    naOutraEstacao(QStringLiteral("insert into SIS_LOG_LOGIN values (1, 20, 1, 'Quorvel Zodurad', "
                                  "'2024-03-01 08:00:00', '2024-03-01 18:30:05', '10.0.0.5')"));
    naOutraEstacao(QStringLiteral("insert into SIS_LOG_LOGIN values (2, 21, 5, 'Quorvel Zodurad', "
                                  "'2024-03-02 09:15:00', null, '10.0.0.6')"));
    mostra();
    auto* tela = dynamic_cast<TfrmRegistroAcessoSistema*>(abre(QStringLiteral("TfrmRegistroAcessoSistema"), "FICHA"));
    ASSERT_NE(tela, nullptr);
    clica(mw->bttMostrarTodos);
    auto& ds = dm->IBQ_SIS_LOG_LOGIN;
    ASSERT_TRUE(ds.active());
    // The latest login first, with its user and group by name.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_LOG_LOGIN")).asInteger(), 2);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("lkUsuario")).asString(), QStringLiteral("CAIXA"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("lkGrupoUsuario")).asString(), QStringLiteral("Vendas"));
    ds.next();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_LOG_LOGIN")).asInteger(), 1);
    ds.first();
    QLineEdit* saida = tela->findChild<QLineEdit*>(QStringLiteral("edtDH_LOGOFF"));
    ASSERT_NE(saida, nullptr);
    EXPECT_TRUE(saida->text().isEmpty());
    EXPECT_TRUE(saida->isReadOnly());
    for (QToolButton* b : {mw->bttIncluir, mw->bttSalvar, mw->bttEditar, mw->bttExcluir, mw->bttCancelar})
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    clica(mw->bttFicha);  // to the grid and back: still no edit button
    for (QToolButton* b : {mw->bttIncluir, mw->bttSalvar, mw->bttEditar, mw->bttExcluir, mw->bttCancelar})
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
}

TEST_F(AdministradorTelas, TheDuplicationDialogCopiesTheChosenGroup)
{
    naOutraEstacao(QStringLiteral("insert into SIS_EVENTO_AUTORIZADO values (1, 5, 101)"));
    mostra();
    TfrmParDuplicarGrupoUsuario dialogo;
    dialogo.pc_PreencheNomeGrupo(QStringLiteral(" Vendas "));
    EXPECT_EQ(dialogo.edtNomeGrupo->text(), QStringLiteral("Vendas"));
    EXPECT_EQ(dialogo.it_iIdGrupoAntigo, 5);
    ui::Script::clearShown();
    EXPECT_THROW(dialogo.btnConfirmarClick(), platform::SilentAbort);  // the name is taken
    dialogo.edtNomeGrupo->setText(QStringLiteral("Vendas 2"));
    dialogo.btnConfirmarClick();
    ASSERT_GT(dialogo.it_iIdGrupoNovo, 5);
    EXPECT_EQ(ui::Script::shown().back().text, QStringLiteral("Grupo de usuários duplicado com sucesso"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select ID_COMPONENTE from SIS_EVENTO_AUTORIZADO where ID_GR_USUARIO = %1")
                                      .arg(dialogo.it_iIdGrupoNovo)),
              QStringLiteral("101"));
}

// Types into an edit as the user does and leaves it.
void digita(QLineEdit* edit, const QString& texto)
{
    edit->clear();
    QTest::keyClicks(edit, texto);
    emit edit->editingFinished();
}

// Chooses an entry of a combo as the user does.
void escolhe(QComboBox* combo, const QVariant& chave)
{
    const int i = combo->findData(chave);
    ASSERT_GE(i, 0) << chave.toString().toStdString();
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

// Every text the screen shows: its edits and its grid's cells.
QStringList textosVisiveis(QWidget* tela)
{
    QStringList textos;
    for (QLineEdit* e : tela->findChildren<QLineEdit*>())
        textos << e->text();
    for (QTableView* grade : tela->findChildren<QTableView*>())
        if (QAbstractItemModel* m = grade->model())
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c)
                    textos << m->data(m->index(r, c), Qt::DisplayRole).toString();
    return textos;
}

TEST_F(AdministradorTelas, AUserCreatedOnTheRegisterKeepsOnlyTheHashOfHisPassword)
{
    mostra();
    auto* tela = dynamic_cast<TfrmCadastroUsuarios*>(abre(QStringLiteral("TfrmCadastroUsuarios"), "FICHA"));
    ASSERT_NE(tela, nullptr);
    auto* bloqueioPreco = tela->findChild<QCheckBox*>(QStringLiteral("cbST_PERMITIR_EDITAR_PRECO_OP_COM"));
    ASSERT_NE(bloqueioPreco, nullptr);
    EXPECT_EQ(bloqueioPreco->text(), QStringLiteral("Bloquear a alteração do preço dos produtos nas operações comerciais"));
    auto* ds = tela->dsPadrao->dataSet();
    clica(mw->bttIncluir);
    ASSERT_EQ(ds->state(), platform::db::DataSetState::Insert);
    EXPECT_FALSE(tela->edtSenha->isReadOnly());
    // The code (the generator's) and the full name (the employee's) are the
    // save's own: shown, not typed, so nothing typed there is replaced.
    EXPECT_TRUE(tela->DBEdtCodigo->isReadOnly());
    EXPECT_TRUE(tela->DBEdtNome->isReadOnly());
    tela->DBEdtCodigo->setFocus();
    QTest::keyClicks(tela->DBEdtCodigo, QStringLiteral("2"));
    EXPECT_TRUE(ds->fieldByName(QStringLiteral("ID_USUARIO")).isNull() || ds->fieldByName(QStringLiteral("ID_USUARIO")).asInteger() != 2);
    escolhe(tela->lkUsuario, 50);
    EXPECT_EQ(tela->DBEdtNome->text(), QStringLiteral("Dalva Quorvel")) << "the name the save writes shows before it";
    digita(tela->DBEdtLogin, QStringLiteral("DALVA"));
    escolhe(tela->lcbGrupo, 5);
    digita(tela->edtSenha, QStringLiteral("Segredo9"));
    digita(tela->edtConfirmacao, QStringLiteral("Segredo8"));

    // A confirmation that differs: refused, nothing written, the typing kept.
    ui::Script::clearShown();
    clica(mw->bttSalvar);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Confirmação de Senha não Confere.")});
    EXPECT_EQ(ds->state(), platform::db::DataSetState::Insert);
    EXPECT_EQ(tela->DBEdtLogin->text(), QStringLiteral("DALVA"));
    EXPECT_EQ(tela->edtSenha->text(), QStringLiteral("Segredo9"));
    EXPECT_EQ(tela->edtConfirmacao->text(), QStringLiteral("Segredo8"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select count(*) from SIS_USUARIO where NM_ACESSO = 'DALVA'")),
              QStringLiteral("0"));

    // Confirmed, the same typing saves: the row holds a hash that verifies.
    digita(tela->edtConfirmacao, QStringLiteral("Segredo9"));
    ui::Script::clearShown();
    clica(mw->bttSalvar);
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ds->state(), platform::db::DataSetState::Browse);
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select ID_GR_USUARIO || '/' || ID_PESSOA || '/' || NM_USUARIO from SIS_USUARIO "
                                                 "where NM_ACESSO = 'DALVA'")),
              QStringLiteral("5/50/Dalva Quorvel"));
    const QString hash = testsupport::readFromSecondAttachment(
        databasePath(), QStringLiteral("select DS_SENHA from SIS_USUARIO where NM_ACESSO = 'DALVA'"));
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$"))) << hash.toStdString();
    EXPECT_TRUE(shell::verifyPassword(QStringLiteral("Segredo9"), hash));
    EXPECT_FALSE(shell::verifyPassword(QStringLiteral("Segredo8"), hash));

    // Neither the record, the grid nor the password edits show the hash, nor
    // after "Todos" reads the users again.
    EXPECT_TRUE(tela->edtSenha->isReadOnly());
    EXPECT_TRUE(tela->edtSenha->text().isEmpty());
    clica(mw->bttMostrarTodos);
    ASSERT_TRUE(ds->locate(QStringLiteral("NM_ACESSO"), QStringLiteral("DALVA")));
    for (const QString& texto : textosVisiveis(tela))
        EXPECT_FALSE(texto.contains(QStringLiteral("argon2"))) << texto.toStdString();
    EXPECT_FALSE(textosVisiveis(tela).contains(hash));
}

TEST_F(AdministradorTelas, TheGroupsRegisterCreatesRefusesATakenNameAndDuplicates)
{
    naOutraEstacao(QStringLiteral("insert into SIS_EVENTO_AUTORIZADO values (1, 5, 101)"));
    mostra();
    auto* tela = dynamic_cast<TfrmCadastroGrupoUsuarios*>(abre(QStringLiteral("TfrmCadastroGrupoUsuarios"), "FICHA"));
    ASSERT_NE(tela, nullptr);
    auto* ds = tela->dsPadrao->dataSet();
    const auto um = [this](const char* sql) {
        return testsupport::readFromSecondAttachment(databasePath(), QString::fromUtf8(sql));
    };

    // A new group takes the next key.
    clica(mw->bttIncluir);
    digita(tela->DBEdtNomeGrupo, QStringLiteral("Compras"));
    ui::Script::clearShown();
    clica(mw->bttSalvar);
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    const int id = um("select ID_GR_USUARIO from SIS_GR_USUARIO where NM_GR_USUARIO = 'Compras'").toInt();
    EXPECT_GT(id, 5);
    EXPECT_EQ(ds->fieldByName(QStringLiteral("ID_GR_USUARIO")).asInteger(), id);
    EXPECT_TRUE(tela->btnDuplicarGrupo->isEnabled());
    const auto nomeDoNovo = [&] {
        return testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select NM_GR_USUARIO from SIS_GR_USUARIO where ID_GR_USUARIO = %1").arg(id));
    };

    // Renamed to a name another group holds: refused, the typing kept.
    clica(mw->bttEditar);
    digita(tela->DBEdtNomeGrupo, QStringLiteral("Vendas"));
    ui::Script::clearShown();
    clica(mw->bttSalvar);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Este nome de grupo já existe")});
    EXPECT_EQ(ds->state(), platform::db::DataSetState::Edit);
    EXPECT_EQ(tela->DBEdtNomeGrupo->text(), QStringLiteral("Vendas"));
    EXPECT_EQ(nomeDoNovo(), QStringLiteral("Compras"));
    // Another letter case is another name (the names compare exactly).
    digita(tela->DBEdtNomeGrupo, QStringLiteral("VENDAS"));
    ui::Script::clearShown();
    clica(mw->bttSalvar);
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(nomeDoNovo(), QStringLiteral("VENDAS"));
    // Saved again under its own name, the group is not refused by itself.
    clica(mw->bttEditar);
    digita(tela->DBEdtNomeGrupo, QStringLiteral("VENDAS"));
    ui::Script::clearShown();
    clica(mw->bttSalvar);
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ds->state(), platform::db::DataSetState::Browse);

    // "Duplicar Este Grupo" on Vendas: the dialog opens on its name; a taken
    // name is refused there, a new one copies the group's rights.
    clica(mw->bttMostrarTodos);
    ASSERT_TRUE(ds->locate(QStringLiteral("ID_GR_USUARIO"), 5));
    ASSERT_TRUE(tela->btnDuplicarGrupo->isEnabled());
    clica(tela->btnDuplicarGrupo);
    auto* dialogo = mw->findChild<TfrmParDuplicarGrupoUsuario*>();
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->edtNomeGrupo->text(), QStringLiteral("Vendas"));
    ui::Script::clearShown();
    clica(dialogo->btnConfirmar);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Este nome de grupo já existe")});
    EXPECT_EQ(dialogo->it_iIdGrupoNovo, 0);
    digita(dialogo->edtNomeGrupo, QStringLiteral("Vendas Norte"));
    ui::Script::clearShown();
    clica(dialogo->btnConfirmar);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Grupo de usuários duplicado com sucesso")});
    EXPECT_GT(dialogo->it_iIdGrupoNovo, id);
    EXPECT_EQ(um("select list(sea.ID_COMPONENTE) from SIS_EVENTO_AUTORIZADO sea join SIS_GR_USUARIO g "
                 "on g.ID_GR_USUARIO = sea.ID_GR_USUARIO where g.NM_GR_USUARIO = 'Vendas Norte'"),
              QStringLiteral("101"));
}

TEST_F(AdministradorTelas, TheRightsWorkbookButtonWritesAWorkbookAndHandsItToTheOpener)
{
    naOutraEstacao(QStringLiteral("insert into SIS_EVENTO_AUTORIZADO values (1, 5, 102)"));
    QStringList abertos;
    // Nothing is launched: the opener only notes what it was given.
    auto& abridor = TfrmAutorizacaoGrupoUsuario::abreArquivo();
    struct Restaura {
        std::function<void(const QString&)>& hook;
        std::function<void(const QString&)> original;
        ~Restaura() { hook = original; }
    } restaura{abridor, abridor};
    abridor = [&abertos](const QString& arquivo) { abertos << arquivo; };
    const QString arquivo =
        shell::arquivoPlanilhaRestricoes(platform::programFolder(), shell::aplicativosDireitos().first());
    QFile::remove(arquivo);

    mostra();
    auto* tela = dynamic_cast<TfrmAutorizacaoGrupoUsuario*>(abre(QStringLiteral("TfrmAutorizacaoGrupoUsuario")));
    ASSERT_NE(tela, nullptr);
    escolhe(tela->lcbGrupos, 5);
    ui::Script::clearShown();
    clica(tela->btnGerarPlanilhaRestricaoAplicativo);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Planilha gerada com sucesso!")});
    ASSERT_EQ(abertos, QStringList{arquivo});
    {
        platform::workbook::Reader leitor(arquivo);
        EXPECT_EQ(leitor.sheetNames(), QStringList{QStringLiteral("Restrições de Acesso")});
        const auto folha = leitor.sheet(0);
        const char16_t* esperado[][4] = {
            {u"Grupo de Usuários", u"Nome da Rotina", u"Descrição da Ação", u"Ação Permitida"},
            {u"Vendas", u"Pessoas", u"Excluir", u"S"},
            {u"Vendas", u"Pessoas", u"Salvar", u"N"},
        };
        ASSERT_EQ(folha.rowCount(), 3);
        ASSERT_EQ(folha.columnCount(), 4);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                SCOPED_TRACE(QStringLiteral("%1,%2").arg(r).arg(c).toStdString());
                const auto* celula = folha.cell(r, c);
                ASSERT_NE(celula, nullptr);
                EXPECT_EQ(celula->text, QString::fromUtf16(esperado[r][c]));
                EXPECT_EQ(celula->type, platform::workbook::CellType::Text);
                EXPECT_EQ(celula->bold, r == 0);
            }
    }

    // An application without screens: the listing and the button both say
    // so, and neither writes nor opens anything.
    QFile::remove(arquivo);
    const int terceiro = 2;
    tela->cbAplicativo->setCurrentIndex(terceiro);
    ui::Script::clearShown();
    emit tela->cbAplicativo->activated(terceiro);
    EXPECT_EQ(tela->it_iIdAplicativo, 3);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nenhum registro encontrado!")});
    ui::Script::clearShown();
    clica(tela->btnGerarPlanilhaRestricaoAplicativo);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nenhum registro encontrado!")});
    const QString terceiroArquivo =
        shell::arquivoPlanilhaRestricoes(platform::programFolder(), shell::aplicativosDireitos().at(terceiro));
    EXPECT_FALSE(QFile::exists(terceiroArquivo));
    EXPECT_EQ(abertos.size(), 1);
}

// A key of the toolbar, pressed in the screen: its button clicks a moment
// later, as a mouse would.
void tecla(QWidget* alvo, Qt::Key key)
{
    QTest::keyClick(alvo, key);
    QTest::qWait(300);
    testsupport::esperaCliques();
}

// A check box ticked from the keyboard.
void marca(QAbstractButton* box)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
}

// The administrator (group -1) makes a person the firm's employee and user
// and gives him his departments from the users register alone, by keyboard.
TEST_F(AdministradorTelas, TheAdministratorMakesAPersonAnEmployeeAndUserWithHisDepartments)
{
    naOutraEstacao(QStringLiteral("insert into SIS_GR_USUARIO values (9, 'Estoquistas')"));
    mostra();
    auto* tela = dynamic_cast<TfrmCadastroUsuarios*>(abre(QStringLiteral("TfrmCadastroUsuarios"), "FICHA"));
    ASSERT_NE(tela, nullptr);
    auto* ds = tela->dsPadrao->dataSet();
    EXPECT_EQ(tela->ckFuncionario->text(), QStringLiteral("Funcionário"));
    const QString geradorUsuarios = QStringLiteral("select gen_id(GEN_SIS_USUARIO_ID, 0) from RDB$DATABASE");
    const int ultimoCodigo = testsupport::readFromSecondAttachment(databasePath(), geradorUsuarios).toInt();
    tela->DBEdtLogin->setFocus();
    tecla(tela->DBEdtLogin, Qt::Key_F2);
    ASSERT_EQ(ds->state(), platform::db::DataSetState::Insert);
    EXPECT_FALSE(tela->ckFuncionario->isEnabled());
    // A new user starts without a person and without a name.
    EXPECT_EQ(tela->lkUsuario->currentIndex(), -1);
    EXPECT_TRUE(tela->DBEdtNome->text().isEmpty());

    // Every person is offered to the administrator; one who is no employee
    // comes with the mark ticked, free to untick.
    tela->lkUsuario->setFocus();
    QTest::keyClicks(tela->lkUsuario, QStringLiteral("Ernesto"));
    ASSERT_EQ(tela->lkUsuario->currentData().toInt(), 51);
    EXPECT_TRUE(tela->ckFuncionario->isEnabled());
    EXPECT_TRUE(tela->ckFuncionario->isChecked());
    marca(tela->ckFuncionario);
    EXPECT_FALSE(tela->ckFuncionario->isChecked());
    tela->DBEdtLogin->setFocus();
    QTest::keyClicks(tela->DBEdtLogin, QStringLiteral("ERNESTO"));
    tela->lcbGrupo->setFocus();
    QTest::keyClicks(tela->lcbGrupo, QStringLiteral("Estoquistas"));
    ASSERT_EQ(tela->lcbGrupo->currentData().toInt(), 9);
    tela->edtSenha->setFocus();
    QTest::keyClicks(tela->edtSenha, QStringLiteral("Segredo9"));
    tela->edtConfirmacao->setFocus();
    QTest::keyClicks(tela->edtConfirmacao, QStringLiteral("Segredo9"));
    for (const char* departamento : {"cbST_COMERCIAL", "cbST_FATURAMENTO"}) {
        auto* box = tela->findChild<QCheckBox*>(QLatin1String(departamento));
        ASSERT_NE(box, nullptr) << departamento;
        marca(box);
    }

    // Without the mark the save is refused, naming the mark, and writes
    // nothing: not even a user code is spent.
    ui::Script::clearShown();
    tecla(tela->DBEdtLogin, Qt::Key_F3);
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("A pessoa escolhida não está marcada como Funcionário. Marque \"Funcionário\" para "
                                         "cadastrá-la como Funcionário.")});
    EXPECT_EQ(ds->state(), platform::db::DataSetState::Insert);
    const QString estado = QStringLiteral(
        "select p.CT_FUNCIONARIO || '/' || coalesce((select u.ID_GR_USUARIO || u.ST_COMERCIAL || u.ST_FATURAMENTO || u.ST_RH "
        "from SIS_USUARIO u where u.NM_ACESSO = 'ERNESTO'), '-') from CAD_PESSOA p where p.ID_PESSOA = 51");
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), estado), QStringLiteral("N/-"));

    // Ticked, the same typing saves the user and the person's mark together;
    // the mark then shows, no longer to be changed here.
    marca(tela->ckFuncionario);
    EXPECT_TRUE(tela->ckFuncionario->isChecked());
    ui::Script::clearShown();
    tecla(tela->DBEdtLogin, Qt::Key_F3);
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ds->state(), platform::db::DataSetState::Browse);
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), estado), QStringLiteral("S/9SSN"));
    EXPECT_TRUE(tela->ckFuncionario->isChecked());
    EXPECT_FALSE(tela->ckFuncionario->isEnabled());
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select ID_USUARIO from SIS_USUARIO where NM_ACESSO = 'ERNESTO'")),
              QString::number(ultimoCodigo + 1));

    // The grid names the employee and the group, titled after the firm's
    // category names, and shows no key but the user's code.
    auto* grade = tela->DBGrid1;
    auto* cabecalho = grade->horizontalHeader();
    const auto titulo = [&](int visual) {
        return grade->model()->headerData(cabecalho->logicalIndex(visual), Qt::Horizontal).toString();
    };
    EXPECT_EQ(titulo(1), QStringLiteral("Funcionário Cadastrado (Obrigatório)"));
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(titulo(11 + s), NomeCategoriaPessoa(QStringLiteral("OUTROS %1").arg(s + 2))) << s;
    const auto* modelo = dynamic_cast<const platform::ui::DataSetModel*>(grade->model());
    ASSERT_NE(modelo, nullptr);
    for (int c = 0; c < modelo->columnCount(); ++c)
        EXPECT_FALSE(QStringList({"ID_PESSOA", "ID_GR_USUARIO", "CD_PRECO1", "CD_PRECO2"}).contains(modelo->columnName(c)))
            << modelo->columnName(c).toStdString();
    const int linha = ds->currentRow();
    EXPECT_EQ(grade->model()->data(grade->model()->index(linha, cabecalho->logicalIndex(1))).toString(),
              QStringLiteral("Ernesto Zodurad"));
}

// Any other group chooses among the employees only and cannot tick the mark.
TEST_F(AdministradorTelas, OtherGroupsChooseAmongTheEmployeesOnly)
{
    // Group 5 may open the register.
    for (const char* sql : {"insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) "
                            "values (30, 'frmCadastroUsuarios', 'Usuários', 1)",
                            "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, DS_CAPTION) "
                            "values (301, 30, 'cpfIncluir', 'Incluir')",
                            "insert into SIS_EVENTO_AUTORIZADO values (30, 5, 301)",
                            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_FUNCIONARIO) values (52, 'Fabiana', 'N')"})
        naOutraEstacao(QString::fromUtf8(sql));
    mw->grupousuario = 5;
    mostra();
    auto* tela = dynamic_cast<TfrmCadastroUsuarios*>(abre(QStringLiteral("TfrmCadastroUsuarios"), "FICHA"));
    ASSERT_NE(tela, nullptr) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    tela->dsPadrao->dataSet()->insert();
    EXPECT_GE(tela->lkUsuario->findData(50), 0);
    EXPECT_LT(tela->lkUsuario->findData(52), 0);
    escolhe(tela->lkUsuario, 50);
    EXPECT_TRUE(tela->ckFuncionario->isChecked());
    EXPECT_FALSE(tela->ckFuncionario->isEnabled());
    tela->dsPadrao->dataSet()->cancel();
    naOutraEstacao(QStringLiteral("delete from SIS_EVENTO_AUTORIZADO where ID_COMPONENTE = 301"));
    naOutraEstacao(QStringLiteral("delete from SIS_COMPONENTE where ID_FORM = 30"));
    naOutraEstacao(QStringLiteral("delete from SIS_FORMULARIO where ID_FORM = 30"));
}

}  // namespace
