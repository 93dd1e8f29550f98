#pragma once

namespace shell::forms {

// Registers the modal record searches of the shell behind the shared
// launchers (SelecionaMotivoFinanceiro, SelecionaCentroCusto,
// SelecionaNaturezaOperacao, SelecionaServico). The program calls it once its
// QApplication exists; form tests too.
void installSearchDialogs();

}  // namespace shell::forms
