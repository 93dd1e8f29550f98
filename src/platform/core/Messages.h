#pragma once

#include <QString>
#include <functional>
#include <vector>

class QDialog;

// The one gate through which the system tells or asks its user something.
// Rules call it without knowing of windows: the widgets register the
// presenter that shows a message box at start-up (platform/ui/Messages.h),
// tests install the script that answers instead, and a program without
// either (a command-line tool) writes the message to its log and takes the
// safe answer.

namespace platform::ui {

enum class Icon { None, Information, Warning, Error, Question };

enum Button {
    Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8, Abort = 0x10, Retry = 0x20, Ignore = 0x40, YesToAll = 0x80, NoToAll = 0x100
};

inline const QString& defaultTitle()
{
    static const QString title = QStringLiteral("Aviso do Sistema");
    return title;
}

// Every message box and question of the system goes through here.
// Returns the button pressed.
int messageBox(const QString& text, Icon icon = Icon::Information, int buttons = Ok,
               const QString& title = defaultTitle(), int defaultButton = 0);

inline void showInfo(const QString& text) { messageBox(text, Icon::Information); }
inline void showWarning(const QString& text) { messageBox(text, Icon::Warning); }
inline void showError(const QString& text) { messageBox(text, Icon::Error); }
// Tells the user why a step cannot go on and stops it: the caller's work
// unwinds by SilentAbort, with no second message.
[[noreturn]] void refuse(const QString& text, Icon icon = Icon::Warning, const QString& title = defaultTitle());
// Yes/No question; true for Yes.
inline bool askYesNo(const QString& text, int defaultButton = Yes)
{
    return messageBox(text, Icon::Question, Yes | No, defaultTitle(), defaultButton) == Yes;
}

struct ShownMessage {
    QString text;
    QString title;
    Icon icon;
    int buttons;
};

// Shows a message and returns the button pressed. The widgets register one.
using MessagePresenter = std::function<int(const ShownMessage& message, int defaultButton)>;
void setMessagePresenter(MessagePresenter presenter);

// The safe answer when nobody can be asked: the last of the buttons offered
// in the order No-to-all, Cancel, No, Ignore, Abort, Retry, Yes-to-all, Yes, Ok.
int safeAnswer(int buttons);

// Scripted answers, for tests: while a script is installed nothing is shown.
// A message with a single button answers itself; a question takes the next
// queued answer, and a question nobody queued an answer for is reported to
// the unexpected-question handler (a test failure) and answered with its
// safe answer so nothing blocks.
class Script {
public:
    static void install();
    static void uninstall();
    static bool installed();
    static void queueAnswer(int button);
    // A modal dialog answered by a function that may set its widgets and
    // returns the dialog's result (see execDialog in platform/ui/Messages.h).
    static void queueDialog(std::function<int(QDialog&)> handler);
    static const std::vector<ShownMessage>& shown();
    static void clearShown();
    static int pendingAnswers();
    static void setUnexpectedHandler(std::function<void(const QString&)> handler);

    // For the dialog runner: the next queued dialog handler (empty when none
    // is queued), and the report of something nobody scripted.
    static std::function<int(QDialog&)> takeDialog();
    static void reportUnexpected(const QString& what);
};

}  // namespace platform::ui
