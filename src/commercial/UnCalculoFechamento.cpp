// "Calcular Documento", steps C.42 to C.56: the items' CSOSN, installments
// and their cost-centre split, commissions, credit limit, the documents
// generated from this one, the situation and its log row, process phases,
// the final updates and the commit of the unit of work.

#include "commercial/UnAcessoDados.h"
#include "shared/UnSituacaoDocumento.h"
#include "shared/UnDatas.h"
#include "commercial/UnCalculoOperacaoEstado.h"
#include "commercial/UnComissaoDocumento.h"
#include "commercial/UnCopiaDocumento.h"
#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnManutencaoOperacao.h"
#include "commercial/UnParticipantesOperacao.h"
#include "commercial/UnPrecosCustos.h"
#include "commercial/UnSituacoesOperacao.h"
#include "finance/UnCreditoPessoa.h"
#include "finance/UnParcelasPlano.h"
#include "fiscal/UnDescontosCabecalho.h"
#include "fiscal/UnIBSCBS.h"
#include "fiscal/UnImpostosDigitados.h"
#include "fiscal/UnLotesCalculo.h"
#include "fiscal/UnPartilhaICMS.h"
#include "fiscal/UnProdutosCalculo.h"
#include "fiscal/UnTributosAproximados.h"
#include "fiscal/UnValidacoesCST.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/UnComandos.h"
#include "shared/UnFuncoes.h"
#include "shared/UnLog.h"
#include "shared/UnValoresNatureza.h"
#include "stock/UnFuncoesEstoque.h"

