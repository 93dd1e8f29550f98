#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

namespace shell {

// The application's error handler: every exception that no code handled
// reaches it. The main window installs its ErroSistema here when it is
// created; before that a plain error box shows the message.
using ErrorHandler = std::function<void(std::exception_ptr)>;

// Installs the handler and returns the one it replaces.
ErrorHandler setErrorHandler(ErrorHandler handler);

// Hands an exception to the installed handler. The silent abort is
// swallowed here: the user was already told why the action stopped.
void handleError(std::exception_ptr error) noexcept;

// The text of an exception as the user reads it (the engine's own words for
// database errors).
QString errorText(std::exception_ptr error);

// Runs an action of the user interface; whatever it throws goes to the
// error handler, so no exception crosses the toolkit's frames.
template <class F>
void runGuarded(F&& action) noexcept
{
    try {
        action();
    } catch (...) {
        handleError(std::current_exception());
    }
}

// The application object: one catcher around the event loop, so an
// exception thrown by any event or slot reaches the error handler and the
// loop goes on.
// The program speaks Brazilian Portuguese whatever the machine's language:
// the calendars of the date fields name the months and days in Portuguese,
// the date fields read dd/mm/yyyy and the number fields a decimal comma.
// The application's constructor applies it before any window exists.
void aplicaIdiomaDoPrograma();

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Ends the program cleanly on SIGTERM, SIGINT or SIGHUP (a desktop logout,
// a shutdown): the open screens close as after Fechar, a pending question
// is refused, the main window logs the logoff and closes the connection,
// and the loop ends (within a few seconds even if a screen holds on). The
// database client library sets handlers of its own when it first
// attaches, so the program installs these again once it is connected.
void instalaTerminoPorSinal();

}  // namespace shell
