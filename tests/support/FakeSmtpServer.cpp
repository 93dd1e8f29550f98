#include "support/FakeSmtpServer.h"

#include "support/DescriptorListener.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <future>
#include <memory>

namespace testsupport {

FakeSmtpsServer::FakeSmtpsServer(const QString& certFile, const QString& keyFile) : cert_(certFile), key_(keyFile)
{
    std::promise<quint16> listening;
    std::future<quint16> bound = listening.get_future();
    thread_ = std::thread([this, &listening] {
        DescriptorListener listener;  // made and used on this thread only
        listener.listen(QHostAddress::LocalHost);
        listening.set_value(listener.serverPort());
        serve(listener);
    });
    port = bound.get();
}

void FakeSmtpsServer::serve(DescriptorListener& listener)
{
    const qintptr descriptor = listener.next(10000);
    if (descriptor < 0)
        return;
    QSslSocket tls;
    tls.setSocketDescriptor(descriptor);
    QFile c(cert_), k(key_);
    c.open(QIODevice::ReadOnly);
    k.open(QIODevice::ReadOnly);
    tls.setLocalCertificate(QSslCertificate(c.readAll()));
    tls.setPrivateKey(QSslKey(k.readAll(), QSsl::Rsa));
    tls.startServerEncryption();
    if (!tls.waitForEncrypted(10000))
        return;
    auto say = [&](const char* text) {
        tls.write(text);
        tls.flush();
        tls.waitForBytesWritten(5000);
    };
    auto line = [&]() -> QByteArray {
        while (!tls.canReadLine())
            if (!tls.waitForReadyRead(10000))
                return {};
        return tls.readLine();
    };
    say("220 localhost ESMTP\r\n");
    for (;;) {
        const QByteArray l = line();
        if (l.isEmpty())
            return;
        const QByteArray upper = l.toUpper();
        if (upper.startsWith("EHLO") || upper.startsWith("HELO")) {
            say("250-localhost\r\n250 AUTH PLAIN LOGIN\r\n");
        } else if (upper.startsWith("AUTH PLAIN")) {
            QByteArray credentials = l.mid(10).trimmed();
            if (credentials.isEmpty()) {
                say("334 \r\n");
                credentials = line().trimmed();
            }
            auth = QByteArray::fromBase64(credentials);
            if (auth.endsWith('\0' + refusedPassword)) {
                say("535 5.7.8 Authentication credentials invalid\r\n");
                continue;
            }
            say("235 2.7.0 Authentication successful\r\n");
        } else if (upper.startsWith("MAIL FROM:")) {
            mailFrom = l.mid(10).trimmed();
            say("250 OK\r\n");
        } else if (upper.startsWith("RCPT TO:")) {
            rcpt << l.mid(8).trimmed();
            say("250 OK\r\n");
        } else if (upper.startsWith("DATA")) {
            say("354 go ahead\r\n");
            for (;;) {
                const QByteArray d = line();
                if (d.isEmpty() || d == ".\r\n")
                    break;
                data += d;
            }
            say("250 OK queued\r\n");
        } else if (upper.startsWith("QUIT")) {
            say("221 bye\r\n");
            tls.disconnectFromHost();
            return;
        } else {
            say("502 unknown\r\n");
        }
    }
}

bool makeTestCertificate(const QString& certFile, const QString& keyFile)
{
    QProcess openssl;
    openssl.setStandardOutputFile(QProcess::nullDevice());
    openssl.setStandardErrorFile(QProcess::nullDevice());
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), keyFile, QStringLiteral("-out"), certFile});
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

}  // namespace testsupport
