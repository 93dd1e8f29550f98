#pragma once

namespace fiscal::forms {

// Registers the fiscal screens (the ICMS registers) with the shell.
void installFiscalForms();

}  // namespace fiscal::forms
