#include "stock/UnDemandaProdutos.h"

#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "products/UnSelecionarProdutos.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "shared/UnFuncoes.h"
#include "stock/UnDemandaSugestaoCompra.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <map>
#include <memory>

namespace stock {

using platform::db::Params;
using platform::db::Query;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

platform::db::Database& bancoDemanda() { return shared::mainConnection().IBDezeridi; }

Decimal decimalDe(const platform::db::Field& f) { return f.isNull() ? Decimal(0) : f.asDecimal(); }
int inteiroDe(const platform::db::Field& f) { return f.isNull() ? 0 : f.asInteger(); }
QVariant nuloSeZero(int v) { return v != 0 ? QVariant(v) : QVariant(QMetaType(QMetaType::Int)); }

void faseDemanda(const AcompanhaDemanda& a, const QString& texto)
{
    if (a.fase)
        a.fase(texto);
}
void passoDemanda(const AcompanhaDemanda& a, int feitos, int total)
{
    if (a.passo)
        a.passo(feitos, total);
}

// A run that failed is undone whole and the user told so.
[[noreturn]] void falhaDemanda(Transaction& tr, const platform::db::DatabaseError& e)
{
    if (tr.active())
        tr.rollback();
    platform::ui::refuse(QStringLiteral("O processamento foi interrompido e nada foi gravado.\n\n") + e.message(),
                         platform::ui::Icon::Error);
}

qint64 chaveMes(int produto, MesAno m) { return qint64(produto) * 100000 + m.ano * 12 + (m.mes - 1); }

QDate primeiroDia(MesAno m) { return QDate(m.ano, m.mes, 1); }
QDate ultimoDia(MesAno m) { return primeiroDia(m).addMonths(1).addDays(-1); }

// The sale items of a month: documents issued in it, not returned,
// printed or archived, of an operation type counted as a sale, of a
// product for sale.
const QString kItensVendaMes = QStringLiteral(
    " from MOV_NF_COMERCIO n join MOV_NF_COMERCIO_ITEM i on i.ID_NF_COMERCIO = n.ID_NF_COMERCIO"
    " join TAB_NAT_OPERACAO t on t.ID_NAT_OPERACAO = n.ID_NAT_OPERACAO"
    " join CAD_PRODUTO p on p.ID_PRODUTO = i.ID_PRODUTO"
    " where n.DT_EMISSAO between :ini and :fim and coalesce(n.ST_DEVOLVIDO, 'N') <> 'S' and n.ID_ST_NF in (3, 5)"
    " and t.ST_ESTAT_VENDA = 'S' and p.ST_VENDA = 'S'");

// The plan of the month's items, written out: the month's documents by
// their day, then their operation type, items and products by key. Left to
// the engine it may start from the index of every document of the type or
// from every item (whatever the indexes' statistics say), reading the
// whole history once a month.
const QString kPlanoItensMes = QStringLiteral(
    "join (n index (IX_MOV_NF_COMERCIO_EMISSAO), t index (PK_TAB_NAT_OPERACAO),"
    " i index (IX_MOV_NF_COMERCIO_ITEM_NF), p index (PK_CAD_PRODUTO))");
QString planoItensMes() { return QStringLiteral(" plan ") + kPlanoItensMes; }
QString planoItensMesAgrupados() { return QStringLiteral(" plan sort (") + kPlanoItensMes + QLatin1Char(')'); }

struct VendasMes {
    int operacoes = 0, operacoesAtacado = 0;
    Decimal vendido, valor, atacado, atipico, cmv;
};

// Marks the month's sale items as atypical or not against the product's
// month of the year before; only the marks that change are written.
void remarcaAtipicas(Transaction& tr, MesAno m, const Params& periodo)
{
    QHash<int, HistoricoAnterior> anteriores;
    for (Rows r = platform::db::stream(tr,
                                       QStringLiteral("select ID_PRODUTO, QT_OPERACAO_VENDA, QT_OPERACAO_VENDA_ATACADO,"
                                                      " QT_VENDA, QT_VENDA_ATACADO from MOV_DEMANDA_PRODUTO"
                                                      " where NO_ANO = :ano and NO_MES = :mes"),
                                       {{QStringLiteral("ano"), m.ano - 1}, {QStringLiteral("mes"), m.mes}});
         !r.eof(); r.next())
        anteriores.insert(r[0].asInteger(),
                          {true, inteiroDe(r[1]), inteiroDe(r[2]), decimalDe(r[3]), decimalDe(r[4])});
    std::vector<std::pair<int, bool>> mudancas;
    for (Rows r = platform::db::stream(tr,
                                       QStringLiteral("select i.ID_NF_COMERCIO_ITEM, i.ID_PRODUTO, i.QT_PRODUTO,"
                                                      " i.ST_VENDA_ATIPICA, t.ST_MARCAR_ATIPICA, t.ST_VENDA_ATACADO,"
                                                      " t.VL_FATOR_ATIPICA")
                                           + kItensVendaMes + planoItensMes(),
                                       periodo);
         !r.eof(); r.next()) {
        const bool marca = r[4].asString() == QLatin1String("S");
        const Decimal normal = marca ? QuantidadeNormal(anteriores.value(r[1].asInteger()),
                                                        r[5].asString() == QLatin1String("S"), decimalDe(r[6]))
                                     : Decimal(0);
        const bool atipica = VendaAtipica(marca, decimalDe(r[2]), normal);
        if (atipica != (r[3].asString() == QLatin1String("S")))
            mudancas.emplace_back(r[0].asInteger(), atipica);
    }
    if (mudancas.empty())
        return;
    Query q(&bancoDemanda(), &tr);
    q.setSql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set ST_VENDA_ATIPICA = :st where ID_NF_COMERCIO_ITEM = :id"));
    for (const auto& [id, atipica] : mudancas) {
        q.setParam(QStringLiteral("st"), atipica ? QStringLiteral("S") : QStringLiteral("N"));
        q.setParam(QStringLiteral("id"), id);
        q.exec();
    }
}

}  // namespace

// The daily stock rows whose position lasts to the day :ini or later (or
// has no end), found company by company through the index of company and
// last day: the rows of the positions from that day on, never the daily
// history before it. The companies come from the same index, one step a
// company.
QString DiariasEstoqueDesde()
{
    return QStringLiteral(
        " from (with recursive EMPRESAS (ID_EMPRESA) as (select min(ID_EMPRESA) from MOV_PRODUTO_ESTOQUE"
        " where ID_EMPRESA >= -2147483648"
        " union all select (select min(x.ID_EMPRESA) from MOV_PRODUTO_ESTOQUE x where x.ID_EMPRESA > e.ID_EMPRESA)"
        " from EMPRESAS e where e.ID_EMPRESA is not null)"
        " select y.ID_PRODUTO_ESTOQUE from EMPRESAS e join MOV_PRODUTO_ESTOQUE y on y.ID_EMPRESA = e.ID_EMPRESA"
        " where y.DT_FIM_POSICAO >= :ini or y.DT_FIM_POSICAO is null"
        " union all select y.ID_PRODUTO_ESTOQUE from MOV_PRODUTO_ESTOQUE y where y.ID_EMPRESA is null"
        " and (y.DT_FIM_POSICAO >= :ini or y.DT_FIM_POSICAO is null)) d"
        " join MOV_PRODUTO_ESTOQUE m on m.ID_PRODUTO_ESTOQUE = d.ID_PRODUTO_ESTOQUE where 0 = 0");
}

