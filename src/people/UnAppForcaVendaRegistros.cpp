#include "people/UnAppForcaVendaRegistros.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace people {

namespace {

QByteArray corpoNomeApp(const QString& nome)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("nome"), nome}}).toJson(QJsonDocument::Compact);
}

QString caminhoGrupoICMSApp(const QString& idApp)
{
    return QStringLiteral("/grupos-icms/") + QString::fromLatin1(QUrl::toPercentEncoding(idApp));
}

// The outcome in the group's row; a null app id clears it.
void gravaGrupoICMSApp(int idGrupo, const QVariant& idApp, int situacao, bool ok, const QString& mensagem)
{
    auto& c = shared::mainConnection();
    platform::db::exec(c.IBT_Gen,
                       QStringLiteral("update tab_grupo_icms set id_app_forca_venda = :idapp, st_situacao_app = :situacao,"
                                      " ds_retorno_api_app = :retorno, ds_mensagem_api_app = :mensagem"
                                      " where id_grupo_icms = :id"),
                       {{QStringLiteral("idapp"), idApp},
                        {QStringLiteral("situacao"), QString::number(situacao)},
                        {QStringLiteral("retorno"), ok ? QStringLiteral("True") : QStringLiteral("False")},
                        {QStringLiteral("mensagem"), mensagem.left(100)},
                        {QStringLiteral("id"), idGrupo}});
    c.IBT_Gen.commitRetaining();
}

QVariant idAppOuNulo(const QString& id) { return id.isEmpty() ? QVariant() : QVariant(id.left(50)); }

}  // namespace

QString IncluiGrupoICMSAppForcaVenda(int idGrupo, const QString& nome)
{
    const RespostaAppForcaVenda r = ChamaAppForcaVenda(QStringLiteral("POST"), QStringLiteral("/grupos-icms"), corpoNomeApp(nome));
    const bool ok = r.ok && !r.idDados.isEmpty();
    QString mensagem = r.mensagem;
    if (ok)
        mensagem = QStringLiteral("Incluído com sucesso");
    else if (r.ok)
        mensagem = QStringLiteral("O APP não informou o ID do grupo");
    gravaGrupoICMSApp(idGrupo, idAppOuNulo(ok ? r.idDados : QString()), ok ? 1 : 5, ok, mensagem);
    return ok ? QStringLiteral("OK") : QString();
}

QString AlteraGrupoICMSAppForcaVenda(int idGrupo, const QString& idApp, const QString& nome)
{
    const RespostaAppForcaVenda r = ChamaAppForcaVenda(QStringLiteral("PUT"), caminhoGrupoICMSApp(idApp), corpoNomeApp(nome));
    const QString id = r.ok && !r.idDados.isEmpty() ? r.idDados : idApp;
    gravaGrupoICMSApp(idGrupo, idAppOuNulo(id), r.ok ? 2 : 6, r.ok, r.ok ? QStringLiteral("Atualizado com sucesso") : r.mensagem);
    return r.ok ? QStringLiteral("OK") : QString();
}

QString ExcluiGrupoICMSAppForcaVenda(int idGrupo, const QString& idApp)
{
    const RespostaAppForcaVenda r = ChamaAppForcaVenda(QStringLiteral("DELETE"), caminhoGrupoICMSApp(idApp), {});
    gravaGrupoICMSApp(idGrupo, QVariant(), r.ok ? 4 : 7, r.ok,
                      r.ok ? QStringLiteral("Registro apagado com sucesso") : r.mensagem);
    return r.ok ? QStringLiteral("OK") : QString();
}

}  // namespace people
