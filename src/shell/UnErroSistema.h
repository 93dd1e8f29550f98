#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform::db {
class Transaction;
class Query;
}

// What the error screen makes of an error: the classification of the
// engine's and the framework's texts, the warnings log, the report to
// support and the end of the program after an unsafe error. The screen
// itself is shell/forms/UnErroSistema.h.

namespace shell {

// What the classification table made of an error message.
struct ErrorClassification {
    QString mensagem;           // the text for mmErro (the message itself when no row matched)
    QString solucao;            // the text for mmSolucao; empty keeps the design text
    bool tratado = false;       // an expected condition: explained, never reported
    bool encerrar = false;      // the connection or the process is no longer safe
    bool mostrarTodos = false;  // the active register reloads its records ("Todos")
};

// The database's knowledge of an index, for the duplicate-value rows: the
// index names and the field names of rdb$index_segments for that index.
struct IndexLookup {
    std::function<QStringList(const QString& indexName)> indexNames;
    std::function<QStringList(const QString& indexName)> fieldNames;
};

// The lookups run on the given query (the index name travels as a parameter).
IndexLookup databaseIndexLookup(platform::db::Query& query);

// Applies the fixed, ordered table of database and framework texts to an
// error message. Without lookups the duplicate-value rows never match.
ErrorClassification ClassificaErro(const QString& message, const IndexLookup& lookup = {});

// The characters between the first and the second apostrophe; empty when
// the text has fewer than two.
QString RetornaTextoEntreAspas(const QString& texto);

// The warnings log of the data folder: "Avisos do Sistema.log".
QString warningsLogPath(const QString& dataFolder);
// Appends one line to the warnings log; a new file starts with its three
// header lines. The file is never read and rewritten, so lines written by
// another workstation meanwhile stay. Returns false when it cannot be written
// (a link in the file's place or the folder's is refused; `error` says so).
bool appendWarningsLog(const QString& dataFolder, const QString& line, QString* error = nullptr);

// Where and as whom the error report is sent. Configuration of the maker,
// empty by default and never compiled in: section [Suporte] of the
// workstation's own program ini (never the server ini, which lies on the
// share where others can change it), keys "servidor_smtp" ("host" or "host:port", implicit TLS, 465 by
// default), "email" (the support mailbox, sender and recipient), "senha"
// and, for a server with a private certificate authority, "certificado"
// (its file). The server's certificate is always verified.
struct ErrorReportSettings {
    QString smtpServer;
    QString mailbox;
    QString password;
    QString caFile;
    bool configured() const { return !smtpServer.isEmpty() && !mailbox.isEmpty() && !password.isEmpty(); }
};
ErrorReportSettings& errorReportSettings();
// Reads the settings from that ini file (a missing file leaves them empty).
void loadErrorReportSettings(const QString& iniPath);

enum class ErrorReportResult { NotSent, LoginRefused, Failed, Sent };
// Sends the error report from the support mailbox to itself. Not sent while
// the settings are incomplete (they are read from the program ini the
// first time; [Suporte] mailbox keys found in the server ini are ignored
// and the user is warned once a run); LoginRefused when the server refuses the mailbox's login,
// Failed when it cannot be reached or refuses the message.
ErrorReportResult sendErrorReport(const QString& subject, const QString& body);
// True when the server ini holds mailbox keys of [Suporte] (which are ignored).
bool ignoresSharedMailboxSettings(const QString& serverIni);

// The step that ends the program after an unsafe error; tests replace it.
// Returns the previous one.
std::function<void()> setEndProgram(std::function<void()> endProgram);
// Runs the step that ends the program.
void encerraPrograma();

// The texts the screen shows beside a classification.
extern const QString kSolucaoPadrao;
extern const QString kRelatorioEnviado;
// The restart text when no report went out (the mailbox not configured, or
// the sending failed): it asks the user to reach the support himself.
extern const QString kRelatorioNaoEnviado;

// Whether the main window's error handler opens the error screen (the
// program turns it on at start) or shows the plain message box. Returns the
// previous setting.
bool setErrorScreenEnabled(bool enabled);
bool errorScreenEnabled();

// The firm's name for the report's subject (the parameters' first row);
// empty without parameters.
QString NomeEmpresaRelatorio(platform::db::Transaction& tr);

}  // namespace shell