// --- the history ----------------------------------------------------------------------------

int AtualizaHistoricoDemanda(MesAno de, MesAno ate, const OpcoesHistoricoDemanda& o, const AcompanhaDemanda& a)
{
    const std::vector<MesAno> meses = MesesPeriodo(de, ate);
    if (meses.empty())
        return 0;
    Transaction tr(&bancoDemanda(), Transaction::EndAction::Rollback);
    int gravadas = 0;
    try {
        struct Produto {
            int id;
            Decimal poPerda;
        };
        std::vector<Produto> produtos;
        for (Rows r = platform::db::stream(tr, QStringLiteral("select ID_PRODUTO, PO_PERDA_ESTOQUE from CAD_PRODUTO"
                                                              " where ST_VENDA = 'S' order by ID_PRODUTO"));
             !r.eof(); r.next())
            produtos.push_back({r[0].asInteger(), decimalDe(r[1])});

        // The days with stock of the whole period, in one pass over the
        // daily rows in force in it (any company): a day has stock when its
        // own row had some before its exits, or a row of an earlier day
        // still in force holds some.
        const QDate ini = primeiroDia(de), fim = ultimoDia(ate);
        const int totalDias = int(ini.daysTo(fim)) + 1;
        QHash<int, std::vector<bool>> comEstoque;
        for (Rows r = platform::db::stream(
                 tr,
                 QStringLiteral("select m.ID_PRODUTO, m.DT_MOVIMENTO, coalesce(m.DT_FIM_POSICAO, date '3000-12-31'),"
                                " coalesce(m.QT_ESTOQUE_ATUAL, 0), coalesce(m.QT_TOTAL_SAIDA, 0)")
                     + DiariasEstoqueDesde()
                     + QStringLiteral(" and m.DT_MOVIMENTO + 0 <= :fim"),
                 {{QStringLiteral("ini"), ini}, {QStringLiteral("fim"), fim}});
             !r.eof(); r.next()) {
            std::vector<bool>& dias = comEstoque[r[0].asInteger()];
            if (dias.empty())
                dias.resize(size_t(totalDias));
            const QDate movimento = r[1].asDate();
            const Decimal estoque = r[3].asDecimal();
            if (movimento >= ini && estoque + r[4].asDecimal() > Decimal(0))
                dias[size_t(ini.daysTo(movimento))] = true;
            if (estoque > Decimal(0)) {
                const QDate de1 = std::max(movimento.addDays(1), ini), ate1 = std::min(r[2].asDate(), fim);
                for (qint64 d = ini.daysTo(de1); d <= ini.daysTo(ate1); ++d)
                    dias[size_t(d)] = true;
            }
        }

        Query insere(&bancoDemanda(), &tr);
        insere.setSql(QStringLiteral(
            "insert into MOV_DEMANDA_PRODUTO (ID_PRODUTO, NO_MES, NO_ANO, QT_OPERACAO_VENDA, QT_VENDA, VL_VENDA,"
            " QT_VENDA_ATIPICA, QT_PERDA, QT_DIAS_ZERADO, QT_VENDA_PERDIDA, QT_PERDA_ESTOQUE, QT_DEMANDA_CONSIDERADA,"
            " QT_OPERACAO_VENDA_ATACADO, QT_VENDA_ATACADO, VL_CMV) values (:produto, :mes, :ano, :n, :s, :vl, :a, :p,"
            " :z, :l, :e, :c, :na, :sa, :cmv)"));
        for (const MesAno m : meses) {
            faseDemanda(a, TextoMesAno(m));
            const Params periodo{{QStringLiteral("ini"), primeiroDia(m)}, {QStringLiteral("fim"), ultimoDia(m)}};
            platform::db::exec(tr, QStringLiteral("delete from MOV_DEMANDA_PRODUTO where NO_ANO = :ano and NO_MES = :mes"),
                               {{QStringLiteral("ano"), m.ano}, {QStringLiteral("mes"), m.mes}});
            if (o.marcaAtipicas)
                remarcaAtipicas(tr, m, periodo);
            if (a.aviso)
                a.aviso(QStringLiteral("Carregando Listas para Atualizar..."));

            // The month's sums by product, after the marks.
            QHash<int, VendasMes> vendas;
            for (Rows r = platform::db::stream(
                     tr,
                     QStringLiteral("select i.ID_PRODUTO, count(*), sum(i.QT_PRODUTO), sum(i.VL_TOTAL),"
                                    " sum(iif(t.ST_VENDA_ATACADO = 'S', 1, 0)),"
                                    " sum(iif(t.ST_VENDA_ATACADO = 'S', i.QT_PRODUTO, 0)),"
                                    " sum(iif(i.ST_VENDA_ATIPICA = 'S', i.QT_PRODUTO, 0)),"
                                    " sum(i.QT_PRODUTO * (select e.VL_CUSTO_MEDIO from MOV_PRODUTO_ESTOQUE e"
                                    " where e.ID_PRODUTO = i.ID_PRODUTO and e.ID_EMPRESA = n.ID_EMPRESA"
                                    " and e.DT_MOVIMENTO = n.DT_EMISSAO))")
                         + kItensVendaMes + QStringLiteral(" group by i.ID_PRODUTO") + planoItensMesAgrupados(),
                     periodo);
                 !r.eof(); r.next())
                vendas.insert(r[0].asInteger(), {r[1].asInteger(), r[4].asInteger(), decimalDe(r[2]), decimalDe(r[3]),
                                                 decimalDe(r[5]), decimalDe(r[6]), decimalDe(r[7]).rounded(4)});
            QHash<int, Decimal> perdas;
            if (o.adicionaPerdas)
                for (Rows r = platform::db::stream(
                         tr,
                         QStringLiteral("select i.ID_PRODUTO, sum(i.QT_PRODUTO) from MOV_NF_COMERCIO n"
                                        " join MOV_NF_COMERCIO_ITEM i on i.ID_NF_COMERCIO = n.ID_NF_COMERCIO"
                                        " join TAB_NAT_OPERACAO t on t.ID_NAT_OPERACAO = n.ID_NAT_OPERACAO"
                                        " join CAD_PRODUTO p on p.ID_PRODUTO = i.ID_PRODUTO"
                                        " where n.DT_EMISSAO between :ini and :fim and n.ID_ST_NF in (3, 5)"
                                        " and t.ST_PERDA = 'S' and p.ST_VENDA = 'S' group by i.ID_PRODUTO")
                             + planoItensMesAgrupados(),
                         periodo);
                     !r.eof(); r.next())
                    perdas.insert(r[0].asInteger(), decimalDe(r[1]));
            // The month's forecasts, the largest of a product (summed here:
            // grouped by the engine, it walks the product index whole).
            QHash<int, Decimal> previsoes;
            for (Rows r = platform::db::stream(tr,
                                               QStringLiteral("select ID_PRODUTO, QT_DEMANDA_PREVISTA from MOV_DEMANDA_PREVISTA"
                                                              " where NO_ANO = :ano and NO_MES = :mes"
                                                              " and QT_DEMANDA_PREVISTA > 0"),
                                               {{QStringLiteral("ano"), m.ano}, {QStringLiteral("mes"), m.mes}});
                 !r.eof(); r.next()) {
                Decimal& maior = previsoes[r[0].asInteger()];
                maior = std::max(maior, decimalDe(r[1]));
            }

            const int diasMes = DiasDoMes(TextoMesAno(m));
            const qint64 deslocamento = ini.daysTo(primeiroDia(m));
            int feitos = 0;
            for (const Produto& p : produtos) {
                const VendasMes v = vendas.value(p.id);
                FigurasMesDemanda f;
                f.vendido = v.vendido;
                f.atipico = o.deduzAtipicas ? v.atipico : Decimal(0);
                f.perdaLancada = o.adicionaPerdas ? perdas.value(p.id) : Decimal(0);
                f.previsao = previsoes.value(p.id);
                f.poPerdaEstoque = p.poPerda;
                f.diasMes = diasMes;
                const auto dias = comEstoque.constFind(p.id);
                f.diasZerado = 0;
                for (int d = 0; d < diasMes; ++d)
                    if (dias == comEstoque.cend() || !(*dias)[size_t(deslocamento + d)])
                        ++f.diasZerado;
                const DemandaCalculada c = CalculaDemandaMes(f, o);
                insere.setParam(QStringLiteral("produto"), p.id);
                insere.setParam(QStringLiteral("mes"), m.mes);
                insere.setParam(QStringLiteral("ano"), m.ano);
                insere.setParam(QStringLiteral("n"), v.operacoes);
                insere.setParam(QStringLiteral("s"), platform::db::dec(v.vendido));
                insere.setParam(QStringLiteral("vl"), platform::db::dec(v.valor));
                insere.setParam(QStringLiteral("a"), platform::db::dec(f.atipico));
                insere.setParam(QStringLiteral("p"), platform::db::dec(f.perdaLancada));
                insere.setParam(QStringLiteral("z"), f.diasZerado);
                insere.setParam(QStringLiteral("l"), platform::db::dec(c.vendaPerdida));
                insere.setParam(QStringLiteral("e"), platform::db::dec(c.perdaEstoque));
                insere.setParam(QStringLiteral("c"), platform::db::dec(c.demanda));
                insere.setParam(QStringLiteral("na"), v.operacoesAtacado);
                insere.setParam(QStringLiteral("sa"), platform::db::dec(v.atacado));
                insere.setParam(QStringLiteral("cmv"), platform::db::dec(v.cmv));
                insere.exec();
                ++gravadas;
                passoDemanda(a, ++feitos, int(produtos.size()));
            }
        }
        tr.commit();
    } catch (const platform::db::DatabaseError& e) {
        falhaDemanda(tr, e);
    }
    return gravadas;
}

