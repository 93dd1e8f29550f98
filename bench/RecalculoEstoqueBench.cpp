// The stock recalculation over five years of a firm: 200,000 operations
// (800,000 lines) of 2,000 products in 2 companies, every product marked from
// 01.01.1900, recalculated on the embedded engine. Prints the time, the
// statements and the commits of the run (they grow with the products, not
// with the daily rows) and the rows written. Target: under 30 s.
#include "BenchDatabase.h"
#include "platform/db/Query.h"
#include "stock/UnFuncoesEstoque.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <ctime>

using namespace platform::db;

namespace {

constexpr int kProdutos = 2000;
constexpr int kOperacoes = 200000;
constexpr int kLinhasPorOperacao = 4;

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
    const QString path = bench::criaBancoBench(db, QStringLiteral("erp-bench-recalculo-estoque.fdb"));
    QElapsedTimer relogio;
    relogio.start();
    // With ERP_BENCH_MANTER set, the filled database is kept beside it and
    // copied for the next runs instead of being filled again.
    const QString base = QDir::tempPath() + QStringLiteral("/erp-bench-recalculo-estoque-base.fdb");
    const bool manter = qEnvironmentVariableIsSet("ERP_BENCH_MANTER");
    if (manter && QFile::exists(base)) {
        db.disconnect();
        QFile::remove(path);
        QFile::copy(base, path);
        db.connect();
    } else {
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
                            .arg(kOperacoes)
                            .arg(kLinhasPorOperacao)
                            .arg(kProdutos - 1));
        tr.commit();
        // The marks the lines left are folded, then every product is due from 01.01.1900.
        executa(db, tr, QStringLiteral("execute procedure ESTOQUE_INCORPORA_MARCAS(null)"));
        executa(db, tr, QStringLiteral("update CAD_PRODUTO_ESTOQUE set DT_ATUALIZAR = date '1900-01-01'"));
        tr.commit();
        // The fold's deleted marks are collected here, not inside the timed run.
        Query gc(&db, &tr);
        gc.setSql(QStringLiteral("select count(*) from MOV_PRODUTO_ESTOQUE_MARCA"));
        gc.open();
        gc.close();
        tr.commit();
        if (manter) {
            db.disconnect();
            QFile::copy(path, base);
            db.connect();
        }
    }
    std::printf("fixture: %d operations, %d lines, %.1f s\n", kOperacoes, kOperacoes * kLinhasPorOperacao,
                relogio.elapsed() / 1000.0);

    // The time of each phase, through the window's interface.
    struct Fases : stock::ProgressoAtualizaEstoque {
        QElapsedTimer t;
        Fases() { t.start(); }
        void Progressao(int fase) override { std::printf("  phase %d from %.2f s\n", fase, t.elapsed() / 1000.0); }
        void defineFaixa(int) override {}
        void avanca() override {}
    };
    stock::setProgressoAtualizaEstoque([] { return std::make_unique<Fases>(); });
    relogio.restart();
    const std::clock_t cpuAntes = std::clock();
    const stock::ResultadoRecalculo r = stock::RecalculaEstoqueCustoMedio(0, QDate::currentDate(), db);
    const double segundos = relogio.elapsed() / 1000.0;
    std::printf("cpu time of the process during the run: %.2f s\n", double(std::clock() - cpuAntes) / CLOCKS_PER_SEC);
    std::printf("recalculation: %.2f s, %d products, %d daily rows, %lld statements, %d commits (target < 30 s)\n",
                segundos, r.produtos, r.linhas, r.comandos, r.commits);
    db.disconnect();
    QFile::remove(path);
    return segundos < 30.0 ? 0 : 1;
}
