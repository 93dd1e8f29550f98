// The cash-flow forecast workbook of 5,000 rows, the movements workbook of
// 50,000 rows (25,000 documents split over two cost centres, subtotals by
// emission date and the total) and the day's panel of "Gestão Financeira"
// over 200,000 documents, on the embedded engine. Targets: each workbook
// under 20 s, the panel under 0.5 s.
#include "BenchDatabase.h"
#include "finance/UnPesquisasProntas.h"
#include "finance/UnPlanilhaFluxoCaixa.h"
#include "finance/UnPlanilhaMovimentos.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

using bench::executa;

const int kPrevisoes = bench::tamanho(5000);
// Must not exceed kDocumentos: the shares point at documents 1 to kDocumentosPlanilha, which are
// the first ones of the larger set.
const int kDocumentosPlanilha = bench::tamanho(25000);
const int kDocumentos = bench::tamanho(200000);

// Creates and fills the database on the first call and afterwards only returns its path. Each
// benchmark asks for it through Conexao, and the library may call one benchmark function several
// times, so without the static path the 200,000 documents would be inserted again each time.
QString banco()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-planilhas-financeiras.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '1', 'N', 'N', 'S')"));
    // Person 2 is the other party of the documents below; person 1 is the company they belong to.
    executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, '2', 'C', 'C')"));
    executa(q, QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (1, 'G')"));
    executa(q, QStringLiteral("insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (1, 'G')"));
    executa(q, QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (1, 'A', 1)"));
    executa(q, QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (2, 'B', 1)"));
    // Motives 1 to 20 are exactly the values of mod(:i, 20) + 1, which the forecast rows and the
    // documents use as their motive.
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= 20) do begin"
                              " insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO)"
                              " values (:i, 'MOTIVO ' || :i, 1); i = i + 1; end end"));
    // 5,000 forecast rows over 250 days.
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into MOV_PREVISAO_DESPESA (ID_PREVISAO_DESPESA, ID_EMPRESA, DT_MOVIMENTO, DT_AJUSTADA,"
                              " ID_MOTIVO_FINANC, VL_REC_PREVISTA, VL_REC_LANCADA, VL_PROGRAMADO, VL_LANCADO) values (:i, 1,"
                              " dateadd(mod(:i, 250) day to date '2026-01-01'), dateadd(mod(:i, 250) day to date '2026-01-01'),"
                              " mod(:i, 20) + 1, 10.5, 2.25, 7, 1.1); i = i + 1; end end")
                   .arg(kPrevisoes));
    // Five years of documents; the first 25,000 issued in March 2026 with
    // two shares each.
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                              " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA)"
                              " values (:i, 'D' || :i, 2, 1, mod(:i, 20) + 1, mod(:i, 2) + 1,"
                              " iif(:i <= %2, dateadd(mod(:i, 31) day to date '2026-03-01'), dateadd(mod(:i, 1825) day to date '2021-03-01')),"
                              " dateadd(mod(:i, 1825) + 30 day to date '2021-03-01'),"
                              " iif(mod(:i, 3) = 0, null, dateadd(mod(:i, 1825) + 31 day to date '2021-03-01')),"
                              " 100 + mod(:i, 97), 100 + mod(:i, 97), 0); i = i + 1; end end")
                   .arg(kDocumentos)
                   .arg(kDocumentosPlanilha));
    // Two shares for each workbook document, with ids that cannot meet: document 7 takes 13 for
    // centre 1 and 14 for centre 2. The percentages, 60 and 40, add up to 100.
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into MOV_FINANCEIRO_CENTRO_CUSTO (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO, ID_CENTRO_CUSTO,"
                              " VL_RATEIO, PO_RATEIO) values (2 * :i - 1, :i, 1, 60, 60);"
                              " insert into MOV_FINANCEIRO_CENTRO_CUSTO (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO, ID_CENTRO_CUSTO,"
                              " VL_RATEIO, PO_RATEIO) values (2 * :i, :i, 2, 40, 40); i = i + 1; end end")
                   .arg(kDocumentosPlanilha));
    // The benchmarks read through another connection, which sees only committed rows.
    tr.commit();
    db.disconnect();
    return path;
}

