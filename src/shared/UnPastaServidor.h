#pragma once

#include <QString>

// The server's data folder, the connection marker kept in it and the start
// of the assistant program.

// The folder of the server ini in use (the one the start-up found, else the
// one the program ini names in "IniServidor/nomearquivo"), ending in "/";
// without either, "Dados/" beside the program's folder. A named ini or a
// folder that does not exist is reported and the program asked to end
// (which happens when the event loop next runs: the caller still gets the
// path).
QString RetornaPastaDadosServidor();

// Rewrites "Conectado.txt" of the data folder with the one word; a folder
// or file that cannot be written is reported and nothing else happens.
// False when it was not written.
bool GravaArquivoConectado(const QString& estado);
bool GravaDesconectar();

// Starts the assistant program (setting "Programas/Assistente", a command;
// empty: the assistant is not installed on this platform and nothing
// starts) with the user code as its one argument, unless it runs already.
// True when it was started.
bool ExecutaAssistente(int codusuario);
