#pragma once

namespace exchange::forms {

// Registers the windows the fiscal-document exchange rules show: the
// acknowledgement box of the contingency resend and the transmitter settings
// of a company (TfrmConfiguracoesUninfe), the NF-e details and follow-up,
// the cancellation, the print confirmation, the send log and the number
// recovery. The program calls it once.
void installExchangeForms();

}  // namespace exchange::forms
