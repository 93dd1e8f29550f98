#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shell/UnDireitos.h"
#include "shell/UnDmAdministrador.h"
#include "shell/UnErroSistema.h"
#include "shell/UnSenha.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using platform::db::DataSetState;
using platform::db::Query;
using platform::ui::Script;

QString leAdministrador(const QString& sql)
{
    auto& c = shared::mainConnection();
    Query q(&c.IBDezeridi, &c.IBT_Gen);
    q.setSql(sql);
    q.open();
    QStringList linhas;
    for (; !q.eof(); q.next()) {
        QStringList campos;
        for (int i = 0; i < q.fieldCount(); ++i)
            campos << q.field(i).asString();
        linhas << campos.join(QLatin1Char('|'));
    }
    c.IBT_Gen.commit();
    return linhas.join(QLatin1Char(';'));
}

void executa(std::initializer_list<const char*> statements)
{
    for (const char* sql : statements)
        testsupport::execute({QString::fromUtf8(sql)});
    shared::mainConnection().IBTransaction.commit();
}

// Rights catalogue: application 1 has the screens "Pessoas" (10: Salvar,
// SALVAR TUDO, Excluir, Imprimir), "Produtos" (11: Salvar) and "Vazia" (12,
// no action); application 2 has its own "Pessoas" (20: Salvar). Group 5
// ("Vendas") holds Pessoas/Excluir and Produtos/Salvar; group 1 holds
// nothing.
class Administrador : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        shell::setPasswordHashCost(shell::PasswordHashCost::Minimum);
    }

protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        executa({"delete from SIS_EVENTO_AUTORIZADO", "delete from SIS_COMPONENTE", "delete from SIS_FORMULARIO",
                 "delete from SIS_USUARIO where ID_USUARIO > 0", "delete from SIS_GR_USUARIO where ID_GR_USUARIO > 1",
                 "delete from CAD_PESSOA",
                 "insert into SIS_GR_USUARIO values (5, 'Vendas')",
                 "insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (10, 'frmPessoas', 'Pessoas', 1)",
                 "insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (11, 'frmProdutos', 'Produtos', 1)",
                 "insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (12, 'frmVazia', 'Vazia', 1)",
                 "insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (20, 'frmPessoas', 'Pessoas', 2)",
                 "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, DS_CAPTION) values (101, 10, 'btnSalvar', 'Salvar')",
                 "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, DS_CAPTION) values (102, 10, 'btnTudo', 'SALVAR TUDO')",
                 "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, DS_CAPTION) values (103, 10, 'btnExcluir', 'Excluir')",
                 "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, DS_CAPTION) values (104, 10, 'btnImprimir', 'Imprimir')",
                 "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, DS_CAPTION) values (111, 11, 'btnSalvar', 'Salvar')",
                 "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, DS_CAPTION) values (201, 20, 'btnSalvar', 'Salvar')",
                 "insert into SIS_EVENTO_AUTORIZADO values (1, 5, 103)",
                 "insert into SIS_EVENTO_AUTORIZADO values (2, 5, 111)"});
    }

    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    static QString direitos(int grupo)
    {
        return leAdministrador(QStringLiteral("select ID_COMPONENTE from SIS_EVENTO_AUTORIZADO where ID_GR_USUARIO = %1 order by 1")
                      .arg(grupo));
    }
};

// --- group duplication ----------------------------------------------------------------

TEST_F(Administrador, ADuplicatedGroupHoldsExactlyTheRightsOfItsSource)
{
    const int novo = shell::DuplicaGrupo(5, QStringLiteral("  Vendas Externas "));
    EXPECT_EQ(novo, 6);
    EXPECT_EQ(leAdministrador(QStringLiteral("select NM_GR_USUARIO from SIS_GR_USUARIO where ID_GR_USUARIO = 6")),
              QStringLiteral("Vendas Externas"));
    EXPECT_EQ(direitos(6), direitos(5));
    EXPECT_EQ(direitos(6), QStringLiteral("103;111"));
    // Keys come from the generator, past the rows written by hand; the
    // source keeps its rows.
    EXPECT_EQ(leAdministrador(QStringLiteral("select ID_EVENTO_AUTORIZADO from SIS_EVENTO_AUTORIZADO where ID_GR_USUARIO = 6 order by 1")),
              QStringLiteral("3;4"));
    // A group without rights becomes an empty group.
    const int vazio = shell::DuplicaGrupo(1, QStringLiteral("Adm 2"));
    EXPECT_EQ(direitos(vazio), QString());
}

