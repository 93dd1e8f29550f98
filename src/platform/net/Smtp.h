#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace platform::net {

// An SMTP submission over TLS. The server's certificate is always verified
// (against the system's authorities, or the given file for a private one);
// the password goes only inside the encrypted session and is never logged.
struct SmtpAccount {
    QString server;     // "host" or "host:port"; port 465 (implicit TLS) when none
    QString user;
    QString password;
    QString caFile;     // empty: the system's certificate authorities
    int timeoutSeconds = 30;
};

struct MailMessage {
    QString fromAddress;
    QString fromName;
    QStringList to;
    QString subject;
    QString body;       // plain text; lines may end in "\r", "\n" or "\r\n"
};

struct SmtpResult {
    bool ok = false;
    bool loginRefused = false;  // the server refused the user name or password
    QString error;      // the transfer's own error text when not ok
};

// Sends one message and waits for the server's answer.
SmtpResult sendMail(const SmtpAccount& account, const MailMessage& message);

// The message as it travels (headers and base64 body, CRLF lines). The
// date is fixed by the caller so the text can be compared in tests.
QByteArray composeMail(const MailMessage& message, const QDateTime& date);

}  // namespace platform::net
