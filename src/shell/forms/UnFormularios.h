#pragma once

#include <QPointer>
#include <QString>

class QWidget;

// Utilities over the screens open in the main window.

// True when an open screen has that name (whatever the letter case); with
// `mostra` that screen comes to the front. With several of that name the
// one furthest back counts. The class is not used: screens are known by
// name.
bool FormularioAberto(const QString& classe, const QString& nome, bool mostra);

// Opens or reopens a register held in `referencia`. The old instance goes
// first; a pending edit in it is saved before (a save that fails stops here
// and the old instance stays). Mode 1 opens the screen plainly (on a new
// record); mode 2 opens it on the record whose `campoChave` is `valorChave`
// (with a key of 0, as with any other mode, the old instance only goes).
// The main window's record request is empty afterwards in every case.
void AbreFormulario(const QString& classe, QPointer<QWidget>& referencia, int modo, const QString& campoChave = {},
                    int valorChave = 0);

