// The SPED Fiscal file of one month of a firm with two years of history, on
// the embedded engine: 10,000 documents in the month (60 % issued, 30 %
// received, 10 % cancelled; 60,000 items, 5,000 products, 2,000
// participants) beside 48,000 documents of the months before and after,
// 500 freight bills (2,000 in the other months), 3,000 stock-controlled
// products with a year of daily stock rows and two fiscal printers. First
// blocks H and K off, then blocks D, E, H and K on; then block K's stock
// recalculation on its own. Each run prints its time, the statements it
// sent per document of the month, and the statements whose plan reads a
// movement table in full (the history must not be read).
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
#include <cstdio>

using namespace platform::db;
using bench::bancoSped;
using bench::documentosMes;

namespace {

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

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QTemporaryDir pasta;
    QElapsedTimer montagem;
    montagem.start();
    const QString banco = bancoSped();
    std::printf("database filled in %lld ms\n", static_cast<long long>(montagem.elapsed()));
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(banco);
    c.IBDezeridi.connect();
    cronometraBlocos();
    {
        QElapsedTimer t;
        t.start();
        const int produtos = platform::db::scalarOr<int>(c.IBTransaction, QStringLiteral("select count(*) from rpe_posicoes_empresa(1, '2025-03-31')"), {}, 0);
        std::printf("stock of the company at 31/03/2025 (%d products): %lld ms\n", produtos, static_cast<long long>(t.elapsed()));
    }

    geraArquivo("blocks H and K off", pasta.path());
    Transaction tr(&c.IBDezeridi);
    Query q(&c.IBDezeridi, &tr);
    bench::executa(q, QStringLiteral("update CAD_PESSOA_EFD set ST_BLOCO_K = 'S', ST_BLOCO_H = 'S' where ID_PESSOA_EFD = 1"));
    tr.commit();
    geraArquivo("blocks D, E, H and K on", pasta.path());

    QElapsedTimer t;
    t.start();
    stock::RecalculaEstoqueCustoMedio(0, QDate(2025, 3, 1), c.IBDezeridi);
    std::printf("block K's stock recalculation from 01/03/2025: %lld ms\n", static_cast<long long>(t.elapsed()));
    c.IBDezeridi.disconnect();
    QFile::remove(banco);
    return 0;
}
