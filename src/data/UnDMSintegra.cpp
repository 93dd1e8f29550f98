#include "data/UnDMSintegra.h"

#include "data/UnCamposConsulta.h"
#include "data/UnDmDezeridi.h"
#include "shared/MainConnection.h"

using data::CampoConsulta;
using platform::db::DataSet;
using platform::db::FieldType;

TdmSintegra* dmSintegra = nullptr;

namespace {

constexpr FieldType kSintegraInteiro = FieldType::Integer;
constexpr FieldType kSintegraTexto = FieldType::VarChar;
constexpr FieldType kSintegraDecimal = FieldType::Numeric;
constexpr FieldType kSintegraData = FieldType::Date;

void preparaConsultaSintegra(DataSet& ds, const char* nome, const QString& sql)
{
    auto& c = shared::mainConnection();
    ds.setDatabase(&c.IBDezeridi);
    ds.setTransaction(&c.IBTransaction);
    ds.objectName = QString::fromLatin1(nome);
    ds.setSql(sql);
    ds.cachedUpdates = false;
    ds.setUpdateObject(false);
}

// The items with their operation, the other party, the operation's city and
// state and the operation type.
const char* const kJuncaoSintegra = " from mov_nf_comercio_item i"
                                    " join mov_nf_comercio nf on nf.id_nf_comercio = i.id_nf_comercio"
                                    " join cad_pessoa p on p.id_pessoa = nf.id_destinatario_remetente"
                                    " left join tab_cidade c on c.id_cidade = nf.id_cidade"
                                    " left join tab_estado e on e.sg_estado = c.sg_estado"
                                    " join tab_nat_operacao n on n.id_nat_operacao = nf.id_nat_operacao";

}  // namespace

