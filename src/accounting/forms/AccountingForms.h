#pragma once

namespace accounting::forms {

// Registers the accounting screens under the class names the main menu
// holds.
void installAccountingForms();

}  // namespace accounting::forms
