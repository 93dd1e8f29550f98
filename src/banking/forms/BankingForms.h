#pragma once

namespace banking::forms {

// Puts the banking windows behind the buttons of the lower areas that open
// them (the movement form's collection details). Called once at start-up.
void installBankingForms();

}  // namespace banking::forms

namespace banking::forms {

// The remittance generation and cancellation screens of the main menu.
void installRemessaForms();

}  // namespace banking::forms

namespace banking::forms {

// The collection return screen of the main menu.
void installRetornoForms();

}  // namespace banking::forms

namespace banking::forms {

// The electronic payment screens of the main menu (generation, return,
// cancellation, DOC and TED purposes) and the movement form's details of
// an electronic payment.
void installPagamentoEletronicoForms();
// The movement form's details of an electronic payment (payment form -1).
void installDetalhesPagtoEletronico();
// "Finalidades do DOC" and "Finalidades da TED".
void installCadastroFinalidades();

}  // namespace banking::forms
