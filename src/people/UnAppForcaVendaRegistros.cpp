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

// A register the app keeps by name: its table, key column and path, from
// the fixed list below only.
struct RegistroNomeApp {
    const char* tabela;
    const char* chave;
    const char* caminho;
    const char* falta;  // the message when the app gives no id back
};
constexpr RegistroNomeApp kGrupoICMSApp{"tab_grupo_icms", "id_grupo_icms", "/grupos-icms", "O APP não informou o ID do grupo"};
constexpr RegistroNomeApp kPlanoPagamentoApp{"tab_plano_pagto", "id_plano_pagto", "/planos-pagamento",
                                             "O APP não informou o ID do plano"};

QString caminhoRegistroApp(const RegistroNomeApp& reg, const QString& idApp)
{
    return QString::fromLatin1(reg.caminho) + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(idApp));
}

QVariant idAppOuNulo(const QString& id) { return id.isEmpty() ? QVariant() : QVariant(id.left(50)); }

// The outcome in the register's row; a null app id clears it.
void gravaRegistroApp(const RegistroNomeApp& reg, int id, const QVariant& idApp, int situacao, bool ok, const QString& mensagem)
{
    auto& c = shared::mainConnection();
    platform::db::exec(c.IBT_Gen,
                       QStringLiteral("update %1 set id_app_forca_venda = :idapp, st_situacao_app = :situacao,"
                                      " ds_retorno_api_app = :retorno, ds_mensagem_api_app = :mensagem"
                                      " where %2 = :id")
                           .arg(QLatin1String(reg.tabela), QLatin1String(reg.chave)),
                       {{QStringLiteral("idapp"), idApp},
                        {QStringLiteral("situacao"), QString::number(situacao)},
                        {QStringLiteral("retorno"), ok ? QStringLiteral("True") : QStringLiteral("False")},
                        {QStringLiteral("mensagem"), mensagem.left(100)},
                        {QStringLiteral("id"), id}});
    c.IBT_Gen.commitRetaining();
}

QString incluiRegistroApp(const RegistroNomeApp& reg, int id, const QString& nome)
{
    const RespostaAppForcaVenda r = ChamaAppForcaVenda(QStringLiteral("POST"), QLatin1String(reg.caminho), corpoNomeApp(nome));
    const bool ok = r.ok && !r.idDados.isEmpty();
    QString mensagem = r.mensagem;
    if (ok)
        mensagem = QStringLiteral("Incluído com sucesso");
    else if (r.ok)
        mensagem = QString::fromUtf8(reg.falta);
    gravaRegistroApp(reg, id, idAppOuNulo(ok ? r.idDados : QString()), ok ? 1 : 5, ok, mensagem);
    return ok ? QStringLiteral("OK") : QString();
}

QString alteraRegistroApp(const RegistroNomeApp& reg, int id, const QString& idApp, const QString& nome)
{
    const RespostaAppForcaVenda r = ChamaAppForcaVenda(QStringLiteral("PUT"), caminhoRegistroApp(reg, idApp), corpoNomeApp(nome));
    const QString novo = r.ok && !r.idDados.isEmpty() ? r.idDados : idApp;
    gravaRegistroApp(reg, id, idAppOuNulo(novo), r.ok ? 2 : 6, r.ok, r.ok ? QStringLiteral("Atualizado com sucesso") : r.mensagem);
    return r.ok ? QStringLiteral("OK") : QString();
}

QString excluiRegistroApp(const RegistroNomeApp& reg, int id, const QString& idApp)
{
    const RespostaAppForcaVenda r = ChamaAppForcaVenda(QStringLiteral("DELETE"), caminhoRegistroApp(reg, idApp), {});
    gravaRegistroApp(reg, id, QVariant(), r.ok ? 4 : 7, r.ok, r.ok ? QStringLiteral("Registro apagado com sucesso") : r.mensagem);
    return r.ok ? QStringLiteral("OK") : QString();
}

}  // namespace

QString IncluiGrupoICMSAppForcaVenda(int idGrupo, const QString& nome) { return incluiRegistroApp(kGrupoICMSApp, idGrupo, nome); }

QString AlteraGrupoICMSAppForcaVenda(int idGrupo, const QString& idApp, const QString& nome)
{
    return alteraRegistroApp(kGrupoICMSApp, idGrupo, idApp, nome);
}

QString ExcluiGrupoICMSAppForcaVenda(int idGrupo, const QString& idApp) { return excluiRegistroApp(kGrupoICMSApp, idGrupo, idApp); }

QString IncluiPlanoPagamentoAppForcaVenda(int idPlano, const QString& nome)
{
    return incluiRegistroApp(kPlanoPagamentoApp, idPlano, nome);
}

QString AlteraPlanoPagamentoAppForcaVenda(int idPlano, const QString& idApp, const QString& nome)
{
    return alteraRegistroApp(kPlanoPagamentoApp, idPlano, idApp, nome);
}

QString ExcluiPlanoPagamentoAppForcaVenda(int idPlano, const QString& idApp)
{
    return excluiRegistroApp(kPlanoPagamentoApp, idPlano, idApp);
}

}  // namespace people
