#include "people/UnAppForcaVendaProduto.h"

#include "platform/db/Sql.h"
#include "platform/net/Http.h"
#include "shared/MainConnection.h"
#include "shared/UnSegredo.h"
#include "shared/UnWeb.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUuid>

using platform::db::Params;
using platform::db::Rows;

namespace people {

namespace {

const QString kAppApagado = QStringLiteral("Registro apagado com sucesso");

struct RespostaProduto {
    bool ok = false;
    QString mensagem;
    QString idApp;
};

QString appProdBase()
{
    QString base = shared::settingValue(QStringLiteral("AppForcaVendas/EnderecoBase")).trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString appProdToken()
{
    return shared::decifraSegredo(platform::db::scalarOr<QString>(
                                      shared::mainConnection().IBTransaction,
                                      QStringLiteral("select DS_TOKEN_APP_FORCA_VENDA from tab_parametro where id_parametro = 1"),
                                      {}, QString()))
        .trimmed();
}

bool appProdVerdade(const QJsonValue& v)
{
    return v.isBool() ? v.toBool() : v.toVariant().toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// One call; success read from the member "success" (any case of the name
// for a delete), the app id from "data"."id", the message from "message".
RespostaProduto appProdChama(const QString& metodo, const QString& caminho, const QByteArray& corpo,
                             const QString& tipoConteudo, const QString& textoSucesso, bool exclusao)
{
    RespostaProduto r;
    const QString base = appProdBase();
    const QString token = appProdToken();
    if (base.isEmpty() || token.isEmpty() || token.contains(QLatin1Char('\n')) || token.contains(QLatin1Char('\r'))) {
        r.mensagem = base.isEmpty() ? QStringLiteral("Endereço do APP Força de Vendas não configurado")
                                    : QStringLiteral("Token do APP Força de Vendas não informado");
        return r;
    }
    const platform::net::HttpResult h = platform::net::httpRequest(
        metodo, base + caminho, corpo, tipoConteudo,
        {QByteArray("Accept: application/json"), QByteArray("Authorization: Bearer ") + token.toUtf8()},
        shared::webOptions());
    if (!h.completed) {
        r.mensagem = h.error;
        return r;
    }
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(h.body, &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject()) {
        r.mensagem = QString::fromUtf8(h.body);
        return r;
    }
    const QJsonObject o = doc.object();
    QJsonValue sucesso = o.value(QStringLiteral("success"));
    if (exclusao)
        for (auto it = o.begin(); it != o.end(); ++it)
            if (it.key().compare(QLatin1String("success"), Qt::CaseInsensitive) == 0)
                sucesso = it.value();
    r.ok = !sucesso.isUndefined() && appProdVerdade(sucesso);
    if (r.ok) {
        r.mensagem = textoSucesso;
        const QJsonValue id = o.value(QStringLiteral("data")).toObject().value(QStringLiteral("id"));
        r.idApp = id.isDouble() ? QString::number(qint64(id.toDouble())) : id.toString().trimmed();
    } else {
        const QString m = o.value(QStringLiteral("message")).toVariant().toString();
        r.mensagem = m.isEmpty() ? QStringLiteral("Erro não identificado na API") : m;
    }
    return r;
}

QString appProdCaminho(const char* recurso, const QString& idApp)
{
    return QLatin1String(recurso) + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(idApp));
}

// Only the double quotes escaped, as the app reads the names.
QByteArray appProdJsonTexto(const char* membro, const QString& texto)
{
    QString t = texto;
    t.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QByteArray("{\"") + membro + "\":\"" + t.toUtf8() + "\"}";
}

// The outcome columns of a register's row, committed at once. Table and key
// come from the fixed calls below.
void appProdGrava(const char* tabela, const char* chave, int id, const RespostaProduto& r, int situacao,
                  const QString* idApp, const char* colunaRetorno = "DS_RETORNO_API_APP",
                  const char* colunaMensagem = "DS_MENSAGEM_API_APP", const QString& extra = {}, const QVariant& valorExtra = {})
{
    auto& c = shared::mainConnection();
    QString sql = QStringLiteral("update %1 set %2 = :retorno, %3 = :mensagem")
                      .arg(QLatin1String(tabela), QLatin1String(colunaRetorno), QLatin1String(colunaMensagem));
    Params p{{QStringLiteral("retorno"), r.ok ? QStringLiteral("True") : QStringLiteral("False")},
             {QStringLiteral("mensagem"), r.mensagem.left(100).trimmed()}};
    if (situacao > 0) {
        sql += QStringLiteral(", ST_SITUACAO_APP = :situacao");
        p.emplace_back(QStringLiteral("situacao"), QString::number(situacao));
    }
    if (idApp) {
        sql += QStringLiteral(", ID_APP_FORCA_VENDA = :idapp");
        QVariant valor = idApp->isNull() ? QVariant() : QVariant(idApp->left(50));
        // The groups keep the app's key as a number: none when it is not one.
        if (QLatin1String(tabela) == QLatin1String("TAB_GRUPO_PRODUTO")) {
            bool numero = false;
            const int chaveApp = idApp->toInt(&numero);
            valor = numero ? QVariant(chaveApp) : QVariant();
        }
        p.emplace_back(QStringLiteral("idapp"), valor);
    }
    if (!extra.isEmpty()) {
        sql += QStringLiteral(", ") + extra + QStringLiteral(" = :extra");
        p.emplace_back(QStringLiteral("extra"), valorExtra);
    }
    sql += QStringLiteral(" where %1 = :id").arg(QLatin1String(chave));
    p.emplace_back(QStringLiteral("id"), id);
    platform::db::exec(c.IBT_Gen, sql, p);
    c.IBT_Gen.commitRetaining();
}

QString appProdLe(const char* sql, int id)
{
    return platform::db::scalarOr<QString>(shared::mainConnection().IBTransaction, QLatin1String(sql), {{"id", id}}, QString())
        .trimmed();
}

// The product as the app's multipart form.
QByteArray appProdFormulario(int idProduto, QByteArray& fronteira)
{
    Rows q = platform::db::firstRow(
        shared::mainConnection().IBTransaction,
        QStringLiteral("select cp.cd_produto, cp.nm_produto, tgp.id_app_forca_venda as id_app_forca_venda_categoria,"
                       " cp.po_aliquota_ipi, cp.id_origem_merc, cp.ds_unidade, cp.nm_web_site from cad_produto cp"
                       " inner join tab_grupo_produto tgp on (tgp.id_gr_produto = cp.id_gr_produto)"
                       " inner join tab_grupo_icms tgi on (tgi.id_grupo_icms = cp.id_grupo_icms)"
                       " where cp.id_produto = :id"),
        {{"id", idProduto}});
    const bool tem = !q.eof();
    auto texto = [&](const char* coluna) { return tem && !q[coluna].isNull() ? q[coluna].asString() : QString(); };
    QString ipi = QStringLiteral("0");
    if (tem && !q["PO_ALIQUOTA_IPI"].isNull())
        ipi = q["PO_ALIQUOTA_IPI"].asDecimal().toSql();
    const std::pair<const char*, QString> campos[] = {
        {"nome", texto("NM_PRODUTO")},
        {"id_erp", texto("CD_PRODUTO")},
        {"tipo_unidade", texto("DS_UNIDADE").trimmed()},
        {"origem_codigo", texto("ID_ORIGEM_MERC")},
        {"site", texto("NM_WEB_SITE")},
        {"ipi", ipi},
        {"categorias[]", texto("ID_APP_FORCA_VENDA_CATEGORIA")},
    };
    fronteira = "----erp" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray corpo;
    for (const auto& [nome, valor] : campos) {
        corpo += "--" + fronteira + "\r\nContent-Disposition: form-data; name=\"" + QByteArray(nome) + "\"\r\n";
        if (QByteArray(nome) != "ipi")
            corpo += "Content-Type: text/plain; charset=utf-8\r\n";
        corpo += "\r\n" + valor.toUtf8() + "\r\n";
    }
    corpo += "--" + fronteira + "--\r\n";
    return corpo;
}

}  // namespace

QString RetornaIdAppCategoria(int idGrupo)
{
    return idGrupo > 0 ? appProdLe("select ID_APP_FORCA_VENDA from tab_grupo_produto where id_gr_produto = :id", idGrupo)
                       : QString();
}

QString RetornaIdAppGrupoICMS(int idGrupoICMS)
{
    return idGrupoICMS > 0 ? appProdLe("select ID_APP_FORCA_VENDA from tab_grupo_icms where id_grupo_icms = :id", idGrupoICMS)
                           : QString();
}

QString IncluiCategoriaAppForcaVenda(int idGrupo, const QString& nome)
{
    const RespostaProduto r = appProdChama(QStringLiteral("POST"), QStringLiteral("/Categorias"), appProdJsonTexto("nome", nome),
                                           QStringLiteral("application/json"), QStringLiteral("Incluído com sucesso"), false);
    const QString id = r.ok ? r.idApp : QString(QLatin1String(""));
    appProdGrava("TAB_GRUPO_PRODUTO", "ID_GR_PRODUTO", idGrupo, r, r.ok ? 1 : 5, &id);
    return r.ok ? QStringLiteral("OK") : QString();
}

QString AlteraCategoriaAppForcaVenda(int idGrupo, const QString& idApp, const QString& nome)
{
    const RespostaProduto r =
        appProdChama(QStringLiteral("PUT"), appProdCaminho("/Categorias", idApp), appProdJsonTexto("nome", nome),
                     QStringLiteral("application/json"), QStringLiteral("Registro atualizado com sucesso"), false);
    const QString id = r.ok && !r.idApp.isEmpty() ? r.idApp : idApp;
    appProdGrava("TAB_GRUPO_PRODUTO", "ID_GR_PRODUTO", idGrupo, r, r.ok ? 2 : 6, &id);
    return r.ok ? QStringLiteral("OK") : QString();
}

QString ExcluiCategoriaAppForcaVenda(int idGrupo, const QString& idApp)
{
    const RespostaProduto r = appProdChama(QStringLiteral("DELETE"), appProdCaminho("/Categorias", idApp), {},
                                           QStringLiteral("application/json"), kAppApagado, true);
    const QString nulo;
    appProdGrava("TAB_GRUPO_PRODUTO", "ID_GR_PRODUTO", idGrupo, r, r.ok ? 4 : 7, &nulo);
    return r.ok ? QStringLiteral("OK") : QString();
}

QString IncluiProdutoAppForcaVenda(int idProduto)
{
    QByteArray fronteira;
    const QByteArray corpo = appProdFormulario(idProduto, fronteira);
    const RespostaProduto r =
        appProdChama(QStringLiteral("POST"), QStringLiteral("/produtos"), corpo,
                     QStringLiteral("multipart/form-data; boundary=") + QString::fromLatin1(fronteira),
                     QStringLiteral("Incluído com sucesso"), false);
    const QString id = r.ok ? r.idApp : QString(QLatin1String(""));
    appProdGrava("CAD_PRODUTO", "ID_PRODUTO", idProduto, r, r.ok ? 1 : 5, &id);
    return r.ok ? QStringLiteral("OK") : QString();
}

QString AlteraProdutoAppForcaVenda(int idProduto, const QString& idApp)
{
    QByteArray fronteira;
    const QByteArray corpo = appProdFormulario(idProduto, fronteira);
    const RespostaProduto r =
        appProdChama(QStringLiteral("PUT"), appProdCaminho("/produtos", idApp), corpo,
                     QStringLiteral("multipart/form-data; boundary=") + QString::fromLatin1(fronteira),
                     QStringLiteral("Atualizado com sucesso"), false);
    appProdGrava("CAD_PRODUTO", "ID_PRODUTO", idProduto, r, r.ok ? 2 : 6, nullptr);
    return r.ok ? QStringLiteral("OK") : QString();
}

QString ExcluiProdutoAppForcaVenda(int idProduto, const QString& idApp)
{
    const RespostaProduto r = appProdChama(QStringLiteral("DELETE"), appProdCaminho("/produtos", idApp), {},
                                           QStringLiteral("application/json"), kAppApagado, true);
    const QString nulo;
    appProdGrava("CAD_PRODUTO", "ID_PRODUTO", idProduto, r, r.ok ? 4 : 7, &nulo);
    return r.ok ? QStringLiteral("OK") : QString();
}

QString AtualizaEstoqueAppForcaVenda(int idProduto, qint64 quantidade, const QString& idApp)
{
    const RespostaProduto r = appProdChama(
        QStringLiteral("PATCH"), appProdCaminho("/produtos", idApp) + QStringLiteral("/estoque"),
        QByteArray("{\"estoque\":") + QByteArray::number(quantidade) + "}", QStringLiteral("application/json"),
        QStringLiteral("Estoque atualizado com sucesso"), false);
    appProdGrava("CAD_PRODUTO", "ID_PRODUTO", idProduto, r, 0, nullptr, "DS_RETORNO_API_ESTOQUE_APP",
                 "DS_MENSAGEM_API_ESTOQUE_APP", QStringLiteral("QT_ESTOQUE_PUBLICADO_APP"),
                 r.ok ? QVariant(quantidade) : QVariant());
    return r.ok ? QStringLiteral("OK") : QString();
}

QString AtualizaEntradaPrevistaAppForcaVenda(int idProduto, const QString& texto, const QString& idApp)
{
    const RespostaProduto r = appProdChama(QStringLiteral("PATCH"), appProdCaminho("/produtos", idApp) + QStringLiteral("/estoque"),
                                           appProdJsonTexto("infos_estoque", texto), QStringLiteral("application/json"),
                                           QStringLiteral("Entrada prevista atualizada com sucesso"), false);
    appProdGrava("CAD_PRODUTO", "ID_PRODUTO", idProduto, r, 0, nullptr, "DS_RETORNO_API_ENT_PREV_APP",
                 "DS_MENSAGEM_API_ENT_PREV_APP", QStringLiteral("TX_ENTRADA_PREVISTA_PUBLIC_APP"),
                 r.ok ? QVariant(texto) : QVariant());
    return r.ok ? QStringLiteral("OK") : QString();
}

QString RetornaEntradaPrevistaProduto(int idProduto)
{
    QString texto;
    for (Rows r = platform::db::open(shared::mainConnection().IBTransaction,
                                     QStringLiteral("select mci.qt_produto, mc.ds_prazo_entrega, cp.ds_unidade"
                                                    " from mov_nf_comercio_item mci"
                                                    " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                                    " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
                                                    " where mc.id_tp_mov_estoque = 3 and mci.id_produto = :id"
                                                    " order by mci.id_nf_comercio_item"),
                                     {{"id", idProduto}});
         !r.eof(); r.next()) {
        const platform::Decimal qt = r["QT_PRODUTO"].isNull() ? platform::Decimal() : r["QT_PRODUTO"].asDecimal();
        QString numero = qt.toBrazilian(2, false);
        if (numero.contains(QLatin1Char(','))) {
            while (numero.endsWith(QLatin1Char('0')))
                numero.chop(1);
            if (numero.endsWith(QLatin1Char(',')))
                numero.chop(1);
        }
        texto += QStringLiteral("Entrada prevista de ") + numero + QLatin1Char(' ') + r["DS_UNIDADE"].asString().trimmed() +
                 QStringLiteral(" em ") + r["DS_PRAZO_ENTREGA"].asString().trimmed() + QStringLiteral("; ");
    }
    return texto.trimmed();
}

}  // namespace people
