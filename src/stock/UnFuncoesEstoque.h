#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform::db {
class Database;
class Transaction;
}  // namespace platform::db

// The stock of the products: readers of the positions the database keeps
// (daily rows, summary rows and the marks the operations' triggers leave,
// db/migrations/0240) and the recalculation of the daily rows and the
// weighted average cost.
namespace stock {

using platform::Decimal;

// The stock of a product. Company 0 means every company; a null (or zero)
// date means now. Mode 5 reads the pending entries, 6 the pending exits,
// any other the stock; with a date the mode goes to the position procedure
// (0 to 3 filter by the stock, so a filtered-out position reads 0). A
// company without a date reads the company's current quantities. No product,
// or a missing row, gives 0. Runs on the general transaction, or on the
// given database's default transaction.
Decimal RetornaEstoqueProduto(int idEmpresa, int idProduto, int modo, const QDate& data);
Decimal RetornaEstoqueProduto(int idEmpresa, int idProduto, int modo, const QDate& data,
                              platform::db::Database& database);
// The same on the caller's transaction (a unit of work that wrote items it
// has not committed yet sees them).
Decimal RetornaEstoqueProduto(int idEmpresa, int idProduto, int modo, const QDate& data,
                              platform::db::Transaction& transacao);

// Whether some product's daily rows are due for recalculation by the day
// (a mark on or before it, folded or not, or left by a run that ended early).
bool ExisteEstoqueAtualizar(const QDate& data);
bool ExisteEstoqueAtualizar(const QDate& data, platform::db::Database& database);

// The window of the recalculation: phases 1 to 4 show their text, 5 closes
// it. The forms register it; without one the run shows nothing.
class ProgressoAtualizaEstoque {
public:
    virtual ~ProgressoAtualizaEstoque() = default;
    virtual void Progressao(int fase) = 0;
    // The bar's range for the phase that follows (0: none), position 0.
    virtual void defineFaixa(int maximo) = 0;
    // One step of the bar; serves the window system's pending events.
    virtual void avanca() = 0;
};
void setProgressoAtualizaEstoque(std::function<std::unique_ptr<ProgressoAtualizaEstoque>()> fabrica);

// What a run did, for the bench and the tests.
struct ResultadoRecalculo {
    int produtos = 0;      // products recomputed
    int linhas = 0;        // daily rows written
    long long comandos = 0;  // statements sent to the engine
    int commits = 0;
};

// Recomputes the daily rows and the average cost of the products whose mark
// is due by the day (one product, or every one when idProduto is 0). Runs of
// several workstations follow each other (a lock row held on a transaction
// of the run's own); each product is computed in memory and written, with
// the clearing of its taken mark, whole in a savepoint, and the products are
// committed in groups: a failure leaves that product's rows as they were and
// its mark due for the next run, and keeps the products written before it.
// A database error reaches the caller; the window is closed on every path.
ResultadoRecalculo RecalculaEstoqueCustoMedio(int idProduto, const QDate& data);
ResultadoRecalculo RecalculaEstoqueCustoMedio(int idProduto, const QDate& data, platform::db::Database& database);

// Reads every stock mark once, on a transaction of its own: the versions a
// fold deleted are collected by the engine here, in the run that folded,
// instead of by the next interactive reader of the marks. The recalculation
// calls it as it ends; whoever folds marks otherwise calls it after the
// fold's commit, with no transaction of its own still open.
void ColetaMarcasIncorporadas(platform::db::Database& database);

// Folds the marks of the products of one operation into their summary rows,
// on a transaction of its own, once the operation's unit of work has
// committed: the marks a product gathers stay as few as the saves since its
// last Calcular, whatever the history. Never waits: while a recalculation
// or another workstation's fold holds the lock row, or a summary row is
// held, it gives up and returns false (the next fold or recalculation takes
// those marks). The stock each product shows is the same before and after.
// Once the fold has committed it reads those products' marks again, so the
// engine collects the versions it deleted there.
bool IncorporaMarcasOperacao(platform::db::Database& database, int idNfComercio);

// The stock of every product over every company now, as
// RetornaEstoqueProduto(0, product, mode, QDate()) gives it product by
// product, in one read of the summary rows and marks. Mode 5 reads the
// pending entries, 6 the pending exits, any other the stock. A product
// missing from the map reads 0.
std::map<int, Decimal> EstoquesProdutos(platform::db::Transaction& transacao, int modo);

// The average unit cost of products on days, as rpe_individual gives it
// (vl_custo_medio_unit) for one company: each company's daily rows in force
// on some day of a period are read once (through their last day,
// dt_fim_posicao), and a day is answered from them. A company or day outside
// what was read asks the procedure itself; no day gives 0, as there.
class CustosMediosPeriodo {
public:
    explicit CustosMediosPeriodo(platform::db::Transaction& transacao) : tr_(transacao) {}
    // Reads the company's rows for the days from `inicial` to `final_`.
    void carrega(int idEmpresa, const QDate& inicial, const QDate& final_);
    Decimal unitario(int idEmpresa, int idProduto, const QDate& dia);

private:
    struct Posicao {
        QDate dia;
        qint64 id = 0;
        Decimal unitario;
    };
    struct Empresa {
        QDate inicial, final_;
        std::map<int, std::vector<Posicao>> produtos;
    };
    platform::db::Transaction& tr_;
    std::map<int, Empresa> empresas_;
};

}  // namespace stock
