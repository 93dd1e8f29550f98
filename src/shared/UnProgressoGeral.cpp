/*
 * Drives the window of the general progress through a single slot, which every function here
 * shares.
 */
#include "shared/UnProgressoGeral.h"

TfrmProgressoGeral::TfrmProgressoGeral(QWidget* parent)
    : shared::ProgressWindow(QStringLiteral("frmProgressoGeral"), parent)
{
}

namespace {

shared::ProgressSlot& generalSlot()
{
    static shared::ProgressSlot slot;
    return slot;
}

}  // namespace

TfrmProgressoGeral* frmProgressoGeral()
{
    // The cast holds because the slot is filled only by MostraProgressoGeral, with this very type;
    // showing another window type there would break it.
    return static_cast<TfrmProgressoGeral*>(generalSlot().window());
}

void MostraProgressoGeral()
{
    generalSlot().show(new TfrmProgressoGeral, true);
}

void IniciaProgressoGeral(const QString& caption, const QString& title, const QString& footer, int minimum,
                          int maximum)
{
    generalSlot().setUp(caption, title, footer, minimum, maximum);
}

void IncrementaProgressoGeral()
{
    generalSlot().step();
}

void FechaProgressoGeral()
{
    generalSlot().close();
}
