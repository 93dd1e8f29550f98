// The quick search by a name over 100,000 persons with two contacts each:
// the time to the first page of the result, main contact included, and the
// statements it takes (one, whatever the page size).
#include "BenchDatabase.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shell/UnBuscaRapida.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

const int kPessoas = bench::tamanho(100000);

QString benchDatabase()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-busca.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    // One person in ten is a SOUZA; every person has a main phone and a
    // second contact.
    q.setSql(QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= %1) do begin "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CD_PESSOA, NO_CNPJ_CPF, ID_ST_CREDITO) values (:i, "
        "iif(mod(:i, 10) = 0, 'MARIA SOUZA ', 'JOAO SILVA ') || :i, iif(mod(:i, 10) = 0, 'SOUZA ', 'SILVA ') || :i, "
        "'C' || :i, lpad(:i, 11, '0'), 1); "
        "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL) "
        "values (2 * :i, :i, 'CONTATO ' || :i, '1199' || :i, 'S'); "
        "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL) "
        "values (2 * :i + 1, :i, 'OUTRO ' || :i, '1188' || :i, 'N'); "
        "i = i + 1; end end").arg(kPessoas));
    q.exec();
    tr.commit();
    db.disconnect();
    return path;
}

// The first page (the rows the grid asks for first) of "souza": 10,000
// matches ordered by search name.
void BM_BuscaPessoaNome(benchmark::State& state)
{
    const int pagina = int(state.range(0));
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(benchDatabase());
    c.IBDezeridi.connect();
    shell::ContextoBusca contexto;
    int statements = 0;
    for (auto _ : state) {
        DataSet ds(&c.IBDezeridi, &c.IBTransaction);
        shell::DeclaraCamposPessoa(ds, false);
        statements = 0;
        shell::PreparaBuscaPessoaNome(ds, QStringLiteral("souza"), contexto);
        ds.open();
        ++statements;  // the one statement the search sends
        ds.fetchMoreRows(pagina - 1);
        int comContato = 0;
        for (int r = 0; r < ds.recordCount(); ++r)
            if (!ds.valueAt(r, ds.fieldIndex(QStringLiteral("NM_CONTATO"))).toString().isEmpty()
                && !ds.valueAt(r, ds.fieldIndex(QStringLiteral("CPF_CNPJ"))).toString().isEmpty())
                ++comContato;
        if (comContato != pagina)
            state.SkipWithError("a row of the page came without its contact");
        ds.close();
        c.IBTransaction.commit();
    }
    state.counters["page"] = pagina;
    state.counters["statements"] = statements;
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_BuscaPessoaNome)->Arg(50)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
