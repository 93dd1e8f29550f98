#include "platform/net/Transfer.h"
#include "platform/net/CurlHandles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace platform::net {

namespace {

bool curlReady()
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return initialised;
}

struct FileSink {
    QIODevice* device;
    qint64 maxBytes;
    qint64 written = 0;
    bool tooLarge = false;
};

size_t writeToDevice(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<FileSink*>(user);
    const qint64 wanted = qint64(size * count);
    if (sink->maxBytes > 0 && sink->written + wanted > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;
    }
    sink->written += wanted;
    return sink->device->write(data, wanted) == wanted ? size * count : 0;
}

size_t readFromDevice(char* data, size_t size, size_t count, void* user)
{
    auto* device = static_cast<QIODevice*>(user);
    const qint64 got = device->read(data, qint64(size * count));
    return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
}

void commonOptions(CURL* c, const QByteArray& address, const QByteArray& ca, char* errorText, int timeoutSeconds)
{
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(timeoutSeconds));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(timeoutSeconds));
}

QString curlError(CURLcode code, const char* errorText)
{
    return QString::fromUtf8(*errorText ? errorText : curl_easy_strerror(code));
}

// Failures before anything could be transferred: no server, no TLS, no login.
bool failedToConnect(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_LOGIN_DENIED:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_OPERATION_TIMEDOUT:
        return true;
    default:
        return false;
    }
}

// The session options every upload and delete shares: the protocols, TLS
// before the login over ftp://, the known hosts of sftp and the login.
void sessionOptions(CURL* c, const QByteArray& knownHosts, const QByteArray& user, const QByteArray& password,
                    bool allowPlainFtp = false)
{
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp,ftps,sftp");
    // Over ftp:// the whole session must be protected (AUTH TLS before the
    // login); a server that cannot fails the transfer, unless the caller
    // accepts a plain session (TLS is still tried first).
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(allowPlainFtp ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSH_KNOWNHOSTS, knownHosts.constData());
    curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
}

// Renames a complete download over the target (rename replaces a name, it
// never follows a link), readable as an ordinary new file would be (the
// temporary one is private).
bool keepDownload(QTemporaryFile& file, const QString& target)
{
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    if (!file.flush() || QFileInfo(target).isSymLink())
        return false;
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(QFileInfo(target).absoluteFilePath()).constData())
        != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

QByteArray knownHostsOf(const UploadOptions& options)
{
    return options.sshKnownHosts.isEmpty() ? QDir::home().filePath(QStringLiteral(".ssh/known_hosts")).toLocal8Bit()
                                           : options.sshKnownHosts.toLocal8Bit();
}

// The texts one ftp/sftp session hands to libcurl (kept alive while it
// runs), with the common and session options set on the handle.
struct FtpSession {
    FtpSession(CURL* c, const QString& url, const UploadOptions& options, bool allowPlainFtp)
        : address(url.toUtf8()), ca(options.caFile.toLocal8Bit()), user(options.user.toUtf8()),
          password(options.password.toUtf8()), knownHosts(knownHostsOf(options))
    {
        commonOptions(c, address, ca, errorText, options.timeoutSeconds);
        sessionOptions(c, knownHosts, user, password, allowPlainFtp);
    }
    const QByteArray address, ca, user, password, knownHosts;
    char errorText[CURL_ERROR_SIZE] = {};
};

// The fresh temporary file beside the target a download goes to (made
// exclusively, so a planted name or link is never written through); false
// with the reason for a target that is a link or a folder that refuses it.
bool openBeside(const QString& target, QTemporaryFile& file, TransferResult& result)
{
    const QFileInfo targetInfo(target);
    if (targetInfo.isSymLink()) {
        result.error = QStringLiteral("the target is a symbolic link: ") + target;
        return false;
    }
    file.setFileTemplate(targetInfo.absolutePath() + QStringLiteral("/.download-XXXXXX"));
    if (!file.open()) {
        result.error = file.errorString();
        return false;
    }
    return true;
}

