#include "shell/UnDmAdministrador.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnProgresso.h"
#include "shared/UnProgressoGeral.h"
#include "shared/UnTexto.h"
#include "shared/UnValorUnico.h"
#include "shared/UnValoresPessoa.h"
#include "shell/UnRestricoesUsuario.h"
#include "shell/UnSenha.h"

#include <QFile>
#include <algorithm>

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;
using platform::db::FieldType;
using platform::db::exec;
using platform::db::nextKey;
using platform::db::open;
using platform::db::Params;
using platform::db::Rows;
using platform::db::scalar;
using platform::db::scalarOr;
using platform::db::Query;
using platform::db::Transaction;
using shared::sqlId;

namespace shell {

namespace {

TDmAdministrador* g_dm = nullptr;

const QString kSimAdministrador = QStringLiteral("S");
const QString kN = QStringLiteral("N");

FieldDef campo(const QString& tabela, const QString& nome, FieldType tipo, int tamanho = 0,
               const QString& rotulo = QString())
{
    FieldDef d;
    d.name = nome;
    d.origin = QStringLiteral("\"%1\".\"%2\"").arg(tabela, nome);
    d.type = tipo;
    d.size = tamanho;
    d.displayLabel = rotulo.isEmpty() ? nome : rotulo;
    return d;
}

FieldDef lookup(const QString& nome, const QString& rotulo, const QString& chave, Query* origem,
                const QString& chaveOrigem, const QString& resultado, int tamanho)
{
    FieldDef d;
    d.name = nome;
    d.kind = FieldKind::Lookup;
    d.type = FieldType::VarChar;
    d.size = tamanho;
    d.displayLabel = rotulo;
    d.keyFields = chave;
    d.lookupDataSet = origem;
    d.lookupKeyFields = chaveOrigem;
    d.lookupResultField = resultado;
    d.readOnly = true;
    return d;
}

// The flag columns of sis_usuario with their labels, in table order.
struct Flag {
    const char* nome;
    const char16_t* rotulo;
};
constexpr Flag kFlags[] = {
    {"ST_OPERACIONAL", u"Estoque"},
    {"ST_COMERCIAL", u"Vendas"},
    {"ST_ADMINISTRATIVO", u"Administração"},
    {"ST_FINANCEIRO", u"Conta a Pagar"},
    {"ST_COMPRA", u"Compras"},
    {"ST_FATURAMENTO", u"Conta a Receber"},
    {"ST_OS", u"Produção"},
    {"ST_RH", u"RH"},
    {"CT_OUTROS_2", u"Segmento 1"},
    {"CT_OUTROS_3", u"Segmento 2"},
    {"CT_OUTROS_4", u"Segmento 3"},
    {"CT_OUTROS_5", u"Segmento 4"},
    {"CT_OUTROS_6", u"Segmento 5"},
    {"CT_OUTROS_7", u"Segmento 6"},
    {"CT_OUTROS_8", u"Segmento 7"},
    {"CT_OUTROS_9", u"Segmento 8"},
};
constexpr Flag kOpcoes[] = {
    {"ST_RESTRICAO_PRO", u"Sugerir acesso apenas aos produtos disponíveis para venda"},
    {"ST_CATEGORIA_LIBERADO",
     u"Permitir o acesso apenas aos motivos de movimentos financeiros da categoria \"Liberado\""},
    {"ST_RESTRICAO_PRO_VENDA", u"Permitir acesso apenas aos produtos disponíveis para venda"},
    {"ST_RESTRICAO_PRO_SEG", u"Permitir acesso apenas aos produtos dos Segmentos que o usuário atua"},
    {"ST_AVISAR_PEND_DEPTO", u"Avisar quando houverem novas pendências do meu depto"},
    {"ST_PERMITIR_EDITAR_PRECO_OP_COM", u"Bloquear a alteração do preço dos produtos nas operações comerciais"},
    {"ST_PERMITIR_ACESSO_CUSTO_OP_COM", u"Bloquear o acesso ao custo dos produtos nas operações comerciais"},
    {"ST_PERMITIR_ACESSO_TAB_PRECO", u"Permitir o acesso às tabelas de preço de uso restrito"},
    {"ST_RESTRICAO_CLI", u"Permitir o acesso apenas aos clientes deste Vendedor"},
    {"ST_RESTRICAO_NF", u"Permitir o acesso apenas às operações comerciais deste Vendedor"},
    {"ST_PERMITIR_ALTERAR_CLIENTE_VEN", u"Permitir a alteração apenas dos clientes deste Vendedor"},
};
// The options only a seller may have.
const QStringList kOpcoesVendedor = {QStringLiteral("ST_RESTRICAO_CLI"), QStringLiteral("ST_RESTRICAO_NF"),
                                     QStringLiteral("ST_PERMITIR_ALTERAR_CLIENTE_VEN")};

// The pattern of a caption filter: the listing and the grants use the same
// one, so a grant covers exactly the rows the list shows.
QString padraoFiltro(const QString& filtro) { return QLatin1Char('%') + filtro.toUpper() + QLatin1Char('%'); }

// The actions of a screen of an application, with the action filter, on
// the given transaction.
Rows abreAcoes(Transaction& tr, int aplicativo, const QString& tela, const QString& filtroAcao)
{
    QString sql = QStringLiteral(
                      " select sc.id_componente, sc.ds_caption, sc.nm_componente from sis_componente sc, sis_formulario sf"
                      " where sc.id_form = sf.id_form and sf.id_aplicativo = :aplicativo and sf.ds_caption = :tela");
    Params params{{"aplicativo", aplicativo}, {"tela", tela}};
    if (!filtroAcao.isEmpty()) {
        sql += QStringLiteral(" and Upper(sc.ds_caption) like :filtro");
        params.emplace_back("filtro", padraoFiltro(filtroAcao));
    }
    sql += QStringLiteral(" order by sc.ds_caption, sc.id_componente");
    return open(tr, sql, params);
}

int idEventoAutorizado(Transaction& tr, int grupo, int idComponente)
{
    return scalarOr<int>(tr,
                         QStringLiteral(" select id_evento_autorizado from sis_evento_autorizado"
                                        " where id_gr_usuario = :grupo and id_componente = :componente"),
                         {{"grupo", grupo}, {"componente", idComponente}}, 0);
}

// Grants or revokes one action inside a unit of work.
void alteraDireito(Transaction& tr, int grupo, int idComponente, bool conceder)
{
    const int idEvento = idEventoAutorizado(tr, grupo, idComponente);
    if (conceder && idEvento == 0)
        exec(tr, QStringLiteral(" insert into sis_evento_autorizado (id_evento_autorizado, id_gr_usuario, id_componente)"
                                " values (:id, :grupo, :componente)"),
             {{"id", nextKey(tr, QStringLiteral("GEN_SIS_EVENTO_AUTORIZADO_ID"))}, {"grupo", grupo}, {"componente", idComponente}});
    else if (!conceder && idEvento != 0)
        exec(tr, QStringLiteral(" delete from sis_evento_autorizado where id_evento_autorizado = :id"), {{"id", idEvento}});
}

}  // namespace

// --- the data module -------------------------------------------------------------

const QString TDmAdministrador::kSqlGrupos = QStringLiteral("select * from sis_gr_usuario order by nm_gr_usuario");

const QString TDmAdministrador::kSqlLogLogin = QStringLiteral("select *\nfrom sis_log_login\norder by dh_login desc");

const QString TDmAdministrador::kSqlPessoas = QStringLiteral("select id_pessoa, nm_pessoa from cad_pessoa order by nm_pessoa");

// Every column but the stored hash, which is never read: DS_SENHA comes as
// null and takes a new hash only when the user's password is typed.
const QString TDmAdministrador::kSqlUsuarios = [] {
    QStringList colunas = {QStringLiteral("su.ID_USUARIO"), QStringLiteral("su.NM_USUARIO"),
                           QStringLiteral("su.ID_GR_USUARIO"), QStringLiteral("su.NM_ACESSO"),
                           QStringLiteral("cast(null as varchar(128)) as DS_SENHA"), QStringLiteral("su.ID_PESSOA")};
    for (const Flag& f : kFlags)
        colunas << QStringLiteral("su.") + QLatin1String(f.nome);
    colunas << QStringLiteral("su.CD_PRECO1") << QStringLiteral("su.CD_PRECO2");
    for (const Flag& f : kOpcoes)
        colunas << QStringLiteral("su.") + QLatin1String(f.nome);
    colunas << QStringLiteral("su.ID_REPRESENTANTE") << QStringLiteral("su.ST_ACESSO_CLIENTE_REPRES");
    return QStringLiteral("select ") + colunas.join(QStringLiteral(", "))
           + QStringLiteral(" from sis_usuario su\nwhere  su.id_usuario > 0\norder by su.nm_acesso");
}();

TDmAdministrador::TDmAdministrador()
{
    auto& conexao = shared::mainConnection();
    for (Query* q : std::initializer_list<Query*>{&IBQGrupos, &IBQUsuarios, &IBQ_SIS_LOG_LOGIN, &IBQFuncionarios, &IBQLogins}) {
        q->setDatabase(&conexao.IBDezeridi);
        q->setTransaction(&conexao.IBTransaction);
    }
    IBQGrupos.objectName = QStringLiteral("IBQGrupos");
    IBQUsuarios.objectName = QStringLiteral("IBQUsuarios");
    IBQ_SIS_LOG_LOGIN.objectName = QStringLiteral("IBQ_SIS_LOG_LOGIN");
    IBQFuncionarios.setSql(QStringLiteral("select id_pessoa, nm_pessoa from cad_pessoa where ct_funcionario = 'S' order by nm_pessoa"));
    IBQLogins.setSql(QStringLiteral("select id_usuario, nm_acesso from sis_usuario order by nm_acesso"));

    // Groups.
    const QString g = QStringLiteral("SIS_GR_USUARIO");
    IBQGrupos.setSql(kSqlGrupos);
    IBQGrupos.addField(campo(g, QStringLiteral("ID_GR_USUARIO"), FieldType::Integer, 0, QStringLiteral("Código")))
        .required = true;
    IBQGrupos.addField(campo(g, QStringLiteral("NM_GR_USUARIO"), FieldType::VarChar, 30,
                             QStringLiteral("Nome Grupo de Usuários")))
        .required = true;
    IBQGrupos.BeforeDelete = [this](DataSet& ds) { IBQGruposBeforeDelete(ds); };
    IBQGrupos.BeforePost = [this](DataSet& ds) { IBQGruposBeforePost(ds); };

    // Users.
    const QString u = QStringLiteral("SIS_USUARIO");
    IBQUsuarios.setSql(kSqlUsuarios);
    IBQUsuarios.addField(campo(u, QStringLiteral("ID_USUARIO"), FieldType::Integer, 0, QStringLiteral("Código Usuário")))
        .required = true;
    IBQUsuarios.addField(campo(u, QStringLiteral("NM_USUARIO"), FieldType::VarChar, 40, QStringLiteral("Nome Completo")));
    // The grid shows the group's, the employee's and the prices' names
    // (lookups), never their keys.
    FieldDef& grupo = IBQUsuarios.addField(campo(u, QStringLiteral("ID_GR_USUARIO"), FieldType::Integer, 0,
                                                 QStringLiteral("Grupo do Usuário")));
    grupo.required = true;
    grupo.visible = false;
    IBQUsuarios.addField(campo(u, QStringLiteral("NM_ACESSO"), FieldType::VarChar, 15, QStringLiteral("Nome para Login")))
        .required = true;
    FieldDef& senha = IBQUsuarios.addField(campo(u, QStringLiteral("DS_SENHA"), FieldType::VarChar, 128));
    senha.visible = false;
    IBQUsuarios.addField(campo(u, QStringLiteral("ID_PESSOA"), FieldType::Integer, 0,
                               QStringLiteral("Funcionário Cadastrado (Obrigatório)")))
        .visible = false;
    for (const Flag& f : kFlags)
        IBQUsuarios.addField(campo(u, QLatin1String(f.nome), FieldType::Char, 1, QString::fromUtf16(f.rotulo)));
    IBQUsuarios.addField(campo(u, QStringLiteral("CD_PRECO1"), FieldType::Integer, 0, QStringLiteral("Mostrar Preço 1")))
        .visible = false;
    IBQUsuarios.addField(campo(u, QStringLiteral("CD_PRECO2"), FieldType::Integer, 0, QStringLiteral("Mostrar Preço 2")))
        .visible = false;
    for (const Flag& f : kOpcoes)
        IBQUsuarios.addField(campo(u, QLatin1String(f.nome), FieldType::Char, 1, QString::fromUtf16(f.rotulo)));
    IBQUsuarios.addField(campo(u, QStringLiteral("ID_REPRESENTANTE"), FieldType::Integer)).visible = false;
    IBQUsuarios.addField(campo(u, QStringLiteral("ST_ACESSO_CLIENTE_REPRES"), FieldType::Char, 1)).visible = false;
    IBQUsuarios.addField(lookup(QStringLiteral("DS_GRUPO_LUKP"), QStringLiteral("Grupo de Usuário"),
                                QStringLiteral("ID_GR_USUARIO"), &IBQGrupos, QStringLiteral("ID_GR_USUARIO"),
                                QStringLiteral("NM_GR_USUARIO"), 30));
    IBQUsuarios.addField(lookup(QStringLiteral("lkUsuario"), QStringLiteral("Funcionário Cadastrado (Obrigatório)"), QStringLiteral("ID_PESSOA"),
                                &IBQFuncionarios, QStringLiteral("ID_PESSOA"), QStringLiteral("NM_PESSOA"), 60));
    IBQUsuarios.BeforeDelete = [this](DataSet& ds) { IBQUsuariosBeforeDelete(ds); };
    IBQUsuarios.OnNewRecord = [this](DataSet& ds) { IBQUsuariosNewRecord(ds); };
    IBQUsuarios.AfterInsert = [this](DataSet& ds) { IBQUsuariosAfterInsert(ds); };
    IBQUsuarios.BeforePost = [this](DataSet& ds) { IBQUsuariosBeforePost(ds); };

    // The login log: nothing is written through it.
    const QString l = QStringLiteral("SIS_LOG_LOGIN");
    IBQ_SIS_LOG_LOGIN.setSql(kSqlLogLogin);
    IBQ_SIS_LOG_LOGIN.addField(campo(l, QStringLiteral("ID_LOG_LOGIN"), FieldType::Integer)).visible = false;
    const auto logVisivel = [&](const char* nome, FieldType tipo, int tamanho, const char16_t* rotulo) -> FieldDef& {
        FieldDef& d = IBQ_SIS_LOG_LOGIN.addField(campo(l, QLatin1String(nome), tipo, tamanho, QString::fromUtf16(rotulo)));
        d.readOnly = true;
        return d;
    };
    logVisivel("DH_LOGIN", FieldType::Timestamp, 0, u"Entrada").displayFormat = QStringLiteral("dd/mm/yyyy hh:mm:ss");
    logVisivel("DH_LOGOFF", FieldType::Timestamp, 0, u"Saída").displayFormat = QStringLiteral("dd/mm/yyyy hh:mm:ss");
    IBQ_SIS_LOG_LOGIN.addField(lookup(QStringLiteral("lkUsuario"), QStringLiteral("Usuário"), QStringLiteral("ID_USUARIO"),
                                      &IBQLogins, QStringLiteral("ID_USUARIO"), QStringLiteral("NM_ACESSO"), 15));
    IBQ_SIS_LOG_LOGIN.addField(lookup(QStringLiteral("lkGrupoUsuario"), QStringLiteral("Grupo"),
                                      QStringLiteral("ID_GR_USUARIO"), &IBQGrupos, QStringLiteral("ID_GR_USUARIO"),
                                      QStringLiteral("NM_GR_USUARIO"), 30));
    logVisivel("NM_APLICATIVO", FieldType::VarChar, 50, u"Aplicativo");
    logVisivel("CD_IP", FieldType::VarChar, 15, u"IP do PC");
    IBQ_SIS_LOG_LOGIN.addField(campo(l, QStringLiteral("ID_USUARIO"), FieldType::Integer)).visible = false;
    IBQ_SIS_LOG_LOGIN.addField(campo(l, QStringLiteral("ID_GR_USUARIO"), FieldType::Integer)).visible = false;
    IBQ_SIS_LOG_LOGIN.setUpdateObject(false);
}

void TDmAdministrador::recusa(CampoUsuario campo, const QString& mensagem, bool erro)
{
    campoRecusado = campo;
    platform::ui::messageBox(mensagem, erro ? platform::ui::Icon::Error : platform::ui::Icon::Warning);
    throw platform::SilentAbort();
}

void TDmAdministrador::IBQGruposBeforeDelete(DataSet& ds)
{
    if (ds.fieldByName(QStringLiteral("ID_GR_USUARIO")).asInteger() == kGrupoAdministrador) {
        platform::ui::messageBox(QStringLiteral("O Grupo Administrador não pode ser Excluido!"), platform::ui::Icon::Error);
        throw platform::SilentAbort();
    }
}

void TDmAdministrador::IBQGruposBeforePost(DataSet& ds)
{
    // Groups are found by name (the duplication, the rights editor's list):
    // two groups of one name would make the wrong one's rights the copy.
    Query q(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction);
    q.setSql(QStringLiteral("select first 1 ID_GR_USUARIO from SIS_GR_USUARIO where NM_GR_USUARIO = :nome"
                            " and ID_GR_USUARIO <> :id"));
    q.setParam(QStringLiteral("nome"), ds.fieldByName(QStringLiteral("NM_GR_USUARIO")).asString().trimmed());
    q.setParam(QStringLiteral("id"), ds.fieldByName(QStringLiteral("ID_GR_USUARIO")).asInteger());
    q.open();
    if (!q.eof()) {
        platform::ui::messageBox(QStringLiteral("Este nome de grupo já existe"), platform::ui::Icon::Error);
        throw platform::SilentAbort();
    }
}

void TDmAdministrador::IBQUsuariosBeforeDelete(DataSet& ds)
{
    if (ds.fieldByName(QStringLiteral("ID_USUARIO")).asInteger() < 0) {
        platform::ui::messageBox(QStringLiteral("Usuários Quorvel não podem ser Excluidos !"), platform::ui::Icon::Error);
        throw platform::SilentAbort();
    }
}

void TDmAdministrador::IBQUsuariosNewRecord(DataSet& ds) { ds.setFieldValue(QStringLiteral("ST_CATEGORIA_LIBERADO"), kN); }

void TDmAdministrador::IBQUsuariosAfterInsert(DataSet& ds)
{
    for (const QString& flag : flagsNovoUsuario())
        ds.setFieldValue(flag, kN);
}

void TDmAdministrador::IBQUsuariosBeforePost(DataSet& ds)
{
    campoRecusado = CampoUsuario::Nenhum;
    // No price chosen is 0.
    for (const char* preco : {"CD_PRECO1", "CD_PRECO2"})
        if (ds.fieldByName(QLatin1String(preco)).isNull())
            ds.setFieldValue(QLatin1String(preco), 0);

    // The password, when it is being set: typed twice, kept only as its hash.
    const bool novo = ds.state() == platform::db::DataSetState::Insert;
    const SenhaDigitada digitada = senhaDigitada ? senhaDigitada() : SenhaDigitada{};
    if (digitada.alterarSenha || novo) {
        if (digitada.senha.isEmpty())
            recusa(CampoUsuario::Senha, QStringLiteral("Informe a senha."));
        if (digitada.confirmacao != digitada.senha)
            recusa(CampoUsuario::Confirmacao, QStringLiteral("Confirmação de Senha não Confere."));
    }

    const int idUsuario = ds.fieldByName(QStringLiteral("ID_USUARIO")).asInteger();
    const int idPessoa = ds.fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
    if (idUsuario > 0 && idPessoa == 0)
        recusa(CampoUsuario::Pessoa,
               QStringLiteral("Informe o ") + NomeCategoriaPessoa(QStringLiteral("FUNCIONARIO")) + QStringLiteral(" Cadastrado"),
               false);
    campoRecusado = CampoUsuario::Pessoa;
    ValidaPessoaUsuarioUnica(novo ? 0 : idUsuario, idPessoa);
    campoRecusado = CampoUsuario::Nenhum;

    // A user is an employee of the firm: a person linked now without the
    // employee mark becomes one only when an administrator ticked the mark at
    // the register. A user whose employee lost the mark later keeps him.
    bool marcarFuncionario = false;
    const bool pessoaNova = novo || ds.oldValue(QStringLiteral("ID_PESSOA")).toInt() != idPessoa;
    if (idPessoa != 0 && pessoaNova
        && shared::LeTexto(QStringLiteral("select ct_funcionario from cad_pessoa where id_pessoa = ") + sqlId(idPessoa),
                           shared::OnTransaction::Forms)
               != kSimAdministrador) {
        const MarcaFuncionario marca = marcaFuncionario ? marcaFuncionario() : MarcaFuncionario{};
        // Group -1 holds every right.
        // The person is there: what is missing is the employee mark, and the
        // message names the box that gives it.
        const QString funcionario = NomeCategoriaPessoa(QStringLiteral("FUNCIONARIO"));
        if (!marca.marcar || marca.grupoLogado != -1)
            recusa(CampoUsuario::Pessoa,
                   QStringLiteral("A pessoa escolhida não está marcada como ") + funcionario + QStringLiteral(". Marque \"")
                       + funcionario + QStringLiteral("\" para cadastrá-la como ") + funcionario + QStringLiteral("."),
                   false);
        marcarFuncionario = true;
    }

    if (idPessoa != 0) {
        const QString nome = shared::LeTexto(QStringLiteral("select nm_pessoa from cad_pessoa where id_pessoa = ")
                                                 + sqlId(idPessoa),
                                             shared::OnTransaction::Forms);
        ds.setFieldValue(QStringLiteral("NM_USUARIO"), nome.left(40));
    }

    bool opcaoVendedor = false;
    for (const QString& opcao : kOpcoesVendedor)
        opcaoVendedor = opcaoVendedor || ds.fieldByName(opcao).asString() == kSimAdministrador;
    if (opcaoVendedor && RetornaRepresentantePessoa(idPessoa) != kSimAdministrador)
        recusa(CampoUsuario::Nenhum,
               QStringLiteral("Não permite marcar as opções exclusivas para vendedores para usuários que não são vendedores."));

    // Last, once every check passed: the typed password becomes its hash,
    // and the person an employee, in the save's unit of work (a failed save
    // takes the mark back with the user).
    if (digitada.alterarSenha || novo)
        ds.setFieldValue(QStringLiteral("DS_SENHA"), hashPassword(digitada.senha));
    if (marcarFuncionario) {
        Query q(&shared::mainConnection().IBDezeridi, ds.transaction());
        q.setSql(QStringLiteral("update cad_pessoa set ct_funcionario = 'S' where id_pessoa = :id"));
        q.setParam(QStringLiteral("id"), idPessoa);
        q.exec();
        if (IBQFuncionarios.isOpen()) {
            IBQFuncionarios.close();
            IBQFuncionarios.open();
        }
    }
}

TDmAdministrador* DmAdministrador() { return g_dm; }
void setDmAdministrador(TDmAdministrador* dm) { g_dm = dm; }

const QStringList& flagsNovoUsuario()
{
    static const QStringList flags = {
        QStringLiteral("ST_ADMINISTRATIVO"), QStringLiteral("ST_COMERCIAL"), QStringLiteral("ST_COMPRA"),
        QStringLiteral("ST_FATURAMENTO"), QStringLiteral("ST_FINANCEIRO"), QStringLiteral("ST_OPERACIONAL"),
        QStringLiteral("ST_OS"), QStringLiteral("ST_RH"), QStringLiteral("ST_RESTRICAO_NF"),
        QStringLiteral("ST_RESTRICAO_CLI"), QStringLiteral("ST_RESTRICAO_PRO"), QStringLiteral("ST_RESTRICAO_PRO_SEG"),
        QStringLiteral("ST_RESTRICAO_PRO_VENDA"), QStringLiteral("CT_OUTROS_2"), QStringLiteral("CT_OUTROS_3"),
        QStringLiteral("CT_OUTROS_4"), QStringLiteral("CT_OUTROS_5"), QStringLiteral("CT_OUTROS_6"),
        QStringLiteral("CT_OUTROS_7"), QStringLiteral("CT_OUTROS_8"), QStringLiteral("CT_OUTROS_9"),
        QStringLiteral("ST_AVISAR_PEND_DEPTO"), QStringLiteral("ST_PERMITIR_ACESSO_CUSTO_OP_COM"),
        QStringLiteral("ST_PERMITIR_EDITAR_PRECO_OP_COM"), QStringLiteral("ST_PERMITIR_ALTERAR_CLIENTE_VEN"),
        QStringLiteral("ST_PERMITIR_ACESSO_TAB_PRECO")};
    return flags;
}

// --- group duplication -----------------------------------------------------------------

void ValidaNomeGrupo(const QString& nome)
{
    const QString nomeGrupo = nome.trimmed();
    if (nomeGrupo.isEmpty()) {
        platform::ui::messageBox(QStringLiteral("Informe o nome do novo grupo de usuários"), platform::ui::Icon::Error);
        throw platform::SilentAbort();
    }
    Query q(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction);
    q.setSql(QStringLiteral(" select sg.ID_GR_USUARIO from SIS_GR_USUARIO sg where sg.NM_GR_USUARIO = :nome"));
    q.setParam(QStringLiteral("nome"), nomeGrupo);
    q.open();
    if (!q.eof()) {
        platform::ui::messageBox(QStringLiteral("Este nome de grupo já existe"), platform::ui::Icon::Error);
        throw platform::SilentAbort();
    }
}

namespace {
// The name's unique constraint refused a group name another group holds.
bool nomeGrupoTomado(const platform::db::DatabaseError& e)
{
    return e.isUniqueViolation() && e.message().contains(QLatin1String("UQ_SIS_GR_USUARIO_NOME"), Qt::CaseInsensitive);
}
}  // namespace

int DuplicaGrupo(int idGrupoAntigo, const QString& nomeNovo)
{
    // One unit of work: a failure anywhere rolls the group and its rights
    // back together.
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const int idNovo = int(nextKey(tr, QStringLiteral("GEN_SIS_GR_USUARIO_ID")));
    try {
        exec(tr, QStringLiteral(" INSERT INTO SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) VALUES (:id, :nome)"),
             {{"id", idNovo}, {"nome", nomeNovo.trimmed()}});
    } catch (const platform::db::DatabaseError& e) {
        // Another workstation stored the name since it was checked.
        if (!nomeGrupoTomado(e))
            throw;
        platform::ui::messageBox(QStringLiteral("Este nome de grupo já existe"), platform::ui::Icon::Error);
        throw platform::SilentAbort();
    }

    Rows eventos = open(tr,
                        QStringLiteral(" select sea.ID_COMPONENTE from SIS_EVENTO_AUTORIZADO sea where sea.ID_GR_USUARIO = :grupo"
                                       " order by sea.ID_EVENTO_AUTORIZADO"),
                        {{"grupo", idGrupoAntigo}});
    eventos.query().fetchAll();
    eventos.query().first();
    if (eventos.query().recordCount() > 0) {
        MostraProgresso();
        IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Processando..."),
                        QStringLiteral("Aguarde o processamento..."), 0, eventos.query().recordCount());
        struct Fecha {
            ~Fecha() { FechaProgresso(); }
        } fecha;
        for (; !eventos.eof(); eventos.next()) {
            exec(tr, QStringLiteral(" INSERT INTO SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, "
                                    "ID_COMPONENTE) VALUES (:id, :grupo, :componente)"),
                 {{"id", nextKey(tr, QStringLiteral("GEN_SIS_EVENTO_AUTORIZADO_ID"))}, {"grupo", idNovo},
                  {"componente", eventos[0].asInteger()}});
            IncrementaProgresso();
        }
    }
    tr.commit();
    return idNovo;
}

