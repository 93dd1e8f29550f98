// The receivables report over 100,000 open documents with every optional
// line ticked, on the embedded engine: the listing's statement alone (all
// rows, and its first row), the time until the preview shows its first
// page, until the last page is laid out (the page count), the statements
// the run sent, the time to PDF and the peak memory. Then the payables workbook of 50,000 documents: its time and
// the peak memory after it.
#include "BenchDatabase.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "platform/db/StatementCount.h"
#include "platform/ui/ReportPreview.h"
#include "reports/forms/UnRelContasPagarReceber.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

using namespace platform::db;
using bench::executa;

const int kReceber = bench::tamanho(100000);
const int kPagar = bench::tamanho(50000);

double picoMb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;
}

QString banco()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-contas.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    executa(q, QStringLiteral("update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')"));
    executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '1', 'EMPRESA', 'EMPRESA', 'S')"));
    executa(q, QStringLiteral("insert into TAB_SITUACAO_COBRANCA (ID_SITUACAO_COBRANCA, DS_SITUACAO_COBRANCA) values (1, 'EM CARTEIRA')"));
    executa(q, QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (9001, 'VENDAS', 1)"));
    // 1,000 people with a collection contact and address each.
    executa(q, QStringLiteral("execute block as declare i integer = 2; begin while (i <= 1001) do begin"
                              " insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (:i, :i, 'PESSOA ' || :i, 'PESSOA ' || :i);"
                              " insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, NM_E_MAIL, ST_CONTATO_COBRANCA)"
                              " values (:i, :i, 'CONTATO', '1133334444', 'x@y.com', 'S');"
                              " insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, ST_COBRANCA)"
                              " values (:i, :i, '01310100', 1, 'RUA A', '5', 'S'); i = i + 1; end end"));
    // Settled history besides the open documents.
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                              " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_TP_PAGTO,"
                              " DS_HISTORICO, DS_OBSERVACAO) values (:i, lpad(:i, 8, '0'), 2 + mod(:i, 1000), 1, 9001,"
                              " iif(:i <= %2, 2, iif(:i <= %2 + %3, 1, 2)), '2025-01-01', dateadd(mod(:i, 700) day to date '2025-01-01'),"
                              " iif(:i > %2 + %3, date '2025-06-01', null), 100 + mod(:i, 97), 100 + mod(:i, 97), 1, -2,"
                              " 'HISTORICO DO DOCUMENTO', 'OBSERVACAO'); i = i + 1; end end")
                   .arg(kReceber + kPagar + 100000)
                   .arg(kReceber)
                   .arg(kPagar));
    tr.commit();
    db.disconnect();
    return path;
}

void BM_ContasAReceber(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(banco());
    c.IBDezeridi.connect();
    for (auto _ : state) {
        TfrmParRelContasAReceber f;
        f.dtInicial->setDate(f.dtInicial->minimumDate());
        f.dtFinal->setDate(QDate(2027, 12, 31));
        for (QCheckBox* b : {f.chkHistorico, f.chkMotivo, f.ckbContaCobranca, f.ckbSituacaoCobranca, f.chkInformacoes, f.chkContato,
                             f.ckbEnderecoCobranca})
            b->setChecked(true);
        QElapsedTimer t;
        t.start();
        long long comandos = statementsSent();
        // The listing's rows alone, read through.
        const reports::SelecaoFinanceira s = reports::SelecaoContasAReceber(f.opcoes());
        int linhas = 0;
        for (Rows r = stream(c.IBTransaction, reports::SqlListagem(s), s.parametros); r; r.next())
            ++linhas;
        state.counters["rows"] = linhas;
        state.counters["select s"] = double(t.elapsed()) / 1000.0;
        // The first row of the listing: what the preview waits for.
        t.restart();
        {
            Rows r = stream(c.IBTransaction, reports::SqlListagem(s), s.parametros);
        }
        state.counters["1st row s"] = double(t.elapsed()) / 1000.0;
        comandos = statementsSent();
        t.restart();
        // The preview shows its first page; the rest is laid out from the
        // event loop.
        platform::ui::ReportPreview* p = f.BitBtn1Click();
        QApplication::processEvents();
        state.counters["1st page s"] = double(t.elapsed()) / 1000.0;
        if (p)
            while (!p->laidOut())
                QApplication::processEvents();
        state.counters["last page s"] = double(t.elapsed()) / 1000.0;
        state.counters["pages"] = p ? p->pageCount() : 0;
        state.counters["statements"] = double(statementsSent() - comandos);
        t.restart();
        if (p)
            p->saveTo(QDir::temp().filePath(QStringLiteral("erp-bench-contas.pdf")));
        state.counters["pdf s"] = double(t.elapsed()) / 1000.0;
        state.counters["peak MB"] = picoMb();
        delete p;
    }
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_ContasAReceber)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PlanilhaContasAPagar(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(banco());
    c.IBDezeridi.connect();
    shared::setWorkbookOpener({});
    for (auto _ : state) {
        TfrmParRelContasAPagar f;
        f.dtInicial->setDate(f.dtInicial->minimumDate());
        f.dtFinal->setDate(QDate(2027, 12, 31));
        for (QCheckBox* b : {f.chkHistorico, f.chkMotivo, f.ckbImprimirFormaPagto, f.ckbValorPrincipalDedAcres, f.chkContato, f.chkInformacoes})
            b->setChecked(true);
        f.MaskEdit1->setText(QStringLiteral("bench contas a pagar"));
        QFile::remove(shared::workbookPath(platform::programFolder(), f.MaskEdit1->text()));
        QElapsedTimer t;
        t.start();
        f.BitBtn2Click();
        state.counters["export s"] = double(t.elapsed()) / 1000.0;
        state.counters["peak MB"] = picoMb();
    }
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_PlanilhaContasAPagar)->Iterations(1)->Unit(benchmark::kSecond);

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
