// The monthly escalated commission of a firm with years of history: 50
// commissioned persons, 10,000 documents of the month of commission mode 7
// (sales, returns, some cancelled later), beside 100,000 documents of
// earlier months. Prints the time and the rows written. Target: under 5 s
// on the embedded engine.
#include "BenchDatabase.h"
#include "finance/UnComissaoEscalonada.h"
#include "platform/db/StatementCount.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace platform::db;

namespace {

// Fills a scratch database with one commission scale, the persons on it and the documents, then
// times a single call that generates the commission of March 2026. All seeding shares one
// transaction, committed before the clock starts. The result is read back through a new
// transaction once the time is taken. The exit code tells a calling script whether the time limit
// was met.
constexpr int kPessoas = 50;
// These documents are dated with mod(:i, 28), so they fall on days 1 to 28 of March 2026 and none
// leaves the month.
const int kDocumentos = bench::tamanho(10000);
// Numbers up to this one are history, and the month follows. With the full 100,000, i = 100,001 is
// a sale of 601 by person 102 on 14 March 2026, cancelled on 14 April. History dates span 2,500
// days from 2019 and end in November 2025, before the measured month.
const int kHistorico = bench::tamanho(100000);

// Uses a fresh query for each statement but the caller's transaction, so nothing is kept until the
// caller commits.
void executa(Database& db, Transaction& tr, const QString& sql)
{
    Query q(&db, &tr);
    bench::executa(q, sql);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Database db;
    bench::criaBancoBench(db, QStringLiteral("erp-bench-comissao-escalonada.fdb"));
    {
        Transaction tr(&db);
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'E', 'E', 'S')"));
        executa(db, tr, QStringLiteral("insert into TAB_COMISSAO_ESCALONAMENTO (ID_COMISSAO_ESCALONAMENTO, DS_COMISSAO_ESCALONAMENTO)"
                                       " values (1, 'T')"));
        // Each string supplies five column values. A tier starts one cent above the end of the one
        // before, and its size is the difference between the two ends: 50000 - 10000 = 40000.
        const char* faixas[] = {"1, 0.01, 10000, 10000, 1", "2, 10000.01, 50000, 40000, 2", "3, 50000.01, 999999999.99, 999949999.99, 3"};
        for (const char* f : faixas)
            executa(db, tr, QStringLiteral("insert into TAB_COMISSAO_ESCALONAMENTO_FAIX (ID_COMISSAO_ESCALONAMENTO_FAIX,"
                                           " VL_FAIXA_VALOR, VL_FAIXA_VALOR_FINAL, VL_TAMANHO_FAIXA, PO_COMISSAO,"
                                           " ID_COMISSAO_ESCALONAMENTO) values (%1, 1)")
                                .arg(QLatin1String(f)));
        // Creates persons 101 to 150, the same range the documents reach with 101 + mod(:i, 50).
        executa(db, tr, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                                       " insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_COMISSAO_ESCALONAMENTO)"
                                       " values (100 + :i, 'V' || :i, 'V' || :i, 1); i = i + 1; end end")
                            .arg(kPessoas));
        executa(db, tr, QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                                       " ID_TP_MOV_ESTOQUE, ID_SUGERIR_COMISSAO, ST_COMISSAO_PAGAR) values (1, '1', 'VENDA', 2, 7, 'S')"));
        // Nature 2 deducts commission where nature 1 pays it; every tenth document uses it.
        executa(db, tr, QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                                       " ID_TP_MOV_ESTOQUE, ID_SUGERIR_COMISSAO, ST_DESCONTAR_COMISSAO) values (2, '2', 'DEV', 1, 7, 'S')"));
        // History, then the month: one return in ten, one sale in twenty
        // cancelled in the next month, two sellers on every fifth document.
        executa(db, tr, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1 + %2) do begin"
                                       " insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                       " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DH_CANCEL_NFE, VL_PRODUTOS, VL_ICMS,"
                                       " ID_VENDEDOR, ID_VENDEDOR2) values (:i, 1, iif(mod(:i, 10) = 0, 2, 1), 1,"
                                       " iif(mod(:i, 20) = 1, 4, 3), iif(:i <= %1, dateadd(mod(:i, 2500) day to date '2019-01-01'),"
                                       " dateadd(mod(:i, 28) day to date '2026-03-01')),"
                                       " iif(mod(:i, 20) = 1, dateadd(mod(:i, 28) day to timestamp '2026-04-01 10:00'), null),"
                                       " 500 + mod(:i, 300), 18, 101 + mod(:i, %3), iif(mod(:i, 5) = 0, 101 + mod(:i + 7, %3), null));"
                                       " i = i + 1; end end")
                            .arg(kHistorico)
                            .arg(kDocumentos)
                            .arg(kPessoas));
        // The generator receives the database and not this transaction, so the rows must be
        // committed before it runs.
        tr.commit();
    }
    const long long antes = statementsSent();
    QElapsedTimer relogio;
    relogio.start();
    // The month and year must match the dates given to the last documents above.
    const finance::ResultadoComissaoMes r = finance::GeraComissaoEscalonadaMes(db, 3, 2026);
    const double segundos = double(relogio.elapsed()) / 1000.0;
    const long long comandos = statementsSent() - antes;
    Transaction tr(&db);
    Query q(&db, &tr);
    // Sums the whole table without a filter, which gives the month's total because the database
    // was newly created for this run.
    q.setSql(QStringLiteral("select count(*), sum(VL_TOTAL_COMISSAO) from MOV_COMISSAO_ESCALONAMENTO"));
    q.open();
    std::printf("escalated month: %d persons, %s in commission, %lld statements, %.2f s (target < 5 s)\n", r.comissionados,
                qPrintable(q.field(1).asString()), comandos, segundos);
    return segundos < 5.0 ? 0 : 1;
}
