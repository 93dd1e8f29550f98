#include "stock/UnFuncoesEstoque.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace stock {

using platform::db::Database;
using platform::db::DatabaseError;
using platform::db::Params;
using platform::db::Query;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

std::function<std::unique_ptr<ProgressoAtualizaEstoque>()>& fabricaProgresso()
{
    static std::function<std::unique_ptr<ProgressoAtualizaEstoque>()> fabrica;
    return fabrica;
}

bool temData(const QDate& data) { return data.isValid() && data != platform::db::zeroDate(); }

// The general transaction on the main connection; another database's own.
Transaction& transacaoEstoque(Database& database)
{
    auto& c = shared::mainConnection();
    return &database == &c.IBDezeridi ? c.IBT_Gen : *database.defaultTransaction();
}

// Quotient of two amounts rounded to 0.0001, a tie to the even digit.
Decimal divideMeioPar(Decimal a, Decimal b) { return shared::proportionHalfEven(a, Decimal(1), b); }

// Closes the window however the run ends.
struct Janela {
    std::unique_ptr<ProgressoAtualizaEstoque> p;
    void fase(int f)
    {
        if (p)
            p->Progressao(f);
    }
    void faixa(int m)
    {
        if (p)
            p->defineFaixa(m);
    }
    void avanca()
    {
        if (p)
            p->avanca();
    }
    ~Janela()
    {
        if (p) {
            try {
                p->Progressao(5);
            } catch (...) {
            }
        }
    }
};

// One day of one company: the totals of the operations' lines.
struct Dia {
    Decimal entrada;
    Decimal saida;
    Decimal custo;
};
// Company and day (Julian) to the day's totals, in order.
using Dias = std::map<std::pair<int, qint64>, Dia>;

struct Posicao {
    Decimal estoque;
    Decimal valor;  // average cost times stock
};

// Takes the lock row on its own transaction, waiting for a run of another
// workstation to end.
void tomaTrava(Database& database, Transaction& trava)
{
    for (;;) {
        try {
            if (platform::db::exec(trava, QStringLiteral("update SIS_TRAVA_ESTOQUE set DH_INICIO = current_timestamp "
                                                         "where NM_TRAVA = 'RECALCULO'"))
                == 0)
                platform::db::exec(trava, QStringLiteral("insert into SIS_TRAVA_ESTOQUE (NM_TRAVA, DH_INICIO) "
                                                         "values ('RECALCULO', current_timestamp)"));
            return;
        } catch (const DatabaseError& e) {
            if (!e.isLockConflict() && !e.isUpdateConflict() && !e.isUniqueViolation())
                throw;
            if (trava.active())
                trava.rollback();
        }
    }
}

// The daily rows of one product from its day on go to ESTOQUE_GRAVA_DIAS
// in pieces of at most this many 130-character records (32,760 characters).
constexpr int kLinhasPorComando = 252;
// Products written per commit (fewer when two seconds pass first).
constexpr int kProdutosPorGrupo = 100;
const QDate kUltimoDia(3000, 12, 31);

}  // namespace

void setProgressoAtualizaEstoque(std::function<std::unique_ptr<ProgressoAtualizaEstoque>()> fabrica)
{
    fabricaProgresso() = std::move(fabrica);
}

Decimal RetornaEstoqueProduto(int idEmpresa, int idProduto, int modo, const QDate& data)
{
    return RetornaEstoqueProduto(idEmpresa, idProduto, modo, data, shared::mainConnection().IBDezeridi);
}

Decimal RetornaEstoqueProduto(int idEmpresa, int idProduto, int modo, const QDate& data, Database& database)
{
    return RetornaEstoqueProduto(idEmpresa, idProduto, modo, data, transacaoEstoque(database));
}

