/*
 * Produces the sales reports: summaries by grouping, a list of sold items, and the helpers for
 * their figures and labels. The summaries and the item list start from selecaoVendas, which turns
 * the filter into joins, a condition and bound parameters, to which each report adds its own
 * filters before the SQL text is put together. Most groupings are summed by the database from the
 * pieces especieVendas supplies, while the summary by product reads single items and adds them up
 * in memory. Rows are read by column position, so a select list and its reading loop must change
 * together.
 */
#include "reports/UnRelVendas.h"

#include "reports/UnSelecaoOperacoes.h"
#include "shared/UnNumeros.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace reports::vendas {

using platform::db::Rows;
using platform::db::Transaction;

namespace {

const Decimal kCemVendas(100);

// The selection of a report: the sales of the period for the user, with
// the report's own filters bound after the builder's.
struct SelecaoVendas {
    // condicao and params grow together: each placeholder added to the text needs its value bound
    // under the same name.
    QString juncoes, condicao;
    platform::db::Params params;
    // The column name goes into the SQL as it is, so pass only fixed names; the value is bound.
    void chave(const char* coluna, const std::optional<int>& k)
    {
        if (!k)
            return;
        // The name comes from the size before the insertion: with five parameters bound the next
        // is v6, then v7. As params only grows, names made here don't repeat.
        const QString nome = QStringLiteral("v") + QString::number(params.size() + 1);
        params.emplace_back(nome, *k);
        condicao += QStringLiteral(" and %1 = :%2").arg(QLatin1String(coluna), nome);
    }
    void texto(const char* coluna, const QString& valor)
    {
        // Blank text means no filter, and a value such as " SP " is bound as "SP".
        if (valor.trimmed().isEmpty())
            return;
        const QString nome = QStringLiteral("v") + QString::number(params.size() + 1);
        params.emplace_back(nome, valor.trimmed());
        condicao += QStringLiteral(" and %1 = :%2").arg(QLatin1String(coluna), nome);
    }
};

SelecaoVendas selecaoVendas(const FiltroVendas& f, bool bonificacaoDoacao)
{
    OpcoesOperacoes o;
    o.empresa = f.empresa;
    o.emissao = PeriodoOperacoes{f.inicial, f.final};
    o.flags.venda = true;
    // Bonus and donation operations join the sales only if the report allows them and the filter
    // asks for them.
    if (bonificacaoDoacao) {
        o.flags.bonificacao = f.bonificacao;
        o.flags.doacao = f.doacao;
    }
    o.situacoes = {3, 5};
    UsuarioOperacoes u;
    u.codusuario = f.codusuario;
    u.vendedor = f.vendedorRestrito;
    SelecaoOperacoes s = MontaSelecaoOperacoes(o, u);
    SelecaoVendas v;
    v.juncoes = s.juncoes;
    // A null st_devolvido does not satisfy <> in SQL, so only rows with a value other than 'S'
    // stay. The leading " and" needs the builder's condition to have opened the where clause.
    v.condicao = s.condicao + QStringLiteral(" and mc.st_devolvido <> 'S'");
    v.params = std::move(s.params);
    return v;
}

// "+ 0" on the document's side: the items are reached from the selected
// documents, never the documents from a product's items.
const char* const kItensVendas = " inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio + 0)"
                                 " inner join cad_produto cp on (cp.id_produto = mci.id_produto + 0)";

// One grouping: its columns, joins beyond the selection's, grouping and order.
struct EspecieVendas {
    // Must be true when any other piece names mci or cp, since it decides whether kItensVendas is
    // joined.
    bool itens;
    // All nine positions must be present, because LeResumoVendas reads them by index; a grouping
    // without one of them selects '' or 0 in its place.
    const char* colunas;  // grupo, codigo, nome, sigla, idGrupo, idLinha, quantidade, valor, vendas
    const char* juncoes;
    // Has to name every selected column that is neither a constant nor an aggregate, or the
    // database refuses the query.
    const char* agrupa;
    // Null when the order depends on the filter; LeResumoVendas then supplies it.
    const char* ordem;
};

EspecieVendas especieVendas(AgrupamentoVendas a)
{
    switch (a) {
    case AgrupamentoVendas::Regiao:
        // The region comes from the person, the state from the document's city. The state is not
        // shown here, but its joins must stay because the state filter uses te. count(*) counts
        // items, not documents.
        return {true,
                "trv.nm_regiao_venda, cp.cd_produto, cp.nm_produto, '', 0, 0, sum(mci.qt_produto), sum(mci.vl_total_ajustado), count(*)",
                " left join tab_regiao_venda trv on (trv.id_regiao_venda = pe.id_regiao_venda)"
                " left join tab_cidade tc on (tc.id_cidade = mc.id_cidade)"
                " left join tab_estado te on (te.sg_estado = tc.sg_estado)",
                "trv.nm_regiao_venda, cp.nm_produto, cp.cd_produto", "trv.nm_regiao_venda, cp.nm_produto, cp.cd_produto"};
    case AgrupamentoVendas::Estado:
        return {true,
                "te.sg_estado, cp.cd_produto, cp.nm_produto, '', 0, 0, sum(mci.qt_produto), sum(mci.vl_total_ajustado), count(*)",
                " left join tab_cidade tc on (tc.id_cidade = mc.id_cidade)"
                " left join tab_estado te on (te.sg_estado = tc.sg_estado)",
                "te.sg_estado, cp.nm_produto, cp.cd_produto", "te.sg_estado, cp.nm_produto, cp.cd_produto"};
    case AgrupamentoVendas::PlanoPagamento:
        // Uses the document's own total without joining the items: a document of 90 with three
        // items would otherwise be summed as 270.
        return {false, "'', '', tpp.nm_plano_pagto, '', 0, 0, 0, sum(mc.vl_total_nf), count(*)",
                " left join tab_plano_pagto tpp on (tpp.id_plano_pagto = mc.id_plano_pagto)", "tpp.nm_plano_pagto",
                "tpp.nm_plano_pagto"};
    case AgrupamentoVendas::Vendedor:
        // The seller needs a second alias on cad_pessoa, pv, because pe already stands for the
        // document's customer.
        return {false, "'', '', pv.nm_pesquisa, '', 0, 0, 0, sum(mc.vl_total_nf), count(*)",
                " left join cad_pessoa pv on (pv.id_pessoa = mc.id_vendedor)", "pv.nm_pesquisa", nullptr};
    case AgrupamentoVendas::GrupoProduto:
        // Only the value depends on st_estat_venda. An item of 10 units worth 100 with 'S' and one
        // of 5 units worth 50 without it give quantity 15, value 100 and count 2.
        return {true,
                "ttp.nm_tp_produto, '', tgp.nm_gr_produto, tgp.sg_gr_produto, ttp.id_tp_produto, tgp.id_gr_produto,"
                " sum(mci.qt_produto), sum(case tab.st_estat_venda when 'S' then mci.vl_total_ajustado else 0 end), count(*)",
                " inner join tab_tipo_produto ttp on (ttp.id_tp_produto = cp.id_tp_produto)"
                " inner join tab_grupo_produto tgp on (tgp.id_gr_produto = cp.id_gr_produto)"
                " left join tab_cidade tc on (tc.id_cidade = mc.id_cidade)",
                "ttp.id_tp_produto, ttp.nm_tp_produto, tgp.id_gr_produto, tgp.nm_gr_produto, tgp.sg_gr_produto",
                "ttp.nm_tp_produto, ttp.id_tp_produto, tgp.nm_gr_produto, tgp.id_gr_produto"};
    case AgrupamentoVendas::ProdutoBase:
        // The quantity is converted by the package size: 3 packages of 12 add 36. Grouping is by
        // name and unit, so base products that share both fall into one line.
        return {true,
                "'', '', cpb.nm_produto_base, cpb.ds_unidade, 0, 0, sum(mci.qt_produto * cp.qt_embalagem),"
                " sum(mci.vl_total_ajustado), count(*)",
                " inner join cad_produto_base cpb on (cpb.id_produto_base = cp.id_produto_base)",
                "cpb.nm_produto_base, cpb.ds_unidade", "cpb.nm_produto_base, cpb.ds_unidade"};
    case AgrupamentoVendas::Produto:
        break;
    }
    // Reached for Produto, which LeResumoVendas hands to resumoProdutoVendas before asking for
    // these pieces.
    return {true, "", "", "", ""};
}

// The product filters each report offers, in the columns of cad_produto cp.
void filtrosProdutoVendas(SelecaoVendas& s, const FiltroVendas& f)
{
    // These conditions name cp, so the query must include kItensVendas.
    s.chave("cp.id_gr_produto", f.grupoProduto);
    s.chave("cp.id_tp_produto", f.tipoProduto);
    s.chave("cp.id_atividade", f.atividade);
    s.chave("cp.id_produto_base", f.produtoBase);
    s.chave("cp.id_produto", f.produto);
}

// The summary by product: the profit components need the document's
// discount, freight and commission rates per item, summed here exactly.
std::vector<LinhaVendas> resumoProdutoVendas(Transaction& tr, const FiltroVendas& f)
{
    SelecaoVendas s = selecaoVendas(f, false);
    filtrosProdutoVendas(s, f);
    const QString sql =
        QStringLiteral("select cp.cd_produto, cp.nm_produto, mci.qt_produto, mci.vl_total_ajustado, mci.vl_total,"
                       " mci.st_frete_incluso, mci.vl_frete_unit, mci.vl_custo_venda, mc.vl_desconto, mc.vl_produtos,"
                       " mc.po_comissao, mc.po_comissao2, mc.po_comissao3, mc.po_comissao4, mc.po_comissao5,"
                       " mc.st_comissao_ad2, mc.st_comissao_ad3, mc.st_comissao_ad4, mc.st_comissao_ad5"
                       " from mov_nf_comercio mc")
        + s.juncoes + QLatin1String(kItensVendas) + s.condicao;
    // Keyed by code and name, so the lines leave the map ascending by both. The stable sort below
    // depends on this for its ties.
    std::map<std::pair<QString, QString>, LinhaVendas> produtos;
    for (Rows q = platform::db::stream(tr, sql, s.params); q; q.next()) {
        const QString codigo = q[0].asString().trimmed(), nome = q[1].asString().trimmed();
        LinhaVendas& l = produtos[{codigo, nome}];
        l.codigo = codigo;
        l.nome = nome;
        const Decimal qtde = q[2].asDecimal(), total = q[4].asDecimal();
        // The unit freight counts only when flagged as included in the price; it is then taken out
        // of the product value and of the commission base.
        const Decimal frete = q[5].asString().trimmed() == QLatin1String("S") ? q[6].asDecimal() * qtde : Decimal();
        const Decimal produtosDoc = q[9].asDecimal();
        // The item's share of the document's discount: an item of 200 in a document with products
        // of 1000 and a discount of 50 gets 10. A document without product value gives 0, which
        // avoids dividing by zero.
        const Decimal desconto =
            produtosDoc > Decimal() ? shared::proportionRoundedHalfUp(total, q[8].asDecimal(), produtosDoc, 4) : Decimal();
        Decimal percentual = q[10].asDecimal();
        // Pairs each additional rate with its flag: i = 0 is po_comissao2 in q[11] with
        // st_comissao_ad2 in q[15]. A base rate of 3 with one flagged rate of 1 makes 4. The two
        // column blocks must stay in the same order.
        for (int i = 0; i < 4; ++i)
            if (q[15 + i].asString().trimmed() == QLatin1String("S"))
                percentual += q[11 + i].asDecimal();
        l.quantidade += qtde;
        l.valor += q[3].asDecimal();
        l.valorProdutos += total - frete;
        l.custo += q[7].asDecimal() * qtde;
        l.desconto += desconto;
        // With total 200, discount 10, freight 20 and a rate of 4, the commission is 4% of 170, or
        // 6.8. Each item is rounded to four places before it is added, so rounding the sum instead
        // could give another result.
        l.comissao += shared::proportionRoundedHalfUp(total - desconto - frete, percentual, kCemVendas, 4);
        ++l.vendas;
    }
    std::vector<LinhaVendas> r;
    r.reserve(produtos.size());
    for (auto& [chave, l] : produtos)
        r.push_back(std::move(l));
    // Code and name ascending; quantity and value descending, ties by code.
    std::stable_sort(r.begin(), r.end(), [&f](const LinhaVendas& a, const LinhaVendas& b) {
        // Equal quantities or values compare as false both ways, so the stable sort leaves them in
        // the map's order. Codes compare as text: "10" comes before "9".
        switch (f.ordem) {
        case OrdemVendas::Codigo: return a.codigo < b.codigo;
        case OrdemVendas::Nome: return std::tie(a.nome, a.codigo) < std::tie(b.nome, b.codigo);
        case OrdemVendas::Quantidade: return a.quantidade > b.quantidade;
        case OrdemVendas::Valor: return a.valor > b.valor;
        }
        return false;
    });
    return r;
}

}  // namespace

