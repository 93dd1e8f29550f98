#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace platform::db {
class Database;
}

// Update context, set at start-up and read by the about box, the error
// report, the support upload and the update entries.
extern QString NomeExecutavel;
extern QString PastaExecutavel;
extern QString NomeBanco;
extern QString PastaUpdate;
extern QString VersaoERP;
extern int ScriptRodado;

// Last-write date and time of a file as "dd/mm/yyyy hh:mm:ss".
QString RetornaDataArquivo(const QString& file);

// Sets the executable and update folders from the database name and the
// server ini in use. The Update folder lies beside the data folder (the
// server ini's folder): /srv/Sistema/Dados/banco.ini gives /srv/Sistema/Update/.
void ConfiguraPastasAtualizacao(const QString& databaseName, const QString& serverIni);

// Reads VersaoERP ("Versao Inicial" when empty) and ScriptRodado from the
// parameter row.
void VerificaVersaoBanco(platform::db::Database& database);

// The update manifest: what the update folder (on the server's share, or on
// the maker's update site) offers, as SHA-256 hashes in the form sha256sum
// writes ("<64 hex digits>  <file name>"), and the current version on a
// line "#versao <version>". Nothing downloaded or found on a share is
// installed or run unless its hash is listed here.
struct ManifestoAtualizacao {
    bool valido = false;  // at least one well-formed hash line
    QString versao;
    QHash<QString, QByteArray> hashes;  // file name (lower case) -> lower-case hex
};
inline const QString kArquivoManifesto = QStringLiteral("manifesto.sha256");
ManifestoAtualizacao LeManifesto(const QByteArray& conteudo);
// Lower-case hex SHA-256 of the file; empty when it cannot be read.
QByteArray HashArquivo(const QString& arquivo);
// True when the manifest lists the file under its name with the file's hash.
bool ArquivoConfere(const ManifestoAtualizacao& manifesto, const QString& arquivo, const QString& nome);

// The start-up decision for the running program against the Update folder.
enum class DecisaoAtualizacao {
    Atual,          // same time stamp, or same content
    Instalar,       // the folder's copy differs and its hash is in the manifest
    NaoVerificado,  // the copy differs but no manifest lists its hash
    SemCopia,       // no copy in the Update folder
};
DecisaoAtualizacao DecideAtualizacaoLocal(const QString& programa, const QString& pastaUpdate);

// The Exec ini left beside a freshly installed copy: "Exec-" + the program's
// name with ".exe" (or, without it, nothing) replaced by ".ini"; and its
// companion "Exec-" + the program's name, which is only ever deleted.
QString ArquivoExecIni();
QString ArquivoExecCompanheiro();

// At start-up, when the Exec ini exists: writes the "Novo ..." launcher
// (in pastaDesktop, the user's desktop when empty), copies the master
// folder's program files for the main program, and deletes the Exec ini.
// The companion file is deleted in every case.
void TrataArquivoExec(const QString& pastaDesktop = {});

// Copies into the Update folder the program files of the master folder
// (key "pastamestre" of section "configuracao" of the Exec ini) that the
// Update folder lacks. A file is copied only when the Update folder's
// manifest lists it with its hash; files already there are never replaced.
// Returns the names copied.
QStringList CopiaExecutaveisPastaMestre(const QString& execIni);

// The updater's arguments (blanks of values written as "§").
QStringList ArgumentosAtualizacaoInicial();
QStringList ArgumentosAtualizacaoConfirmada(int idUsuario);

// The start-up update. Returns true when the program must end now (the
// updater was started, or a required file is missing: already reported).
// Without an updater configured (setting "Programas/Atualizador") the
// workstation is not updated automatically and start-up goes on.
bool ExecutaAtualizacaoAutomatica(platform::db::Database& database);

// The version check against the maker's update site: downloads the
// manifest (base address, "/update/Atualizacao/Quorvel%20Empresa/" and
// manifesto.sha256). "IGUAL" when it names the given version, "DIFERENTE"
// when it names another. A manifest that cannot be fetched or read raises
// ErroVerificacaoVersao: that is "could not check", never "newer". In mode
// "procurar" an "IGUAL" shows the notice.
class ErroVerificacaoVersao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
QString ProcuraNovaVersao(const QString& versao, const QString& modo);
// The manifest of the last successful check.
const ManifestoAtualizacao& UltimoManifestoSite();
// The notice of "IGUAL".
QString TextoSemAtualizacao();

// Fetches the updater from the update site into "oldQuorvelAtualizador.exe"
// and installs it as "QuorvelAtualizador.exe" only when its hash is the
// manifest's; otherwise reports, leaves the installed updater alone and
// returns false.
bool AtualizaAtualizador(const ManifestoAtualizacao& manifesto);
