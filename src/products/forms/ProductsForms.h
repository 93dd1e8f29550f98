#pragma once

namespace products::forms {

// Registers the products screens under the class names the menu uses. The
// program calls it at start-up; screen tests too.
void installProductsForms();
// The price tables register and the product's technical sheet.
void installPrecosForms();
// "Selecionar Produtos".
void installSelecionarProdutos();
// The price workbook dialogs (products/forms/UnImportacoesPrecoDialogos).
void installImportacoesPreco();

}  // namespace products::forms