// --- rights editor ---------------------------------------------------------------------

const QStringList& aplicativosDireitos()
{
    static const QStringList entradas = {QStringLiteral("1 - Quorvel Zodurad"), QStringLiteral("2 - Força de Vendas"),
                                         QStringLiteral("3 - Coletor de Dados")};
    return entradas;
}

int numeroAplicativo(const QString& entrada) { return entrada.section(QLatin1Char('-'), 0, 0).trimmed().toInt(); }

QList<TelaDireito> ListaTelas(int aplicativo, int grupo, const QString& filtroRotina)
{
    auto& conexao = shared::mainConnection();
    Query q(&conexao.IBDezeridi, &conexao.IBT_Gen);
    QString sql = QStringLiteral(
                      " select sf.ds_caption, (select count(*) from sis_componente sc"
                      " join sis_evento_autorizado sea on (sea.id_componente = sc.id_componente)"
                      " where sc.id_form = sf.id_form and sea.id_gr_usuario = ")
                  + sqlId(grupo)
                  + QStringLiteral(") as qtde, (select count(*) from sis_componente sc where sc.id_form = sf.id_form) as acoes"
                                   " from sis_formulario sf where sf.id_aplicativo = ")
                  + sqlId(aplicativo);
    if (!filtroRotina.isEmpty())
        sql += QStringLiteral(" and Upper(sf.ds_caption) like :filtro");
    sql += QStringLiteral(" order by ds_caption");
    q.setSql(sql);
    if (!filtroRotina.isEmpty())
        q.setParam(QStringLiteral("filtro"), padraoFiltro(filtroRotina));
    q.open();
    QList<TelaDireito> telas;
    for (; !q.eof(); q.next()) {
        TelaDireito t;
        t.captionOriginal = q.field(0).asString();
        t.caption = t.captionOriginal.contains(QStringLiteral(" -"))
                        ? t.captionOriginal.left(t.captionOriginal.indexOf(QLatin1Char('-')))
                        : t.captionOriginal;
        t.marcada = grupo == -1 ? q.field(2).asInteger() > 0 : q.field(1).asInteger() > 0;
        telas << t;
    }
    return telas;
}

