#pragma once

#include "shared/UnProgresso.h"

// The general progress: a twin of the process progress with its own window,
// so that two can be on screen at once. Reports, price lists, imports and
// exports of the whole application use it.

// Shows the general progress (closing one left from before) and brings it
// to the front.
void MostraProgressoGeral();
// Sets it up for a phase: caption, title, footer, then the range; a new call
// restarts the gauge on the new range.
void IniciaProgressoGeral(const QString& caption, const QString& title, const QString& footer, int minimum,
                          int maximum);
// Advances the gauge by one.
void IncrementaProgressoGeral();
// Closes the general progress.
void FechaProgressoGeral();
