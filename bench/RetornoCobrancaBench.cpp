// A Banco do Brasil return of 15,000 settled titles with the credit in the
// current account, over an account that already holds 300,000 movements
// and years of settled titles. Reports the statements sent per line and
// the share of lines settled (with their credit). The run commits its
// titles in groups of 500, each title whole in a savepoint. Target: under
// 20 s.
#include "BenchDatabase.h"
#include "banking/UnRetorno.h"
#include "platform/db/Sql.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

using bench::executa;

const int kLinhas = bench::tamanho(15000);
const int kMovimentos = bench::tamanho(300000);

QString bancoRetorno()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-retorno.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, "
                              "NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA)"
                              " values (1, '1', 'EMPRESA', 'EMPRESA', 'S', 'J')"));
    executa(q, QStringLiteral("execute block as declare i integer = 2; begin "
                              "while (i <= 501) do begin"
                              " insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, "
                              "NM_PESSOA, NM_PESQUISA, TP_PESSOA)"
                              " values (:i, :i, 'CLIENTE ' || :i, 'CLIENTE ' || "
                              ":i, 'F'); i = i + 1; end end"));
    executa(q, QStringLiteral("update or insert into TAB_MOTIVO_FINANC "
                              "(ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO,"
                              " ID_TP_MOV_FINANC) values (1, 'VENDAS', 1, 2)"));
    executa(q, QStringLiteral("update or insert into TAB_MOTIVO_CONTA "
                              "(ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA)"
                              " values (7, 'COBRANCA', 2)"));
    executa(q, QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, "
                              "CD_BANCO, ID_MODELO_COB_BANCO,"
                              " ID_MOTIVO_CONTA_COBRANCA) values (1, 'BB', 1, '001', 1, 7)"));
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while "
                              "(i <= %1) do begin"
                              " insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, "
                              "DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA,"
                              " VL_MOVIMENTO) values (gen_id(GEN_MOV_CONTA_ID, 1), "
                              "1, dateadd(-mod(:i, 2000) day to date '2025-03-01'),"
                              " 7, 2, 10); i = i + 1; end end")
                   .arg(kMovimentos));
    // Years of settled titles, then the ones the return pays.
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while "
                              "(i <= %1) do begin"
                              " insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, "
                              "ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA,"
                              " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, "
                              "DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA,"
                              " ID_CONTA, NO_DOC_COBRANCA, DT_BAIXA) values (1, :i, "
                              "'H' || :i, mod(:i, 500) + 2, 1, 1, 2, -2,"
                              " '2020-01-01', '2020-02-01', 100, 100, 1, 'H' || "
                              "lpad(:i, 16, '0'), '2020-02-01'); i = i + 1; end end")
                   .arg(3 * kLinhas));
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while "
                              "(i <= %1) do begin"
                              " insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, "
                              "ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA,"
                              " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, "
                              "DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA,"
                              " ID_CONTA, NO_DOC_COBRANCA) values (1, 1000000 + :i, "
                              "lpad(:i, 8, '0'), mod(:i, 500) + 2, 1, 1, 2, -2,"
                              " '2025-03-01', '2025-03-20', 150.25, 150.25, 1, "
                              "'1234567' || lpad(:i, 10, '0'));"
                              " i = i + 1; end end")
                   .arg(kLinhas));
    tr.commit();
    db.disconnect();
    return path;
}

QString registroBench(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(400, QLatin1Char(' '));
    for (const auto& [pos, valor] : campos)
        l.replace(pos - 1, valor.size(), valor);
    return l;
}

QStringList arquivoBench()
{
    QStringList linhas{
        registroBench({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("001")}, {95, QStringLiteral("160325")}})};
    for (int i = 1; i <= kLinhas; ++i)
        linhas << registroBench({{1, QStringLiteral("7")},
                                 {39, QString::number(1000000 + i)},
                                 {64, QStringLiteral("1234567%1").arg(i, 10, 10, QLatin1Char('0'))},
                                 {87, QStringLiteral("00")},
                                 {109, QStringLiteral("06")},
                                 {111, QStringLiteral("150325")},
                                 {117, QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'))},
                                 {147, QStringLiteral("200325")},
                                 {153, QStringLiteral("0000000015025")},
                                 {254, QStringLiteral("0000000015025")},
                                 {267, QStringLiteral("0000000000000")}});
    linhas << registroBench({{1, QStringLiteral("9")}});
    return linhas;
}

void BM_RetornoBancoBrasilComCredito(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(bancoRetorno());
    c.IBDezeridi.connect();
    const QStringList linhas = arquivoBench();
    long long comandos = 0;
    long long liquidados = 0;
    long long lidas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        exec(c.IBTransaction, QStringLiteral("delete from MOV_CONTA where ID_MOV_FINANC > 1000000"));
        exec(c.IBTransaction, QStringLiteral("update MOV_FINANCEIRO set DT_BAIXA = null, DT_EXTRATO "
                                             "= null, VL_BAIXA = 150.25,"
                                             " VL_OUTROS_ACRESCIMOS = null, VL_OUTRAS_REDUCOES = "
                                             "null, CD_EDI_RETORNO = null,"
                                             " DT_EDI_RETORNO = null, ID_MOV_CONTA = null where "
                                             "ID_FINANCEIRO > 1000000"));
        c.IBTransaction.commit();
        banking::PedidoRetorno p;
        p.idConta = 1;
        p.conta = QStringLiteral("BB");
        p.arquivo = QStringLiteral("BENCH.RET");
        p.gerarCredito = true;
        p.hoje = QDate(2025, 3, 17);
        banking::ExecucaoRetorno e{p, QStringLiteral("001"), {}, {}, {}, 0};
        {
            Transaction tr(&c.IBDezeridi, Transaction::EndAction::Rollback);
            e.ocorrencias = banking::ocorrenciasBanco(tr, e.banco);
        }
        state.ResumeTiming();
        const long long antes = statementsSent();
        banking::executaRetorno(e, 1, linhas);
        comandos += statementsSent() - antes;
        lidas += kLinhas;
        liquidados +=
            scalarOr<int>(c.IBTransaction, QStringLiteral("select count(*) from MOV_CONTA where ID_MOV_FINANC > 1000000"), {}, 0);
        c.IBTransaction.commit();
    }
    state.counters["statements_per_line"] = lidas ? double(comandos) / double(lidas) : 0;
    state.counters["settled_per_line"] = lidas ? double(liquidados) / double(lidas) : 0;
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_RetornoBancoBrasilComCredito)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
