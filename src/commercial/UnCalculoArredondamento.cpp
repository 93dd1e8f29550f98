// "Calcular Documento", steps C.40 and C.41: the document's rounding
// differences brought to one item, and the totals of operation types whose
// taxes are typed.

#include "commercial/UnAcessoDados.h"
#include "commercial/UnArmazenagemDocumento.h"
#include "commercial/UnCalculoOperacaoEstado.h"
#include "commercial/UnComissaoDocumento.h"
#include "commercial/UnCopiaDocumento.h"
#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnParticipantesOperacao.h"
#include "commercial/UnPrecosCustos.h"
#include "fiscal/UnDescontosCabecalho.h"
#include "fiscal/UnIBSCBS.h"
#include "fiscal/UnImpostosDigitados.h"
#include "fiscal/UnPartilhaICMS.h"
#include "fiscal/UnTributosAproximados.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/UnComandos.h"
#include "shared/UnFuncoes.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"
#include "shared/UnValoresNatureza.h"
#include "stock/UnFuncoesEstoque.h"

namespace commercial::calculo {

namespace {

// C.40: the rounding differences of the document go to one item. Each
// difference is bound as a value (no text conversion, TrocaVirgulaPorPonto,
// nor ExecutaComando of the statement), on the calculation's transaction.
void AjustaArredondamento(ContextoCalculoDocumento& ctx, const Cabecalho& cab)
{
    const int id = ctx.idNfComercio;
    const platform::db::Params doc{{QStringLiteral("id"), id}};
    Decimal ajusteIBSCBS;  // it_cValorAjusteItemIBS_CBS

    // The item with the greatest value of a column (ties: the latest key),
    // RetornaUltimoItemOperacao.
    auto itemMaior = [&](const QString& coluna) {
        Rows q = open(trCalculo(),
                      QStringLiteral("select first 1 id_nf_comercio_item from mov_nf_comercio_item"
                                     " where id_nf_comercio = :id order by %1 desc, id_nf_comercio_item desc")
                          .arg(coluna),
                      doc);
        return q.eof() ? 0 : q[0].asInteger();
    };
    auto ajusta = [&](const char* coluna, Decimal valor, int item) {
        if (item <= 0)
            return;
        exec(trCalculo(),
             QStringLiteral("update mov_nf_comercio_item set %1 = coalesce(%1, 0) + :valor where id_nf_comercio = :id"
                            " and id_nf_comercio_item = :item")
                 .arg(QString::fromLatin1(coluna)),
             {{QStringLiteral("valor"), dec(valor)}, {QStringLiteral("id"), id}, {QStringLiteral("item"), item}});
    };

    // The goods' part of the total: the services' value is theirs, never a
    // rounding difference of the goods' lines.
    const Decimal totalMercadorias = cab.vlTotalNf - cab.vlServico;
    // 1. The total.
    if (totalMercadorias != ctx.cTotal_Ajustado) {
        const Decimal valor = totalMercadorias - ctx.cTotal_Ajustado;
        ajusta("vl_total_ajustado", valor, itemMaior(QStringLiteral("vl_base_total_icms")));
    }
    // 2. The item sums.
    Rows s = open(
        trCalculo(),
        QStringLiteral(
            "select sum(coalesce(vl_base_total_icms, 0) + coalesce(vl_base_isento_icms, 0) + coalesce(vl_base_outras_icms, 0)),"
            " sum(vl_base_total_icms), sum(vl_base_isento_icms), sum(vl_base_outras_icms), sum(vl_desconto_ajustado),"
            " sum(vl_frete_ajustado), sum(vl_seguro_ajustado), sum(vl_outras_ajustado), count(*) from mov_nf_comercio_item"
            " where id_nf_comercio = :id"),
        doc);
    const Decimal somaBaseIcms = s[0].asDecimal(), somaBaseTotal = s[1].asDecimal(), somaBaseIsento = s[2].asDecimal(),
                  somaDesconto = s[4].asDecimal(), somaFrete = s[5].asDecimal(), somaSeguro = s[6].asDecimal(),
                  somaOutras = s[7].asDecimal();
    const int linhas = s[8].asInteger();
    const int ultimo = ctx.idUltimoProdutoAjustado;
    // 3. Discount, freight, insurance. A discount lowers the item's value, so
    // its difference counts against the IBS/CBS item value; freight and
    // insurance raise it.
    if (cab.vlDesconto != somaDesconto) {
        const Decimal valor = cab.vlDesconto - somaDesconto;
        ajusta("vl_desconto_ajustado", valor, ultimo);
        ajusteIBSCBS -= valor;
    }
    if (cab.vlFrete != somaFrete) {
        const Decimal valor = cab.vlFrete - somaFrete;
        ajusta("vl_frete_ajustado", valor, ultimo);
        ajusteIBSCBS += valor;
    }
    if (cab.vlSeguro != somaSeguro) {
        const Decimal valor = cab.vlSeguro - somaSeguro;
        ajusta("vl_seguro_ajustado", valor, ultimo);
        ajusteIBSCBS += valor;
    }
    // 4. Other expenses, with the document's expenses included in the value
    // (RetornaDespesasDocumentoIncluidas).
    {
        Rows d = open(trCalculo(),
                      QStringLiteral("select sum(vl_despesa) from mov_nf_comercio_despesa where id_nf_comercio = :id"
                                     " and st_incluir_valor = 'S' and coalesce(id_produto, 0) = 0"),
                      doc);
        const Decimal alvo = cab.vlOutDespesas + d[0].asDecimal();
        if (alvo != somaOutras) {
            const Decimal valor = alvo - somaOutras;
            ajusta("vl_outras_ajustado", valor, ultimo);
            ajusteIBSCBS += valor;
        }
    }
    // 5. The IBS/CBS value of that item.
    const auto [regime, hibrido] = regimeEmpresa(cab.idEmpresa);
    Q_UNUSED(hibrido);
    if (regime == -160 && cab.idModeloDocFiscal == 55 && !ajusteIBSCBS.isZero() && ultimo > 0
        && TabelaExiste(trCalculo(), QStringLiteral("MOV_NF_COMERCIO_IBS_CBS")))
        exec(trCalculo(),
             QStringLiteral("update mov_nf_comercio_ibs_cbs set vl_item = coalesce(vl_item, 0) + :valor"
                            " where id_nf_comercio_item = :item"),
             {{QStringLiteral("valor"), dec(ajusteIBSCBS)}, {QStringLiteral("item"), ultimo}});
    // 6. The ICMS base: only a rounding difference of the goods' own bases,
    // at most a cent a line, is brought to their part of the total; a larger
    // one is a value that is not the goods' and stays out of their base.
    const Decimal diferencaBase = totalMercadorias - somaBaseIcms;
    if (ctx.sCalcularImpostos == S && !diferencaBase.isZero()
        && diferencaBase.abs() <= Decimal::fromSql(QLatin1String("0.01")) * Decimal(linhas)) {
        QString coluna;
        int item = 0;
        if (somaBaseTotal > Decimal()) {
            coluna = QStringLiteral("vl_base_total_icms");
            item = [&] {  // RetornaItemMaiorICMS
                Rows q = open(trCalculo(),
                              QStringLiteral("select first 1 id_nf_comercio_item from mov_nf_comercio_item"
                                             " where id_nf_comercio = :id order by vl_icms desc,"
                                             " id_nf_comercio_item desc"),
                              doc);
                return q.eof() ? 0 : q[0].asInteger();
            }();
        } else if (somaBaseIsento > Decimal()) {
            coluna = QStringLiteral("vl_base_isento_icms");
            item = itemMaior(coluna);
        } else {
            coluna = QStringLiteral("vl_base_outras_icms");
            item = itemMaior(coluna);
        }
        if (item > 0) {
            const Decimal valor = diferencaBase;
            Rows it = open(trCalculo(),
                           QStringLiteral("select vl_icms, vl_base_total_icms from mov_nf_comercio_item"
                                          " where id_nf_comercio_item = :item"),
                           {{QStringLiteral("item"), item}});
            const Decimal icmsAntes = it[0].asDecimal(), baseAntes = it[1].asDecimal();
            exec(trCalculo(),
                 QStringLiteral("update mov_nf_comercio_item set %1 = coalesce(%1, 0) + :valor where id_nf_comercio"
                                " = :id and id_nf_comercio_item = :item")
                     .arg(coluna),
                 {{QStringLiteral("valor"), dec(valor)}, {QStringLiteral("id"), id}, {QStringLiteral("item"), item}});
            if (coluna == QLatin1String("vl_base_total_icms")) {
                // The item's ICMS follows its base at the item's own rate.
                Decimal novo;
                Decimal truncado;
                if (!baseAntes.isZero()) {
                    const Decimal produto = (baseAntes + valor) * icmsAntes / baseAntes;
                    novo = Arredonda(produto, 2);
                    truncado = TruncaDecimais(2, produto);
                }
                exec(trCalculo(),
                     QStringLiteral("update mov_nf_comercio_item set vl_icms = :icms, vl_icms_min = :minimo"
                                    " where id_nf_comercio = :id and id_nf_comercio_item = :item"),
                     {{QStringLiteral("icms"), dec(novo)},
                      {QStringLiteral("minimo"), dec(truncado)},
                      {QStringLiteral("id"), id},
                      {QStringLiteral("item"), item}});
                exec(trCalculo(),
                     QStringLiteral("update mov_nf_comercio set vl_base_icms = coalesce(vl_base_icms, 0) + :base,"
                                    " vl_icms = coalesce(vl_icms, 0) + :icms where id_nf_comercio = :id"),
                     {{QStringLiteral("base"), dec(valor)},
                      {QStringLiteral("icms"), dec(novo - icmsAntes)},
                      {QStringLiteral("id"), id}});
            }
        }
    }
}

}  // namespace

// C.40: the rounding differences.
void AjustaArredondamentoDocumento(EstadoDocumento& e)
{
    e.recarrega();
    AjustaArredondamento(e.ctx, e.cab);
    e.recarrega();
}

// C.41: operation types with typed taxes.
void AjustaImpostosManuais(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const int id = e.id;
    if (ctx.xmlImportado || ctx.sCalcularImpostos != QLatin1String("N"))
        return;
    const bool manual = RetornaNatOperacaoInformarImpostosManual(e.cab.idNatOperacao) == S;
    fiscal::OpcoesDigitados op;
    op.sSomarICMSTotalDocumento = ctx.sSomarICMS;
    op.sST_OPERACAO_SIMPLES_NACIONAL = ctx.sST_OPERACAO_SIMPLES_NACIONAL;
    op.sST_SAIDA_DEVOLUCAO = ctx.sST_SAIDA_DEVOLUCAO;
    op.sOperacaoTributaIPI = ctx.tributacao.sOperacaoTributaIPI;
    op.sOperacaoTributaPIS = ctx.tributacao.sOperacaoTributaPIS;
    op.sOperacaoTributaCOFINS = ctx.tributacao.sOperacaoTributaCOFINS;
    if (ctx.sSomarICMS == S) {
        if (!manual) {
            fiscal::RecalcularICMSST(trCalculo(), id, op);
            e.recarrega();
        }
        return;
    }
    if (!manual) {
        fiscal::ValidarTotaisICMS(trCalculo(), id, op);
        e.recarrega();
    }
    if (ctx.sST_SAIDA_DEVOLUCAO == S && ctx.sST_OPERACAO_SIMPLES_NACIONAL == S) {
        if (e.cab.vlIpi > Decimal())
            ui::showWarning(QStringLiteral("Nas operações do Simples Nacional não é permitido informar valor do IPI."
                                           " O valor total do IPI será incluído em Outras Despesas."));
        exec(trCalculo(),
             QStringLiteral("update mov_nf_comercio set vl_out_despesas = coalesce(vl_out_despesas, 0) +"
                            " coalesce(vl_ipi, 0), vl_ipi = 0 where id_nf_comercio = :id"),
             {{QStringLiteral("id"), id}});
        e.recarrega();
    }
}

}  // namespace commercial::calculo
