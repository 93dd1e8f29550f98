#include "shell/forms/Application.h"

#include "platform/core/Abort.h"
#include "platform/db/Error.h"
#include "platform/ui/Messages.h"

#include <QDebug>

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

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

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