// --- the forecast -----------------------------------------------------------------------------

std::optional<QString> ValidaMesPrevisao(const QString& texto)
{
    if (!LeMesAno(texto))
        return QStringLiteral("Mes / Ano informado icorretamente !");
    return std::nullopt;
}

int CalculaDemandaPrevista(MesAno alvo, const AcompanhaDemanda& a)
{
    const std::array<MesAno, 13> meses = MesesAnteriores(alvo);
    Transaction tr(&bancoDemanda(), Transaction::EndAction::Rollback);
    int gravadas = 0;
    try {
        faseDemanda(a, TextoMesAno(alvo));
        // The 13 months before the target and no other, through the index
        // of year and month: the first year from its month on, the years
        // between whole, the last year up to its month.
        const Params anos{{QStringLiteral("anoDe"), meses[12].ano}, {QStringLiteral("mesDe"), meses[12].mes},
                          {QStringLiteral("anoAte"), meses[0].ano}, {QStringLiteral("mesAte"), meses[0].mes}};
        const QString doAno = QStringLiteral(
            " ((NO_ANO = :anoDe and NO_MES >= :mesDe) or (NO_ANO > :anoDe and NO_ANO < :anoAte)"
            " or (NO_ANO = :anoAte and NO_MES <= :mesAte))");
        const auto doPeriodo = [&](MesAno m) { return meses[12] <= m && m <= meses[0]; };
        QHash<qint64, Decimal> historico;
        for (Rows r = platform::db::stream(tr,
                                           QStringLiteral("select ID_PRODUTO, NO_ANO, NO_MES, QT_DEMANDA_CONSIDERADA"
                                                          " from MOV_DEMANDA_PRODUTO where")
                                               + doAno,
                                           anos);
             !r.eof(); r.next()) {
            const MesAno m{r[2].asInteger(), r[1].asInteger()};
            if (doPeriodo(m))
                historico.insert(chaveMes(r[0].asInteger(), m), decimalDe(r[3]));
        }
        QHash<qint64, Decimal> anteriores;
        for (Rows r = platform::db::stream(tr,
                                           QStringLiteral("select ID_PRODUTO, NO_ANO, NO_MES, QT_DEMANDA_PREVISTA"
                                                          " from MOV_DEMANDA_PREVISTA where")
                                               + doAno + QStringLiteral(" and QT_DEMANDA_PREVISTA is not null"),
                                           anos);
             !r.eof(); r.next()) {
            const MesAno m{r[2].asInteger(), r[1].asInteger()};
            if (doPeriodo(m))
                anteriores.insert(chaveMes(r[0].asInteger(), m), decimalDe(r[3]));
        }
        platform::db::exec(tr, QStringLiteral("delete from MOV_DEMANDA_PREVISTA where NO_ANO = :ano and NO_MES = :mes"),
                           {{QStringLiteral("ano"), alvo.ano}, {QStringLiteral("mes"), alvo.mes}});
        std::vector<std::pair<int, int>> produtos;
        for (Rows r = platform::db::stream(tr, QStringLiteral("select ID_PRODUTO, ID_PREVISAO_DEMANDA from CAD_PRODUTO"
                                                              " where ST_VENDA = 'S' order by ID_PRODUTO"));
             !r.eof(); r.next())
            produtos.emplace_back(r[0].asInteger(), inteiroDe(r[1]));

        Query insere(&bancoDemanda(), &tr);
        insere.setSql(QStringLiteral("insert into MOV_DEMANDA_PREVISTA (ID_PRODUTO, NO_MES, NO_ANO, QT_DEMANDA_PREVISTA,"
                                     " ID_PREVISAO_DEMANDA, ID_SITUACAO_PREVISAO) values (:produto, :mes, :ano, :qt,"
                                     " :metodo, :situacao)"));
        int feitos = 0;
        for (const auto& [produto, metodo] : produtos) {
            std::array<ValorMesPrevisao, 13> d;
            for (size_t k = 0; k < meses.size(); ++k) {
                const qint64 chave = chaveMes(produto, meses[k]);
                if (const auto h = historico.constFind(chave); h != historico.cend())
                    d[k] = {ValorMesPrevisao::Origem::Historico, *h};
                else if (const auto p = anteriores.constFind(chave); p != anteriores.cend())
                    d[k] = {ValorMesPrevisao::Origem::Previsao, *p};
            }
            const ResultadoPrevisao r = CalculaPrevisao(metodo, d);
            const bool comQuantidade = r.escrita == ResultadoPrevisao::Escrita::Quantidade;
            insere.setParam(QStringLiteral("produto"), produto);
            insere.setParam(QStringLiteral("mes"), alvo.mes);
            insere.setParam(QStringLiteral("ano"), alvo.ano);
            insere.setParam(QStringLiteral("qt"), comQuantidade ? platform::db::dec(r.quantidade)
                                                                : QVariant(QMetaType(QMetaType::Int)));
            insere.setParam(QStringLiteral("metodo"), nuloSeZero(metodo));
            insere.setParam(QStringLiteral("situacao"),
                            r.escrita == ResultadoPrevisao::Escrita::Nada ? int(kSituacaoCriada) : r.situacao);
            insere.exec();
            ++gravadas;
            passoDemanda(a, ++feitos, int(produtos.size()));
        }
        tr.commit();
    } catch (const platform::db::DatabaseError& e) {
        falhaDemanda(tr, e);
    }
    return gravadas;
}

