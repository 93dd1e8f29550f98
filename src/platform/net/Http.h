#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace platform::net {

// A plain HTTP GET through libcurl. The address must be https (certificate
// and host name always verified, against the system's authorities or the
// given file); plain http is accepted only for a server on 127.0.0.1, which
// is what the tests run. Redirects are not followed. An answer larger than
// maxBytes is refused (not completed, tooLarge set, the body dropped): the
// size announced by the server is checked before the transfer, the bytes
// received while it runs.
inline constexpr qint64 kDefaultMaxAnswerBytes = 16 * 1024 * 1024;

struct HttpOptions {
    QString caFile;           // empty: the system's certificate authorities
    int timeoutSeconds = 60;  // for the whole transfer
    qint64 maxBytes = kDefaultMaxAnswerBytes;
};

struct HttpResult {
    bool completed = false;  // the server answered (whatever its status)
    int status = 0;          // the HTTP status when completed
    QString reason;          // the status line's text ("Not Found") when completed
    QByteArray body;         // the answer as received, undecoded
    QString error;           // the transfer's own text when not completed
    bool tooLarge = false;   // refused: the answer exceeded maxBytes
};

// The refusal text of an answer over the limit.
QString tooLargeMessage(qint64 maxBytes);

HttpResult httpGet(const QString& url, const HttpOptions& options = {});

// A POST of one file as a multipart form (one part of that name and content
// type, carrying the file's name), with the same address rule as httpGet.
// A file that cannot be read is not sent (error set, not completed).
HttpResult httpPostFile(const QString& url, const QString& partName, const QString& file, const QString& contentType,
                        const HttpOptions& options = {});

// The same form with text fields after the file part (name and value, in
// the order given), as a web form posts them.
HttpResult httpPostForm(const QString& url, const QString& partName, const QString& file, const QString& contentType,
                        const QList<std::pair<QString, QString>>& fields, const HttpOptions& options = {});

// A request with a method ("POST", "PUT", "DELETE", ...), a body (sent
// when not empty, with its content type) and extra header lines
// ("Name: value"), with the same address rule as httpGet. Header lines that
// carry a line break are refused (nothing sent).
HttpResult httpRequest(const QString& method, const QString& url, const QByteArray& body, const QString& contentType,
                       const QList<QByteArray>& headers = {}, const HttpOptions& options = {});

// True when the address may be fetched: https, or http to 127.0.0.1.
bool isAllowedAddress(const QString& url);

}  // namespace platform::net
