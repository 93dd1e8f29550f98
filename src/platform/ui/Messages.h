#pragma once

// The widget side of the message gate: the presenter that shows message
// boxes, and the runner of modal dialogs that tests drive by script.

#include "platform/core/Messages.h"

namespace platform::ui {

// Registers the QMessageBox presenter with the gate; the program calls it
// once its QApplication exists.
void installMessageBoxes();

// Runs a modal dialog through the same gate, so a test can drive it.
int execDialog(QDialog& dialog);

}  // namespace platform::ui
