/*
 * Answers the stock questions about one product: position by company, current figures, status,
 * turnover, storage, forecast and the documents behind a day. The calculations
 * (CompoeEstoqueAtual, SituacaoDoEstoque, GiroDoEstoque, CalculaPrevisao) are free functions that
 * work on values alone, and the VisoesEstoque methods fetch those values and pass them on. The
 * queries written here run on one shared transaction of the main connection. Of the methods here,
 * PosicaoPorEmpresa alone calls the recalculation itself; SituacaoEstoque, GiroMedio and Previsao
 * take the current stock from their caller.
 */
#include "stock/UnVisoesEstoqueProduto.h"
#include "shared/UnDatas.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresProduto.h"
#include "stock/UnFuncoesEstoque.h"

#include <cmath>

namespace stock {

using platform::db::Params;
using platform::db::Rows;

namespace {

// Returned by reference: the transaction belongs to the main connection and is shared with its
// other users, so nothing here starts or ends it.
platform::db::Transaction& transacaoVisoes() { return shared::mainConnection().IBT_Gen; }

// Sums over no rows come back null from SQL, and the views treat them as zero.
Decimal decimalOuZero(const platform::db::Field& f) { return f.isNull() ? Decimal() : f.asDecimal(); }

// A null date becomes an invalid QDate, which callers can test with isValid().
QDate dataOuNula(const platform::db::Field& f) { return f.isNull() ? QDate() : f.asDate(); }

// Lists the items of the documents of one movement kind, oldest first, one line per item: a
// document with the product on two items appears twice. The inner joins leave out documents whose
// company or other party has no person record.
std::vector<products::ItemPendente> itensPendentes(int idProduto, int tipo)
{
    std::vector<products::ItemPendente> itens;
    for (Rows r = open(transacaoVisoes(),
                       QStringLiteral("select mc.dt_emissao, emp.nm_pesquisa as empresa, mc.ds_serie_nf, mc.nr_nota_fiscal,"
                                      " pe.nm_pesquisa as cliente, mci.qt_produto, mc.ds_prazo_entrega"
                                      " from mov_nf_comercio_item mci"
                                      " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                      " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente)"
                                      " inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
                                      " where mc.id_tp_mov_estoque = :tipo and mci.id_produto = :produto"
                                      " order by mc.dt_emissao, mc.nr_nota_fiscal"),
                       {{"tipo", tipo}, {"produto", idProduto}});
         !r.eof(); r.next())
        itens.push_back({dataOuNula(r["DT_EMISSAO"]), r["EMPRESA"].asString(), r["DS_SERIE_NF"].asString(),
                         r["NR_NOTA_FISCAL"].asString(), r["CLIENTE"].asString(), r["DS_PRAZO_ENTREGA"].asString(),
                         decimalOuZero(r["QT_PRODUTO"])});
    return itens;
}

// The order clauses of the storage orders, in the order offered.
const char* const kOrdemArmazenagem[] = {
    " order by mea.dt_lote",
    " order by tap.ds_apres_produto, mea.no_lote, mea.qt_est_armazena asc",
    " order by mea.no_lote, mea.qt_est_armazena asc",
    " order by tot.ds_opcao_tabela, mea.no_lote",
    " order by tla.ds_local_armazena, mea.no_lote",
    " order by mea.qt_est_armazena asc",
    " order by mea.qt_est_armazena desc",
};

}  // namespace

products::EstoqueAtual CompoeEstoqueAtual(const Decimal& atual, const Decimal& entradaPendente,
                                          const Decimal& saidaPendente)
{
    products::EstoqueAtual e;
    e.atual = atual;
    e.entradaPendente = entradaPendente;
    e.saidaPendente = saidaPendente;
    // The unclipped difference is kept because the final stock needs it. With 10 in stock, 15
    // pending out and 8 pending in, the difference is -5: available shows 0, while the final stock
    // is -5 + 8 = 3. Adding 8 to the clipped 0 would give 8.
    const Decimal disponivel = atual - saidaPendente;
    e.disponivel = disponivel.isNegative() ? Decimal() : disponivel;
    e.estoqueFinal = disponivel + entradaPendente;
    return e;
}

