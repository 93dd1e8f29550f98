// The stock position of every product at a date: 20,000 products in 3
// companies with 2,000,000 operation lines over five years, the daily rows
// already recalculated, read through the report's one statement on the
// embedded engine. Target: under 10 s. ERP_BENCH_ESCALA (a divisor, 1 by
// default) shrinks the fixture for a quick run.
#include "FixtureEstoqueBench.h"
#include "stock/UnPosicaoEstoque.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace platform::db;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Database db;
    const bench::FixtureEstoque fixture = bench::enchePosicaoEstoque(db, QStringLiteral("erp-bench-posicao-estoque.fdb"));
    const QString path = fixture.caminho;
    QElapsedTimer relogio;

    stock::ParametrosPosicaoEstoque p;
    p.data = QDate(2024, 12, 31);
    p.situacao = stock::SituacaoEstoque::Todos;
    p.custo = stock::PrecoCusto::CustoMedio;
    p.venda = stock::PrecoVenda::Varejo;
    double pior = 0;
    for (const int empresa : {0, 102}) {
        p.empresa = empresa;
        Transaction tr(&db, Transaction::EndAction::Rollback);
        relogio.restart();
        const int linhas = int(stock::PosicaoEstoque(p, tr).size());
        const double s = relogio.elapsed() / 1000.0;
        pior = std::max(pior, s);
        std::printf("position of company %d: %d rows, %.2f s (target < 10 s)\n", empresa, linhas, s);
    }
    db.disconnect();
    QFile::remove(path);
    // The smallest run only shows the bench still runs: its times say nothing.
    return pior < 10.0 || bench::minimo() ? 0 : 1;
}
