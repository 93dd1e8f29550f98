#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <thread>

namespace testsupport {

class DescriptorListener;

// A one-connection SMTP server with implicit TLS on 127.0.0.1, run on its
// own thread with blocking sockets. It records what the client said.
class FakeSmtpsServer {
public:
    FakeSmtpsServer(const QString& certFile, const QString& keyFile);
    ~FakeSmtpsServer() { finish(); }

    // Waits until the conversation is over; the records are complete then.
    void finish()
    {
        if (thread_.joinable())
            thread_.join();
    }

    quint16 port = 0;
    // A login with this password is refused (535), as a server does for a
    // wrong one.
    QByteArray refusedPassword = "recusada";
    QByteArray auth, mailFrom, data;
    QList<QByteArray> rcpt;

private:
    void serve(DescriptorListener& listener);

    QString cert_, key_;
    std::thread thread_;
};

// A self-signed certificate for 127.0.0.1 and its key, made with openssl in
// the folder; false when openssl fails.
bool makeTestCertificate(const QString& certFile, const QString& keyFile);

}  // namespace testsupport
