// "Calcular Documento", steps C.40 and C.41: the document's rounding
// differences brought to one item (at the end of the item loop, on the lines
// it holds), and the totals of operation types whose taxes are typed.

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
#include "platform/core/DecimalVariant.h"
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

// C.40: the rounding differences of the document go to one item, on the
// lines as the item loop holds them (written once afterwards). Each
// difference is a value (no text conversion, TrocaVirgulaPorPonto, nor
// ExecutaComando of a statement); the header's and the IBS/CBS row's share
// go on the calculation's transaction.
void AjustaArredondamento(ContextoCalculoDocumento& ctx, const Cabecalho& cab, fiscal::LinhasCalculo& linhas)
{
    const int id = ctx.idNfComercio;
    const platform::db::Params doc{{QStringLiteral("id"), id}};

    // The lines' columns the differences are measured on and go to, as the
    // table has them (null: absent); a held value takes their place.
    static const QStringList colunas{QStringLiteral("vl_total_ajustado"),   QStringLiteral("vl_base_total_icms"),
                                     QStringLiteral("vl_base_isento_icms"), QStringLiteral("vl_base_outras_icms"),
                                     QStringLiteral("vl_desconto_ajustado"), QStringLiteral("vl_frete_ajustado"),
                                     QStringLiteral("vl_seguro_ajustado"),  QStringLiteral("vl_outras_ajustado"),
                                     QStringLiteral("vl_icms")};
    std::map<int, std::map<QString, std::optional<Decimal>>> tabela;
    for (Rows l = open(trCalculo(),
                       QStringLiteral("select id_nf_comercio_item, ") + colunas.join(QStringLiteral(", "))
                           + QStringLiteral(" from mov_nf_comercio_item where id_nf_comercio = :id"),
                       doc);
         !l.eof(); l.next()) {
        auto& linha = tabela[l[0].asInteger()];
        for (qsizetype c = 0; c < colunas.size(); ++c)
            linha[colunas.at(c)] = l[int(c) + 1].isNull() ? std::nullopt : std::optional<Decimal>(l[int(c) + 1].asDecimal());
    }
    auto valor = [&](int item, const QString& coluna) -> std::optional<Decimal> {
        if (const auto v = linhas.alterado(item, coluna))
            return v->isNull() ? std::nullopt : std::optional<Decimal>(platform::amountOf(*v));
        return tabela[item][coluna];
    };
    // The item with the greatest value of a column (ties: the latest key;
    // an empty value last), RetornaUltimoItemOperacao.
    auto itemMaior = [&](const QString& coluna) {
        int maior = 0;
        std::optional<Decimal> valorMaior;
        for (const auto& [item, colunasLinha] : tabela) {
            const std::optional<Decimal> v = valor(item, coluna);
            // Keys ascend: an equal value moves to the later key.
            if (maior == 0 || (v && (!valorMaior || *v >= *valorMaior)) || (!v && !valorMaior)) {
                maior = item;
                valorMaior = v;
            }
        }
        return maior;
    };
    auto ajusta = [&](const QString& coluna, Decimal diferenca, int item) {
        if (item <= 0 || !tabela.count(item))
            return;
        linhas.altera(item, coluna, dec(valor(item, coluna).value_or(Decimal()) + diferenca));
    };
    auto soma = [&](const QString& coluna) {
        Decimal s;
        for (const auto& [item, colunasLinha] : tabela)
            s += valor(item, coluna).value_or(Decimal());
        return s;
    };

    // The goods' part of the total: the services' value is theirs, never a
    // rounding difference of the goods' lines.
    const Decimal totalMercadorias = cab.vlTotalNf - cab.vlServico;
    // 1. The total.
    if (totalMercadorias != ctx.cTotal_Ajustado) {
        const Decimal diferenca = totalMercadorias - ctx.cTotal_Ajustado;
        ajusta(QStringLiteral("vl_total_ajustado"), diferenca, itemMaior(QStringLiteral("vl_base_total_icms")));
    }
    // 2. The item sums.
    const Decimal somaBaseTotal = soma(QStringLiteral("vl_base_total_icms")),
                  somaBaseIsento = soma(QStringLiteral("vl_base_isento_icms")),
                  somaBaseIcms = somaBaseTotal + somaBaseIsento + soma(QStringLiteral("vl_base_outras_icms")),
                  somaDesconto = soma(QStringLiteral("vl_desconto_ajustado")),
                  somaFrete = soma(QStringLiteral("vl_frete_ajustado")), somaSeguro = soma(QStringLiteral("vl_seguro_ajustado")),
                  somaOutras = soma(QStringLiteral("vl_outras_ajustado"));
    const int nLinhas = int(tabela.size());
    const int ultimo = ctx.idUltimoProdutoAjustado;
    // 3. Discount, freight, insurance. (The IBS/CBS rows are computed after
    // these differences, from the lines as they end.)
    if (cab.vlDesconto != somaDesconto) {
        const Decimal diferenca = cab.vlDesconto - somaDesconto;
        ajusta(QStringLiteral("vl_desconto_ajustado"), diferenca, ultimo);
    }
    if (cab.vlFrete != somaFrete) {
        const Decimal diferenca = cab.vlFrete - somaFrete;
        ajusta(QStringLiteral("vl_frete_ajustado"), diferenca, ultimo);
    }
    if (cab.vlSeguro != somaSeguro) {
        const Decimal diferenca = cab.vlSeguro - somaSeguro;
        ajusta(QStringLiteral("vl_seguro_ajustado"), diferenca, ultimo);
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
            const Decimal diferenca = alvo - somaOutras;
            ajusta(QStringLiteral("vl_outras_ajustado"), diferenca, ultimo);
        }
    }
    // 5. The ICMS base: only a rounding difference of the goods' own bases,
    // at most a cent a line, is brought to their part of the total; a larger
    // one is a value that is not the goods' and stays out of their base.
    const Decimal diferencaBase = totalMercadorias - somaBaseIcms;
    if (ctx.sCalcularImpostos == S && !diferencaBase.isZero()
        && diferencaBase.abs() <= Decimal::fromSql(QLatin1String("0.01")) * Decimal(nLinhas)) {
        QString coluna;
        int item = 0;
        if (somaBaseTotal > Decimal()) {
            coluna = QStringLiteral("vl_base_total_icms");
            item = itemMaior(QStringLiteral("vl_icms"));  // RetornaItemMaiorICMS
        } else if (somaBaseIsento > Decimal()) {
            coluna = QStringLiteral("vl_base_isento_icms");
            item = itemMaior(coluna);
        } else {
            coluna = QStringLiteral("vl_base_outras_icms");
            item = itemMaior(coluna);
        }
        if (item > 0) {
            const Decimal diferenca = diferencaBase;
            const Decimal icmsAntes = valor(item, QStringLiteral("vl_icms")).value_or(Decimal()),
                          baseAntes = valor(item, QStringLiteral("vl_base_total_icms")).value_or(Decimal());
            ajusta(coluna, diferenca, item);
            if (coluna == QLatin1String("vl_base_total_icms")) {
                // The item's ICMS follows its base at the item's own rate.
                Decimal novo;
                Decimal truncado;
                if (!baseAntes.isZero()) {
                    const Decimal produto = (baseAntes + diferenca) * icmsAntes / baseAntes;
                    novo = Arredonda(produto, 2);
                    truncado = TruncaDecimais(2, produto);
                }
                linhas.altera(item, QStringLiteral("vl_icms"), dec(novo));
                linhas.altera(item, QStringLiteral("vl_icms_min"), dec(truncado));
                exec(trCalculo(),
                     QStringLiteral("update mov_nf_comercio set vl_base_icms = coalesce(vl_base_icms, 0) + :base,"
                                    " vl_icms = coalesce(vl_icms, 0) + :icms where id_nf_comercio = :id"),
                     {{QStringLiteral("base"), dec(diferenca)},
                      {QStringLiteral("icms"), dec(novo - icmsAntes)},
                      {QStringLiteral("id"), id}});
            }
        }
    }
}

}  // namespace

// C.40: the rounding differences, at the end of the item loop (C.38), on
// the lines it holds.
void AjustaArredondamentoDocumento(EstadoDocumento& e)
{
    e.recarrega();
    AjustaArredondamento(e.ctx, e.cab, e.linhas->linhas());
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
