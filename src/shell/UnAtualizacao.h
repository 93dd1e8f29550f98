#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace platform::db {
class Transaction;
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

// The version as a caption shows it: "Versão 3.10"; a database that has not
// recorded one yet ("Versao Inicial") shows "Versão Inicial".
QString TextoVersaoERP(const QString& versao);

// Reads VersaoERP ("Versao Inicial" when empty) and ScriptRodado from the
// parameter row.
void VerificaVersaoBanco(platform::db::Database& database);

// The update manifest: what the update folder (on the server's share, or on
// the maker's update site) offers, as SHA-256 hashes in the form sha256sum
// writes ("<64 hex digits>  <file name>"), the current version on a line
// "#versao <version>", and as its last line "#assinatura <base64>": the
// maker's Ed25519 signature of every byte before that line. The signature
// is checked against the public key built into the program before anything
// else is read; a manifest without it, with a wrong one, or listing a name
// that is not a plain file name is not valid. Nothing downloaded or found on
// a share is installed or run unless a valid manifest lists its hash.
struct ManifestoAtualizacao {
    bool valido = false;  // signed, and at least one well-formed hash line
    QString versao;
    QHash<QString, QByteArray> hashes;  // file name (lower case) -> lower-case hex
    QStringList arquivos;               // the names as listed, in order
};
inline const QString kArquivoManifesto = QStringLiteral("manifesto.sha256");
// Largest manifest read (a list of names and hashes).
inline constexpr qint64 kLimiteManifesto = 1024 * 1024;

// The maker's public key (32 bytes) the manifests are checked with: the one
// built into the program, or the one a test put in its place. Without a key
// no manifest is valid and nothing is ever installed.
QByteArray ChavePublicaAtualizacao();
void DefineChavePublicaAtualizacao(const QByteArray& chave);  // for tests; empty restores the built-in one

ManifestoAtualizacao LeManifesto(const QByteArray& conteudo, const QByteArray& chave = ChavePublicaAtualizacao());
// Reads and checks the manifest of a folder on a share (never through a
// link, at most kLimiteManifesto bytes).
ManifestoAtualizacao LeManifestoPasta(const QString& pasta);
// Lower-case hex SHA-256 of the file; empty when it cannot be read.
QByteArray HashArquivo(const QString& arquivo);
// True when the manifest lists the file under its name with the file's hash.
bool ArquivoConfere(const ManifestoAtualizacao& manifesto, const QString& arquivo, const QString& nome);

// The start-up decision for the running program against the Update folder.
enum class DecisaoAtualizacao {
    Atual,          // the running program is the one the manifest lists
    Instalar,       // every listed file copied and verified in a local folder
    NaoVerificado,  // no valid manifest, or a copy that does not match it
    SemCopia,       // a listed file is missing: no update
    Anterior,       // the manifest's version is older than VersaoERP (or has none): never installed
};
struct PreparoAtualizacao {
    DecisaoAtualizacao decisao = DecisaoAtualizacao::NaoVerificado;
    // With Instalar: a private local folder (owner-only rights) holding
    // exactly the listed files, each copied from the share and verified
    // there; the updater installs from it and nothing reads the share again.
    QString pastaLocal;
    QString motivo;  // why not, for the message
};
// Versions as the manifests write them: runs of digits compared as numbers,
// the text between them as text ("3.10 b" > "3.10" > "3.9"). <0, 0, >0.
int ComparaVersoes(const QString& a, const QString& b);
// True when the version holds a number ("Versao Inicial" does not: nothing
// is known of the version in use, and no version is refused as older).
bool VersaoConhecida(const QString& versao);

// The running system's version is VersaoERP: a manifest of an older
// version is refused (Anterior), one of the same version installs only
// over a program that differs from the listed one.
// `forcar`: prepare the local copy even when the running program is current.
// `base`: where the private folder is made (the system's temporary folder
// when empty).
PreparoAtualizacao PreparaAtualizacaoLocal(const QString& programa, const QString& pastaUpdate, bool forcar = false,
                                           const QString& base = {});
// Removes a local folder the preparation made (nothing for an empty or
// relative path, which would name the working folder).
void DescartaAtualizacaoLocal(const QString& pastaLocal);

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
// signed manifest lists it with its hash; links are skipped, files (or
// links) already there are never replaced. Returns the names copied.
QStringList CopiaExecutaveisPastaMestre(const QString& execIni);

// Why the configured updater (setting "Programas/Atualizador") may not be
// started; empty when it may. It must be named by an absolute path to a
// file of this computer (not on the share, nor on any network mount), owned
// by its user (or the system) with the folder it lies in, neither writable
// by others, and be the updater the signed manifest lists: its hash equal
// to that of the copy verified into `pastaLocal`.
QString RecusaAtualizador(const QString& pastaLocal);

// The updater's arguments (blanks of values written as "§"); `origem` is
// the verified local folder the updater installs from ("@M").
QStringList ArgumentosAtualizacaoInicial(const QString& origem);
QStringList ArgumentosAtualizacaoConfirmada(const QString& origem, int idUsuario);

// The start-up update. Returns true when the program must end now (the
// updater was started with a verified local copy). Without an updater
// configured (setting "Programas/Atualizador") the workstation is not
// updated automatically; a copy that cannot be verified is reported and a
// missing one means no update: start-up goes on in every such case.
bool ExecutaAtualizacaoAutomatica(platform::db::Database& database);

// The version check against the maker's update site: reads the manifest
// (base address, "/update/Atualizacao/Quorvel%20Empresa/" and
// manifesto.sha256) into memory. "IGUAL" when it names the given version,
// "DIFERENTE" when it names a newer one (an older one is "IGUAL": nothing
// new). A manifest that cannot be fetched, is
// too large or is not validly signed raises ErroVerificacaoVersao: that is
// "could not check", never "newer". In mode "procurar" an "IGUAL" shows the
// notice.
class ErroVerificacaoVersao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
QString ProcuraNovaVersao(const QString& versao, const QString& modo);
// The manifest of the last successful check.
const ManifestoAtualizacao& UltimoManifestoSite();
// The notice of "IGUAL".
QString TextoSemAtualizacao();

// Fetches the updater from the update site into a private local folder and,
// only when its hash is the signed manifest's, installs it in the Update
// folder as "QuorvelAtualizador.exe" (a fresh "oldQuorvelAtualizador.exe"
// made exclusively, then one rename that replaces no file or link);
// otherwise reports, leaves the installed updater alone and returns false.
bool AtualizaAtualizador(const ManifestoAtualizacao& manifesto);

// The programs attached to the database now, from the monitoring tables:
// the remote address and the program's file name (its path dropped).
struct AplicativoConectado {
    QString endereco;
    QString programa;
};
QList<AplicativoConectado> AplicativosConectados(platform::db::Transaction& tr);
