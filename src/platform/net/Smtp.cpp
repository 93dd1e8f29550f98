#include "platform/net/Smtp.h"
#include "platform/net/CurlHandles.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <memory>

namespace platform::net {

namespace {

// "=?UTF-8?B?...?=" when the text is not plain ASCII.
QByteArray encodedWord(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    bool ascii = true;
    for (char c : utf8)
        if (static_cast<unsigned char>(c) > 126 || c == '\r' || c == '\n')
            ascii = false;
    if (ascii)
        return utf8;
    return "=?UTF-8?B?" + utf8.toBase64() + "?=";
}

QByteArray rfc2822Date(const QDateTime& date)
{
    const QLocale c(QLocale::C);
    const int offset = date.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    return (c.toString(date, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")) + zone).toLatin1();
}

struct Payload {
    QByteArray data;
    qsizetype sent = 0;
};

size_t readPayload(char* buffer, size_t size, size_t count, void* user)
{
    auto* payload = static_cast<Payload*>(user);
    const size_t room = size * count;
    const size_t left = size_t(payload->data.size() - payload->sent);
    const size_t n = std::min(room, left);
    std::memcpy(buffer, payload->data.constData() + payload->sent, n);
    payload->sent += qsizetype(n);
    return n;
}

}  // namespace

QByteArray composeMail(const MailMessage& message, const QDateTime& date)
{
    QByteArray mail;
    mail += "Date: " + rfc2822Date(date) + "\r\n";
    mail += "To: " + message.to.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    if (message.fromName.isEmpty() || message.fromName == message.fromAddress)
        mail += "From: " + message.fromAddress.toUtf8() + "\r\n";
    else
        mail += "From: " + encodedWord(message.fromName) + " <" + message.fromAddress.toUtf8() + ">\r\n";
    mail += "Subject: " + encodedWord(message.subject) + "\r\n";
    mail += "MIME-Version: 1.0\r\n";
    mail += "Content-Type: text/plain; charset=UTF-8\r\n";
    mail += "Content-Transfer-Encoding: base64\r\n";
    mail += "\r\n";
    QString body = message.body;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray encoded = body.toUtf8().toBase64();
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        mail += encoded.mid(i, 76) + "\r\n";
    return mail;
}

SmtpResult sendMail(const SmtpAccount& account, const MailMessage& message)
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised)
        return {false, false, QStringLiteral("libcurl could not start")};
    if (account.server.isEmpty() || message.to.isEmpty())
        return {false, false, QStringLiteral("no server or no recipient")};

    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        return {false, false, QStringLiteral("libcurl could not start")};

    QString server = account.server.trimmed();
    if (!server.contains(QLatin1Char(':')))
        server += QStringLiteral(":465");
    const QByteArray url = "smtps://" + server.toUtf8();
    const QByteArray user = account.user.toUtf8();
    const QByteArray password = account.password.toUtf8();
    const QByteArray ca = account.caFile.toLocal8Bit();
    const QByteArray from = "<" + message.fromAddress.toUtf8() + ">";

    std::unique_ptr<curl_slist, ListDeleter> recipients;
    for (const QString& to : message.to)
        recipients.reset(curl_slist_append(recipients.release(), ("<" + to.toUtf8() + ">").constData()));

    Payload payload{composeMail(message, QDateTime::currentDateTime()), 0};
    char errorText[CURL_ERROR_SIZE] = {};

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readPayload);
    curl_easy_setopt(c, CURLOPT_READDATA, &payload);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(account.timeoutSeconds));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(account.timeoutSeconds * 2));

    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK)
        return {false, code == CURLE_LOGIN_DENIED, QString::fromUtf8(*errorText ? errorText : curl_easy_strerror(code))};
    return {true, false, {}};
}

}  // namespace platform::net
