#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnValidaDocumento.h"
#include "shell/UnDmAdministrador.h"
#include "shell/UnSenha.h"
#include "shell/forms/AdministradorForms.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnCadastroGrupoUsuarios.h"
#include "shell/forms/UnManutencaoEventoAutorizado.h"
#include "shell/forms/unAutorizacaoUsuario.h"
#include "support/forms/ScreenSuite.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;
using testsupport::OutraEstacao;

// Screens of the administrator over a small catalogue: the screen
// "Pessoas" (frmPessoas) of application 1 with the actions Salvar and
// Excluir, the same screen in application 2, group 5 "Vendas" without
// rights, and the administrator CHEFE (password "Segredo1") beside the
// cashier CAIXA of group 5.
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
              "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, DS_CAPTION) values (201, 20, 'btnSalvar', 'Salvar')"})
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

    // "Desmarcar Todas Ações" asks first; No changes nothing.
    responde(ui::No);
    clica(tela->BitBtn5);
    EXPECT_TRUE(direito("btnExcluir"));
    responde(ui::Yes);
    clica(tela->BitBtn5);
    EXPECT_FALSE(direito("btnExcluir"));

    // Group -1 cannot be changed: its marks are not the user's to check.
    tela->lcbGrupos->setCurrentIndex(tela->lcbGrupos->findData(-1));
    tela->SelecionaGrupo();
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

}  // namespace
