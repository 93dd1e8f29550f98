// "Copiar Documento" of an operation of 990 lines with 12 installments,
// among 5,000 other operations of 10 lines each: the whole copy (origin
// marks, header, lines, installments, serial rows, expenses, adjustments,
// log) as one unit of work. Each iteration rolls its unit back, so every
// run copies the same origin. Target: under 2 s.
#include "BenchDatabase.h"
#include "commercial/UnCopiaDocumento.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

using bench::executa;

constexpr int kLinhas = 990;
constexpr int kParcelas = 12;
const int kHistorico = bench::tamanho(5000);

// Builds the database on the first call and returns its path. The benchmark library may call
// BM_CopiaDocumento several times while it settles the iteration count, so the static path spares
// a rebuild at each call.
QString benchDatabase()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-copia.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, '1', 'N', 'S')"));
    executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (2, '2', 'C')"));
    executa(q, QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE)"
                              " values (1, '1', 'P', 'UN')"));
    executa(q, QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                              " ID_TP_MOV_ESTOQUE, DS_SERIE_NF, ST_FINANCEIRO) values (1, 'V', 'Venda', 4, '1', 'S')"));
    // Nature 2 is the destination of the copy (idNatDestino below); the origin and the history use
    // nature 1.
    executa(q, QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                              " ID_TP_MOV_ESTOQUE, DS_SERIE_NF, ST_FINANCEIRO) values (2, 'F', 'Fatura', 2, '2', 'S')"));
    // The history: operations of ten lines each.
    executa(q, QStringLiteral("execute block as declare n integer = 2; declare i integer; begin"
                              " while (n <= %1) do begin"
                              " insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                              " ID_DESTINATARIO_REMETENTE, ID_ST_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO, DS_SERIE_NF,"
                              " NR_NOTA_FISCAL, ID_NF_COMERCIO_ORIGEM, ID_DOC_ORIGEM) values (:n, 1, 1, 2, 3, 2,"
                              " dateadd(-mod(:n, 1500) day to date '2026-03-01'), '1', :n, :n - 1, :n - 1);"
                              " i = 1; while (i <= 10) do begin"
                              " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                              " NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL)"
                              " values (:n * 10 + :i + 10000, :n, 1, 'P', 0, 1, 2, 2); i = i + 1; end"
                              " n = n + 1; end end")
                   .arg(kHistorico + 1));
    // The origin itself, operation 1. Its series '1' and number 1 must match serieOrigem and
    // numeroOrigem in the benchmark's options.
    executa(q, QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                              " ID_DESTINATARIO_REMETENTE, ID_ST_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO, DT_SAIDA_ENTRADA,"
                              " DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF) values (1, 1, 1, 2, 3, 4, '2026-03-01',"
                              " '2026-03-01', '1', 1, 12345.67)"));
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                              " NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL)"
                              " values (:i, 1, 1, 'P', 0, 2, 3.5, 7); i = i + 1; end end")
                   .arg(kLinhas));
    // Installment i falls due i months after 2026-03-01: the first on 2026-04-01, the twelfth on
    // 2027-03-01, numbered '1/1' to '1/12'.
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, ID_PESSOA, ID_EMPRESA,"
                              " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, NO_DOCUMENTO,"
                              " ID_SITUACAO_COBRANCA) values (:i, 1, 2, 1, 1, 4, '2026-03-01', dateadd(:i month to"
                              " date '2026-03-01'), 1000, '1/' || :i, 1); i = i + 1; end end")
                   .arg(kParcelas));
    // The benchmark reads through another connection, which sees these rows only once they are
    // committed.
    tr.commit();
    db.disconnect();
    return path;
}

void BM_CopiaDocumento(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(benchDatabase());
    c.IBDezeridi.connect();
    shared::setLogUserSource([] { return 1; });
    commercial::OpcoesCopiaDocumento o;
    o.idNatDestino = 2;
    o.emissao = QDate(2026, 3, 10);
    o.saidaEntrada = QDate(2026, 3, 10);
    o.copiarParcelas = true;
    o.serieOrigem = QStringLiteral("1");
    o.numeroOrigem = QStringLiteral("1");
    o.usuario = 1;
    // Keeps the count of the latest iteration only; the check after the loop compares that one
    // with kLinhas.
    int linhas = 0;
    for (auto _ : state) {
        Transaction tr(&c.IBDezeridi, Transaction::EndAction::Rollback);
        const int novo = commercial::CopiaDocumento(tr, 1, o);
        // From here to ResumeTiming nothing is measured: the clock covers the opening of the
        // transaction and the copy, not the count.
        state.PauseTiming();
        // The count has to run in the copy's own transaction, since the new lines are uncommitted
        // and no other transaction would see them.
        Query q(&c.IBDezeridi, &tr);
        q.setSql(QStringLiteral("select count(*) from mov_nf_comercio_item where id_nf_comercio = %1").arg(novo));
        q.open();
        linhas = q.field(0).asInteger();
        q.close();
        // Rolled back explicitly while the clock is stopped. Left to the end of the loop body, the
        // rollback would come after ResumeTiming and be charged to the copy.
        tr.rollback();
        state.ResumeTiming();
    }
    // Guards against a fast result from an incomplete copy: the run is reported as an error
    // instead of a time.
    if (linhas != kLinhas)
        state.SkipWithError("the copy did not carry every line");
    c.IBTransaction.rollback();
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_CopiaDocumento)->Unit(benchmark::kMillisecond);

}  // namespace

// A main of its own, because the Qt application object has to exist before the benchmarks run.
// Initialize takes the library's own flags out of argv. The exit code is 0 whatever the time, so
// the target is judged from the printed result.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
