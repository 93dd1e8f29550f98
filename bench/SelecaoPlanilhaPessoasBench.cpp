// 20,000 persons, each with five contacts and three addresses (billing,
// delivery, collection), all of them marked: the recount of the person
// selection (without filters, and with an audit condition that scans the
// contacts) and the standard people workbook of the marked persons. Each
// reports its time and the statements it sent; the workbook reads persons,
// contacts and addresses in a fixed number of statements, whatever the
// number of persons.
#include "BenchDatabase.h"
#include "people/UnPlanilhaPessoas.h"
#include "people/UnSelecionarPessoas.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

const int kPessoas = bench::tamanho(20000);

QString bancoSelecao()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-selecao-pessoas.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    bench::executa(q, QStringLiteral("update or insert into TAB_PAIS (ID_PAIS, NM_PAIS) values (1, 'Brasil') matching (ID_PAIS)"));
    bench::executa(q, QStringLiteral("update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS) values ('SP', 'São Paulo', 2, 1) matching (SG_ESTADO)"));
    bench::executa(q, QStringLiteral("update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'Campinas', 'SP') matching (ID_CIDADE)"));
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; declare k integer; begin while (i <= %1) do begin "
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_CLIENTE, CT_FUNCIONARIO,"
        " NO_CNPJ_CPF, DT_CADASTRO, ST_SELECIONADO, VL_SALDO) values (:i, lpad(:i, 6, '0'), 'PESSOA ' || :i,"
        " 'P' || lpad(:i, 6, '0'), 'J', 'S', 'N', lpad(:i, 14, '0'), '2024-01-01', 'S', 100.25); "
        "k = 0; while (k < 5) do begin "
        "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, NM_E_MAIL, ST_CONTATO_COBRANCA)"
        " values (:i * 10 + :k, :i, 'CONTATO ' || :k, '1199' || :i, 'c' || :k || '@x.com', iif(:k = 2, 'S', 'N')); "
        "k = k + 1; end "
        "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) values (:i * 10, :i,"
        " '13000000', 1, 'RUA F ' || :i, 'S'); "
        "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA) values (:i * 10 + 1,"
        " :i, '13000001', 1, 'RUA E ' || :i, 'S'); "
        "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_COBRANCA) values (:i * 10 + 2,"
        " :i, '13000002', 1, 'RUA C ' || :i, 'S'); "
        "i = i + 1; end end").arg(kPessoas));
    tr.commit();
    db.disconnect();
    return path;
}

void conecta()
{
    auto& c = shared::mainConnection();
    if (!c.IBDezeridi.connected()) {
        c.IBDezeridi.setDatabaseName(bancoSelecao());
        c.IBDezeridi.connect();
    }
}

// "Recalcular Qtdes": no filter (every person is marked, so nothing is left
// to mark) and "Sem contato comercial" (every person gets the audit mark).
void BM_RecalculaQtdes(benchmark::State& state)
{
    conecta();
    auto& tr = shared::mainConnection().IBT_Gen;
    people::FiltrosSelecao f;
    if (state.range(0) == 1)
        f.auditorias = {people::Auditoria::SemContatoComercial};
    long long statements = 0;
    for (auto _ : state) {
        const long long antes = statementsSent();
        const people::QtdesSelecao q = people::RecalculaQtdes(tr, f);
        statements = statementsSent() - antes;
        if (q.jaMarcadas != kPessoas)
            state.SkipWithError("not every person is marked");
    }
    state.counters["persons"] = kPessoas;
    state.counters["statements"] = double(statements);
}
BENCHMARK(BM_RecalculaQtdes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The standard workbook of the marked persons.
void BM_GeraPlanilhaPadrao(benchmark::State& state)
{
    conecta();
    auto& tr = shared::mainConnection().IBT_Gen;
    const QString arquivo = QDir::tempPath() + QStringLiteral("/erp-bench-pessoas.xlsx");
    long long statements = 0;
    for (auto _ : state) {
        const long long antes = statementsSent();
        const int linhas = people::GeraPlanilhaPadrao(tr, arquivo, {true, true});
        statements = statementsSent() - antes;
        if (linhas != kPessoas)
            state.SkipWithError("not every person written");
    }
    state.counters["persons"] = kPessoas;
    state.counters["statements"] = double(statements);
    state.counters["MB"] = double(QFile(arquivo).size()) / (1024 * 1024);
    QFile::remove(arquivo);
}
BENCHMARK(BM_GeraPlanilhaPadrao)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
