#include "fiscal/UnCadastrosICMS.h"

#include "people/UnAppForcaVenda.h"
#include "people/UnAppForcaVendaRegistros.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"

#include <QUrl>
#include <utility>
#include <vector>

namespace fiscal {

namespace {

// The shown row's values of the columns, in order.
std::vector<std::pair<QString, QVariant>> copiaColunasICMS(platform::db::DataSet& ds, std::initializer_list<const char*> colunas)
{
    std::vector<std::pair<QString, QVariant>> valores;
    for (const char* c : colunas) {
        const QString nome = QString::fromLatin1(c);
        valores.emplace_back(nome, ds.fieldValue(nome));
    }
    return valores;
}

}  // namespace

void DuplicaRegraICMS(platform::db::DataSet& ds)
{
    const auto valores = copiaColunasICMS(
        ds, {"DS_REGRA_ICMS", "CD_CSOSN", "ST_CARGA_MEDIA", "ST_BASE_REAL_ICMS_ST", "ST_USAR_ALIQ_EFET_ICMS_DIFAL",
             "CD_CST_IPI", "CD_CST_PIS", "CD_CST_COFINS", "TX_MSG_FISCO", "CD_BENEF", "CD_ENQUADRAMENTO_IPI",
             "ST_EXISTE_CONVENIO_PROTOCOLO", "ID_TRIBUT_ICMS", "PO_ALIQ_ICMS", "PO_REDUCAO_BC_ICMS", "PO_REDUCAO_ICMS",
             "PO_ALIQ_ICMS_ST", "PO_REDUCAO_ICMS_ST", "PO_VAL_AGREGADO", "PO_ICMS_UF_DEST"});
    if (ds.state() == platform::db::DataSetState::Edit || ds.state() == platform::db::DataSetState::Insert)
        ds.post();
    ds.insert();
    for (const auto& [coluna, valor] : valores)
        ds.setFieldValue(coluna, valor);
}

void DuplicaRegraGrupoICMS(platform::db::DataSet& ds)
{
    if (ds.state() == platform::db::DataSetState::Edit || ds.state() == platform::db::DataSetState::Insert)
        ds.post();
    const auto valores = copiaColunasICMS(
        ds, {"ID_GRUPO_ICMS", "CD_NAT_OPERACAO", "ID_REGRA_ICMS", "CD_SG_ESTADO", "NO_PRIORIDADE", "DT_VALIDADE_INICIAL",
             "DT_VALIDADE_FINAL", "CD_ORIGEM_MERC", "CD_SG_ESTADO_ORIGEM", "CT_CONTRIBUINTE_ICMS", "ID_REGIME_TRIBUT_EMIT",
             "ID_REGIME_TRIBUT_DEST", "ST_FIXAR_PRIORIDADE", "CT_CONSUMIDOR_REVENDEDOR"});
    ds.insert();
    for (const auto& [coluna, valor] : valores) {
        if (valor.isNull())
            continue;
        const bool chave = coluna.startsWith(QLatin1String("ID_"));
        if (chave && valor.toInt() == 0)
            continue;
        if (!chave && valor.typeId() == QMetaType::QString && valor.toString().trimmed().isEmpty())
            continue;
        ds.setFieldValue(coluna, valor);
    }
}

void AtualizaGrupoICMSApp(int idGrupo)
{
    people::VerificaAppForcaVendaHabilitado();
    auto& tr = shared::mainConnection().IBT_Gen;
    platform::db::Rows g = platform::db::open(
        tr, QStringLiteral("select id_app_forca_venda, ds_grupo_icms from tab_grupo_icms where id_grupo_icms = :id"),
        {{QStringLiteral("id"), idGrupo}});
    if (g.eof())
        return;
    const QString idApp = g[0].asString().trimmed();
    const QString nome = g[1].asString();
    if (idApp.isEmpty())
        people::IncluiGrupoICMSAppForcaVenda(idGrupo, nome);
    else
        people::AlteraGrupoICMSAppForcaVenda(idGrupo, idApp, nome);
}

void ExcluiGrupoICMSApp(int idGrupo)
{
    people::VerificaAppForcaVendaHabilitado();
    auto& tr = shared::mainConnection().IBT_Gen;
    platform::db::Rows g = platform::db::open(
        tr, QStringLiteral("select id_app_forca_venda, st_situacao_app from tab_grupo_icms where id_grupo_icms = :id"),
        {{QStringLiteral("id"), idGrupo}});
    const QString idApp = g.eof() ? QString() : g[0].asString().trimmed();
    const QString situacao = g.eof() ? QString() : g[1].asString().trimmed();
    if (situacao.isEmpty())
        platform::ui::refuse(QStringLiteral("Este registro não foi cadastrado no APP"), platform::ui::Icon::Error);
    if (situacao == QLatin1String("4"))
        platform::ui::refuse(QStringLiteral("Este registro já foi excluído no APP"), platform::ui::Icon::Error);
    if (!idApp.isEmpty())
        people::ExcluiGrupoICMSAppForcaVenda(idGrupo, idApp);
}

bool PodeExcluirGrupoICMSApp(const QString& situacao)
{
    const QString s = situacao.trimmed();
    return !s.isEmpty() && s != QLatin1String("E");
}

QString EnderecoAjudaOrigemMercadoria()
{
    const QUrl url(shared::settingValue(QStringLiteral("Ajuda/OrigemMercadoria")).trimmed());
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return QString();
    return url.toString();
}

QString SqlListaICMS(ListaICMS lista)
{
    // The list numbers of each choice in tab_opcao_tabela.
    switch (lista) {
    case ListaICMS::CSOSN:
        return QStringLiteral("select cd_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = 91 order by ds_opcao_tabela");
    case ListaICMS::CSTIPI:
        return QStringLiteral("select cd_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = 88 order by ds_opcao_tabela");
    case ListaICMS::CSTPIS:
        return QStringLiteral("select cd_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = 89 order by ds_opcao_tabela");
    case ListaICMS::CSTCOFINS:
        return QStringLiteral("select cd_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = 90 order by ds_opcao_tabela");
    case ListaICMS::RegimeEmitente:
        return QStringLiteral("select id_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = 57 order by ds_opcao_tabela");
    case ListaICMS::RegimeDestinatario:
        return QStringLiteral("select id_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = 76 order by ds_opcao_tabela");
    }
    return {};
}

QString ExplicacaoTributacaoICMS(int idTributIcms)
{
    return platform::db::scalarOr<QString>(shared::mainConnection().IBTransaction,
                                           QStringLiteral("select tx_tribut_icms from fix_tribut_icms where id_tribut_icms = :id"),
                                           {{QStringLiteral("id"), idTributIcms}}, QString())
        .trimmed();
}

}  // namespace fiscal
