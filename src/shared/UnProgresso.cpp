/*
 * Passes the progress calls of long processes on to the display registered for their kind. Two
 * independent slots hold the registrations, and every call goes through one helper that looks up
 * the slot at that moment, so a display may be registered, replaced or removed between calls.
 */
#include "shared/UnProgresso.h"
#include "shared/UnProgressoGeral.h"

namespace shared {

namespace {

ProgressDisplay*& displaySlot(ProgressKind kind)
{
    // Returned by reference so that registering can assign to the slot itself. The pointers are
    // not owned: a display has to be unregistered with null before it is destroyed, or the next
    // call would reach a dead object.
    static ProgressDisplay* process = nullptr;
    static ProgressDisplay* general = nullptr;
    return kind == ProgressKind::Process ? process : general;
}

template <typename Action>
void onDisplay(ProgressKind kind, Action action)
{
    if (ProgressDisplay* display = displaySlot(kind))
        action(*display);
}

}  // namespace

void setProgressDisplay(ProgressKind kind, ProgressDisplay* display) { displaySlot(kind) = display; }
ProgressDisplay* progressDisplay(ProgressKind kind) { return displaySlot(kind); }

}  // namespace shared

using shared::ProgressDisplay;
using shared::ProgressKind;

void MostraProgresso() { shared::onDisplay(ProgressKind::Process, [](ProgressDisplay& d) { d.show(); }); }

void IniciaProgresso(const QString& caption, const QString& title, const QString& footer, int minimum, int maximum)
{
    // Capturing by reference is enough, as the action runs before this call returns.
    shared::onDisplay(ProgressKind::Process,
                      [&](ProgressDisplay& d) { d.setUp(caption, title, footer, minimum, maximum); });
}

void IncrementaProgresso() { shared::onDisplay(ProgressKind::Process, [](ProgressDisplay& d) { d.step(); }); }
void AtualizaRodapeProgresso(const QString& footer)
{
    shared::onDisplay(ProgressKind::Process, [&](ProgressDisplay& d) { d.setFooter(footer); });
}
void FechaProgresso() { shared::onDisplay(ProgressKind::Process, [](ProgressDisplay& d) { d.close(); }); }

void MostraProgressoGeral() { shared::onDisplay(ProgressKind::General, [](ProgressDisplay& d) { d.show(); }); }

void IniciaProgressoGeral(const QString& caption, const QString& title, const QString& footer, int minimum,
                          int maximum)
{
    shared::onDisplay(ProgressKind::General,
                      [&](ProgressDisplay& d) { d.setUp(caption, title, footer, minimum, maximum); });
}

void IncrementaProgressoGeral() { shared::onDisplay(ProgressKind::General, [](ProgressDisplay& d) { d.step(); }); }
void FechaProgressoGeral() { shared::onDisplay(ProgressKind::General, [](ProgressDisplay& d) { d.close(); }); }