TdmSintegra::TdmSintegra()
{
    auto& cx = shared::mainConnection();
    IBQ_GEN.setDatabase(&cx.IBDezeridi);
    IBQ_GEN.setTransaction(&cx.IBTransaction);
    const QString juncao = QString::fromLatin1(kJuncaoSintegra);

    preparaConsultaSintegra(IBQ_NOSSA_EMPRESA, "IBQ_NOSSA_EMPRESA",
                            QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ct_empresa = 'S' order by nm_pesquisa"));
    data::declaraCamposConsulta(IBQ_NOSSA_EMPRESA, {{"ID_PESSOA", kSintegraInteiro}, {"NM_PESQUISA", kSintegraTexto, 40}});

    preparaConsultaSintegra(IBQ_EMPRESA, "IBQ_EMPRESA", QStringLiteral("select * from cad_pessoa where id_pessoa = :id_pessoa"));
    preparaConsultaSintegra(IBQ_ENDERECO, "IBQ_ENDERECO",
                            QStringLiteral("select e.*, c.id_cidade as id_cidade1, c.nm_cidade, c.sg_estado from cad_end_pessoa e"
                                           " join tab_cidade c on c.id_cidade = e.id_cidade"
                                           " where e.id_pessoa = :id_pessoa and e.st_fatura = 'S'"));

    preparaConsultaSintegra(
        IBQ_CONTATO_PESSOA, "IBQ_CONTATO_PESSOA",
        QStringLiteral("select id_contato_pessoa, id_pessoa, no_fone, nm_contato, nm_e_mail, st_fone_principal, st_fax_principal,"
                       " st_email_principal, st_contato_cobranca, dt_nascimento, ds_departamento, st_contato_comercial"
                       " from cad_contato_pessoa where id_pessoa = :id_pessoa and st_fax_principal = 'S'"));
    data::declaraCamposConsulta(IBQ_CONTATO_PESSOA, {{"ID_CONTATO_PESSOA", kSintegraInteiro},
                                                     {"ID_PESSOA", kSintegraInteiro},
                                                     {"NO_FONE", kSintegraTexto, 20},
                                                     {"NM_CONTATO", kSintegraTexto, 40},
                                                     {"NM_E_MAIL", kSintegraTexto, 50},
                                                     {"ST_FONE_PRINCIPAL", kSintegraTexto, 1},
                                                     {"ST_FAX_PRINCIPAL", kSintegraTexto, 1},
                                                     {"ST_EMAIL_PRINCIPAL", kSintegraTexto, 1},
                                                     {"ST_CONTATO_COBRANCA", kSintegraTexto, 1},
                                                     {"DT_NASCIMENTO", kSintegraData},
                                                     {"DS_DEPARTAMENTO", kSintegraTexto, 30},
                                                     {"ST_CONTATO_COMERCIAL", kSintegraTexto, 1}});

    preparaConsultaSintegra(
        IBQ_NF_COMERCIO, "IBQ_NF_COMERCIO",
        QStringLiteral("select p.no_cnpj_cpf, p.no_ie_rg, nf.dt_sintegra, c.sg_estado, nf.id_modelo_doc_fiscal, nf.ds_serie_nf,"
                       " nf.nr_nota_fiscal, i.cd_cfop, n.st_nota_empresa, sum(i.vl_total_ajustado) as valor_total,"
                       " sum(i.vl_base_total_icms) as base_calculo_icms, sum(i.vl_icms) as valor_icms,"
                       " sum(i.vl_base_isento_icms) as base_isento_icms, sum(i.vl_base_outras_icms) as base_outras_icms,"
                       " i.po_aliq_icms, nf.id_st_nf, p.tp_pessoa, coalesce(n.st_nfe_denegada, 'N') as st_nfe_denegada,"
                       " p.cd_pessoa, e.id_st_estado")
            + juncao
            + QStringLiteral(" group by p.no_cnpj_cpf, p.no_ie_rg, nf.dt_sintegra, c.sg_estado, nf.id_modelo_doc_fiscal,"
                             " nf.ds_serie_nf, nf.nr_nota_fiscal, i.cd_cfop, n.st_nota_empresa, i.po_aliq_icms, nf.id_st_nf,"
                             " p.tp_pessoa, n.st_nfe_denegada, p.cd_pessoa, e.id_st_estado"));
    data::declaraCamposConsulta(IBQ_NF_COMERCIO, {{"NO_CNPJ_CPF", kSintegraTexto, 14},
                                                  {"NO_IE_RG", kSintegraTexto, 18},
                                                  {"DT_SINTEGRA", kSintegraData},
                                                  {"SG_ESTADO", kSintegraTexto, 2},
                                                  {"ID_MODELO_DOC_FISCAL", kSintegraInteiro},
                                                  {"DS_SERIE_NF", kSintegraTexto, 3},
                                                  {"NR_NOTA_FISCAL", kSintegraInteiro},
                                                  {"CD_CFOP", kSintegraTexto, 4},
                                                  {"ST_NOTA_EMPRESA", kSintegraTexto, 1},
                                                  {"VALOR_TOTAL", kSintegraDecimal, 18, 2},
                                                  {"BASE_CALCULO_ICMS", kSintegraDecimal, 18, 2},
                                                  {"VALOR_ICMS", kSintegraDecimal, 18, 2},
                                                  {"BASE_ISENTO_ICMS", kSintegraDecimal, 18, 2},
                                                  {"BASE_OUTRAS_ICMS", kSintegraDecimal, 18, 2},
                                                  {"PO_ALIQ_ICMS", kSintegraDecimal, 4, 2},
                                                  {"ID_ST_NF", kSintegraInteiro},
                                                  {"TP_PESSOA", kSintegraTexto, 1},
                                                  {"ST_NFE_DENEGADA", kSintegraTexto, 1},
                                                  {"CD_PESSOA", kSintegraTexto, 15},
                                                  {"ID_ST_ESTADO", kSintegraInteiro}});

    preparaConsultaSintegra(
        IBQ_NF_COMERCIO_51, "IBQ_NF_COMERCIO_51",
        QStringLiteral("select p.no_cnpj_cpf, p.no_ie_rg, nf.dt_sintegra, c.sg_estado, nf.ds_serie_nf, nf.nr_nota_fiscal,"
                       " i.cd_cfop, p.tp_pessoa, sum(i.vl_total_ajustado) as valor_total, sum(i.vl_ipi) as valor_ipi,"
                       " sum(i.vl_base_isento_ipi) as base_isento_ipi, sum(i.vl_base_outras_ipi) as base_outras_ipi,"
                       " nf.id_st_nf, coalesce(n.st_nfe_denegada, 'N') as st_nfe_denegada"
                       " from mov_nf_comercio_item i"
                       " join mov_nf_comercio nf on nf.id_nf_comercio = i.id_nf_comercio"
                       " join cad_pessoa p on p.id_pessoa = nf.id_destinatario_remetente"
                       " left join tab_cidade c on c.id_cidade = nf.id_cidade"
                       " join tab_nat_operacao n on n.id_nat_operacao = nf.id_nat_operacao"
                       " group by p.no_cnpj_cpf, p.no_ie_rg, nf.dt_sintegra, c.sg_estado, nf.ds_serie_nf, nf.nr_nota_fiscal,"
                       " i.cd_cfop, p.tp_pessoa, nf.id_st_nf, n.st_nfe_denegada"));
    data::declaraCamposConsulta(IBQ_NF_COMERCIO_51, {{"NO_CNPJ_CPF", kSintegraTexto, 14},
                                                     {"NO_IE_RG", kSintegraTexto, 18},
                                                     {"DT_SINTEGRA", kSintegraData},
                                                     {"SG_ESTADO", kSintegraTexto, 2},
                                                     {"DS_SERIE_NF", kSintegraTexto, 3},
                                                     {"NR_NOTA_FISCAL", kSintegraInteiro},
                                                     {"CD_CFOP", kSintegraTexto, 4},
                                                     {"TP_PESSOA", kSintegraTexto, 1},
                                                     {"VALOR_TOTAL", kSintegraDecimal, 18, 2},
                                                     {"VALOR_IPI", kSintegraDecimal, 18, 2},
                                                     {"BASE_ISENTO_IPI", kSintegraDecimal, 18, 2},
                                                     {"BASE_OUTRAS_IPI", kSintegraDecimal, 18, 2},
                                                     {"ID_ST_NF", kSintegraInteiro},
                                                     {"ST_NFE_DENEGADA", kSintegraTexto, 1}});

    // The expenses: freight, insurance and other amounts of the items,
    // rounded to cents, times the operation's Sintegra factor.
    preparaConsultaSintegra(
        IBQ_NF_COMERCIO_53, "IBQ_NF_COMERCIO_53",
        QStringLiteral("select p.no_cnpj_cpf, p.no_ie_rg, nf.dt_sintegra, c.sg_estado, nf.id_modelo_doc_fiscal, nf.ds_serie_nf,"
                       " nf.nr_nota_fiscal, i.cd_cfop, n.st_nota_empresa, p.tp_pessoa, nf.id_st_nf,"
                       " sum(i.vl_base_icms_subst) as base_calculo_icms_st, sum(i.vl_icms_subst) as valor_icms_st,"
                       " coalesce(n.st_nfe_denegada, 'N') as st_nfe_denegada, p.cd_pessoa, e.id_st_estado,"
                       " cast(round(sum(coalesce(i.vl_frete_ajustado, 0) + coalesce(i.vl_seguro_ajustado, 0)"
                       " + coalesce(i.vl_outras_ajustado, 0)), 2) * nf.vl_fator_sintegra as numeric(18,4)) as despesas")
            + juncao
            + QStringLiteral(" where 0=1"
                             " group by p.no_cnpj_cpf, p.no_ie_rg, nf.dt_sintegra, c.sg_estado, nf.id_modelo_doc_fiscal,"
                             " nf.ds_serie_nf, nf.nr_nota_fiscal, i.cd_cfop, n.st_nota_empresa, p.tp_pessoa, nf.id_st_nf,"
                             " n.st_nfe_denegada, p.cd_pessoa, e.id_st_estado, nf.vl_fator_sintegra"));
    data::declaraCamposConsulta(IBQ_NF_COMERCIO_53, {{"NO_CNPJ_CPF", kSintegraTexto, 14},
                                                     {"NO_IE_RG", kSintegraTexto, 18},
                                                     {"DT_SINTEGRA", kSintegraData},
                                                     {"SG_ESTADO", kSintegraTexto, 2},
                                                     {"ID_MODELO_DOC_FISCAL", kSintegraInteiro},
                                                     {"DS_SERIE_NF", kSintegraTexto, 3},
                                                     {"NR_NOTA_FISCAL", kSintegraInteiro},
                                                     {"CD_CFOP", kSintegraTexto, 4},
                                                     {"ST_NOTA_EMPRESA", kSintegraTexto, 1},
                                                     {"TP_PESSOA", kSintegraTexto, 1},
                                                     {"ID_ST_NF", kSintegraInteiro},
                                                     {"BASE_CALCULO_ICMS_ST", kSintegraDecimal, 18, 2},
                                                     {"VALOR_ICMS_ST", kSintegraDecimal, 18, 2},
                                                     {"ST_NFE_DENEGADA", kSintegraTexto, 1},
                                                     {"CD_PESSOA", kSintegraTexto, 15},
                                                     {"ID_ST_ESTADO", kSintegraInteiro},
                                                     {"DESPESAS", kSintegraDecimal, 18, 4}});

    preparaConsultaSintegra(
        IBQ_NF_COMERCIO_54, "IBQ_NF_COMERCIO_54",
        QStringLiteral("select i.id_nf_comercio, p.no_cnpj_cpf, nf.id_modelo_doc_fiscal, nf.ds_serie_nf, nf.nr_nota_fiscal,"
                       " i.cd_cfop, i.cd_situacao_tributaria, i.no_item, pr.cd_produto, i.qt_produto, i.vl_total,"
                       " i.vl_base_total_icms, i.vl_base_icms_subst, i.vl_ipi, i.po_aliq_icms, pr.cd_produto_fab,"
                       " i.vl_desconto, nf.vl_produtos"
                       " from mov_nf_comercio_item i"
                       " join mov_nf_comercio nf on nf.id_nf_comercio = i.id_nf_comercio"
                       " join cad_pessoa p on p.id_pessoa = nf.id_destinatario_remetente"
                       " left join cad_produto pr on pr.id_produto = i.id_produto"
                       " order by p.no_cnpj_cpf, nf.ds_serie_nf, nf.nr_nota_fiscal, i.no_item"));
    data::declaraCamposConsulta(IBQ_NF_COMERCIO_54, {{"ID_NF_COMERCIO", kSintegraInteiro},
                                                     {"NO_CNPJ_CPF", kSintegraTexto, 14},
                                                     {"ID_MODELO_DOC_FISCAL", kSintegraInteiro},
                                                     {"DS_SERIE_NF", kSintegraTexto, 3},
                                                     {"NR_NOTA_FISCAL", kSintegraInteiro},
                                                     {"CD_CFOP", kSintegraTexto, 4},
                                                     {"CD_SITUACAO_TRIBUTARIA", kSintegraTexto, 4},
                                                     {"NO_ITEM", kSintegraInteiro},
                                                     {"CD_PRODUTO", kSintegraTexto, 13},
                                                     {"QT_PRODUTO", kSintegraDecimal, 9, 3},
                                                     {"VL_TOTAL", kSintegraDecimal, 18, 2},
                                                     {"VL_BASE_TOTAL_ICMS", kSintegraDecimal, 18, 2},
                                                     {"VL_BASE_ICMS_SUBST", kSintegraDecimal, 18, 2},
                                                     {"VL_IPI", kSintegraDecimal, 18, 2},
                                                     {"PO_ALIQ_ICMS", kSintegraDecimal, 4, 2},
                                                     {"CD_PRODUTO_FAB", kSintegraTexto, 13},
                                                     {"VL_DESCONTO", kSintegraDecimal, 18, 2},
                                                     {"VL_PRODUTOS", kSintegraDecimal, 18, 2}});

    preparaConsultaSintegra(
        IBQ_REGISTRO_60, "IBQ_REGISTRO_60",
        QStringLiteral("select no_ecf, dt_emissao, no_pdv_serie, tp_modelo_doc_fiscal, min(no_contador_inicial) as no_contador_inicial,"
                       " min(no_contador_final) as no_contador_final, no_reducao_z, no_reinicio, vl_venda_bruta, vl_total_geral"
                       " from mov_pdv_resumo where vl_total_geral > 0"
                       " group by no_ecf, dt_emissao, no_pdv_serie, tp_modelo_doc_fiscal, no_reducao_z, no_reinicio,"
                       " vl_venda_bruta, vl_total_geral"
                       " order by no_ecf, dt_emissao, no_pdv_serie"));
    data::declaraCamposConsulta(IBQ_REGISTRO_60, {{"NO_ECF", kSintegraInteiro},
                                                  {"DT_EMISSAO", kSintegraData},
                                                  {"NO_PDV_SERIE", kSintegraTexto, 20},
                                                  {"TP_MODELO_DOC_FISCAL", kSintegraTexto, 2},
                                                  {"NO_CONTADOR_INICIAL", kSintegraInteiro},
                                                  {"NO_CONTADOR_FINAL", kSintegraInteiro},
                                                  {"NO_REDUCAO_Z", kSintegraInteiro},
                                                  {"NO_REINICIO", kSintegraInteiro},
                                                  {"VL_VENDA_BRUTA", kSintegraDecimal, 18, 2},
                                                  {"VL_TOTAL_GERAL", kSintegraDecimal, 18, 2}});

    preparaConsultaSintegra(IBQ_REGISTRO_60A, "IBQ_REGISTRO_60A", QStringLiteral("select * from mov_pdv_tributos"));
    data::declaraCamposConsulta(IBQ_REGISTRO_60A, {{"ID_PDV_TRIBUTOS", kSintegraInteiro},
                                                   {"DT_EMISSAO", kSintegraData},
                                                   {"NO_PDV_SERIE", kSintegraTexto, 20},
                                                   {"CD_SITUACAO_TRIB", kSintegraTexto, 4},
                                                   {"VL_ACUMULADO", kSintegraDecimal, 18, 2}});

    // Products of the items of numbered fiscal documents past situation 2.
    preparaConsultaSintegra(
        IBQ_NF_COMERCIO_75, "IBQ_NF_COMERCIO_75",
        QStringLiteral("select distinct pr.cd_produto, pr.ds_codigo_ipi, pr.nm_produto, pr.ds_unidade, pr.po_aliquota_ipi,"
                       " pr.vl_custo, pr.id_grupo_icms, pr.id_produto, pr.cd_produto_fab"
                       " from mov_nf_comercio_item i"
                       " join mov_nf_comercio nf on nf.id_nf_comercio = i.id_nf_comercio"
                       " join cad_produto pr on pr.id_produto = i.id_produto"
                       " where nf.id_modelo_doc_fiscal is not null and nf.nr_nota_fiscal > 0 and nf.id_st_nf > 2"));
    data::declaraCamposConsulta(IBQ_NF_COMERCIO_75, {{"CD_PRODUTO", kSintegraTexto, 13},
                                                     {"DS_CODIGO_IPI", kSintegraTexto, 10},
                                                     {"NM_PRODUTO", kSintegraTexto, 100},
                                                     {"DS_UNIDADE", kSintegraTexto, 3},
                                                     {"PO_ALIQUOTA_IPI", kSintegraDecimal, 4, 2},
                                                     {"VL_CUSTO", kSintegraDecimal, 18, 4},
                                                     {"ID_GRUPO_ICMS", kSintegraInteiro},
                                                     {"ID_PRODUTO", kSintegraInteiro},
                                                     {"CD_PRODUTO_FAB", kSintegraTexto, 13}});

    if (cx.IBDezeridi.connected())
        DeclaraCampos();
}

void TdmSintegra::DeclaraCampos()
{
    if (declarados_)
        return;
    data::declareTableFields(IBQ_EMPRESA, QStringLiteral("CAD_PESSOA"));
    data::declareTableFields(IBQ_ENDERECO, QStringLiteral("CAD_END_PESSOA"));
    data::declaraCamposConsulta(
        IBQ_ENDERECO, {{"ID_CIDADE1", kSintegraInteiro}, {"NM_CIDADE", kSintegraTexto, 30}, {"SG_ESTADO", kSintegraTexto, 2}});
    for (DataSet* ds : {&IBQ_EMPRESA, &IBQ_ENDERECO})
        for (const auto& d : ds->fieldDefs())
            ds->fieldDef(d.name).readOnly = true;
    declarados_ = true;
}