QList<AcaoDireito> ListaAcoes(int aplicativo, int grupo, const QString& tela, const QString& filtroAcao)
{
    auto& conexao = shared::mainConnection();
    Transaction& tr = conexao.IBT_Gen;
    QList<AcaoDireito> acoes;
    for (Rows q = abreAcoes(tr, aplicativo, tela, filtroAcao); !q.eof(); q.next()) {
        AcaoDireito a;
        a.idComponente = q[0].asInteger();
        a.caption = q[1].asString();
        a.nome = q[2].asString().trimmed();
        a.marcada = grupo == -1 || idEventoAutorizado(tr, grupo, a.idComponente) != 0;
        acoes << a;
    }
    // Two buttons of a screen under one caption are told apart by their names.
    for (AcaoDireito& a : acoes) {
        const auto mesma = [&a](const AcaoDireito& b) { return b.caption == a.caption; };
        if (std::count_if(acoes.cbegin(), acoes.cend(), mesma) > 1 && !a.nome.isEmpty())
            a.rotulo = a.caption + QStringLiteral(" (") + a.nome + QLatin1Char(')');
    }
    for (AcaoDireito& a : acoes)
        if (a.rotulo.isEmpty())
            a.rotulo = a.caption;
    return acoes;
}

void AlteraDireitosTela(int aplicativo, int grupo, const QString& tela, const QString& filtroAcao, bool conceder)
{
    if (grupo == -1)
        return;
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    for (Rows q = abreAcoes(tr, aplicativo, tela, filtroAcao); !q.eof(); q.next())
        alteraDireito(tr, grupo, q[0].asInteger(), conceder);
    tr.commit();
}