std::vector<LinhaVendas> LeResumoVendas(Transaction& tr, AgrupamentoVendas a, const FiltroVendas& f)
{
    // Must come before especieVendas, which has no usable pieces for this grouping.
    if (a == AgrupamentoVendas::Produto)
        return resumoProdutoVendas(tr, f);
    const EspecieVendas e = especieVendas(a);
    SelecaoVendas s = selecaoVendas(f, a == AgrupamentoVendas::GrupoProduto);
    // Each grouping applies only the filters listed here; others set in the filter have no effect.
    // A condition may name only aliases its own joins provide, which is why the state is
    // te.sg_estado in one case and tc.sg_estado in another.
    switch (a) {
    case AgrupamentoVendas::Regiao:
        s.chave("mci.id_produto", f.produto);
        s.texto("te.sg_estado", f.estado);
        break;
    case AgrupamentoVendas::GrupoProduto:
        s.chave("mc.id_vendedor", f.vendedor);
        s.chave("pe.id_grupo_empresa", f.grupoEmpresa);
        s.texto("tc.sg_estado", f.estado);
        break;
    case AgrupamentoVendas::ProdutoBase:
        filtrosProdutoVendas(s, f);
        break;
    default:
        break;
    }
    // Only Vendedor has a null order, and the block below fills it. Any new grouping with a null
    // order needs the same, or the SQL would end in an empty order by.
    QString ordem = e.ordem ? QString::fromLatin1(e.ordem) : QString();
    if (a == AgrupamentoVendas::Vendedor) {
        switch (f.ordem) {
        case OrdemVendas::Quantidade: ordem = QStringLiteral("count(*) desc, pv.nm_pesquisa"); break;
        case OrdemVendas::Valor: ordem = QStringLiteral("sum(mc.vl_total_nf) desc, pv.nm_pesquisa"); break;
        // Every order other than quantity or value falls back to the seller's name.
        default: ordem = QStringLiteral("pv.nm_pesquisa"); break;
        }
    }
    // The grouping's joins come last because they read aliases from the selection and from the
    // items, such as pe.id_regiao_venda and cp.id_tp_produto.
    const QString sql = QStringLiteral("select ") + QLatin1String(e.colunas) + QStringLiteral(" from mov_nf_comercio mc") + s.juncoes
                        + (e.itens ? QLatin1String(kItensVendas) : QLatin1String("")) + QLatin1String(e.juncoes) + s.condicao
                        + QStringLiteral(" group by ") + QLatin1String(e.agrupa) + QStringLiteral(" order by ") + ordem;
    std::vector<LinhaVendas> r;
    for (Rows q = platform::db::stream(tr, sql, s.params); q; q.next()) {
        LinhaVendas l;
        l.grupo = q[0].asString().trimmed();
        l.codigo = q[1].asString().trimmed();
        l.nome = q[2].asString().trimmed();
        l.sigla = q[3].asString().trimmed();
        // For GrupoProduto, idGrupo receives the product type's id and idLinha the product group's
        // id. The other groupings select 0 for both.
        l.idGrupo = q[4].asInteger();
        l.idLinha = q[5].asInteger();
        l.quantidade = q[6].asDecimal();
        l.valor = q[7].asDecimal();
        l.vendas = q[8].asInteger();
        r.push_back(std::move(l));
    }
    return r;
}

