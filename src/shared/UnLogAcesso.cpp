/*
 * Records when a user logs in and out in SIS_LOG_LOGIN and looks up small facts about that user.
 * GravaLogLogin returns the key of the new row, which the caller must keep and hand to
 * GravaLogoffLogin to close the same row. The single-value lookups go through textoUnico, and
 * AbrePesquisaSatisfacao runs three of them before calling the opener set by
 * setSatisfactionSurveyOpener. That opener is the only state kept between calls.
 */
#include "shared/UnLogAcesso.h"
#include "shared/UnDatas.h"

#include "platform/db/Keys.h"
#include "platform/db/Query.h"
#include "shared/UnFuncoes.h"

#include <QDateTime>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

#include <algorithm>
#include <optional>

using platform::db::DatabaseError;
using platform::db::Query;
using platform::db::Transaction;

namespace {

// Returned by reference so that registering and calling use the same object. It is built on first
// use and stays empty until an opener is set.
std::function<void(const shared::SatisfactionSurveyData&)>& surveyOpener()
{
    static std::function<void(const shared::SatisfactionSurveyData&)> opener;
    return opener;
}

// Now, to the second: the log keeps no fractions.
QDateTime agoraSemMilissegundos()
{
    // The clock is read once, so date and time belong to the same instant; two readings around
    // midnight could pair the old date with the new time. 14:03:27.845 becomes 14:03:27.
    const QDateTime now = shared::agoraEmpresa();
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

// Takes the first match in list order and passes over IPv6; empty when nothing qualifies, which
// RetornaIPLocal uses to go on to its next source.
QString primeiroIPv4(const QList<QHostAddress>& addresses, bool skipLoopback)
{
    for (const QHostAddress& a : addresses) {
        if (a.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        if (skipLoopback && a.isLoopback())
            continue;
        return a.toString().trimmed();
    }
    return QString();
}

// One text column of the first row; empty when there is no row.
QString textoUnico(Database& conexao, const QString& sql, std::optional<int> chave, const QString& coluna)
{
    Query q(&conexao);
    q.setSql(sql);
    // Bound only when a key is given: the SQL of RetornaCNPJEmpresa has no :id.
    if (chave)
        q.setParam(QStringLiteral("id"), *chave);
    q.open();
    const QString value = q.eof() ? QString() : q.fieldByName(coluna).asString();
    q.close();
    return value;
}

}  // namespace

int GravaLogLogin(int idUsuario, int idGrUsuario, const QString& aplicativo, Database& conexao)
{
    Query q(&conexao);
    q.setSql(QStringLiteral(
        " INSERT INTO SIS_LOG_LOGIN (ID_LOG_LOGIN, ID_USUARIO, ID_GR_USUARIO, NM_APLICATIVO, DH_LOGIN, DH_LOGOFF, CD_IP)"
        " VALUES (:ID_LOG_LOGIN, :ID_USUARIO, :ID_GR_USUARIO, :NM_APLICATIVO, :DH_LOGIN, NULL, :CD_IP)"));
    q.setParam(QStringLiteral("ID_USUARIO"), idUsuario);
    q.setParam(QStringLiteral("ID_GR_USUARIO"), idGrUsuario);
    // Longer program names are cut to their first 50 characters.
    q.setParam(QStringLiteral("NM_APLICATIVO"), aplicativo.left(50));
    q.setParam(QStringLiteral("DH_LOGIN"), agoraSemMilissegundos());
    q.setParam(QStringLiteral("CD_IP"), RetornaIPLocal());

    // Checked before a key is drawn or a row written, since both the key and the commit need the
    // transaction.
    Transaction* tr = q.transaction();
    if (!tr)
        throw DatabaseError(QStringLiteral("GravaLogLogin: the connection has no default transaction"));
    // The key is drawn before the insert, so it can be returned without reading the row back.
    const int chave = int(platform::db::nextKey(*tr, QStringLiteral("GEN_SIS_LOG_LOGIN_ID")));
    q.setParam(QStringLiteral("ID_LOG_LOGIN"), chave);
    q.exec();
    // This is the connection's default transaction, so other work pending in it is committed too.
    // If the insert throws, the commit is not reached.
    tr->commitWork();
    return chave;
}

void GravaLogoffLogin(int idLogLogin, Database& conexao)
{
    Query q(&conexao);
    q.setSql(QStringLiteral(" update SIS_LOG_LOGIN  set DH_LOGOFF = :DH_LOGOFF where ID_LOG_LOGIN = :ID_LOG_LOGIN"));
    q.setParam(QStringLiteral("DH_LOGOFF"), agoraSemMilissegundos());
    q.setParam(QStringLiteral("ID_LOG_LOGIN"), idLogLogin);
    q.exec();
    // Without a transaction the commit is skipped, where GravaLogLogin throws.
    if (Transaction* tr = q.transaction())
        tr->commitWork();
}

// The name lookup blocks until it is answered or fails, and GravaLogLogin waits for it.
QString RetornaIPLocal()
{
    // The address the workstation's own name resolves to. Many Linux hosts
    // map their name to a loopback address, which says nothing in a log
    // shared by every workstation: then the first address of a network
    // interface that is up, and loopback only as the last resort.
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    QString ip = primeiroIPv4(info.addresses(), true);
    if (ip.isEmpty())
        ip = primeiroIPv4(QNetworkInterface::allAddresses(), true);
    if (ip.isEmpty())
        ip = primeiroIPv4(info.addresses(), false);
    if (ip.isEmpty())
        ip = QStringLiteral("127.0.0.1");
    return ip.left(15);
}

QString RetornaLoginUsuario(int idUsuario, Database& conexao)
{
    return textoUnico(conexao, QStringLiteral(" select id_usuario, nm_acesso from sis_usuario where id_usuario = :id"),
                      idUsuario, QStringLiteral("nm_acesso"));
}

QString RetornaGrupoUsuario(int idUsuario, Database& conexao)
{
    // With the inner join, a user whose group row is missing gives no row, and so the same empty
    // text as an unknown user.
    return textoUnico(conexao,
                      QStringLiteral(" select sis.id_usuario, sgu.nm_gr_usuario from sis_usuario sis inner join sis_gr_usuario sgu"
                                     " on (sis.id_gr_usuario = sgu.id_gr_usuario) where sis.id_usuario = :id"),
                      idUsuario, QStringLiteral("nm_gr_usuario"));
}

QString RetornaCNPJEmpresa(Database& conexao)
{
    return textoUnico(conexao, QStringLiteral(" select NO_CNPJCPF from tab_parametro where id_parametro = 1"), std::nullopt,
                      QStringLiteral("NO_CNPJCPF"));
}

QString RetornaModulosUsuario(int idUsuario, Database& conexao)
{
    // This table sets the order of the codes in the result. A flag added here must also be added
    // to the select below, which is where its value is read from.
    static const struct {
        const char* flag;
        const char* code;
    } departamentos[] = {
        {"ST_OPERACIONAL", "-349"}, {"ST_COMERCIAL", "-344"}, {"ST_ADMINISTRATIVO", "-348"}, {"ST_FINANCEIRO", "-345"},
        {"ST_COMPRA", "-343"},      {"ST_FATURAMENTO", "-346"}, {"ST_OS", "-347"},           {"ST_RH", "-350"},
    };
    Query q(&conexao);
    q.setSql(QStringLiteral(" select ST_OPERACIONAL, ST_COMERCIAL, ST_ADMINISTRATIVO, ST_FINANCEIRO, ST_COMPRA, ST_FATURAMENTO,"
                            " ST_OS, ST_RH from sis_usuario where id_usuario = :id"));
    q.setParam(QStringLiteral("id"), idUsuario);
    q.open();
    QStringList codes;
    if (!q.eof()) {
        // Only a capital "S" counts. With ST_COMERCIAL and ST_RH set, the result is "-344,-350";
        // with no flag set it is empty, as for an unknown user.
        for (const auto& d : departamentos)
            if (q.fieldByName(QLatin1String(d.flag)).asString() == QLatin1String("S"))
                codes << QLatin1String(d.code);
    }
    q.close();
    return codes.join(QLatin1Char(','));
}

// The lookups run before the opener is checked, so a database error reaches the caller even when
// no survey would be shown.
void AbrePesquisaSatisfacao(int idUsuario, Database& conexao)
{
    shared::SatisfactionSurveyData data;
    data.idUsuario = idUsuario;
    data.nomeUsuario = RetornaLoginUsuario(idUsuario, conexao);
    data.nomeGrupoUsuario = RetornaGrupoUsuario(idUsuario, conexao);
    data.cnpjEmpresa = RetornaCNPJEmpresa(conexao);
    if (surveyOpener())
        surveyOpener()(data);
}

namespace shared {

void setSatisfactionSurveyOpener(std::function<void(const SatisfactionSurveyData&)> opener)
{
    // Replaces the previous opener; passing an empty function turns the survey off.
    surveyOpener() = std::move(opener);
}

}  // namespace shared