// --- the evaluation of the stock ----------------------------------------------------------

namespace {

// The own companies: every company of a commercial operation, taken from
// the index of company and document one step a company (never every
// operation of the history).
std::vector<int> empresasProprias(Transaction& tr)
{
    std::vector<int> empresas;
    for (Rows r = platform::db::stream(
             tr, QStringLiteral("with recursive EMPRESAS (ID_EMPRESA) as (select min(ID_EMPRESA) from MOV_NF_COMERCIO"
                                " where ID_EMPRESA >= -2147483648 union all select (select min(x.ID_EMPRESA)"
                                " from MOV_NF_COMERCIO x where x.ID_EMPRESA > e.ID_EMPRESA) from EMPRESAS e"
                                " where e.ID_EMPRESA is not null)"
                                " select pe.ID_PESSOA from EMPRESAS e join CAD_PESSOA pe on pe.ID_PESSOA = e.ID_EMPRESA"
                                " order by pe.NM_PESQUISA"));
         !r.eof(); r.next())
        empresas.push_back(r[0].asInteger());
    return empresas;
}

PosicaoDemanda posicaoProduto(Transaction& tr, int idProduto, const std::vector<int>& empresas, const QDate& hoje)
{
    QHash<int, std::pair<Decimal, Decimal>> pendentes;  // company -> exits, entries
    for (Rows r = platform::db::stream(
             tr,
             QStringLiteral("select n.ID_EMPRESA, sum(iif(n.ID_TP_MOV_ESTOQUE = 4, i.QT_PRODUTO, 0)),"
                            " sum(iif(n.ID_TP_MOV_ESTOQUE = 3, i.QT_PRODUTO, 0)) from MOV_NF_COMERCIO_ITEM i"
                            " join MOV_NF_COMERCIO n on n.ID_NF_COMERCIO = i.ID_NF_COMERCIO"
                            " where i.ID_PRODUTO = :produto and n.ID_TP_MOV_ESTOQUE in (3, 4) group by n.ID_EMPRESA"),
             {{QStringLiteral("produto"), idProduto}});
         !r.eof(); r.next())
        pendentes.insert(r[0].asInteger(), {decimalDe(r[1]), decimalDe(r[2])});
    std::vector<PosicaoEmpresaDemanda> linhas;
    Query estoque(&bancoDemanda(), &tr);
    estoque.setSql(QStringLiteral("select QT_ESTOQUE_ATUAL from RPE_INDIVIDUAL(:empresa, :produto, :dia, 4)"));
    for (const int e : empresas) {
        estoque.setParam(QStringLiteral("empresa"), e);
        estoque.setParam(QStringLiteral("produto"), idProduto);
        estoque.setParam(QStringLiteral("dia"), hoje);
        estoque.open();
        const Decimal qt = estoque.eof() ? Decimal(0) : decimalDe(estoque.field(0));
        estoque.close();
        const auto p = pendentes.value(e);
        linhas.push_back({qt, p.first, p.second});
    }
    return SomaPosicoes(linhas);
}

PrevisaoDoMes previsoesProduto(Transaction& tr, int idProduto, const QDate& hoje)
{
    auto meses = std::make_shared<QHash<int, Decimal>>();
    const MesAno atual = MesDe(hoje);
    for (Rows r = platform::db::stream(tr,
                                       // A month whose forecast could not be made keeps its row with no
                                       // quantity: a forecast of none, not a missing month.
                                       QStringLiteral("select NO_ANO, NO_MES, coalesce(max(QT_DEMANDA_PREVISTA), 0)"
                                                      " from MOV_DEMANDA_PREVISTA where ID_PRODUTO = :produto"
                                                      " and NO_ANO >= :ano group by NO_ANO, NO_MES"),
                                       {{QStringLiteral("produto"), idProduto}, {QStringLiteral("ano"), atual.ano}});
         !r.eof(); r.next())
        meses->insert(r[0].asInteger() * 12 + r[1].asInteger() - 1, decimalDe(r[2]));
    return [meses](MesAno m) -> std::optional<Decimal> {
        const auto i = meses->constFind(m.ano * 12 + m.mes - 1);
        if (i == meses->cend())
            return std::nullopt;
        return *i;
    };
}

int diasGiro(Transaction& tr)
{
    return platform::db::scalarOr<int>(tr, QStringLiteral("select first 1 coalesce(QT_DIAS_GIRO, 0) from TAB_PARAMETRO"), {}, 0);
}

void gravaAvaliacao(Transaction& tr, int idProduto, const AvaliacaoEstoque& av)
{
    platform::db::exec(tr,
                       QStringLiteral("update CAD_PRODUTO set DH_AVALIACAO_ESTOQUE = :agora, ID_ACAO_SUGERIDA_ESTOQUE = :acao,"
                                      " QT_DIAS_ESTOQUE = :dias, QT_SUGESTAO_COMPRA = :sugestao where ID_PRODUTO = :produto"),
                       {{QStringLiteral("agora"), shared::agoraEmpresa()},
                        {QStringLiteral("acao"), av.acao},
                        {QStringLiteral("dias"), av.diasEstoque},
                        {QStringLiteral("sugestao"), platform::db::dec(av.sugestaoCompra)},
                        {QStringLiteral("produto"), idProduto}});
}

}  // namespace

