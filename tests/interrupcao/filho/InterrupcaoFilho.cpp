// The work a kill -9 interrupts, as a program of its own: a workstation
// that opens the database file and runs one long unit of the system.
//
//   interrupcao_filho <database> calcular <document>
//   interrupcao_filho <database> retorno <account> <file>
//   interrupcao_filho <database> estoque
//
// With ERP_MATA_APOS_COMANDOS=N in the environment the process sends itself
// SIGKILL once the work has sent N statements to the engine (a watcher
// thread, so the kill lands wherever the work happens to be). At the end it
// prints "fim=<how it ended>" and "comandos=<statements sent>".
#include "banking/UnRetorno.h"
#include "commercial/UnCalculoOperacao.h"
#include "fiscal/UnProdutosCalculo.h"
#include "platform/core/Messages.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"
#include "stock/UnFuncoesEstoque.h"

#include <QCoreApplication>
#include <QDate>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

class SemPerguntas : public fiscal::DecisoesCalculo {
public:
    bool excluirQuantidadeZero() override { return false; }
    bool alterarCategoriaConsumidor(const QString&) override { return false; }
    void avisar(const QString&, platform::ui::Icon) override {}
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3) {
        std::fprintf(stderr, "usage: interrupcao_filho <database> calcular|retorno|estoque [...]\n");
        return 2;
    }
    // Every message to stderr, with the safe answer: nobody is there to ask.
    platform::ui::setMessagePresenter([](const platform::ui::ShownMessage& m, int) {
        std::fprintf(stderr, "mensagem: %s\n", qPrintable(m.text));
        return platform::ui::safeAnswer(m.buttons);
    });
    shared::MainConnection& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(a[1]);
    c.IBDezeridi.connect();

    const long long limite = qEnvironmentVariable("ERP_MATA_APOS_COMANDOS").toLongLong();
    const long long base = platform::db::statementsSent();
    if (limite > 0)
        std::thread([base, limite] {
            for (;;) {
                if (platform::db::statementsSent() - base >= limite)
                    ::kill(::getpid(), SIGKILL);
                std::this_thread::sleep_for(std::chrono::microseconds(20));
            }
        }).detach();

    QString fim = QStringLiteral("concluido");
    try {
        if (a[2] == QLatin1String("calcular")) {
            SemPerguntas decisoes;
            commercial::ContextoCalculoDocumento ctx;
            ctx.idNfComercio = a.value(3).toInt();
            ctx.decisoes = &decisoes;
            const commercial::ResultadoAcao r = commercial::CalcularDocumento(ctx);
            if (r.fim != commercial::FimAcao::Concluida)
                fim = QStringLiteral("parou no passo ") + r.passo;
        } else if (a[2] == QLatin1String("retorno")) {
            banking::defineTitulosPorGrupoRetorno(50);
            banking::PedidoRetorno p;
            p.idConta = a.value(3).toInt();
            p.conta = QStringLiteral("CONTA");
            p.arquivo = a.value(4);
            p.gerarCredito = true;
            p.hoje = QDate(2025, 3, 17);
            banking::processaRetorno(p);
        } else if (a[2] == QLatin1String("estoque")) {
            stock::RecalculaEstoqueCustoMedio(0, QDate(2025, 12, 31), c.IBDezeridi);
        } else {
            fim = QStringLiteral("trabalho desconhecido");
        }
    } catch (const std::exception& e) {
        fim = QStringLiteral("excecao: ") + QString::fromUtf8(e.what());
    } catch (...) {
        fim = QStringLiteral("abandonado");
    }
    std::printf("fim=%s\ncomandos=%lld\n", qPrintable(fim), platform::db::statementsSent() - base);
    std::fflush(stdout);
    c.IBDezeridi.disconnect();
    return 0;
}
