#include "platform/db/Query.h"
#include "shared/UnDatas.h"
#include "platform/ui/Messages.h"
#include "shell/UnConfiguracaoBanco.h"
#include "shell/UnRestricoesUsuario.h"
#include "shell/UnSenha.h"
#include "shell/forms/UnSplash.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QCloseEvent>
#include <QFile>
#include <QSettings>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QLabel>
#include <gtest/gtest.h>

namespace ui = platform::ui;
using platform::db::Database;
using platform::db::Query;
using platform::db::Transaction;

namespace {

// Runs statements on a separate attachment and commits each one, as
// another workstation would.
void executa(const QString& database, const QString& sql, const QVariantMap& params = {})
{
    Database db;
    db.setDatabaseName(database);
    db.setOptions({});
    Transaction tr(&db);
    Query q(&db, &tr);
    q.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    q.exec();
    tr.commit();
    db.disconnect();
}

// Every column of the first row, as text (empty list without a row).
QStringList linha(const QString& database, const QString& sql)
{
    Database db;
    db.setDatabaseName(database);
    db.setOptions({});
    Transaction tr(&db);
    Query q(&db, &tr);
    q.setSql(sql);
    q.open();
    QStringList values;
    if (!q.eof())
        for (int i = 0; i < q.fieldCount(); ++i)
            values << (q.field(i).isNull() ? QStringLiteral("<null>") : q.field(i).asString());
    q.close();
    tr.commit();
    db.disconnect();
    return values;
}

QString senhaGravada(const QString& database, int idUsuario)
{
    return testsupport::readFromSecondAttachment(database, QStringLiteral("select ds_senha from sis_usuario where id_usuario = ")
                                                               + QString::number(idUsuario));
}

void criaUsuario(const QString& database, int id, int grupo, const QString& nome, const QString& senha, const QVariantMap& extra = {})
{
    QString colunas = QStringLiteral("ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, DS_SENHA");
    QString valores = QStringLiteral(":ID_USUARIO, :ID_GR_USUARIO, :NM_ACESSO, :DS_SENHA");
    QVariantMap params{{QStringLiteral("ID_USUARIO"), id},
                       {QStringLiteral("ID_GR_USUARIO"), grupo},
                       {QStringLiteral("NM_ACESSO"), nome},
                       {QStringLiteral("DS_SENHA"), shell::hashPassword(senha)}};
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        colunas += QStringLiteral(", ") + it.key();
        valores += QStringLiteral(", :") + it.key();
        params.insert(it.key(), it.value());
    }
    executa(database, QStringLiteral("insert into sis_usuario (%1) values (%2)").arg(colunas, valores), params);
}

QString ultimaMensagem() { return ui::Script::shown().empty() ? QString() : ui::Script::shown().back().text; }

QString foco(const TfrmSplash& s) { return s.focusWidget() ? s.focusWidget()->objectName() : QString(); }

class LoginBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::setPasswordHashCost(shell::PasswordHashCost::Minimum);
        ui::Script::install();
    }
    void TearDown() override { EXPECT_EQ(ui::Script::pendingAnswers(), 0); }

    // A splash on the database, after the user list of the show sequence.
    static std::unique_ptr<TfrmSplash> splashEm(const QString& database)
    {
        auto s = std::make_unique<TfrmSplash>();
        s->IBD_Teste.setDatabaseName(database);
        s->IBD_Teste.setOptions({});
        s->MostraUsuarios();
        return s;
    }
    static void informa(TfrmSplash& s, const QString& usuario, const QString& senha)
    {
        s.meUsuario->setText(usuario);
        s.meSenha->setText(senha);
    }
    static void entra(TfrmSplash& s, const QString& usuario, const QString& senha)
    {
        informa(s, usuario, senha);
        s.bttEntrarClick();
    }
    static void novaSenha(TfrmSplash& s, const QString& nova, const QString& confirma)
    {
        s.mskNovaSenha->setText(nova);
        s.mskConfirmaSenha->setText(confirma);
    }
};

