/*
 * Creates the header row of a store order's operation and fills it in steps on one transaction.
 * The operation type is read and checked first; the header insert then yields the id that the item
 * rows need, and once the items are written their sums complete the header. A separate step gives
 * the operation its number and logs it. Problems gather in one capture state whose final values
 * reach the row only with the totals, and later steps read what earlier ones left in the operation
 * structure, such as the plan and the payment form.
 */
#include "integrations/UnOperacaoPedidoLoja.h"
#include "shared/UnDatas.h"

#include "commercial/UnResumoRegistro.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/UnNumDocumento.h"

namespace integrations {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

// Title of the two messages about the difference in the total; the other messages here pass none.
const QString kTituloTotaisLoja = QStringLiteral("Aviso Do Sistema");

}  // namespace

// The fields are filled by position, so a change in the select's column list must be matched in
// the indexes. An unknown id returns the defaults with only `id` set, and the model of 0 then
// makes VerificaOperacaoPedidoLoja refuse the order.
NaturezaLoja LeNaturezaLoja(Transaction& tr, int natureza)
{
    const Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select id_tp_mov_estoque, ds_serie_nf, id_modelo_doc, cd_cfop, id_tp_preco, st_financeiro,"
                       " st_verifica_estoque, st_estoque_disponivel, st_verifica_minimo, id_motivo_financ"
                       " from tab_nat_operacao where id_nat_operacao = :n"),
        {{"n", natureza}});
    NaturezaLoja n;
    n.id = natureza;
    if (r.eof())
        return n;
    n.tpMovEstoque = r[0].asInteger();
    // The series goes both into the header and into the search for the numbering row, so both work
    // with the same trimmed text.
    n.serie = r[1].asString().trimmed();
    n.modeloDoc = r[2].asInteger();
    n.cfop = r[3].asString();
    n.tpPreco = r[4].asInteger();
    // For this flag and the three below, only "S" means yes; other text leaves them false.
    n.financeiro = r[5].asString() == QStringLiteral("S");
    n.verificaEstoque = r[6].asString() == QStringLiteral("S");
    n.estoqueDisponivel = r[7].asString() == QStringLiteral("S");
    n.verificaMinimo = r[8].asString() == QStringLiteral("S");
    n.motivoFinanc = r[9].asInteger();
    return n;
}

// The check before writing and the header's lookup both build the name here, so they search for
// the same plan. "CARTAO" and "3X" give "CARTAO 3X"; with no installments text the trim removes
// the space left at the end.
QString NomePlanoPedidoLoja(const PedidoLoja& p)
{
    return (p.FORMADEPAGAMENTO + QLatin1Char(' ') + p.PARCELAS).trimmed().left(30);
}

// This check only reads, and belongs before GravaCabecalhoPedidoLoja so that a refused order has
// left no header behind.
void VerificaOperacaoPedidoLoja(Transaction& tr, int empresa, const NaturezaLoja& n, const PedidoLoja& p)
{
    // The model is also part of the key by which NumeraPedidoLoja asks for the next number.
    if (n.modeloDoc == 0)
        platform::ui::refuse(QStringLiteral("Pedido não Capturado. É necessário informar o modelo de impressão do pedido "
                                            "da loja virtual."));
    // The reason supplies the movement type, history and cost centre of the rows
    // GeraParcelasPedido writes, so it is required only when finance is on.
    if (n.financeiro && n.motivoFinanc == 0)
        platform::ui::refuse(QStringLiteral("Pedido não Capturado. A natureza de operação dos pedidos da loja virtual gera "
                                            "financeiro e não tem o motivo financeiro."));
    // A plan that is not found gives 0 and passes; GravaCabecalhoPedidoLoja then warns about it
    // and still writes the order.
    const int parcelas = platform::db::scalarOr<int>(
        tr, QStringLiteral("select first 1 qt_parcelas from tab_plano_pagto where nm_plano_pagto = :n order by id_plano_pagto"),
        {{"n", NomePlanoPedidoLoja(p)}}, 0);
    // GeraParcelasPedido reads 24 term columns from the plan, so a 25th installment would have no
    // term to take its due date from.
    if (parcelas > 24)
        platform::ui::refuse(QStringLiteral("Pedido não Capturado. O plano de pagamento %1 tem %2 parcelas; o pedido da "
                                            "loja virtual aceita até 24.")
                                 .arg(NomePlanoPedidoLoja(p))
                                 .arg(parcelas));
}

