/*
 * Locates the server's data folder, writes the one-word connection marker there, launches the
 * configured assistant and offers file routines for shared folders that refuse symbolic links. The
 * marker writer tests the folder again, since a missing one is reported but its path still comes
 * back. Reading and copying share one opening routine, which checks the opened descriptor, not the
 * name, before Qt takes it over. The file routines show no message themselves: the caller gets
 * false.
 */
#include "shared/UnPastaServidor.h"
#include "platform/core/SharedFile.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "shared/UnShell.h"
#include "shared/UnWeb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void pedeEncerramento()
{
    // Queued, not called directly: a quit issued before the event loop runs has no effect, while
    // the posted call waits for the loop. Without an application object there is nothing to end.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
}

QString comBarra(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

}  // namespace

QString RetornaPastaDadosServidor()
{
    QString ini = shared::serverIniPath();
    if (ini.isEmpty() && QFileInfo::exists(shared::programIni()))
        ini = QSettings(shared::programIni(), QSettings::IniFormat)
                  .value(QStringLiteral("IniServidor/nomearquivo"))
                  .toString();
    // A program ini that exists but names no server ini enters this branch too, so it is reported
    // as an error instead of falling back to the "Dados" folder.
    if (!ini.isEmpty() || QFileInfo::exists(shared::programIni())) {
        ini = platform::nativePath(ini);
        if (ini.isEmpty() || !QFileInfo(ini).isFile()) {
            platform::ui::showError(
                QStringLiteral("Não foi encontrado o arquivo de inicialização dentro da pasta quorvel Zodurad"));
            pedeEncerramento();
        }
        return comBarra(QFileInfo(ini).absolutePath());
    }
    QDir programa(platform::programFolder());
    programa.cdUp();
    const QString dados = comBarra(programa.filePath(QStringLiteral("Dados")));
    if (!QFileInfo(dados).isDir()) {
        platform::ui::showError(QStringLiteral("Não foi encontrado a pasta Dados no servidor"));
        pedeEncerramento();
    }
    return dados;
}

bool GravaArquivoConectado(const QString& estado)
{
    const QString pasta = RetornaPastaDadosServidor();
    bool gravado = false;
    // A link planted under the marker's name (or the folder's) is refused.
    QString erro;
    if (QFileInfo(pasta).isDir())
        gravado = platform::writeFileNoFollow(pasta + QStringLiteral("Conectado.txt"), estado.toLatin1() + "\r\n", &erro);
    if (!gravado)
        platform::ui::showError(QStringLiteral("Não foi possível acessar a pasta Dados no Servidor.")
                                + (erro.isEmpty() ? QString() : QStringLiteral("\n") + erro));
    return gravado;
}

bool GravaDesconectar() { return GravaArquivoConectado(QStringLiteral("DESCONECTAR")); }

bool ExecutaAssistente(int codusuario)
{
    const QString comando = shared::settingValue(QStringLiteral("Programas/Assistente"));
    if (comando.isEmpty())
        return false;
    // Splitting honours quotes, so a program path with spaces stays one piece: "/opt/my app/x" in
    // quotes followed by -a gives that path as the first part, the name looked up among the
    // running processes.
    const QStringList partes = QProcess::splitCommand(comando);
    if (partes.isEmpty() || ProcessoEmExecucao(partes.first()))
        return false;
    return shared::iniciaProgramaConfigurado(QStringLiteral("Programas/Assistente"), {QString::number(codusuario)});
}

namespace shared {

namespace {

void poeErro(QString* erro, const QString& texto)
{
    if (erro)
        *erro = texto;
}

// Reads errno at the moment of the call, so it has to run before another system call can overwrite
// the value.
QString textoErrno(const QString& arquivo) { return arquivo + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno)); }

