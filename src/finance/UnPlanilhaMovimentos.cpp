#include "finance/UnPlanilhaMovimentos.h"

#include "platform/workbook/Workbook.h"
#include "shared/UnTexto.h"

#include <QVariant>

using platform::Decimal;
using namespace platform::db;

namespace finance {

const char* const kNomePlanilhaMovimentos = "Planilha de Movimentos Financeiros";

namespace {

using T = TipoColunaMovimento;

constexpr int kSomas = 16;

}  // namespace

const std::vector<ColunaMovimento>& ColunasPlanilhaMovimento()
{
    static const std::vector<ColunaMovimento> colunas = {
        {1, "ckb1Emissao", "Emissão", "DT_EMISSAO", T::Data, -1},
        {1, "ckb1Documento", "Documento", "NO_DOCUMENTO", T::Texto, -1},
        {1, "ckb1Credor", "Credor/Devedor", "NM_PESQUISA", T::Texto, -1},
        {1, "ckb1Historico", "Histórico", "DS_HISTORICO", T::Texto, -1},
        {1, "ckb1Vencto", "Vencto", "DT_VENCTO", T::Data, -1},
        {1, "ckb1ValorPrincipal", "Valor Principal", "VL_DOCUMENTO", T::Valor, 0},
        {1, "ckb1DataPagto", "Data Baixa", "DT_BAIXA", T::Data, -1},
        {1, "ckb1ValorPagto", "Valor Pagto/Recebto", "VL_BAIXA", T::Valor, 1},
        {1, "ckb1DataDebitoCredito", "Data Débito/Crédito", "DT_EXTRATO", T::Data, -1},
        {1, "ckb1FormaPagto", "Forma Pagto", "FORMA_DE_PAGAMENTO", T::Texto, -1},
        {2, "ckb2CentroCusto", "Centro de Custo", "CENTRO_CUSTO_DET", T::Texto, -1},
        {2, "ckb2GrupoCusto", "Grupo de Custo", "GRUPO_CUSTO_DET", T::Texto, -1},
        {3, "ckb3Empresa", "Nossa Zodurad", "NOSSA_EMMPRESA", T::Texto, -1},
        {3, "ckb3MotivoMovimento", "Motivo do Movimento", "MOTIVO_MOVIMENTO", T::Texto, -1},
        {3, "ckb3GrupoMotivo", "Grupo de Motivo", "NM_GRUPO_MOTIVO", T::Texto, -1},
        {3, "ckb3TipoMotivo", "Tipo de Movimento", "TIPO_DE_MOVIMENTO", T::Texto, -1},
        {3, "ckb3TipoRateio", "Tipo de Rateio", "DS_TP_RATEIO", T::Texto, -1},
        {3, "ckb3ClassificacaoMov", "Classificação", "NM_CLASSIFICACAO", T::Texto, -1},
        {3, "ckb3GrupoContabil", "Grupo Contábil", "NM_GRUPO_CONTABIL", T::Texto, -1},
        {4, "ckb4ContaCorrente", "Conta Crédito", "CONTA_CREDITO", T::Texto, -1},
        {4, "ckb4DocCobranca", "Doc. Cobrança", "DOC_COBRANCA", T::Texto, -1},
        {4, "ckb4CodBanco", "Cod. Banco", "CD_EDI_BANCO", T::Texto, -1},
        {4, "ckb4NoCheque", "Nº Cheque", "NO_CHEQUE", T::Texto, -1},
        {4, "ckb4SituacaoCobranca", "Sit. Cobrança", "SIT_COBRANCA", T::Texto, -1},
        {4, "ckb4DataSituacao", "Data Situação", "DATA_SITUACAO", T::Data, -1},
        {5, "ckb5Instrucao1", "Instrução 1", "INSTRUCAO_1", T::Texto, -1},
        {5, "ckb5Prazo1", "Prazo 1", "PRAZO_1", T::Texto, -1},
        {5, "ckb5Instrucao2", "Instrução 2", "INSTRUCAO_2", T::Texto, -1},
        {5, "ckb5Prazo2", "Prazo 2", "PRAZO_2", T::Texto, -1},
        {5, "ckb5NoRemessa", "Nº Remessa", "N_REMESSA", T::Texto, -1},
        {5, "ckb5DataRemessa", "Data Remessa", "DT_REMESSA", T::Data, -1},
        {5, "ckb5DataRetorno", "Data Retorno", "DT_RETORNO", T::Data, -1},
        {5, "ckb5CodigoRetorno", "Código Retorno", "OCORRENCIA_RETORNO", T::Texto, -1},
        {6, "ckb6InfComplementares", "Informações Complementares", "DS_OBSERVACAO", T::Texto, -1},
        {6, "ckb6Comprador", "", "REPRESENTANTE", T::Texto, -1},
        {6, "ckb6GrupoPessoa", "Grupo de Pessoa", "NM_GRUPO_EMPRESA", T::Texto, -1},
        {6, "ckb6CNPJ_CPF", "CNPJ/CPF", "NO_CNPJ_CPF", T::CnpjCpf, -1},
        {6, "ckb6NaturezaOperacao", "Natureza de Operação", "NM_NATUREZA_INTERNO", T::Texto, -1},
        {7, "ckb7ValorOutros", "Valor Outros", "VL_OUTROS", T::Valor, 2},
        {7, "ckb7RetencaoISS", "Retenção ISS", "VL_ISS_RETIDO", T::Valor, 3},
        {7, "ckb7RetencaoIR", "Retenção IR", "VL_IRRF", T::Valor, 4},
        {7, "ckb7RetencaoPIS", "Retenção PIS", "VL_PIS_RETIDO", T::Valor, 5},
        {7, "ckb7RetencaoCONFINS", "Retenção CONFINS", "VL_COFINS_RETIDO", T::Valor, 6},
        {7, "ckb7RetencaoCSLL", "Retenção CSLL", "VL_CS_RETIDO", T::Valor, 7},
        {7, "ckb7Desconto", "Desconto", "VL_DESCONTO", T::Valor, 8},
        {7, "ckb7Abatimento", "Abatimento", "VL_ABATIMENTO", T::Valor, 9},
        {7, "ckb7OutrasReducoes", "Outras Deduções", "VL_OUTRAS_REDUCOES", T::Valor, 10},
        {7, "ckb7AtualizacaoMonetaria", "Atual. Monetária", "VL_MONETARIA", T::Valor, 11},
        {7, "ckb7Multa", "Multa", "VL_MULTA", T::Valor, 12},
        {7, "ckb7JurosMora", "Juros de Mora", "VL_JUROS", T::Valor, 13},
        {7, "ckb7OutrosAcrescimos", "Outros Acréscimos", "VL_OUTROS_ACRESCIMOS", T::Valor, 14},
        {8, "ckbValorBaseComissao", "Base Comissão", "VL_BASE_COMISSAO", T::Valor, 15},
    };
    return colunas;
}

OpcoesPlanilhaMovimento OpcoesPlanilhaMovimento::padrao(const QDate& hoje)
{
    OpcoesPlanilhaMovimento o;
    o.emissao = std::make_pair(hoje, hoje);
    o.tipos[1] = o.tipos[2] = true;
    o.colunas.assign(ColunasPlanilhaMovimento().size(), false);
    o.marcaGrupo(1, true);
    return o;
}

bool OpcoesPlanilhaMovimento::coluna(const char* objeto) const
{
    const auto& cs = ColunasPlanilhaMovimento();
    for (size_t i = 0; i < cs.size() && i < colunas.size(); ++i)
        if (qstrcmp(cs[i].objeto, objeto) == 0)
            return colunas[i];
    return false;
}

void OpcoesPlanilhaMovimento::marcaGrupo(int opcao, bool marcado)
{
    const auto& cs = ColunasPlanilhaMovimento();
    colunas.resize(cs.size(), false);
    grupos[size_t(opcao)] = marcado;
    for (size_t i = 0; i < cs.size(); ++i)
        if (cs[i].opcao == opcao)
            colunas[i] = marcado;
}

std::vector<AvisoPlanilha> VerificaOpcoesPlanilha(OpcoesPlanilhaMovimento& o)
{
    std::vector<AvisoPlanilha> avisos;
    // The filters' refusals are information boxes; the missing columns and
    // the options checked for the order are warnings.
    const auto recusa = [&avisos](const char* texto, const char* titulo = "Aviso do Sistema", bool alerta = false) {
        avisos.push_back({QString::fromUtf8(texto), QString::fromUtf8(titulo), true, alerta});
        return avisos;
    };
    bool alguma = false;
    for (bool c : o.colunas)
        alguma = alguma || c;
    if (!alguma)
        return recusa("Marque os campo desejados para impressão!", "Aviso do Sistema", true);
    bool tipo = false;
    for (int t = 1; t <= 6; ++t)
        tipo = tipo || o.tipos[size_t(t)];
    if (!tipo)
        return recusa("Informe os tipos de movimento financeiro desejados.", "Aviso do Sistem");
    if (!o.baixado && !o.naoBaixado)
        return recusa("Informe as situações de baixa desejadas.");
    if (o.referencia && o.emissao && o.emissao->second > *o.referencia)
        return recusa("A data de referência deve ser posterior ao período de emissão.");
    if (o.referencia && o.baixa && o.baixa->second > *o.referencia)
        return recusa("A data de referência deve ser posterior ao período de pagamento.");
    if (o.coluna("ckbValorBaseComissao") && o.operacaoComercial != 1) {
        avisos.push_back({QStringLiteral("Para mostrar o Valor Base da Comissão será ativado o filtro de Vinculado à Operação Comercial."),
                          QStringLiteral("Aviso do Sistema"), false});
        o.operacaoComercial = 1;
    }
    if (o.ordem == 4 && !o.grupos[3]) {
        o.marcaGrupo(3, true);
        avisos.push_back({QStringLiteral("A opção 3 do conteúdo da planilha foi marcada para permitir a ordenação escolhida."),
                          QStringLiteral("Aviso do Sistema"), false, true});
    }
    if (o.ordem == 5 && !o.grupos[2]) {
        o.marcaGrupo(2, true);
        avisos.push_back({QStringLiteral("A opção 2 do conteúdo da planilha foi marcada para permitir a ordenação escolhida."),
                          QStringLiteral("Aviso do Sistema"), false, true});
    }
    return avisos;
}

namespace {

bool detalhaCentro(const OpcoesPlanilhaMovimento& o)
{
    return o.coluna("ckb2CentroCusto") || o.coluna("ckb2GrupoCusto") || o.ordem == 5;
}

bool juntaRateio(const OpcoesPlanilhaMovimento& o)
{
    return detalhaCentro(o) || o.centroCusto || o.grupoCusto;
}

}  // namespace

SqlPlanilha MontaConsultaPlanilha(const OpcoesPlanilhaMovimento& o, const TRestricaoAcessoFinanceiroUsuario& restricao)
{
    SqlPlanilha s;
    int n = 0;
    const auto param = [&s, &n](const QVariant& v) {
        const QString nome = QStringLiteral("p%1").arg(++n);
        s.params.emplace_back(nome, v);
        return QLatin1Char(':') + nome;
    };
    QString sql = QStringLiteral(
        "select mf.id_financeiro, mf.dt_emissao, mf.no_documento, pe.nm_pesquisa, pe.no_cnpj_cpf, mf.ds_historico, mf.dt_vencto,"
        " mf.vl_documento, mf.dt_baixa, mf.vl_baixa, mf.dt_extrato, tp_pagto.ds_tp_pagto as forma_de_pagamento,"
        " nossa_emp.nm_pesquisa as nossa_emmpresa, tmf.ds_motivo_financ as motivo_movimento, tgm.nm_grupo_motivo,"
        " ftmf.ds_tp_mov_financ as tipo_de_movimento, tcc.nm_centro_custo as centro_custo, tgc.nm_grupo_custo as grupo_custo,"
        " cc.nm_conta as conta_credito, mf.no_doc_cobranca as doc_cobranca, tsc.ds_situacao_cobranca as sit_cobranca,"
        " mf.dt_situacao_cobranca as data_situacao, ttr.ds_tp_rateio, tge.nm_grupo_empresa, mf.ds_observacao,"
        " class.ds_opcao_tabela as nm_classificacao,"
        " (case tgm.cd_grupo_contabil when 'A' then 'A - Conta de Ativo' when 'P' then 'P - Conta de Passivo'"
        " when 'R' then 'R - Conta de Resultado' end) as nm_grupo_contabil,"
        " i_cobra_1.ds_edi_instrucoes_cobranca as instrucao_1, mf.no_edi_dias_instrucao_1 as prazo_1,"
        " i_cobra_2.ds_edi_instrucoes_cobranca as instrucao_2, mf.no_edi_dias_instrucao_2 as prazo_2,"
        " mf.no_edi_arquivo_cob as n_remessa, mf.dt_edi_remessa as dt_remessa, mf.dt_edi_retorno as dt_retorno,"
        " mf.cd_edi_retorno as ocorrencia_retorno, vendedor.nm_pesquisa as representante, mf.dh_log_inc, mf.dh_log,"
        " mf.id_log_inc, mf.id_log, mf.vl_outros, mf.vl_irrf, mf.vl_pis_retido, mf.vl_cofins_retido, mf.vl_iss_retido,"
        " mf.vl_cs_retido, mf.vl_desconto, mf.vl_abatimento, mf.vl_outras_reducoes, mf.vl_monetaria, mf.vl_multa, mf.vl_juros,"
        " mf.vl_outros_acrescimos, mf.cd_edi_banco, mf.no_cheque,"
        // A zero total leaves the base empty instead of failing the statement.
        " cast(nf.vl_base_comissao / nullif(nf.vl_total_nf, 0) * (case when mf.vl_documento > mf.vl_baixa then mf.vl_baixa"
        " else mf.vl_documento end) as numeric(15,2)) as vl_base_comissao, tno.nm_natureza_interno");
    if (detalhaCentro(o))
        sql += QStringLiteral(", (fcc.po_rateio / cast(100 as numeric(15,2))) as rateio,"
                              " coalesce(tcc_det.nm_centro_custo, tcc.nm_centro_custo) as centro_custo_det,"
                              " coalesce(tgc_det.nm_grupo_custo, tgc.nm_grupo_custo) as grupo_custo_det");
    else
        sql += QStringLiteral(", cast(null as numeric(15,4)) as rateio, cast(null as varchar(60)) as centro_custo_det,"
                              " cast(null as varchar(60)) as grupo_custo_det");
    sql += QStringLiteral(" from mov_financeiro mf");
    if (juntaRateio(o))
        sql += QStringLiteral(" left join mov_financeiro_centro_custo fcc on (fcc.id_financeiro = mf.id_financeiro)"
                              " left join tab_centro_custo tcc_det on (tcc_det.id_centro_custo = fcc.id_centro_custo)"
                              " left join tab_grupo_custo tgc_det on (tgc_det.id_grupo_custo = tcc_det.id_grupo_custo)");
    sql += QStringLiteral(
        " inner join tab_motivo_financ tmf on (tmf.id_motivo_financ = mf.id_motivo_financ)"
        " inner join cad_pessoa pe on (pe.id_pessoa = mf.id_pessoa)"
        " left join cad_pessoa vendedor on (vendedor.id_pessoa = pe.id_vendedor)"
        " left join fix_tp_mov_financ ftmf on (ftmf.id_tp_mov_financ = mf.id_tp_mov_financ)"
        " left join fix_tp_pagto tp_pagto on (tp_pagto.id_tp_pagto = mf.id_tp_pagto)"
        " left join cad_pessoa nossa_emp on (nossa_emp.id_pessoa = mf.id_empresa)"
        " left join tab_grupo_motivo tgm on (tgm.id_grupo_motivo = tmf.id_grupo_motivo)"
        " left join tab_tp_rateio ttr on (ttr.id_tp_rateio = mf.id_tp_rateio)"
        " left join tab_grupo_empresa tge on (tge.id_grupo_empresa = pe.id_grupo_empresa)"
        " left join tab_centro_custo tcc on (tcc.id_centro_custo = mf.id_centro_custo)"
        " left join tab_grupo_custo tgc on (tgc.id_grupo_custo = tcc.id_grupo_custo)"
        " left join cad_conta cc on (cc.id_conta = mf.id_conta)"
        " left join tab_situacao_cobranca tsc on (tsc.id_situacao_cobranca = mf.id_situacao_cobranca)"
        " left join fix_edi_instrucoes_cobranca i_cobra_1 on (i_cobra_1.id_edi_instrucoes_cobranca = mf.id_edi_instrucoes_cobranca_1)"
        " left join fix_edi_instrucoes_cobranca i_cobra_2 on (i_cobra_2.id_edi_instrucoes_cobranca = mf.id_edi_instrucoes_cobranca_2)"
        " left join mov_nf_comercio nf on (nf.id_nf_comercio = mf.id_nf_comercio)"
        " left join cad_pessoa repre on (repre.id_pessoa = nf.id_vendedor)"
        " left join tab_opcao_tabela class on (class.id_opcao_tabela = tmf.id_gr_contabil)"
        " left join tab_nat_operacao tno on (tno.id_nat_operacao = nf.id_nat_operacao)"
        " where 1=1");
    const auto periodo = [&](const char* coluna, const PeriodoPlanilha& p) {
        if (p)
            sql += QStringLiteral(" and %1 between %2 and %3").arg(QLatin1String(coluna), param(p->first), param(p->second));
    };
    // Time stamps: the whole last day, up to the next midnight.
    const auto periodoHora = [&](const char* coluna, const PeriodoPlanilha& p) {
        if (p)
            sql += QStringLiteral(" and %1 between %2 and %3")
                       .arg(QLatin1String(coluna), param(QDateTime(p->first, QTime(0, 0))),
                            param(QDateTime(p->second.addDays(1), QTime(0, 0))));
    };
    const auto chave = [&](const char* coluna, const std::optional<int>& k) {
        if (k)
            sql += QStringLiteral(" and %1 = %2").arg(QLatin1String(coluna), param(*k));
    };
    periodo("mf.dt_emissao", o.emissao);
    periodo("mf.dt_vencto", o.vencimento);
    periodo("mf.dt_baixa", o.baixa);
    periodo("mf.dt_extrato", o.debitoCredito);
    periodo("mf.dt_situacao_cobranca", o.cobranca);
    chave("mf.id_empresa", o.empresa);
    chave("tmf.id_motivo_financ", o.motivo);
    chave("tgm.id_grupo_motivo", o.grupoMotivo);
    chave("tcc_det.id_centro_custo", o.centroCusto);
    chave("tgc_det.id_grupo_custo", o.grupoCusto);
    chave("pe.id_pessoa", o.credorDevedor);
    chave("pe.id_vendedor", o.vendedor);
    chave("tp_pagto.id_tp_pagto", o.formaPagto);
    chave("cc.id_conta", o.conta);
    chave("tsc.id_situacao_cobranca", o.situacaoCobranca);
    periodoHora("mf.dh_log_inc", o.inclusao);
    periodoHora("mf.dh_log", o.alteracao);
    periodo("mf.dt_edi_retorno", o.retorno);
    periodo("mf.dt_edi_remessa", o.remessa);
    chave("mf.id_cobrador", o.cobrador);
    if (o.referencia) {
        const QDate ref = *o.referencia;
        sql += QStringLiteral(" and mf.dt_emissao <= %1").arg(param(ref));
        if (!(o.baixado && o.naoBaixado)) {
            if (o.baixado)
                sql += QStringLiteral(" and mf.dt_baixa <= %1 and mf.dt_baixa is not null").arg(param(ref));
            if (o.naoBaixado)
                sql += QStringLiteral(" and ((mf.dt_baixa > %1) or (mf.dt_baixa is null))").arg(param(ref));
            const QDateTime fimRef(ref.addDays(1), QTime(0, 0));
            if (o.cobranca)
                sql += QStringLiteral(" and mf.dt_situacao_cobranca <= %1").arg(param(ref));
            if (o.inclusao)
                sql += QStringLiteral(" and mf.dh_log_inc <= %1").arg(param(fimRef));
            if (o.alteracao)
                sql += QStringLiteral(" and mf.dh_log <= %1").arg(param(fimRef));
            if (o.remessa)
                sql += QStringLiteral(" and mf.dt_edi_remessa <= %1").arg(param(ref));
            if (o.retorno)
                sql += QStringLiteral(" and mf.dt_edi_retorno <= %1").arg(param(ref));
        }
    } else if (o.baixado != o.naoBaixado) {
        sql += o.baixado ? QStringLiteral(" and mf.dt_baixa is not null") : QStringLiteral(" and mf.dt_baixa is null");
    }
    chave("mf.id_log_inc", o.usuarioIncluido);
    chave("mf.id_log", o.usuarioAlterado);
    chave("pe.id_grupo_empresa", o.grupoPessoa);
    if (o.operacaoComercial == 1)
        sql += QStringLiteral(" and mf.id_nf_comercio is not null");
    else if (o.operacaoComercial == 2)
        sql += QStringLiteral(" and mf.id_nf_comercio is null");
    if (o.valorDocumento)
        sql += QStringLiteral(" and mf.vl_documento between %1 and %2")
                   .arg(param(dec(o.valorDocumento->first)), param(dec(o.valorDocumento->second)));
    if (o.valorPagto)
        sql += QStringLiteral(" and mf.vl_baixa between %1 and %2").arg(param(dec(o.valorPagto->first)), param(dec(o.valorPagto->second)));
    if (o.selecionados)
        sql += QStringLiteral(" and pe.st_selecionado = 'S'");
    if (o.regiao && *o.regiao > 0) {
        const QString r = param(*o.regiao);
        const QString r2 = param(*o.regiao);
        sql += QStringLiteral(" and ((pe.id_regiao_venda = %1) or (pe.id_regiao_venda2 = %2))").arg(r, r2);
    }
    QStringList tipos;
    for (int t = 1; t <= 6; ++t)
        if (o.tipos[size_t(t)])
            tipos << QString::number(t);
    sql += QStringLiteral(" and ftmf.id_tp_mov_financ in (%1)").arg(tipos.isEmpty() ? QStringLiteral("0") : tipos.join(QLatin1Char(',')));
    const QString acesso = MontaFiltroRestricaoFinanceira(restricao, QStringLiteral("mf.ID_TP_MOV_FINANC"),
                                                          QStringLiteral("tmf.ST_CATEGORIA_LIBERADO"));
    if (!acesso.isEmpty())
        sql += QStringLiteral(" and (") + acesso + QLatin1Char(')');
    static const char* const ordens[] = {
        " order by mf.dt_emissao, mf.no_documento",
        " order by mf.dt_vencto, mf.no_documento",
        " order by mf.dt_baixa, mf.no_documento",
        " order by mf.dt_extrato, mf.no_documento",
        " order by tmf.ds_motivo_financ, mf.no_documento",
        " order by coalesce(tcc_det.nm_centro_custo, tcc.nm_centro_custo), mf.no_documento",
        " order by pe.nm_pesquisa, mf.no_documento",
    };
    sql += QString::fromUtf8(ordens[std::clamp(o.ordem, 0, 6)]);
    s.sql = sql;
    return s;
}

int GeraPlanilhaMovimentos(Transaction& tr, const OpcoesPlanilhaMovimento& o, const TRestricaoAcessoFinanceiroUsuario& restricao,
                           const QString& caminho, const std::function<void(int, int)>& progresso,
                           const std::function<bool()>& antesDeGravar)
{
    namespace wb = platform::workbook;
    const SqlPlanilha consulta = MontaConsultaPlanilha(o, restricao);
    // The count of the same rows, for the progress.
    const int orderAt = int(consulta.sql.lastIndexOf(QLatin1String(" order by ")));
    const int total = scalarOr<int>(tr, QStringLiteral("select count(*) from (") + consulta.sql.left(orderAt) + QLatin1Char(')'),
                                    consulta.params, 0);
    if (total == 0)
        return 0;
    Rows r = stream(tr, consulta.sql, consulta.params);
    if (r.eof())
        return 0;
    if (antesDeGravar && !antesDeGravar())
        return -1;

    const auto& cs = ColunasPlanilhaMovimento();
    struct Coluna {
        const ColunaMovimento* c;
        int indice;  // the sheet's column, from 0
    };
    std::vector<Coluna> colunas;
    int colunaSoma[kSomas];
    std::fill(std::begin(colunaSoma), std::end(colunaSoma), -1);
    for (size_t i = 0; i < cs.size(); ++i)
        if (i < o.colunas.size() && o.colunas[i]) {
            colunas.push_back({&cs[i], int(colunas.size())});
            if (cs[i].soma >= 0)
                colunaSoma[cs[i].soma] = colunas.back().indice;
        }
    // The label of the subtotal and total rows: the fourth column unless it
    // holds a sum, then the first free one.
    int colunaRotulo = 3;
    const auto ocupada = [&colunaSoma](int c) { return std::find(std::begin(colunaSoma), std::end(colunaSoma), c) != std::end(colunaSoma); };
    if (ocupada(colunaRotulo)) {
        colunaRotulo = 0;
        while (ocupada(colunaRotulo))
            ++colunaRotulo;
    }

    wb::CellFormat negrito;
    negrito.bold = true;
    wb::CellFormat valor;
    valor.numberFormat = wb::maskFormatCode(QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)"));
    wb::CellFormat valorNegrito = valor;
    valorNegrito.bold = true;

    wb::Writer livro(caminho);
    wb::Sheet& plan = livro.addSheet(QStringLiteral("Plan1"));
    for (const Coluna& c : colunas) {
        const QString titulo = c.c->titulo[0] ? QString::fromUtf8(c.c->titulo) : o.tituloVendedor;
        plan.writeText(0, c.indice, titulo, negrito);
    }

    static const char* const chaves[] = {"DT_EMISSAO", "DT_VENCTO", "DT_BAIXA", "DT_EXTRATO", "MOTIVO_MOVIMENTO",
                                         "CENTRO_CUSTO_DET", "NM_PESQUISA"};
    const QString campoChave = QString::fromLatin1(chaves[std::clamp(o.ordem, 0, 6)]);
    const bool usaRateio = o.grupos[2] && detalhaCentro(o);
    Decimal subtotal[kSomas], totalGeral[kSomas];
    const auto linhaSoma = [&](int linha, const QString& rotulo, const Decimal* somas) {
        plan.writeText(linha, colunaRotulo, rotulo, negrito);
        for (int k = 0; k < kSomas; ++k)
            if (colunaSoma[k] >= 0)
                plan.writeDecimal(linha, colunaSoma[k], somas[k], valorNegrito);
    };

    int linha = 0;  // 0-based row of the sheet
    int numero = 0;
    bool primeira = true;
    QVariant anterior;
    for (; !r.eof(); r.next()) {
        ++numero;
        if (progresso)
            progresso(numero, total);
        ++linha;
        Decimal parte(1);
        if (usaRateio) {
            const Decimal rateio = r["RATEIO"].asDecimal();
            if (rateio > Decimal())
                parte = rateio;
        }
        if (o.subTotal) {
            const QVariant chave = r[campoChave].value();
            if (!primeira && chave != anterior) {
                linhaSoma(linha, QStringLiteral("Sub-Total"), subtotal);
                for (Decimal& d : subtotal)
                    d = Decimal();
                ++linha;
            }
            anterior = chave;
            primeira = false;
        }
        for (const Coluna& c : colunas) {
            const QString campo = QString::fromLatin1(c.c->campo);
            switch (c.c->tipo) {
            case T::Data: {
                const QDate d = r[campo].isNull() ? QDate() : r[campo].asDate();
                const bool oculta = c.c->soma < 0 && qstrcmp(c.c->objeto, "ckb1DataPagto") == 0 && o.referencia
                                    && d.isValid() && d > *o.referencia;
                if (d.isValid() && !oculta)
                    plan.writeDate(linha, c.indice, d);
                break;
            }
            case T::Texto:
                plan.writeText(linha, c.indice, r[campo].asString());
                break;
            case T::CnpjCpf:
                plan.writeText(linha, c.indice, FormataCNPJCPF(r[campo].asString()));
                break;
            case T::Valor: {
                const Decimal v = r[campo].asDecimal() * parte;
                plan.writeDecimal(linha, c.indice, v, valor);
                break;
            }
            }
        }
        for (const Coluna& c : colunas)
            if (c.c->soma >= 0) {
                const Decimal v = r[QString::fromLatin1(c.c->campo)].asDecimal() * parte;
                subtotal[c.c->soma] += v;
                totalGeral[c.c->soma] += v;
            }
    }
    if (o.subTotal)
        linhaSoma(++linha, QStringLiteral("Sub-Total"), subtotal);
    if (o.totalGeral)
        linhaSoma(++linha, QStringLiteral("Total"), totalGeral);
    plan.fitColumns();
    livro.close();
    return numero;
}

std::vector<std::pair<int, QString>> RegioesVenda(Transaction& tr)
{
    std::vector<std::pair<int, QString>> l;
    for (Rows r = open(tr, QStringLiteral("select id_regiao_venda, nm_regiao_venda from tab_regiao_venda order by nm_regiao_venda"));
         !r.eof(); r.next())
        l.emplace_back(r[0].asInteger(), r[1].asString().trimmed());
    return l;
}

QString NomeGrupoPessoaParametro(Transaction& tr)
{
    return scalarOr<QString>(tr, QStringLiteral("select first 1 nm_gr_pessoa from tab_parametro"), {}, QString()).trimmed();
}

}  // namespace finance
