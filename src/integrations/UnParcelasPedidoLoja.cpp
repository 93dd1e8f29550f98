/*
 * Splits a store order's total into the installments of its payment plan and writes a finance row
 * for each. The plan supplies the number of terms, the days to each due date and a charge
 * percentage, and the finance reason supplies the classification. The operation must already have
 * its id, and its number too if that is to appear in the document text.
 */
#include "integrations/UnParcelasPedidoLoja.h"

#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

namespace integrations {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

// Counts from 1; outside 1 to 26 the answer is a null character. The sequence ends in V, X, Z, W,
// Y, so installment 23 gets X and 24 gets Z.
QChar LetraParcelaLoja(int k)
{
    static const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXZWY");
    return k >= 1 && k <= letras.size() ? letras[k - 1] : QChar();
}

// The share is cut to cents and what is left over goes to the first installment, so the values add
// up to the total: 100.00 in 3 gives 33.34, 33.33 and 33.33. A count of 0 or less returns an empty
// list, which also keeps valores[0] from being touched.
std::vector<Decimal> ValoresParcelasLoja(const Decimal& total, int n)
{
    std::vector<Decimal> valores;
    if (n <= 0)
        return valores;
    const Decimal parcela = TruncaDuasCasas(total / Decimal::fromInt64(n));
    const Decimal resto = total - parcela * Decimal::fromInt64(n);
    valores.assign(static_cast<std::size_t>(n), parcela);
    valores[0] += resto;
    return valores;
}

// n.financeiro is not read here, so the caller has to decide whether finance rows are wanted.
int GeraParcelasPedido(Transaction& tr, const OperacaoLoja& op, const NaturezaLoja& n)
{
    if (op.total.isNegative() || op.total.isZero() || op.plano == 0)
        return 0;
    QString colunas;
    // These columns fix the layout used below: index 0 is the count, 1 to 24 are the terms in days
    // and 25 is the charge percentage, so plano[k] belongs to installment k.
    for (int k = 1; k <= 24; ++k)
        colunas += QStringLiteral(", qt_prazo%1").arg(k);
    const Rows plano = platform::db::firstRow(
        tr, QStringLiteral("select qt_parcelas") + colunas
                + QStringLiteral(", po_despesa_cobranca from tab_plano_pagto where id_plano_pagto = :p"),
        {{"p", op.plano}});
    if (plano.eof())
        return 0;
    const int parcelas = plano[0].asInteger();
    // Beyond 24, plano[k] would take the percentage column for a number of days.
    if (parcelas > 24)
        platform::ui::refuse(QStringLiteral("Pedido não Capturado. O plano de pagamento tem %1 parcelas; o pedido da loja "
                                            "virtual aceita até 24.")
                                 .arg(parcelas));
    const Decimal despesa = plano[25].asDecimal();
    const Rows motivo = platform::db::firstRow(
        tr, QStringLiteral("select id_tp_mov_financ, ds_historico, id_centro_custo from tab_motivo_financ"
                           " where id_motivo_financ = :m"),
        {{"m", n.motivoFinanc}});
    // Without a reason row these three stay null and the installments are still written.
    const QVariant tipo = motivo.eof() ? QVariant() : motivo[0].value();
    const QVariant historico = motivo.eof() ? QVariant() : motivo[1].value();
    const QVariant centro = motivo.eof() ? QVariant() : motivo[2].value();
    const std::vector<Decimal> valores = ValoresParcelasLoja(op.total, parcelas);
    for (int k = 1; k <= parcelas; ++k) {
        const Decimal valor = valores[static_cast<std::size_t>(k - 1)];
        // A charge of 2 percent on 33.34 is 0.6668, rounded to 0.67, which leaves 32.67 for
        // vl_baixa.
        const Decimal reducoes = Arredonda(valor * despesa / Decimal::fromInt64(100), 2);
        // The document text is number, slash and letter, such as 1234/B for the second
        // installment, or /B without a number. Terms count from the issue date, not from the
        // previous installment.
        platform::db::exec(
            tr,
            QStringLiteral("insert into mov_financeiro (id_financeiro, id_nf_comercio, id_pessoa, id_empresa, dt_emissao,"
                           " id_tp_pagto, id_motivo_financ, id_tp_mov_financ, ds_historico, id_centro_custo,"
                           " id_situacao_cobranca, vl_irrf, vl_desconto, vl_multa, vl_juros, vl_comiss_repre,"
                           " vl_comiss_super, vl_pis_retido, vl_cofins_retido, vl_cs_retido, vl_outros, vl_abatimento,"
                           " vl_monetaria, vl_outros_acrescimos, vl_base_calculo, no_documento, dt_vencto, vl_documento,"
                           " vl_outras_reducoes, vl_baixa) values (:id, :op, :pessoa, :empresa, :emissao, :tppagto,"
                           " :motivo, :tipo, :historico, :centro, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, :documento,"
                           " :vencto, :valor, :reducoes, :baixa)"),
            {{"id", platform::db::nextKey(tr, QStringLiteral("GEN_MOV_FINANCEIRO_ID_PRY"))},
             {"op", op.id},
             {"pessoa", op.pessoa},
             {"empresa", op.empresa},
             {"emissao", op.emissao},
             {"tppagto", op.tpPagto},
             {"motivo", n.motivoFinanc},
             {"tipo", tipo},
             {"historico", historico},
             {"centro", centro},
             {"documento", (op.numero != 0 ? QString::number(op.numero) : QString()) + QLatin1Char('/') + LetraParcelaLoja(k)},
             {"vencto", op.emissao.addDays(plano[k].asInteger())},
             {"valor", platform::db::dec(valor)},
             {"reducoes", platform::db::dec(reducoes)},
             {"baixa", platform::db::dec(valor - reducoes)}});
    }
    return parcelas;
}

}  // namespace integrations