// A session that logs in at the folder's address and runs the command
// there (none: only the login), transferring no body.
TransferResult folderSession(const QString& folderUrl, const UploadOptions& options, const QByteArray& command)
{
    TransferResult result;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = QStringLiteral("libcurl could not start");
        return result;
    }
    CURL* c = curl.get();
    FtpSession session(c, folderUrl, options, command.isEmpty() && options.allowPlainFtp);
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> commands(
        command.isEmpty() ? nullptr : curl_slist_append(nullptr, command.constData()), curl_slist_free_all);
    if (commands)
        curl_easy_setopt(c, CURLOPT_POSTQUOTE, commands.get());
    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        result.error = curlError(code, session.errorText);
        result.notConnected = failedToConnect(code);
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace

FileServer parseFileServer(const QString& typed)
{
    FileServer server{QStringLiteral("ftp"), typed.trimmed()};
    for (const char* prefix : {"ftps", "sftp", "ftp"}) {
        const QString p = QLatin1String(prefix) + QStringLiteral("://");
        if (server.host.startsWith(p, Qt::CaseInsensitive)) {
            server.scheme = QLatin1String(prefix);
            server.host = server.host.mid(p.size());
            break;
        }
    }
    while (server.host.endsWith(QLatin1Char('/')))
        server.host.chop(1);
    static const QRegularExpression plainHost(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    if (!plainHost.match(server.host).hasMatch())
        server.host.clear();
    return server;
}

QString fileServerAddress(const FileServer& server, int port, const QStringList& pieces, bool folder)
{
    if (server.host.isEmpty())
        return {};
    QString address = server.scheme + QStringLiteral("://") + server.host;
    if (port > 0)
        address += QLatin1Char(':') + QString::number(port);
    for (int i = 0; i < pieces.size(); ++i) {
        if (pieces[i] == QLatin1String(".."))
            return {};
        address += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(pieces[i]));
    }
    if (folder || pieces.isEmpty())
        address += QLatin1Char('/');
    return address;
}

TransferResult downloadToFile(const QString& url, const QString& target, const HttpOptions& options)
{
    TransferResult result;
    if (!curlReady()) {
        result.error = QStringLiteral("libcurl could not start");
        return result;
    }
    if (!isAllowedAddress(url)) {
        result.error = QStringLiteral("address refused (only https, or http to 127.0.0.1): ") + url;
        return result;
    }
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = QStringLiteral("libcurl could not start");
        return result;
    }
    // The answer goes to a fresh temporary file in the target's folder; only
    // a complete answer is renamed over the target.
    QTemporaryFile file;
    if (!openBeside(target, file, result))
        return result;
    const QByteArray address = url.toUtf8();
    const QByteArray ca = options.caFile.toLocal8Bit();
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    FileSink sink{&file, options.maxBytes, 0, false};
    commonOptions(c, address, ca, errorText, options.timeoutSeconds);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeToDevice);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    if (options.maxBytes > 0)
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));

    const CURLcode code = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    result.status = int(status);
    if (code != CURLE_OK || status < 200 || status > 299) {
        result.tooLarge = sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
        result.error = result.tooLarge       ? tooLargeMessage(options.maxBytes)
                       : code != CURLE_OK ? curlError(code, errorText)
                                          : QStringLiteral("HTTP %1").arg(status);
        return result;
    }
    if (!keepDownload(file, target)) {
        result.error = QStringLiteral("the download could not be kept: ") + target;
        return result;
    }
    result.ok = true;
    return result;
}

bool isAllowedUploadAddress(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty() || !parsed.userInfo().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    return scheme == QLatin1String("ftps") || scheme == QLatin1String("ftp") || scheme == QLatin1String("sftp");
}

