#pragma once

namespace shell::forms {

// Registers the modal record searches of the shell behind the shared
// launchers (SelecionaMotivoFinanceiro, SelecionaCentroCusto,
// SelecionaNaturezaOperacao, SelecionaServico), the person search behind
// SelecionaPessoa and the folder-browse dialog behind SelecionaPasta. The
// program calls it once its QApplication exists; form tests too.
void installSearchDialogs();

}  // namespace shell::forms