// A database with users of its own, shared by the suite.
class Login : public LoginBase {
protected:
    // Each case starts without the failed attempts of the cases before it.
    void SetUp() override
    {
        LoginBase::SetUp();
        platform::db::Database db;
        db.setDatabaseName(banco);
        db.setOptions({});
        db.connect();
        platform::db::Transaction tr(&db);
        platform::db::Query q(&db, &tr);
        q.setSql(QStringLiteral("delete from SIS_TENTATIVA_LOGIN"));
        q.exec();
        tr.commit();
    }

public:
    static void SetUpTestSuite()
    {
        shell::setPasswordHashCost(shell::PasswordHashCost::Minimum);
        banco = testsupport::freshDatabase(QStringLiteral("Login"));
        const QString S = QStringLiteral("S"), N = QStringLiteral("N");
        criaUsuario(banco, 1, 1, QStringLiteral("maria"), QStringLiteral("Segredo1"),
                    {{QStringLiteral("ST_RH"), S}, {QStringLiteral("ST_FINANCEIRO"), S}, {QStringLiteral("ST_FATURAMENTO"), S}});
        criaUsuario(banco, 2, 1, QStringLiteral("O'Brien"), QStringLiteral("pa'ss"));
        // A seller restricted to his own clients and operations, in a group
        // without a row of its own.
        criaUsuario(banco, 3, 9, QStringLiteral("vendedor"), QStringLiteral("venda"),
                    {{QStringLiteral("ID_PESSOA"), 77},
                     {QStringLiteral("ST_RESTRICAO_NF"), S},
                     {QStringLiteral("ST_RESTRICAO_CLI"), S},
                     {QStringLiteral("ST_FINANCEIRO"), N},
                     {QStringLiteral("ST_COMPRA"), S},
                     {QStringLiteral("ST_FATURAMENTO"), N},
                     {QStringLiteral("ST_COMERCIAL"), S},
                     {QStringLiteral("ST_RH"), N}});
        criaUsuario(banco, 5, 1, QStringLiteral("joao"), QStringLiteral("antiga"));
    }
    static QString banco;
};
QString Login::banco;

