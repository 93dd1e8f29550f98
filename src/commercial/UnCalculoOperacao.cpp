#include "commercial/UnCalculoOperacao.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnCalculoOperacaoEstado.h"
#include "fiscal/UnValidacoesDocumento.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <memory>
#include <utility>

namespace commercial {

PassosCalculo& passosCalculo()
{
    static PassosCalculo passos;
    return passos;
}

QString LegendaClassificacaoFiscal(const QStringList& codigos)
{
    ClassificacaoFiscal lista;
    for (const QString& codigo : codigos)
        lista.AdicionaClassificacaoFiscal(codigo);
    return lista.textoLegenda();
}

namespace {

// The product step's IBS/CBS rules under way: the document and where they go.
struct RegrasGuardadas {
    int idNfComercio = 0;
    fiscal::RegrasIBSCBSLinhas* regras = nullptr;
};
RegrasGuardadas& regrasGuardadas()
{
    static RegrasGuardadas r;
    return r;
}

}  // namespace

fiscal::RegrasIBSCBSLinhas* RegrasIBSCBSDoCalculo(int idNfComercio)
{
    const RegrasGuardadas& r = regrasGuardadas();
    return r.regras && r.idNfComercio == idNfComercio ? r.regras : nullptr;
}

namespace calculo {

GuardaRegrasIBSCBS::GuardaRegrasIBSCBS(int idNfComercio, fiscal::RegrasIBSCBSLinhas& regras)
{
    regrasGuardadas() = {idNfComercio, &regras};
}

GuardaRegrasIBSCBS::~GuardaRegrasIBSCBS() { regrasGuardadas() = {}; }

// Reads and writes of the calculation run on the forms' transaction, the
// one the savepoint covers: they see what the earlier steps wrote and not
// yet committed (the shared getters read on the general transaction and
// would not).
platform::db::Transaction& trCalculo() { return transacaoTelas(); }

int contaCalculo(const QString& sql, int id) { return platform::db::scalarOr<int>(trCalculo(), sql, {{"id", id}}, 0); }

QString formataValor(Decimal v, const QString& prefixo)
{
    return prefixo + v.toBrazilian(2, true);
}

Cabecalho leCabecalho(int id)
{
    Rows q = open(trCalculo(),
                  QStringLiteral(
                      "select id_st_nf, id_nat_operacao, id_empresa, id_destinatario_remetente, id_transportadora, id_vendedor,"
                      " id_tp_frete, id_plano_pagto, id_conta, no_volumes, id_modelo_doc, id_tp_mov_estoque, id_canal_divulgacao,"
                      " id_cidade, id_modelo_doc_fiscal, ds_serie_nf, ds_placa_veiculo, tx_obs_nf, nr_nota_fiscal, dt_vencto1,"
                      " dt_emissao, dt_doc_origem, dh_cancel_nfe, vl_frete, vl_desconto, vl_seguro, vl_out_despesas,"
                      " vl_icms_subst, vl_ipi, vl_icms, vl_pis, vl_cofins, vl_imposto_importacao, vl_total_nf, vl_produtos,"
                      " vl_servico, vl_base_icms, vl_financeiro, vl_retencao_ir, vl_retencao_iss, vl_retencao_pis,"
                      " vl_retencao_cofins, vl_retencao_csll from mov_nf_comercio where id_nf_comercio = :id"),
                  {{QStringLiteral("id"), id}});
    if (q.eof())
        throw platform::SilentAbort();
    Cabecalho c;
    auto i = [&](const char* n) { return q[n].asInteger(); };
    auto t = [&](const char* n) { return q[n].asString(); };
    auto d = [&](const char* n) { return q[n].asDecimal(); };
    auto dt = [&](const char* n) {
        const auto f = q[n];
        return f.isNull() ? QDate() : f.asDate();
    };
    c.idStNf = i("id_st_nf");
    c.idNatOperacao = i("id_nat_operacao");
    c.idEmpresa = i("id_empresa");
    c.idDestinatario = i("id_destinatario_remetente");
    c.idTransportadora = i("id_transportadora");
    c.idVendedor = i("id_vendedor");
    c.idTpFrete = i("id_tp_frete");
    c.idPlanoPagto = i("id_plano_pagto");
    c.idConta = i("id_conta");
    c.noVolumes = i("no_volumes");
    c.idModeloDoc = i("id_modelo_doc");
    c.idTpMovEstoque = i("id_tp_mov_estoque");
    c.idCanalDivulgacao = i("id_canal_divulgacao");
    c.idCidade = i("id_cidade");
    c.idModeloDocFiscal = i("id_modelo_doc_fiscal");
    c.dsSerieNf = t("ds_serie_nf");
    c.dsPlaca = t("ds_placa_veiculo");
    c.txObsNf = t("tx_obs_nf");
    c.nrNotaFiscal = i("nr_nota_fiscal");
    c.dtVencto1 = dt("dt_vencto1");
    c.dtEmissao = dt("dt_emissao");
    c.dtDocOrigem = dt("dt_doc_origem");
    c.cancelada = !q["dh_cancel_nfe"].isNull();
    c.vlFrete = d("vl_frete");
    c.vlDesconto = d("vl_desconto");
    c.vlSeguro = d("vl_seguro");
    c.vlOutDespesas = d("vl_out_despesas");
    c.vlIcmsSubst = d("vl_icms_subst");
    c.vlIpi = d("vl_ipi");
    c.vlIcms = d("vl_icms");
    c.vlPis = d("vl_pis");
    c.vlCofins = d("vl_cofins");
    c.vlImpostoImportacao = d("vl_imposto_importacao");
    c.vlTotalNf = d("vl_total_nf");
    c.vlProdutos = d("vl_produtos");
    c.vlServico = d("vl_servico");
    c.vlBaseIcms = d("vl_base_icms");
    c.vlFinanceiro = d("vl_financeiro");
    c.retIr = d("vl_retencao_ir");
    c.retIss = d("vl_retencao_iss");
    c.retPis = d("vl_retencao_pis");
    c.retCofins = d("vl_retencao_cofins");
    c.retCsll = d("vl_retencao_csll");
    return c;
}

Natureza leNatureza(int idNatOperacao)
{
    Rows q = open(
        trCalculo(),
        QStringLiteral("select id_modelo_doc_fiscal, id_modelo_doc, id_sugerir_comissao, id_finalidade_nfe, st_nota_empresa,"
                       " ds_serie_nf, st_imprime_nota, st_somar_icms, st_financeiro, st_qtde_volumes, st_retorno, st_devolucao,"
                       " st_calcular_impostos, tx_msg_fisco, st_imprimir_objeto_contrato, cd_cfop, st_trib_ibs_cbs,"
                       " st_marcar_atipica, st_editar_serie_numero, iif(")
            + fiscal::SqlModeloImpressaoNFe(QStringLiteral("tab_nat_operacao.id_modelo_doc"))
            + QStringLiteral(", 1, 0) as impressao_nfe"
                             " from tab_nat_operacao"
                             " where id_nat_operacao = :id"),
        {{QStringLiteral("id"), idNatOperacao}});
    Natureza n;
    if (q.eof())
        return n;
    auto i = [&](const char* c) { return q[c].asInteger(); };
    auto t = [&](const char* c) { return q[c].asString(); };
    n.idModeloDocFiscal = i("id_modelo_doc_fiscal");
    n.idModeloDoc = i("id_modelo_doc");
    n.modeloImpressaoNFe = i("impressao_nfe") == 1;
    n.idSugerirComissao = i("id_sugerir_comissao");
    n.idFinalidadeNfe = i("id_finalidade_nfe");
    n.stNotaEmpresa = t("st_nota_empresa");
    n.dsSerieNf = t("ds_serie_nf");
    n.stImprimeNota = t("st_imprime_nota");
    n.stSomarIcms = t("st_somar_icms");
    n.stFinanceiro = t("st_financeiro");
    n.stTribIbsCbs = t("st_trib_ibs_cbs");
    n.stEditarSerieNumero = t("st_editar_serie_numero");
    n.stQtdeVolumes = t("st_qtde_volumes");
    n.stRetorno = t("st_retorno");
    n.stDevolucao = t("st_devolucao");
    n.stCalcularImpostos = t("st_calcular_impostos");
    n.txMsgFisco = t("tx_msg_fisco");
    n.stImprimirObjetoContrato = t("st_imprimir_objeto_contrato");
    n.cdCfop = t("cd_cfop");
    n.stMarcarAtipica = t("st_marcar_atipica");
    return n;
}

void para(const QString& texto, ui::Icon icone)
{
    ui::messageBox(texto, icone);
    ParaAcao();
}

// The regime of the document's company and its hybrid flag.
std::pair<int, QString> regimeEmpresa(int idEmpresa)
{
    Rows q = open(trCalculo(),
                  QStringLiteral("select id_regime_tributario, st_regime_tribut_simples_hibrid from cad_pessoa"
                                 " where id_pessoa = :id"),
                  {{QStringLiteral("id"), idEmpresa}});
    if (q.eof())
        return {0, QString()};
    return {q[0].asInteger(), q[1].asString()};
}

}  // namespace calculo

// The steps in their order, each a function of its own (declared in
// UnCalculoOperacaoEstado.h, defined in the UnCalculo*.cpp of its group).
// What the form does around them is in forms/UnNFComercioCalculo.cpp
// (TfrmNFComercio::btnCalcularClick): its pending edits saved (C.02,
// SalvaEdicoesPendentes), the first tab and its buttons (C.11,
// HabilitaBotoes), the progress bar (Progresso) and, whatever the ending,
// its final block (C.57: grids, flags, the header shown again and
// ConfiguraTelaNatureza).
AcaoEmPassos MontaCalculoDocumento(ContextoCalculoDocumento& ctx)
{
    using namespace calculo;
    auto e = std::make_shared<EstadoDocumento>(ctx);
    AcaoEmPassos acao(QStringLiteral("Calcular Documento"));
    auto passo = [&acao, e](const char* codigo, void (*corpo)(EstadoDocumento&)) {
        acao.passo(QString::fromLatin1(codigo), [e, corpo] { corpo(*e); });
    };

    // Preparation.
    passo("C.01", LeDocumento);
    passo("C.03", VerificaXmlImportado);
    // From here on the calculation writes: one unit of work.
    passo("C.04", AbreUnidadeEAtualizaSerie);
    passo("C.05", ExigeCSTouCSOSNDocumento);
    passo("C.06", ExigeUFPlacaDocumento);
    passo("C.07", VerificaSimplesIPI);
    passo("C.08", VerificaCalculoXmlImportado);
    passo("C.09", ValidaTipoFrete);
    passo("C.10", VerificaPrimeiroVencimento);
    // Parties and permissions.
    passo("C.12", VerificaCarteiraCliente);
    passo("C.13", PreencheEnderecos);
    passo("C.14", ValidaPessoasDocumento);
    passo("C.15", VerificaCreditoDestinatario);
    passo("C.16", VerificaOcorrenciasPessoas);
    passo("C.17", ValidaDatasDocumento);
    passo("C.18", ValidaTitularConta);
    passo("C.19", ValidaCadastrosDocumento);
    passo("C.20", ExigeEnderecoEmpresa);
    passo("C.21", ValidaDadosFiscais);
    passo("C.22", LeFlagsNatureza);
    passo("C.23", VerificaRestricoesPagamento);
    passo("C.24", MarcaSintegra);
    // Products, services and header sums.
    passo("C.27", CalculaProdutos);  // C.25 to C.27
    passo("C.28", ExigeQuantidadeVolumes);
    passo("C.29", ContaServicosEDetalhes);
    passo("C.30", AtualizaValorServico);
    // Fiscal remarks and totals.
    passo("C.31", MontaObservacoesFiscais);
    passo("C.32", SomaDespesasIncluidas);
    passo("C.33", CalculaTotalDocumento);
    passo("C.34", GravaValorLiquido);
    passo("C.35", AtualizaCabecalhoDocumento);
    passo("C.36", ValidaDesconto);
    // The items.
    passo("C.37", ValidaLotesEDevolucao);
    passo("C.38", CalculaItens);  // with C.40, the rounding differences, on the lines it holds
    passo("C.39", GravaTextosFiscais);
    // Typed taxes.
    passo("C.41", AjustaImpostosManuais);
    // Closing checks and finance.
    passo("C.42", ValidaCSOSNDocumento);
    passo("C.43", GeraParcelas);
    passo("C.44", CalculaComissoes);
    passo("C.45", VerificaLimiteCredito);
    passo("C.46", VerificaIntegridade);
    // Situation and persistence.
    passo("C.48", GravaSituacao);  // C.47 to C.49
    passo("C.50", AtualizaFasesProcesso);
    passo("C.51", AtualizacoesFinais);  // C.51 to C.54, C.56
    // The calculation stands: it is written once, here.
    passo("C.55", ConfirmaCalculo);
    acao.aoFim([e](FimAcao) { DesfazCalculo(*e); });
    return acao;
}

ResultadoAcao CalcularDocumento(ContextoCalculoDocumento& contexto, std::function<void(FimAcao)> aoFim)
{
    // The calculation's statements (a few hundred texts, the line blocks'
    // among them) are prepared on the connection's first Calcular and
    // kept for the next.
    platform::db::StatementReuse reuse(shared::mainConnection().IBDezeridi, "Calcular");
    AcaoEmPassos acao = MontaCalculoDocumento(contexto);
    if (aoFim)
        acao.aoFim(std::move(aoFim));
    return acao.executa();
}

}  // namespace commercial
