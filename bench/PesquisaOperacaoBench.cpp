// The operation search over 300,000 operations (five years of a firm, about
// 5,000 a month, 30 sellers, 2,000 clients): the time to fill the result
// list, count and total included, for one month of emissions and for one
// seller (found in any of the five seller columns), with the allowed types
// and the user's join as in the screen.
#include "BenchDatabase.h"
#include "commercial/UnPesquisaOperacaoComercial.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

const int kOperacoes = bench::tamanho(300000);

QString benchDatabase()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-pesquisa-operacao.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'EMPRESA', 'EMPRESA', 'S'); "
        "while (i <= 2000) do begin "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (100 + :i, 'CLIENTE ' || :i,"
        " 'CLIENTE ' || :i, 'S'); i = i + 1; end "
        "i = 1; while (i <= 30) do begin "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (10 + :i, 'VENDEDOR ' || :i,"
        " 'VENDEDOR ' || :i, 'S'); i = i + 1; end "
        "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (901, 'VENDAS'); "
        "i = 1; while (i <= 5) do begin "
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
        " ID_CLASSE_OPERACAO) values (900 + :i, 'N' || :i, 'NATUREZA ' || :i, 2, 901); "
        "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (1, 900 + :i); i = i + 1; end "
        "end"));
    // Day d of the five years from 2021-01-01; one operation in ten has its
    // seller in a second column.
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= %1) do begin "
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
        " ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF, VL_PRODUTOS,"
        " ID_VENDEDOR, ID_VENDEDOR2) values (:i, 1, 101 + mod(:i, 2000), 901 + mod(:i, 5), 2, 1 + mod(:i, 5),"
        " dateadd(:i * 1826 / %1 day to date '2021-01-01'), '1', :i, mod(:i, 1000) + 0.5, mod(:i, 1000),"
        " iif(mod(:i, 10) = 0, 11 + mod(:i + 1, 30), 11 + mod(:i, 30)), iif(mod(:i, 10) = 0, 11 + mod(:i, 30), null)); "
        "i = i + 1; end end").arg(kOperacoes));
    tr.commit();
    db.disconnect();
    return path;
}

void pesquisa(benchmark::State& state, const commercial::CriteriosPesquisaOperacao& c)
{
    auto& con = shared::mainConnection();
    con.IBDezeridi.setDatabaseName(benchDatabase());
    con.IBDezeridi.connect();
    commercial::UsuarioPesquisa u;
    u.codusuario = 1;
    platform::db::MemoryTable lista;
    qint64 qtde = 0;
    for (auto _ : state) {
        const commercial::TotaisPesquisa t = commercial::PesquisaOperacoes(con.IBT_Gen, c, u, lista);
        qtde = t.qtde;
        if (qtde != lista.recordCount() || qtde == 0)
            state.SkipWithError("the list and the count disagree");
        con.IBT_Gen.commit();
    }
    state.counters["rows"] = double(qtde);
    con.IBDezeridi.disconnect();
}

void BM_PesquisaUmMes(benchmark::State& state)
{
    commercial::CriteriosPesquisaOperacao c;
    c.emissao = {QDate(2024, 3, 1), QDate(2024, 3, 31)};
    pesquisa(state, c);
}
BENCHMARK(BM_PesquisaUmMes)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_PesquisaVendedor(benchmark::State& state)
{
    commercial::CriteriosPesquisaOperacao c;
    c.vendedor = 17;
    pesquisa(state, c);
}
BENCHMARK(BM_PesquisaVendedor)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
