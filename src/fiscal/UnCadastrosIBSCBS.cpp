#include "fiscal/UnCadastrosIBSCBS.h"

#include "platform/db/Sql.h"

#include <QUrl>

namespace fiscal {

std::optional<ClassificacaoIBSCBS> LeClassificacaoIBSCBS(platform::db::Transaction& tr, int idClassificacao)
{
    // A classification without a rate type (the installation rows have
    // none) is shown all the same.
    platform::db::Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select fc.id_class_trib_ibs_cbs, fc.cd_class_trib_ibs_cbs, fc.nm_class_trib_ibs_cbs,"
                       " fc.ds_class_trib_ibs_cbs, fc.po_red_ibs, fc.po_red_cbs, tot.ds_opcao_tabela as ds_tipo_aliquota,"
                       " fi.cd_cst_ibs_cbs, fi.ds_cst_ibs_cbs, fi.id_cst_ibs_cbs, fi.ind_gibscbs, fi.ind_gred,"
                       " fi.ind_gdif, fi.ind_gajustecompet"
                       " from fix_class_trib_ibs_cbs fc"
                       " left join tab_opcao_tabela tot on (tot.id_opcao_tabela = fc.id_tipo_aliquota)"
                       " left join fix_cst_ibs_cbs fi on (fi.id_cst_ibs_cbs = fc.id_cst_ibs_cbs)"
                       " where fc.id_class_trib_ibs_cbs = :id"),
        {{QStringLiteral("id"), idClassificacao}});
    if (r.eof())
        return std::nullopt;
    ClassificacaoIBSCBS c;
    c.id = r[0].asInteger();
    c.codigo = r[1].asString().trimmed();
    c.nome = r[2].asString();
    c.descricao = r[3].asString();
    c.reducaoIBS = r[4].asDecimal();
    c.reducaoCBS = r[5].asDecimal();
    c.tipoAliquota = r[6].asString();
    c.cstCodigo = r[7].asString().trimmed();
    c.cstDescricao = r[8].asString();
    c.idCst = r[9].asInteger();
    c.indGIBSCBS = r[10].asString().trimmed();
    c.indGRed = r[11].asString().trimmed();
    c.indGDif = r[12].asString().trimmed();
    c.indGAjusteCompet = r[13].asString().trimmed();
    return c;
}

QString SqlCadastroCSTIBSCBS() { return QStringLiteral("select * from fix_cst_ibs_cbs order by cd_cst_ibs_cbs"); }

QString SqlCadastroClassificacaoIBSCBS()
{
    return QStringLiteral(
        "select fc.*, fi.cd_cst_ibs_cbs, fi.ds_cst_ibs_cbs, tot.ds_opcao_tabela as ds_tipo_aliquota"
        " from fix_class_trib_ibs_cbs fc"
        " left join fix_cst_ibs_cbs fi on (fi.id_cst_ibs_cbs = fc.id_cst_ibs_cbs)"
        " left join tab_opcao_tabela tot on (tot.id_opcao_tabela = fc.id_tipo_aliquota)"
        " order by fc.cd_class_trib_ibs_cbs");
}

QString SqlCadastroRegrasIBSCBS() { return QStringLiteral("select * from TAB_REGRA_IBS_CBS"); }

QString SqlListaClassificacoesIBSCBS()
{
    return QStringLiteral("select id_class_trib_ibs_cbs, cd_class_trib_ibs_cbs from fix_class_trib_ibs_cbs"
                          " order by cd_class_trib_ibs_cbs");
}

QString SqlListaGruposIBSCBS()
{
    return QStringLiteral("select tg.id_grupo_ibs_cbs, tg.ds_grupo_ibs_cbs from tab_grupo_ibs_cbs tg order by tg.ds_grupo_ibs_cbs");
}

QString SqlListaRegimesTributarios()
{
    return QStringLiteral("select id_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = 57"
                          " order by ds_opcao_tabela");
}

QString EnderecoLeiClassificacao(const QString& link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QString();
    const QString esquema = url.scheme().toLower();
    if (esquema != QLatin1String("http") && esquema != QLatin1String("https"))
        return QString();
    return url.toString();
}

}  // namespace fiscal