std::vector<ItemVendido> LeItensVendidos(Transaction& tr, const FiltroVendas& f)
{
    SelecaoVendas s = selecaoVendas(f, false);
    filtrosProdutoVendas(s, f);
    // Ordering by product id after the name keeps products of the same name apart, so each
    // product's items form one run. The item id at the end fixes the order of items within a
    // document.
    const QString sql = QStringLiteral("select mci.id_produto, mc.dt_emissao, mc.ds_serie_nf, cp.nm_produto, mc.nr_nota_fiscal,"
                                       " pe.nm_pesquisa, mci.qt_produto, mci.vl_total_ajustado from mov_nf_comercio mc")
                        + s.juncoes + QLatin1String(kItensVendas) + s.condicao
                        + QStringLiteral(" order by cp.nm_produto, mci.id_produto, mc.dt_emissao, mc.nr_nota_fiscal, mci.id_nf_comercio_item");
    std::vector<ItemVendido> r;
    for (Rows q = platform::db::stream(tr, sql, s.params); q; q.next()) {
        ItemVendido it;
        it.idProduto = q[0].asInteger();
        it.emissao = q[1].asDate();
        it.serie = q[2].asString().trimmed();
        it.produto = q[3].asString().trimmed();
        it.numero = q[4].asInteger();
        it.cliente = q[5].asString().trimmed();
        it.quantidade = q[6].asDecimal();
        it.valor = q[7].asDecimal();
        r.push_back(std::move(it));
    }
    return r;
}