Decimal RetornaEstoqueProduto(int idEmpresa, int idProduto, int modo, const QDate& data, Transaction& transacao)
{
    if (idProduto == 0)
        return Decimal();
    const QString coluna = modo == 5   ? QStringLiteral("qt_entrada_pend")
                           : modo == 6 ? QStringLiteral("qt_saida_pend")
                                       : QStringLiteral("qt_estoque_atual");
    const Params params{{"empresa", idEmpresa}, {"produto", idProduto}, {"dia", data}, {"modo", modo}};
    QString sql = QStringLiteral("select rpe.") + coluna + QStringLiteral(" as qt_estoque_atual from ");
    if (idEmpresa != 0 && temData(data))
        sql += QStringLiteral("rpe_individual (:empresa, :produto, :dia, :modo) rpe");
    else if (temData(data))
        sql += QStringLiteral("rpe_sem_empresa (:produto, :dia, :modo) rpe");
    else if (idEmpresa != 0)
        sql += QStringLiteral("VW_PRODUTO_ESTOQUE_EMPRESA rpe where rpe.id_produto = :produto and rpe.id_empresa = :empresa");
    else
        sql += QStringLiteral("VW_PRODUTO_ESTOQUE rpe where rpe.id_produto = :produto");
    return platform::db::scalarOr<Decimal>(transacao, sql, params, Decimal()).rounded(4);
}

bool ExisteEstoqueAtualizar(const QDate& data) { return ExisteEstoqueAtualizar(data, shared::mainConnection().IBDezeridi); }

bool ExisteEstoqueAtualizar(const QDate& data, Database& database)
{
    return platform::db::exists(transacaoEstoque(database),
                                QStringLiteral("select first 1 1 from VW_ESTOQUE_ATUALIZAR where DT_ATUALIZAR <= :dia"), {{"dia", data}});
}

ResultadoRecalculo RecalculaEstoqueCustoMedio(int idProduto, const QDate& data)
{
    return RecalculaEstoqueCustoMedio(idProduto, data, shared::mainConnection().IBDezeridi);
}