TextoCor SituacaoDoEstoque(bool temProduto, const Decimal& atual, const Decimal& minimo, const Decimal& maximo)
{
    // The tests run from the most to the least specific, and the first match wins. Negative and
    // zero stock must come before the minimum test, or both would read as below the minimum
    // whenever one is set.
    if (!temProduto)
        return {QString(), Cor::Prata};
    if (atual.isNegative())
        return {QStringLiteral("Estoque Negativo"), Cor::Vermelho};
    if (atual.isZero())
        return {QStringLiteral("Sem Estoque"), Cor::Preto};
    // A limit of 0 means none is set. Stock equal to a limit is still normal: with a minimum of
    // 10, 9 is below it and 10 is not.
    if (minimo > Decimal() && atual < minimo)
        return {QStringLiteral("Abaixo do Mínimo"), Cor::Vermelho};
    if (maximo > Decimal() && atual > maximo)
        return {QStringLiteral("Acima do Máximo"), Cor::Vermelho};
    return {QStringLiteral("Normal"), Cor::Verde};
}

TextoCor GiroDoEstoque(bool temProduto, const Decimal& atual, const Decimal& vendaMensal)
{
    // Also keeps the division below from a zero or negative divisor.
    if (!temProduto || vendaMensal <= Decimal() || atual <= Decimal())
        return {QStringLiteral("Indefinido"), Cor::Preto};
    // Days the stock lasts at the average monthly sale, on a 30-day month: 50 in stock and 100
    // sold a month give 50 * 30 / 100 = 15 days. Above 999 days no number is shown: 100 in stock
    // and 3 a month give 1000, hence "Sem Previsão".
    const std::int64_t dias = (atual * Decimal(30) / vendaMensal).rounded(0).truncated();
    if (dias <= 999)
        return {QString::number(dias) + QStringLiteral(" dias"), Cor::Preto};
    return {QStringLiteral("Sem Previsão"), Cor::Vermelho};
}

// Carries two balances through the days: `previsto` without purchases and `ajustado` with the
// suggested ones. `dias` must be in ascending date order, since each row builds on the one before.
std::vector<products::DiaPrevisao> CalculaPrevisao(const Decimal& estoqueAtual, const std::vector<PendenteDia>& dias,
                                                   int prazoCompra, const QDate& hoje)
{
    std::vector<products::DiaPrevisao> linhas;
    Decimal previsto = estoqueAtual, ajustado = estoqueAtual, sugestao, acumulada;
    for (const PendenteDia& d : dias) {
        previsto += d.entrada - d.saida;
        // The suggestion covers only the part of the shortage not yet suggested. From a stock of
        // 10, an exit of 15 leaves -5 and suggests 5; a further exit of 3 leaves -8 and suggests 8
        // - 5 = 3, and the adjusted balance is 0 on both days.
        if (previsto.isNegative()) {
            sugestao = -previsto - acumulada;
            acumulada += sugestao;
        }
        products::DiaPrevisao linha;
        linha.data = d.data;
        linha.entrada = d.entrada;
        linha.saida = d.saida;
        linha.previsto = previsto;
        if (previsto > Decimal()) {
            ajustado += d.entrada - d.saida;
        } else {
            linha.sugestao = sugestao;
            // The last day to order is the movement's date less the purchase term. Rows with a
            // projected balance above zero get no such date.
            linha.limiteCompra = d.data.addDays(-prazoCompra);
            ajustado += d.entrada - d.saida + sugestao;
        }
        linha.ajustado = ajustado;
        // Days left until the order limit, or until the movement itself when there is no limit. A
        // movement 19 days ahead with a term of 12 gives 7; with a term of 25 it gives -6, meaning
        // the limit has already passed.
        linha.prazoEntrega = static_cast<int>(hoje.daysTo(linha.limiteCompra.isValid() ? linha.limiteCompra : d.data));
        linhas.push_back(linha);
    }
    return linhas;
}

