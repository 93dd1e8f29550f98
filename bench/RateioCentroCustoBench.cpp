// The cost-centre split of an operation of 360 open installments whose
// lines name 3 cost centres: 1080 shares replaced, with the statements it
// sends. Each iteration undoes its writes, so every run starts alike.
#include "BenchDatabase.h"
#include "commercial/UnRateioCentroCusto.h"
#include "fiscal/UnProdutosCalculo.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

using bench::executa;

constexpr int kParcelas = 360;
// Also the divisor that deals out the thirty item lines, ten to each centre. Their totals differ,
// 2,036.10 for centre 1, 1,789.30 for centre 2 and 1,912.70 for centre 3, so the centres do not
// weigh the same.
constexpr int kCentros = 3;

// Fills the file once per process and then returns the stored path, because the library may call
// the benchmark function more than once.
QString benchDatabase()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-rateio.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    executa(q, QStringLiteral("insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (1, 'GERAL')"));
    // A single arg() fills both marks: centre 2 becomes (2, 'C2', 1).
    for (int c = 1; c <= kCentros; ++c)
        executa(q, QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO)"
                                  " values (%1, 'C%1', 1)")
                       .arg(c));
    executa(q, QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                              " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO) values (1, 1, 1, 2, 1, '2026-03-01')"));
    // Thirty item lines over the three centres.
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= 30) do begin"
                              " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                              " NM_PRODUTO, PO_COMISSAO, ID_CENTRO_CUSTO, VL_TOTAL) values (:i, 1, 1, 'P', 0,"
                              " mod(:i, %1) + 1, 12.34 * :i); i = i + 1; end end")
                   .arg(kCentros));
    // The amounts all differ, from 1001.01 for the first installment to 1360.01 for the last, and
    // no settlement date is set.
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, ID_PESSOA, ID_EMPRESA,"
                              " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO,"
                              " ID_SITUACAO_COBRANCA) values (:i, 1, 2, 1, 1, 2, '2026-03-01', '2026-04-01',"
                              " 1000.01 + :i, 1); i = i + 1; end end")
                   .arg(kParcelas));
    tr.commit();
    db.disconnect();
    return path;
}

void BM_RateioCentroCusto(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(benchDatabase());
    c.IBDezeridi.connect();
    // The operation was calculated before: every run replaces the shares.
    commercial::RateiaCentroCustoParcelas(1);
    // Makes the first split permanent, so that undoing an iteration returns to a database that
    // already has shares to replace.
    c.IBTransaction.commit();
    fiscal::ContadorComandos contador;
    for (auto _ : state) {
        // Cleared in each pass, so after the loop it holds the last run alone and not a sum that
        // grows with the number of iterations.
        contador = {};
        Savepoint calculo(c.IBTransaction);
        commercial::RateiaCentroCustoParcelas(1, &contador);
        // Undoing the writes is left out of the time; setting the savepoint is still inside it.
        state.PauseTiming();
        calculo.undo();
        state.ResumeTiming();
    }
    // Expects 2 + 360 * 3 = 1,082 writes, 1,080 of them the shares. A split that skipped some
    // would otherwise pass for a quicker one.
    if (contador.escritas != 2 + kParcelas * kCentros)
        state.SkipWithError("the split did not write every share");
    state.counters["reads"] = contador.leituras;
    state.counters["writes"] = contador.escritas;
    // Ends the open transaction before the connection closes; the committed first split stays in
    // the file.
    c.IBTransaction.rollback();
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_RateioCentroCusto)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
