#pragma once

class TfrmCadastroPessoas;

namespace people::forms {

// Completes the register's groups of operation defaults: the operation-type
// and service searches, the financial motive's and the service's values
// copied into what is still empty, and the electronic payment box whose
// entry-form list and enabled editors follow the payment type (worked out
// again whenever "(4B) Pagamentos" shows or the row changes).
void MontaPadroesOperacao(TfrmCadastroPessoas& tela);

}  // namespace people::forms
