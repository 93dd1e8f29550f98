// Twenty workstations saving new persons (each with an address and a
// contact) on the Firebird server for 60 seconds, each a process of its own
// with its own attachment: the saves per second, the saves that failed, and
// the checks of the server suite's race (rows stored equal saves reported,
// no key stored twice, one insert-log row per person, the quick-search copy
// true, gfix -v -full clean).
//
// Needs the server running and the administrator's password in
// ISC_PASSWORD; the database is kept in ERP_TEST_SERVER_DIR (a folder the
// server may write), as the server suite does (see scripts/test).
#include "BenchDatabase.h"
#include "people/CorridaPessoas.h"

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

const int kEstacoes = bench::tamanho(20, 10);
const int kSegundos = bench::tamanho(60, 20);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    // A station: run by the bench itself.
    const QString bancoEstacao = qEnvironmentVariable("ERP_CORRIDA_BANCO");
    if (!bancoEstacao.isEmpty()) {
        corrida::estacao(bancoEstacao, qEnvironmentVariableIntValue("ERP_CORRIDA_ESTACAO"), 0,
                         std::chrono::seconds(qEnvironmentVariableIntValue("ERP_CORRIDA_SEGUNDOS")));
        return 0;
    }

    const QString pasta = qEnvironmentVariable("ERP_TEST_SERVER_DIR");
    if (pasta.isEmpty() || qEnvironmentVariableIsEmpty("ISC_PASSWORD")) {
        std::fprintf(stderr, "set ERP_TEST_SERVER_DIR and ISC_PASSWORD (see scripts/test) and start the server\n");
        return bench::minimo() ? 77 : 2;  // 77: skipped, for CTest
    }
    // The schema built locally, then handed to the server.
    const QString arquivo = bench::bancoNoServidor(pasta, QStringLiteral("erp-bench-corrida-pessoas"));
    if (arquivo.isEmpty())
        return 2;
    const QString banco = QStringLiteral("localhost:") + arquivo;

    std::printf("%d stations saving persons for %d s on %s\n", kEstacoes, kSegundos, qPrintable(banco));
    QElapsedTimer relogio;
    relogio.start();
    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int i = 0; i < kEstacoes; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ERP_CORRIDA_BANCO"), banco);
        env.insert(QStringLiteral("ERP_CORRIDA_ESTACAO"), QString::number(i));
        env.insert(QStringLiteral("ERP_CORRIDA_SEGUNDOS"), QString::number(kSegundos));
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
    const corrida::Resultado r = corrida::leResultado(saidas);
    std::printf("saves: %lld in %.1f s, %.1f saves/s; failed: %lld\n", static_cast<long long>(r.salvas.size()), segundos,
                double(r.salvas.size()) / segundos, static_cast<long long>(r.falhas.size()));
    for (const QString& f : r.falhas.mid(0, 10))
        std::printf("  failed: %s\n", qPrintable(f));
    for (const QString& s : r.inesperados)
        std::printf("  %s\n", qPrintable(s));

    const corrida::Verificacao v = corrida::verifica(banco, r);
    std::printf("persons stored: %d\n", v.pessoas);
    for (const QString& problema : v.problemas)
        std::printf("  FAIL: %s\n", qPrintable(problema));
    const bool ok = v.problemas.isEmpty() && r.inesperados.isEmpty() && v.pessoas == r.salvas.size();
    std::printf("checks: %s\n", ok ? "all passed" : "FAILED");
    QFile::remove(arquivo);
    return ok ? 0 : 1;
}
