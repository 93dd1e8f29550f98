#pragma once

namespace people::forms {

// Registers the people screens (the people register) under the class names
// the menu uses. The program calls it at start-up; screen tests too.
void installPeopleForms();

// Registers the contacts form, the cities register, the small registers of
// the people subsystem and the photo viewer.
void installPeopleRegisterForms();

// The task agenda, the task registers and the bulk person update.
void installAgendaTarefasForms();
void installTarefasRegisterForms();
void installAlteraVendedorClienteForms();
// "Enviar SMS" and "Importar Tabela de Cidades do IBGE".
void installEnviarSMSCidades();

}  // namespace people::forms
