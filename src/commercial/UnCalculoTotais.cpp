// "Calcular Documento", steps C.25 to C.36: the product lines (the fiscal
// area's line step), services and serial lines, the fiscal remarks and the
// header's total and net value.

#include "commercial/UnArmazenagemDocumento.h"
#include "commercial/UnCalculoOperacaoEstado.h"
#include "commercial/UnComissaoDocumento.h"
#include "commercial/UnCopiaDocumento.h"
#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnParticipantesOperacao.h"
#include "commercial/UnTextosImpressao.h"
#include "commercial/UnValoresNFe.h"
#include "commercial/UnVendaAtipica.h"
#include "fiscal/UnCustosPrecosDocumento.h"
#include "fiscal/UnDadosDocumentoFiscal.h"
#include "fiscal/UnDescontosCabecalho.h"
#include "fiscal/UnIBSCBS.h"
#include "fiscal/UnImpostosDigitados.h"
#include "fiscal/UnPartilhaICMS.h"
#include "fiscal/UnProdutosCalculo.h"
#include "fiscal/UnServicosCalculo.h"
#include "fiscal/UnTributosAproximados.h"
#include "fiscal/UnValidacoesDestinatario.h"
#include "fiscal/UnValidacoesDocumento.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnComandos.h"
#include "shared/UnFuncoes.h"
#include "shared/UnLog.h"
#include "shared/UnValoresPessoa.h"
#include "stock/UnFuncoesEstoque.h"

