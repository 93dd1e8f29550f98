// Ten workstations calculating and printing new sales on the Firebird server
// for two minutes, each a process of its own with its own attachment, all
// numbered from one counter: the prints per second, the prints that failed,
// the messages a user would have seen besides the print's own outcome, and
// the checks of the server suite's race (one number per printed sale, 1 to
// N with no repeat and no gap, each the one its station was told, the
// counter at N + 1). The server suite runs the same race for 30 seconds.
//
// Needs the server running and the administrator's password in
// ISC_PASSWORD; the database is kept in ERP_TEST_SERVER_DIR (a folder the
// server may write), as the server suite does (see scripts/test).
#include "BenchDatabase.h"
#include "commercial/CorridaImpressao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int kSegundos = bench::tamanho(120, 40);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    // A station: run by the bench itself.
    const QString bancoEstacao = qEnvironmentVariable("ERP_CORRIDA_IMPRESSAO_BANCO");
    if (!bancoEstacao.isEmpty()) {
        corridaImpressao::estacao(bancoEstacao, qEnvironmentVariableIntValue("ERP_CORRIDA_IMPRESSAO_ESTACAO"),
                                  std::chrono::seconds(qEnvironmentVariableIntValue("ERP_CORRIDA_IMPRESSAO_SEGUNDOS")));
        return 0;
    }

    const QString pasta = qEnvironmentVariable("ERP_TEST_SERVER_DIR");
    if (pasta.isEmpty() || qEnvironmentVariableIsEmpty("ISC_PASSWORD")) {
        std::fprintf(stderr, "set ERP_TEST_SERVER_DIR and ISC_PASSWORD (see scripts/test) and start the server\n");
        return bench::minimo() ? 77 : 2;  // 77: skipped, for CTest
    }
    // The schema built locally, then handed to the server.
    const QString arquivo = bench::bancoNoServidor(pasta, QStringLiteral("erp-bench-corrida-impressao"));
    if (arquivo.isEmpty())
        return 2;
    const QString banco = QStringLiteral("localhost:") + arquivo;
    corridaImpressao::preparaBanco(banco);

    std::printf("%d stations calculating and printing sales for %d s on %s\n", corridaImpressao::kEstacoes, kSegundos,
                qPrintable(banco));
    QElapsedTimer relogio;
    relogio.start();
    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int i = 0; i < corridaImpressao::kEstacoes; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ERP_CORRIDA_IMPRESSAO_BANCO"), banco);
        env.insert(QStringLiteral("ERP_CORRIDA_IMPRESSAO_ESTACAO"), QString::number(i));
        env.insert(QStringLiteral("ERP_CORRIDA_IMPRESSAO_SEGUNDOS"), QString::number(kSegundos));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {});
        estacoes.push_back(std::move(p));
    }
    QStringList saidas;
    for (auto& p : estacoes) {
        p->waitForFinished(-1);
        saidas << QString::fromUtf8(p->readAllStandardOutput());
    }
    const double segundos = double(relogio.elapsed()) / 1000.0;
    const corridaImpressao::Resultado r = corridaImpressao::leResultado(saidas);
    std::printf("prints: %lld in %.1f s, %.2f prints/s; failed: %lld; other messages: %lld\n",
                static_cast<long long>(r.impressos.size()), segundos, double(r.impressos.size()) / segundos,
                static_cast<long long>(r.falhas.size()), static_cast<long long>(r.avisos.size()));
    for (const QString& f : r.falhas.mid(0, 10))
        std::printf("  failed: %s\n", qPrintable(f));
    for (const QString& a : r.avisos.mid(0, 10))
        std::printf("  message: %s\n", qPrintable(a));
    const QStringList problemas = corridaImpressao::verifica(banco, r);
    for (const QString& problema : problemas)
        std::printf("  FAIL: %s\n", qPrintable(problema));
    const bool ok = problemas.isEmpty() && r.falhas.isEmpty() && r.avisos.isEmpty();
    std::printf("checks: %s\n", ok ? "all passed" : "FAILED");
    QFile::remove(arquivo);
    return ok ? 0 : 1;
}