PosicaoDemanda PosicaoProdutoDemanda(int idProduto)
{
    Transaction tr(&bancoDemanda(), Transaction::EndAction::Rollback);
    return posicaoProduto(tr, idProduto, empresasProprias(tr), shared::hoje());
}

PrevisaoDoMes PrevisoesProduto(int idProduto, const QDate& hoje)
{
    Transaction tr(&bancoDemanda(), Transaction::EndAction::Rollback);
    return previsoesProduto(tr, idProduto, hoje);
}

AvaliacaoProduto AvaliaProduto(int idProduto, int diasProvisao, bool grava, const QDate& hoje)
{
    Transaction tr(&bancoDemanda(), Transaction::EndAction::Rollback);
    AvaliacaoProduto r;
    r.posicao = posicaoProduto(tr, idProduto, empresasProprias(tr), hoje);
    r.estoqueMinimo = Decimal(platform::db::scalarOr<int>(
        tr, QStringLiteral("select coalesce(QT_ESTOQUE_MIN, 0) from CAD_PRODUTO where ID_PRODUTO = :produto"),
        {{QStringLiteral("produto"), idProduto}}, 0));
    const PrevisaoDoMes previsao = previsoesProduto(tr, idProduto, hoje);
    r.avaliacao = AvaliaEstoque(r.posicao.estoqueFinal, r.estoqueMinimo, DemandaPrevista(hoje, diasProvisao, previsao),
                                PrazoFimEstoque(hoje, r.posicao.estoqueFinal, previsao), diasGiro(tr));
    if (grava) {
        gravaAvaliacao(tr, idProduto, r.avaliacao);
        tr.commit();
    }
    return r;
}

int AtualizaSituacaoEstoque(const FiltroAvaliacao& filtro, const AcompanhaDemanda& a, const QDate& hoje)
{
    if (filtro.tiposDemanda.empty())
        platform::ui::refuse(QStringLiteral("Selecione os tipos de demanda."));
    QString sql = QStringLiteral("select ID_PRODUTO, coalesce(QT_ESTOQUE_MIN, 0), coalesce(QT_DIAS_PROVISAO_ESTOQUE, 0)"
                                 " from CAD_PRODUTO where ID_PRODUTO <> 0");
    if (filtro.disponivelVenda)
        sql += QStringLiteral(" and ST_VENDA = 'S'");
    Params p;
    if (filtro.selecionados) {
        sql += QStringLiteral(" and ") + products::CondicaoSelecionado(QStringLiteral("CAD_PRODUTO.ID_PRODUTO"), QStringLiteral(":usuario"));
        p.push_back({QStringLiteral("usuario"), filtro.usuario});
    }
    QStringList nomes;
    for (size_t i = 0; i < filtro.tiposDemanda.size(); ++i) {
        const QString nome = QStringLiteral("tipo%1").arg(i);
        nomes << QLatin1Char(':') + nome;
        p.push_back({nome, filtro.tiposDemanda[i]});
    }
    sql += QStringLiteral(" and ID_TP_DEMANDA in (") + nomes.join(QStringLiteral(", ")) + QStringLiteral(") order by ID_PRODUTO");
    struct Produto {
        int id, minimo, provisao;
    };
    std::vector<Produto> produtos;
    std::vector<int> empresas;
    int giro = 0;
    {
        Transaction tr(&bancoDemanda(), Transaction::EndAction::Rollback);
        for (Rows r = platform::db::stream(tr, sql, p); !r.eof(); r.next())
            produtos.push_back({r[0].asInteger(), r[1].asInteger(), r[2].asInteger()});
        empresas = empresasProprias(tr);
        giro = diasGiro(tr);
    }
    int feitos = 0;
    for (const Produto& x : produtos) {
        Transaction tr(&bancoDemanda(), Transaction::EndAction::Rollback);
        try {
            const PosicaoDemanda pos = posicaoProduto(tr, x.id, empresas, hoje);
            const PrevisaoDoMes previsao = previsoesProduto(tr, x.id, hoje);
            const AvaliacaoEstoque av = AvaliaEstoque(pos.estoqueFinal, Decimal(x.minimo),
                                                      DemandaPrevista(hoje, x.provisao, previsao),
                                                      PrazoFimEstoque(hoje, pos.estoqueFinal, previsao), giro,
                                                      OndeAvalia::AtualizacaoSituacao);
            gravaAvaliacao(tr, x.id, av);
            tr.commit();
        } catch (const platform::db::DatabaseError& e) {
            if (tr.active())
                tr.rollback();
            platform::ui::refuse(QStringLiteral("O processamento foi interrompido no produto %1: os %2 produtos anteriores"
                                                " foram avaliados; este e os seguintes, não.\n\n%3")
                                     .arg(x.id)
                                     .arg(feitos)
                                     .arg(e.message()),
                                 platform::ui::Icon::Error);
        }
        passoDemanda(a, ++feitos, int(produtos.size()));
    }
    return feitos;
}

// --- the product's demand screen ---------------------------------------------------------

CabecalhoDemanda LeCabecalhoDemanda(int idProduto)
{
    Transaction tr(&bancoDemanda(), Transaction::EndAction::Rollback);
    CabecalhoDemanda c;
    Rows r = platform::db::open(
        tr,
        QStringLiteral("select p.CD_PRODUTO, p.CD_PRODUTO_FAB, p.DS_UNIDADE, p.NM_PRODUTO,"
                       " (select o.DS_OPCAO_TABELA from TAB_OPCAO_TABELA o where o.ID_OPCAO_TABELA = p.ID_CLASSE_ABC),"
                       " p.ID_TP_DEMANDA, p.ID_PREVISAO_DEMANDA, p.QT_DIAS_PROVISAO_ESTOQUE, p.QT_DIAS_ESTOQUE,"
                       " p.ID_ACAO_SUGERIDA_ESTOQUE,"
                       " (select o.DS_OPCAO_TABELA from TAB_OPCAO_TABELA o where o.ID_OPCAO_TABELA = p.ID_ACAO_SUGERIDA_ESTOQUE),"
                       " p.QT_ESTOQUE_MIN, p.QT_ESTOQUE_MAX, p.QT_SUGESTAO_COMPRA from CAD_PRODUTO p where p.ID_PRODUTO = :produto"),
        {{QStringLiteral("produto"), idProduto}});
    if (r.eof())
        return c;
    c.existe = true;
    c.codigo = r[0].asString().trimmed();
    c.codigoFabricante = r[1].asString().trimmed();
    c.unidade = r[2].asString().trimmed();
    c.nome = r[3].asString().trimmed();
    c.classeAbc = r[4].asString();
    c.tipoDemanda = inteiroDe(r[5]);
    c.metodoPrevisao = inteiroDe(r[6]);
    c.diasProvisao = inteiroDe(r[7]);
    c.diasEstoque = inteiroDe(r[8]);
    c.acao = inteiroDe(r[9]);
    c.descricaoAcao = r[10].asString();
    c.estoqueMinimo = decimalDe(r[11]);
    c.estoqueMaximo = decimalDe(r[12]);
    c.sugestaoCompra = decimalDe(r[13]);
    return c;
}

