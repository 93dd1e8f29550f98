#pragma once

class TfrmCadastroPessoas;

namespace people::forms {

// The four buttons beside the price-table lookup of "(2E) Operações
// Comerciais": create a table for the person, add products to it, consult
// it, and remove it from the person. With a table, create is off and the
// other three on; without one, the reverse.
void MontaTabelaPrecoPessoa(TfrmCadastroPessoas& tela);

}  // namespace people::forms
