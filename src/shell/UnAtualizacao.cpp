/*
 * Decides whether the installed program is to be replaced by the copy in the Update folder, and
 * starts an external updater to do it. ConfiguraPastasAtualizacao fills the global names and
 * folders the other routines read, so it comes first. ExecutaAtualizacaoAutomatica then reads the
 * version in use, has PreparaAtualizacaoLocal verify the files against the signed manifest in a
 * local folder, lets RecusaAtualizador check the updater, and starts it on that folder.
 * Separately, ProcuraNovaVersao fetches the site's manifest, and AtualizaAtualizador uses a
 * manifest to put a new updater in the Update folder.
 */
#include "shell/UnAtualizacao.h"
#include "platform/db/Sql.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "shared/UnPastaServidor.h"
#include "shared/UnShell.h"
#include "shared/UnWeb.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <sodium.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

// VersaoERP and ScriptRodado come from VerificaVersaoBanco, the others from
// ConfiguraPastasAtualizacao. An empty VersaoERP counts as unknown, and PreparaAtualizacaoLocal
// then compares no versions, so the database has to be read before it.
QString NomeExecutavel;
QString PastaExecutavel;
QString NomeBanco;
QString PastaUpdate;
QString VersaoERP;
int ScriptRodado = 0;

namespace {

// Already percent-encoded, because it is joined to the site's address as it stands.
const QString kCaminhoSite = QStringLiteral("/update/Atualizacao/Quorvel%20Empresa/");
const QString kAtualizador = QStringLiteral("QuorvelAtualizador.exe");
// The name a new updater bears in the Update folder until its hash has been checked there.
const QString kAtualizadorNovo = QStringLiteral("oldQuorvelAtualizador.exe");

// The maker's Ed25519 public key, hex. The key pair is made at release time
// (scripts/sign-update keygen), the private half kept off the repository;
// the public half printed by that command goes here. Empty: no manifest is
// valid and no workstation is updated.
const char* const kChavePublicaHex = "";

// A key set at run time, which ChavePublicaAtualizacao prefers to the built-in one.
QByteArray& chaveDefinida()
{
    static QByteArray chave;
    return chave;
}

// A name that stays inside the folder it is looked up in.
bool nomeArquivoSimples(const QString& nome)
{
    // The backslash is refused as well as the slash, whatever the platform takes as separator. A
    // null character would end the name early once it reaches a system call.
    return !nome.isEmpty() && !nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\'))
           && nome != QLatin1String(".") && nome != QLatin1String("..") && !nome.contains(QChar(0));
}

// The bytes the signature covers and the signature, when the last line is
// "#assinatura <base64 of 64 bytes>".
bool separaAssinatura(const QByteArray& conteudo, QByteArray& corpo, QByteArray& assinatura)
{
    // Line ends and spaces after the signature are dropped from a working copy only, so a final
    // newline does not make the last line look empty.
    QByteArray texto = conteudo;
    while (texto.endsWith('\n') || texto.endsWith('\r') || texto.endsWith(' '))
        texto.chop(1);
    // With a single line there is no break and the index is -1: the whole text is then the last
    // line and the signed body is empty.
    const qsizetype quebra = texto.lastIndexOf('\n');
    const QByteArray ultima = texto.mid(quebra + 1);
    static const QByteArray marca = "#assinatura ";
    if (!ultima.startsWith(marca))
        return false;
    const auto decodificado =
        QByteArray::fromBase64Encoding(ultima.mid(marca.size()).trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    // The verifying call takes a bare pointer and reads crypto_sign_BYTES from it, so the length
    // has to be settled here.
    if (!decodificado || decodificado.decoded.size() != qsizetype(crypto_sign_BYTES))
        return false;
    // Cut from the untouched input and including the line break before the signature line: for
    // "a\n#assinatura ..." the body is "a\n". Changing a single byte of it, a line ending
    // included, makes the verification fail.
    corpo = conteudo.left(quebra + 1);
    assinatura = decodificado.decoded;
    return true;
}

ManifestoAtualizacao& ultimoManifesto()
{
    static ManifestoAtualizacao m;
    return m;
}

// Puts a section sign in place of each space, so an argument holds no spaces: "/opt/Minha Loja"
// becomes "/opt/Minha§Loja".
QString semBrancos(QString s) { return s.replace(QLatin1Char(' '), QChar(0x00A7)); }

QString semBarraFinal(QString s)
{
    // Stops at one character so that the root "/" survives; "/dados//" becomes "/dados".
    while (s.size() > 1 && (s.endsWith(QLatin1Char('/')) || s.endsWith(QLatin1Char('\\'))))
        s.chop(1);
    return s;
}

}  // namespace

// Text down to the second, so two files whose times differ by less than that can compare as equal.
// A file that does not exist gives an empty text.
QString RetornaDataArquivo(const QString& file)
{
    return QFileInfo(file).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

void ConfiguraPastasAtualizacao(const QString& databaseName, const QString& serverIni)
{
    NomeBanco = databaseName;
    NomeExecutavel = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    PastaExecutavel = platform::programFolder();
    // The Update folder lies beside the data folder, the server ini's folder.
    const QString dados = QFileInfo(platform::nativePath(serverIni)).absolutePath();
    // One level up from the ini's folder: with the ini in /srv/erp/dados, the Update folder is
    // /srv/erp/Update.
    PastaUpdate = platform::joinPath(QFileInfo(dados).absolutePath(), QStringLiteral("Update/"));
}

QString TextoVersaoERP(const QString& versao)
{
    const QString v = versao.trimmed();
    if (v.compare(QLatin1String("Versao Inicial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Versão Inicial");
    return QStringLiteral("Versão ") + v;
}

void VerificaVersaoBanco(platform::db::Database& database)
{
    platform::db::Query q(&database);
    q.sql() << QStringLiteral("select coalesce(VERSAO_ERP, 'Versao Inicial'), script_rodado from TAB_PARAMETRO");
    q.open();
    // An empty table, a null and a blank version all end as the same placeholder. It has no digit,
    // so VersaoConhecida treats it as unknown.
    VersaoERP = q.eof() ? QStringLiteral("Versao Inicial") : q.field(0).asString();
    if (VersaoERP.trimmed().isEmpty())
        VersaoERP = QStringLiteral("Versao Inicial");
    ScriptRodado = q.eof() ? 0 : q.field(1).asInteger();
}

// The length is not checked here; LeManifesto refuses a key that is not exactly
// crypto_sign_PUBLICKEYBYTES long.
QByteArray ChavePublicaAtualizacao()
{
    if (!chaveDefinida().isEmpty())
        return chaveDefinida();
    return QByteArray::fromHex(kChavePublicaHex);
}

void DefineChavePublicaAtualizacao(const QByteArray& chave) { chaveDefinida() = chave; }

ManifestoAtualizacao LeManifesto(const QByteArray& conteudo, const QByteArray& chave)
{
    ManifestoAtualizacao m;
    // The signature first: nothing of an unsigned text is read.
    QByteArray corpo, assinatura;
    // The order matters: the key's length is checked before libsodium reads it through a bare
    // pointer, and separaAssinatura fills the body and signature that the last call verifies.
    // sodium_init gives 1 when the library is already initialised, so only a negative result is a
    // failure.
    if (chave.size() != qsizetype(crypto_sign_PUBLICKEYBYTES) || sodium_init() < 0
        || !separaAssinatura(conteudo, corpo, assinatura)
        || crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(assinatura.constData()),
                                       reinterpret_cast<const unsigned char*>(corpo.constData()),
                                       static_cast<unsigned long long>(corpo.size()),
                                       reinterpret_cast<const unsigned char*>(chave.constData()))
               != 0)
        return m;
    // The line format of sha256sum: 64 hex digits, a space, then a space or an asterisk, and the
    // name. Lines that match neither this nor the version mark are skipped.
    static const QRegularExpression linhaHash(QStringLiteral("^([0-9a-fA-F]{64}) [ *](.+)$"));
    for (const QByteArray& bruta : corpo.split('\n')) {
        const QString linha = QString::fromUtf8(bruta).trimmed();
        if (linha.startsWith(QLatin1String("#versao "))) {
            m.versao = linha.mid(8).trimmed();
            continue;
        }
        const QRegularExpressionMatch h = linhaHash.match(linha);
        if (!h.hasMatch())
            continue;
        const QString nome = h.captured(2).trimmed();
        // A name that could reach outside the folder spoils the whole list.
        if (!nomeArquivoSimples(nome))
            return ManifestoAtualizacao();
        // Names are looked up in lower case but listed as first spelt. If App.exe and app.exe both
        // appear, the list keeps App.exe once and the later hash replaces the earlier one.
        if (!m.hashes.contains(nome.toLower()))
            m.arquivos << nome;
        m.hashes.insert(nome.toLower(), h.captured(1).toLower().toLatin1());
        // Set only by a file line, so a correctly signed text that lists no file still does not
        // count as valid.
        m.valido = true;
    }
    return m;
}

ManifestoAtualizacao LeManifestoPasta(const QString& pasta)
{
    QByteArray conteudo;
    // A manifest that cannot be read gives the same default result as a failed signature, so
    // callers need only test valido.
    if (!shared::leArquivoSemLink(QDir(pasta).filePath(kArquivoManifesto), kLimiteManifesto, conteudo))
        return {};
    return LeManifesto(conteudo);
}

// Gives the hash as lower-case hex, the form LeManifesto stores, so the two compare byte for byte.
// A file that cannot be opened or read gives an empty result, which callers must not take for a
// match.
QByteArray HashArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return {};
    return hash.result().toHex();
}

// The file is hashed at its path but looked up under the listed name, as a copy being checked may
// still bear a temporary name. The expected hash must not be empty, or an unlisted name and an
// unreadable file would match.
bool ArquivoConfere(const ManifestoAtualizacao& manifesto, const QString& arquivo, const QString& nome)
{
    const QByteArray esperado = manifesto.hashes.value(nome.toLower());
    return manifesto.valido && !esperado.isEmpty() && HashArquivo(arquivo) == esperado;
}

int ComparaVersoes(const QString& a, const QString& b)
{
    // Runs of digits compare as numbers, the text between them as text
    // (case aside): "3.10 b" is after "3.9" and after "3.10".
    static const QRegularExpression parte(QStringLiteral("\\d+|\\D+"));
    // Splits "3.10 b" into "3", ".", "10" and " b". The pattern yields no empty pieces, so front()
    // is valid on each of them.
    auto partes = [](const QString& v) {
        QStringList l;
        for (auto it = parte.globalMatch(v.trimmed()); it.hasNext();)
            l << it.next().captured();
        return l;
    };
    const QStringList x = partes(a);
    const QStringList y = partes(b);
    for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i) {
        const bool nx = x[i].front().isDigit();
        const bool ny = y[i].front().isDigit();
        int c = 0;
        if (nx && ny) {
            // Compared as text, so no number is too long to convert. Once leading zeros are gone,
            // the longer run is the larger number: "010" becomes "10", which beats "9"; runs of
            // equal length compare digit by digit.
            QString dx = x[i], dy = y[i];
            while (dx.size() > 1 && dx.front() == QLatin1Char('0'))
                dx.remove(0, 1);
            while (dy.size() > 1 && dy.front() == QLatin1Char('0'))
                dy.remove(0, 1);
            c = dx.size() != dy.size() ? (dx.size() < dy.size() ? -1 : 1) : dx.compare(dy);
        } else if (nx != ny) {
            c = nx ? 1 : -1;  // a number after text: "3.1" follows "3.beta"
        } else {
            c = x[i].compare(y[i], Qt::CaseInsensitive);
        }
        if (c != 0)
            return c < 0 ? -1 : 1;
    }
    // All shared pieces are equal here, so the version with pieces left over is the later one:
    // "3.9.0" comes after "3.9".
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

bool VersaoConhecida(const QString& versao)
{
    // One digit is enough; the placeholder "Versao Inicial" has none and cannot be ranked against
    // a release.
    return std::any_of(versao.cbegin(), versao.cend(), [](QChar c) { return c.isDigit(); });
}

namespace {

bool ehLinkOuFalta(const QString& arquivo, bool& falta)
{
    const QFileInfo info(arquivo);
    // exists() follows links, so a link to nowhere reads as absent. Testing isSymLink() too has it
    // reported as not being a regular file rather than as not found.
    falta = !info.exists() && !info.isSymLink();
    return falta || info.isSymLink() || !info.isFile();
}

// Every refusal passes through here so that a local folder already made is removed with it;
// refusals before that point leave the path empty and nothing is deleted.
PreparoAtualizacao recusa(DecisaoAtualizacao d, const QString& motivo, const QString& pastaLocal = {})
{
    DescartaAtualizacaoLocal(pastaLocal);
    return {d, QString(), motivo};
}

}  // namespace

void DescartaAtualizacaoLocal(const QString& pastaLocal)
{
    // An empty path means the current folder to QDir, and a relative one depends on it; without
    // this test the recursive removal could wipe the working folder.
    if (!pastaLocal.isEmpty() && QDir::isAbsolutePath(pastaLocal))
        QDir(pastaLocal).removeRecursively();
}

// Runs the cheap checks first: presence, date, manifest, version and hash, and only then the
// copying. On Instalar the caller receives the local folder and must discard it if the updater is
// not started.
PreparoAtualizacao PreparaAtualizacaoLocal(const QString& programa, const QString& pastaUpdate, bool forcar,
                                           const QString& base)
{
    const QString nome = QFileInfo(programa).fileName();
    const QString copia = QDir(pastaUpdate).filePath(nome);
    bool falta = false;
    if (ehLinkOuFalta(copia, falta))
        return falta ? recusa(DecisaoAtualizacao::SemCopia, QStringLiteral("Não foi encontrado o arquivo ") + copia)
                     : recusa(DecisaoAtualizacao::NaoVerificado, copia + QStringLiteral(" não é um arquivo comum"));
    // Equal dates end the check before the manifest is read; a forced update skips this shortcut
    // and the hash comparison further down, but none of the refusals.
    if (!forcar && RetornaDataArquivo(programa) == RetornaDataArquivo(copia))
        return {DecisaoAtualizacao::Atual, {}, {}};
    const ManifestoAtualizacao manifesto = LeManifestoPasta(pastaUpdate);
    if (!manifesto.valido || !manifesto.hashes.contains(nome.toLower()))
        return recusa(DecisaoAtualizacao::NaoVerificado,
                      QStringLiteral("o manifesto de atualização falta, não tem assinatura válida ou não lista ") + nome);
    // An older release, however validly signed, never goes over the one in
    // use. The same version may be installed again: a workstation catching
    // up with the server's copy, or a forced update.
    if (VersaoConhecida(VersaoERP) && (!VersaoConhecida(manifesto.versao) || ComparaVersoes(manifesto.versao, VersaoERP) < 0))
        return recusa(DecisaoAtualizacao::Anterior,
                      QStringLiteral("a versão %1 da pasta de atualização é anterior à versão em uso, %2")
                          .arg(manifesto.versao.isEmpty() ? QStringLiteral("(sem versão)") : manifesto.versao, VersaoERP));
    // The dates differ but the installed program already has the listed content, so there is
    // nothing to install.
    if (!forcar && HashArquivo(programa) == manifesto.hashes.value(nome.toLower()))
        return {DecisaoAtualizacao::Atual, {}, {}};

    // Each listed file is copied once into a folder only this user can
    // reach, and checked there: what the updater installs is that checked
    // copy, whatever happens on the share afterwards.
    QTemporaryDir privada((base.isEmpty() ? QDir::tempPath() : base) + QStringLiteral("/atualizacao-XXXXXX"));
    if (!privada.isValid())
        return recusa(DecisaoAtualizacao::NaoVerificado, QStringLiteral("não foi possível criar a pasta local da atualização"));
    // The folder must outlive this function, since the updater installs from it. From here on each
    // refusal passes the folder along to be removed.
    privada.setAutoRemove(false);
    const QString local = privada.path();
    QFile::setPermissions(local, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QString& arquivo : manifesto.arquivos) {
        const QString origem = QDir(pastaUpdate).filePath(arquivo);
        if (ehLinkOuFalta(origem, falta))
            return falta ? recusa(DecisaoAtualizacao::SemCopia, QStringLiteral("Não foi encontrado o arquivo ") + origem, local)
                         : recusa(DecisaoAtualizacao::NaoVerificado, origem + QStringLiteral(" não é um arquivo comum"), local);
        const QString destino = QDir(local).filePath(arquivo);
        QString erro;
        if (!shared::copiaSemLink(origem, destino, &erro))
            return recusa(DecisaoAtualizacao::NaoVerificado, erro, local);
        // The hash is taken from the local copy, not from the source, so a change on the share
        // after the copy has no effect on what was checked.
        if (HashArquivo(destino) != manifesto.hashes.value(arquivo.toLower()))
            return recusa(DecisaoAtualizacao::NaoVerificado, origem + QStringLiteral(" não confere com o manifesto"), local);
    }
    return {DecisaoAtualizacao::Instalar, local, {}};
}

QString ArquivoExecIni()
{
    // For App.exe this gives Exec-App.ini, while ArquivoExecCompanheiro keeps the extension and
    // gives Exec-App.exe.
    QString nome = NomeExecutavel;
    if (nome.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        nome.chop(4);
    return QDir(PastaExecutavel).filePath(QStringLiteral("Exec-") + nome + QStringLiteral(".ini"));
}

QString ArquivoExecCompanheiro() { return QDir(PastaExecutavel).filePath(QStringLiteral("Exec-") + NomeExecutavel); }

// Returns the names actually copied. A file that fails a check is passed over and the rest still
// get their turn.
QStringList CopiaExecutaveisPastaMestre(const QString& execIni)
{
    QStringList copiados;
    const QString mestre =
        QSettings(execIni, QSettings::IniFormat).value(QStringLiteral("configuracao/pastamestre")).toString().trimmed();
    if (mestre.isEmpty() || !QFileInfo(mestre).isDir())
        return copiados;
    // The master folder lies on a share: nothing of it reaches the Update
    // folder (whose copies the workstations install) unless the signed
    // manifest vouches for it.
    const ManifestoAtualizacao manifesto = LeManifestoPasta(PastaUpdate);
    if (!manifesto.valido)
        return copiados;
    QDir().mkpath(PastaUpdate);
    for (const QString& nome : shared::arquivosSemLinks(mestre)) {
        const QFileInfo origem(QDir(mestre).filePath(nome));
        // Either sign is enough: the executable permission or the .exe ending.
        const bool programa = origem.isExecutable() || nome.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
        if (!programa || nome.compare(kArquivoManifesto, Qt::CaseInsensitive) == 0
            || !manifesto.hashes.contains(nome.toLower()))
            continue;
        const QString destino = QDir(PastaUpdate).filePath(nome);
        const QFileInfo existente(destino);
        // Names already present are left alone. A link to nowhere fails exists(), so links are
        // asked for separately.
        if (existente.exists() || existente.isSymLink())
            continue;
        // A fresh file of our own is written and checked, then takes the
        // name in one rename that replaces nothing (a link planted under
        // the name meanwhile makes it fail).
        QTemporaryFile reserva(QDir(PastaUpdate).filePath(QStringLiteral(".copia-XXXXXX")));
        // Opened only to obtain an unused name in the Update folder itself; the file is removed
        // again before the copy is written under that name.
        if (!reserva.open())
            continue;
        const QString temporario = reserva.fileName();
        reserva.close();
        reserva.remove();
        // Each step runs only if the one before it succeeded, so the final name appears only after
        // the copy's hash has matched. The unlink that follows runs either way and leaves no
        // temporary file behind.
        if (shared::copiaSemLink(origem.absoluteFilePath(), temporario, nullptr, true)
            && ArquivoConfere(manifesto, temporario, nome) && shared::instalaSemSubstituir(temporario, destino))
            copiados << nome;
        ::unlink(QFile::encodeName(temporario).constData());
    }
    return copiados;
}

void TrataArquivoExec(const QString& pastaDesktop)
{
    // The ini works as a one-time order: its presence triggers the shortcut and the copying, and
    // it is deleted last so that the next start does not repeat them.
    const QString ini = ArquivoExecIni();
    if (QFileInfo::exists(ini)) {
        CriaAtalhoNovo(NomeExecutavel, PastaExecutavel, pastaDesktop);
        QFile::remove(ArquivoExecCompanheiro());
        const QString base = NomeExecutavel.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)
                                 ? NomeExecutavel.chopped(4)
                                 : NomeExecutavel;
        // Only programs with these two names refill the Update folder. This has to happen before
        // the ini is deleted, as the master folder's path is read from it.
        if (base.compare(QLatin1String("DuraruzEdadeze"), Qt::CaseInsensitive) == 0
            || base.compare(QLatin1String("DuraruzEdadeze4"), Qt::CaseInsensitive) == 0)
            CopiaExecutaveisPastaMestre(ini);
        QFile::remove(ini);
    }
    QFile::remove(ArquivoExecCompanheiro());
}

// The @M argument carries the folder to install from, @E the program's folder and @A its file
// name. Given "/tmp/atualizacao-Ab12/", the second argument is "@M/tmp/atualizacao-Ab12".
QStringList ArgumentosAtualizacaoInicial(const QString& origem)
{
    return {QStringLiteral("@F1"), QStringLiteral("@M") + semBrancos(semBarraFinal(origem)),
            QStringLiteral("@E") + semBrancos(semBarraFinal(PastaExecutavel)), QStringLiteral("@A") + NomeExecutavel};
}

// Adds the version, the database name and the user's id to what the initial form passes, so both
// globals must have been filled.
QStringList ArgumentosAtualizacaoConfirmada(const QString& origem, int idUsuario)
{
    return {QStringLiteral("@F3"),
            QStringLiteral("@M") + semBrancos(semBarraFinal(origem)),
            QStringLiteral("@V") + semBrancos(VersaoERP),
            QStringLiteral("@E") + semBrancos(semBarraFinal(PastaExecutavel)),
            QStringLiteral("@B") + semBrancos(NomeBanco),
            QStringLiteral("@A") + NomeExecutavel,
            QStringLiteral("@I") + QString::number(idUsuario)};
}

// True means that the updater has been started; every other outcome, a refusal included, returns
// false.
bool ExecutaAtualizacaoAutomatica(platform::db::Database& database)
{
    if (QFileInfo::exists(QDir(PastaExecutavel).filePath(QStringLiteral("DebugarMorvane.tmp")))) {
        platform::ui::showWarning(QStringLiteral("O aplicativo ") + NomeExecutavel
                                  + QStringLiteral(" não será atualizado. A pasta ") + PastaExecutavel
                                  + QStringLiteral(" está com o arquivo DebugarMorvane.tmp"));
        return false;
    }
    QDir().mkpath(PastaUpdate);
    // Comes before the preparation because it may place new copies in the Update folder, which the
    // check below then finds.
    TrataArquivoExec();
    if (shared::programaConfigurado(QStringLiteral("Programas/Atualizador")).isEmpty())
        return false;
    // PreparaAtualizacaoLocal compares the manifest with VersaoERP, which is read here.
    VerificaVersaoBanco(database);
    const QString programa = QDir(PastaExecutavel).filePath(NomeExecutavel);
    const PreparoAtualizacao preparo = PreparaAtualizacaoLocal(programa, PastaUpdate);
    switch (preparo.decisao) {
    case DecisaoAtualizacao::Atual:
    case DecisaoAtualizacao::SemCopia:
        return false;
    case DecisaoAtualizacao::Anterior:
        platform::ui::showWarning(QStringLiteral("A cópia do aplicativo ") + NomeExecutavel + QStringLiteral(" na pasta ")
                                  + PastaUpdate + QStringLiteral(" não será instalada: ") + preparo.motivo + QLatin1Char('.'));
        return false;
    case DecisaoAtualizacao::NaoVerificado:
        platform::ui::showWarning(QStringLiteral("A cópia do aplicativo ") + NomeExecutavel
                                  + QStringLiteral(" na pasta ") + PastaUpdate
                                  + QStringLiteral(" não confere com o manifesto de atualização e não será instalada.\n")
                                  + preparo.motivo);
        return false;
    case DecisaoAtualizacao::Instalar:
        break;
    }
    // Possible only after the preparation, because the hash the updater must have is taken from
    // the folder just filled.
    if (const QString recusa = RecusaAtualizador(preparo.pastaLocal); !recusa.isEmpty()) {
        DescartaAtualizacaoLocal(preparo.pastaLocal);
        platform::ui::showWarning(QStringLiteral("A atualização não será feita: ") + recusa);
        return false;
    }
    platform::ui::showInfo(QStringLiteral("AVISO: Existe uma nova versão do aplicativo ")
                           + NomeExecutavel.section(QLatin1Char('.'), 0, 0)
                           + QStringLiteral(". A atualização será feita automaticamente. Aguarde..."));
    // Once started, the updater needs the local folder, so it is kept; only a failed start
    // discards it.
    if (shared::iniciaProgramaConfigurado(QStringLiteral("Programas/Atualizador"),
                                          ArgumentosAtualizacaoInicial(preparo.pastaLocal)))
        return true;
    DescartaAtualizacaoLocal(preparo.pastaLocal);
    return false;
}

QString TextoSemAtualizacao()
{
    return QStringLiteral("A versão atual do seu sistema é ") + VersaoERP
           + QStringLiteral(" e não foram encontradas novas atualizações. Caso seja necessário utilize a opção "
                            "Forçar Atualização deste mesmo menu.");
}

const ManifestoAtualizacao& UltimoManifestoSite() { return ultimoManifesto(); }

// Returns "IGUAL" or "DIFERENTE", and throws when the site gives no usable answer, so that a
// failed check is not taken for being up to date. Only the mode "procurar" tells the user that
// nothing new was found.
QString ProcuraNovaVersao(const QString& versao, const QString& modo)
{
    const QString base = RetornaURLServidorArquivos();
    if (base.isEmpty())
        throw ErroVerificacaoVersao("no update site configured");
    // Read into memory: no file on the share is written for the check.
    platform::net::HttpOptions opcoes = shared::webOptions();
    opcoes.maxBytes = kLimiteManifesto;
    const platform::net::HttpResult r = platform::net::httpGet(base + kCaminhoSite + kArquivoManifesto, opcoes);
    // An incomplete transfer or a status other than 200 becomes an empty manifest, which the next
    // test turns into the exception.
    const ManifestoAtualizacao manifesto =
        r.completed && r.status == 200 ? LeManifesto(r.body) : ManifestoAtualizacao();
    if (!manifesto.valido || manifesto.versao.isEmpty())
        throw ErroVerificacaoVersao("the update manifest could not be fetched or is not validly signed");
    // Kept before the comparison, so UltimoManifestoSite() also returns it when the answer is
    // "IGUAL".
    ultimoManifesto() = manifesto;
    // Only a newer version is one to install: the site offering an older
    // one has nothing new.
    const bool nova = VersaoConhecida(versao) ? ComparaVersoes(manifesto.versao, versao) > 0 : manifesto.versao != versao.trimmed();
    // With 3.10 in use, a site offering 3.9 or 3.10 ends here and 3.11 does not. If the version in
    // use has no digit, any different text counts as new.
    if (!nova) {
        if (modo == QLatin1String("procurar"))
            platform::ui::messageBox(TextoSemAtualizacao(), platform::ui::Icon::Information, platform::ui::Ok,
                                     QStringLiteral("Aviso"));
        return QStringLiteral("IGUAL");
    }
    return QStringLiteral("DIFERENTE");
}

bool AtualizaAtualizador(const ManifestoAtualizacao& manifesto)
{
    auto falha = [] {
        platform::ui::messageBox(QStringLiteral("Não foi possível baixar o aplicativo Quorvel Atualizador do site da "
                                                "Quorvel. A atualização do sistema será abortada."),
                                 platform::ui::Icon::None);
        return false;
    };
    // Downloaded and checked in a private local folder, never on the share.
    const QString base = RetornaURLServidorArquivos();
    // Removed with its contents when the function returns, on success and failure alike.
    QTemporaryDir local;
    if (base.isEmpty() || !local.isValid())
        return falha();
    const QString baixado = local.filePath(kAtualizador);
    if (!BaixaArquivoHTTPS(base + kCaminhoSite + kAtualizador, baixado) || !ArquivoConfere(manifesto, baixado, kAtualizador))
        return falha();

    QDir().mkpath(PastaUpdate);
    const QByteArray novo = QFile::encodeName(QDir(PastaUpdate).filePath(kAtualizadorNovo));
    const QByteArray instalado = QFile::encodeName(QDir(PastaUpdate).filePath(kAtualizador));
    // unlink removes a name (a planted link included), never what it points to.
    ::unlink(novo.constData());
    // Checked a second time because the copy now lies in the Update folder; the first check
    // covered only the downloaded file.
    if (!shared::copiaSemLink(baixado, QFile::decodeName(novo), nullptr, true)
        || !ArquivoConfere(manifesto, QFile::decodeName(novo), kAtualizador)) {
        ::unlink(novo.constData());
        return falha();
    }
    ::unlink(instalado.constData());
    // This step replaces nothing, so the old updater's name had to be removed just before it.
    if (!shared::instalaSemSubstituir(QFile::decodeName(novo), QFile::decodeName(instalado))) {
        ::unlink(novo.constData());
        return falha();
    }
    return true;
}

// Lists one entry per database connection, so a program holding two connections appears twice.
QList<AplicativoConectado> AplicativosConectados(platform::db::Transaction& tr)
{
    QList<AplicativoConectado> lista;
    platform::db::Rows q = platform::db::open(tr, QStringLiteral("select MON$REMOTE_PROCESS,MON$REMOTE_ADDRESS\nfrom MON$ATTACHMENTS\n"
                                                                 "where MON$REMOTE_PROCESS is not null"));
    for (; !q.eof(); q.next()) {
        QString processo = q[0].asString().trimmed();
        // Keeps what follows the last separator of either kind, as clients may report Windows or
        // Unix paths. Without a separator both searches give -1 and the whole text stays.
        processo = processo.mid(std::max(processo.lastIndexOf(QLatin1Char('/')), processo.lastIndexOf(QLatin1Char('\\'))) + 1);
        lista.append({q[1].asString().trimmed(), processo});
    }
    return lista;
}

namespace {

// Mounts of other machines: what lies there is the share's, whoever the
// files say they belong to.
bool sistemaDeRede(const QString& caminho)
{
    struct statfs fs {};
    // A path that cannot be examined counts as remote, so the updater is refused rather than
    // accepted unchecked.
    if (::statfs(QFile::encodeName(caminho).constData(), &fs) != 0)
        return true;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969UL:      // NFS
    case 0x517BUL:      // SMB
    case 0xFF534D42UL:  // CIFS
    case 0xFE534D42UL:  // SMB2
    case 0x5346414FUL:  // AFS
    case 0x00C36400UL:  // Ceph
    case 0x01021997UL:  // 9P
        return true;
    default:
        return false;
    }
}

// Owned by this user (or the system) and writable by nobody else.
bool soDoUsuario(const struct stat& st)
{
    // Mode 0755 passes; 0775 does not, because the group may write.
    return (st.st_uid == ::geteuid() || st.st_uid == 0) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool dentroDe(const QString& caminho, const QString& pasta)
{
    // An empty folder would become "/" below and contain every absolute path.
    if (pasta.isEmpty())
        return false;
    // The closing slash keeps /srv/erp2/app from counting as inside /srv/erp.
    const QString p = pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
    return caminho.startsWith(p);
}

}  // namespace

// An empty text means the updater is accepted; otherwise the text is the reason shown to the user.
// The argument is the folder made by PreparaAtualizacaoLocal.
QString RecusaAtualizador(const QString& pastaLocal)
{
    const QStringList comando = shared::programaConfigurado(QStringLiteral("Programas/Atualizador"));
    if (comando.isEmpty())
        return QStringLiteral("o programa de atualização não está configurado neste computador.");
    const QString programa = comando.first();
    const QString motivo = QStringLiteral("o programa de atualização %1 (configuração [Programas] Atualizador) ").arg(programa);
    if (!QDir::isAbsolutePath(programa))
        return motivo + QStringLiteral("deve ser informado pelo caminho completo de uma pasta deste computador.");
    // Links are resolved first, so the checks on place, owner and content apply to the file that
    // would really run.
    const QString real = QFileInfo(programa).canonicalFilePath();
    struct stat arquivo {};
    struct stat pasta {};
    if (real.isEmpty() || ::stat(QFile::encodeName(real).constData(), &arquivo) != 0 || !S_ISREG(arquivo.st_mode))
        return motivo + QStringLiteral("não foi encontrado.");
    // The share's Update folder and everything beside the data folder are
    // the share's, and so is any mount of another machine.
    const QString compartilhada = PastaUpdate.isEmpty() ? QString() : QFileInfo(QDir(PastaUpdate).filePath(QStringLiteral(".."))).canonicalFilePath();
    // With the Update folder at /srv/erp/Update, everything under /srv/erp is refused, not just
    // the Update folder.
    if (dentroDe(real, compartilhada) || dentroDe(real, QFileInfo(PastaUpdate).canonicalFilePath()) || sistemaDeRede(real))
        return motivo + QStringLiteral("está na pasta compartilhada; instale-o em uma pasta deste computador.");
    // The folder counts as much as the file: whoever may write to a folder can replace a file in
    // it without write permission on the file.
    if (::stat(QFile::encodeName(QFileInfo(real).absolutePath()).constData(), &pasta) != 0 || !soDoUsuario(arquivo)
        || !soDoUsuario(pasta))
        return motivo + QStringLiteral("e a sua pasta devem pertencer ao usuário deste computador, sem permissão de escrita "
                                       "para outros usuários.");
    // Checked as the program is: its hash is the one the signed manifest
    // gives the updater (the copy verified into the local folder).
    const QByteArray esperado = HashArquivo(QDir(pastaLocal).filePath(kAtualizador));
    // The preparation copies only files the manifest lists, so no updater in the local folder
    // means that there is no hash to hold the installed one against.
    if (pastaLocal.isEmpty() || esperado.isEmpty())
        return motivo + QStringLiteral("não pôde ser conferido: o manifesto de atualização não lista ") + kAtualizador
               + QLatin1Char('.');
    if (HashArquivo(real) != esperado)
        return motivo + QStringLiteral("não confere com o manifesto de atualização.");
    return {};
}