TEST_F(Administrador, ADuplicationThatFailsHalfWayLeavesNothing)
{
    // The second rights row cannot be written.
    executa({"create exception E_TESTE_DIREITO 'falha de teste'"});
    testsupport::execute({QStringLiteral(
        "create trigger T_TESTE_DIREITO for SIS_EVENTO_AUTORIZADO before insert as begin"
        " if (new.ID_COMPONENTE = 111 and new.ID_GR_USUARIO <> 5) then exception E_TESTE_DIREITO; end")});
    shared::mainConnection().IBTransaction.commit();

    EXPECT_ANY_THROW(shell::DuplicaGrupo(5, QStringLiteral("Copia")));
    EXPECT_EQ(leAdministrador(QStringLiteral("select count(*) from SIS_GR_USUARIO where NM_GR_USUARIO = 'Copia'")), QStringLiteral("0"));
    EXPECT_EQ(leAdministrador(QStringLiteral("select count(*) from SIS_EVENTO_AUTORIZADO")), QStringLiteral("2"));

    executa({"drop trigger T_TESTE_DIREITO", "drop exception E_TESTE_DIREITO"});
}

TEST_F(Administrador, TheNewGroupNameIsCheckedExactly)
{
    struct Row {
        const char* name;
        QString nome;
        QString mensagem;  // empty: accepted
    } rows[] = {
        {"empty", QStringLiteral("   "), QStringLiteral("Informe o nome do novo grupo de usuários")},
        {"taken", QStringLiteral(" Vendas "), QStringLiteral("Este nome de grupo já existe")},
        {"other_case_is_accepted", QStringLiteral("VENDAS"), {}},
        {"quote_is_plain_text", QStringLiteral("Vendas' or ''='"), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Script::clearShown();
        if (row.mensagem.isEmpty()) {
            EXPECT_NO_THROW(shell::ValidaNomeGrupo(row.nome));
            EXPECT_TRUE(Script::shown().empty());
        } else {
            EXPECT_THROW(shell::ValidaNomeGrupo(row.nome), platform::SilentAbort);
            ASSERT_EQ(Script::shown().size(), 1u);
            EXPECT_EQ(Script::shown().front().text, row.mensagem);
        }
    }
}

// Two workstations both found a group name free; the other one stored it
// first. The save and the duplication of this one are refused, nothing of
// theirs stored.
TEST_F(Administrador, AGroupNameStoredByAnotherWorkstationMeanwhileIsRefused)
{
    shell::TDmAdministrador dm;
    auto& grupos = dm.IBQGrupos;
    grupos.open();
    grupos.insert();
    grupos.setFieldValue(QStringLiteral("ID_GR_USUARIO"), 41);
    grupos.setFieldValue(QStringLiteral("NM_GR_USUARIO"), QStringLiteral("Compras"));
    grupos.post();  // the name is still free

    {
        platform::db::Database outra;
        platform::db::Transaction trOutra(&outra);
        outra.setDatabaseName(databasePath());
        outra.setDefaultTransaction(&trOutra);
        platform::db::Query q(&outra, &trOutra);
        q.setSql(QStringLiteral("insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (40, 'Compras')"));
        q.exec();
        trOutra.commit();
        outra.disconnect();
    }

    try {
        grupos.applyUpdates();
        FAIL() << "a second group of one name was stored";
    } catch (const platform::db::DatabaseError& e) {
        const shell::ErrorClassification c = shell::ClassificaErro(e.message());
        EXPECT_TRUE(c.tratado);
        EXPECT_EQ(c.mensagem, QStringLiteral("Este nome de grupo já existe"));
    }
    shared::mainConnection().IBTransaction.rollback();
    EXPECT_EQ(leAdministrador(QStringLiteral("select list(ID_GR_USUARIO) from SIS_GR_USUARIO where NM_GR_USUARIO = 'Compras'")),
              QStringLiteral("40"));

    // The duplication, its name checked before the other stored it.
    Script::clearShown();
    EXPECT_THROW(shell::DuplicaGrupo(5, QStringLiteral("Compras")), platform::SilentAbort);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Este nome de grupo já existe"));
    EXPECT_EQ(leAdministrador(QStringLiteral("select count(*) from SIS_GR_USUARIO where NM_GR_USUARIO = 'Compras'")),
              QStringLiteral("1"));
    EXPECT_EQ(leAdministrador(QStringLiteral("select count(*) from SIS_EVENTO_AUTORIZADO")), QStringLiteral("2"));
}

// --- rights ----------------------------------------------------------------------------------

TEST_F(Administrador, TheScreensAndActionsListShowTheGroupsMarks)
{
    const auto telas = shell::ListaTelas(1, 5, {});
    ASSERT_EQ(telas.size(), 3);
    EXPECT_EQ(telas[0].caption, QStringLiteral("Pessoas"));
    EXPECT_TRUE(telas[0].marcada);
    EXPECT_TRUE(telas[1].marcada);
    EXPECT_FALSE(telas[2].marcada);
    EXPECT_EQ(shell::ListaTelas(1, 5, QStringLiteral("prod")).size(), 1);

    const auto acoes = shell::ListaAcoes(1, 5, QStringLiteral("Pessoas"), {});
    QStringList vistas;
    for (const auto& a : acoes)
        vistas << a.caption + (a.marcada ? QStringLiteral("+") : QString());
    EXPECT_EQ(vistas.join(QLatin1Char(',')), QStringLiteral("Excluir+,Imprimir,SALVAR TUDO,Salvar"));
    // Group -1 holds every action.
    for (const auto& a : shell::ListaAcoes(1, -1, QStringLiteral("Pessoas"), {}))
        EXPECT_TRUE(a.marcada) << a.caption.toStdString();
}

TEST_F(Administrador, AScreenGrantCoversExactlyTheListedActionsOfItsApplication)
{
    // The filter lists both "Salvar" actions whatever their case; the grant
    // covers the same two and nothing of application 2.
    const auto listadas = shell::ListaAcoes(1, 5, QStringLiteral("Pessoas"), QStringLiteral("salvar"));
    ASSERT_EQ(listadas.size(), 2);
    shell::AlteraDireitosTela(1, 5, QStringLiteral("Pessoas"), QStringLiteral("salvar"), true);
    EXPECT_EQ(direitos(5), QStringLiteral("101;102;103;111"));

    // Unmarking the screen without a filter revokes all of it, and only it.
    shell::AlteraDireitosTela(1, 5, QStringLiteral("Pessoas"), {}, false);
    EXPECT_EQ(direitos(5), QStringLiteral("111"));

    // Group -1 is never written.
    shell::AlteraDireitosTela(1, -1, QStringLiteral("Pessoas"), {}, true);
    EXPECT_EQ(direitos(-1), QString());
}

TEST_F(Administrador, AnActionIsGrantedByItsComponent)
{
    shell::AlteraDireitoComponente(5, 201, true);
    EXPECT_EQ(direitos(5), QStringLiteral("103;111;201"));
    shell::AlteraDireitoComponente(5, 201, true);  // twice: one row
    EXPECT_EQ(direitos(5), QStringLiteral("103;111;201"));
    shell::AlteraDireitoComponente(5, 103, false);
    EXPECT_EQ(direitos(5), QStringLiteral("111;201"));
    // Group -1 is never written.
    shell::AlteraDireitoComponente(-1, 201, true);
    EXPECT_EQ(direitos(-1), QString());
}

TEST_F(Administrador, TheRightsWorkbookListsGroupsAgainstActions)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("planilha-direitos"));
    const QString arquivo = shell::arquivoPlanilhaRestricoes(pasta, shell::aplicativosDireitos().first());
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("/Excel/Restrições de Acesso - 1 - Quorvel Zodurad.xlsx")));
    QDir().mkpath(QFileInfo(arquivo).path());

    ASSERT_TRUE(shell::GeraPlanilhaRestricoes(arquivo, 1, 5));
    platform::workbook::Reader reader(arquivo);
    EXPECT_EQ(reader.sheetNames(), QStringList{QStringLiteral("Restrições de Acesso")});
    const auto sheet = reader.sheet(0);
    const char16_t* esperado[][4] = {
        {u"Grupo de Usuários", u"Nome da Rotina", u"Descrição da Ação", u"Ação Permitida"},
        {u"Vendas", u"Pessoas", u"Excluir", u"S"},
        {u"Vendas", u"Pessoas", u"Imprimir", u"N"},
        {u"Vendas", u"Pessoas", u"SALVAR TUDO", u"N"},
        {u"Vendas", u"Pessoas", u"Salvar", u"N"},
        {u"Vendas", u"Produtos", u"Salvar", u"S"},
        {u"Vendas", u"Vazia", u"", u"N"},  // a screen without actions
    };
    ASSERT_EQ(sheet.rowCount(), 7);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(QStringLiteral("%1,%2").arg(r).arg(c).toStdString());
            EXPECT_EQ(sheet.text(r, c), QString::fromUtf16(esperado[r][c]));
            if (const auto* cell = sheet.cell(r, c); cell && !cell->text.isEmpty()) {
                EXPECT_EQ(cell->type, platform::workbook::CellType::Text);
                EXPECT_EQ(cell->bold, r == 0);
            }
        }
    EXPECT_GT(sheet.columnWidths.count(0), 0u);

    // Every group: the three groups against the five actions and the empty screen.
    ASSERT_TRUE(shell::GeraPlanilhaRestricoes(arquivo, 1, 0));
    const int grupos = leAdministrador(QStringLiteral("select count(*) from SIS_GR_USUARIO")).toInt();
    EXPECT_EQ(platform::workbook::Reader(arquivo).sheet(0).rowCount(), 1 + grupos * 6);

    // An application without screens writes no file.
    QFile::remove(arquivo);
    Script::clearShown();
    EXPECT_FALSE(shell::GeraPlanilhaRestricoes(arquivo, 3, 5));
    EXPECT_FALSE(QFile::exists(arquivo));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Nenhum registro encontrado!"));
}