void GravaConfiguracaoDemanda(int idProduto, const CabecalhoDemanda& antes, int tipoDemanda, int metodoPrevisao,
                              int diasProvisao)
{
    QStringList sets;
    Params p{{QStringLiteral("produto"), idProduto}};
    const auto muda = [&](bool mudou, const char* coluna, const char* nome, const QVariant& valor) {
        if (!mudou)
            return;
        sets << QStringLiteral("%1 = :%2").arg(QLatin1String(coluna), QLatin1String(nome));
        p.push_back({QLatin1String(nome), valor});
    };
    muda(tipoDemanda != antes.tipoDemanda, "ID_TP_DEMANDA", "tipo", nuloSeZero(tipoDemanda));
    muda(metodoPrevisao != antes.metodoPrevisao, "ID_PREVISAO_DEMANDA", "metodo", nuloSeZero(metodoPrevisao));
    muda(diasProvisao != antes.diasProvisao, "QT_DIAS_PROVISAO_ESTOQUE", "dias", diasProvisao);
    if (sets.isEmpty())
        return;
    Transaction tr(&bancoDemanda(), Transaction::EndAction::Rollback);
    platform::db::exec(tr, QStringLiteral("update CAD_PRODUTO set ") + sets.join(QStringLiteral(", "))
                               + QStringLiteral(" where ID_PRODUTO = :produto"),
                       p);
    tr.commit();
}

Decimal QuantidadeOrcamentosPendentes(int idProduto)
{
    Transaction tr(&bancoDemanda(), Transaction::EndAction::Rollback);
    return platform::db::scalarOr<Decimal>(
        tr,
        QStringLiteral("select coalesce(sum(i.QT_PRODUTO), 0) from MOV_NF_COMERCIO_ITEM i"
                       " join MOV_NF_COMERCIO mc on mc.ID_NF_COMERCIO = i.ID_NF_COMERCIO"
                       " join TAB_NAT_OPERACAO n on n.ID_NAT_OPERACAO = mc.ID_NAT_OPERACAO"
                       " join FIX_MODELO_DOC md on md.ID_MODELO_DOC = coalesce(mc.ID_MODELO_DOC, n.ID_MODELO_DOC)"
                       " where i.ID_PRODUTO = :produto and md.CD_MODELO_DOC starting with 'OR'"
                       " and coalesce(mc.ID_ST_NF, 1) not in (4, 5, 7)"),
        {{QStringLiteral("produto"), idProduto}}, Decimal(0));
}

int CriaTarefaCompraProduto(int idProduto, int idUsuario, const Decimal& quantidade, const QDateTime& agora)
{
    const CabecalhoDemanda c = LeCabecalhoDemanda(idProduto);
    if (!c.existe)
        platform::ui::refuse(QStringLiteral("Produto não encontrado."));
    const QString qtde = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(qlonglong(quantidade.rounded(0).toScaled(0)));
    return CriaTarefaCompras(idUsuario, QStringLiteral("COMPRAS: Comprar ") + c.codigo + QStringLiteral(" - ") + c.nome, agora.date(),
                             QStringLiteral("Comprar %1 %2 do produto %3 - %4, sugestão da avaliação do estoque de %5.")
                                 .arg(qtde, c.unidade, c.codigo, c.nome, agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))));
}

PromocaoProduto LePromocaoProduto(int idProduto)
{
    Transaction tr(&bancoDemanda(), Transaction::EndAction::Rollback);
    PromocaoProduto p;
    Rows r = platform::db::open(
        tr, QStringLiteral("select VL_PROMOCAO, DT_INI_PROMOCAO, DT_FIM_PROMOCAO from CAD_PRODUTO where ID_PRODUTO = :produto"),
        {{QStringLiteral("produto"), idProduto}});
    if (r.eof())
        return p;
    p.preco = decimalDe(r[0]);
    if (!r[1].isNull())
        p.inicio = r[1].asDate();
    if (!r[2].isNull())
        p.fim = r[2].asDate();
    return p;
}

std::optional<QString> GravaPromocaoProduto(int idProduto, const PromocaoProduto& p)
{
    if (p.preco <= Decimal(0))
        return QStringLiteral("Informe o Preço Promocional.");
    if (!p.inicio.isValid() || !p.fim.isValid())
        return QStringLiteral("Informe a validade da promoção.");
    if (p.fim < p.inicio)
        return QStringLiteral("A data final da promoção não pode ser anterior à data inicial.");
    Transaction tr(&bancoDemanda(), Transaction::EndAction::Rollback);
    platform::db::exec(tr,
                       QStringLiteral("update CAD_PRODUTO set VL_PROMOCAO = :preco, DT_INI_PROMOCAO = :inicio,"
                                      " DT_FIM_PROMOCAO = :fim where ID_PRODUTO = :produto"),
                       {{QStringLiteral("preco"), platform::db::dec(p.preco)},
                        {QStringLiteral("inicio"), p.inicio},
                        {QStringLiteral("fim"), p.fim},
                        {QStringLiteral("produto"), idProduto}});
    tr.commit();
    return std::nullopt;
}