ResultadoRecalculo RecalculaEstoqueCustoMedio(int idProduto, const QDate& data, Database& database)
{
    const long long comandosAntes = platform::db::statementsSent();
    ResultadoRecalculo r;
    struct Conta {
        ResultadoRecalculo& r;
        long long antes;
        ~Conta() { r.comandos = platform::db::statementsSent() - antes; }
    } conta{r, comandosAntes};
    // Nothing due: no window, nothing written.
    {
        Transaction leitura(&database, Transaction::EndAction::Rollback);
        if (!platform::db::exists(leitura,
                                  QStringLiteral("select first 1 1 from VW_ESTOQUE_ATUALIZAR where DT_ATUALIZAR <= :dia")
                                      + (idProduto == 0 ? QString() : QStringLiteral(" and ID_PRODUTO = :produto")),
                                  {{"dia", data}, {"produto", idProduto}}))
            return r;
    }

    Janela janela{fabricaProgresso() ? fabricaProgresso()() : nullptr};
    janela.fase(1);

    // Runs follow each other: the lock row stays held until this one ends
    // (rolled back, it leaves nothing of its own).
    Transaction trava(&database, Transaction::EndAction::Rollback);
    tomaTrava(database, trava);

    Transaction tr(&database, Transaction::EndAction::Rollback);
    try {
        // The marks due now are taken; those saved later stay for the next run.
        platform::db::exec(tr, QStringLiteral("execute procedure ESTOQUE_TOMA_MARCAS(:produto, :dia)"),
                           {{"produto", idProduto == 0 ? QVariant() : QVariant(idProduto)}, {"dia", data}});
        tr.commit();
        ++r.commits;

        std::vector<std::pair<int, QDate>> produtos;
        for (Rows q = platform::db::stream(tr, QStringLiteral("select ID_PRODUTO, DT_AUXILIAR from CAD_PRODUTO_ESTOQUE "
                                                              "where DT_AUXILIAR is not null order by ID_PRODUTO"));
             !q.eof(); q.next())
            produtos.emplace_back(q[0].asInteger(), q[1].asDate());

        // The day totals of every product taken, from its day on.
        janela.fase(2);
        janela.faixa(0);
        std::map<int, Dias> dias;
        // Taken products are few in a day's run: their lines are read through
        // the product's index. When they are many (a quarter of the products
        // with stock or more, as after a fold of years of marks), reading
        // each product's lines by index would visit the lines' pages at
        // random and sorting them all for a grouping would spill to disk:
        // the operations from the earliest day taken on are read in their
        // own order instead, each with its lines, and the days added up here.
        const int comEstoque = platform::db::scalarOr<int>(tr, QStringLiteral("select count(*) from CAD_PRODUTO_ESTOQUE"), {}, 0);
        if (!produtos.empty() && produtos.size() * 4 >= size_t(comEstoque)) {
            QDate primeiro = produtos.front().second;
            for (const auto& [id, inicio] : produtos)
                primeiro = std::min(primeiro, inicio);
            // The lines come in the operations' order: kept compact, put in
            // the order of product, company and day, then added up day by
            // day (a map touched at random per line costs more per line the
            // larger the history). Lines without quantity or cost add
            // nothing, as in a sum.
            struct Linha {
                int produto;
                int empresa;
                qint64 dia;
                bool entrada;
                Decimal qt;
                Decimal custo;
            };
            // Each line's product is looked up here among the taken ones
            // (their first day), not joined in the statement: a join would
            // cost the engine an index descent per line.
            std::unordered_map<int, qint64> inicioDoProduto;
            inicioDoProduto.reserve(produtos.size());
            for (const auto& [id, inicio] : produtos)
                inicioDoProduto.emplace(id, inicio.toJulianDay());
            std::vector<Linha> lidas;
            for (Rows q = platform::db::stream(tr, QStringLiteral(
                "select i.ID_PRODUTO, n.ID_EMPRESA, n.DT_SAIDA_ENTRADA, n.ID_TP_MOV_ESTOQUE, i.QT_PRODUTO, i.VL_CUSTO_REAL"
                " from MOV_NF_COMERCIO n"
                " join MOV_NF_COMERCIO_ITEM i on i.ID_NF_COMERCIO = n.ID_NF_COMERCIO"
                " where n.ID_TP_MOV_ESTOQUE in (1, 2) and n.DT_SAIDA_ENTRADA >= :primeiro"
                " plan join (n natural, i index (IX_MOV_NF_COMERCIO_ITEM_NF))"),
                                                   {{"primeiro", primeiro}});
                 !q.eof(); q.next()) {
                if (q[0].isNull())
                    continue;
                const auto tomado = inicioDoProduto.find(q[0].asInteger());
                const qint64 dia = q[2].asDate().toJulianDay();
                if (tomado == inicioDoProduto.end() || dia < tomado->second)
                    continue;
                lidas.push_back({tomado->first, q[1].asInteger(), dia, q[3].asInteger() == 1,
                                 q[4].isNull() ? Decimal() : q[4].asDecimal(), q[5].isNull() ? Decimal() : q[5].asDecimal()});
            }
            std::sort(lidas.begin(), lidas.end(), [](const Linha& a, const Linha& b) {
                return std::tie(a.produto, a.empresa, a.dia) < std::tie(b.produto, b.empresa, b.dia);
            });
            Dias* doProduto = nullptr;
            for (size_t k = 0; k < lidas.size(); ++k) {
                const Linha& l = lidas[k];
                if (k == 0 || l.produto != lidas[k - 1].produto)
                    doProduto = &dias.emplace_hint(dias.end(), l.produto, Dias{})->second;
                const std::pair<int, qint64> chave{l.empresa, l.dia};
                Dia& d = !doProduto->empty() && std::prev(doProduto->end())->first == chave
                             ? std::prev(doProduto->end())->second
                             : doProduto->emplace_hint(doProduto->end(), chave, Dia{})->second;
                if (l.entrada) {
                    d.entrada += l.qt;
                    d.custo += l.custo;
                } else {
                    d.saida += l.qt;
                }
            }
        } else {
            // The rows come in the order of their keys (the grouping sorts
            // them so): each day goes at the end of its product's days.
            Dias* doProduto = nullptr;
            int produtoAtual = 0;
            for (Rows q = platform::db::stream(tr, QStringLiteral(
                "select i.ID_PRODUTO, n.ID_EMPRESA, n.DT_SAIDA_ENTRADA, n.ID_TP_MOV_ESTOQUE, sum(i.QT_PRODUTO), sum(i.VL_CUSTO_REAL)"
                " from CAD_PRODUTO_ESTOQUE e"
                " join MOV_NF_COMERCIO_ITEM i on i.ID_PRODUTO = e.ID_PRODUTO"
                " join MOV_NF_COMERCIO n on n.ID_NF_COMERCIO = i.ID_NF_COMERCIO"
                " where e.DT_AUXILIAR is not null and n.DT_SAIDA_ENTRADA >= e.DT_AUXILIAR and n.ID_TP_MOV_ESTOQUE in (1, 2)"
                " group by i.ID_PRODUTO, n.ID_EMPRESA, n.DT_SAIDA_ENTRADA, n.ID_TP_MOV_ESTOQUE"
                " order by i.ID_PRODUTO, n.ID_EMPRESA, n.DT_SAIDA_ENTRADA, n.ID_TP_MOV_ESTOQUE"));
                 !q.eof(); q.next()) {
                const int produto = q[0].asInteger();
                if (!doProduto || produto != produtoAtual) {
                    doProduto = &dias[produto];
                    produtoAtual = produto;
                }
                const std::pair<int, qint64> chave{q[1].asInteger(), q[2].asDate().toJulianDay()};
                Dia& d = !doProduto->empty() && std::prev(doProduto->end())->first == chave
                             ? std::prev(doProduto->end())->second
                             : doProduto->emplace_hint(doProduto->end(), chave, Dia{})->second;
                if (q[3].asInteger() == 1) {
                    d.entrada = q[4].asDecimal();
                    d.custo = q[5].asDecimal();
                } else {
                    d.saida = q[4].asDecimal();
                }
            }
        }

        // Days whose lines add up to nothing get no row.
        janela.fase(3);
        for (auto& [id, porDia] : dias)
            std::erase_if(porDia, [](const auto& d) { return d.second.entrada.isZero() && d.second.saida.isZero(); });

        // Each product in one unit: its rows from its day on, rewritten.
        janela.fase(4);
        janela.faixa(int(produtos.size()));
        // Both run once per product: prepared once, bound each time.
        // The row in force in each company the day before (a few index
        // steps per company, however long the product's history).
        Query anterior(&database, &tr);
        anterior.setSql(QStringLiteral(
            "select a.ID_EMPRESA, a.QT_ESTOQUE_ATUAL, a.VL_CUSTO_MEDIO * a.QT_ESTOQUE_ATUAL"
            " from ESTOQUE_POSICOES_ANTERIORES(:produto, :dia) a"));
        Query grava(&database, &tr);
        grava.setSql(QStringLiteral(
            "execute procedure ESTOQUE_GRAVA_DIAS(:produto, :desde, :primeiro, :ultimo, :linhas)"));
        // Products are committed in groups, each one whole in a savepoint
        // of its own: a failure undoes the product under way alone.
        int noGrupo = 0;
        QElapsedTimer relogioGrupo;
        relogioGrupo.start();
        for (const auto& [id, inicio] : produtos) {
            janela.avanca();
            platform::db::Savepoint produto(tr);
            std::map<int, Posicao> posicoes;
            platform::db::bind(anterior, {{"produto", id}, {"dia", inicio}});
            anterior.open();
            for (; !anterior.eof(); anterior.next())
                posicoes[anterior.field(0).asInteger()] = {anterior.field(1).asDecimal(), anterior.field(2).asDecimal()};
            anterior.close();

            // The rows in fixed-width records, each with the last day of its
            // position: the day before the company's next row, 31.12.3000 for
            // its last (every later row is rewritten).
            struct Linha {
                int empresa;
                QDate dia;
                const Dia* d;
                Decimal estoque, medio;
            };
            std::vector<Linha> novas;
            for (const auto& [chave, d] : dias[id]) {
                Posicao& p = posicoes[chave.first];
                const Decimal estoque = p.estoque + d.entrada - d.saida;
                Decimal medio;
                if (p.estoque > Decimal() && p.valor > Decimal())
                    medio = divideMeioPar(d.custo + p.valor, d.entrada + p.estoque);
                else if (d.entrada > Decimal())
                    medio = divideMeioPar(d.custo, d.entrada);
                novas.push_back({chave.first, QDate::fromJulianDay(chave.second), &d, estoque, medio});
                // The next day starts from this one as stored.
                p.estoque = estoque;
                p.valor = medio * estoque;
            }
            QStringList registros;
            for (size_t i = 0; i < novas.size(); ++i) {
                const Linha& l = novas[i];
                const QDate fim = i + 1 < novas.size() && novas[i + 1].empresa == l.empresa ? novas[i + 1].dia.addDays(-1)
                                                                                           : kUltimoDia;
                registros << QString::number(l.empresa).rightJustified(10) + l.dia.toString(Qt::ISODate)
                                 + l.d->entrada.toSql().rightJustified(20) + l.d->saida.toSql().rightJustified(20)
                                 + l.d->custo.toSql().rightJustified(20) + l.estoque.toSql().rightJustified(20)
                                 + l.medio.toSql().rightJustified(20) + fim.toString(Qt::ISODate);
            }
            r.linhas += int(novas.size());
            qsizetype i = 0;
            do {
                const QStringList parte = registros.mid(i, kLinhasPorComando);
                platform::db::bind(grava, {{"produto", id},
                                           {"desde", inicio},
                                           {"primeiro", i == 0 ? 1 : 0},
                                           {"ultimo", i + kLinhasPorComando >= registros.size() ? 1 : 0},
                                           {"linhas", parte.join(QString())}});
                grava.exec();
                i += kLinhasPorComando;
            } while (i < registros.size());
            produto.release();
            ++r.produtos;
            if (++noGrupo >= kProdutosPorGrupo || relogioGrupo.elapsed() >= 2000) {
                tr.commit();
                ++r.commits;
                noGrupo = 0;
                relogioGrupo.restart();
            }
        }
    } catch (...) {
        // The product under way (its savepoint undone) keeps its rows and
        // its taken mark, which the next run takes back; those done before
        // it are kept.
        try {
            if (tr.active()) {
                tr.commit();
                ++r.commits;
            }
        } catch (const DatabaseError&) {
            if (tr.active())
                tr.rollback();
        }
        throw;
    }
    // The lock ends before the marks are read: the engine collects what the
    // fold deleted only once no transaction older than the fold is open.
    if (tr.active()) {
        tr.commit();
        ++r.commits;
    }
    trava.rollback();
    ColetaMarcasIncorporadas(database);
    return r;
}

