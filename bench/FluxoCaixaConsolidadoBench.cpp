// The consolidated cash-flow workbook over 366 days and the trial balance
// of 24 months: 20 current accounts in 5 groups, 60 motives in 15 groups,
// 50,000 settled documents and 20,000 account movements over two years.
// Prints each run's time and the statements it issued. Targets: the cash
// flow under 10 s on the embedded engine (under 20 s with --servidor,
// through the Firebird server on 127.0.0.1: set ERP_TEST_SERVER_DIR and
// ISC_PASSWORD as scripts/test does), the trial balance under 5 s.
#include "BenchDatabase.h"
#include "accounting/UnGerarPlanilhaBalancete.h"
#include "platform/core/Paths.h"
#include "platform/db/StatementCount.h"
#include "reports/UnPlanilhaFluxoCaixaConsolidado.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

using namespace platform::db;

namespace {

// Runs one statement on the caller's transaction with a query of its own, and leaves the commit to
// the caller.
void executa(Database& db, Transaction& tr, const QString& sql)
{
    Query q(&db, &tr);
    bench::executa(q, sql);
}

// Fills all the tables in one transaction, groups before the accounts and motives that point to
// them. The mod expressions spread rows evenly: account 4 falls in group 5 and account 5 in group
// 1, four accounts to a group, and likewise four motives to each of the 15 motive groups.
void preenche(Database& db)
{
    Transaction tr(&db);
    executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'E', 'E', 'S')"));
    executa(db, tr, QStringLiteral("execute block as declare i integer = 1; begin while (i <= 5) do begin"
                                   " insert into TAB_GRUPO_CONTA (ID_GRUPO_CONTA, NM_GRUPO_CONTA) values (:i, 'Grupo ' || :i);"
                                   " i = i + 1; end end"));
    executa(db, tr, QStringLiteral("execute block as declare i integer = 1; begin while (i <= 20) do begin"
                                   " insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_GRUPO_CONTA) values (:i, 'Conta ' || :i, 1,"
                                   " mod(:i, 5) + 1); i = i + 1; end end"));
    executa(db, tr, QStringLiteral("execute block as declare i integer = 1; begin while (i <= 15) do begin"
                                   " insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (:i, 'Grupo Motivo ' || :i);"
                                   " i = i + 1; end end"));
    executa(db, tr, QStringLiteral("execute block as declare i integer = 1; begin while (i <= 60) do begin"
                                   " insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (:i,"
                                   " 'Motivo ' || :i, mod(:i, 15) + 1); i = i + 1; end end"));
    // Two years of settled documents (2025 and 2026), receipts and payments
    // in turn, each with its account movement on the settlement day.
    executa(db, tr, QStringLiteral("execute block as declare i integer = 0; declare d date; declare t integer; begin"
                                   " while (i < %1) do begin d = dateadd(mod(:i, 730) day to date '2025-01-01'); t = mod(:i, 2) + 1;"
                                   " insert into MOV_FINANCEIRO (NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                   " DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA) values ('D' || :i, 1, 1,"
                                   " mod(:i, 60) + 1, :t, :d, :d, :d, 10 + mod(:i, 500), 10 + mod(:i, 500), 0);"
                                   " if (i < 20000) then insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA,"
                                   " ID_TP_MOV_CONTA, VL_MOVIMENTO) values (:i + 1, mod(:i, 20) + 1, :d, 1, :t, 10 + mod(:i, 500));"
                                   " i = i + 1; end end").arg(bench::tamanho(50000)));
    // The reports read through the connection's own IBTransaction, so these rows must be committed
    // to be seen. As an example of what the loop wrote, i = 61 is dated 2025-03-03 with type 2,
    // motive 2 and value 71, and its movement has id 62 on account 2. Day offsets run from 0 to
    // 729, ending on 2026-12-31. Only the first 20,000 documents get a movement.
    tr.commit();
}

// Times one run of the callback, which returns the path of the workbook it made, and tells whether
// it stayed strictly under the target in seconds; a run of exactly the target counts as missed.
bool mede(const char* nome, double alvo, const std::function<QString()>& corrida)
{
    // The counter is read before and after, so the statements that filled the database stay out of
    // the figure.
    const long long antes = statementsSent();
    QElapsedTimer relogio;
    relogio.start();
    const QString arquivo = corrida();
    const double segundos = double(relogio.elapsed()) / 1000.0;
    std::printf("%s: %.2f s, %lld statements -> %s\n", nome, segundos, statementsSent() - antes, qPrintable(arquivo));
    std::printf("target: under %.0f s -> %s\n", alvo, segundos < alvo ? "met" : "MISSED");
    return segundos < alvo;
}

}  // namespace

// Exits with 0 when both targets are met, 1 when either is missed and 2 when the server run cannot
// be prepared.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Lives until main returns, so the program folder set on it exists during both reports and is
    // deleted with its contents afterwards.
    QTemporaryDir pasta;
    platform::setProgramFolder(pasta.path() + QLatin1Char('/'));
    auto& c = shared::mainConnection();
    // Looked for only as the first argument; anything else runs on the embedded engine.
    const bool servidor = argc > 1 && QByteArray(argv[1]) == "--servidor";
    if (servidor) {
        const QString dir = qEnvironmentVariable("ERP_TEST_SERVER_DIR");
        if (dir.isEmpty() || qEnvironmentVariableIsEmpty("ISC_PASSWORD")) {
            std::fprintf(stderr, "set ERP_TEST_SERVER_DIR and ISC_PASSWORD (see scripts/test) and start the server\n");
            return 2;
        }
        const QString arquivo = bench::bancoNoServidor(dir, QStringLiteral("erp-bench-fluxo-consolidado"));
        if (arquivo.isEmpty())
            return 2;
        // The host prefix makes the client library go through the server instead of opening the
        // file itself.
        c.IBDezeridi.setDatabaseName(QStringLiteral("127.0.0.1:") + arquivo);
        c.IBDezeridi.connect();
    } else {
        bench::criaBancoBench(c.IBDezeridi, QStringLiteral("erp-bench-fluxo-consolidado.fdb"));
    }
    preenche(c.IBDezeridi);

    // Both ends count: the 365 days of 2026 plus 2027-01-01 make 366. That last day lies one past
    // the filled data.
    bool ok = mede("consolidated cash flow, 366 days", servidor ? 20.0 : 10.0, [&] {
        reports::ParametrosFluxoCaixa p;
        p.inicial = QDate(2026, 1, 1);
        p.final = QDate(2027, 1, 1);
        return reports::GeraPlanilhaFluxoCaixaConsolidado(c.IBTransaction, p, QStringLiteral("Fluxo"));
    });
    // The call stands to the left of && so that the trial balance is measured even when the cash
    // flow missed its target. The period, 01/2025 to 12/2026, covers exactly the two filled years.
    ok = mede("trial balance, 24 months", 5.0, [&] {
             return accounting::GeraPlanilhaBalancete(
                 c.IBTransaction, accounting::ValidaPeriodoBalancete(QStringLiteral("01/2025"), QStringLiteral("12/2026")), 0, QString());
         }) && ok;
    c.IBDezeridi.disconnect();
    return ok ? 0 : 1;
}
