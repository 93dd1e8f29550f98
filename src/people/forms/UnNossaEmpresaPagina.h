#pragma once

class TfrmCadastroPessoas;

namespace people::forms {

// The page "(3E) Nossa empresa" of the people register beyond its plain
// fields: the unlock button's caption, the hints and units beside the
// editors, the message to the tax authority as a memo, and the check of the
// CNPJ authorised to download the NF-e XML as the user leaves its edit (a
// refused number keeps the user there). The fields themselves, their lock
// and the cover for persons outside the category are the register's.
void MontaNossaEmpresa(TfrmCadastroPessoas& tela);

}  // namespace people::forms