std::vector<LinhaDemanda> CarregaDemandas(int idProduto, const std::vector<int>& anosPrevistos,
                                          const std::vector<int>& anosReais, const std::vector<int>& meses)
{
    std::map<std::pair<int, int>, LinhaDemanda> linhas;
    const QSet<int> mesesSet(meses.begin(), meses.end());
    Transaction tr(&bancoDemanda(), Transaction::EndAction::Rollback);
    const auto carrega = [&](const std::vector<int>& anos, const QString& sql, bool previsto) {
        const QSet<int> anosSet(anos.begin(), anos.end());
        if (anosSet.isEmpty() || mesesSet.isEmpty())
            return;
        for (Rows r = platform::db::stream(tr, sql, {{QStringLiteral("produto"), idProduto}}); !r.eof(); r.next()) {
            const int ano = r[0].asInteger(), mes = r[1].asInteger();
            if (!anosSet.contains(ano) || !mesesSet.contains(mes) || r[2].isNull())
                continue;
            LinhaDemanda& l = linhas[{ano, mes}];
            l.ano = ano;
            l.mes = mes;
            (previsto ? l.previsto : l.realizado) = r[2].asDecimal();
        }
    };
    carrega(anosReais,
            QStringLiteral("select NO_ANO, NO_MES, QT_DEMANDA_CONSIDERADA from MOV_DEMANDA_PRODUTO"
                           " where ID_PRODUTO = :produto order by NO_ANO, NO_MES"),
            false);
    carrega(anosPrevistos,
            QStringLiteral("select NO_ANO, NO_MES, QT_DEMANDA_PREVISTA from MOV_DEMANDA_PREVISTA"
                           " where ID_PRODUTO = :produto order by NO_ANO, NO_MES"),
            true);
    std::vector<LinhaDemanda> out;
    for (auto& [k, l] : linhas)
        out.push_back(l);
    return out;
}

std::vector<OpcaoLista> OpcoesTabela(int idTabela)
{
    Transaction tr(&bancoDemanda(), Transaction::EndAction::Rollback);
    std::vector<OpcaoLista> out;
    for (Rows r = platform::db::stream(tr,
                                       QStringLiteral("select ID_OPCAO_TABELA, DS_OPCAO_TABELA from TAB_OPCAO_TABELA"
                                                      " where ID_TABELA = :tabela order by ID_OPCAO_TABELA desc"),
                                       {{QStringLiteral("tabela"), idTabela}});
         !r.eof(); r.next())
        out.push_back({r[0].asInteger(), r[1].asString()});
    return out;
}

void GravaPlanilhaDemanda(const QString& caminho, const std::vector<LinhaPlanilhaDemanda>& linhas,
                          const std::function<void()>& passo)
{
    static const char* const kMesesPlanilha[12] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                                   "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    platform::workbook::Writer w(caminho);
    platform::workbook::Sheet& s = w.addSheet();
    platform::workbook::CellFormat negrito;
    negrito.bold = true;
    s.writeText(0, 0, QStringLiteral("  "), negrito);
    for (int m = 0; m < 12; ++m)
        s.writeText(0, m + 1, QString::fromLatin1(kMesesPlanilha[m]), negrito);
    int linha = 1;
    for (const LinhaPlanilhaDemanda& l : linhas) {
        s.writeText(linha, 0, l.titulo);
        for (int m = 0; m < 12; ++m)
            s.writeText(linha, m + 1, l.meses[size_t(m)]);
        ++linha;
        if (passo)
            passo();
    }
    s.fitColumns();
    w.close();
}

// --- the ABC classes ------------------------------------------------------------------------

std::optional<QString> ValidaParametrosAbc(const ParametrosAbc& p, const QString& mesInicio, const QString& mesFim,
                                           const QDate& hoje)
{
    const Decimal c = Decimal(100) - p.a - p.b;
    if (p.a < Decimal(0) || p.b < Decimal(0) || c < Decimal(0))
        return QStringLiteral("O valor da porcentagem do faturamento está incorreto. Valor de A + B + C = 100%");
    if (p.porDemanda)
        if (const auto falha = ValidaPeriodoFechado(mesInicio, mesFim, hoje))
            return falha->mensagem;
    return std::nullopt;
}

std::vector<ProdutoAbc> AtualizaClassificacaoAbc(const ParametrosAbc& p, const AcompanhaDemanda& a)
{
    QString filtro;
    Params valoresFiltro;
    if (p.disponivelVenda)
        filtro += QStringLiteral(" and p.ST_VENDA = 'S'");
    if (p.selecionados) {
        filtro += QStringLiteral(" and ") + products::CondicaoSelecionado(QStringLiteral("p.ID_PRODUTO"), QStringLiteral(":usuario"));
        valoresFiltro.push_back({QStringLiteral("usuario"), p.usuario});
    }
    // The filter's values after the statement's own.
    const auto com = [&valoresFiltro](Params proprios) {
        proprios.insert(proprios.end(), valoresFiltro.begin(), valoresFiltro.end());
        return proprios;
    };
    Transaction tr(&bancoDemanda(), Transaction::EndAction::Rollback);
    std::vector<ProdutoAbc> classificados;
    try {
        faseDemanda(a, QStringLiteral("Progresso 1/4"));
        QHash<int, Decimal> medidas;
        std::vector<int> ids;
        for (Rows r = platform::db::stream(tr, QStringLiteral("select p.ID_PRODUTO from CAD_PRODUTO p where 0 = 0") + filtro,
                                           valoresFiltro);
             !r.eof(); r.next())
            ids.push_back(r[0].asInteger());
        passoDemanda(a, 25, 100);
        faseDemanda(a, QStringLiteral("Progresso 2/4"));
        if (!p.porDemanda) {
            static const char* const kMedidaVenda[3] = {
                "i.QT_PRODUTO", "i.VL_TOTAL", "i.VL_TOTAL - i.VL_CUSTO_VENDA * i.QT_PRODUTO"};
            const int criterio = std::clamp(p.criterio, 0, 2);
            for (Rows r = platform::db::stream(
                     tr,
                     QStringLiteral("select i.ID_PRODUTO, sum(coalesce(%1, 0)) from MOV_NF_COMERCIO n"
                                    " join MOV_NF_COMERCIO_ITEM i on i.ID_NF_COMERCIO = n.ID_NF_COMERCIO"
                                    " join TAB_NAT_OPERACAO t on t.ID_NAT_OPERACAO = n.ID_NAT_OPERACAO"
                                    " join CAD_PRODUTO p on p.ID_PRODUTO = i.ID_PRODUTO"
                                    " where n.DT_EMISSAO between :ini and :fim and t.ST_ESTAT_VENDA = 'S'")
                             .arg(QLatin1String(kMedidaVenda[criterio]))
                         + filtro + QStringLiteral(" group by i.ID_PRODUTO"),
                     com({{QStringLiteral("ini"), p.inicio}, {QStringLiteral("fim"), p.fim}}));
                 !r.eof(); r.next())
                medidas.insert(r[0].asInteger(), decimalDe(r[1]));
        } else {
            for (Rows r = platform::db::stream(
                     tr,
                     QStringLiteral("select d.ID_PRODUTO, d.NO_ANO, d.NO_MES, d.QT_DEMANDA_CONSIDERADA, d.QT_VENDA,"
                                    " d.VL_VENDA, d.VL_CMV from MOV_DEMANDA_PRODUTO d join CAD_PRODUTO p"
                                    " on p.ID_PRODUTO = d.ID_PRODUTO where d.NO_ANO between :de and :ate")
                         + filtro,
                     com({{QStringLiteral("de"), p.mesInicio.ano}, {QStringLiteral("ate"), p.mesFim.ano}}));
                 !r.eof(); r.next()) {
                const MesAno m{r[2].asInteger(), r[1].asInteger()};
                if (m < p.mesInicio || p.mesFim < m)
                    continue;
                medidas[r[0].asInteger()] +=
                    MedidaDemandaAbc(p.criterio, decimalDe(r[3]), decimalDe(r[4]), decimalDe(r[5]), decimalDe(r[6]));
            }
        }
        std::vector<ProdutoAbc> produtos;
        produtos.reserve(ids.size());
        for (const int id : ids) {
            ProdutoAbc x;
            x.idProduto = id;
            x.valor = medidas.value(id).rounded(2);
            produtos.push_back(x);
        }
        passoDemanda(a, 50, 100);
        faseDemanda(a, QStringLiteral("Progresso 3/4"));
        classificados = ClassificaAbc(std::move(produtos), p.porValor, p.a, p.b);
        passoDemanda(a, 75, 100);
        faseDemanda(a, QStringLiteral("Progresso 4/4"));
        // The classes of the run replace every class, in one unit.
        platform::db::exec(tr, QStringLiteral("update CAD_PRODUTO set ID_CLASSE_ABC = null where ID_CLASSE_ABC is not null"));
        platform::db::exec(tr, QStringLiteral("delete from TMP_PRODUTO_ABC"));
        Query insere(&bancoDemanda(), &tr);
        insere.setSql(QStringLiteral("insert into TMP_PRODUTO_ABC (ID_PRODUTO_ABC, VL_VENDA, VL_VENDA_ACUMULADA,"
                                     " PO_VENDA_ACUMULADA, CT_CLASSE_ABC) values (:produto, :valor, :acumulado,"
                                     " :percentual, :classe)"));
        for (const ProdutoAbc& x : classificados) {
            insere.setParam(QStringLiteral("produto"), x.idProduto);
            insere.setParam(QStringLiteral("valor"), platform::db::dec(x.valor));
            insere.setParam(QStringLiteral("acumulado"), platform::db::dec(x.acumulado));
            insere.setParam(QStringLiteral("percentual"), platform::db::dec(x.percentual));
            insere.setParam(QStringLiteral("classe"), QString(QLatin1Char(x.classe)));
            insere.exec();
        }
        platform::db::exec(tr, QStringLiteral("update CAD_PRODUTO p set p.ID_CLASSE_ABC = (select case t.CT_CLASSE_ABC"
                                              " when 'A' then -171 when 'B' then -172 else -173 end from TMP_PRODUTO_ABC t"
                                              " where t.ID_PRODUTO_ABC = p.ID_PRODUTO)"
                                              " where exists (select 1 from TMP_PRODUTO_ABC t where t.ID_PRODUTO_ABC = p.ID_PRODUTO)"));
        tr.commit();
        passoDemanda(a, 100, 100);
    } catch (const platform::db::DatabaseError& e) {
        falhaDemanda(tr, e);
    }
    return classificados;
}