namespace commercial::calculo {

// C.25 to C.27: the classification codes and fiscal messages emptied
// (C.25), the company's and type's tax settings (C.26,
// CarregaTributacaoEmpresaNatureza), then DistribuiDescontos,
// DefineLocaisArmazenagem, PreencheIndicadoresItens and the product-line
// step (ValidarProdutosCalculo, run by fiscal::CalcularProdutosOperacao).
void CalculaProdutos(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const int id = e.id;
    ctx.sCodigoFiscal.clear();
    ctx.sTXTMsgFisco.clear();
    ctx.tributacao = CarregaTributacaoEmpresaNatureza(e.cab.idEmpresa, e.cab.idNatOperacao);
    Decimal totalDesconto;
    fiscal::DistribuiDescontos(trCalculo(), id, 1, totalDesconto);
    fiscal::DistribuiDescontos(trCalculo(), id, 2, totalDesconto);
    e.recarrega();
    DefineLocaisArmazenagem(trCalculo(), id);
    // From here to the end of the item loop the lines' values are held and
    // each line is written once (fiscal::LinhasCalculo).
    e.linhas = std::make_unique<fiscal::GuardaLinhasCalculo>(trCalculo(), id);
    fiscal::LinhasCalculo& linhas = e.linhas->linhas();
    // PreencheIndicadoresItens: the lines without a client kind are a
    // consumer's (the product step reads the kind from the table), and those
    // without the kept-commission mark do not keep it.
    exec(trCalculo(),
         QStringLiteral("update mov_nf_comercio_item set ct_revendedor = 'C' where id_nf_comercio = :id"
                        " and ct_revendedor is null"),
         {{QStringLiteral("id"), id}});
    // Under a type that never marks atypical sales every product line is a
    // normal one: that mark goes with the same lines, and the product step's
    // atypical marking finds nothing to change.
    const bool normais = MarcaSempreNormal(e.nat.stMarcarAtipica, e.cab.dtEmissao);
    for (Rows l = open(trCalculo(),
                       QStringLiteral("select i.id_nf_comercio_item, i.st_manter_comissao, i.st_venda_atipica,"
                                      " iif(exists(select 1 from cad_produto p where p.id_produto = i.id_produto), 1, 0)"
                                      " from mov_nf_comercio_item i where i.id_nf_comercio = :id"
                                      " and (i.st_manter_comissao is null%1)")
                           .arg(normais ? QStringLiteral(" or (i.st_venda_atipica is distinct from 'N' and exists(select 1"
                                                         " from cad_produto p where p.id_produto = i.id_produto))")
                                        : QString()),
                       {{QStringLiteral("id"), id}});
         !l.eof(); l.next()) {
        const int item = l[0].asInteger();
        if (l[1].isNull())
            linhas.altera(item, QStringLiteral("st_manter_comissao"), QStringLiteral("N"));
        if (normais && l[3].asInteger() == 1 && (l[2].isNull() || l[2].asString().trimmed() != QLatin1String("N")))
            linhas.altera(item, QStringLiteral("st_venda_atipica"), QStringLiteral("N"));
    }
    IniciaComissoesCalculo();
    fiscal::ContextoCalculo contexto;
    contexto.xmlImportado = ctx.xmlImportado;
    contexto.idUsuario = ctx.idUsuario;
    contexto.stOperacaoSimplesNacional = ctx.sST_OPERACAO_SIMPLES_NACIONAL;
    contexto.confirmar = false;  // this calculation commits once, at its end
    fiscal::DecisoesCalculo perguntas;
    // The lines' IBS/CBS rules wait for their values (C.38).
    e.regrasIBSCBS.clear();
    const fiscal::ResultadoCalculo r = [&] {
        GuardaRegrasIBSCBS guarda(id, e.regrasIBSCBS);
        return fiscal::CalcularProdutosOperacao(id, ctx.decisoes ? *ctx.decisoes : perguntas, contexto);
    }();
    AtualizaDocumentosArmazenagem(trCalculo(), id);
    ctx.sCodigoFiscal = r.estado.sCodigoFiscal;
    ctx.sTXTMsgFisco = r.estado.sTXTMsgFisco;
    // The product step leaves the commission sum at zero; the document's
    // commission step accumulates it later.
    ctx.cSomaComissao = Decimal();
    ctx.cSomaTotalProdutos = r.estado.cSomaTotalProdutos;
    ctx.cVT_IPIDEVOL = r.estado.cVT_IPIDEVOL;
    ctx.cVT_FCPST = r.estado.cVT_FCPST;
    ctx.iQtdeProduto = r.estado.iSomaTotalProdutos;
    if (ctx.iQtdeProduto == 0)
        ctx.iQtdeProduto =
            contaCalculo(QStringLiteral("select count(*) from mov_nf_comercio_item where id_nf_comercio = :id"), id);
    if (ctx.cSomaTotalProdutos.isZero()) {
        Rows t = open(trCalculo(), QStringLiteral("select sum(vl_total) from mov_nf_comercio_item where id_nf_comercio = :id"),
                      {{QStringLiteral("id"), id}});
        ctx.cSomaTotalProdutos = t[0].asDecimal();
    }
    e.recarrega();
}

// C.28: the number of volumes the operation type requires.
void ExigeQuantidadeVolumes(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    if (ctx.sST_QTDE_VOLUMES == S && e.cab.noVolumes == 0) {
        ctx.sRetorno = QStringLiteral("Erro");
        refuse(QStringLiteral("A Quantidade de Volumes para o transportador é obrigatória para esta Natureza de"
                              " Operação"),
               ui::Icon::Error);
    }
}

// C.29: services and serial lines.
void ContaServicosEDetalhes(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const int id = e.id;
    ctx.iQtdeServico =
        contaCalculo(QStringLiteral("select count(*) from mov_nf_comercio_servico where id_nf_comercio = :id"), id);
    if (ctx.iQtdeServico >= 1) {
        fiscal::ContextoServicos servicos;
        servicos.sCalcularImpostos = ctx.sCalcularImpostos;
        servicos.sEmpTribPis = ctx.tributacao.sEmpST_TRIB_PIS;
        servicos.sEmpTribCofins = ctx.tributacao.sEmpST_TRIB_COFINS;
        servicos.sEmpTribCsll = ctx.tributacao.sEmpST_TRIB_CSLL;
        servicos.sEmpTribIr = ctx.tributacao.sEmpST_TRIB_IR;
        servicos.sEmpTribIss = ctx.tributacao.sEmpST_TRIB_ISS;
        servicos.sCategoriaConsumidorRevendedor = RetornaCategoriaPessoa(e.cab.idDestinatario);
        const fiscal::ResultadoServicos r = fiscal::ValidaServicosCalculo(trCalculo(), id, servicos, e.decisoes());
        if (!r.sRetorno.isEmpty())
            ctx.sRetorno = r.sRetorno;
        e.recarrega();
    }
    ctx.iQtdeDetalheTecnico =
        contaCalculo(QStringLiteral("select count(*) from mov_nf_comercio_serie where id_nf_comercio = :id"), id);
    if (ctx.iidFinalidadeEmissao != 2 && ctx.iQtdeProduto == 0 && ctx.iQtdeServico == 0
        && ctx.iQtdeDetalheTecnico == 0)
        ui::showWarning(QStringLiteral("Não foi informado nenhum Produto, Serviço nem Detalhes Técnicos neste"
                                       " documento."));
}

// C.30: the header's commission as the product step left it, and no
// service value without service lines.
void AtualizaValorServico(EstadoDocumento& e)
{
    exec(trCalculo(),
         QStringLiteral("update mov_nf_comercio set vl_comissao = :comissao%1 where id_nf_comercio = :id")
             .arg(e.ctx.iQtdeServico == 0 ? QStringLiteral(", vl_servico = 0") : QString()),
         {{QStringLiteral("comissao"), dec(e.ctx.cSomaComissao)}, {QStringLiteral("id"), e.id}});
    e.recarrega();
}

// C.31: the fiscal remarks and the print models; the legend gives each
// classification code the letter of its position (LegendaClassificacaoFiscal).
void MontaObservacoesFiscais(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const int id = e.id;
    QString texto;
    // The legend only for the print models that print it (the model the
    // document had before this calculation).
    if (e.cab.idModeloDoc == 1 || e.cab.idModeloDoc == 4)
        texto = LegendaClassificacaoFiscal(ctx.sCodigoFiscal);
    for (int i = 0; i < ctx.sTXTMsgFisco.size() && i < 20; ++i)
        if (!ctx.sTXTMsgFisco.at(i).trimmed().isEmpty())
            texto += ctx.sTXTMsgFisco.at(i) + QStringLiteral("; ");
    {
        Rows q = open(trCalculo(), QStringLiteral("select tx_msg_fisco from cad_pessoa where id_pessoa = :id"),
                      {{QStringLiteral("id"), e.cab.idEmpresa}});
        if (!q.eof() && !q[0].asString().isEmpty())
            texto += q[0].asString() + QStringLiteral("; ");
    }
    ctx.sTextoInformacoes = texto;
    QString segundo;
    if (!e.nat.txMsgFisco.isEmpty())
        segundo = e.nat.txMsgFisco + QStringLiteral("; ");
    if (!e.cab.txObsNf.isEmpty())
        segundo += e.cab.txObsNf + QStringLiteral("; ");
    if (e.nat.stImprimirObjetoContrato == S) {
        const QString objeto = RetornaObjetoContrato(e.cab.idDestinatario);
        if (!objeto.isEmpty())
            segundo += objeto + QStringLiteral("; ");
    }
    const QString impressao = e.nat.modeloImpressaoNFe
                                  ? RemoveQuebrasLinha(MontaTextoInformacaoImpressao(id))
                                  : QString();
    exec(trCalculo(),
         QStringLiteral("update mov_nf_comercio set tx_msg_fisco = :texto, id_modelo_doc = :modelo,"
                        " id_modelo_doc_fiscal = :fiscal%1 where id_nf_comercio = :id")
             .arg(e.nat.modeloImpressaoNFe ? QStringLiteral(", tx_informacao_impressao = :impressao") : QString()),
         e.nat.modeloImpressaoNFe ? platform::db::Params{{QStringLiteral("texto"), RemoveQuebrasLinha(texto + segundo)},
                                                        {QStringLiteral("modelo"), e.nat.idModeloDoc},
                                                        {QStringLiteral("fiscal"), e.nat.idModeloDocFiscal},
                                                        {QStringLiteral("impressao"), impressao},
                                                        {QStringLiteral("id"), id}}
                                 : platform::db::Params{{QStringLiteral("texto"), RemoveQuebrasLinha(texto + segundo)},
                                                        {QStringLiteral("modelo"), e.nat.idModeloDoc},
                                                        {QStringLiteral("fiscal"), e.nat.idModeloDocFiscal},
                                                        {QStringLiteral("id"), id}});
    e.recarrega();
}

// C.32: the expenses included in the value.
void SomaDespesasIncluidas(EstadoDocumento& e)
{
    Rows q = open(trCalculo(),
                  QStringLiteral("select sum(vl_despesa) from mov_nf_comercio_despesa where id_nf_comercio = :id"
                                 " and st_incluir_valor = 'S'"),
                  {{QStringLiteral("id"), e.id}});
    e.ctx.nValorDespesaExtra = q[0].asDecimal();
}

// C.33: the document total; with typed taxes, from the lines' returned IPI
// and ICMS-ST poverty fund (RetornaTotalIPIDevolvido, RetornaTotalFCPST).
void CalculaTotalDocumento(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const int id = e.id;
    const Cabecalho& cab = e.cab;
    const bool somar = ctx.sSomarICMS == S;
    const Decimal impostos = cab.vlIcms + cab.vlPis + cab.vlCofins + cab.vlImpostoImportacao;
    if (ctx.sCalcularImpostos == S) {
        ctx.nVl_Total_NF = cab.vlIcmsSubst + ctx.cSomaTotalProdutos + ctx.nValorDespesaExtra + cab.vlFrete
                           + cab.vlOutDespesas + cab.vlSeguro + cab.vlIpi + ctx.cVT_IPIDEVOL + ctx.cVT_FCPST
                           + cab.vlServico;
        Decimal total = ctx.nVl_Total_NF - cab.vlDesconto;
        if (somar)
            total = total + impostos;
        exec(trCalculo(), QStringLiteral("update mov_nf_comercio set vl_total_nf = :total where id_nf_comercio = :id"),
             {{QStringLiteral("total"), dec(total)}, {QStringLiteral("id"), id}});
    } else {
        // The lines' returned IPI and ICMS-ST fund as the product step left them.
        const std::vector<Decimal> somas =
            e.linhas->linhas().somas({QStringLiteral("vl_ipidevol"), QStringLiteral("vl_fcpst")});
        Decimal auxiliar = cab.vlIcmsSubst + ctx.cSomaTotalProdutos + ctx.nValorDespesaExtra + cab.vlFrete + cab.vlOutDespesas
                           + cab.vlSeguro + cab.vlServico + cab.vlIpi + somas[0] + somas[1] - cab.vlDesconto;
        if (somar)
            auxiliar = auxiliar + impostos;
        if (cab.vlTotalNf != auxiliar) {
            const QString pergunta = QStringLiteral("O Valor Total informado não confere.\rValor calculado = ")
                                     + formataValor(auxiliar, QStringLiteral("R$ ")) + QStringLiteral("\r")
                                     + QStringLiteral("Alterar o Valor Total?");
            if (!ui::askYesNo(pergunta)) {
                ctx.sRetorno = QStringLiteral("Erro");
                ParaAcao();
            }
            exec(trCalculo(), QStringLiteral("update mov_nf_comercio set vl_total_nf = :total where id_nf_comercio = :id"),
                 {{QStringLiteral("total"), dec(auxiliar)}, {QStringLiteral("id"), id}});
        }
        ctx.nVl_Total_NF = auxiliar;
    }
    e.recarrega();
}

// C.34: the net value.
void GravaValorLiquido(EstadoDocumento& e)
{
    const Cabecalho& cab = e.cab;
    const Decimal liquido = cab.vlTotalNf - cab.retIr - cab.retIss - cab.retPis - cab.retCofins - cab.retCsll;
    exec(trCalculo(), QStringLiteral("update mov_nf_comercio set vl_liquido = :liquido where id_nf_comercio = :id"),
         {{QStringLiteral("liquido"), dec(liquido)}, {QStringLiteral("id"), e.id}});
    e.recarrega();
}

// C.35: the header updates of the other areas (AtualizaCabecalhoCalculo).
void AtualizaCabecalhoDocumento(EstadoDocumento& e)
{
    if (const auto& f = passosCalculo().AtualizaCabecalhoCalculo;
        fiscal::ganchoPronto(f, "AtualizaCabecalhoCalculo")) {
        f(e.id, e.ctx);
        e.recarrega();
    }
}

// C.36: the discount against products and services.
void ValidaDesconto(EstadoDocumento& e)
{
    if (e.cab.vlDesconto > e.cab.vlProdutos + e.cab.vlServico)
        refuse(QStringLiteral("O valor do desconto é incompatível"), ui::Icon::Warning);
}

}  // namespace commercial::calculo
