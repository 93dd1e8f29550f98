#pragma once

#include <QString>
#include <QStringList>

// Statement batches carried from the maker to the customers' databases:
// plain text, each statement ended by ";;", line breaks meaningless. Only
// the maker's support user may run one; a run is one unit of work (every
// statement or none) and is written to the event log either way.

namespace shell {

// The event under which batch runs are logged.
constexpr int kEventoLoteSql = 950;
// The built-in support user, the only one who runs batches.
constexpr int kUsuarioSuporte = -2;

// The statements of a batch text: line breaks become blanks, the text is cut
// at each ";;", and blank pieces are dropped. A text without ";;" is one
// statement.
QStringList DivideLoteSql(const QString& texto);

// Runs the statements in order on one transaction of the main connection
// and commits them together; the first failure rolls back what is not yet
// committed and is raised with the engine's text. A statement that changes
// the structure (create, alter, drop, recreate...) is committed as it runs,
// with the statements before it: the engine lets the statements after it use
// the new metadata only once committed. The run (file, user, statement count
// and, on failure, which statement failed, why and up to which one the batch
// stays written) goes to the event log. Refused without running anything: a
// user other than the support user, and a batch holding transaction control
// (commit, rollback, savepoints), which would break the unit of work.
void ExecutaLoteSql(const QStringList& instrucoes, const QString& nomeArquivo, int usuario);

// Whether the statement changes the structure of the database, and whether
// a batch holds one: the confirmation then says it is committed as it runs.
bool AlteraEstrutura(const QString& instrucao);
bool LoteAlteraEstrutura(const QStringList& instrucoes);

// The batch that brings another database's catalogue of screens and buttons
// up to this one's master registrations (negative keys) of applications 1 to
// 3, moves its grants onto them and drops the screens no longer registered;
// with apenasModificados only the rows marked new or changed, with
// desmarcarModificados the statements that clear those marks at the end.
// Texts are written quoted (apostrophes doubled); nothing changes here.
QStringList GeraLoteFormulariosComponentes(bool apenasModificados, bool desmarcarModificados);

// Counts of screens and buttons of applications 1 to 3 marked new or changed.
int ContaFormulariosModificados();
int ContaComponentesModificados();

}  // namespace shell

namespace shell {

// The batch file as the system keeps it: Latin-1, lines ended by CR LF. The
// file is replaced whole, or left as it was when writing fails.
void GravaArquivoLote(const QStringList& linhas, const QString& caminho);
QString LeArquivoLote(const QString& caminho);

}  // namespace shell