TransferResult uploadFile(const QString& url, const QString& localFile, const UploadOptions& options)
{
    TransferResult result;
    if (!curlReady()) {
        result.error = QStringLiteral("libcurl could not start");
        return result;
    }
    if (!isAllowedUploadAddress(url)) {
        result.error = QStringLiteral("address refused (only ftps, ftp with TLS, or sftp): ") + url;
        return result;
    }
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = QStringLiteral("libcurl could not start");
        return result;
    }
    QString destination = url;
    if (destination.endsWith(QLatin1Char('/')))
        destination += QString::fromUtf8(QUrl::toPercentEncoding(QFileInfo(localFile).fileName()));
    CURL* c = curl.get();
    FtpSession session(c, destination, options, false);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR));
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readFromDevice);
    curl_easy_setopt(c, CURLOPT_READDATA, static_cast<QIODevice*>(&file));
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));

    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        result.error = curlError(code, session.errorText);
        result.notConnected = failedToConnect(code);
        return result;
    }
    curl_off_t sent = 0;
    curl_easy_getinfo(c, CURLINFO_SIZE_UPLOAD_T, &sent);
    if (qint64(sent) != file.size()) {
        result.error = QStringLiteral("%1 of %2 bytes sent").arg(qint64(sent)).arg(file.size());
        return result;
    }
    result.ok = true;
    return result;
}

TransferResult downloadRemoteFile(const QString& url, const QString& target, const UploadOptions& options)
{
    TransferResult result;
    if (!curlReady()) {
        result.error = QStringLiteral("libcurl could not start");
        return result;
    }
    if (!isAllowedUploadAddress(url) || url.endsWith(QLatin1Char('/'))) {
        result.error = QStringLiteral("address refused (only a file over ftps, ftp or sftp): ") + url;
        return result;
    }
    QTemporaryFile file;
    if (!openBeside(target, file, result))
        return result;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = QStringLiteral("libcurl could not start");
        return result;
    }
    CURL* c = curl.get();
    FtpSession session(c, url, options, options.allowPlainFtp);
    FileSink sink{&file, options.maxBytes, 0, false};
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeToDevice);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    if (options.maxBytes > 0)
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));

    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        result.tooLarge = sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
        result.error = result.tooLarge ? tooLargeMessage(options.maxBytes) : curlError(code, session.errorText);
        result.notConnected = failedToConnect(code);
        return result;
    }
    if (!keepDownload(file, target)) {
        result.error = QStringLiteral("the download could not be kept: ") + target;
        return result;
    }
    result.ok = true;
    return result;
}

TransferResult deleteRemoteFile(const QString& url, const UploadOptions& options)
{
    TransferResult result;
    if (!curlReady()) {
        result.error = QStringLiteral("libcurl could not start");
        return result;
    }
    if (!isAllowedUploadAddress(url)) {
        result.error = QStringLiteral("address refused (only ftps, ftp with TLS, or sftp): ") + url;
        return result;
    }
    const QUrl parsed(url, QUrl::StrictMode);
    const QString path = parsed.path(QUrl::FullyDecoded);
    const QString name = path.section(QLatin1Char('/'), -1);
    const bool controlCharacter = std::any_of(path.cbegin(), path.cend(), [](QChar ch) { return ch.unicode() < 0x20 || ch.unicode() == 0x7f; });
    if (name.isEmpty() || controlCharacter) {
        result.error = QStringLiteral("no file to delete at: ") + url;
        return result;
    }
    // The session goes to the file's folder and deletes the file there once
    // it stands in it; no body is transferred.
    const bool sftp = parsed.scheme().compare(QLatin1String("sftp"), Qt::CaseInsensitive) == 0;
    QUrl folder = parsed;
    folder.setPath(path.left(path.size() - name.size()));
    const QByteArray command = sftp ? (QStringLiteral("rm \"") + path + QLatin1Char('"')).toUtf8()
                                    : (QStringLiteral("DELE ") + name).toUtf8();
    return folderSession(folder.toString(QUrl::FullyEncoded), options, command);
}

TransferResult checkRemoteLogin(const QString& url, const UploadOptions& options)
{
    TransferResult result;
    if (!curlReady()) {
        result.error = QStringLiteral("libcurl could not start");
        return result;
    }
    if (!isAllowedUploadAddress(url)) {
        result.error = QStringLiteral("address refused (only ftps, ftp or sftp): ") + url;
        return result;
    }
    QUrl folder(url, QUrl::StrictMode);
    folder.setPath(QStringLiteral("/"));
    return folderSession(folder.toString(QUrl::FullyEncoded), options, {});
}

}  // namespace platform::net
