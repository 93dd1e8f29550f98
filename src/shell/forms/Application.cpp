#include "shell/forms/Application.h"

#include <QLocale>

#include "platform/core/Abort.h"
#include "platform/db/Error.h"
#include "platform/ui/Messages.h"

#include <QDebug>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace shell {

namespace {
ErrorHandler& installedHandler()
{
    static ErrorHandler handler;
    return handler;
}
}  // namespace

ErrorHandler setErrorHandler(ErrorHandler handler)
{
    ErrorHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

QString errorText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const platform::db::DatabaseError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erro inesperado.");
    }
}

void handleError(std::exception_ptr error) noexcept
{
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const platform::SilentAbort&) {
        return;
    } catch (...) {
    }
    try {
        if (const ErrorHandler& handler = installedHandler())
            handler(error);
        else
            platform::ui::messageBox(errorText(error), platform::ui::Icon::Error);
    } catch (...) {
        // The handler itself failed: the original text at least reaches the log.
        qWarning().noquote() << "Erro não tratado:" << errorText(error);
    }
}

void aplicaIdiomaDoPrograma() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

Application::Application(int& argc, char** argv) : QApplication(argc, argv) { aplicaIdiomaDoPrograma(); }

namespace {

// The handler only writes a byte; the loop reads it and does the work.
int g_sinalFds[2] = {-1, -1};

void aoSinalTermino(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_sinalFds[0], &c, 1);
}

void terminaPorSinal()
{
    static bool terminando = false;
    if (terminando)
        return;
    terminando = true;
    // A screen that keeps asking cannot hold the logout: the loop ends
    // shortly whatever it waits for (the bound goes when the loop ends).
    auto* limite = new QTimer(qApp);
    limite->setSingleShot(true);
    QObject::connect(limite, &QTimer::timeout, qApp, [] { QCoreApplication::exit(0); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, limite, [limite] {
        limite->stop();
        limite->deleteLater();
    });
    limite->start(5000);
    while (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        if (QApplication::activeModalWidget() == modal)
            break;
    }
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

}  // namespace

void instalaTerminoPorSinal()
{
    if (g_sinalFds[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_sinalFds) != 0) {
            qWarning("Sem o canal dos sinais de término: o programa termina como o sistema mandar.");
            return;
        }
        ::fcntl(g_sinalFds[0], F_SETFL, O_NONBLOCK);
        auto* notifier = new QSocketNotifier(g_sinalFds[1], QSocketNotifier::Read, qApp);
        QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
            char buffer[16];
            while (::read(g_sinalFds[1], buffer, sizeof buffer) > 0) {
            }
            runGuarded(terminaPorSinal);
        });
        ::fcntl(g_sinalFds[1], F_SETFL, O_NONBLOCK);
    }
    struct sigaction acao {};
    acao.sa_handler = aoSinalTermino;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    for (const int sinal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sinal, &acao, nullptr);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleError(std::current_exception());
        return false;
    }
}

}  // namespace shell
