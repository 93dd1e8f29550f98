#include "platform/net/Http.h"
#include "platform/net/CurlHandles.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <memory>

namespace platform::net {

namespace {

struct Sink {
    QByteArray* body;
    qint64 maxBytes;
    bool tooLarge = false;
};

// Stops the transfer (a write error for libcurl) once the answer passes the
// limit, so a hostile server cannot fill the memory.
size_t appendBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const qint64 n = qint64(size * count);
    if (sink->maxBytes > 0 && sink->body->size() + n > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;
    }
    sink->body->append(data, qsizetype(n));
    return size * count;
}

// Keeps the text of the last status line ("HTTP/1.1 404 Not Found" gives
// "Not Found"); a redirect or "100 Continue" line is replaced by the next.
size_t readHeader(char* data, size_t size, size_t count, void* user)
{
    auto* reason = static_cast<QString*>(user);
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    if (line.startsWith("HTTP/")) {
        const QList<QByteArray> parts = line.split(' ');
        *reason = parts.size() > 2 ? QString::fromLatin1(line.mid(parts[0].size() + parts[1].size() + 2)) : QString();
    }
    return size * count;
}

// The common part of a request: the address check, verified TLS, no
// redirects, the answer collected. `prepare` sets what the method needs.
template <typename Prepare>
HttpResult perform(const QString& url, const HttpOptions& options, Prepare prepare)
{
    HttpResult result;
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) {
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

    const QByteArray address = url.toUtf8();
    const QByteArray ca = options.caFile.toLocal8Bit();
    char errorText[CURL_ERROR_SIZE] = {};

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    Sink sink{&result.body, options.maxBytes, false};
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    if (options.maxBytes > 0)
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, readHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &result.reason);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(options.timeoutSeconds));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(options.timeoutSeconds));
    if (!prepare(c, result))
        return result;

    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        result.body.clear();
        result.reason.clear();
        result.tooLarge = sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
        result.error = result.tooLarge ? tooLargeMessage(options.maxBytes)
                                       : QString::fromUtf8(*errorText ? errorText : curl_easy_strerror(code));
        return result;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    result.completed = true;
    result.status = int(status);
    return result;
}

}  // namespace

QString tooLargeMessage(qint64 maxBytes)
{
    return QStringLiteral("A resposta do servidor excede o limite de %1 bytes e foi recusada.").arg(maxBytes);
}

bool isAllowedAddress(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty() || !parsed.userInfo().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && parsed.host() == QLatin1String("127.0.0.1");
}

HttpResult httpGet(const QString& url, const HttpOptions& options)
{
    return perform(url, options, [](CURL* c, HttpResult&) {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
        return true;
    });
}

HttpResult httpPostFile(const QString& url, const QString& partName, const QString& file, const QString& contentType,
                        const HttpOptions& options)
{
    return httpPostForm(url, partName, file, contentType, {}, options);
}

HttpResult httpPostForm(const QString& url, const QString& partName, const QString& file, const QString& contentType,
                        const QList<std::pair<QString, QString>>& fields, const HttpOptions& options)
{
    const QFileInfo info(file);
    const QByteArray path = QFile::encodeName(info.absoluteFilePath());
    const QByteArray name = partName.toUtf8();
    const QByteArray type = contentType.toUtf8();
    const QByteArray fileName = info.fileName().toUtf8();
    std::unique_ptr<curl_mime, MimeDeleter> mime;
    return perform(url, options, [&](CURL* c, HttpResult& result) {
        if (!info.isFile() || !info.isReadable()) {
            result.error = QStringLiteral("file cannot be read: ") + file;
            return false;
        }
        mime.reset(curl_mime_init(c));
        curl_mimepart* part = mime ? curl_mime_addpart(mime.get()) : nullptr;
        if (!part || curl_mime_name(part, name.constData()) != CURLE_OK
            || curl_mime_filedata(part, path.constData()) != CURLE_OK
            || curl_mime_filename(part, fileName.constData()) != CURLE_OK
            || curl_mime_type(part, type.constData()) != CURLE_OK) {
            result.error = QStringLiteral("the form could not be built");
            return false;
        }
        for (const auto& [fieldName, value] : fields) {
            const QByteArray n = fieldName.toUtf8();
            const QByteArray v = value.toUtf8();
            curl_mimepart* field = curl_mime_addpart(mime.get());
            if (!field || curl_mime_name(field, n.constData()) != CURLE_OK
                || curl_mime_data(field, v.constData(), size_t(v.size())) != CURLE_OK) {
                result.error = QStringLiteral("the form could not be built");
                return false;
            }
        }
        curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
        return true;
    });
}

HttpResult httpRequest(const QString& method, const QString& url, const QByteArray& body, const QString& contentType,
                       const QList<QByteArray>& headers, const HttpOptions& options)
{
    const QByteArray verb = method.toLatin1();
    QList<QByteArray> lines = headers;
    if (!body.isEmpty() && !contentType.isEmpty())
        lines << "Content-Type: " + contentType.toLatin1();
    std::unique_ptr<curl_slist, ListDeleter> list;
    return perform(url, options, [&](CURL* c, HttpResult& result) {
        for (const QByteArray& line : lines) {
            if (line.contains('\r') || line.contains('\n') || line.contains('\0')) {
                result.error = QStringLiteral("header refused (line break)");
                return false;
            }
            curl_slist* next = curl_slist_append(list.get(), line.constData());
            if (!next) {
                result.error = QStringLiteral("the headers could not be built");
                return false;
            }
            list.release();
            list.reset(next);
        }
        if (verb.isEmpty() || verb.contains(' ') || verb.contains('\r') || verb.contains('\n')) {
            result.error = QStringLiteral("method refused");
            return false;
        }
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, verb.constData());
        if (!body.isEmpty() || verb == "POST" || verb == "PUT") {
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.constData());
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
        }
        if (list)
            curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());
        return true;
    });
}

}  // namespace platform::net
