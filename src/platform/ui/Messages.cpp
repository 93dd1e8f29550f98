#include "platform/ui/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include <deque>

namespace platform::ui {

namespace {

struct ScriptState {
    bool installed = false;
    std::deque<int> answers;
    std::deque<std::function<int(QDialog&)>> dialogs;
    std::vector<ShownMessage> shown;
    std::function<void(const QString&)> unexpected;
};

ScriptState& state()
{
    static ScriptState s;
    return s;
}

int lastButton(int buttons)
{
    for (int b : {NoToAll, Cancel, No, Ignore, Abort, Retry, YesToAll, Yes, Ok})
        if (buttons & b)
            return b;
    return Ok;
}

int singleBits(int buttons)
{
    int n = 0;
    for (int b = 1; b <= NoToAll; b <<= 1)
        if (buttons & b)
            ++n;
    return n;
}

QMessageBox::StandardButton toStandard(int b)
{
    switch (b) {
    case Ok: return QMessageBox::Ok;
    case Cancel: return QMessageBox::Cancel;
    case Yes: return QMessageBox::Yes;
    case No: return QMessageBox::No;
    case Abort: return QMessageBox::Abort;
    case Retry: return QMessageBox::Retry;
    case Ignore: return QMessageBox::Ignore;
    case YesToAll: return QMessageBox::YesToAll;
    case NoToAll: return QMessageBox::NoToAll;
    default: return QMessageBox::NoButton;
    }
}

}  // namespace

int messageBox(const QString& text, Icon icon, int buttons, const QString& title, int defaultButton)
{
    if (buttons == 0)
        buttons = Ok;
    ScriptState& s = state();
    if (s.installed) {
        s.shown.push_back({text, title, icon, buttons});
        if (singleBits(buttons) == 1)
            return buttons;
        if (!s.answers.empty()) {
            const int answer = s.answers.front();
            s.answers.pop_front();
            return answer;
        }
        if (s.unexpected)
            s.unexpected(QStringLiteral("Unexpected question: ") + text);
        return lastButton(buttons);
    }

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::None: break;
    }
    for (int b = 1; b <= NoToAll; b <<= 1) {
        if (!(buttons & b))
            continue;
        QPushButton* button = box.addButton(toStandard(b));
        // The system's users read Portuguese captions.
        switch (b) {
        case Yes: button->setText(QStringLiteral("&Sim")); break;
        case No: button->setText(QStringLiteral("&Não")); break;
        case Cancel: button->setText(QStringLiteral("Cancelar")); break;
        case Abort: button->setText(QStringLiteral("&Abortar")); break;
        case Retry: button->setText(QStringLiteral("&Repetir")); break;
        case Ignore: button->setText(QStringLiteral("&Ignorar")); break;
        case YesToAll: button->setText(QStringLiteral("Sim p/ &Todos")); break;
        case NoToAll: button->setText(QStringLiteral("Nã&o p/ Todos")); break;
        default: break;
        }
        if (b == defaultButton)
            box.setDefaultButton(button);
    }
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (int b = 1; b <= NoToAll; b <<= 1)
        if (toStandard(b) == pressed)
            return b;
    return lastButton(buttons);
}

int execDialog(QDialog& dialog)
{
    ScriptState& s = state();
    if (s.installed) {
        if (!s.dialogs.empty()) {
            auto handler = std::move(s.dialogs.front());
            s.dialogs.pop_front();
            const int result = handler(dialog);
            return result;
        }
        if (s.unexpected)
            s.unexpected(QStringLiteral("Unexpected dialog: ") + dialog.windowTitle());
        return QDialog::Rejected;
    }
    return dialog.exec();
}

void Script::install()
{
    ScriptState& s = state();
    s.installed = true;
    s.answers.clear();
    s.dialogs.clear();
    s.shown.clear();
}

void Script::uninstall() { state().installed = false; }
bool Script::installed() { return state().installed; }
void Script::queueAnswer(int button) { state().answers.push_back(button); }
void Script::queueDialog(std::function<int(QDialog&)> handler) { state().dialogs.push_back(std::move(handler)); }
const std::vector<ShownMessage>& Script::shown() { return state().shown; }
void Script::clearShown() { state().shown.clear(); }
int Script::pendingAnswers() { return int(state().answers.size() + state().dialogs.size()); }
void Script::setUnexpectedHandler(std::function<void(const QString&)> handler) { state().unexpected = std::move(handler); }

}  // namespace platform::ui
