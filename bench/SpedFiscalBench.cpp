// The SPED Fiscal file of one month of a firm with two years of history, on
// the embedded engine: 10,000 documents in the month (60 % issued, 30 %
// received, 10 % cancelled; 60,000 items, 5,000 products, 2,000
// participants) beside 48,000 documents of the months before and after
// (96,000 at the second size), 500 freight bills (2,000 in the other
// months), 3,000 stock-controlled products with a year of daily stock rows
// and two fiscal printers. First blocks H and K off, then blocks D, E, H and
// K on; then block K's stock recalculation on its own (every document's
// stock marks still unfolded), with its phases, its statements and the rows
// the engine read, per document. Each run prints its time, the statements
// it sent per document of the month, and the statements whose plan reads a
// movement table in full (the history must not be read).
//
// Measured in Release on a shared machine (8 cores, load average 31 to 41,
// the process getting about a quarter of a core): block K (blocks D, E, H
// and K on) 34 s for the whole file at the first size and 12 s at the
// second (52,723 and 59,325 lines, 28 and 35 statements at both: the
// history is not read), block K's own writer 164 and 48 ms (3 statements);
// block K's recalculation 207 s (process cpu 55 s) over 5,000 products and
// 348,000 daily rows, and 204 s (process cpu 98 s) over 636,000 daily rows:
// 10,007 statements and 71 and 78 commits at both, per document 0.17 and
// 0.09 statements, 7.2 and 7.1 rows read in order, 31.4 and 22.6 by index.
//
// ERP_BENCH_ESCALAS picks the sizes ("1,2" by default); with
// ERP_BENCH_MANTER set, each filled database is kept in the temporary
// folder and copied for the next runs instead of being filled again.
#include "SpedFiscalBenchBanco.h"
#include "fiscal/UnSpedFiscal.h"
#include "fiscal/UnSpedFiscalBloco0.h"
#include "fiscal/UnSpedFiscalBlocoC.h"
#include "fiscal/UnSpedFiscalBlocoD.h"
#include "fiscal/UnSpedFiscalBlocoE.h"
#include "fiscal/UnSpedFiscalBlocos.h"
#include "fiscal/UnSpedFiscalBlocosHK.h"
#include "fiscal/UnSpedFiscalECF.h"
#include "platform/db/Sql.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"
#include "stock/UnFuncoesEstoque.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace platform::db;
using bench::bancoSped;
using bench::documentosHistorico;
using bench::documentosMes;