// Opens a regular file for reading without following a link.
int abreSemLink(const QString& arquivo, QString* erro)
{
    // O_NOFOLLOW makes the open fail with ELOOP when the name is a link, and O_NONBLOCK keeps a
    // named pipe from blocking the program until a writer appears.
    const int fd = ::open(QFile::encodeName(arquivo).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        poeErro(erro, errno == ELOOP ? arquivo + QStringLiteral(": é um link simbólico e não será usado") : textoErrno(arquivo));
        return -1;
    }
    struct stat st {};
    // Asked of the descriptor, so the file checked is the very one later read, even if the name is
    // replaced in between.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        poeErro(erro, arquivo + QStringLiteral(": não é um arquivo comum"));
        return -1;
    }
    return fd;
}

}  // namespace

QStringList arquivosSemLinks(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
}

bool leArquivoSemLink(const QString& arquivo, qint64 limite, QByteArray& dados, QString* erro)
{
    dados.clear();
    const int fd = abreSemLink(arquivo, erro);
    if (fd < 0)
        return false;
    QFile f;
    // QFile owns the descriptor, and closes it, only once this open succeeds; on failure it must
    // be closed by hand.
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        poeErro(erro, textoErrno(arquivo));
        return false;
    }
    // One byte beyond the limit is enough to tell an oversized file without loading it whole: with
    // a limit of 10, a 10-byte file passes and 11 bytes read mean refusal.
    dados = f.read(limite + 1);
    if (dados.size() > limite) {
        dados.clear();
        poeErro(erro, arquivo + QStringLiteral(": maior que o limite de %1 bytes").arg(limite));
        return false;
    }
    return f.error() == QFileDevice::NoError;
}

bool copiaSemLink(const QString& origem, const QString& destino, QString* erro, bool legivel)
{
    const int entrada = abreSemLink(origem, erro);
    if (entrada < 0)
        return false;
    QFile de;
    if (!de.open(entrada, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(entrada);
        poeErro(erro, textoErrno(origem));
        return false;
    }
    const QByteArray nome = QFile::encodeName(destino);
    const int saida = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (saida < 0) {
        poeErro(erro, textoErrno(destino));
        return false;
    }
    QFile para;
    bool ok = para.open(saida, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    if (!ok)
        ::close(saida);
    // Copies in blocks of 1 MiB. An empty block means either the end or a read error, so the error
    // is tested first; a short write clears ok and ends the loop.
    while (ok) {
        const QByteArray bloco = de.read(1 << 20);
        if (de.error() != QFileDevice::NoError)
            ok = false;
        if (bloco.isEmpty())
            break;
        ok = ok && para.write(bloco) == bloco.size();
    }
    // The order matters: flush hands Qt's buffer to the descriptor before fsync forces it to disk,
    // and the rights are widened only after all the data was written. The raw descriptor is still
    // needed here, so closing comes after.
    ok = ok && para.flush() && (!legivel || ::fchmod(saida, 0644) == 0) && ::fsync(saida) == 0;
    para.close();
    // The exclusive creation proves the destination is this call's own file, so removing it cannot
    // delete one that was there before.
    if (!ok) {
        ::unlink(nome.constData());
        poeErro(erro, destino + QStringLiteral(": a cópia falhou"));
    }
    return ok;
}

bool instalaSemSubstituir(const QString& origem, const QString& destino, QString* erro)
{
    const QByteArray de = QFile::encodeName(origem);
    const QByteArray para = QFile::encodeName(destino);
    if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, para.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // File systems without the no-replace rename (some network ones): a hard
    // link fails the same way on an existing name, then the old name goes.
    if (errno == EINVAL || errno == ENOSYS) {
        // For a moment both names point to the same file, so the destination appears complete or
        // not at all. When the link fails, its errno is the one reported below.
        if (::link(de.constData(), para.constData()) == 0) {
            ::unlink(de.constData());
            return true;
        }
    }
    poeErro(erro, textoErrno(destino));
    return false;
}

}  // namespace shared
