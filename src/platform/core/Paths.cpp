#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace platform {

QString nativePath(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString joinPath(const QString& folder, const QString& name)
{
    const QString f = nativePath(folder);
    const QString n = nativePath(name);
    if (f.isEmpty())
        return n;
    if (n.isEmpty())
        return f;
    const bool fSlash = f.endsWith(QLatin1Char('/'));
    const bool nSlash = n.startsWith(QLatin1Char('/'));
    if (fSlash && nSlash)
        return f + n.mid(1);
    if (fSlash || nSlash)
        return f + n;
    return f + QLatin1Char('/') + n;
}

namespace {
QString& programFolderOverride()
{
    static QString folder;
    return folder;
}
}  // namespace

void setProgramFolder(const QString& folder) { programFolderOverride() = folder; }

QString programFolder()
{
    QString dir = programFolderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : programFolderOverride();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString privateFileWarning(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    if ((st.st_mode & (S_IRGRP | S_IROTH)) == 0)
        return {};
    return QStringLiteral("O arquivo de configuração %1 guarda senhas e pode ser lido por outros usuários deste computador.\n"
                          "Deixe-o legível só pelo seu usuário (chmod 600 \"%1\").")
        .arg(path);
}

}  // namespace platform
