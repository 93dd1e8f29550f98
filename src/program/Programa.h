#pragma once

#include <QString>
#include <memory>

class TfrmMenuPrincipal;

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

// The program from the login on, as main() starts it and as the tests that
// open screens start it: the logs and the image folders follow the logged-in
// user and the server ini the login used; the main window with its menu
// takes the login; the data modules come with their rules and services; the
// window shows, and its show connects, declares the data modules' fields
// and reads the parameters. The window comes back shown (its show may still
// be queued until the loop runs); `arquivoIniPrograma` empty reads the
// program's own ini. encerra() undoes it.
std::unique_ptr<TfrmMenuPrincipal> inicia(const shell::LoginContext& contexto, const QString& arquivoIniPrograma = {});

// The data modules and the login's sources go, in the program's order. The
// main window is the caller's to free afterwards.
void encerra();

// Declares the fields of every data module, once, on the open connection:
// the main window runs it right after connecting, before anything reads.
void declaraCamposModulos();

// Creates the data modules (after the main window, whose connection their
// datasets use) and installs the areas' rules on them, with the restrictions
// of the user who logged in.
void criaModulosDados(const shell::LoginContext& contexto);

// Frees the data modules, in the order the program frees them, and clears
// the services that pointed at them.
void liberaModulosDados();

}  // namespace programa