bool IncorporaMarcasOperacao(Database& database, int idNfComercio)
{
    Transaction tr(&database, Transaction::EndAction::Rollback);
    tr.setWaitForLocks(false);
    try {
        // The lock row of the recalculation: a run under way keeps it, and
        // two workstations folding follow each other.
        if (platform::db::exec(tr, QStringLiteral("update SIS_TRAVA_ESTOQUE set DH_INICIO = DH_INICIO "
                                                  "where NM_TRAVA = 'RECALCULO'"))
            == 0)
            return false;
        platform::db::exec(tr, QStringLiteral("execute procedure ESTOQUE_INCORPORA_OPERACAO(:id)"), {{"id", idNfComercio}});
        tr.commit();
    } catch (const DatabaseError& e) {
        if (tr.active())
            tr.rollback();
        if (e.isLockConflict() || e.isUpdateConflict())
            return false;
        throw;
    }
    // What the fold deleted is collected here, not by the next Calcular.
    Transaction leitura(&database, Transaction::EndAction::Rollback);
    platform::db::scalarOr<int>(leitura, QStringLiteral("select QT_MARCAS from ESTOQUE_LE_MARCAS_OPERACAO(:id)"),
                                {{"id", idNfComercio}}, 0);
    leitura.rollback();
    return true;
}

