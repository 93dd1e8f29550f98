#pragma once

namespace exchange::forms {

// Registers the windows the fiscal-document exchange rules show: the
// acknowledgement box of the contingency resend. The program calls it once.
void installExchangeForms();

}  // namespace exchange::forms
