#pragma once

#include "shared/UnProgresso.h"

// The general progress window: a twin of the progress window with its own
// reference, so that two progress windows can be on screen at once. Reports,
// price lists, imports and exports of the whole application use it.

class TfrmProgressoGeral : public shared::ProgressWindow {
    Q_OBJECT
public:
    explicit TfrmProgressoGeral(QWidget* parent = nullptr);
};

// The shown general progress window, or null while there is none.
TfrmProgressoGeral* frmProgressoGeral();

// Creates the general progress window (closing one left from before), shows
// it without blocking and brings it to the front.
void MostraProgressoGeral();
// Sets the window up for a phase: caption, title, footer, then the range;
// a new call restarts the gauge on the new range.
void IniciaProgressoGeral(const QString& caption, const QString& title, const QString& footer, int minimum,
                          int maximum);
// Advances the gauge by one and repaints it.
void IncrementaProgressoGeral();
// Closes the window, which frees itself and empties the reference.
void FechaProgressoGeral();