// --- administrator authorisation -----------------------------------------------------------

TEST_F(Administrador, OnlyAnAdministratorWithHisPasswordAuthorises)
{
    auto& c = shared::mainConnection();
    for (auto [id, grupo, login, senha] : {std::tuple{20, 1, "CHEFE", "Segredo1"}, std::tuple{21, 5, "CAIXA", "Segredo1"},
                                           std::tuple{22, 1, "SEMSENHA", ""}}) {
        Query q(&c.IBDezeridi, &c.IBTransaction);
        q.setSql(QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, DS_SENHA) values (:id, :g, :l, :s)"));
        q.setParam(QStringLiteral("id"), id);
        q.setParam(QStringLiteral("g"), grupo);
        q.setParam(QStringLiteral("l"), QString::fromLatin1(login));
        q.setParam(QStringLiteral("s"), *senha ? shell::hashPassword(QString::fromLatin1(senha)) : QString());
        q.exec();
    }
    c.IBTransaction.commit();

    using R = shell::ResultadoAutorizacao;
    struct Row {
        const char* name;
        const char* login;
        const char* senha;
        R esperado;
    } rows[] = {
        {"right_password", "CHEFE", "Segredo1", R::Autorizado},
        {"case_counts", "CHEFE", "segredo1", R::SenhaInvalida},
        {"wrong_password", "CHEFE", "Outra", R::SenhaInvalida},
        {"the_hash_itself_is_no_password", "CHEFE", "$argon2id$", R::SenhaInvalida},
        {"not_an_administrator", "CAIXA", "Segredo1", R::NaoAdministrador},
        {"unknown", "NINGUEM", "Segredo1", R::UsuarioNaoCadastrado},
        {"login_case_counts", "chefe", "Segredo1", R::UsuarioNaoCadastrado},
        {"injection_is_a_name", "x' or '1'='1", "", R::UsuarioNaoCadastrado},
        {"no_password_stored", "SEMSENHA", "", R::SenhaInvalida},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shell::VerificaAutorizacaoAdministrador(QString::fromLatin1(row.login), QString::fromLatin1(row.senha)),
                  row.esperado);
    }
    EXPECT_EQ(shell::MensagemAutorizacao(R::SenhaInvalida), QStringLiteral("Senha inválida"));
}

