#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QString>

// The start-up ini files: the program ini beside the executable names the
// server ini, which gives the server, folder and file of the database.

// The program ini: the executable's path followed by ".ini".
QString ArquivoIniPrograma();

// Section "IniServidor", key "nomearquivo" of the program ini.
QString LeNomeArquivoIniServidor(const QString& programIni);
void GravaNomeArquivoIniServidor(const QString& programIni, const QString& serverIni);

struct DadosServidor {
    QString servidor;
    QString path;
    QString name;
    // The database account. Keys "usuario" and "senha" of the same section;
    // the environment's ISC_USER / ISC_PASSWORD take precedence, so a
    // workstation need not keep the password in a file. Without either the
    // user is empty: a server is then not connected to (RecusaSemUsuario),
    // the embedded engine is opened as SYSDBA.
    QString usuario;
    QString senha;
    int lockTimeout = 0;  // key "lock_timeout", seconds; 0 (absent, not a number): the default
    // Key "paginas_cache": the pages of the engine's cache the program asks
    // for (at most platform::db::kMaxPageBuffers). Absent or not a number:
    // -1, the default (kEmbeddedPageBuffers on the embedded engine; on a
    // server, the server's own configuration); 0: the engine's own.
    int paginasCache = -1;
};

DadosServidor LeIniServidor(const QString& serverIni);

// True when the program reaches a database server (not the embedded
// engine) with Firebird's administrator account SYSDBA: the firm should
// give the program a Firebird user of its own. The warning's text.
bool ConectaComoSysdbaNoServidor(const DadosServidor& dados);
QString TextoAvisoSysdba();
// The refusal at login when a server is named but no user (neither the
// ini's "usuario" nor ISC_USER): never SYSDBA by default. Empty otherwise.
QString RecusaSemUsuario(const DadosServidor& dados);

// "servidor" + ":" + "path" + "name", or "path" + "name" without a server.
QString MontaStringConexao(const QString& servidor, const QString& path, const QString& name);
// The connection string as this machine opens it (local paths in its own
// separators).
QString StringConexaoLocal(const DadosServidor& dados);
platform::db::ConnectOptions OpcoesConexao(const DadosServidor& dados);

// The database file beside the server ini under the ini's base name (".GDB"
// tried first, then ".FDB"); empty when neither exists.
QString BancoAoLadoDoIni(const QString& serverIni);
// The two names tried, for the message.
QStringList BancosProcuradosAoLadoDoIni(const QString& serverIni);

// The backup-age warning of "IBUtil.INI": the number of days since the last
// backup when the warning is on and the age reached "DiasMensagem", or -1.
// Values that do not read as a number or a date (dd/mm/yyyy) give -1.
int DiasBackupDesatualizado(const QString& ibutilIni, const QDate& hoje);
