#pragma once

namespace exchange::forms {

// Registers the windows the fiscal-document exchange rules show: the
// acknowledgement box of the contingency resend and the transmitter settings
// of a company (TfrmConfiguracoesUninfe). The program calls it once.
void installExchangeForms();

}  // namespace exchange::forms