void ColetaMarcasIncorporadas(Database& database)
{
    Transaction leitura(&database, Transaction::EndAction::Rollback);
    platform::db::scalarOr<int>(leitura, QStringLiteral("select count(*) from MOV_PRODUTO_ESTOQUE_MARCA"), {}, 0);
    leitura.rollback();
}

std::map<int, Decimal> EstoquesProdutos(Transaction& transacao, int modo)
{
    const QString coluna = modo == 5   ? QStringLiteral("qt_entrada_pend")
                           : modo == 6 ? QStringLiteral("qt_saida_pend")
                                       : QStringLiteral("qt_estoque_atual");
    // VW_PRODUTO_ESTOQUE's two parts, added here: read whole, the view's
    // per-product subqueries would walk the marks once per product. The
    // summary row (0 when null) plus the product's marks; a product with
    // marks only reads their sum.
    std::map<int, std::optional<Decimal>> marcas;
    for (Rows r = platform::db::stream(transacao, QStringLiteral("select m.id_produto, sum(m.") + coluna
                                                      + QStringLiteral(") from MOV_PRODUTO_ESTOQUE_MARCA m group by m.id_produto"));
         !r.eof(); r.next())
        if (!r[0].isNull())
            marcas.emplace(r[0].asInteger(), r[1].isNull() ? std::nullopt : std::optional<Decimal>(r[1].asDecimal()));
    std::map<int, Decimal> estoques;
    for (Rows r = platform::db::stream(transacao, QStringLiteral("select e.id_produto, coalesce(e.") + coluna
                                                      + QStringLiteral(", 0) from CAD_PRODUTO_ESTOQUE e"));
         !r.eof(); r.next()) {
        const int produto = r[0].asInteger();
        Decimal estoque = r[1].asDecimal();
        if (const auto m = marcas.find(produto); m != marcas.end()) {
            if (m->second)
                estoque = estoque + *m->second;
            marcas.erase(m);
        }
        estoques.emplace(produto, estoque.rounded(4));
    }
    for (const auto& [produto, soma] : marcas)
        if (soma)
            estoques.emplace(produto, soma->rounded(4));
    return estoques;
}