TEST_F(Login, RefusedChecks)
{
    struct Row {
        const char* name;
        QString usuario, senha;
        bool viaAlterarSenha;
        QString mensagem;
        const char* foco;
        bool senhaLimpa;
    } rows[] = {
        {"empty_name", QString(), QStringLiteral("x"), false, QStringLiteral("Informe o Usuário!"), "meUsuario", false},
        {"empty_password", QStringLiteral("maria"), QString(), false, QStringLiteral("Informe a Senha!"), "meSenha", true},
        {"unknown_name", QStringLiteral("mario"), QStringLiteral("Segredo1"), false, QStringLiteral("Usuário incorreto!"), "meUsuario", false},
        {"name_in_other_case", QStringLiteral("MARIA"), QStringLiteral("Segredo1"), false, QStringLiteral("Usuário incorreto!"), "meUsuario", false},
        {"name_with_quotes_is_literal", QStringLiteral("x' or '1'='1"), QStringLiteral("y"), false, QStringLiteral("Usuário incorreto!"), "meUsuario", false},
        {"quote_name_wrong_password", QStringLiteral("O'Brien"), QStringLiteral("pass"), false, QStringLiteral("Senha incorreta !"), "meSenha", true},
        {"wrong_password_is_cleared", QStringLiteral("maria"), QStringLiteral("segredo1"), false, QStringLiteral("Senha incorreta !"), "meSenha", true},
        {"password_with_quotes_is_literal", QStringLiteral("maria"), QStringLiteral("' or '1'='1"), false, QStringLiteral("Senha incorreta !"), "meSenha", true},
        {"built_in_user_without_password", QStringLiteral("SUPORTE"), QStringLiteral("qualquer"), false, QStringLiteral("Senha incorreta !"), "meSenha", true},
        {"wrong_password_on_change_is_kept", QStringLiteral("maria"), QStringLiteral("errada"), true, QStringLiteral("Senha incorreta !"), "meSenha", false},
        {"unknown_name_on_change", QStringLiteral("ninguem"), QStringLiteral("x"), true, QStringLiteral("Usuário incorreto!"), "meUsuario", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::clearShown();
        auto s = splashEm(banco);
        informa(*s, row.usuario, row.senha);
        row.viaAlterarSenha ? s->btnAlterarSenhaClick() : s->bttEntrarClick();
        ASSERT_EQ(ui::Script::shown().size(), 1u);
        EXPECT_EQ(ultimaMensagem(), row.mensagem);
        EXPECT_EQ(ui::Script::shown().back().icon, ui::Icon::Warning);
        EXPECT_EQ(ui::Script::shown().back().title, QStringLiteral("Aviso do Sistema"));
        EXPECT_EQ(foco(*s), QLatin1String(row.foco));
        EXPECT_EQ(s->meSenha->text().isEmpty(), row.senhaLimpa);
        EXPECT_FALSE(s->bAutorizado);
        EXPECT_FALSE(s->alterandoSenha());
        EXPECT_FALSE(s->terminarSolicitado());
        EXPECT_EQ(s->tentativas(), 1);
        EXPECT_EQ(s->codusuario, 0) << "a refusal leaves the user's fields alone";
    }
}

TEST_F(Login, FourthFailureEndsTheProgram)
{
    auto s = splashEm(banco);
    entra(*s, QString(), QStringLiteral("x"));
    entra(*s, QStringLiteral("mario"), QStringLiteral("x"));
    informa(*s, QStringLiteral("maria"), QStringLiteral("errada"));
    s->btnAlterarSenhaClick();  // failures of Alterar Senha count too
    EXPECT_EQ(s->tentativas(), 3);
    EXPECT_FALSE(s->terminarSolicitado()) << "three failures leave the splash open";

    entra(*s, QStringLiteral("maria"), QStringLiteral("errada"));
    EXPECT_EQ(ui::Script::shown().size(), 4u) << "the fourth shows its message first";
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Senha incorreta !"));
    EXPECT_TRUE(s->terminarSolicitado());
    EXPECT_FALSE(s->bAutorizado);

    // Nothing further happens once the end was asked for.
    entra(*s, QStringLiteral("maria"), QStringLiteral("Segredo1"));
    EXPECT_FALSE(s->bAutorizado);
}

TEST_F(Login, SuccessfulLoginFillsTheUserAndWritesTheLog)
{
    const QDateTime antes = shared::agoraEmpresa().addSecs(-1);
    auto s = splashEm(banco);
    EXPECT_FALSE(s->IBQ_EXISTE_USUARIO.findField(QStringLiteral("DS_SENHA"))) << "the list never carries the hashes";
    EXPECT_FALSE(s->primeiroAcesso());
    EXPECT_FALSE(s->meUsuario->isHidden());
    EXPECT_FALSE(s->meSenha->isHidden());
    EXPECT_TRUE(s->mskNovaSenha->isHidden());
    EXPECT_EQ(foco(*s), QStringLiteral("meUsuario"));
    entra(*s, QStringLiteral("maria"), QStringLiteral("Segredo1"));
    ASSERT_TRUE(s->bAutorizado) << ultimaMensagem().toStdString();
    EXPECT_TRUE(ui::Script::shown().empty());
    EXPECT_EQ(s->codusuario, 1);
    EXPECT_EQ(s->grupousuario, 1);
    EXPECT_EQ(s->loginusuario, QStringLiteral("maria"));
    EXPECT_EQ(s->Nm_usuario, QStringLiteral("maria"));
    EXPECT_EQ(s->Nm_GrupoUsusario, QStringLiteral("ADMINISTRADORES"));
    EXPECT_EQ(s->DepartamentoRH, QStringLiteral("S"));
    EXPECT_EQ(s->rest_financeiro, QStringLiteral("S"));
    EXPECT_EQ(s->rest_faturamento, QStringLiteral("S"));
    EXPECT_TRUE(s->RestricaoFinanceiro.isEmpty());
    EXPECT_TRUE(s->RestricaoOperacaoComercial2.isEmpty());
    EXPECT_TRUE(s->RestricaoCadPessoa.isEmpty());
    EXPECT_FALSE(s->IBD_Teste.connected()) << "the test connection is left disconnected";

    // The login row, committed for every workstation to see.
    const int id = s->it_iidLogLoginSplash;
    ASSERT_GT(id, 0);
    const QStringList row = linha(banco, QStringLiteral("select ID_USUARIO, ID_GR_USUARIO, NM_APLICATIVO, DH_LOGIN, DH_LOGOFF, CD_IP"
                                                        " from SIS_LOG_LOGIN where ID_LOG_LOGIN = ")
                                             + QString::number(id));
    ASSERT_EQ(row.size(), 6);
    EXPECT_EQ(row[0], QStringLiteral("1"));
    EXPECT_EQ(row[1], QStringLiteral("1"));
    EXPECT_EQ(row[2], QStringLiteral("Quorvel Zodurad"));
    const QDateTime dhLogin = QDateTime::fromString(row[3], QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    EXPECT_TRUE(dhLogin.isValid()) << row[3].toStdString();
    EXPECT_GE(dhLogin, antes);
    EXPECT_EQ(row[4], QStringLiteral("<null>"));
    EXPECT_FALSE(row[5].isEmpty());

    // The next login takes the next key; a name with a quote logs in as well.
    auto outro = splashEm(banco);
    entra(*outro, QStringLiteral("O'Brien"), QStringLiteral("pa'ss"));
    ASSERT_TRUE(outro->bAutorizado) << ultimaMensagem().toStdString();
    EXPECT_EQ(outro->codusuario, 2);
    EXPECT_EQ(outro->loginusuario, QStringLiteral("O'Brien"));
    EXPECT_EQ(outro->it_iidLogLoginSplash, id + 1);
    EXPECT_EQ(linha(banco, QStringLiteral("select ID_USUARIO from SIS_LOG_LOGIN where ID_LOG_LOGIN = ") + QString::number(id + 1)),
              QStringList{QStringLiteral("2")});
}

TEST_F(Login, RestrictedSellerGetsHisConditions)
{
    auto s = splashEm(banco);
    entra(*s, QStringLiteral("vendedor"), QStringLiteral("venda"));
    ASSERT_TRUE(s->bAutorizado) << ultimaMensagem().toStdString();
    EXPECT_EQ(s->grupousuario, 9);
    EXPECT_TRUE(s->Nm_GrupoUsusario.isEmpty()) << "a group without a row has no name";
    EXPECT_EQ(s->DepartamentoRH, QStringLiteral("N"));
    EXPECT_EQ(s->RestricaoOperacaoComercial2, QStringLiteral(" and (mov_nf_comercio.id_Vendedor = 77) "));
    EXPECT_EQ(s->RestricaoCadPessoa, QStringLiteral(" ((cad_pessoa.ID_VENDEDOR = 77) or (cad_pessoa.CT_CLIENTE <> 'S'))"));
    EXPECT_EQ(s->RestricaoFinanceiro, QStringLiteral(" ((1 = 1) and (  (mf.id_tp_mov_financ in(1,3,5) and id_nf_comercio > 0) "
                                                     " Or  (mf.id_tp_mov_financ in(2,4,6) and id_nf_comercio > 0) ) )"));
    EXPECT_EQ(s->rest_financeiro, QStringLiteral("N"));
    EXPECT_EQ(s->rest_faturamento, QStringLiteral("N"));

    EXPECT_EQ(MontaRestricaoCadPessoa(-1, s->IBD_Teste), QStringLiteral("(cad_pessoa.CT_CLIENTE <> 'S')")) << "a user without a person sees no clients";
}

TEST(LoginRestricaoFinanceiro, FromTheFourFlags)
{
    const QString pagar = QStringLiteral(" (mf.id_tp_mov_financ in(1,3,5) ) ");
    const QString pagarOp = QStringLiteral(" (mf.id_tp_mov_financ in(1,3,5) and id_nf_comercio > 0) ");
    const QString receber = QStringLiteral(" (mf.id_tp_mov_financ in(2,4,6) ) ");
    const QString receberOp = QStringLiteral(" (mf.id_tp_mov_financ in(2,4,6) and id_nf_comercio > 0) ");
    const QString abre = QStringLiteral(" ((1 = 1) and ( ");
    const QString fecha = QStringLiteral(") )");
    const QString nada = QStringLiteral("(( (0 = 1) ) )");
    struct Row {
        const char* name;
        const char *financeiro, *faturamento, *compra, *comercial;
        QString expected;
    } rows[] = {
        {"payables_and_receivables_unrestricted", "S", "S", "N", "N", QString()},
        {"payables_and_receivables_whatever_else", "S", "S", "S", "S", QString()},
        {"payables_only", "S", "N", "N", "N", abre + pagar + fecha},
        {"receivables_only_no_or", "N", "S", "N", "N", abre + receber + fecha},
        {"receivables_and_purchase_documents", "N", "S", "S", "N", abre + pagarOp + QStringLiteral(" Or ") + receber + fecha},
        {"payables_and_sales_documents", "S", "N", "N", "S", abre + pagar + QStringLiteral(" Or ") + receberOp + fecha},
        {"purchase_and_sales_documents", "N", "N", "S", "S", abre + pagarOp + QStringLiteral(" Or ") + receberOp + fecha},
        {"sales_documents_only", "N", "N", "N", "S", abre + receberOp + fecha},
        {"purchase_documents_only", "N", "N", "S", "N", abre + pagarOp + fecha},
        {"no_flag_no_document", "N", "N", "N", "N", nada},
        {"null_flags_no_document", "", "", "", "", nada},
        {"lower_case_is_not_S", "s", "s", "N", "N", nada},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shell::financialRestriction(QLatin1String(row.financeiro), QLatin1String(row.faturamento),
                                              QLatin1String(row.compra), QLatin1String(row.comercial)),
                  row.expected);
    }
}

TEST_F(Login, PasswordChange)
{
    const QString hashAntigo = senhaGravada(banco, 5);
    auto s = splashEm(banco);
    informa(*s, QStringLiteral("joao"), QStringLiteral("antiga"));
    s->btnAlterarSenhaClick();
    ASSERT_TRUE(s->alterandoSenha()) << ultimaMensagem().toStdString();
    EXPECT_EQ(s->bttEntrar->text(), QStringLiteral("Confirmar"));
    EXPECT_FALSE(s->mskNovaSenha->isHidden());
    EXPECT_FALSE(s->mskConfirmaSenha->isHidden());
    EXPECT_FALSE(s->btnCancelar->isHidden());
    EXPECT_TRUE(s->btnCancelar->isEnabled());
    EXPECT_TRUE(s->btnAlterarSenha->isHidden());
    EXPECT_EQ(s->height(), 500);
    EXPECT_EQ(foco(*s), QStringLiteral("mskNovaSenha"));

    struct Row {
        const char* name;
        QString nova, confirma, mensagem;
        const char* foco;
    } refusals[] = {
        {"no_new_password", QString(), QStringLiteral("x"), QStringLiteral("Informe a Nova Senha"), "mskNovaSenha"},
        {"no_confirmation", QStringLiteral("nova"), QString(), QStringLiteral("Confirme a senha"), "mskConfirmaSenha"},
        {"different_texts", QStringLiteral("nova"), QStringLiteral("Nova"), QStringLiteral("As senhas não conferem"), "mskConfirmaSenha"},
        {"different_again", QStringLiteral("nova1"), QStringLiteral("nova2"), QStringLiteral("As senhas não conferem"), "mskConfirmaSenha"},
    };
    for (const Row& row : refusals) {
        SCOPED_TRACE(row.name);
        novaSenha(*s, row.nova, row.confirma);
        s->bttEntrarClick();
        EXPECT_EQ(ultimaMensagem(), row.mensagem);
        EXPECT_EQ(ui::Script::shown().back().icon, ui::Icon::Warning);
        EXPECT_EQ(foco(*s), QLatin1String(row.foco));
        EXPECT_TRUE(s->alterandoSenha());
        EXPECT_FALSE(s->bAutorizado);
    }
    EXPECT_EQ(s->tentativas(), 0) << "refused new passwords are not failed attempts";
    EXPECT_FALSE(s->terminarSolicitado());
    EXPECT_EQ(senhaGravada(banco, 5), hashAntigo);

    s->btnCancelarClick();
    EXPECT_FALSE(s->alterandoSenha());
    EXPECT_TRUE(s->mskNovaSenha->isHidden());
    EXPECT_TRUE(s->mskNovaSenha->text().isEmpty());
    EXPECT_TRUE(s->mskConfirmaSenha->text().isEmpty());
    EXPECT_TRUE(s->btnCancelar->isHidden());
    EXPECT_FALSE(s->btnAlterarSenha->isHidden());
    EXPECT_EQ(s->bttEntrar->text(), QStringLiteral("Entrar"));
    EXPECT_EQ(s->height(), 440);

    s->btnAlterarSenhaClick();
    novaSenha(*s, QStringLiteral("nova'1"), QStringLiteral("nova'1"));
    s->bttEntrarClick();
    ASSERT_TRUE(s->bAutorizado) << ultimaMensagem().toStdString();
    EXPECT_EQ(s->codusuario, 5);
    EXPECT_GT(s->it_iidLogLoginSplash, 0);
    const QString hash = senhaGravada(banco, 5);
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$"))) << hash.toStdString();
    EXPECT_FALSE(hash.contains(QStringLiteral("nova")));
    EXPECT_TRUE(shell::verifyPassword(QStringLiteral("nova'1"), hash));

    ui::Script::clearShown();
    auto depois = splashEm(banco);
    entra(*depois, QStringLiteral("joao"), QStringLiteral("antiga"));
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Senha incorreta !"));
    entra(*depois, QStringLiteral("joao"), QStringLiteral("nova'1"));
    EXPECT_TRUE(depois->bAutorizado);
}

TEST_F(Login, Keys)
{
    // Enter in any control runs Entrar, even on Sair.
    auto s = splashEm(banco);
    QTest::keyClick(s->bttSair, Qt::Key_Return);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Informe o Usuário!"));
    EXPECT_FALSE(s->terminarSolicitado());
    informa(*s, QStringLiteral("maria"), QStringLiteral("Segredo1"));
    QTest::keyClick(s->meSenha, Qt::Key_Enter);
    EXPECT_TRUE(s->bAutorizado);

    // Alt+F4 and a close request do nothing; Esc leaves.
    auto sai = splashEm(banco);
    QTest::keyClick(sai->meUsuario, Qt::Key_F4, Qt::AltModifier);
    QCloseEvent close;
    QApplication::sendEvent(sai.get(), &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_FALSE(sai->terminarSolicitado());
    QTest::keyClick(sai->meUsuario, Qt::Key_Escape);
    EXPECT_TRUE(sai->terminarSolicitado());
    EXPECT_FALSE(sai->bAutorizado);
}

// A click on the opening picture opens the tutorial of the start-up; the
// login goes on as it was.
TEST_F(Login, TheOpeningPictureOpensItsTutorial)
{
    auto s = splashEm(banco);
    QStringList abertas;
    shared::setSettingValue(QStringLiteral("Web/Tutoriais"), QStringLiteral("tutoriais.exemplo.com.br"));
    shared::setDesktopHooks({[&abertas](const QUrl& u) {
                                 abertas << u.toString();
                                 return true;
                             },
                             {}});
    EXPECT_EQ(s->Image2->toolTip(), QStringLiteral("TUTORIAL - Abertura e Encerramento do Sistema Quorvel Zodurad"));
    QTest::mouseClick(s->Image2, Qt::LeftButton);
    shared::setDesktopHooks({});
    shared::clearSettingValues();
    EXPECT_EQ(abertas,
              QStringList{QStringLiteral("https://tutoriais.exemplo.com.br/2024/11/tutorial-abertura-e-encerramento-do.html")});
    EXPECT_FALSE(s->terminarSolicitado());
    EXPECT_FALSE(s->bAutorizado);
}

TEST_F(Login, ShownSplashClosesItselfOnLoginAndOnSair)
{
    auto s = splashEm(banco);
    s->show();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Quorvel Zodurad")) << "the program logs the user in, no notice";
    informa(*s, QStringLiteral("maria"), QStringLiteral("Segredo1"));
    s->bttEntrarClick();
    EXPECT_TRUE(s->bAutorizado);
    EXPECT_FALSE(s->isVisible()) << "the modal run ends";
    EXPECT_EQ(s->result(), int(QDialog::Accepted));

    auto sai = splashEm(banco);
    sai->show();
    sai->bttSairClick();
    EXPECT_FALSE(sai->isVisible());
    EXPECT_EQ(sai->result(), int(QDialog::Rejected));
}

// A database as delivered: only the built-in users, none with a password.
class LoginPrimeiroAcesso : public LoginBase {};

TEST_F(LoginPrimeiroAcesso, AsksForTheAdministratorsPasswordOnce)
{
    const QString banco = testsupport::freshDatabase(QStringLiteral("LoginPrimeiroAcesso"));
    auto s = splashEm(banco);
    auto outraEstacao = splashEm(banco);  // a second workstation at its first start too
    ASSERT_TRUE(s->primeiroAcesso());
    EXPECT_EQ(s->meUsuario->text(), QStringLiteral("ADMIN"));
    EXPECT_TRUE(s->meUsuario->isReadOnly());
    EXPECT_TRUE(s->meSenha->isHidden());
    EXPECT_FALSE(s->mskNovaSenha->isHidden());
    EXPECT_FALSE(s->mskConfirmaSenha->isHidden());
    EXPECT_TRUE(s->btnAlterarSenha->isHidden());
    EXPECT_EQ(s->bttEntrar->text(), QStringLiteral("Confirmar"));
    EXPECT_EQ(foco(*s), QStringLiteral("mskNovaSenha"));

    // Entrar never logs in without a password.
    s->bttEntrarClick();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Informe a Nova Senha"));
    novaSenha(*s, QStringLiteral("Adm1n"), QStringLiteral("adm1n"));
    s->bttEntrarClick();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("As senhas não conferem"));
    EXPECT_FALSE(s->bAutorizado);
    EXPECT_TRUE(senhaGravada(banco, 0).isEmpty());

    novaSenha(*s, QStringLiteral("Adm1n"), QStringLiteral("Adm1n"));
    s->bttEntrarClick();
    ASSERT_TRUE(s->bAutorizado) << ultimaMensagem().toStdString();
    EXPECT_EQ(s->codusuario, 0);
    EXPECT_EQ(s->grupousuario, -1) << "the first administrator holds every right";
    EXPECT_EQ(s->loginusuario, QStringLiteral("ADMIN"));
    EXPECT_EQ(s->Nm_usuario, QStringLiteral("ADMIN"));
    EXPECT_EQ(s->Nm_GrupoUsusario, QStringLiteral("ACESSO TOTAL"));
    EXPECT_TRUE(shell::verifyPassword(QStringLiteral("Adm1n"), senhaGravada(banco, 0)));
    EXPECT_EQ(linha(banco, QStringLiteral("select ID_USUARIO, ID_GR_USUARIO from SIS_LOG_LOGIN where ID_LOG_LOGIN = ")
                               + QString::number(s->it_iidLogLoginSplash)),
              (QStringList{QStringLiteral("0"), QStringLiteral("-1")}));
    EXPECT_TRUE(senhaGravada(banco, -1).isEmpty()) << "the system's users keep no password";
    EXPECT_TRUE(senhaGravada(banco, -2).isEmpty());

    // The other workstation's screen cannot overwrite it any more.
    ui::Script::clearShown();
    novaSenha(*outraEstacao, QStringLiteral("outra"), QStringLiteral("outra"));
    outraEstacao->bttEntrarClick();
    EXPECT_FALSE(outraEstacao->bAutorizado);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("A senha do usuário ADMIN já foi cadastrada. Informe o usuário e a senha para entrar."));
    EXPECT_TRUE(shell::verifyPassword(QStringLiteral("Adm1n"), senhaGravada(banco, 0)));
    EXPECT_FALSE(outraEstacao->primeiroAcesso());
    EXPECT_FALSE(outraEstacao->meSenha->isHidden());
    EXPECT_TRUE(outraEstacao->mskNovaSenha->isHidden());

    // From then on the usual login.
    auto depois = splashEm(banco);
    EXPECT_FALSE(depois->primeiroAcesso());
    EXPECT_FALSE(depois->meSenha->isHidden());
    EXPECT_TRUE(depois->mskNovaSenha->isHidden());
    entra(*depois, QStringLiteral("ADMIN"), QString());
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Informe a Senha!"));
    entra(*depois, QStringLiteral("SISTEMA"), QStringLiteral("Adm1n"));
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Senha incorreta !"));
    entra(*depois, QStringLiteral("ADMIN"), QStringLiteral("Adm1n"));
    EXPECT_TRUE(depois->bAutorizado) << ultimaMensagem().toStdString();
    EXPECT_EQ(depois->codusuario, 0);
}

