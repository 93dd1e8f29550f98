// The cash-flow forecast runs on the embedded engine: 250 schedules (50 of
// every programme code, the methods V, F and R in turn, over ten motives)
// generated over 366 days beside 2,000 open payables; the billing terms of
// a year of 12,000 receivables; the forecast receipts of 12 months over 10
// terms beside 2,000 open receivables. Prints for each run the time, the
// rows written and the statements per generated day. Target: each under
// 10 s.
#include "BenchDatabase.h"
#include "finance/UnDespesasPrevistas.h"
#include "finance/UnPrazosFaturamento.h"
#include "finance/UnReceitasPrevistas.h"
#include "platform/db/StatementCount.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

using namespace platform::db;

namespace {

// Runs one fixture statement with a query of its own inside the caller's transaction. It does not
// commit; the rows last only if the caller does.
void executa(Database& db, Transaction& tr, const QString& sql)
{
    Query q(&db, &tr);
    bench::executa(q, sql);
}

// Runs one forecast, prints its figures and returns whether it met the target. The callback
// returns the number of rows written. dias only divides the statement count: 732 statements over
// 366 days print as 2.00.
bool mede(const char* nome, int dias, const std::function<int()>& corrida)
{
    // The counter is never reset here, so the cost of a run is the difference between two
    // readings.
    const long long antes = statementsSent();
    QElapsedTimer relogio;
    relogio.start();
    const int linhas = corrida();
    const double segundos = double(relogio.elapsed()) / 1000.0;
    const long long comandos = statementsSent() - antes;
    std::printf("%s: %d rows in %.2f s; %lld statements (%.2f per generated day of %d)\n", nome, linhas, segundos, comandos,
                double(comandos) / std::max(1, dias), dias);
    std::printf("target: under 10 s -> %s\n", segundos < 10.0 ? "met" : "MISSED");
    return segundos < 10.0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Database db;
    bench::criaBancoBench(db, QStringLiteral("erp-bench-previsao-fluxo-caixa.fdb"));
    {
        // The runs receive the database and not this transaction, so the fixture has to be
        // committed, and the transaction gone, before the first of them starts.
        Transaction tr(&db);
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'E', 'E', 'S')"));
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'C', 'C')"));
        // The receivables marked 'Q' below refer to this account, which has one floating day.
        executa(db, tr, QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, QT_DIAS_FLOATING) values (1, 'B', 1, 1)"));
        executa(db, tr, QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (1, 'G')"));
        // Motives 1 to 10 carry movement type 1, the same type as the payables and the range that
        // mod(:i, 10) + 1 produces for them and for the schedules.
        executa(db, tr, QStringLiteral("execute block as declare i integer = 1; begin while (i <= 10) do begin"
                                       " insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                                       " values (:i, 'M' || :i, 1, 1); i = i + 1; end end"));
        // Motive 11 is kept apart with type 2 and belongs to the receivables, both the settled 'R'
        // rows of 2026 and the open 'Q' rows of 2027.
        executa(db, tr, QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                                       " values (11, 'Vendas', 1, 2)"));
        // 50 schedules of each code, methods V, F, R in turn.
        executa(db, tr, QStringLiteral("execute block as declare i integer = 0; begin while (i < 250) do begin"
                                       " insert into TAB_DESPESA_PROG (ID_DESPESA_PROG, ID_EMPRESA, ID_MOTIVO_FINANC, VL_DESPESA, PO_DESPESA,"
                                       " ID_TP_PROGRAMA, ST_SABADO, ST_DOMINGO, NO_DIA_SEMANA, NO_DIA, NO_MES, DT_INICIAL, DT_FINAL, ST_ATIVO,"
                                       " CD_METODO_GERACAO) values (:i + 1, 1, mod(:i, 10) + 1, 100 + :i, 5, -46001 - mod(:i, 5),"
                                       " iif(mod(:i, 3) = 0, 'S', 'N'), 'N', mod(:i, 7) + 1, mod(:i, 30) + 1, mod(:i, 12) + 1,"
                                       " iif(mod(:i, 5) = 0, dateadd(mod(:i, 300) day to date '2027-01-01'), date '2026-06-01'), null, 'S',"
                                       " case mod(:i, 3) when 0 then 'V' when 1 then 'F' else 'R' end); i = i + 1; end end"));
        // The monthly billing forecast of 2026 and 2027.
        executa(db, tr, QStringLiteral("execute block as declare i integer = 0; begin while (i < 24) do begin"
                                       " insert into TAB_FATURA_PREVISTO (ID_FATURA_PREVISTO, ID_EMPRESA, NO_MES, NO_ANO, VL_FATURA,"
                                       " QT_DIAS_UTEIS) values (:i + 1, 1, mod(:i, 12) + 1, 2026 + :i / 12, 220000, 22); i = i + 1; end end"));
        // A year of receivables of operations over ten terms, open payables
        // and receivables of 2027.
        executa(db, tr, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin"
                                       " insert into MOV_FINANCEIRO (NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                       " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA) values ('R' || :i,"
                                       " 2, 1, 11, 2, dateadd(mod(:i, 365) day to date '2026-01-01'),"
                                       " dateadd(mod(:i, 365) + 15 * mod(:i, 10) day to date '2026-01-01'), 100, 100, 1, 0);"
                                       " i = i + 1; end end").arg(bench::tamanho(12000)));
        // Each pass writes one payable 'P' and one receivable 'Q' with the same due date. Over
        // 2,000 passes mod(:i, 365) goes round 2027 five times and then 175 days further, so a day
        // holds five or six of each. Unlike the 'R' rows, these carry no ID_NF_COMERCIO and so
        // belong to no operation.
        executa(db, tr, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin"
                                       " insert into MOV_FINANCEIRO (NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                       " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA) values ('P' || :i, 2, 1,"
                                       " mod(:i, 10) + 1, 1, date '2026-12-01', dateadd(mod(:i, 365) day to date '2027-01-01'), 50, 50, 0);"
                                       " insert into MOV_FINANCEIRO (NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                       " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_CONTA) values ('Q' || :i, 2, 1,"
                                       " 11, 2, date '2026-12-01', dateadd(mod(:i, 365) day to date '2027-01-01'), 70, 70, 0, 1);"
                                       " i = i + 1; end end").arg(bench::tamanho(2000)));
        // Leaving the scope without this would lose the rows on which the runs depend.
        tr.commit();
    }
    bool ok = true;
    // The receivables were issued from 2026-01-01 to 364 days later, 2026-12-31, so this period
    // holds them all. Their due dates lie 0, 15, 30 and so on up to 135 days after issue, which
    // makes the ten terms. The &= operator does not short-circuit: a missed target still lets the
    // later runs go ahead.
    ok &= mede("billing terms", 365, [&] {
        return finance::CalculaPrazosFaturamento(db, {QDate(2026, 1, 1), QDate(2026, 12, 31), 0}).linhas;
    });
    // Keep this after the billing terms. The fixture inserts receivables and monthly billing
    // figures but no terms, so the ten terms this run spreads over have to come from the run
    // before it.
    ok &= mede("forecast receipts", 365, [&] {
        return finance::GeraReceitasPrevistas(db, {QDate(2027, 1, 1), QDate(2027, 12, 31), 0, 11, 1}).linhas;
    });
    // Both ends count: the 365 days of 2027 plus 2028-01-01 give the 366 passed as the divisor.
    ok &= mede("scheduled expenses", 366, [&] {
        return finance::GeraDespesasPrevistas(db, {QDate(2027, 1, 1), QDate(2028, 1, 1), 0}).linhas;
    });
    db.disconnect();
    // The exit code is 0 only when the three runs met their target, and a fixture of reduced size
    // is held to the same 10 s.
    return ok ? 0 : 1;
}
