#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// Files on the shared folders. Whoever can write a share can plant a
// symbolic link where the program expects a file; these routines never
// follow one, so nothing is read from or written to a place outside the
// folder the program meant.
namespace shared {

// The regular files of the folder (no links, no folders), by name.
QStringList arquivosSemLinks(const QString& pasta);
// Reads a regular file, opened without following a link, of at most
// `limite` bytes. False (and `erro` set when given) otherwise.
bool leArquivoSemLink(const QString& arquivo, qint64 limite, QByteArray& dados, QString* erro = nullptr);
// Copies a regular file (opened without following a link) into a new file
// `destino`, created exclusively with owner-only rights (readable by all
// with `legivel`, for a file other workstations read): an existing name, a
// link included, fails. A failed copy leaves no destination behind.
bool copiaSemLink(const QString& origem, const QString& destino, QString* erro = nullptr, bool legivel = false);
// Installs `origem` under the name `destino` of the same file system by one
// atomic rename that fails when `destino` exists, as a file or as a link;
// there is no copy in its place.
bool instalaSemSubstituir(const QString& origem, const QString& destino, QString* erro = nullptr);

}  // namespace shared