OperacaoLoja GravaCabecalhoPedidoLoja(Transaction& tr, int empresa, int vendedor, const NaturezaLoja& n,
                                      const PedidoLoja& p, const ValoresPedidoLoja& v, const ClientePedidoLoja& c,
                                      EstadoCapturaLoja& estado)
{
    OperacaoLoja op;
    op.empresa = empresa;
    op.pessoa = c.idPessoa;
    op.emissao = v.data;
    op.total = v.total;
    int transportadora = 0;
    if (!p.MEIOTRANSPORTE.isEmpty()) {
        transportadora = platform::db::scalarOr<int>(
            tr,
            QStringLiteral("select first 1 id_pessoa from cad_pessoa where nm_pesquisa = :n and ct_transport = 'S'"
                           " order by id_pessoa"),
            {{"n", p.MEIOTRANSPORTE.trimmed()}}, 0);
        // A missing carrier sets only `aviso`, while a missing plan or payment form below also
        // puts the status at 1. An order that names no carrier brings no message.
        if (transportadora == 0) {
            platform::ui::messageBox(QStringLiteral("Não foi encontrada a transportadora ") + p.MEIOTRANSPORTE.trimmed(),
                                     platform::ui::Icon::Warning);
            estado.aviso = true;
        }
    }
    const QString plano = NomePlanoPedidoLoja(p);
    op.plano = platform::db::scalarOr<int>(
        tr, QStringLiteral("select first 1 id_plano_pagto from tab_plano_pagto where nm_plano_pagto = :n order by id_plano_pagto"),
        {{"n", plano}}, 0);
    // Without a plan there are no terms to build installments from, so parcelasPermitidas is
    // cleared; GeraParcelasPedido also returns 0 for a plan of 0.
    if (op.plano == 0) {
        estado.status = 1;
        platform::ui::messageBox(QStringLiteral("Não foi encontrado o Plano de Pagamento ") + plano,
                                 platform::ui::Icon::Warning);
        estado.aviso = true;
        estado.parcelasPermitidas = false;
    }
    op.tpPagto = platform::db::scalarOr<int>(
        tr, QStringLiteral("select first 1 id_tp_pagto from fix_tp_pagto where ds_tp_pagto = :n order by id_tp_pagto"),
        {{"n", p.FORMADEPAGAMENTO.trimmed()}}, 0);
    if (op.tpPagto == 0) {
        estado.status = 1;
        platform::ui::messageBox(QStringLiteral("Não foi encontrado a Forma de Pagamento ") + p.FORMADEPAGAMENTO.trimmed(),
                                 platform::ui::Icon::Warning);
        estado.aviso = true;
    }
    // The id is drawn before the insert and kept in `op`, because the items, the totals update,
    // the log and the installments all refer to it.
    op.id = static_cast<int>(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_NF_COMERCIO_ID")));
    // An id of 0 means not found or not given, and goes into the row as null rather than as a
    // reference to id 0.
    auto nulo = [](int id) { return id == 0 ? QVariant() : QVariant(id); };
    // The issue date fills both the issue and the exit date, and the store's total both total
    // columns. The situation starts at 1 and other expenses at 0; CompletaTotaisPedidoLoja
    // replaces the first with -1 when `aviso` is set and the second with the positive difference,
    // if there is one.
    platform::db::exec(
        tr,
        QStringLiteral(
            "insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_destinatario_remetente, dt_emissao,"
            " dt_saida_entrada, id_nat_operacao, id_tp_mov_estoque, ds_serie_nf, id_vendedor, nm_contato, no_fone,"
            " id_situacao_orcamento, dt_situacao_orcamento, vl_total_nf, vl_liquido, st_incluir_frete_parc,"
            " st_imposto_antec, ds_email, id_end_faturamento, ds_pedido_cliente, vl_frete, id_transportadora,"
            " id_plano_pagto, id_tp_pagto, tx_obs_nf, ct_garantia, ct_mostrar_foto, ct_especificacoes_tecnicas,"
            " ct_internet, ct_calcular_peso, st_devolvido, ct_mostrar_comissao, ct_custo_margem, ct_frete,"
            " st_omitir_vl_produto, st_omitir_vl_servico, st_agendamento, st_emergencia, st_indicacao, st_verificacao,"
            " vl_base_icms, vl_icms, vl_base_icms_subst, vl_icms_subst, vl_seguro, vl_out_despesas, vl_ipi, id_st_nf)"
            " values (:id, :empresa, :pessoa, :emissao, :emissao, :natureza, :tpmov, :serie, :vendedor, :contato, :fone,"
            " 1, ") + shared::hojeSql() + QStringLiteral(", :total, :total, 'N', 'N', :email, :fatura, :pedido, :frete, :transportadora, :plano,"
            " :tppagto, :obs, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 0, 0, 0, 0, 0, 0,"
            " 0, :status)"),
        {{"id", op.id},
         {"empresa", empresa},
         {"pessoa", c.idPessoa},
         {"emissao", v.data},
         {"natureza", n.id},
         {"tpmov", n.tpMovEstoque},
         {"serie", n.serie},
         {"vendedor", vendedor},
         {"contato", p.NOMECOMPRADOR.left(40)},
         {"fone", TextoFone(p.DDDCOMPRADOR, p.TELEFONECOMPRADOR)},
         {"total", platform::db::dec(v.total)},
         {"email", p.EMAILCOMPRADOR.trimmed().isEmpty() ? QVariant() : QVariant(p.EMAILCOMPRADOR)},
         {"fatura", nulo(c.idEnderecoFatura)},
         {"pedido", p.NUMEROCOMPRA},
         {"frete", platform::db::dec(v.frete)},
         {"transportadora", nulo(transportadora)},
         {"plano", nulo(op.plano)},
         {"tppagto", op.tpPagto},
         {"obs", p.OBSVENDA.trimmed().isEmpty() ? QVariant() : QVariant(p.OBSVENDA)},
         {"status", estado.status}});
    // This comes after the insert, so the row still holds the status left by the lookups; the new
    // value is stored when CompletaTotaisPedidoLoja writes id_st_nf again.
    if (c.enderecoIncompleto || c.semEntrega)
        estado.status = 1;
    return op;
}

// Needs the finished item sums and the last changes to `estado`: it copies `status` and `aviso`
// into the header, and NumeraPedidoLoja does not write them again.
void CompletaTotaisPedidoLoja(Transaction& tr, const OperacaoLoja& op, const PedidoLoja& p, const ValoresPedidoLoja& v,
                              const SomasItensLoja& s, EstadoCapturaLoja& estado)
{
    // A discount of 0 or less counts as none and leaves its amount, reason and type null in the
    // row.
    const Decimal d1 = v.descontoConcedido.isNegative() || v.descontoConcedido.isZero() ? Decimal() : v.descontoConcedido;
    const Decimal d2 = v.descontoCupom.isNegative() || v.descontoCupom.isZero() ? Decimal() : v.descontoCupom;
    // With products of 100.00, freight of 20.00 and a discount of 10.00 the parts give 110.00. A
    // store total of 115.00 leaves 5.00 for other expenses; a total of 108.00 leaves -2.00 and
    // takes the warning branch.
    const Decimal diferenca = v.total - (s.produtos + v.frete - v.descontoConcedido - v.descontoCupom);
    Decimal outras;
    if (!diferenca.isNegative() && !diferenca.isZero()) {
        outras = diferenca;
        platform::ui::messageBox(QStringLiteral("Houve um acréscimo de R$ ")
                                     + platform::formatFloat(diferenca, QStringLiteral("###,##0.00"))
                                     + QStringLiteral(" que foi gravado em Outras Despesas."),
                                 platform::ui::Icon::Information, platform::ui::Ok, kTituloTotaisLoja);
    } else if (diferenca.isNegative()) {
        // A shortfall leaves other expenses at 0 and the status unchanged; `aviso` is what moves
        // the situation to -1 in the update below.
        estado.aviso = true;
        platform::ui::messageBox(QStringLiteral("O pedido ficou aberto pois existe uma diferença de R$ ")
                                     + platform::formatFloat(diferenca, QStringLiteral("###,##0.00"))
                                     + QStringLiteral(" no valor total."),
                                 platform::ui::Icon::Warning, platform::ui::Ok, kTituloTotaisLoja);
    }
    // Keeps the amount of an absent discount null, in step with its reason and type.
    auto valorOuNulo = [](const Decimal& d) { return d.isZero() ? QVariant() : platform::db::dec(d); };
    // The case expression keeps the situation from the header insert unless `aviso` was raised, be
    // it here, by the items or by the lookups. The freight type is 1 for a freight above 0 and 2
    // otherwise.
    platform::db::exec(
        tr,
        QStringLiteral("update mov_nf_comercio set id_st_nf = :status, vl_total_peso_brut = :bruto,"
                       " vl_total_peso_liq = :liquido, vl_produtos = :produtos, vl_frete = :frete, id_tp_frete = :tpfrete,"
                       " vl_desc1 = :d1, ds_motivo_desc1 = :m1, tp_desc1 = :t1, vl_desc2 = :d2, ds_motivo_desc2 = :m2,"
                       " tp_desc2 = :t2, vl_desconto = :desconto, vl_out_despesas = :outras,"
                       " id_situacao_orcamento = case when :aviso = 1 then -1 else id_situacao_orcamento end"
                       " where id_nf_comercio = :id"),
        {{"status", estado.status},
         {"bruto", platform::db::dec(s.pesoBruto)},
         {"liquido", platform::db::dec(s.pesoLiquido)},
         {"produtos", platform::db::dec(s.produtos)},
         {"frete", platform::db::dec(v.frete)},
         {"tpfrete", !v.frete.isNegative() && !v.frete.isZero() ? 1 : 2},
         {"d1", valorOuNulo(d1)},
         {"m1", d1.isZero() ? QVariant() : QVariant(QStringLiteral("Desconto Concedido"))},
         {"t1", d1.isZero() ? QVariant() : QVariant(QStringLiteral("V"))},
         {"d2", valorOuNulo(d2)},
         {"m2", d2.isZero() ? QVariant() : QVariant(p.CODIGOCUPOM.left(50))},
         {"t2", d2.isZero() ? QVariant() : QVariant(QStringLiteral("V"))},
         {"desconto", platform::db::dec(d1 + d2)},
         {"outras", platform::db::dec(outras)},
         {"aviso", estado.aviso ? 1 : 0},
         {"id", op.id}});
}

// Sets op.numero in the caller's structure, from which GeraParcelasPedido builds the document text
// of the installments, so it has to run before that step for the number to appear there.
int NumeraPedidoLoja(Transaction& tr, OperacaoLoja& op, const NaturezaLoja& n, int usuario, const QDateTime& agora)
{
    platform::db::Query q(&shared::mainConnection().IBDezeridi, &tr);
    // Without a numbering row for the series, company and model the
    // operation stays without a number, as one typed on the form would.
    op.numero = shell::TomaProximoNumero(q, op.empresa, n.modeloDoc, n.serie);
    // With 0 the update is skipped and the column stays as the header insert left it, without a
    // value from here.
    if (op.numero != 0)
        platform::db::exec(tr, QStringLiteral("update mov_nf_comercio set nr_nota_fiscal = :n where id_nf_comercio = :id"),
                           {{"n", op.numero}, {"id", op.id}});
    // The log row is written with or without a number. It comes after the update and shares the
    // transaction, on which the header not yet committed can be seen.
    GravaLogEvento(1, usuario, op.id, QVariant(), QVariant(), QDateTime(), agora, ResumoDocumento(op.id, &tr), QString(),
                   &tr);
    return op.numero;
}

}  // namespace integrations