products::PosicaoEstoque VisoesEstoque::PosicaoPorEmpresa(int idProduto)
{
    products::PosicaoEstoque p;
    if (idProduto <= 0)
        return p;
    // Has to come before the query, which reads the stock as of today through rpe_individual.
    RecalculaEstoqueCustoMedio(idProduto, shared::hoje());
    // `%1` takes the movement kind, so one text serves both pending columns: 4 for exits and 3 for
    // entries. `pe` refers to the outer query's company, and the sum is null for a company with no
    // such document.
    const QString pendente = QStringLiteral(
        "(select sum(mci.qt_produto) from mov_nf_comercio_item mci"
        " inner join mov_nf_comercio mc on (mci.id_nf_comercio = mc.id_nf_comercio)"
        " where mc.id_empresa = pe.id_pessoa and mc.id_tp_mov_estoque = %1 and mci.id_produto = :produto)");
    // Lists only companies that appear on at least one commercial document. `:produto` occurs
    // several times in the text but is given once.
    for (Rows r = open(transacaoVisoes(),
                       QStringLiteral("select pe.id_pessoa, pe.nm_pesquisa,"
                                      " (select qt_estoque_atual from rpe_individual(pe.id_pessoa, :produto, ") + shared::hojeSql() + QStringLiteral(", 4))"
                                      " as estoque, ") +
                           pendente.arg(4) + QStringLiteral(" as saida_pendente, ") + pendente.arg(3) +
                           QStringLiteral(" as entrada_pendente from cad_pessoa pe"
                                          " where pe.id_pessoa in (select distinct id_empresa from mov_nf_comercio)"
                                          " order by pe.nm_pesquisa"),
                       {{"produto", idProduto}});
         !r.eof(); r.next()) {
        products::PosicaoEmpresa e;
        e.empresa = r["NM_PESQUISA"].asString();
        e.estoque = decimalOuZero(r["ESTOQUE"]);
        e.saidaPendente = decimalOuZero(r["SAIDA_PENDENTE"]);
        e.entradaPendente = decimalOuZero(r["ENTRADA_PENDENTE"]);
        // Not clipped at zero, unlike CompoeEstoqueAtual: a stock of 10 with 15 pending out shows
        // -5, and the total carries it, so 20 available in another company makes a total of 15.
        e.disponivel = e.estoque - e.saidaPendente;
        e.estoqueFinal = e.disponivel + e.entradaPendente;
        p.total.estoque += e.estoque;
        p.total.saidaPendente += e.saidaPendente;
        p.total.entradaPendente += e.entradaPendente;
        p.total.disponivel += e.disponivel;
        p.total.estoqueFinal += e.estoqueFinal;
        p.empresas.push_back(e);
    }
    // The same kinds as in the pending columns above, so these lists detail those figures.
    p.saidas = itensPendentes(idProduto, 4);
    p.entradas = itensPendentes(idProduto, 3);
    return p;
}

products::EstoqueAtual VisoesEstoque::EstoqueAtualProduto(int idProduto)
{
    products::EstoqueAtual e;
    if (idProduto <= 0)
        return e;
    // The results fill the current stock, pending entries and pending exits in that order;
    // swapping two calls would still compile and give wrong balances.
    return CompoeEstoqueAtual(RetornaEstoqueProduto(0, idProduto, 4, QDate()),
                              RetornaEstoqueProduto(0, idProduto, 5, QDate()),
                              RetornaEstoqueProduto(0, idProduto, 6, QDate()));
}

TextoCor VisoesEstoque::SituacaoEstoque(int idProduto, const Decimal& atual)
{
    if (idProduto <= 0)
        return SituacaoDoEstoque(false, atual, {}, {});
    Rows r = firstRow(transacaoVisoes(),
                      QStringLiteral("select qt_estoque_min, qt_estoque_max from cad_produto where id_produto = :produto"),
                      {{"produto", idProduto}});
    // An id with no product row gets the same blank, silver answer as no product at all.
    if (r.eof())
        return SituacaoDoEstoque(false, atual, {}, {});
    return SituacaoDoEstoque(true, atual, decimalOuZero(r["QT_ESTOQUE_MIN"]), decimalOuZero(r["QT_ESTOQUE_MAX"]));
}

