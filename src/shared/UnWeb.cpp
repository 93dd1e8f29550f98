#include "shared/UnWeb.h"
#include "shared/ProcessState.h"

#include "platform/core/Paths.h"
#include "platform/net/Transfer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>

namespace {

struct Settings {
    QMutex mutex;
    QHash<QString, QString> values;
    QString programIni;
};

Settings& settings()
{
    static Settings s;
    return s;
}

// The program's ini lies beside it, in its folder as platform::programFolder
// names it.
QString defaultProgramIni()
{
    return platform::programFolder() + QFileInfo(QCoreApplication::applicationFilePath()).fileName()
           + QStringLiteral(".ini");
}

shared::DesktopHooks& hooks()
{
    static shared::DesktopHooks h;
    return h;
}

}  // namespace

namespace shared {

QString settingValue(const QString& key)
{
    Settings& s = settings();
    QMutexLocker lock(&s.mutex);
    const auto it = s.values.constFind(key);
    if (it != s.values.constEnd())
        return it.value();
    const QString ini = s.programIni.isEmpty() ? defaultProgramIni() : s.programIni;
    return QSettings(ini, QSettings::IniFormat).value(key).toString().trimmed();
}

void setSettingValue(const QString& key, const QString& value)
{
    Settings& s = settings();
    QMutexLocker lock(&s.mutex);
    s.values.insert(key, value);
}

void clearSettingValues()
{
    Settings& s = settings();
    QMutexLocker lock(&s.mutex);
    s.values.clear();
}

void setProgramIni(const QString& path)
{
    Settings& s = settings();
    QMutexLocker lock(&s.mutex);
    s.programIni = path;
}

QString programIni()
{
    Settings& s = settings();
    QMutexLocker lock(&s.mutex);
    return s.programIni.isEmpty() ? defaultProgramIni() : s.programIni;
}

SettingOverrides settingOverrides()
{
    Settings& s = settings();
    QMutexLocker lock(&s.mutex);
    return {s.values, s.programIni};
}

void setSettingOverrides(const SettingOverrides& overrides)
{
    Settings& s = settings();
    QMutexLocker lock(&s.mutex);
    s.values = overrides.values;
    s.programIni = overrides.programIni;
}

platform::net::HttpOptions webOptions(WebKind kind)
{
    platform::net::HttpOptions options;
    options.caFile = settingValue(QStringLiteral("Web/CertificadosCA"));
    const bool download = kind == WebKind::Download;
    bool ok = false;
    const qint64 mb = settingValue(download ? QStringLiteral("Web/LimiteDownloadMB") : QStringLiteral("Web/LimiteRespostaMB"))
                          .toLongLong(&ok);
    options.maxBytes = (ok && mb > 0 ? mb : (download ? 512 : 16)) * 1024 * 1024;
    return options;
}

void setDesktopHooks(DesktopHooks h) { hooks() = std::move(h); }

bool openDesktopUrl(const QUrl& url) { return hooks().openUrl ? hooks().openUrl(url) : false; }

void copyToClipboard(const QString& text)
{
    if (hooks().copyText)
        hooks().copyText(text);
}

}  // namespace shared

bool BaixaArquivoHTTPS(const QString& url, const QString& arquivo, QString* erro)
{
    const platform::net::TransferResult r =
        platform::net::downloadToFile(url, arquivo, shared::webOptions(shared::WebKind::Download));
    if (erro)
        *erro = r.error;
    return r.ok;
}

bool VerificaURLAcessivel(const QString& url)
{
    const platform::net::HttpResult r = platform::net::httpGet(url, shared::webOptions());
    return r.completed && r.status >= 200 && r.status <= 299;
}

bool VerificaURLExiste(const QString& url)
{
    QString address = url;
    const QString lower = address.toLower();
    if (!lower.contains(QLatin1String("http://")) && !lower.contains(QLatin1String("https://")))
        address.prepend(QStringLiteral("https://"));
    const platform::net::HttpResult r = platform::net::httpGet(address, shared::webOptions());
    return r.completed && (r.status == 200 || r.status == 302);
}

bool BaixaArquivoURL(const QString& url, const QString& arquivo) { return BaixaArquivoHTTPS(url, arquivo); }

QString RetornaURLServidorArquivos()
{
    const QString servidor = shared::settingValue(QStringLiteral("Web/ServidorArquivos"));
    const QString site = shared::settingValue(QStringLiteral("Web/Site"));
    if (!servidor.isEmpty() && VerificaURLAcessivel(servidor))
        return servidor;
    return site;
}

QString ConverteImagemZPL(const QString& arquivoPng)
{
    QString base = shared::settingValue(QStringLiteral("Web/ServicoEtiquetas"));
    if (base.isEmpty())
        return QStringLiteral("Erro: o serviço de conversão de imagens para etiqueta não está configurado.");
    if (!QFileInfo(arquivoPng).isFile())
        return QStringLiteral("Erro: arquivo não encontrado: ") + arquivoPng;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const platform::net::HttpResult r = platform::net::httpPostFile(
        base + QStringLiteral("/v1/graphics"), QStringLiteral("file"), arquivoPng, QStringLiteral("image/png"),
        shared::webOptions());
    if (!r.completed)
        return QStringLiteral("Erro: ") + r.error;
    if (r.status != 200)
        return QStringLiteral("Erro: ") + QString::number(r.status) + QLatin1Char('\n') + r.reason;
    QString texto = QString::fromUtf8(r.body);
    for (const QLatin1String marca : {QLatin1String("^XA^FO0,0^GFA,"), QLatin1String("^FS"), QLatin1String("^XZ")}) {
        const qsizetype i = texto.indexOf(marca, 0, Qt::CaseInsensitive);
        if (i >= 0)
            texto.remove(i, marca.size());
    }
    return texto;
}
