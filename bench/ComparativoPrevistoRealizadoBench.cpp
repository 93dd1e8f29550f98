// The planned-versus-realised comparison on the embedded engine: one
// company over a quarter with 3,000 forecast rows and 20,000 settled
// documents of the quarter (a fifth of the receipts by bank collection on an
// account with 2 floating days), beside 100,000 settled documents of the
// years before. Prints for the first run and a second one over the same
// quarter the time, the rows written, the statements sent and the commits
// (the run is one unit of work). Target: each under 5 s.
#include "BenchDatabase.h"
#include "accounting/UnGerarComparativoPrevistoRealizado.h"
#include "platform/db/StatementCount.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace platform::db;

namespace {

void executa(Database& db, Transaction& tr, const QString& sql)
{
    Query q(&db, &tr);
    bench::executa(q, sql);
}

bool mede(const char* nome, Database& db)
{
    const long long antes = statementsSent();
    QElapsedTimer relogio;
    relogio.start();
    const auto r = accounting::GeraComparativo(
        db, {QDate(2027, 1, 1), QDate(2027, 3, 31), 1, {platform::Decimal::fromInt64(10), platform::Decimal::fromInt64(10)}});
    const double segundos = double(relogio.elapsed()) / 1000.0;
    std::printf("%s: %d rows, %d cash-flow days changed in %.2f s; %lld statements, 1 commit\n", nome, r.linhas, r.datasFluxoCaixa,
                segundos, statementsSent() - antes);
    std::printf("target: under 5 s -> %s\n", segundos < 5.0 ? "met" : "MISSED");
    return segundos < 5.0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Database db;
    bench::criaBancoBench(db, QStringLiteral("erp-bench-comparativo-previsto-realizado.fdb"));
    {
        Transaction tr(&db);
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'E', 'E', 'S')"));
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'C', 'C')"));
        executa(db, tr, QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, QT_DIAS_FLOATING) values (1, 'B', 1, 2)"));
        executa(db, tr, QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (2, 'Caixa', 1)"));
        executa(db, tr, QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (1, 'G')"));
        // Motives 1 to 20 expenses, 21 to 30 receipts.
        executa(db, tr, QStringLiteral("execute block as declare i integer = 1; begin while (i <= 30) do begin"
                                       " insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                                       " values (:i, 'M' || :i, 1, iif(:i <= 20, 1, 2)); i = i + 1; end end"));
        // 3,000 forecast rows over the quarter's 90 days.
        executa(db, tr, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin"
                                       " insert into MOV_PREVISAO_DESPESA (ID_EMPRESA, DT_MOVIMENTO, DT_AJUSTADA, ID_MOTIVO_FINANC,"
                                       " VL_PROGRAMADO, VL_LANCADO, VL_REC_PREVISTA, VL_REC_LANCADA) values (1,"
                                       " dateadd(mod(:i, 90) day to date '2027-01-01'), dateadd(mod(:i, 90) day to date '2027-01-01'),"
                                       " mod(:i / 90, 30) + 1, iif(mod(:i / 90, 30) < 20, 100 + mod(:i, 7), 0),"
                                       " iif(mod(:i / 90, 30) < 20, 10, 0), iif(mod(:i / 90, 30) >= 20, 300 + mod(:i, 11), 0), 0);"
                                       " i = i + 1; end end").arg(bench::tamanho(3000)));
        // 20,000 settled documents of the quarter; every fifth receipt by bank collection.
        executa(db, tr, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin"
                                       " insert into MOV_FINANCEIRO (NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                       " DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_CONTA, ID_TP_PAGTO)"
                                       " values ('S' || :i, 2, 1, mod(:i, 30) + 1, iif(mod(:i, 30) < 20, 1, 2), date '2026-12-01',"
                                       " dateadd(mod(:i, 92) - 2 day to date '2027-01-01'), dateadd(mod(:i, 92) - 2 day to date '2027-01-01'),"
                                       " 50 + mod(:i, 13), 50 + mod(:i, 13), 0, iif(mod(:i, 5) = 0, 1, 2), iif(mod(:i, 5) = 0, -2, 1));"
                                       " i = i + 1; end end").arg(bench::tamanho(20000)));
        // The history: 100,000 settled documents of 2022 to 2026.
        executa(db, tr, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin"
                                       " insert into MOV_FINANCEIRO (NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                       " DT_EMISSAO, DT_VENCTO, DT_BAIXA, DT_FLUXO_CAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA,"
                                       " ID_CONTA, ID_TP_PAGTO) values ('H' || :i, 2, 1, mod(:i, 30) + 1, iif(mod(:i, 30) < 20, 1, 2),"
                                       " date '2022-01-01', dateadd(mod(:i, 1820) day to date '2022-01-01'),"
                                       " dateadd(mod(:i, 1820) day to date '2022-01-01'), dateadd(mod(:i, 1820) day to date '2022-01-01'),"
                                       " 40, 40, 0, 2, 1); i = i + 1; end end").arg(bench::tamanho(100000)));
        tr.commit();
    }
    bool ok = mede("first run", db);
    ok &= mede("second run", db);
    db.disconnect();
    return ok ? 0 : 1;
}
