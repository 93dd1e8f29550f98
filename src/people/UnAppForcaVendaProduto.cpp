#include "people/UnAppForcaVendaProduto.h"
#include "people/UnAppForcaVendaRegistros.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <QUuid>

using platform::db::Params;
using platform::db::Rows;

namespace people {

namespace {

QByteArray appProdJsonTexto(const char* membro, const QString& texto)
{
    return QByteArray("{\"") + membro + "\":" + EscapaTextoJSON(texto).toUtf8() + "}";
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
    const RespostaAppForcaVenda r = ChamaAppForcaVenda(QStringLiteral("POST"), QStringLiteral("/Categorias"), CorpoNomeApp(nome),
                                                       LeituraRespostaApp::PorNome, TextoSucessoApp(OperacaoApp::Inclusao));
    GravaOperacaoApp("TAB_GRUPO_PRODUTO", "ID_GR_PRODUTO", idGrupo, OperacaoApp::Inclusao, r);
    return r.ok ? QStringLiteral("OK") : QString();
}

QString AlteraCategoriaAppForcaVenda(int idGrupo, const QString& idApp, const QString& nome)
{
    const RespostaAppForcaVenda r =
        ChamaAppForcaVenda(QStringLiteral("PUT"), CaminhoAppForcaVenda(QStringLiteral("/Categorias"), idApp), CorpoNomeApp(nome),
                           LeituraRespostaApp::PorNome, QStringLiteral("Registro atualizado com sucesso"));
    GravaOperacaoApp("TAB_GRUPO_PRODUTO", "ID_GR_PRODUTO", idGrupo, OperacaoApp::Alteracao, r, idApp);
    return r.ok ? QStringLiteral("OK") : QString();
}

QString ExcluiCategoriaAppForcaVenda(int idGrupo, const QString& idApp)
{
    const RespostaAppForcaVenda r =
        ChamaAppForcaVenda(QStringLiteral("DELETE"), CaminhoAppForcaVenda(QStringLiteral("/Categorias"), idApp), {},
                           LeituraRespostaApp::PorPosicao, TextoSucessoApp(OperacaoApp::Exclusao));
    GravaOperacaoApp("TAB_GRUPO_PRODUTO", "ID_GR_PRODUTO", idGrupo, OperacaoApp::Exclusao, r, idApp);
    return r.ok ? QStringLiteral("OK") : QString();
}

QString IncluiProdutoAppForcaVenda(int idProduto)
{
    QByteArray fronteira;
    const QByteArray corpo = appProdFormulario(idProduto, fronteira);
    const RespostaAppForcaVenda r =
        ChamaAppForcaVenda(QStringLiteral("POST"), QStringLiteral("/produtos"), corpo, LeituraRespostaApp::PorNome,
                           TextoSucessoApp(OperacaoApp::Inclusao),
                           QStringLiteral("multipart/form-data; boundary=") + QString::fromLatin1(fronteira));
    GravaOperacaoApp("CAD_PRODUTO", "ID_PRODUTO", idProduto, OperacaoApp::Inclusao, r);
    return r.ok ? QStringLiteral("OK") : QString();
}

QString AlteraProdutoAppForcaVenda(int idProduto, const QString& idApp)
{
    QByteArray fronteira;
    const QByteArray corpo = appProdFormulario(idProduto, fronteira);
    const RespostaAppForcaVenda r =
        ChamaAppForcaVenda(QStringLiteral("PUT"), CaminhoAppForcaVenda(QStringLiteral("/produtos"), idApp), corpo,
                           LeituraRespostaApp::PorNome, TextoSucessoApp(OperacaoApp::Alteracao),
                           QStringLiteral("multipart/form-data; boundary=") + QString::fromLatin1(fronteira));
    // The product's update never rewrites its app id.
    GravaResultadoApp({"CAD_PRODUTO", "ID_PRODUTO", idProduto, r.ok, r.mensagem, r.ok ? APP_ALTERADO : APP_FALHA_ALTERACAO});
    return r.ok ? QStringLiteral("OK") : QString();
}

QString ExcluiProdutoAppForcaVenda(int idProduto, const QString& idApp)
{
    const RespostaAppForcaVenda r =
        ChamaAppForcaVenda(QStringLiteral("DELETE"), CaminhoAppForcaVenda(QStringLiteral("/produtos"), idApp), {},
                           LeituraRespostaApp::PorPosicao, TextoSucessoApp(OperacaoApp::Exclusao));
    GravaOperacaoApp("CAD_PRODUTO", "ID_PRODUTO", idProduto, OperacaoApp::Exclusao, r, idApp);
    return r.ok ? QStringLiteral("OK") : QString();
}

QString AtualizaEstoqueAppForcaVenda(int idProduto, qint64 quantidade, const QString& idApp)
{
    const RespostaAppForcaVenda r = ChamaAppForcaVenda(
        QStringLiteral("PATCH"), CaminhoAppForcaVenda(QStringLiteral("/produtos"), idApp) + QStringLiteral("/estoque"),
        QByteArray("{\"estoque\":") + QByteArray::number(quantidade) + "}", LeituraRespostaApp::PorNome,
        QStringLiteral("Estoque atualizado com sucesso"));
    ResultadoApp g{"CAD_PRODUTO", "ID_PRODUTO", idProduto, r.ok, r.mensagem};
    g.colunaRetorno = "DS_RETORNO_API_ESTOQUE_APP";
    g.colunaMensagem = "DS_MENSAGEM_API_ESTOQUE_APP";
    g.colunaExtra = "QT_ESTOQUE_PUBLICADO_APP";
    g.valorExtra = r.ok ? QVariant(quantidade) : QVariant();
    GravaResultadoApp(g);
    return r.ok ? QStringLiteral("OK") : QString();
}

QString AtualizaEntradaPrevistaAppForcaVenda(int idProduto, const QString& texto, const QString& idApp)
{
    const RespostaAppForcaVenda r = ChamaAppForcaVenda(
        QStringLiteral("PATCH"), CaminhoAppForcaVenda(QStringLiteral("/produtos"), idApp) + QStringLiteral("/estoque"),
        appProdJsonTexto("infos_estoque", texto), LeituraRespostaApp::PorNome,
        QStringLiteral("Entrada prevista atualizada com sucesso"));
    ResultadoApp g{"CAD_PRODUTO", "ID_PRODUTO", idProduto, r.ok, r.mensagem};
    g.colunaRetorno = "DS_RETORNO_API_ENT_PREV_APP";
    g.colunaMensagem = "DS_MENSAGEM_API_ENT_PREV_APP";
    g.colunaExtra = "TX_ENTRADA_PREVISTA_PUBLIC_APP";
    g.valorExtra = r.ok ? QVariant(texto) : QVariant();
    GravaResultadoApp(g);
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