bool ExistemItensSemCusto(Transaction& tr, const QDate& inicial, const QDate& final)
{
    // Looks at every document issued in the period, whatever its operation, company or user, so it
    // can be true for items the reports leave out. A cost of null or 0 counts as missing, and
    // "first 1" stops at the first hit.
    return platform::db::exists(tr,
                                QStringLiteral("select first 1 1 from mov_nf_comercio mc"
                                               " inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio)"
                                               " where mc.dt_emissao between :inicial and :final"
                                               " and (mci.vl_custo_venda is null or mci.vl_custo_venda = 0)"),
                                {{QStringLiteral("inicial"), inicial}, {QStringLiteral("final"), final}});
}

ParametrosRelVendas LeParametrosRelVendas(Transaction& tr)
{
    ParametrosRelVendas p;
    const Rows q = platform::db::firstRow(
        tr, QStringLiteral("select first 1 nm_empresa, logo_empresa, fm_mascara_quantidade, fm_mascara_valor from tab_parametro"));
    if (!q.eof()) {
        p.nomeEmpresa = q[0].asString().trimmed();
        p.logo = q[1].asBytes();
        p.mascaraQuantidade = q[2].asString().trimmed();
        p.mascaraValor = q[3].asString().trimmed();
    }
    // Stands outside the block above so that the default mask covers both an empty table and a
    // blank column.
    if (p.mascaraQuantidade.isEmpty())
        p.mascaraQuantidade = QStringLiteral("###,##0.00");
    if (p.mascaraValor.isEmpty())
        p.mascaraValor = QStringLiteral("###,##0.00");
    return p;
}

