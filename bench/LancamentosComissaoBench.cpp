// The commission posting run over a month of a firm with years of posted
// history: 10,000 printed operations of the month, each with a seller paid
// on billing and one paid on receipt of its three installments (40,000
// postings), beside 100,000 operations of earlier years already posted.
// Prints the time, the statements and the postings written. Target: under
// 30 s on the embedded engine.
#include "BenchDatabase.h"
#include "finance/UnLancamentosComissao.h"
#include "platform/db/StatementCount.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace platform::db;

namespace {

const int kDocumentos = bench::tamanho(10000);
// Doubles as the offset of the month's ids: history takes 1 to 100,000 at full size and the month
// starts at 100,001, so the two sets never share an ID_NF_COMERCIO.
const int kHistorico = bench::tamanho(100000);

// Each call makes a fresh Query on the caller's transaction and commits nothing; the single commit
// after the seeding covers all the inserts.
void executa(Database& db, Transaction& tr, const QString& sql)
{
    Query q(&db, &tr);
    bench::executa(q, sql);
}

}  // namespace

// Seeds, runs the posting once and checks its count, all on one connection. The exit code depends
// on the number of postings alone: a missed time target is printed but still returns 0.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Database db;
    // The returned path is dropped because this same connection stays open for both the seeding
    // and the measured run.
    bench::criaBancoBench(db, QStringLiteral("erp-bench-lancamentos-comissao.fdb"));
    {
        Transaction tr(&db);
        // The ids are fixed since the blocks below refer to them literally: 1 is the company, 2
        // the customer, 10 and 11 the first and second seller of the month's operations.
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'E', 'E', 'S')"));
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'C', 'C')"));
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (10, 'V1', 'V1')"));
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (11, 'V2', 'V2')"));
        // History and month share this nature, so dates and existing postings tell them apart.
        // History dates run from 2019-01-01 to at most 2,499 days later, in November 2025. The
        // month's run from 1 to 28 March 2026, all inside the period asked for below.
        executa(db, tr, QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                                       " ID_TP_MOV_ESTOQUE, ST_COMISSAO_PAGAR) values (1, '1', 'VENDA', 2, 'S')"));
        // History: 100,000 operations over 2019-2025, each with its posting.
        executa(db, tr, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                                       " insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                       " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, VL_PRODUTOS, VL_DESCONTO,"
                                       " VL_TOTAL_NF, ID_VENDEDOR, PO_COMISSAO, ST_CREDITO_FAT) values (:i, 1, 1, 2, 3,"
                                       " dateadd(mod(:i, 2500) day to date '2019-01-01'), :i, 300, 0, 300, 10, 2, 'S');"
                                       " insert into MOV_COMISSAO (TP_REGISTRO, ID_NF_COMERCIO, ID_VENDEDOR, VL_COMISSAO)"
                                       " values ('1', :i, 10, 6); i = i + 1; end end")
                            .arg(kHistorico));
        // The month: 10,000 operations, three installments each.
        executa(db, tr, QStringLiteral("execute block as declare i integer = 1; declare d integer; begin while (i <= %1) do begin"
                                       " d = %2 + :i;"
                                       " insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                       " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, VL_PRODUTOS, VL_DESCONTO,"
                                       " VL_TOTAL_NF, ID_VENDEDOR, PO_COMISSAO, ST_CREDITO_FAT, ID_VENDEDOR2, PO_COMISSAO2,"
                                       " ST_CREDITO_FAT2) values (:d, 1, 1, 2, 3, dateadd(mod(:i, 28) day to date '2026-03-01'), :d,"
                                       " 300, 0, 300, 10, 2, 'S', 11, 1, 'N');"
                                       " insert into MOV_FINANCEIRO (NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                       " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA)"
                                       " values (:d || '/A', 2, 1, 1, 2, '2026-03-01', '2026-04-01', 100, :d, 0);"
                                       " insert into MOV_FINANCEIRO (NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                       " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA)"
                                       " values (:d || '/B', 2, 1, 1, 2, '2026-03-01', '2026-05-01', 100, :d, 0);"
                                       " insert into MOV_FINANCEIRO (NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                       " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA)"
                                       " values (:d || '/C', 2, 1, 1, 2, '2026-03-01', '2026-06-01', 100, :d, 0);"
                                       " i = i + 1; end end")
                            .arg(kDocumentos)
                            .arg(kHistorico));
        // Committed and closed with its scope before the clock starts, so the run finds the data
        // settled and no seeding transaction is open beside it.
        tr.commit();
    }
    // Read after the seeding, so the difference taken later counts the posting run's statements
    // only.
    const long long antes = statementsSent();
    QElapsedTimer relogio;
    relogio.start();
    // Both ends of March are given. The seeded days stop at the 28th, so no operation sits on the
    // period's last day.
    const finance::ResultadoLancamentoComissao r =
        finance::GeraLancamentosComissao(db, {QDate(2026, 3, 1), QDate(2026, 3, 31), 0});
    // Taken before anything is printed; the division is in floating point, so 1,250 ms gives 1.25
    // s and not 1.
    const double segundos = double(relogio.elapsed()) / 1000.0;
    const long long comandos = statementsSent() - antes;
    // The divisor is at least 1, which keeps the average defined when no document was handled.
    std::printf("commission postings: %d documents, %d postings in %.2f s; %lld statements (%.2f per document)\n",
                r.documentos, r.lancamentos, segundos, comandos, double(comandos) / std::max(1, r.documentos));
    // The comparison is strict: exactly 30 seconds counts as missed.
    std::printf("target: under 30 s -> %s\n", segundos < 30.0 ? "met" : "MISSED");
    db.disconnect();
    // Four postings per operation: one for seller 10, credited on billing, and three for seller
    // 11, one per installment. At full size that is 10,000 * 4 = 40,000; history must add none,
    // since its operations are outside the period.
    return r.lancamentos == kDocumentos * 4 ? 0 : 1;
}
