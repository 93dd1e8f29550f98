// Current-account balances and last dates over 300,000 movements of 20
// accounts (one account and all of them), and settlements of financial
// documents one after another with the statements each sends (each one
// unit of work, committed once).
#include "BenchDatabase.h"
#include "data/UnDmFinanceiro.h"
#include "finance/UnBaixaFinanceiro.h"
#include "finance/UnMovimentoContas.h"
#include "finance/UnRegrasFinanceiro.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

using bench::executa;

const int kMovimentos = bench::tamanho(300000);
constexpr int kContas = 20;
const int kDocumentos = bench::tamanho(1000);

QString bancoSaldos()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-saldos.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '1', 'N', 'N', 'S')"));
    executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, '2', 'C', 'C')"));
    executa(q, QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                              " values (1, 'R', 1, 2)"));
    executa(q, QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N', ST_TITULAR_DIFERENTE_NF = 'N'"));
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (:i, 'C' || :i, 1); i = i + 1; end end")
                   .arg(kContas));
    // Ten years of movements: a third reconciled, one in fifty of kind 0.
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, DT_EXTRATO, ID_MOTIVO_CONTA,"
                              " ID_TP_MOV_CONTA, VL_MOVIMENTO) values (:i, mod(:i, %2) + 1, dateadd(mod(:i, 3650) day to date"
                              " '2017-01-01'), iif(mod(:i, 3) = 0, dateadd(mod(:i, 3650) + 1 day to date '2017-01-01'), null), 1,"
                              " iif(mod(:i, 50) = 0, 0, mod(:i, 2) + 1), 10.25 + mod(:i, 997)); i = i + 1; end end")
                   .arg(kMovimentos)
                   .arg(kContas));
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                              " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_MOV_CONTA, ID_CONTA)"
                              " values (:i, 'D' || :i, 2, 1, 1, 2, '2026-03-01', '2026-04-01', 100 + :i, 0, 0, 1); i = i + 1; end end")
                   .arg(kDocumentos));
    tr.commit();
    db.disconnect();
    return path;
}

void BM_SaldosConta(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(bancoSaldos());
    c.IBDezeridi.connect();
    const int conta = int(state.range(0));
    for (auto _ : state) {
        const finance::SaldosConta s = finance::saldosConta(c.IBTransaction, conta, QDate(2022, 6, 30));
        benchmark::DoNotOptimize(s.atual);
    }
    state.SetLabel(conta == 0 ? "all accounts" : "one account");
    c.IBTransaction.rollback();
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_SaldosConta)->Arg(7)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ConfirmaBaixa(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(bancoSaldos());
    c.IBDezeridi.connect();
    // Every run starts from open documents.
    exec(c.IBTransaction, QStringLiteral("update mov_financeiro set dt_baixa = null, dt_extrato = null"));
    c.IBTransaction.commit();
    auto* dm = new TdmFinanceiro;
    finance::InstalaRegrasFinanceiro(*dm);
    int id = 0;
    long long comandos = 0;
    for (auto _ : state) {
        ++id;
        if (id > kDocumentos) {
            state.SkipWithError("more settlements than documents");
            break;
        }
        state.PauseTiming();
        auto& ds = dm->IBQ_Financeiro;
        ds.close();
        ds.setSql(QStringLiteral("select * from MOV_FINANCEIRO where id_financeiro = %1").arg(id));
        ds.open();
        state.ResumeTiming();
        const long long antes = statementsSent();
        finance::ConfirmaBaixa(*dm, QDate(2026, 4, 1));
        comandos += statementsSent() - antes;
    }
    state.counters["statements"] = benchmark::Counter(double(comandos), benchmark::Counter::kAvgIterations);
    delete dm;
    c.IBTransaction.rollback();
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_ConfirmaBaixa)->Iterations(kDocumentos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
