#pragma once

class QLineEdit;
class QObject;
class TfrmCadastroPessoas;

namespace people::forms {

// Ties the checks of the identifying fields to the people register's
// editors: the CPF and CNPJ edits of the documentation pages (the number
// checked with the duplicate policy as the user leaves them, the CNPJ
// edit taking digits, letters and the clipboard keys only), the state
// registration of a legal person with its state (checked as the user
// leaves either edit having typed in it; the number stays), the name and
// the short name. A refused value keeps the user in its edit.
void LigaVerificacoesDocumento(TfrmCadastroPessoas* tela);

// The key filter of the CNPJ edit: Ctrl+C, Backspace, Tab, Ctrl+V, Ctrl+X,
// digits and letters pass (letters raised to capitals); Ctrl+V also puts
// the clipboard's letters and digits into NO_CNPJ_CPF, the person put into
// edit. Installed by LigaVerificacoesDocumento; public for the tests.
QObject* filtroTeclasCNPJ(QLineEdit* edit);

}  // namespace people::forms
