#include "platform/core/Messages.h"

#include "platform/core/Abort.h"

#include <QtGlobal>

#include <deque>

namespace platform::ui {

namespace {

struct GateState {
    MessagePresenter presenter;
    bool scripted = false;
    std::deque<int> answers;
    std::deque<std::function<int(QDialog&)>> dialogs;
    std::vector<ShownMessage> shown;
    std::function<void(const QString&)> unexpected;
};

GateState& state()
{
    static GateState s;
    return s;
}

int singleBits(int buttons)
{
    int n = 0;
    for (int b = 1; b <= NoToAll; b <<= 1)
        if (buttons & b)
            ++n;
    return n;
}

}  // namespace

int safeAnswer(int buttons)
{
    for (int b : {NoToAll, Cancel, No, Ignore, Abort, Retry, YesToAll, Yes, Ok})
        if (buttons & b)
            return b;
    return Ok;
}

void setMessagePresenter(MessagePresenter presenter) { state().presenter = std::move(presenter); }

int messageBox(const QString& text, Icon icon, int buttons, const QString& title, int defaultButton)
{
    if (buttons == 0)
        buttons = Ok;
    GateState& s = state();
    const ShownMessage message{text, title, icon, buttons};
    if (s.scripted) {
        s.shown.push_back(message);
        if (singleBits(buttons) == 1)
            return buttons;
        if (!s.answers.empty()) {
            const int answer = s.answers.front();
            s.answers.pop_front();
            return answer;
        }
        Script::reportUnexpected(QStringLiteral("Unexpected question: ") + text);
        return safeAnswer(buttons);
    }
    if (s.presenter)
        return s.presenter(message, defaultButton);
    // Nobody to ask: the log keeps the text, the action takes the safe way.
    qWarning("%s: %s", qUtf8Printable(title), qUtf8Printable(text));
    return safeAnswer(buttons);
}

void refuse(const QString& text, Icon icon, const QString& title)
{
    messageBox(text, icon, Ok, title);
    throw SilentAbort{};
}

void Script::install()
{
    GateState& s = state();
    s.scripted = true;
    s.answers.clear();
    s.dialogs.clear();
    s.shown.clear();
}

void Script::uninstall() { state().scripted = false; }
bool Script::installed() { return state().scripted; }
void Script::queueAnswer(int button) { state().answers.push_back(button); }
void Script::queueDialog(std::function<int(QDialog&)> handler) { state().dialogs.push_back(std::move(handler)); }
const std::vector<ShownMessage>& Script::shown() { return state().shown; }
void Script::clearShown() { state().shown.clear(); }
int Script::pendingAnswers() { return int(state().answers.size() + state().dialogs.size()); }
void Script::setUnexpectedHandler(std::function<void(const QString&)> handler) { state().unexpected = std::move(handler); }

std::function<int(QDialog&)> Script::takeDialog()
{
    GateState& s = state();
    if (s.dialogs.empty())
        return {};
    auto handler = std::move(s.dialogs.front());
    s.dialogs.pop_front();
    return handler;
}

void Script::reportUnexpected(const QString& what)
{
    if (state().unexpected)
        state().unexpected(what);
}

}  // namespace platform::ui
