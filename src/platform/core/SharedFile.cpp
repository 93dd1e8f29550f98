#include "platform/core/SharedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString systemError(const QString& path)
{
    return QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
}

// An open folder descriptor, closed when it goes.
struct Folder {
    int fd = -1;
    ~Folder()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

std::function<QStringList()>& sharedRoots()
{
    static std::function<QStringList()> source;
    return source;
}

// A path made absolute and clean, without a trailing separator.
QString cleanFolder(const QString& path)
{
    QString p = QDir::cleanPath(QDir(path).absolutePath());
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

// Opens `dir`, under the share's `root`, one folder at a time from the
// root without following a link in any step.
bool openUnderRoot(const QString& root, const QString& dir, const QString& path, Folder& folder, QString* error)
{
    folder.fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.fd < 0) {
        setError(error, systemError(path));
        return false;
    }
    QString walked = root;
    const QStringList steps = dir.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& step : steps) {
        walked += QLatin1Char('/') + step;
        const QByteArray name = QFile::encodeName(step);
        const int next = ::openat(folder.fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            struct stat st {};
            const bool link = (errno == ELOOP || errno == ENOTDIR)
                              && ::fstatat(folder.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
            setError(error, link ? linkRefusedText(walked) : systemError(path));
            return false;
        }
        ::close(folder.fd);
        folder.fd = next;
    }
    return true;
}

// Opens the file's folder without following a link in its last step, so a
// folder replaced by a link is refused too; under a root of the share, no
// step from the root down follows one. `name` gets the file's name.
bool openFolder(const QString& path, Folder& folder, QByteArray& name, QString* error)
{
    const QFileInfo info(path);
    name = QFile::encodeName(info.fileName());
    if (name.isEmpty() || name == "." || name == "..") {
        setError(error, QStringLiteral("Não foi possível gravar o arquivo %1: nome inválido").arg(path));
        return false;
    }
    QString dir = info.path();
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    if (sharedRoots()) {
        const QString absolute = cleanFolder(dir);
        for (const QString& r : sharedRoots()()) {
            if (r.trimmed().isEmpty())
                continue;
            const QString root = cleanFolder(r);
            if (absolute == root || absolute.startsWith(root == QLatin1String("/") ? root : root + QLatin1Char('/')))
                return openUnderRoot(root, absolute, path, folder, error);
        }
    }
    folder.fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder.fd < 0) {
        struct stat st {};
        const bool link = (errno == ELOOP || errno == ENOTDIR) && ::lstat(QFile::encodeName(dir).constData(), &st) == 0
                          && S_ISLNK(st.st_mode);
        setError(error, link ? linkRefusedText(dir) : systemError(path));
        return false;
    }
    return true;
}

// What the name is now: 0 missing, 1 a regular file, -1 a link or anything else.
int nameKind(const Folder& folder, const QByteArray& name, struct stat& st)
{
    if (::fstatat(folder.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : -1;
    return S_ISREG(st.st_mode) ? 1 : -1;
}

QString notRegular(const QString& path, const struct stat& st)
{
    return S_ISLNK(st.st_mode) ? linkRefusedText(path)
                               : QStringLiteral("Não foi possível gravar o arquivo %1: não é um arquivo comum").arg(path);
}

bool writeAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

}  // namespace

void setSharedRootSource(std::function<QStringList()> source) { sharedRoots() = std::move(source); }

QString linkRefusedText(const QString& path)
{
    return QStringLiteral("%1 é um link simbólico e não foi gravado: alguém com acesso à pasta compartilhada o colocou "
                          "no lugar do arquivo. Avise o responsável pela rede.")
        .arg(path);
}

bool writeFileNoFollow(const QString& path, const QByteArray& data, QString* error)
{
    Folder folder;
    QByteArray name;
    if (!openFolder(path, folder, name, error))
        return false;
    struct stat st {};
    const int kind = nameKind(folder, name, st);
    if (kind < 0) {
        setError(error, notRegular(path, st));
        return false;
    }
    const mode_t mode = kind == 1 ? (st.st_mode & 07777) : 0666;
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        temporary = "." + name + "." + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        fd = ::openat(folder.fd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        setError(error, systemError(path));
        return false;
    }
    bool ok = writeAll(fd, data) && (kind == 0 || ::fchmod(fd, mode) == 0) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) {
        // A link planted under the name since the check is replaced, as a
        // name, by the rename: nothing is written where it points.
        ok = ::renameat(folder.fd, temporary.constData(), folder.fd, name.constData()) == 0;
    }
    if (!ok) {
        setError(error, systemError(path));
        ::unlinkat(folder.fd, temporary.constData(), 0);
    }
    return ok;
}

bool appendFileNoFollow(const QString& path, const QByteArray& data, QString* error, const QByteArray& headerIfNew)
{
    Folder folder;
    QByteArray name;
    if (!openFolder(path, folder, name, error))
        return false;
    const int fd = ::openat(folder.fd, name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                            0666);
    if (fd < 0) {
        const int failure = errno;
        struct stat st {};
        const int kind = nameKind(folder, name, st);
        errno = failure;
        if (failure == ELOOP)
            setError(error, linkRefusedText(path));
        else
            setError(error, kind < 0 ? notRegular(path, st) : systemError(path));
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && !S_ISREG(st.st_mode)) {
        ::close(fd);
        setError(error, notRegular(path, st));
        return false;
    }
    ok = ok && writeAll(fd, st.st_size == 0 ? headerIfNew + data : data);
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        setError(error, systemError(path));
    return ok;
}

bool replaceNoFollow(const QString& temporary, const QString& path, QString* error)
{
    Folder folder;
    QByteArray name;
    bool ok = openFolder(path, folder, name, error);
    struct stat st {};
    if (ok && nameKind(folder, name, st) < 0) {
        setError(error, notRegular(path, st));
        ok = false;
    }
    if (ok && ::renameat(AT_FDCWD, QFile::encodeName(temporary).constData(), folder.fd, name.constData()) != 0) {
        setError(error, systemError(path));
        ok = false;
    }
    if (!ok)
        ::unlink(QFile::encodeName(temporary).constData());
    return ok;
}

}  // namespace platform