// Ties the shared connection to the life of one benchmark call. It is created before the timed
// loop, so neither the connection nor the first build of the fixture is measured.
struct Conexao {
    Conexao()
    {
        auto& c = shared::mainConnection();
        c.IBDezeridi.setDatabaseName(banco());
        c.IBDezeridi.connect();
    }
    ~Conexao()
    {
        auto& c = shared::mainConnection();
        // Ends the transaction while its connection is still open, and keeps nothing a benchmark
        // may have written.
        c.IBT_Gen.rollback();
        c.IBDezeridi.disconnect();
    }
};

void BM_PlanilhaFluxoCaixa(benchmark::State& state)
{
    Conexao conexao;
    const QString caminho = QDir::tempPath() + QStringLiteral("/erp-bench-fluxo.xlsx");
    for (auto _ : state) {
        // The forecast dates run from 2026-01-01 to 249 days later, 2026-09-07, so the whole year
        // takes in each row.
        const auto linhas = finance::LePrevisaoFluxo(shared::mainConnection().IBT_Gen, QDate(2026, 1, 1), QDate(2026, 12, 31),
                                                     std::nullopt, TRestricaoAcessoFinanceiroUsuario{});
        // Guards the measurement: a filter that dropped rows would otherwise look like a faster
        // run.
        if (int(linhas.size()) != kPrevisoes)
            state.SkipWithError("not every forecast row was read");
        finance::GravaPlanilhaFluxoCaixa(caminho, linhas, QDate(2026, 1, 1), platform::Decimal(1000));
    }
}
// One fixed iteration, since the library would otherwise choose the count itself to fill its
// minimum time.
BENCHMARK(BM_PlanilhaFluxoCaixa)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PlanilhaMovimentos(benchmark::State& state)
{
    Conexao conexao;
    const QString caminho = QDir::tempPath() + QStringLiteral("/erp-bench-movimentos.xlsx");
    auto o = finance::OpcoesPlanilhaMovimento::padrao(QDate(2026, 3, 1));
    // March 2026 selects just the workbook documents. Theirs are dated mod(:i, 31) days after
    // 2026-03-01, so the 1st to the 31st; the remaining ones start at 2021-03-01 and end 1,824
    // days later, on 2026-02-27.
    o.emissao = std::make_pair(QDate(2026, 3, 1), QDate(2026, 3, 31));
    o.marcaGrupo(2, true);
    o.marcaGrupo(3, true);
    o.subTotal = o.totalGeral = true;
    for (auto _ : state) {
        const int n = finance::GeraPlanilhaMovimentos(shared::mainConnection().IBT_Gen, o, TRestricaoAcessoFinanceiroUsuario{},
                                                      caminho);
        // The expected result counts shares alone, 2 * 25,000 = 50,000, although the subtotals and
        // the grand total are switched on.
        if (n != 2 * kDocumentosPlanilha)
            state.SkipWithError("not every share was written");
    }
}
BENCHMARK(BM_PlanilhaMovimentos)->Iterations(1)->Unit(benchmark::kSecond);

// No iteration count is fixed here: the panel is short enough for the library to repeat it and
// average the time.
void BM_ResumoDia(benchmark::State& state)
{
    Conexao conexao;
    finance::AcessoGestao acesso;
    acesso.stFinanceiro = acesso.stFaturamento = QStringLiteral("S");
    for (auto _ : state) {
        // The day lies inside the five years of due dates. At full size 109 of the 200,000
        // documents fall due on it, those with mod(:i, 1825) = 1167, split almost evenly between
        // the two movement types.
        const finance::ResumoDia r = finance::LeResumoDia(shared::mainConnection().IBT_Gen, QDate(2024, 6, 10), acesso);
        // Uses the result, so that the compiler cannot drop the work that leads to it.
        benchmark::DoNotOptimize(r.aPagarDia.qtde);
    }
}
BENCHMARK(BM_ResumoDia)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out instead of using BENCHMARK_MAIN(), so that the QCoreApplication lives for as long as
// the benchmarks run.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
