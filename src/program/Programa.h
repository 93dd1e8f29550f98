#pragma once

namespace shell {
struct LoginContext;
}

// How the program is put together: every area's screens registered, and,
// once a user has logged in, the data modules with the rules each area
// installs on them. The program runs these in main(); the tests that open
// the screens as the program does run the same.
namespace programa {

// Registers the screens, dialogs and services of every area.
void instalaTelas();

// Creates the data modules (after the main window, whose connection their
// datasets use) and installs the areas' rules on them, with the restrictions
// of the user who logged in.
void criaModulosDados(const shell::LoginContext& contexto);

// Frees the data modules, in the order the program frees them, and clears
// the services that pointed at them.
void liberaModulosDados();

}  // namespace programa