namespace {

using bench::linhasLidas;

// Each block's writer timed on its own.
void cronometraBlocos()
{
    using namespace fiscal::sped;
    const std::pair<const char*, BlocoSped> blocos[] = {{"0", GeraBloco0}, {"B", GeraBlocoB}, {"C", GeraBlocoC},
                                                        {"C400", GravaRegistroC400}, {"D", GeraBlocoD}, {"E", GeraBlocoE},
                                                        {"G", GeraBlocoG}, {"H", GeraBlocoH}, {"K", GeraBlocoK},
                                                        {"1", GeraBloco1}, {"9", GeraBloco9}};
    for (const auto& [nome, escritor] : blocos)
        registraBlocoSped(QString::fromLatin1(nome), [nome, escritor](GeracaoSped& g) {
            QElapsedTimer t;
            t.start();
            const long long antes = statementsSent();
            escritor(g);
            std::printf("    block %s: %lld ms, %lld statements\n", nome, static_cast<long long>(t.elapsed()), statementsSent() - antes);
        });
}

void geraArquivo(const char* nome, const QString& pasta)
{
    auto& c = shared::mainConnection();
    fiscal::sped::GeracaoSped g;
    g.tr = &c.IBTransaction;
    g.idEmpresa = 1;
    g.dtInicial = QDate(2025, 3, 1);
    g.dtFinal = QDate(2025, 3, 31);
    g.hoje = QDate(2025, 4, 10);
    g.pasta = pasta;
    const long long antes = statementsSent();
    PlanRecorder planos;
    QElapsedTimer t;
    t.start();
    fiscal::sped::GeraArquivoSped(g);
    const qint64 ms = t.elapsed();
    const long long enviados = statementsSent() - antes;
    std::printf("%s: %lld ms, %d lines, %lld statements (%.3f per document of the month)\n", nome, static_cast<long long>(ms),
                g.arquivo.totalLinhas(), enviados, double(enviados) / documentosMes);
    for (const auto& [instrucao, tabelas] : planos.fullScans({QStringLiteral("MOV_")}))
        std::printf("  reads in full %s: %s\n", qPrintable(tabelas.join(QStringLiteral(", "))), qPrintable(instrucao.sql.left(160)));
    c.IBTransaction.commit();
}


// The database of one size, filled or copied from the kept one.
QString banco(int escala)
{
    const QString arquivo = QStringLiteral("erp-bench-sped-fiscal-%1.fdb").arg(escala);
    const QString guardado = QDir::tempPath() + QStringLiteral("/erp-bench-sped-fiscal-base-%1.fdb").arg(escala);
    const bool manter = qEnvironmentVariableIsSet("ERP_BENCH_MANTER");
    const QString caminho = QDir::tempPath() + QLatin1Char('/') + arquivo;
    if (manter && QFile::exists(guardado)) {
        QFile::remove(caminho);
        QFile::copy(guardado, caminho);
        return caminho;
    }
    QElapsedTimer montagem;
    montagem.start();
    const QString banco = bancoSped(arquivo, escala);
    std::printf("database filled in %lld ms\n", static_cast<long long>(montagem.elapsed()));
    if (manter) {
        QFile::remove(guardado);
        QFile::copy(banco, guardado);
    }
    return banco;
}

void mede(int escala, const QString& pasta)
{
    const int documentos = documentosMes + documentosHistorico * escala;
    std::printf("== %d documents in the month, %d in the months around it\n", documentosMes, documentosHistorico * escala);
    const QString arquivo = banco(escala);
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(arquivo);
    c.IBDezeridi.connect();
    {
        QElapsedTimer t;
        t.start();
        const int produtos = platform::db::scalarOr<int>(c.IBTransaction, QStringLiteral("select count(*) from rpe_posicoes_empresa(1, '2025-03-31')"), {}, 0);
        std::printf("stock of the company at 31/03/2025 (%d products): %lld ms\n", produtos, static_cast<long long>(t.elapsed()));
        c.IBTransaction.commit();
    }

    geraArquivo("blocks H and K off", pasta);
    {
        Transaction tr(&c.IBDezeridi);
        Query q(&c.IBDezeridi, &tr);
        bench::executa(q, QStringLiteral("update CAD_PESSOA_EFD set ST_BLOCO_K = 'S', ST_BLOCO_H = 'S' where ID_PESSOA_EFD = 1"));
        tr.commit();
    }
    geraArquivo("blocks D, E, H and K on", pasta);

    // The time of each phase, through the window's interface.
    struct Fases : stock::ProgressoAtualizaEstoque {
        QElapsedTimer t;
        std::clock_t cpu = std::clock();
        Fases() { t.start(); }
        void Progressao(int fase) override
        {
            std::printf("  phase %d from %.2f s (process cpu %.2f s)\n", fase, t.elapsed() / 1000.0,
                        double(std::clock() - cpu) / CLOCKS_PER_SEC);
        }
        void defineFaixa(int) override {}
        void avanca() override {}
    };
    stock::setProgressoAtualizaEstoque([] { return std::make_unique<Fases>(); });
    const auto lidasAntes = linhasLidas(c.IBDezeridi);
    QElapsedTimer t;
    t.start();
    const stock::ResultadoRecalculo r = stock::RecalculaEstoqueCustoMedio(0, QDate(2025, 3, 1), c.IBDezeridi);
    const qint64 ms = t.elapsed();
    const auto lidas = linhasLidas(c.IBDezeridi);
    stock::setProgressoAtualizaEstoque({});
    const qint64 sequenciais = lidas.first - lidasAntes.first, indexadas = lidas.second - lidasAntes.second;
    std::printf("block K's stock recalculation from 01/03/2025: %lld ms, %d products, %d daily rows, %lld statements, %d commits;"
                " per document: %.3f ms, %.4f statements, %.1f rows read in order and %.1f by index\n",
                static_cast<long long>(ms), r.produtos, r.linhas, r.comandos, r.commits, double(ms) / documentos,
                double(r.comandos) / documentos, double(sequenciais) / documentos, double(indexadas) / documentos);
    c.IBDezeridi.disconnect();
    QFile::remove(arquivo);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QTemporaryDir pasta;
    cronometraBlocos();
    const QString escalas = qEnvironmentVariableIsSet("ERP_BENCH_ESCALAS") ? qEnvironmentVariable("ERP_BENCH_ESCALAS")
                                                                           : QStringLiteral("1,2");
    for (const QString& escala : escalas.split(QLatin1Char(','), Qt::SkipEmptyParts))
        mede(std::max(1, escala.toInt()), pasta.path());
    return 0;
}