void AlteraDireitoComponente(int grupo, int idComponente, bool conceder)
{
    if (grupo == -1 || idComponente == 0)
        return;
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    alteraDireito(tr, grupo, idComponente, conceder);
    tr.commit();
}

QString arquivoPlanilhaRestricoes(const QString& pastaPrograma, const QString& entradaAplicativo)
{
    return platform::joinPath(platform::joinPath(pastaPrograma, QStringLiteral("Excel")),
                              QStringLiteral("Restrições de Acesso - ") + entradaAplicativo + QStringLiteral(".xlsx"));
}

bool GeraPlanilhaRestricoes(const QString& arquivo, int aplicativo, int grupo)
{
    auto& conexao = shared::mainConnection();
    Query q(&conexao.IBDezeridi, &conexao.IBT_Gen);
    QString sql = QStringLiteral(
        " select sgu.nm_gr_usuario, sf.ds_caption as nm_formulario, sc.ds_caption as nm_componente,"
        " (select sea.id_evento_autorizado from sis_evento_autorizado sea where sea.id_gr_usuario = sgu.id_gr_usuario"
        " and sea.id_componente = sc.id_componente) as id_evento_autorizado"
        " from sis_formulario sf left join sis_componente sc on (sc.id_form = sf.id_form)");
    if (grupo != 0)
        sql += QStringLiteral(" left join sis_gr_usuario sgu on (sgu.id_gr_usuario = ") + sqlId(grupo) + QLatin1Char(')');
    else
        sql += QStringLiteral(" left join sis_gr_usuario sgu on (1 = 1)");
    sql += QStringLiteral(" where sf.id_aplicativo = ") + sqlId(aplicativo)
           + QStringLiteral(" order by sgu.nm_gr_usuario, sf.ds_caption, sc.ds_caption");
    q.setSql(sql);
    q.open();
    q.fetchAll();
    q.first();
    if (q.eof()) {
        platform::ui::messageBox(QStringLiteral("Nenhum registro encontrado!"), platform::ui::Icon::Error);
        return false;
    }

    platform::workbook::Writer writer(arquivo);
    platform::workbook::Sheet& sheet = writer.addSheet(QStringLiteral("Restrições de Acesso"));
    const platform::workbook::CellFormat negrito{QString(), true};
    const char16_t* cabecalho[] = {u"Grupo de Usuários", u"Nome da Rotina", u"Descrição da Ação", u"Ação Permitida"};
    for (int c = 0; c < 4; ++c)
        sheet.writeText(0, c, QString::fromUtf16(cabecalho[c]), negrito);

    MostraProgressoGeral();
    IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando Planilha..."),
                         QStringLiteral("Aguarde o processamento..."), 0, q.recordCount());
    struct Fecha {
        ~Fecha() { FechaProgressoGeral(); }
    } fecha;
    for (int linha = 1; !q.eof(); q.next(), ++linha) {
        sheet.writeText(linha, 0, q.field(0).asString());
        sheet.writeText(linha, 1, q.field(1).asString());
        sheet.writeText(linha, 2, q.field(2).asString());
        sheet.writeText(linha, 3, q.field(3).isNull() ? kN : kSimAdministrador);
        IncrementaProgressoGeral();
    }
    sheet.fitColumns();
    writer.close();
    platform::ui::messageBox(QStringLiteral("Planilha gerada com sucesso!"), platform::ui::Icon::Warning);
    return true;
}

