// "Baixar Contas Pendentes por Lote" on four years of a firm: 200,000
// settled documents and 2,000 open payables of 200 operations, each with
// commission postings; the 2,000 marked and settled in one run with an
// account movement and a new document for the total. Prints the time of
// the run (target: under 20 s) and the statements per document.
#include "BenchDatabase.h"
#include "finance/UnBaixaLote.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

const int kHistorico = bench::tamanho(200000);
const int kAbertos = bench::tamanho(2000);

QString benchDatabase()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-baixa-lote.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (1001, 'FORNECEDOR', 'FORNECEDOR'); "
        "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
        " values (9001, 'COMPRAS', 1, 1); "
        "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, QT_DIAS_FLOATING) values (9501, 'BANCO', 1, 2); "
        "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_GRAVA_DT_EXTRATO) values (9601, 'BOLETO B', 3); "
        "insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (9701, 'PAGAMENTOS', 1); "
        "while (i <= 200) do begin "
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
        " DT_EMISSAO) values (500000 + :i, 1, 1, 1001, 3, date '2025-12-01'); i = i + 1; end "
        "end"));
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; declare d date; begin while (i <= %1) do begin "
        "d = dateadd(:i * 1461 / %1 day to date '2022-01-01'); "
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
        " DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, NO_DOCUMENTO, ID_TP_PAGTO, ID_CONTA)"
        " values (:i, 1001, 1, 9001, 1, :d, :d, :d, 10, 10, 0, 'H' || :i, 9601, 9501); i = i + 1; end end")
                          .arg(kHistorico));
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= %1) do begin "
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
        " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, NO_DOCUMENTO, ID_TP_PAGTO, ID_CONTA, ID_NF_COMERCIO)"
        " values (1000000 + :i, 1001, 1, 9001, 1, date '2025-12-01', date '2025-12-20', 100, 100, 0, 'A' || :i, 9601, 9501,"
        " 500001 + mod(:i, 200)); "
        "insert into MOV_COMISSAO (ID_COMISSAO, ID_FINANCEIRO, ID_NF_COMERCIO) values (:i, 1000000 + :i, 500001 + mod(:i, 200)); "
        "i = i + 1; end end")
                          .arg(kAbertos));
    tr.commit();
    db.disconnect();
    return path;
}

void BM_BaixaLote2000(benchmark::State& state)
{
    auto& con = shared::mainConnection();
    con.IBDezeridi.setDatabaseName(benchDatabase());
    con.IBDezeridi.connect();
    finance::AcessoGestao acesso;
    acesso.stFinanceiro = acesso.stFaturamento = QStringLiteral("S");
    finance::FiltrosBaixaLote f;
    f.vencimentoAtivo = true;
    f.vencimentoInicial = QDate(2025, 12, 1);
    f.vencimentoFinal = QDate(2025, 12, 31);
    finance::AcoesBaixaLote a;
    a.baixar = true;
    a.dataBaixa = QDate(2025, 12, 19);
    a.gerarMovimentoConta = true;
    a.contaMovimento = 9501;
    a.motivoConta = 9701;
    a.gerarFinanceiro = true;
    a.motivoFinanceiro = 9001;
    a.empresaFinanceiro = 1;
    a.pessoaFinanceiro = 1001;
    a.vencimentoFinanceiro = QDate(2026, 1, 10);
    long long comandos = 0;
    int baixados = 0;
    for (auto _ : state) {
        state.PauseTiming();
        exec(con.IBT_Gen, QStringLiteral("update mov_financeiro set dt_baixa = null, dt_extrato = null, id_mov_conta = null,"
                                         " id_doc_origem = null where id_financeiro > 1000000"));
        con.IBT_Gen.commit();
        MemoryTable mt;
        finance::PreparaTabelaBaixaLote(mt);
        finance::ContadoresMarcacao c = finance::PesquisaBaixaLote(con.IBT_Gen, f, acesso, mt);
        finance::MarcaTodos(mt, c);
        state.ResumeTiming();
        const long long antes = statementsSent();
        Transaction tr(&con.IBDezeridi, Transaction::EndAction::Rollback);
        const finance::ResultadoBaixaLote r = finance::ExecutaBaixaLote(tr, a, f, mt);
        tr.commit();
        comandos = statementsSent() - antes;
        baixados = int(r.baixados.size());
        if (baixados != kAbertos)
            state.SkipWithError("not every document was settled");
    }
    state.counters["documents"] = baixados;
    state.counters["statements_per_document"] = baixados ? double(comandos) / baixados : 0.0;
    con.IBDezeridi.disconnect();
}
BENCHMARK(BM_BaixaLote2000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