// A zero divisor gives 0, so averages over empty totals need no check by the caller.
Decimal DivideVendas(Decimal a, Decimal b) { return b == Decimal() ? Decimal() : a / b; }

Decimal PercentualVendas(Decimal parte, Decimal total)
{
    // A part of 25 in a total of 200 gives 12.5, to four places. Only a zero total is held back; a
    // negative one is still divided.
    return total == Decimal() ? Decimal() : shared::proportionRoundedHalfUp(parte, kCemVendas, total, 4);
}

Decimal MargemVendas(Decimal lucro, Decimal valor)
{
    // Unlike PercentualVendas, this also returns 0 for a negative value. A profit of 30 on 120
    // gives 25, and a loss on a positive value gives a negative margin.
    return valor > Decimal() ? shared::proportionRoundedHalfUp(lucro, kCemVendas, valor, 4) : Decimal();
}

QString NomeRegiaoVendas(const QString& regiao)
{
    // The region is left joined, so a document may have none; blank names get this label, others
    // are trimmed.
    return regiao.trimmed().isEmpty() ? QStringLiteral("INDEFINIDA") : regiao.trimmed();
}

QString NomeEstadoVendas(const QString& estado)
{
    return estado.trimmed().isEmpty() ? QStringLiteral("INDEFINIDO") : estado.trimmed();
}

QString NomeVendedorVendas(const QString& vendedor)
{
    // Covers documents whose id_vendedor matches no person, which the left join on pv keeps in the
    // summary.
    return vendedor.trimmed().isEmpty() ? QStringLiteral("<Não Informado>") : vendedor.trimmed();
}

}  // namespace reports::vendas
