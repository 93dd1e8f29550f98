/*
 * Builds the operations workbook and owns the rule for which operations are exported.
 * FiltroOperacoesDiaria returns a from and where fragment with the parameter inicio unbound.
 * GeraPlanilhaOperacoesComerciais splices its lookup joins into that fragment, puts the select
 * list before it and the order after it, binds the day and hands the query to
 * EscrevePlanilhaDiaria. The items workbook starts from the same fragment, so a change to the rule
 * reaches both workbooks.
 */
#include "integrations/UnPlanilhaOperacoesDiaria.h"

#include "platform/db/Sql.h"

#include <iterator>

namespace integrations {

namespace {

using C = CelulaDiaria;

// Columns 1 to 103 in order.
const ColunaDiaria kColunasOperacao[] = {
    {"mc.id_nf_comercio", C::Texto},
    {"emp.cd_pessoa", C::Apostrofo},
    {"nat.cd_interno", C::Apostrofo},
    {"mc.ds_serie_nf", C::Apostrofo},
    {"mc.nr_nota_fiscal", C::Texto},
    {"mc.no_pdv_serie", C::Apostrofo},
    {"mc.id_st_nf", C::Texto},
    {"dst.cd_pessoa", C::Apostrofo},
    {"mc.dt_emissao", C::Data},
    {"mc.dt_saida_entrada", C::Data},
    {"mc.vl_produtos", C::Valor},  // 11
    {"mc.vl_frete", C::Valor},
    {"mc.vl_seguro", C::Valor},
    {"mc.vl_out_despesas", C::Valor},
    {"mc.vl_ipi", C::Valor},
    {"mc.tp_desc1", C::Apostrofo},  // 16
    {"mc.tp_desc2", C::Apostrofo},
    {"mc.ds_motivo_desc1", C::Apostrofo},
    {"mc.ds_motivo_desc2", C::Apostrofo},
    {"mc.vl_desc1", C::Valor},  // 20
    {"mc.vl_desc2", C::Valor},
    {"mc.po_desconto_1", C::Valor},
    {"mc.po_desconto_2", C::Valor},
    {"mc.vl_base_icms", C::Valor},
    {"mc.vl_icms", C::Valor},
    {"mc.vl_base_icms_subst", C::Valor},
    {"mc.vl_icms_subst", C::Valor},
    {"mc.no_mes_apuracao_icms", C::Texto},  // 28
    {"mc.no_ano_apuracao_icms", C::Texto},
    {"mc.vl_servico", C::Valor},  // 30
    {"mc.vl_retencao_ir", C::Valor},
    {"mc.vl_retencao_pis", C::Valor},
    {"mc.vl_retencao_cofins", C::Valor},
    {"mc.vl_retencao_csll", C::Valor},
    {"mc.vl_iss", C::Valor},
    {"mc.vl_impostos_servico", C::Valor},
    {"mc.vl_total_nf", C::Valor},
    {"tra.cd_pessoa", C::Apostrofo},  // 38
    {"mc.ds_placa_veiculo", C::Apostrofo},
    {"mc.ds_uf_placa", C::Apostrofo},
    {"mc.id_tp_frete", C::Texto},  // 41
    {"mc.vl_frete_pago", C::Valor},
    {"mc.vl_total_peso_brut", C::Texto},
    {"mc.vl_total_peso_liq", C::Texto},
    {"mc.no_volumes", C::Texto},
    {"mc.ds_especie", C::Apostrofo},  // 46
    {"mc.ds_marca", C::Apostrofo},
    {"mc.ds_numero", C::Apostrofo},
    {"mc.ds_nosso_pedido", C::Apostrofo},
    {"mc.ds_pedido_cliente", C::Apostrofo},
    {"mc.tx_obs_nf", C::Apostrofo},
    {"mc.tx_msg_fisco", C::Apostrofo},
    {"mc.tx_informacao_impressao", C::Apostrofo},
    {"mc.tx_uso_interno", C::Apostrofo},
    {"mc.vl_comissao", C::Valor},  // 55
    {"ve1.cd_pessoa", C::Apostrofo},
    {"ve2.cd_pessoa", C::Apostrofo},
    {"ve3.cd_pessoa", C::Apostrofo},
    {"ve4.cd_pessoa", C::Apostrofo},
    {"ve5.cd_pessoa", C::Apostrofo},
    {"mc.po_comissao", C::Valor},  // 61
    {"mc.po_comissao2", C::Valor},
    {"mc.po_comissao3", C::Valor},
    {"mc.po_comissao4", C::Valor},
    {"mc.po_comissao5", C::Valor},
    {"mc.st_comissao_ad2", C::Apostrofo},  // 66
    {"mc.st_comissao_ad3", C::Apostrofo},
    {"mc.st_comissao_ad4", C::Apostrofo},
    {"mc.st_comissao_ad5", C::Apostrofo},
    {"mc.st_credito_fat", C::Apostrofo},
    {"mc.st_credito_fat2", C::Apostrofo},
    {"mc.st_credito_fat3", C::Apostrofo},
    {"mc.st_credito_fat4", C::Apostrofo},
    {"mc.st_credito_fat5", C::Apostrofo},
    {"mc.nm_contato", C::Apostrofo},  // 75
    {"mc.ds_departamento", C::Apostrofo},
    {"mc.no_fone", C::Texto},
    {"mc.no_fax", C::Texto},
    {"mc.ds_email", C::Apostrofo},
    {"mc.ds_prazo_entrega", C::Apostrofo},  // 80
    {"mc.qt_dias_garantia", C::Texto},
    {"mc.qt_dias_validade", C::Texto},
    {"mc.id_situacao_orcamento", C::Texto},
    {"mc.dt_situacao_orcamento", C::Data},
    {"mc.ds_motivo_finalizacao", C::Apostrofo},  // 85
    {"tco.cd_pessoa", C::Apostrofo},
    {"tcs.cd_pessoa", C::Apostrofo},
    {"fto.ds_tp_operacao", C::Apostrofo},
    {"ftp.ds_tp_pagto", C::Apostrofo},
    {"mc.st_gerar_sintegra", C::Apostrofo},  // 90
    {"mc.st_devolvido", C::Apostrofo},
    {"mc.vl_desconto", C::Texto},
    {"mc.vl_liquido", C::Texto},
    {"mc.dt_sintegra", C::Texto},
    {"mc.id_modelo_doc", C::Texto},  // 95
    {"mc.id_modelo_doc_fiscal", C::Texto},
    {"mc.st_calc_comissao", C::Apostrofo},
    {"mc.po_credito_fat", C::Texto},
    {"mc.po_credito_fat2", C::Texto},
    {"mc.po_credito_fat3", C::Texto},
    {"mc.po_credito_fat4", C::Texto},
    {"mc.po_credito_fat5", C::Texto},
    {"mc.st_estornar_comissao", C::Apostrofo},  // 103
};
// An entry's position is its workbook column: nat.cd_interno stands third and fills column 3. The
// assertion catches an added or lost entry but not a reordering. An entry that uses a new alias
// also needs its join in GeraPlanilhaOperacoesComerciais, or the statement fails when it runs.
static_assert(std::size(kColunasOperacao) == 103);

}  // namespace

// Callers edit this text, so its shape matters: it opens with a space, holds " where " in lower
// case with a space on both sides, and ends inside the condition with no order by. The aliases mc
// and nat are used by the callers' joins and columns. Whoever runs the statement must bind inicio.
QString FiltroOperacoesDiaria(const FiltroExportacao& filtro)
{
    // The join to nat is inner, so an operation without a matching type is left out even when the
    // accounting option is off. A null id_st_nf is left out too, because null <> 1 is not true in
    // SQL. The option only appends one more condition, which is why it can follow the where text
    // directly.
    return QStringLiteral(" from mov_nf_comercio mc inner join tab_nat_operacao nat on nat.id_nat_operacao = mc.id_nat_operacao"
                          " where mc.nr_nota_fiscal is not null and mc.id_st_nf <> 1 and mc.dt_saida_entrada >= :inicio")
           + (filtro.apenasContabil ? QStringLiteral(" and nat.id_modelo_doc_fiscal is not null") : QString());
}

int GeraPlanilhaOperacoesComerciais(platform::db::Transaction& tr, const FiltroExportacao& filtro, const QString& caminho,
                                    const ProgressoPlanilha& progresso)
{
    // The joins stand between the two tables and the filter's "where".
    QString origem = FiltroOperacoesDiaria(filtro);
    // Finds the first " where " in the fragment, at its leading space. Text inserted there follows
    // the nat join and comes before the condition, and the space that opens each join keeps the
    // words apart.
    const qsizetype onde = origem.indexOf(QStringLiteral(" where "));
    // Left joins keep the operation when a key is null or finds nothing: one with no carrier and a
    // single seller still gives its row, with no code from tra and ve2 to ve5. Inner joins would
    // silently drop such operations. cad_pessoa is joined ten times, once per role, so every role
    // needs its own alias.
    origem.insert(onde,
                  QStringLiteral(" left join cad_pessoa emp on emp.id_pessoa = mc.id_empresa"
                                 " left join cad_pessoa dst on dst.id_pessoa = mc.id_destinatario_remetente"
                                 " left join cad_pessoa tra on tra.id_pessoa = mc.id_transportadora"
                                 " left join cad_pessoa ve1 on ve1.id_pessoa = mc.id_vendedor"
                                 " left join cad_pessoa ve2 on ve2.id_pessoa = mc.id_vendedor2"
                                 " left join cad_pessoa ve3 on ve3.id_pessoa = mc.id_vendedor3"
                                 " left join cad_pessoa ve4 on ve4.id_pessoa = mc.id_vendedor4"
                                 " left join cad_pessoa ve5 on ve5.id_pessoa = mc.id_vendedor5"
                                 " left join cad_pessoa tco on tco.id_pessoa = mc.id_tecnico_orcamento"
                                 " left join cad_pessoa tcs on tcs.id_pessoa = mc.id_tecnico_conserto"
                                 " left join fix_tp_operacao fto on fto.id_tp_operacao = mc.id_tp_operacao"
                                 " left join fix_tp_pagto ftp on ftp.id_tp_pagto = mc.id_tp_pagto"));
    // The key breaks ties between operations of the same date, so the row order is repeatable. The
    // items workbook sorts by the same two fields before its item key, which keeps both files in
    // the same sequence.
    const QString sql = QStringLiteral("select ") + ListaColunasDiaria(kColunasOperacao, int(std::size(kColunasOperacao)))
                        + origem + QStringLiteral(" order by mc.dt_saida_entrada, mc.id_nf_comercio");
    // Only the day of the window start is bound. With a start of 5 March 14:30 the parameter is 5
    // March, so operations dated that day are taken whatever the hour.
    return EscrevePlanilhaDiaria(tr, sql, {{QStringLiteral("inicio"), filtro.inicio.date()}}, kColunasOperacao,
                                 int(std::size(kColunasOperacao)), caminho, progresso);
}

}  // namespace integrations
