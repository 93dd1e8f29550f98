#pragma once

namespace shell::forms {

// Registers the administrator's screens (users, groups, rights editor,
// login log) and installs the administrator-authorisation dialog for the
// CPF/CNPJ policy. Called once by the program at start-up.
void installAdministradorForms();

}  // namespace shell::forms