// --- users and groups -------------------------------------------------------------------

// --- the rights checks and the screen registry ----------------------------------------

TEST_F(Administrador, AGrantIsFoundByTheScreensKeyInThisApplicationOnly)
{
    struct Caso {
        const char* nome;
        int grupo;
        const char* formulario;
        const char* componente;
        bool permitido;
    } casos[] = {
        {"granted", 5, "frmPessoas", "btnExcluir", true},
        {"second_instance_shares_the_grants", 5, "frmPessoas_2", "btnExcluir", true},
        {"not_granted", 5, "frmPessoas", "btnSalvar", false},
        {"other_group", 1, "frmPessoas", "btnExcluir", false},
        {"every_right_group", shell::kGrupoTodosDireitos, "frmNenhuma", "btnNenhum", true},
        {"quote_is_plain_text", 5, "frmPessoas' or ''='", "btnExcluir", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(shell::GrupoTemDireito(c.grupo, QString::fromUtf8(c.formulario), QString::fromUtf8(c.componente)), c.permitido);
    }
    // Application 2's "frmPessoas" grants nothing here.
    executa({"insert into SIS_EVENTO_AUTORIZADO values (3, 5, 201)"});
    EXPECT_FALSE(shell::GrupoTemDireito(5, QStringLiteral("frmPessoas"), QStringLiteral("btnSalvar")));
    platform::db::Transaction& tr = shared::mainConnection().IBT_Gen;
    EXPECT_EQ(shell::direitos::direitosNoFormulario(tr, 5, QStringLiteral("frmPessoas")), 1);
    EXPECT_EQ(shell::direitos::direitosNoFormulario(tr, 5, QStringLiteral("frmVazia")), 0);
}

TEST_F(Administrador, ARegistrationPassCommitsEachStepAndDropsTheButtonsNoLongerThere)
{
    namespace d = shell::direitos;
    platform::db::Transaction& tr = shared::mainConnection().IBT_Gen;
    EXPECT_EQ(d::idFormulario(tr, QStringLiteral("frmNova")), 0);
    d::insereFormulario(tr, -1, QStringLiteral("frmNova"), QStringLiteral("Nova"));
    ASSERT_EQ(d::idFormulario(tr, QStringLiteral("frmNova")), -1);
    d::insereComponente(tr, -1, -1, QStringLiteral("btnA"), QStringLiteral("TBitBtn"), QStringLiteral("A"));
    d::insereComponente(tr, -2, -1, QStringLiteral("btnB"), QStringLiteral("TSpeedButton"), QStringLiteral("B"));

    // A later pass finds btnA only, with a new caption.
    d::desativaComponentes(tr, -1);
    const int a = d::idComponente(tr, -1, QStringLiteral("btnA"));
    ASSERT_EQ(a, -1);
    d::atualizaCaptionComponente(tr, a, QStringLiteral("A novo"));
    d::ativaComponente(tr, a);
    d::excluiComponentesInativos(tr, -1);
    d::atualizaFormulario(tr, -1, QStringLiteral("frmNova"), QStringLiteral("Nova tela"));

    EXPECT_EQ(d::captionComponente(tr, a), QStringLiteral("A novo"));
    EXPECT_EQ(d::captionFormulario(tr, -1), QStringLiteral("Nova tela"));
    EXPECT_EQ(d::idComponente(tr, -1, QStringLiteral("btnB")), 0);
    // Every step is committed: another attachment reads the same.
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select list(NM_COMPONENTE || '=' || DS_CAPTION || '/' || ST_ATIVO || ST_MODIFICADO)"
                                                 " from SIS_COMPONENTE where ID_FORM = -1")),
              QStringLiteral("btnA=A novo/SS"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select DS_CAPTION || ST_MODIFICADO from SIS_FORMULARIO where ID_FORM = -1")),
              QStringLiteral("Nova telaS"));
}

