#pragma once

namespace shared::forms {

// Registers the windows behind the routines that rules call without knowing
// of widgets: message boxes, the acknowledgement dialog and the two progress
// windows. The program calls it once its QApplication exists; form tests too.
void installSharedForms();

}  // namespace shared::forms
