// Five years of a carrier on the embedded engine: 250,000 issued NF-e
// (about 4,200 a month) and 60,000 CT-e carrying the older ones. The NF-e
// picker of a CT-e lists the last month, not carried yet; the CT-e form's
// status poll reads one issuing row. Targets: the picker under 1 s, the
// poll under 20 ms.
#include "BenchDatabase.h"
#include "exchange/UnDocumentoCTe.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

const int kNFe = bench::tamanho(250000);
const int kCTe = bench::tamanho(60000);
const QDate kFim(2026, 3, 31);

QString benchDatabase()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-cte.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    bench::executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA) values (1, 'Cliente', 'CLIENTE', 'J')"));
    bench::executa(q, QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
                                     " ID_MODELO_DOC_FISCAL) values (1, 'V', 'VENDA', 2, '6102', 55)"));
    bench::executa(q, QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
                                     " ID_MODELO_DOC_FISCAL) values (2, 'CT', 'FRETE', 2, '6353', 57)"));
    // The NF-e spread over five years back from the end date, one a
    // ~7 minutes; the oldest 60,000 carried, one CT-e each.
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; declare cidade integer; begin "
        "select first 1 id_cidade from tab_cidade where cd_municipio = 3550308 into :cidade; "
        "while (i <= %1) do begin "
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
        " ID_TP_MOV_ESTOQUE, SG_ESTADO, NR_NOTA_FISCAL, DS_SERIE_NF, ID_CIDADE_ENTREGA, VL_TOTAL_PESO_BRUT, VL_TOTAL_NF) values"
        " (:i, 1, 1, 1, 3, dateadd(-(1826 - :i * 1826 / %1) day to date '%2'), 2, 'PR', :i, '1', :cidade, 1000, 5000); "
        "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (:i, :i, 'NFe' || lpad(:i, 44, '0')); "
        "if (:i <= %3) then begin "
        "insert into MOV_CTE (ID_CTE, ID_EMPRESA_CTE, ID_REMETENTE_CTE, ID_DESTINATARIO_CTE, ID_NAT_OPERACAO_CTE, ID_ST_CTE, DT_EMISSAO_CTE)"
        " values (:i, 1, 1, 1, 2, 3, current_date); "
        "insert into MOV_CTE_NFE (ID_CTE_NFE, ID_CTE, ID_NF_COMERCIO) values (:i, :i, :i); "
        "insert into MOV_CTE_RET (ID_CTE_RET, ID_CTE, CD_ST_CTE) values (:i, :i, '100'); end "
        "i = i + 1; end end").arg(kNFe).arg(kFim.toString(Qt::ISODate)).arg(kCTe));
    tr.commit();
    db.disconnect();
    return path;
}

void BM_SeletorNFeMes(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(benchDatabase());
    c.IBDezeridi.connect();
    qsizetype linhas = 0;
    for (auto _ : state) {
        linhas = exchange::NFeDisponiveisCTe(c.IBTransaction, kFim.addDays(-30), kFim).size();
        c.IBTransaction.commit();
    }
    if (linhas == 0)
        state.SkipWithError("the month listed nothing");
    state.counters["rows"] = double(linhas);
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_SeletorNFeMes)->Unit(benchmark::kMillisecond);

void BM_AcompanhamentoCTe(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(benchDatabase());
    c.IBDezeridi.connect();
    for (auto _ : state) {
        // An authorised CT-e without a cancellation: the poll reads and
        // changes nothing.
        benchmark::DoNotOptimize(exchange::AcompanharRetornoCTe(c.IBTransaction, kCTe / 2, 1));
        c.IBTransaction.commit();
    }
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_AcompanhamentoCTe)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