// The whole show sequence: ini files, connection test, then the login
// fields of a database as delivered.
TEST_F(LoginPrimeiroAcesso, ShowSequenceEndsReadyForTheFirstPassword)
{
    const QString programa = testsupport::workFolder(QStringLiteral("login-programa"));
    const QString dados = testsupport::workFolder(QStringLiteral("login-dados"));
    ASSERT_TRUE(QFile::copy(testsupport::templateDatabase(), dados + QStringLiteral("/Base.FDB")));
    const QString serverIni = dados + QStringLiteral("/Base.ini");
    {
        QSettings ini(serverIni, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Database/servidor"), QString());
        ini.setValue(QStringLiteral("Database/path"), dados + QLatin1Char('/'));
        ini.setValue(QStringLiteral("Database/name"), QStringLiteral("Base.FDB"));
    }
    const QString programIni = programa + QStringLiteral("/duraruzedadeze4.ini");
    GravaNomeArquivoIniServidor(programIni, serverIni);

    TfrmSplash s;
    s.setArquivoIniPrograma(programIni);
    s.setPastaPrograma(programa + QLatin1Char('/'));
    EXPECT_FALSE(s.bttEntrar->isEnabled()) << "nothing to press before the database answered";
    s.FormShow();
    ASSERT_EQ(s.erroconexao, 0) << ultimaMensagem().toStdString();
    EXPECT_TRUE(s.primeiroAcesso());
    EXPECT_TRUE(s.bttEntrar->isEnabled());
    EXPECT_TRUE(s.bttSair->isEnabled());
    EXPECT_FALSE(s.mskNovaSenha->isHidden());
    novaSenha(s, QStringLiteral("Adm1n"), QStringLiteral("Adm1n"));
    QTest::keyClick(s.mskConfirmaSenha, Qt::Key_Return);
    EXPECT_TRUE(s.bAutorizado) << ultimaMensagem().toStdString();
}

// The program's first start as scripts/run leaves it: a program ini with
// only the server ini's name, readable by everyone, goes straight to the
// login; the same ini once it keeps a password warns first, naming the key.
TEST_F(LoginPrimeiroAcesso, APasswordInAReadableProgramIniIsWarnedOfBeforeTheLogin)
{
    const QString programa = testsupport::workFolder(QStringLiteral("run-programa"));
    const QString dados = testsupport::workFolder(QStringLiteral("run-dados"));
    ASSERT_TRUE(QFile::copy(testsupport::installedDatabase(), dados + QStringLiteral("/erp.fdb")));
    const QString serverIni = dados + QStringLiteral("/erp.ini");
    const QString programIni = programa + QStringLiteral("/duraruzedadeze4.ini");
    const auto escreve = [](const QString& arquivo, const QString& texto) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto.toUtf8());
        f.close();
        ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    };
    escreve(serverIni, QStringLiteral("[Database]\nservidor=\npath=%1/\nname=erp.fdb\n").arg(dados));
    const QString comoRunDeixa = QStringLiteral("[IniServidor]\nnomearquivo=%1\n").arg(serverIni);

    struct Caso {
        const char* nome;
        QString ini;
        QString aviso;  // empty: none
    } casos[] = {
        {"as_scripts_run_leaves_it", comoRunDeixa, {}},
        {"mailbox_password", comoRunDeixa + QStringLiteral("[Suporte]\nEmailSuporte=suporte@firma.com.br\nSenhaEmail=segredo\n"),
         QStringLiteral("chave SenhaEmail da seção [Suporte]")},
        {"error_report_password", comoRunDeixa + QStringLiteral("[Suporte]\nemail=erros@firma.com.br\nsenha=segredo\n"),
         QStringLiteral("chave senha da seção [Suporte]")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        escreve(programIni, caso.ini);
        ui::Script::clearShown();
        TfrmSplash s;
        s.setArquivoIniPrograma(programIni);
        s.setPastaPrograma(programa + QLatin1Char('/'));
        s.show();  // its show runs the start-up steps
        QTRY_VERIFY_WITH_TIMEOUT(s.bttEntrar->isEnabled(), 20000);
        EXPECT_EQ(s.erroconexao, 0) << ultimaMensagem().toStdString();
        EXPECT_TRUE(s.isVisible());
        EXPECT_FALSE(s.mskNovaSenha->isHidden()) << "the login window asks for the first password";
        if (caso.aviso.isEmpty()) {
            EXPECT_TRUE(ui::Script::shown().empty()) << ultimaMensagem().toStdString();
        } else {
            ASSERT_EQ(ui::Script::shown().size(), 1u);
            const QString aviso = ui::Script::shown().front().text;
            EXPECT_TRUE(aviso.startsWith(QStringLiteral("O arquivo de configuração ") + programIni)) << aviso.toStdString();
            EXPECT_TRUE(aviso.contains(caso.aviso)) << aviso.toStdString();
            EXPECT_TRUE(aviso.contains(QStringLiteral("chmod 600"))) << aviso.toStdString();
        }
        s.bttSairClick();
    }
}

}  // namespace