// Users posted through the module's dataset, as the register's Salvar does.
class Usuarios : public Administrador {
protected:
    void SetUp() override
    {
        Administrador::SetUp();
        executa({"insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_REPRESENT, CT_FUNCIONARIO) values (1, 'Ana Funcionária de Nome Bem Comprido Demais', 'N', 'S')",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_REPRESENT, CT_FUNCIONARIO) values (2, 'Beto Vendedor', 'S', 'S')",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_REPRESENT, CT_FUNCIONARIO) values (3, 'Caio', 'N', 'S')",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_REPRESENT, CT_FUNCIONARIO) values (4, 'Davi', 'N', 'N')"});
        dm = std::make_unique<shell::TDmAdministrador>();
        dm->senhaDigitada = [this] { return senha; };
        dm->marcaFuncionario = [this] { return marca; };
        dm->IBQGrupos.open();
        dm->IBQUsuarios.open();
    }
    void TearDown() override
    {
        dm.reset();
        shared::mainConnection().IBTransaction.rollback();
        Administrador::TearDown();
    }

    void novo(int id, const char* login, int pessoa)
    {
        auto& ds = dm->IBQUsuarios;
        ds.insert();
        ds.setFieldValue(QStringLiteral("ID_USUARIO"), id);
        ds.setFieldValue(QStringLiteral("ID_GR_USUARIO"), 5);
        ds.setFieldValue(QStringLiteral("NM_ACESSO"), QString::fromLatin1(login));
        ds.setFieldValue(QStringLiteral("ID_PESSOA"), pessoa);
    }
    void salva()
    {
        dm->IBQUsuarios.post();
        dm->IBQUsuarios.applyUpdates();
        shared::mainConnection().IBTransaction.commitRetaining();
    }
    QString hash(int id) const { return leAdministrador(QStringLiteral("select DS_SENHA from SIS_USUARIO where ID_USUARIO = %1").arg(id)); }

