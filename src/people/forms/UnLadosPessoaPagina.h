#pragma once

class TfrmCadastroPessoas;

namespace people::forms {

// The register's side records and small registers:
// - "(4E) Cidades Atendidas": the cities the person serves, added from the
//   city list ("&Incluir (3)" or Enter on the list) and removed
//   ("&Excluir (3)");
// - "(4G) Contabilidade": the person's accounting codes per own company,
//   edited in their form ("&Incluir (4)", "&Alterar (4)" or a double click)
//   and deleted after a question ("&Excluir (4)");
// - on "5. Ações", the small registers behind the register's lists, opened
//   for a new row ("Incluir ...") or on the person's value ("Consultar ...").
// The buttons of both groups stay locked with their group until its
// "Alterar" is pressed.
void MontaLadosPessoa(TfrmCadastroPessoas& tela);

}  // namespace people::forms
