#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform::net {

// A plain HTTP GET through libcurl. The address must be https (certificate
// and host name always verified, against the system's authorities or the
// given file); plain http is accepted only for a server on 127.0.0.1, which
// is what the tests run. Redirects are not followed.
struct HttpOptions {
    QString caFile;           // empty: the system's certificate authorities
    int timeoutSeconds = 60;  // for the whole transfer
};

struct HttpResult {
    bool completed = false;  // the server answered (whatever its status)
    int status = 0;          // the HTTP status when completed
    QString reason;          // the status line's text ("Not Found") when completed
    QByteArray body;         // the answer as received, undecoded
    QString error;           // the transfer's own text when not completed
};

HttpResult httpGet(const QString& url, const HttpOptions& options = {});

// A POST of one file as a multipart form (one part of that name and content
// type, carrying the file's name), with the same address rule as httpGet.
// A file that cannot be read is not sent (error set, not completed).
HttpResult httpPostFile(const QString& url, const QString& partName, const QString& file, const QString& contentType,
                        const HttpOptions& options = {});

// A request with a method ("POST", "PUT", "DELETE", ...), a body (sent
// when not empty, with its content type) and extra header lines
// ("Name: value"), with the same address rule as httpGet. Header lines that
// carry a line break are refused (nothing sent).
HttpResult httpRequest(const QString& method, const QString& url, const QByteArray& body, const QString& contentType,
                       const QList<QByteArray>& headers = {}, const HttpOptions& options = {});

// True when the address may be fetched: https, or http to 127.0.0.1.
bool isAllowedAddress(const QString& url);

}  // namespace platform::net