// --- the user register's lists ---------------------------------------------------------

QString OrdemCadastroUsuarios() { return QStringLiteral("order by nm_acesso"); }

QString sqlListaGrupos() { return QStringLiteral("select id_gr_usuario, nm_gr_usuario from sis_gr_usuario order by nm_gr_usuario"); }

QString sqlListaTiposPreco(Transaction& tr)
{
    const bool temPrecos = scalarOr<int>(tr, QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'FIX_TP_PRECO'"),
                                         {}, 0)
                           > 0;
    return temPrecos ? QStringLiteral("select id_tp_preco, ds_tp_preco from fix_tp_preco order by ds_tp_preco")
                     : QStringLiteral("select 0, '' from rdb$database where 1 = 0");
}

bool pessoaFuncionario(Transaction& tr, int idPessoa)
{
    return scalarOr<QString>(tr, QStringLiteral("select ct_funcionario from cad_pessoa where id_pessoa = :id"), {{"id", idPessoa}},
                             QString())
           == QLatin1String("S");
}

// --- administrator authorisation --------------------------------------------------------

ResultadoAutorizacao VerificaAutorizacaoAdministrador(const QString& login, const QString& senha)
{
    auto& conexao = shared::mainConnection();
    Query q(&conexao.IBDezeridi, &conexao.IBT_Gen);
    q.setSql(QStringLiteral("select a.id_gr_usuario, a.ds_senha from sis_usuario a where a.nm_acesso = :login"));
    q.setParam(QStringLiteral("login"), login);
    q.open();
    if (q.eof())
        return ResultadoAutorizacao::UsuarioNaoCadastrado;
    if (q.field(0).asInteger() != kGrupoAdministrador)
        return ResultadoAutorizacao::NaoAdministrador;
    const QString hash = q.field(1).asString();
    q.close();  // the hash is not kept past the check
    return verifyPassword(senha, hash) ? ResultadoAutorizacao::Autorizado : ResultadoAutorizacao::SenhaInvalida;
}

QString MensagemAutorizacao(ResultadoAutorizacao resultado)
{
    switch (resultado) {
    case ResultadoAutorizacao::Autorizado: return {};
    case ResultadoAutorizacao::UsuarioNaoCadastrado: return QStringLiteral("Usuário não cadastrado");
    case ResultadoAutorizacao::NaoAdministrador: return QStringLiteral("O usuário deve ser do grupo Administrador");
    case ResultadoAutorizacao::SenhaInvalida: return QStringLiteral("Senha inválida");
    }
    return {};
}

}  // namespace shell