TextoCor VisoesEstoque::GiroMedio(int idProduto, const Decimal& atual)
{
    // Without a valid product, or when no row is found, the average is 0, which GiroDoEstoque
    // answers with "Indefinido".
    const Decimal media = idProduto > 0 ? scalarOr<Decimal>(transacaoVisoes(),
                                                            QStringLiteral("select qt_venda_media from cad_produto"
                                                                           " where id_produto = :produto"),
                                                            {{"produto", idProduto}}, Decimal())
                                        : Decimal();
    return GiroDoEstoque(idProduto > 0, atual, media);
}

std::vector<products::LinhaArmazenagem> VisoesEstoque::Armazenagem(int idProduto, int ordem)
{
    // Counted from the table itself, so a new clause is accepted without touching this check. An
    // index outside the table falls back to the first order, which also keeps the array access
    // below within bounds.
    constexpr int nOrdens = int(sizeof kOrdemArmazenagem / sizeof *kOrdemArmazenagem);
    if (ordem < 0 || ordem >= nOrdens)
        ordem = 0;
    std::vector<products::LinhaArmazenagem> linhas;
    // The left join keeps lots without a quality standard. The inner join to tab_tp_estoque
    // supplies no column but still filters: a storage place without a stock type drops out. The
    // order clause is fixed text from the table, and only the product is bound as a value.
    for (Rows r = open(transacaoVisoes(),
                       QStringLiteral("select mea.dt_lote, tap.ds_apres_produto, mea.no_lote, tot.ds_opcao_tabela,"
                                      " tla.sg_local_armazena, mea.qt_est_armazena"
                                      " from mov_est_armazena mea"
                                      " inner join tab_local_armazena tla on (tla.id_local_armazena = mea.id_local_armazena)"
                                      " inner join tab_tp_estoque ttp on (ttp.id_tp_estoque = tla.id_tp_estoque)"
                                      " inner join tab_apres_produto tap on (tap.id_apres_produto = mea.id_apres_produto)"
                                      " left join tab_opcao_tabela tot on (tot.id_opcao_tabela = mea.id_padrao_qualidade)"
                                      " where mea.id_produto = :produto") +
                           QLatin1String(kOrdemArmazenagem[ordem]),
                       {{"produto", idProduto}});
         !r.eof(); r.next())
        linhas.push_back({dataOuNula(r["DT_LOTE"]), r["DS_APRES_PRODUTO"].asString(), r["NO_LOTE"].asString(),
                          r["DS_OPCAO_TABELA"].asString(), r["SG_LOCAL_ARMAZENA"].asString(),
                          decimalOuZero(r["QT_EST_ARMAZENA"])});
    return linhas;
}

// The leading `::` names the function in the global namespace.
Decimal VisoesEstoque::SaldoArmazenado(int idProduto) { return ::RetornaSaldoArmazenadoProduto(idProduto); }

products::PrevisaoEstoque VisoesEstoque::Previsao(int idProduto, const Decimal& estoqueAtual, const QDate& hoje)
{
    products::PrevisaoEstoque p;
    if (idProduto <= 0)
        return p;
    const std::optional<int> prazo = scalar<int>(
        transacaoVisoes(), QStringLiteral("select qt_prazo_entrega_compra from cad_produto where id_produto = :produto"),
        {{"produto", idProduto}});
    // Tells a product without a purchase term apart from one with a term of 0, since both are
    // calculated below with 0 days.
    p.semPrazoCompra = !prazo;
    std::vector<PendenteDia> dias;
    // Entries of the entry kinds above zero, exits of the exit kinds below.
    for (Rows r = open(transacaoVisoes(),
                       QStringLiteral("select mci.dt_mov_previsto,"
                                      " sum(case when mc.id_tp_mov_estoque in (3, 5) and mci.qt_mov_pendente > 0"
                                      " then mci.qt_mov_pendente else 0 end) as entrada,"
                                      " sum(case when mc.id_tp_mov_estoque in (4, 6) and mci.qt_mov_pendente < 0"
                                      " then -mci.qt_mov_pendente else 0 end) as saida"
                                      " from mov_nf_comercio_item mci"
                                      " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                      " where mci.id_produto = :produto and mci.qt_mov_pendente <> 0"
                                      " and mci.dt_mov_previsto is not null"
                                      " group by mci.dt_mov_previsto order by mci.dt_mov_previsto"),
                       {{"produto", idProduto}});
         !r.eof(); r.next())
        dias.push_back({r["DT_MOV_PREVISTO"].asDate(), decimalOuZero(r["ENTRADA"]), decimalOuZero(r["SAIDA"])});
    // With no term the limit date falls on the day of the movement itself.
    p.dias = CalculaPrevisao(estoqueAtual, dias, prazo.value_or(0), hoje);
    return p;
}

