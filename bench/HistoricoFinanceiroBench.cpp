// The financial history of a company group of 20 people with 20,000
// documents, among 200,000 documents of 1,000 other people, on the embedded
// engine: the listing with its per-row figures and the three summaries, as
// one search of the inquiry runs them, for the group and for one member
// alone, and pending only. Target: under 2 s each.
#include "BenchDatabase.h"
#include "reports/UnConsultarHistoricoFinanceiro.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace platform::db;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Database db;
    const QString caminho = bench::criaBancoBench(db, QStringLiteral("erp-bench-historico-financeiro.fdb"));
    {
        Transaction tr(&db);
        Query q(&db, &tr);
        bench::executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'EMPRESA', 'EMPRESA', 'S')"));
        bench::executa(q, QStringLiteral("insert into TAB_GRUPO_EMPRESA (ID_GRUPO_EMPRESA, NM_GRUPO_EMPRESA) values (5, 'GRUPO')"));
        bench::executa(q, QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (9001, 'VENDAS', 1)"));
        // People 2 to 21 in group 5; 22 to 1021 without a group.
        bench::executa(q, QStringLiteral("execute block as declare i integer = 2; begin while (i <= 1021) do begin"
                                         " insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_GRUPO_EMPRESA)"
                                         " values (:i, 'PESSOA ' || :i, 'PESSOA ' || :i, iif(:i <= 21, 5, null)); i = i + 1; end end"));
        // 20,000 documents of the group (1,000 each), then 200,000 of the others;
        // kinds 1 and 2, two thirds settled, over three years.
        bench::executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                                         " insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                         " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA)"
                                         " values (:i, lpad(:i, 8, '0'), iif(:i <= 20000, 2 + mod(:i, 20), 22 + mod(:i, 1000)), 1, 9001,"
                                         " 1 + mod(:i, 2), dateadd(mod(:i, 1095) day to date '2023-01-01'),"
                                         " dateadd(mod(:i, 1095) + 30 day to date '2023-01-01'),"
                                         " iif(mod(:i, 3) = 0, null, dateadd(mod(:i, 1095) + 25 + mod(:i, 11) day to date '2023-01-01')),"
                                         " 100 + mod(:i, 97), 100 + mod(:i, 97), 0); i = i + 1; end end").arg(bench::tamanho(220000)));
        tr.commit();
    }
    double pior = 0;
    const struct {
        const char* caso;
        bool grupo, pendentes;
    } casos[] = {{"group of 20", true, false}, {"one member", false, false}, {"group, pending only", true, true}};
    for (const auto& c : casos) {
        reports::FiltroHistoricoFinanceiro f;
        f.idPessoa = 2;
        f.mesmoGrupo = c.grupo;
        f.pendentes = c.pendentes;
        f.hoje = QDate(2025, 6, 30);
        QElapsedTimer relogio;
        relogio.start();
        Transaction tr(&db, Transaction::EndAction::Rollback);
        const reports::HistoricoFinanceiro h = reports::ConsultaHistoricoFinanceiro(tr, f);
        const double s = relogio.elapsed() / 1000.0;
        pior = std::max(pior, s);
        std::printf("%s: %zu documents, to receive %s, %.2f s (target < 2 s)\n", c.caso, h.documentos.size(),
                    qPrintable(h.pendentes.totalReceber().toBrazilian(2)), s);
    }
    db.disconnect();
    if (qEnvironmentVariableIsEmpty("ERP_BENCH_MANTER"))
        QFile::remove(caminho);
    return pior < 2.0 ? 0 : 1;
}
