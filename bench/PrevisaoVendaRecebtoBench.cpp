// The forecast workbooks on the embedded engine: five years (2022-2026) of
// 400,000 settled installments of two companies (receipts and payments)
// and three years (2024-2026) of daily forecast rows. Prints, for the
// projected-versus-realised workbook and the daily cash flow of 2026, the
// time and the statements sent. Target: each under 5 s.
#include "BenchDatabase.h"
#include "finance/UnPrevisaoVendaRecebto.h"
#include "platform/core/Paths.h"
#include "platform/db/StatementCount.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

using namespace platform::db;

namespace {

// One statement in the caller's transaction, which stays open; the commit is left to the caller.
void executa(Database& db, Transaction& tr, const QString& sql)
{
    Query q(&db, &tr);
    bench::executa(q, sql);
}

// Times one step and returns whether it took under 5 s. The callback returns nothing, so only time
// and statements are printed, and a step that wrote too few rows would not be noticed here.
bool mede(const char* nome, const std::function<void()>& corpo)
{
    const long long antes = statementsSent();
    QElapsedTimer relogio;
    relogio.start();
    corpo();
    // Read before any printing, so console output is not part of the time.
    const double segundos = double(relogio.elapsed()) / 1000.0;
    std::printf("%s: %.2f s; %lld statements\n", nome, segundos, statementsSent() - antes);
    std::printf("target: under 5 s -> %s\n", segundos < 5.0 ? "met" : "MISSED");
    return segundos < 5.0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    // QTemporaryDir::path() has no closing slash, so one is added. The folder is set before the
    // first finance call and is deleted with its contents when pasta goes out of scope.
    platform::setProgramFolder(pasta.path() + QLatin1Char('/'));
    Database db;
    bench::criaBancoBench(db, QStringLiteral("erp-bench-previsao-venda-recebto.fdb"));
    {
        Transaction tr(&db);
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'E', 'E', 'S')"));
        // The second company has id 3 because 2 is the client. Even installments go to company 1
        // and odd ones to company 3.
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (3, 'F', 'F', 'S')"));
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'C', 'C')"));
        executa(db, tr, QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (1, 'G')"));
        executa(db, tr, QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) "
                                       "values (1, 'P', 1, 1)"));
        // An installment's motive and type come from the same test, so they agree with these two
        // rows: number 9 gets motive 1 and type 1, number 10 gets motive 2 and type 2.
        executa(db, tr, QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) "
                                       "values (2, 'R', 1, 2)"));
        // 400,000 settled installments over 1,826 days; two in three receipts, a fifth of those in cash.
        executa(db, tr, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin"
                                       " insert into MOV_FINANCEIRO (NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                       " DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_TP_PAGTO)"
                                       " values ('S' || :i, 2, iif(mod(:i, 2) = 0, 1, 3), iif(mod(:i, 3) = 0, 1, 2),"
                                       " iif(mod(:i, 3) = 0, 1, 2), date '2022-01-01', dateadd(mod(:i, 1826) day to date '2022-01-01'),"
                                       " dateadd(mod(:i, 1826) day to date '2022-01-01'), 50 + mod(:i, 13), 50 + mod(:i, 13), 0,"
                                       " iif(mod(:i, 5) = 0, -4, 1)); i = i + 1; end end").arg(bench::tamanho(400000)));
        tr.commit();
    }
    finance::ParametrosPrevisaoVenda p;
    // Sets each average to the same amount, whatever the number of slots.
    p.medias.fill(platform::Decimal(1000));
    p.poCredito = platform::Decimal(30);
    p.prazoCredito = 30;
    p.poDebito = platform::Decimal(20);
    p.prazoDebito = 1;
    // Has to run first: the fixture holds only settled installments, and this step writes the
    // daily forecast rows the workbooks read. The period has 366 + 365 + 365 = 1,096 days.
    bool ok = mede("processing 2024-2026 (1,096 rows)",
                   [&] { finance::ProcessaPrevisaoVenda(db, QDate(2024, 1, 1), QDate(2026, 12, 31), p); });
    // Opened only after the processing has finished, so its rows are visible under any isolation
    // level. The three workbooks share it.
    Transaction leitura(&db);
    ok &= mede("projected-versus-realised workbook, 2026", [&] {
        finance::GeraPlanilhaProjetadoRealizado(leitura, QDate(2026, 1, 1), QDate(2026, 12, 31), QStringLiteral("projetado"));
    });
    ok &= mede("daily cash flow, 2026, every company", [&] {
        finance::GeraPlanilhaFluxoCaixaDiario(leitura, QDate(2026, 1, 1), QDate(2026, 12, 31), 0, QStringLiteral("fluxo"));
    });
    // The same year again for company 1, which holds half of the installments, under another file
    // name so that the first workbook is not overwritten.
    ok &= mede("daily cash flow, 2026, one company", [&] {
        finance::GeraPlanilhaFluxoCaixaDiario(leitura, QDate(2026, 1, 1), QDate(2026, 12, 31), 1, QStringLiteral("fluxo1"));
    });
    leitura.commit();
    db.disconnect();
    // The processing step counts as well: if it takes 5 s or more, the program exits with 1.
    return ok ? 0 : 1;
}
