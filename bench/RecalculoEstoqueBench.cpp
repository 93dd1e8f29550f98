// The stock recalculation over five years of a firm: 200,000 and 400,000
// operations (800,000 and 1,600,000 lines) of 2,000 products in 2
// companies, every product marked from 01.01.1900, recalculated on the
// embedded engine. The fixture's fold of the lines' marks and the clean-up
// of what it deleted are timed too. Prints, for each size, the times, the
// statements and the commits of the run (they grow with the products, not
// with the daily rows), the rows written, the rows the engine read and the
// pages it read, wrote, fetched and marked (also phase by phase), and each
// per operation: they must stay the same at both sizes. Target: under
// 30 s at 200,000 operations.
//
// ERP_BENCH_OPERACOES picks the sizes ("200000,400000" by default); with
// ERP_BENCH_MANTER set, each filled database is kept beside it and copied
// for the next runs instead of being filled again (the migrations added
// since are applied to the copy). The database is opened
// with the page cache the program asks of the embedded engine
// (platform::db::kEmbeddedPageBuffers); ERP_BENCH_PAGINAS asks for another
// (0: the engine's own).
#include "BenchDatabase.h"
#include "shared/UnDatas.h"
#include "platform/db/Query.h"
#include "stock/UnFuncoesEstoque.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <ctime>

using namespace platform::db;

