#pragma once

#include "platform/db/DataSet.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Users, user groups, their rights and the login log: the administrator's
// datasets and rules, without widgets. Passwords are kept only as the
// login's Argon2id hashes (shell::hashPassword): no dataset here reads a
// stored hash, and the authorisation verifies the typed password in the
// program.

namespace shell {

// The administrators' group: it cannot be deleted, and only its members
// authorise guarded operations.
inline constexpr int kGrupoAdministrador = 1;

// --- users and groups ---------------------------------------------------------

// What the users register holds outside the dataset while a user is saved:
// the password typed twice (never a field of the dataset) and whether a
// password change is under way.
struct SenhaDigitada {
    bool alterarSenha = false;
    QString senha;
    QString confirmacao;
};

// The employee mark the users register gives with a user: a user is always
// an employee of the firm, and an administrator (group -1, every right) may
// mark the chosen person as one from the register, so a new firm's first
// users need no HR user. The person becomes an employee in the save of the
// user; the employee documents stay with HR in the people register.
struct MarcaFuncionario {
    bool marcar = false;  // the register's employee mark is ticked
    int grupoLogado = 0;  // the group of the user at the register
};

// The focus a refused user save asks the screen to move to.
enum class CampoUsuario { Nenhum, Senha, Confirmacao, Pessoa };

class TDmAdministrador {
public:
    // Builds the datasets on the main connection and IBTransaction (closed)
    // and attaches their rules.
    TDmAdministrador();
    TDmAdministrador(const TDmAdministrador&) = delete;
    TDmAdministrador& operator=(const TDmAdministrador&) = delete;

    // sis_gr_usuario; the group 1 cannot be deleted, and a name another
    // group holds (exactly) is refused.
    platform::db::DataSet IBQGrupos;
    // sis_usuario without the built-in users (key 0 or less) and without the
    // stored hash: DS_SENHA reads as null and holds a new hash only when a
    // password was typed, so the save writes it only then.
    platform::db::DataSet IBQUsuarios;
    // sis_log_login, the latest login first; read-only.
    platform::db::DataSet IBQ_SIS_LOG_LOGIN;
    // The employees the users are (lkUsuario) and every login name (the
    // log's user lookup; the built-in users included, no hashes).
    platform::db::Query IBQFuncionarios;
    platform::db::Query IBQLogins;

    // The register gives the typed password here; read by the user's post.
    std::function<SenhaDigitada()> senhaDigitada;
    // The register gives the employee mark here; read by the user's post.
    std::function<MarcaFuncionario()> marcaFuncionario;
    // Where the last refused user post wants the focus.
    CampoUsuario campoRecusado = CampoUsuario::Nenhum;

    // The statements as built (the registers rebuild theirs and give them
    // back when they close).
    static const QString kSqlGrupos;
    static const QString kSqlUsuarios;
    static const QString kSqlLogLogin;
    // Every person, for the administrator's choice of the user's employee.
    static const QString kSqlPessoas;

private:
    void IBQGruposBeforeDelete(platform::db::DataSet& ds);
    void IBQGruposBeforePost(platform::db::DataSet& ds);
    void IBQUsuariosBeforeDelete(platform::db::DataSet& ds);
    void IBQUsuariosNewRecord(platform::db::DataSet& ds);
    void IBQUsuariosAfterInsert(platform::db::DataSet& ds);
    void IBQUsuariosBeforePost(platform::db::DataSet& ds);
    void recusa(CampoUsuario campo, const QString& mensagem, bool erro = true);
};

// The one instance, created by the program after the main window (null
// before and after).
TDmAdministrador* DmAdministrador();
void setDmAdministrador(TDmAdministrador* dm);

// The flags a new user starts with ("N").
const QStringList& flagsNovoUsuario();

// --- group duplication ----------------------------------------------------------

// Refuses an empty name ("Informe o nome do novo grupo de usuários") or one
// a group has already, exactly ("Este nome de grupo já existe"): error box,
// silent abort.
void ValidaNomeGrupo(const QString& nome);

// Creates the group under the trimmed name (the largest key plus one) and
// copies the rights rows of the old group, in one unit of work: all of it is
// committed or, on any failure, nothing. Returns the new group's key. Users
// stay in their groups.
int DuplicaGrupo(int idGrupoAntigo, const QString& nomeNovo);

// --- rights editor ----------------------------------------------------------------

// The applications that share the rights tables, as the editor lists them
// ("1 - Quorvel Zodurad"): the number before the hyphen is the key.
const QStringList& aplicativosDireitos();
int numeroAplicativo(const QString& entrada);

struct TelaDireito {
    QString caption;  // as listed: cut before its first "-" when it holds " -"
    QString captionOriginal;
    bool marcada = false;  // the group holds at least one of its actions
};

struct AcaoDireito {
    int idComponente = 0;
    QString caption;
    QString nome;    // the component's name
    QString rotulo;  // as listed: the caption, with the name beside it when another action of the screen shares it
    bool marcada = false;
};

// The screens of the application whose caption contains the routine filter
// (any letter case), by caption. Group -1 is marked on every screen that
// has an action.
QList<TelaDireito> ListaTelas(int aplicativo, int grupo, const QString& filtroRotina);

// The actions of the screen (by caption, in the application) whose caption
// contains the action filter (any letter case), by caption.
QList<AcaoDireito> ListaAcoes(int aplicativo, int grupo, const QString& tela, const QString& filtroAcao);

// Grants (or revokes) every action ListaAcoes lists for the screen and the
// filter, in one unit of work. Group -1 holds every right: nothing changes.
void AlteraDireitosTela(int aplicativo, int grupo, const QString& tela, const QString& filtroAcao, bool conceder);

// Grants or revokes one action by its component, in one unit of work.
// Group -1: nothing changes.
void AlteraDireitoComponente(int grupo, int idComponente, bool conceder);

// The rights of the application as a workbook (sheet "Restrições de
// Acesso"): one row per group and action, the group chosen (grupo != 0) or
// every group. No row: "Nenhum registro encontrado!" and no file. Returns
// whether the file was written.
bool GeraPlanilhaRestricoes(const QString& arquivo, int aplicativo, int grupo);

// The workbook's name in the folder "Excel" beside the program.
QString arquivoPlanilhaRestricoes(const QString& pastaPrograma, const QString& entradaAplicativo);

// --- the user register's lists ---------------------------------------------------------

// The users register's order.
QString OrdemCadastroUsuarios();
// The groups as a list: key, then name, by name.
QString sqlListaGrupos();
// The price types as a list (key, then description); a statement of no
// rows while their table does not exist yet (it comes with the products).
QString sqlListaTiposPreco(platform::db::Transaction& tr);
// Is the person an employee (CT_FUNCIONARIO "S")?
bool pessoaFuncionario(platform::db::Transaction& tr, int idPessoa);

// --- administrator authorisation ---------------------------------------------------

enum class ResultadoAutorizacao { Autorizado, UsuarioNaoCadastrado, NaoAdministrador, SenhaInvalida };

// Checks a login name and password against sis_usuario: the user must exist
// (exact name), belong to the administrators' group and the password must
// match his stored hash (exactly, letter case included).
ResultadoAutorizacao VerificaAutorizacaoAdministrador(const QString& login, const QString& senha);

// The refusal's message; empty for Autorizado.
QString MensagemAutorizacao(ResultadoAutorizacao resultado);

}  // namespace shell
