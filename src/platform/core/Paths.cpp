#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QDir>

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

}  // namespace platform