namespace commercial::calculo {

// C.42: the CSOSN of the items.
void ValidaCSOSNDocumento(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    if ((e.nat.idModeloDocFiscal == 55 || e.nat.idModeloDocFiscal == 50) && ctx.sST_OPERACAO_SIMPLES_NACIONAL == S
        && ctx.idUltimoProdutoAjustado != 0)
        fiscal::ValidaCSOSNItens(ctx.idUltimoProdutoAjustado, e.c.IBDezeridi);
}

// C.43: installments (ValidaFinanceiroCalculo) and their cost-centre split
// (RateiaCentroCustoFinanceiro, the hook RateiaCentroCustoParcelas).
void GeraParcelas(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const int id = e.id;
    // VerificaIESubstituto: the company's substitute registration for the destination state is no
    // value of the document: the NF-e writer reads it when it writes IEST.
    // "Gerar Parcelas" replaces the open installments first; the check
    // below then finds them in agreement with the header.
    if (ctx.parcelasLembradas && !e.lembradas)
        e.lembradas = *ctx.parcelasLembradas;
    if (const auto& gera = passosCalculo().GeraParcelasPlanoPagto;
        ctx.bBotaoGerarParcelas && fiscal::ganchoPronto(gera, "GeraParcelasPlanoPagto")) {
        gera(id, ctx);
        // The new rows are what the header now says.
        if (e.lembradas)
            *e.lembradas = finance::LeParcelasLembradas(trCalculo(), id);
    }
    finance::ContextoFinanceiroCalculo financeiro{ctx.sStFinanceiro, e.lembradas ? &*e.lembradas : nullptr, {}};
    try {
        finance::ValidaFinanceiroCalculo(trCalculo(), id, financeiro, e.decisoes());
    } catch (const platform::SilentAbort&) {
        if (!financeiro.sRetorno.isEmpty())
            ctx.sRetorno = financeiro.sRetorno;
        throw;
    }
    if (const auto& rateia = passosCalculo().RateiaCentroCustoParcelas;
        fiscal::ganchoPronto(rateia, "RateiaCentroCustoParcelas"))
        rateia(id);
    e.recarrega();
}

// C.44: commissions: by payment condition (CalculaComissaoCondicaoPagto),
// then the document's (CalculaComissaoDocumento: AtualizaComissaoDocumento).
void CalculaComissoes(EstadoDocumento& e)
{
    const int id = e.id;
    if (e.ctx.iidSugerirComissao == 4)
        CalculaComissaoCondicaoPagto(trCalculo(), id, e.ctx.cSomaTotalProdutos, e.decisoes());
    if (e.cab.vlProdutos > Decimal())
        AtualizaComissaoDocumento(trCalculo(), id, matrizComissaoCalculo(), e.decisoes(), e.ctx.sRetorno);
    e.recarrega();
}

// C.45: the credit limit.
void VerificaLimiteCredito(EstadoDocumento& e)
{
    if (RetornaNatOperacaoExigirCredSuficiente(e.cab.idNatOperacao) == S)
        VerificaLimiteCreditoOperacao(e.id, e.c.IBTransaction);
}

// C.46: the documents generated from this one.
void VerificaIntegridade(EstadoDocumento& e)
{
    VerificaIntegridadeDocumentosGerados(trCalculo(), e.id);
}

// C.47 to C.49: the situation, written into ID_ST_NF directly (not through
// StatusNF), then its log row (GravaLog, event 3).
void GravaSituacao(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const int id = e.id;
    if (ctx.bBotaoGerarParcelas)
        return;
    int situacao = 2;
    if (ctx.recalcular)
        situacao = e.cab.cancelada ? 4 : (e.nat.stImprimeNota == S ? 3 : 5);
    shared::GravaSituacaoDocumento(trCalculo(), id, situacao);
    ctx.situacaoFinal = situacao;
    GravaLog(3, id, shared::logUser(), &trCalculo());
    e.recarrega();
}

// C.50: the process phases.
void AtualizaFasesProcesso(EstadoDocumento& e)
{
    const int id = e.id;
    auto& c = e.c;
    QString fase;
    AtualizaFaseDocumento(-146, e.cab.idNatOperacao, id, fase, c.IBTransaction);
    if (!TabelaExiste(trCalculo(), QStringLiteral("TAB_LOCAL_ARMAZENA")))
        return;
    // Driven by the document's storage documents (the outer joins keep that
    // order; the type's condition makes them inner in effect), never by
    // every storage line.
    const QString base = QStringLiteral(
        "select count(*) from mov_armazena ma left join mov_armazena_pro map on (map.id_armazena = ma.id_armazena)"
        " left join tab_local_armazena tla on (tla.id_local_armazena = map.id_local_armazena)"
        " where ma.id_nf_comercio = :id and tla.id_tp_estoque = ");
    if (contaCalculo(base + QStringLiteral("4"), id) >= 1)
        AtualizaFaseDocumento(-152, e.cab.idNatOperacao, id, fase, c.IBTransaction);
    if (contaCalculo(base + QStringLiteral("5"), id) >= 1)
        AtualizaFaseDocumento(-153, e.cab.idNatOperacao, id, fase, c.IBTransaction);
}

// C.51 to C.54 and C.56, before the commit: the commission's calculation
// (C.51, DefineCalculoComissaoDocumento), the IBS/CBS totals (C.52,
// AtualizaTotaisIBSCBS), the client's pendencies (C.53,
// VerificaPendenciasCliente; the refresh and ConfiguraTelaNatureza are the
// form's final block), the products' lots (C.54) and the 6 % macro (C.56,
// PreencheMacroSeisPorCento).
void AtualizacoesFinais(EstadoDocumento& e)
{
    const int id = e.id;
    if (e.cab.idStNf == 3 || e.cab.idStNf == 5)
        DefineCalculoComissaoDocumento(id, trCalculo());
    const auto [regime, hibrido] = regimeEmpresa(e.cab.idEmpresa);
    if (regime == -160 || hibrido == S)
        fiscal::AtualizaTotaisIBSCBS(trCalculo(), id);
    if (const int pendencias = finance::ContaPendenciasCliente(trCalculo(), e.cab.idDestinatario, shared::hoje());
        pendencias > 0) {
        if (e.decisoes().perguntar(finance::PerguntaPendenciasCliente(pendencias), ui::Icon::Question))
            // An open history is brought forward as it is, never opened twice.
            AbreTelaUnicaOperacao(QStringLiteral("TfrmConsultarHistoricoFinanceiro"),
                                  {{QStringLiteral("CheckBoxContasPendentes"), true},
                                   {QStringLiteral("ckbContasEmAtraso"), true},
                                   {QStringLiteral("lkCredorDevedor"), e.cab.idDestinatario}});
    }
    fiscal::AtualizaLoteFabricacaoProdutos(trCalculo(), id);
    fiscal::AtualizaLoteVendaProdutos(trCalculo(), id);
    // The 6 % macro of the fiscal message, inside the unit of work.
    fiscal::PreencheMacroSeisPorCento(trCalculo(), id);
}

// C.55: the unit of work commits; the financial value's notice (the
// acknowledgement TfrmMsgCheck of the form) follows.
void ConfirmaCalculo(EstadoDocumento& e)
{
    const int id = e.id;
    e.unidade->commit();
    e.unidade.reset();
    if (e.lembradas && e.ctx.parcelasLembradas)
        *e.ctx.parcelasLembradas = *e.lembradas;
    // The stock marks this calculation left are folded at once, so a
    // product's marks never pile up with the history. The work above is
    // already committed: a failure here only leaves the marks for later.
    try {
        stock::IncorporaMarcasOperacao(e.c.IBDezeridi, id);
    } catch (const platform::db::DatabaseError& erro) {
        qWarning("stock marks of operation %d left unfolded: %s", id, qPrintable(erro.message()));
    }
    const Cabecalho cab = leCabecalho(id);
    if (e.ctx.sStFinanceiro == S && cab.vlFinanceiro != cab.vlTotalNf) {
        const QString aviso = QStringLiteral("O Valor Financeiro ficou ")
                              + formataValor(cab.vlTotalNf - cab.vlFinanceiro, QStringLiteral("R$ "))
                              + QStringLiteral(" menor que o Valor Total do documento devido ao Tipo de Frete ou CFOP de"
                                               " alguns produtos não gerarem movimento financeiro.");
        // to be acknowledged, not just seen
        if (telasOperacao().ciencia)
            telasOperacao().ciencia(aviso);
        else
            ui::showInfo(aviso);
    }
}

// Whatever ended the calculation early takes back everything it wrote.
void DesfazCalculo(EstadoDocumento& e)
{
    // Lines held by a calculation that ended early are dropped with it.
    e.linhas.reset();
    if (!e.unidade)
        return;
    e.ctx.idNatOperacaoControle = e.natControleInicial;
    e.ctx.idTpMovEstoqueControle = e.tpMovControleInicial;
    try {
        e.unidade->rollback();
    } catch (const platform::db::DatabaseError&) {
        // The transaction itself failed; the error that ended the
        // calculation goes on to the error screen.
    }
    e.unidade.reset();
}

}  // namespace commercial::calculo
