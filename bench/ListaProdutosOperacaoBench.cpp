// An operation of 2,000 lines: its lines saved to a workbook with the ICMS
// details (under 10 s), that workbook captured into a new operation (under
// 10 s), and a products' discount distributed over the lines (under 2 s).
// Each iteration puts back what it wrote, so every run starts alike.
#include "BenchDatabase.h"
#include "commercial/UnDescontoOperacao.h"
#include "commercial/UnListaProdutosOperacao.h"
#include "platform/core/Paths.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

using bench::executa;

const int kLinhas = bench::tamanho(2000);

// Builds the database on the first call and returns the same path afterwards. The benchmarks
// therefore share one file, and whatever one leaves committed is what the next one starts from.
QString benchDatabase()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-lista-produtos.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    executa(q, QStringLiteral("insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (1, 'GERAL')"));
    executa(q, QStringLiteral("insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS)"
                              " values (1, 'INTERNA', 0, 18)"));
    // Product ids run from 1 to kLinhas, matching the line loop below, where line i sells product
    // i.
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_PRODUTO_NF,"
                              " DS_UNIDADE, DS_CODIGO_IPI, ID_GRUPO_ICMS) values (:i, 'P' || :i, 'F' || :i, 'Produto ' || :i,"
                              " 'PRODUTO ' || :i, 'UN', '82032000', 1); i = i + 1; end end")
                   .arg(kLinhas));
    // Operation 1 is the source: it carries the lines and a discount of 100. Its product total
    // stays 0 until the lines exist to be summed.
    executa(q, QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                              " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, VL_PRODUTOS, VL_DESC1) values (1, 1, 1, 2,"
                              " 2, '2026-03-01', 0, 100)"));
    // Operation 2 starts with no lines and is the target of the capture.
    executa(q, QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                              " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO) values (2, 1, 1, 2, 1, '2026-03-01')"));
    // The stored amounts agree with each other: 3 * 12.3456 = 37.0368, kept as 37.04, and 18% of
    // 37.04 is 6.6672, kept as 6.67.
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                              " NO_ITEM, PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, CD_CFOP, ID_REGRA_ICMS,"
                              " CD_SITUACAO_TRIBUTARIA, PO_ALIQ_ICMS, VL_BASE_TOTAL_ICMS, VL_ICMS) values (:i, 1, :i,"
                              " 'Produto ' || :i, :i, 0, 3, 12.3456, 37.04, '5102', 1, '00', 18, 37.04, 6.67);"
                              " i = i + 1; end end")
                   .arg(kLinhas));
    // Has to follow the line inserts; for 2,000 lines the sum is 74,080.00.
    executa(q, QStringLiteral("update MOV_NF_COMERCIO set VL_PRODUTOS = (select sum(VL_TOTAL) from MOV_NF_COMERCIO_ITEM"
                              " where ID_NF_COMERCIO = 1) where ID_NF_COMERCIO = 1"));
    tr.commit();
    db.disconnect();
    return path;
}

// Holds the shared connection open for the length of one benchmark function. Declared first there,
// it is destroyed last.
struct Banco {
    Banco()
    {
        auto& c = shared::mainConnection();
        c.IBDezeridi.setDatabaseName(benchDatabase());
        c.IBDezeridi.connect();
        // The masks are program-wide state, set here because no screen or settings load does it in
        // this program.
        auto& m = shared::displayMasks();
        m.sMascaraValor = QStringLiteral("#,##0.00");
        m.sMascaraQuantidade = QStringLiteral("#,##0.000");
    }
    ~Banco()
    {
        auto& c = shared::mainConnection();
        // Ends whatever transaction is still open before disconnecting; work not yet committed is
        // discarded.
        c.IBTransaction.rollback();
        c.IBDezeridi.disconnect();
    }
};

// Saving and capturing use the same file name, so each removes an old file before writing.
QString arquivoBench() { return QDir::tempPath() + QStringLiteral("/erp-bench-lista-produtos.xlsx"); }

commercial::OpcoesListaProdutos comICMS()
{
    commercial::OpcoesListaProdutos o;
    o.detalhesICMS = true;
    return o;
}

void BM_SalvaListaProdutosICMS(benchmark::State& state)
{
    Banco banco;
    int linhas = 0;
    for (auto _ : state) {
        // Every pass writes a new file; the removal falls inside the measured time.
        QFile::remove(arquivoBench());
        linhas = commercial::SalvaListaProdutos(1, arquivoBench(), comICMS());
    }
    // Checks the last pass only, as linhas is overwritten on each one.
    if (linhas != kLinhas)
        state.SkipWithError("not every line was written");
    state.counters["lines"] = linhas;
}
BENCHMARK(BM_SalvaListaProdutosICMS)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CapturaListaProdutos(benchmark::State& state)
{
    Banco banco;
    auto& tr = shared::mainConnection().IBTransaction;
    QFile::remove(arquivoBench());
    // Written once before the loop, so the capture's time does not include making its input.
    commercial::SalvaListaProdutos(1, arquivoBench(), comICMS());
    commercial::ResultadoCaptura r;
    for (auto _ : state) {
        r = commercial::CapturaListaProdutos(2, arquivoBench(), {}, 1);
        // The clean-up is left out of the timing. Without it operation 2 would gain another
        // kLinhas lines on each pass.
        state.PauseTiming();
        exec(tr, QStringLiteral("delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 2"));
        exec(tr, QStringLiteral("delete from MOV_LOG_CONTROLE"));
        // Commits but keeps the transaction going, so the next pass can use it straight away.
        tr.commitRetaining();
        state.ResumeTiming();
    }
    if (r.capturados != kLinhas || r.falhas != 0)
        state.SkipWithError("not every line was captured");
    state.counters["lines"] = r.capturados;
}
BENCHMARK(BM_CapturaListaProdutos)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DistribuiDescontoProdutos(benchmark::State& state)
{
    Banco banco;
    auto& tr = shared::mainConnection().IBTransaction;
    for (auto _ : state) {
        commercial::DistribuiDescontoProdutos(1);
        state.PauseTiming();
        // Puts back the seeded line values, so each pass distributes the discount over the same
        // amounts.
        exec(tr, QStringLiteral("update MOV_NF_COMERCIO_ITEM set VL_TOTAL = 37.04, VL_UNITARIO = 12.3456 where ID_NF_COMERCIO = 1"));
        // The header is reset along with its lines. Format 'f' with two places writes a plain
        // "74080.00", with a decimal point as SQL needs.
        exec(tr, QStringLiteral("update MOV_NF_COMERCIO set ID_ST_NF = 2, VL_DESC1 = 100, VL_PRODUTOS = %1 where ID_NF_COMERCIO = 1")
                     .arg(kLinhas * 37.04, 0, 'f', 2));
        tr.commitRetaining();
        state.ResumeTiming();
    }
}
// A fixed count replaces the library's own search for a number of iterations.
BENCHMARK(BM_DistribuiDescontoProdutos)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::setProgramFolder(QDir::tempPath());
    // Takes the library's own flags out of argc and argv before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A benchmark stopped by SkipWithError shows in the printed report, not in this exit code.
    return 0;
}