namespace {

using bench::linhasLidas;

const int kProdutos = bench::tamanho(2000);
constexpr int kLinhasPorOperacao = 4;

void executa(Database& db, Transaction& tr, const QString& sql)
{
    Query q(&db, &tr);
    bench::executa(q, sql);
}


void fixture(Database& db, int operacoes)
{
    QElapsedTimer relogio;
    relogio.start();
    Transaction tr(&db);
    // Operations spread over 5 years, 60% entries, 40% exits; 4 lines each.
    executa(db, tr, QStringLiteral(
        "execute block as\n"
        "declare variable n integer = 0;\n"
        "declare variable k integer;\n"
        "declare variable tipo integer;\n"
        "begin\n"
        "  while (n < %1) do begin\n"
        "    n = n + 1;\n"
        "    tipo = iif(rand() < 0.6, 1, 2);\n"
        "    insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
        "      ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE, DT_SAIDA_ENTRADA)"
        "      values (:n, 1 + mod(:n, 2), 1, 1, 1, date '2020-01-01', :tipo,"
        "      dateadd(cast(rand() * 1826 as integer) day to date '2020-01-01'));\n"
        "    k = 0;\n"
        "    while (k < %2) do begin\n"
        "      k = k + 1;\n"
        "      insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
        "        VL_CUSTO_REAL) values (:n, 1 + cast(rand() * %3 as integer), 'P', 0,"
        "        1 + cast(rand() * 20 as integer), iif(:tipo = 1, cast(rand() * 500 as numeric(18,4)), 0));\n"
        "    end\n"
        "  end\n"
        "end")
                        .arg(operacoes)
                        .arg(kLinhasPorOperacao)
                        .arg(kProdutos - 1));
    tr.commit();
    std::printf("  operations written in %.1f s\n", relogio.restart() / 1000.0);
    // The marks the lines left are folded, then every product is due from 01.01.1900.
    executa(db, tr, QStringLiteral("execute procedure ESTOQUE_INCORPORA_MARCAS(null)"));
    executa(db, tr, QStringLiteral("update CAD_PRODUTO_ESTOQUE set DT_ATUALIZAR = date '1900-01-01'"));
    tr.commit();
    const double dobra = relogio.restart() / 1000.0;
    // The fold's deleted marks are collected here, not inside the timed run.
    stock::ColetaMarcasIncorporadas(db);
    const double coleta = relogio.elapsed() / 1000.0;
    std::printf("  fold of the marks: %.1f s (%.2f ms per operation); clean-up of what it deleted: %.1f s (%.2f ms per operation)\n",
                dobra, dobra * 1000 / operacoes, coleta, coleta * 1000 / operacoes);
}

void mede(int operacoes)
{
    Database db;
    const QString arquivo = QStringLiteral("erp-bench-recalculo-estoque-%1.fdb").arg(operacoes);
    const QString path = bench::criaBancoBench(db, arquivo);
    db.disconnect();
    bench::cacheDoPrograma(db);
    db.connect();
    QElapsedTimer relogio;
    relogio.start();
    std::printf("== %d operations, %d lines, page cache asked for: %d pages\n", operacoes, operacoes * kLinhasPorOperacao,
                db.options().pageBuffers);
    const QString base = QDir::tempPath() + QStringLiteral("/erp-bench-recalculo-estoque-base-%1.fdb").arg(operacoes);
    const bool manter = qEnvironmentVariableIsSet("ERP_BENCH_MANTER");
    if (manter && QFile::exists(base)) {
        db.disconnect();
        QFile::remove(path);
        QFile::copy(base, path);
        db.connect();
        // A kept database made before the latest migrations gets them.
        MigrationRunner().apply(db);
    } else {
        fixture(db, operacoes);
        if (manter) {
            db.disconnect();
            QFile::copy(path, base);
            db.connect();
        }
    }
    std::printf("  fixture: %.1f s\n", relogio.elapsed() / 1000.0);

    // The time of each phase, through the window's interface, with the
    // pages the engine read, wrote, fetched and marked since the last one.
    struct Fases : stock::ProgressoAtualizaEstoque {
        Database& db;
        QElapsedTimer t;
        std::clock_t cpu = std::clock();
        bench::Paginas antes;
        explicit Fases(Database& d) : db(d), antes(bench::paginas(d)) { t.start(); }
        void Progressao(int fase) override
        {
            const bench::Paginas agora = bench::paginas(db);
            const bench::Paginas p = agora - antes;
            antes = agora;
            std::printf("  phase %d from %.2f s (process cpu %.2f s); pages since the last phase: %lld read, %lld written,"
                        " %lld fetched, %lld marked\n",
                        fase, t.elapsed() / 1000.0, double(std::clock() - cpu) / CLOCKS_PER_SEC, p.lidas, p.gravadas,
                        p.buscadas, p.marcadas);
        }
        void defineFaixa(int) override {}
        void avanca() override {}
    };
    stock::setProgressoAtualizaEstoque([&db] { return std::make_unique<Fases>(db); });
    const bench::Paginas paginasAntes = bench::paginas(db);
    const auto lidasAntes = linhasLidas(db);
    relogio.restart();
    const std::clock_t cpuAntes = std::clock();
    const stock::ResultadoRecalculo r = stock::RecalculaEstoqueCustoMedio(0, shared::hoje(), db);
    const double segundos = relogio.elapsed() / 1000.0;
    const auto lidas = linhasLidas(db);
    const bench::Paginas paginas = bench::paginas(db) - paginasAntes;
    stock::setProgressoAtualizaEstoque({});
    std::printf("  cpu time of the process during the run: %.2f s\n", double(std::clock() - cpuAntes) / CLOCKS_PER_SEC);
    std::printf("  recalculation: %.2f s, %d products, %d daily rows, %lld statements, %d commits (target < 30 s at 200,000)\n",
                segundos, r.produtos, r.linhas, r.comandos, r.commits);
    std::printf("  per operation: %.3f ms, %.4f statements, %.2f daily rows written, %.1f rows read in order and %.1f by index\n",
                segundos * 1000 / operacoes, double(r.comandos) / operacoes, double(r.linhas) / operacoes,
                double(lidas.first - lidasAntes.first) / operacoes, double(lidas.second - lidasAntes.second) / operacoes);
    std::printf("  pages per operation: %.2f read, %.2f written, %.1f fetched, %.2f marked\n",
                double(paginas.lidas) / operacoes, double(paginas.gravadas) / operacoes,
                double(paginas.buscadas) / operacoes, double(paginas.marcadas) / operacoes);
    db.disconnect();
    QFile::remove(path);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const QString tamanhos = qEnvironmentVariableIsSet("ERP_BENCH_OPERACOES") ? qEnvironmentVariable("ERP_BENCH_OPERACOES")
                                                                              : QStringLiteral("200000,400000");
    for (const QString& t : tamanhos.split(QLatin1Char(','), Qt::SkipEmptyParts))
        mede(t.toInt());
    return 0;
}
