#pragma once

class TfrmCadastroPessoas;

namespace people::forms {

// Completes the register's group "(2C) Situação de Crédito": the credit
// used and available, the validation for the configured days (which works
// while the group is locked) and the client's balance per own company with
// its total. The figures are read again whenever the group is shown, the
// row changes while it shows, or the limit is left.
void MontaSituacaoCredito(TfrmCadastroPessoas& tela);

}  // namespace people::forms