void CustosMediosPeriodo::carrega(int idEmpresa, const QDate& inicial, const QDate& final_)
{
    Empresa& e = empresas_[idEmpresa];
    e = Empresa{inicial, final_, {}};
    // The row in force on a day is the latest up to it (the newest of its
    // day); every such row of a day of the period ends on or after the
    // period's first day.
    for (Rows q = platform::db::stream(tr_,
                                       QStringLiteral("select m.id_produto, m.dt_movimento, m.id_produto_estoque,"
                                                      " cast(coalesce(m.vl_custo_medio, 0) as numeric(18,4))"
                                                      " from mov_produto_estoque m"
                                                      " where m.id_empresa = :empresa and m.dt_fim_posicao >= :inicial"
                                                      " and m.dt_movimento <= :final"),
                                       {{"empresa", idEmpresa}, {"inicial", inicial}, {"final", final_}});
         !q.eof(); q.next())
        e.produtos[q[0].asInteger()].push_back({q[1].asDate(), q[2].asInt64(), q[3].asDecimal()});
    for (auto& [produto, posicoes] : e.produtos)
        std::sort(posicoes.begin(), posicoes.end(),
                  [](const Posicao& a, const Posicao& b) { return a.dia < b.dia || (a.dia == b.dia && a.id < b.id); });
}

Decimal CustosMediosPeriodo::unitario(int idEmpresa, int idProduto, const QDate& dia)
{
    // Without a day the procedure finds no row.
    if (!dia.isValid())
        return Decimal();
    const auto e = empresas_.find(idEmpresa);
    if (e == empresas_.end() || dia < e->second.inicial || dia > e->second.final_)
        return platform::db::scalarOr<Decimal>(
            tr_, QStringLiteral("select first 1 r.vl_custo_medio_unit from rpe_individual(:empresa, :produto, :dia, 5) r"),
            {{"empresa", idEmpresa}, {"produto", idProduto}, {"dia", dia}}, Decimal());
    const auto p = e->second.produtos.find(idProduto);
    if (p == e->second.produtos.end())
        return Decimal();
    const auto depois = std::upper_bound(p->second.begin(), p->second.end(), dia,
                                         [](const QDate& d, const Posicao& pos) { return d < pos.dia; });
    return depois == p->second.begin() ? Decimal() : std::prev(depois)->unitario;
}

}  // namespace stock
