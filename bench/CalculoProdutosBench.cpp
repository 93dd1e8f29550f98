// The product-line step of a 990-line NF-e (the most one carries) whose
// lines use every ICMS method (own ICMS with reduction and deferral, ST by
// added-value margin, by average load and by real base), over 500 rule
// applications: the whole calculation (load, engine, save) and the engine
// alone, with the statements sent.
#include "BenchDatabase.h"
#include "fiscal/UnProdutosCalculo.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

using bench::executa;

// Both the number of items inserted into the document and the number of results BM_CalculoProdutos
// expects back. The print model inserted below carries the same 990 as a literal in QT_MAX_ITEM,
// so the two have to change together.
constexpr int kLinhas = 990;
// The last five applications are the ones that match, so the count has to stay above 5. With 500,
// ids 1 to 495 are decoys and 496 to 500 are the matches.
const int kAplicacoes = bench::tamanho(500);

// Builds the database on the first call and hands back the same path afterwards, so both
// benchmarks work on one file. Whatever the first benchmark saves in it is still there when the
// second one runs.
QString benchDatabase()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    // A connection of its own, apart from shared::mainConnection(), which the benchmarks point at
    // the finished file.
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-calculo.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    // Person 1 is the company, with its address in SP, and person 2 the customer, with its address
    // in MG, so the sale crosses states. The ids are fixed because the later inserts refer to them
    // by number.
    for (const char* sql : {
             // the bench's own states, cities, print model and CFOPs replace
             // the installation's
             "delete from TAB_CIDADE", "delete from TAB_ESTADO", "delete from FIX_MODELO_DOC", "delete from FIX_CFOP",
             "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, PO_FCP) values ('SP', 'SAO PAULO', 1, 0)",
             "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, PO_FCP) values ('MG', 'MINAS', 2, 2)",
             "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
             "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'BH', 'MG')",
             "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, ID_REGIME_TRIBUTARIO, CT_TRIBUTACAO_ICMS,"
             " CT_TRIBUTACAO_IPI) values (1, 'EMPRESA', 'E1', -160, 'S', 'S')",
             "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, CT_CATEGORIA, CT_CONTRIBUINTE_ICMS, PO_CARGA_MEDIA)"
             " values (2, 'CLIENTE', 'C2', 'C', 'N', 5)",
             "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, ST_ENTREGA)"
             " values (1, 1, '01000000', 1, 'RUA A', 'S', 'S')",
             "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, ST_ENTREGA)"
             " values (2, 2, '30000000', 2, 'RUA B', 'S', 'S')",
             "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
             " ID_TP_DOCUMENTO) values (1, 'NF1', 'NF-E', 990, 10, 1)",
             "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
             " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI,"
             " ST_TRIB_PIS, ST_TRIB_COFINS, CD_CFOP, CD_CFOP2, CT_FRETE, ST_VERIFICA_ESTOQUE, ST_ATUALIZA_FORNECEDOR)"
             " values (1, '101', 'VENDA', 2, 1, 55, 'S', 'S', 'S', 'S', 'S', 'S', '6102', '6403', 'I', 'S', 'S')",
             "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('6102', 2)",
             "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('6403', 2)",
             // Four groups, one per method: 20 with reduction, 51 deferred, 10 by MVA,
             // 10 by average load, 10 by real base.
             "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS, PO_REDUCAO_BC_ICMS)"
             " values (1, 'REDUCAO', 20, 12, 10)",
             "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS, PO_REDUCAO_ICMS)"
             " values (2, 'DIFERIMENTO', 51, 12, 33.33)",
             "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS, PO_ALIQ_ICMS_ST,"
             " PO_VAL_AGREGADO) values (3, 'MVA', 10, 12, 18, 40)",
             "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS, PO_ALIQ_ICMS_ST,"
             " ST_CARGA_MEDIA) values (4, 'CARGA', 10, 12, 18, 'S')",
             "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS, PO_ALIQ_ICMS_ST,"
             " ST_BASE_REAL_ICMS_ST) values (5, 'BASE REAL', 10, 12, 18, 'S')",
         })
        executa(q, QString::fromLatin1(sql));
    // One number ties the chain together: product g belongs to group g, and group g is later given
    // rule g. Product 3, for example, is in group 3 and gets the added-value margin rule. A single
    // arg(g) fills every %1 in the statement.
    for (int g = 1; g <= 5; ++g) {
        executa(q, QStringLiteral("insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (%1, 'G%1')").arg(g));
        executa(q, QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI,"
                                  " ID_ORIGEM_MERC, ID_GRUPO_ICMS, CD_CST_PIS_SAI, CD_CST_COFINS_SAI, CD_CST_IPI_SAI,"
                                  " PO_PIS_SAI, PO_COFINS_SAI, PO_ALIQUOTA_IPI, PESO_BRUTO, PESO_LIQUIDO) values (%1, 'P%1',"
                                  " 'UN', '7318.15.00', 0, %1, '01', '01', '50', 1.65, 7.6, 5, 0.5, 0.4)")
                          .arg(g));
    }
    // The rule applications: decoys for other states before the five that match.
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, NO_PRIORIDADE, ID_GRUPO_ICMS, ID_REGRA_ICMS,"
                              " CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS, CD_SG_ESTADO) values (:i, :i,"
                              " mod(:i, 5) + 1, mod(:i, 5) + 1, 'T', 'T', 'RS;PR;'); i = i + 1; end end")
                   .arg(kAplicacoes - 5));
    // The first arg fills both %1 (id and priority), the second both %2 (group and rule). With 500
    // applications, g = 1 gives id and priority 496 for group 1 and rule 1. The decoys name only
    // RS and PR, while these name MG, the state on the document. Each group has 99 decoys with
    // lower priority numbers than its match.
    for (int g = 1; g <= 5; ++g)
        executa(q, QStringLiteral("insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, NO_PRIORIDADE, ID_GRUPO_ICMS, ID_REGRA_ICMS,"
                                  " CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS, CD_SG_ESTADO) values (%1, %1, %2, %2,"
                                  " 'T', 'T', 'MG;')")
                          .arg(kAplicacoes - 5 + g)
                          .arg(g));
    // Document 1 is the one both benchmarks ask for by number. Its SG_ESTADO of MG is what the
    // last five applications carry. Freight, insurance and discount are all filled in, and none of
    // them divides into whole cents over 990 lines.
    executa(q, QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                              " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, SG_ESTADO, ID_TP_MOV_ESTOQUE,"
                              " ID_MODELO_DOC_FISCAL, VL_FRETE, VL_SEGURO, VL_DESCONTO, CT_CALCULAR_PESO, ID_END_ENTREGA)"
                              " values (1, 1, 1, 2, 1, '2025-03-10', 'MG', 2, 55, 100, 33.33, 10, 'N', 2)"));
    // The products rotate with mod(i, 5) + 1: item 1 takes product 2, item 4 product 5 and item 5
    // product 1. Over 990 items each of the five rules covers 198 lines. VL_TOTAL is written out
    // as 3 x 12.34 = 37.02, so a change to quantity or price has to change it too.
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                              " NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO, CT_REVENDEDOR)"
                              " values (:i, 1, mod(:i, 5) + 1, 'P', :i, 3, 12.34, 37.02, 0, 'C'); i = i + 1; end end")
                   .arg(kLinhas));
    // Committed before the connection closes, since the benchmarks read these rows through another
    // connection.
    tr.commit();
    db.disconnect();
    return path;
}

