// "Gestão Financeira" over 200,000 financial documents of 5,000 persons
// (about four years of a firm): the time to fill the result table of a
// search of 20,000 documents (a quarter's due dates, totals and the balance
// before the period included), the guard count of a search without
// filters, and the statements each search sends (the same for 20 rows or
// 20,000: the descriptions of a row come with it).
#include "BenchDatabase.h"
#include "finance/UnGestaoFinanceira.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

const int kDocumentos = bench::tamanho(200000);
const int kPessoas = bench::tamanho(5000);

QString benchDatabase()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-gestao-financeira.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "while (i <= %1) do begin "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_GRUPO_EMPRESA) values (1000 + :i, 'PESSOA ' || :i,"
        " 'PESSOA ' || :i, iif(mod(:i, 50) = 0, 1 + mod(:i, 7), null)); i = i + 1; end "
        "insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (9001, 'DESPESAS'); "
        "i = 1; while (i <= 20) do begin "
        "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (9000 + :i,"
        " 'MOTIVO ' || :i, 9001); i = i + 1; end "
        "end").arg(kPessoas));
    // Document i is due on day i * 1461 / N of the four years from
    // 2022-01-01 (about 137 a day), a payable or a receivable, paid when
    // it fell due more than 30 days before 2026-01-01.
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; declare d date; begin while (i <= %1) do begin "
        "d = dateadd(:i * 1461 / %1 day to date '2022-01-01'); "
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
        " DT_VENCTO, DT_BAIXA, DT_EXTRATO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, NO_DOCUMENTO, ID_TP_PAGTO)"
        " values (:i, 1001 + mod(:i, %2), 1, 9001 + mod(:i, 20), 1 + mod(:i, 2), dateadd(-20 day to :d), :d,"
        " iif(:d < date '2025-12-01', :d, null), iif(:d < date '2025-12-01', :d, null), mod(:i, 1000) + 0.5,"
        " mod(:i, 1000) + 0.5, 0, 'D' || :i, 1); i = i + 1; end end").arg(kDocumentos).arg(kPessoas));
    tr.commit();
    db.disconnect();
    return path;
}

finance::AcessoGestao acessoCompleto()
{
    finance::AcessoGestao a;
    a.stFinanceiro = a.stFaturamento = QStringLiteral("S");
    return a;
}

void conecta()
{
    auto& con = shared::mainConnection();
    con.IBDezeridi.setDatabaseName(benchDatabase());
    con.IBDezeridi.connect();
}

void pesquisa(benchmark::State& state, const finance::FiltrosGestaoFinanceira& f)
{
    conecta();
    auto& con = shared::mainConnection();
    MemoryTable mt;
    qint64 qtde = 0;
    long long comandos = 0;
    for (auto _ : state) {
        const long long antes = statementsSent();
        const finance::TotaisGestao t = finance::PesquisaGestaoFinanceira(con.IBT_Gen, f, acessoCompleto(), mt,
                                                                          QDate(2026, 1, 1));
        comandos = statementsSent() - antes;
        qtde = t.qtde;
        if (qtde != mt.recordCount() || qtde == 0)
            state.SkipWithError("the table and the count disagree");
        con.IBT_Gen.commit();
    }
    state.counters["rows"] = double(qtde);
    state.counters["statements"] = double(comandos);
    con.IBDezeridi.disconnect();
}

// A quarter of due dates: about 20,000 documents.
void BM_PesquisaTrimestre(benchmark::State& state)
{
    finance::FiltrosGestaoFinanceira f;
    f.vencimento = {QDate(2024, 1, 1), QDate(2024, 5, 25)};
    pesquisa(state, f);
}
BENCHMARK(BM_PesquisaTrimestre)->Iterations(3)->Unit(benchmark::kMillisecond);

// A month's payoffs with the balance before it.
void BM_PesquisaBaixasMes(benchmark::State& state)
{
    finance::FiltrosGestaoFinanceira f;
    f.baixa = {QDate(2025, 3, 1), QDate(2025, 3, 31)};
    pesquisa(state, f);
}
BENCHMARK(BM_PesquisaBaixasMes)->Iterations(3)->Unit(benchmark::kMillisecond);

// One document by its number, beginning with it ("*").
void BM_PesquisaNumero(benchmark::State& state)
{
    finance::FiltrosGestaoFinanceira f;
    f.noDoc = QStringLiteral("D%1").arg(kDocumentos / 10 - 1);
    f.noDocInicial = true;
    pesquisa(state, f);
}
BENCHMARK(BM_PesquisaNumero)->Iterations(5)->Unit(benchmark::kMillisecond);

// The guard of a search without filters: the count of every document.
void BM_ContagemSemFiltro(benchmark::State& state)
{
    conecta();
    auto& con = shared::mainConnection();
    qint64 qtde = 0;
    for (auto _ : state) {
        qtde = finance::ContaDocumentosPesquisa(con.IBT_Gen, finance::FiltrosGestaoFinanceira{}, acessoCompleto());
        con.IBT_Gen.commit();
    }
    state.counters["rows"] = double(qtde);
    con.IBDezeridi.disconnect();
}
BENCHMARK(BM_ContagemSemFiltro)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
