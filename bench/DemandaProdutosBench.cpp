// The demand of the products over the stock benches' data
// (FixtureEstoqueBench.h: 20,000 products, 3 companies, 2,000,000 operation
// lines over five years), the exits made sales of an operation type counted
// in the statistics and dated by their day: the history rebuild of the 24
// months of 2023 and 2024 in one run, the forecast of each of those months
// (the products' methods spread over the ten), with the time per product;
// and the purchase suggestion workbook of every product (target: under
// 30 s, the stock recalculation included).
#include "FixtureEstoqueBench.h"
#include "shared/UnDatas.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"
#include "stock/UnDemandaProdutos.h"
#include "stock/UnDemandaSugestaoCompra.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <memory>

using namespace platform::db;

namespace {

// Each statement of a phase once with the engine's plan (ERP_BENCH_PLANOS=1),
// and what the phase sent.
struct Fase {
    long long antes = statementsSent();
    std::unique_ptr<PlanRecorder> planos =
        qEnvironmentVariableIntValue("ERP_BENCH_PLANOS") ? std::make_unique<PlanRecorder>() : nullptr;
    void fim(const char* nome)
    {
        std::printf("  %s: %lld statements sent\n", nome, statementsSent() - antes);
        if (planos)
            for (const PlanRecorder::Statement& s : planos->statements())
                std::printf("    %s\n      %s\n", qPrintable(s.sql.simplified()),
                            qPrintable(QString(s.plan).replace(QLatin1Char('\n'), QStringLiteral("\n      "))));
        planos.reset();
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);  // each phase's line as it ends
    Database db;
    const bench::FixtureEstoque fixture = bench::enchePosicaoEstoque(db, QStringLiteral("erp-bench-demanda.fdb"));
    {
        Transaction tr(&db);
        Query q(&db, &tr);
        bench::executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (1, 'CLIENTE', 'CLIENTE')"));
        bench::executa(q, QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                                         " ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA) values (1, '1', 'COMPRA', 1, 'N')"));
        bench::executa(q, QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                                         " ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA) values (2, '2', 'VENDA', 2, 'S')"));
        bench::executa(q, QStringLiteral("update MOV_NF_COMERCIO set DT_EMISSAO = DT_SAIDA_ENTRADA, ID_ST_NF = 3,"
                                         " ID_NAT_OPERACAO = iif(ID_TP_MOV_ESTOQUE = 2, 2, 1)"));
        bench::executa(q, QStringLiteral("update CAD_PRODUTO set ST_VENDA = 'S', ST_DISPONIVEL_COMPRA = 'S', QT_ESTOQUE_MIN = 5,"
                                         " QT_VENDA_MEDIA = mod(ID_PRODUTO, 40), QT_PRAZO_ENTREGA_COMPRA = mod(ID_PRODUTO, 15),"
                                         " VL_COMPRA = 3.5, ID_PREVISAO_DEMANDA = -174 - mod(ID_PRODUTO, 10)"));
        tr.commit();
    }
    db.disconnect();
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(fixture.caminho);
    c.IBDezeridi.connect();

    const double produtoMes = double(fixture.produtos) * 24;
    QElapsedTimer relogio;
    relogio.start();
    Fase fase;
    const int linhas = stock::AtualizaHistoricoDemanda({1, 2023}, {12, 2024}, stock::OpcoesHistoricoDemanda{});
    const double historico = relogio.elapsed() / 1000.0;
    std::printf("history of 24 months: %d rows, %.1f s (%.3f ms a product a month)\n", linhas, historico,
                historico * 1000 / produtoMes);
    fase.fim("history");

    relogio.restart();
    fase = Fase{};
    int previsoes = 0;
    for (const stock::MesAno m : stock::MesesPeriodo({1, 2023}, {12, 2024}))
        previsoes += stock::CalculaDemandaPrevista(m);
    const double previsao = relogio.elapsed() / 1000.0;
    std::printf("forecast of 24 months: %d rows, %.1f s (%.3f ms a product a month)\n", previsoes, previsao,
                previsao * 1000 / produtoMes);
    fase.fim("forecast");

    const QString pasta = QDir::temp().filePath(QStringLiteral("erp-bench-demanda"));
    QDir().mkpath(pasta);
    stock::PedidoSugestaoCompra p;
    p.nome = QStringLiteral("Sugestao bench");
    p.caminho = stock::CaminhoSugestaoCompra(p.nome, pasta);
    p.dias = QStringLiteral("7");
    QFile::remove(p.caminho);
    relogio.restart();
    stock::RecalculaEstoqueCustoMedio(0, shared::hoje());
    std::printf("stock recalculation up to today (the workbook's first step): %.1f s\n", relogio.elapsed() / 1000.0);
    relogio.restart();
    fase = Fase{};
    const int produtos = stock::GeraSugestaoCompra(p);
    const double planilha = relogio.elapsed() / 1000.0;
    std::printf("purchase suggestion of %d products: %.1f s, %lld bytes (target < 30 s)\n", produtos, planilha,
                qlonglong(QFileInfo(p.caminho).size()));
    fase.fim("purchase suggestion");

    c.IBDezeridi.disconnect();
    QDir(pasta).removeRecursively();
    QFile::remove(fixture.caminho);
    return planilha < 30.0 ? 0 : 1;
}