// --- the average sales ----------------------------------------------------------------------

int AtualizaVendaMedia(const FiltroVendaMedia& f, const AcompanhaDemanda& a)
{
    const qint64 dias = f.inicio.isValid() && f.fim.isValid() ? f.inicio.daysTo(f.fim) + 1 : 0;
    if (dias <= 0)
        platform::ui::refuse(QStringLiteral("O período de venda deve ter a data inicial menor ou igual à data final !"));
    QString filtro;
    Params p{{QStringLiteral("ini"), f.inicio}, {QStringLiteral("fim"), f.fim}};
    const auto igual = [&](int v, const char* coluna, const char* nome) {
        if (v == 0)
            return;
        filtro += QStringLiteral(" and p.%1 = :%2").arg(QLatin1String(coluna), QLatin1String(nome));
        p.push_back({QLatin1String(nome), v});
    };
    igual(f.produto, "ID_PRODUTO", "produto");
    igual(f.fabricante, "ID_FABRICA", "fabricante");
    igual(f.tipoProduto, "ID_TP_PRODUTO", "tipo");
    igual(f.grupoProduto, "ID_GR_PRODUTO", "grupo");
    igual(f.atividade, "ID_ATIVIDADE", "atividade");
    Transaction tr(&bancoDemanda(), Transaction::EndAction::Rollback);
    int feitos = 0;
    try {
        std::vector<std::pair<int, int>> medias;
        for (Rows r = platform::db::stream(
                 tr,
                 QStringLiteral("select i.ID_PRODUTO, sum(i.QT_PRODUTO) from MOV_NF_COMERCIO n"
                                " join MOV_NF_COMERCIO_ITEM i on i.ID_NF_COMERCIO = n.ID_NF_COMERCIO"
                                " join TAB_NAT_OPERACAO t on t.ID_NAT_OPERACAO = n.ID_NAT_OPERACAO"
                                " join CAD_PRODUTO p on p.ID_PRODUTO = i.ID_PRODUTO"
                                " where n.DT_SAIDA_ENTRADA between :ini and :fim and n.ID_ST_NF in (3, 5)"
                                " and coalesce(n.ST_DEVOLVIDO, 'N') <> 'S' and t.ST_ESTAT_VENDA = 'S'")
                     + filtro + QStringLiteral(" group by i.ID_PRODUTO"),
                 p);
             !r.eof(); r.next())
            medias.emplace_back(r[0].asInteger(), VendaMedia30Dias(decimalDe(r[1]), int(dias)));
        // Every product starts at 0: those without sales in the period or
        // outside the filter end so.
        platform::db::exec(tr, QStringLiteral("update CAD_PRODUTO set QT_VENDA_MEDIA = 0"
                                              " where QT_VENDA_MEDIA is distinct from 0"));
        Query grava(&bancoDemanda(), &tr);
        grava.setSql(QStringLiteral("update CAD_PRODUTO set QT_VENDA_MEDIA = :media where ID_PRODUTO = :produto"));
        for (const auto& [produto, media] : medias) {
            grava.setParam(QStringLiteral("media"), media);
            grava.setParam(QStringLiteral("produto"), produto);
            grava.exec();
            passoDemanda(a, ++feitos, int(medias.size()));
        }
        tr.commit();
    } catch (const platform::db::DatabaseError& e) {
        falhaDemanda(tr, e);
    }
    return feitos;
}

}  // namespace stock

namespace stock {

std::vector<OpcaoLista> ListaFornecedoresDemanda()
{
    Transaction tr(&bancoDemanda(), Transaction::EndAction::Rollback);
    std::vector<OpcaoLista> out;
    for (Rows r = platform::db::stream(tr, QStringLiteral("select ID_PESSOA, NM_PESQUISA from CAD_PESSOA"
                                                          " where CT_FORNECEDOR = 'S' order by NM_PESQUISA"));
         !r.eof(); r.next())
        out.push_back({r[0].asInteger(), r[1].asString().trimmed()});
    return out;
}

}  // namespace stock