// Answers nothing is asked in this document; a question fails the run.
class SemPerguntas : public fiscal::DecisoesCalculo {
public:
    // Set by either question and never cleared, so each iteration creates a new object.
    bool perguntou = false;
    // The assignment yields true, so this both records the question and answers yes.
    bool excluirQuantidadeZero() override { return perguntou = true; }
    // Records the question in the same way, but the negation turns the answer into no. Notices
    // passed to avisar are dropped and do not count as questions.
    bool alterarCategoriaConsumidor(const QString&) override { return !(perguntou = true); }
    void avisar(const QString&, platform::ui::Icon) override {}
};

void BM_CalculoProdutos(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    // The database is built here, ahead of the timed loop, so its creation is not part of the
    // result.
    c.IBDezeridi.setDatabaseName(benchDatabase());
    c.IBDezeridi.connect();
    fiscal::ContadorComandos contador;
    for (auto _ : state) {
        // Cleared on each pass, so the counters reported after the loop are the statements of the
        // last iteration and not a sum that grows with the number of iterations.
        contador = {};
        SemPerguntas decisoes;
        // Nothing puts the document back between iterations, so later passes calculate the same
        // document 1 again.
        const fiscal::ResultadoCalculo r = fiscal::CalcularProdutosOperacao(1, decisoes, {}, &contador);
        // A run that stopped to ask, or that gave fewer than 990 line results, is reported as an
        // error instead of as a time.
        if (decisoes.perguntou || r.impostos.size() != kLinhas)
            state.SkipWithError("the calculation did not run through");
    }
    state.counters["reads"] = contador.leituras;
    state.counters["writes"] = contador.escritas;
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_CalculoProdutos)->Unit(benchmark::kMillisecond);

// Times ValidarProdutosCalculo by itself: the loader is built and destroyed with the clock
// stopped, and the step that saves is not called.
void BM_MotorSomente(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(benchDatabase());
    c.IBDezeridi.connect();
    for (auto _ : state) {
        state.PauseTiming();
        // A new loader for each iteration, so nothing it holds carries over from one pass to the
        // next. It serves the engine twice, as the source of the document and as the loader
        // argument.
        auto carga = std::make_unique<fiscal::CarregadorCalculo>(c.IBDezeridi, 1);
        state.ResumeTiming();
        SemPerguntas decisoes;
        const fiscal::ResultadoCalculo r = fiscal::ValidarProdutosCalculo(carga->documento(), *carga, decisoes);
        if (r.recusa)
            state.SkipWithError(r.recusa->texto.toStdString().c_str());
        // Releasing the loader stays out of the measurement. The result and decisoes still go out
        // of scope with the clock running.
        state.PauseTiming();
        carga.reset();
        state.ResumeTiming();
    }
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_MotorSomente)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Written out instead of using BENCHMARK_MAIN because the Qt application object has to exist
    // before the benchmarks run and outlive them.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
