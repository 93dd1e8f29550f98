#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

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

QString withTrailingSeparator(const QString& folder)
{
    const QString f = folder.trimmed();
    if (f.isEmpty() || f.endsWith(QLatin1Char('/')) || f.endsWith(QLatin1Char('\\')))
        return folder;
    const bool soInvertida = f.contains(QLatin1Char('\\')) && !f.contains(QLatin1Char('/'));
    return folder + (soInvertida ? QLatin1Char('\\') : QDir::separator());
}

QString longPathRefusal(const QString& path, const QString& field, int limit)
{
    if (limit <= 0 || path.size() <= limit)
        return {};
    return QStringLiteral("O campo \"%1\" aceita no máximo %2 caracteres, e o caminho informado tem %3:\n%4\n"
                          "Escolha uma pasta ou um arquivo de caminho mais curto.")
        .arg(field)
        .arg(limit)
        .arg(path.size())
        .arg(path);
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

QString secretKeyOf(const QString& iniPath)
{
    if (iniPath.isEmpty() || !QFile::exists(iniPath))
        return {};
    const QSettings ini(iniPath, QSettings::IniFormat);
    for (const QString& key : ini.allKeys()) {
        const QString name = key.section(QLatin1Char('/'), -1).toLower();
        const bool secret = name.contains(QLatin1String("senha")) || name.contains(QLatin1String("password"))
                            || name.contains(QLatin1String("token")) || name == QLatin1String("chave")
                            || name == QLatin1String("apikey");
        if (secret && !ini.value(key).toString().trimmed().isEmpty())
            return key;
    }
    return {};
}

QString privateFileWarning(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    if ((st.st_mode & (S_IRGRP | S_IROTH)) == 0)
        return {};
    const QString key = secretKeyOf(path);
    if (key.isEmpty())
        return {};
    const QString section = key.contains(QLatin1Char('/')) ? key.section(QLatin1Char('/'), 0, -2) : QStringLiteral("General");
    return QStringLiteral("O arquivo de configuração %1 guarda uma senha (chave %2 da seção [%3]) e pode ser lido por outros "
                          "usuários deste computador.\n"
                          "Deixe-o legível só pelo seu usuário (chmod 600 \"%1\").")
        .arg(path, key.section(QLatin1Char('/'), -1), section);
}

}  // namespace platform