std::vector<products::PrevisaoFabricante> VisoesEstoque::EstoqueFabricante(int idProduto)
{
    std::vector<products::PrevisaoFabricante> linhas;
    // A null term and a missing product both count as 0 days, so the last date of each line then
    // equals the planned one.
    const int prazo = scalarOr<int>(transacaoVisoes(),
                                    QStringLiteral("select coalesce(qt_prazo_entrega_compra, 0) from cad_produto"
                                                   " where id_produto = :produto"),
                                    {{"produto", idProduto}}, 0);
    for (Rows r = open(transacaoVisoes(),
                       QStringLiteral("select dt_prevista, qt_producao_prev, qt_venda_prev, qt_estoque_prev"
                                      " from mov_estoque_fab where id_produto = :produto order by dt_prevista"),
                       {{"produto", idProduto}});
         !r.eof(); r.next()) {
        const QDate d = r["DT_PREVISTA"].asDate();
        // The last field is the planned date moved forward by the purchase term: with a term of 12
        // it falls 12 days later.
        linhas.push_back({d, decimalOuZero(r["QT_PRODUCAO_PREV"]), decimalOuZero(r["QT_VENDA_PREV"]),
                          decimalOuZero(r["QT_ESTOQUE_PREV"]), d.addDays(prazo)});
    }
    return linhas;
}

std::vector<products::MovimentoDia> VisoesEstoque::MovimentosDia(int idProduto, const QDate& dia, bool entradas)
{
    std::vector<products::MovimentoDia> linhas;
    // Sum and filter are chosen by the same flag and must stay paired: exits are stored as
    // negative quantities, so the sum is negated to show them as positive. Two exit items of -4
    // and -6 on one document appear as 10.
    const QString soma = entradas ? QStringLiteral("sum(mci.qt_mov_pendente)") : QStringLiteral("-sum(mci.qt_mov_pendente)");
    const QString filtro = entradas ? QStringLiteral(" and mci.qt_mov_pendente > 0") : QStringLiteral(" and mci.qt_mov_pendente < 0");
    // Grouping by the document's id joins the items of one document but keeps apart two documents
    // that share number and series. Entries and exits are told apart by sign alone, whereas
    // Previsao also checks the movement kind.
    for (Rows r = open(transacaoVisoes(),
                       QStringLiteral("select mc.nr_nota_fiscal, mc.ds_serie_nf, mc.dt_emissao, pe.nm_pesquisa, ") + soma +
                           QStringLiteral(" as quantidade from mov_nf_comercio_item mci"
                                          " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                          " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente)"
                                          " where mci.id_produto = :produto and mci.dt_mov_previsto = :data") +
                           filtro +
                           QStringLiteral(" group by mc.id_nf_comercio, mc.nr_nota_fiscal, mc.ds_serie_nf, mc.dt_emissao,"
                                          " pe.nm_pesquisa"
                                          " order by mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal, pe.nm_pesquisa"),
                       Params{{"produto", idProduto}, {"data", dia}});
         !r.eof(); r.next())
        linhas.push_back({dataOuNula(r["DT_EMISSAO"]), r["DS_SERIE_NF"].asString(), r["NR_NOTA_FISCAL"].asString(),
                          r["NM_PESQUISA"].asString(), decimalOuZero(r["QUANTIDADE"])});
    return linhas;
}

VisoesEstoque& visoesEstoque()
{
    // Created on the first call and shared by all callers; C++ guarantees that this first creation
    // happens once, even with several threads.
    static VisoesEstoque v;
    return v;
}

}  // namespace stock
