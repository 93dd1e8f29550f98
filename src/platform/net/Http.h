#pragma once

#include <QByteArray>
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
    QByteArray body;         // the answer as received, undecoded
    QString error;           // the transfer's own text when not completed
};

HttpResult httpGet(const QString& url, const HttpOptions& options = {});

// True when the address may be fetched: https, or http to 127.0.0.1.
bool isAllowedAddress(const QString& url);

}  // namespace platform::net