    shell::SenhaDigitada senha;
    shell::MarcaFuncionario marca;
    std::unique_ptr<shell::TDmAdministrador> dm;
};

// A person who is not an employee becomes one with the user only when the
// administrators' group of every right (-1) ticked the mark; anyone else is
// refused and the person stays as he was.
TEST_F(Usuarios, OnlyTheAdministratorMakesTheUsersPersonAnEmployee)
{
    struct Row {
        const char* name;
        shell::MarcaFuncionario marca;
        bool salvo;
    } rows[] = {
        {"administrator_without_the_mark", {false, -1}, false},
        {"group_1_with_the_mark", {true, shell::kGrupoAdministrador}, false},
        {"other_group_with_the_mark", {true, 5}, false},
        {"administrator_with_the_mark", {true, -1}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Script::clearShown();
        senha = {false, QStringLiteral("a"), QStringLiteral("a")};
        marca = row.marca;
        novo(33, "DAVI", 4);
        if (row.salvo) {
            EXPECT_NO_THROW(salva());
            EXPECT_TRUE(Script::shown().empty());
        } else {
            EXPECT_THROW(dm->IBQUsuarios.post(), platform::SilentAbort);
            ASSERT_EQ(Script::shown().size(), 1u);
            EXPECT_EQ(Script::shown().front().text,
                      QStringLiteral("A pessoa escolhida não está marcada como Funcionário. Marque \"Funcionário\" para "
                                     "cadastrá-la como Funcionário."));
            EXPECT_EQ(dm->campoRecusado, shell::CampoUsuario::Pessoa);
            dm->IBQUsuarios.cancel();
        }
        EXPECT_EQ(leAdministrador(QStringLiteral("select CT_FUNCIONARIO || '/' || (select count(*) from SIS_USUARIO where ID_PESSOA = 4) "
                                    "from CAD_PESSOA where ID_PESSOA = 4")),
                  row.salvo ? QStringLiteral("S/1") : QStringLiteral("N/0"));
    }

    // A user whose employee lost the mark afterwards is still saved as he
    // is, by anyone.
    executa({"update CAD_PESSOA set CT_FUNCIONARIO = 'N' where ID_PESSOA = 4"});
    dm->IBQUsuarios.close();
    dm->IBQUsuarios.open();
    ASSERT_TRUE(dm->IBQUsuarios.locate(QStringLiteral("ID_USUARIO"), 33));
    marca = {false, 5};
    senha = {};
    dm->IBQUsuarios.edit();
    dm->IBQUsuarios.setFieldValue(QStringLiteral("ST_COMPRA"), QStringLiteral("S"));
    EXPECT_NO_THROW(salva());
    EXPECT_EQ(leAdministrador(QStringLiteral("select CT_FUNCIONARIO from CAD_PESSOA where ID_PESSOA = 4")), QStringLiteral("N"));
}

// The mark is written in the save of the user: a save that fails after the
// post takes it back with the user.
TEST_F(Usuarios, AFailedSaveTakesTheEmployeeMarkBack)
{
    executa({"insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ID_PESSOA) values (40, 5, 'CAIO', 3)"});
    senha = {false, QStringLiteral("a"), QStringLiteral("a")};
    marca = {true, -1};
    novo(40, "DAVI", 4);  // the key another user holds: the apply fails
    auto& tr = shared::mainConnection().IBTransaction;
    EXPECT_ANY_THROW(platform::db::saveAsUnit(dm->IBQUsuarios, tr));
    EXPECT_EQ(leAdministrador(QStringLiteral("select CT_FUNCIONARIO || '/' || (select count(*) from SIS_USUARIO where NM_ACESSO = 'DAVI') "
                                "from CAD_PESSOA where ID_PESSOA = 4")),
              QStringLiteral("N/0"));
    dm->IBQUsuarios.cancel();
}

TEST_F(Usuarios, ANewUserIsSavedWithTheHashOfHisPasswordAndItsDefaults)
{
    senha = {false, QStringLiteral("Abc123"), QStringLiteral("Abc123")};
    novo(30, "ANA", 1);
    EXPECT_EQ(dm->IBQUsuarios.fieldByName(QStringLiteral("ST_CATEGORIA_LIBERADO")).asString(), QStringLiteral("N"));
    EXPECT_EQ(dm->IBQUsuarios.fieldByName(QStringLiteral("ST_RH")).asString(), QStringLiteral("N"));
    salva();
    EXPECT_TRUE(shell::verifyPassword(QStringLiteral("Abc123"), hash(30)));
    EXPECT_EQ(leAdministrador(QStringLiteral("select NM_USUARIO, CD_PRECO1, CD_PRECO2, ST_PERMITIR_ACESSO_TAB_PRECO from SIS_USUARIO "
                                "where ID_USUARIO = 30")),
              QStringLiteral("Ana Funcionária de Nome Bem Comprido Dem|0|0|N"));

    // Reopened, the dataset holds no hash; a save without a password change
    // leaves the stored one alone.
    const QString antes = hash(30);
    dm->IBQUsuarios.close();
    dm->IBQUsuarios.open();
    ASSERT_TRUE(dm->IBQUsuarios.locate(QStringLiteral("ID_USUARIO"), 30));
    EXPECT_TRUE(dm->IBQUsuarios.fieldByName(QStringLiteral("DS_SENHA")).isNull());
    senha = {};
    dm->IBQUsuarios.edit();
    dm->IBQUsuarios.setFieldValue(QStringLiteral("ST_RH"), QStringLiteral("S"));
    salva();
    EXPECT_EQ(hash(30), antes);

    // A password change stores a new hash.
    senha = {true, QStringLiteral("Nova"), QStringLiteral("Nova")};
    dm->IBQUsuarios.edit();
    salva();
    EXPECT_TRUE(shell::verifyPassword(QStringLiteral("Nova"), hash(30)));
    EXPECT_FALSE(shell::verifyPassword(QStringLiteral("Abc123"), hash(30)));
}

TEST_F(Usuarios, ARefusedUserStaysInEditWithItsMessage)
{
    executa({"insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ID_PESSOA) values (40, 5, 'CAIO', 3)"});
    struct Row {
        const char* name;
        shell::SenhaDigitada senha;
        int pessoa;
        const char* opcaoVendedor;  // a seller-only option set to "S"
        QString mensagem;
        shell::CampoUsuario campo;
    } rows[] = {
        {"no_password", {false, {}, {}}, 1, nullptr, QStringLiteral("Informe a senha."), shell::CampoUsuario::Senha},
        {"confirmation_differs", {false, QStringLiteral("a"), QStringLiteral("A")}, 1, nullptr,
         QStringLiteral("Confirmação de Senha não Confere."), shell::CampoUsuario::Confirmacao},
        {"no_employee", {false, QStringLiteral("a"), QStringLiteral("a")}, 0, nullptr,
         QStringLiteral("Informe o Funcionário Cadastrado"), shell::CampoUsuario::Pessoa},
        {"employee_taken", {false, QStringLiteral("a"), QStringLiteral("a")}, 3, nullptr,
         QStringLiteral("Este usuário já está cadastrado"), shell::CampoUsuario::Pessoa},
        {"seller_option_for_non_seller", {false, QStringLiteral("a"), QStringLiteral("a")}, 1, "ST_RESTRICAO_NF",
         QStringLiteral("Não permite marcar as opções exclusivas para vendedores para usuários que não são vendedores."),
         shell::CampoUsuario::Nenhum},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Script::clearShown();
        senha = row.senha;
        novo(31, "NOVO", row.pessoa);
        if (row.opcaoVendedor)
            dm->IBQUsuarios.setFieldValue(QLatin1String(row.opcaoVendedor), QStringLiteral("S"));
        EXPECT_THROW(dm->IBQUsuarios.post(), platform::SilentAbort);
        EXPECT_EQ(dm->IBQUsuarios.state(), DataSetState::Insert);
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_TRUE(Script::shown().front().text.startsWith(row.mensagem.left(10))) << Script::shown().front().text.toStdString();
        EXPECT_EQ(dm->campoRecusado, row.campo);
        // A refused post never leaves a hash behind in the row.
        EXPECT_TRUE(dm->IBQUsuarios.fieldByName(QStringLiteral("DS_SENHA")).isNull());
        dm->IBQUsuarios.cancel();
    }
    // The seller options are accepted for a seller.
    senha = {false, QStringLiteral("a"), QStringLiteral("a")};
    novo(32, "BETO", 2);
    dm->IBQUsuarios.setFieldValue(QStringLiteral("ST_RESTRICAO_CLI"), QStringLiteral("S"));
    EXPECT_NO_THROW(salva());
}

TEST_F(Usuarios, TheAdministratorsGroupAndBuiltInUsersCannotBeDeleted)
{
    ASSERT_TRUE(dm->IBQGrupos.locate(QStringLiteral("ID_GR_USUARIO"), 1));
    Script::clearShown();
    EXPECT_THROW(dm->IBQGrupos.remove(), platform::SilentAbort);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("O Grupo Administrador não pode ser Excluido!"));

    // Built-in users show only when the statement asks for every row.
    dm->IBQUsuarios.close();
    dm->IBQUsuarios.setSql(QString(shell::TDmAdministrador::kSqlUsuarios).replace(QStringLiteral("su.id_usuario > 0"), QStringLiteral("su.id_usuario < 0")));
    dm->IBQUsuarios.open();
    ASSERT_FALSE(dm->IBQUsuarios.eof());
    Script::clearShown();
    EXPECT_THROW(dm->IBQUsuarios.remove(), platform::SilentAbort);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Usuários Quorvel não podem ser Excluidos !"));
    EXPECT_FALSE(dm->IBQUsuarios.fieldByName(QStringLiteral("DS_SENHA")).asString().startsWith(QStringLiteral("$")));

    // Any other group goes.
    ASSERT_TRUE(dm->IBQGrupos.locate(QStringLiteral("ID_GR_USUARIO"), 5));
    dm->IBQGrupos.remove();
    dm->IBQGrupos.applyUpdates();
    shared::mainConnection().IBTransaction.commitRetaining();
    EXPECT_EQ(leAdministrador(QStringLiteral("select count(*) from SIS_GR_USUARIO where ID_GR_USUARIO = 5")), QStringLiteral("0"));
}

}  // namespace
