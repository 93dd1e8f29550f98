// The current-account reports and the forecast cash flow on the embedded
// engine, each to its first page: the statement of one account with
// 20,000 movements over a year (besides 49 other accounts of 2,000
// movements each), the balances report of those 50 accounts, and the
// forecast of 100,000 open documents. Targets: under 3 s for the first
// two, under 5 s for the forecast.
#include "BenchDatabase.h"
#include "platform/db/Sql.h"
#include "platform/ui/ReportPreview.h"
#include "reports/forms/UnRelContasCorrentes.h"
#include "reports/forms/UnRelFluxoCaixaPrevisto.h"
#include "shared/MainConnection.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

using namespace platform::db;
using bench::executa;

const int kExtrato = bench::tamanho(20000);
const int kOutras = bench::tamanho(2000);
const int kDocumentos = bench::tamanho(100000);

QString bancoContas()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-contas-correntes.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '1', 'EMPRESA', 'EMPRESA', 'S')"));
    executa(q, QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA) values (1, 'TARIFA') matching (ID_MOTIVO_CONTA)"));
    executa(q, QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (9001, 'VENDAS', 1)"));
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= 50) do begin"
                              " insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO) values (:i, 'CONTA ' || lpad(:i, 2, '0'), 1, 1);"
                              " i = i + 1; end end"));
    // Account 1: 20,000 movements over 2025; the others 2,000 each.
    executa(q, QStringLiteral("execute block as declare i integer = 1; declare c integer; declare n integer; begin c = 1;"
                              " while (c <= 50) do begin n = iif(c = 1, %1, %2); i = 1; while (i <= n) do begin"
                              " insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, DT_EXTRATO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA,"
                              " VL_MOVIMENTO, DS_HISTORICO, NO_DOCUMENTO, ID_FAVORECIDO) values (gen_id(GEN_MOV_CONTA_ID, 1), :c,"
                              " dateadd(mod(:i, 365) day to date '2025-01-01'), dateadd(mod(:i, 365) + 1 day to date '2025-01-01'), 1,"
                              " 1 + mod(:i, 2), 10 + mod(:i, 97), 'HISTORICO', :i, 1); i = i + 1; end c = c + 1; end end")
                   .arg(kExtrato)
                   .arg(kOutras));
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                              " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, DS_HISTORICO)"
                              " values (:i, lpad(:i, 8, '0'), 1, 1, 9001, 1 + mod(:i, 2), '2025-01-01',"
                              " dateadd(mod(:i, 700) day to date '2025-01-01'), 100 + mod(:i, 97), 100 + mod(:i, 97), 0, 'HISTORICO');"
                              " i = i + 1; end end")
                   .arg(kDocumentos));
    tr.commit();
    db.disconnect();
    return path;
}

// The time until the preview shows its first page.
template <class F>
void primeiraPagina(benchmark::State& state, F&& abre)
{
    QElapsedTimer t;
    t.start();
    platform::ui::ReportPreview* p = abre();
    QApplication::processEvents();
    state.counters["1st page s"] = double(t.elapsed()) / 1000.0;
    state.counters["pages ready"] = p ? p->pageCount() : 0;
    delete p;
}

void BM_ExtratoContaCorrente(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(bancoContas());
    c.IBDezeridi.connect();
    for (auto _ : state) {
        TfrmParRelExtratoContaCorrente f;
        f.LK_Conta->addItem(QStringLiteral("CONTA 01"), 1);
        f.LK_Conta->setCurrentIndex(1);
        f.DTedt_DTInicial->setDate(QDate(2025, 1, 1));
        f.DTedt_DtFinal->setDate(QDate(2025, 12, 31));
        primeiraPagina(state, [&f] { return f.btnConfirmarClick(); });
    }
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_ExtratoContaCorrente)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SaldoContasCorrentes(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(bancoContas());
    c.IBDezeridi.connect();
    for (auto _ : state) {
        TfrmParRelSaldoContaCorrentes f;
        f.edtDtReferencia->setDate(QDate(2025, 6, 30));
        primeiraPagina(state, [&f] { return f.btnConfirmarClick(); });
    }
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_SaldoContasCorrentes)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FluxoCaixaPrevisto(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(bancoContas());
    c.IBDezeridi.connect();
    for (auto _ : state) {
        TfrmParRelFluxoCaixaPrevisto f;
        f.dtInicial->setDate(f.dtInicial->minimumDate());
        f.dtFinal->setDate(QDate(2027, 12, 31));
        primeiraPagina(state, [&f] { return f.BitBtn1Click(); });
    }
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_FluxoCaixaPrevisto)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
