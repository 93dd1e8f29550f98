#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include "support/DescriptorListener.h"
#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace testsupport {

// An HTTP server on 127.0.0.1, on its own thread with blocking sockets:
// with a certificate and key it speaks TLS (https), without them plain
// http. It answers each request from a table of path -> (status, body,
// status text); an unknown path gets 404. It records the paths asked for
// and each whole request (headers and body).
class FakeWebServer {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray reason = "X";
    };

    FakeWebServer(const QString& certFile = {}, const QString& keyFile = {}) : cert_(certFile), key_(keyFile)
    {
        std::promise<quint16> listening;
        std::future<quint16> bound = listening.get_future();
        thread_ = std::thread([this, &listening] {
            DescriptorListener listener;
            listener.listen(QHostAddress(QHostAddress::LocalHost));
            listening.set_value(listener.serverPort());
            while (!stop_) {
                const qintptr descriptor = listener.next(50);
                if (descriptor >= 0)
                    serve(descriptor);
            }
        });
        port = bound.get();
    }
    ~FakeWebServer()
    {
        stop_ = true;
        thread_.join();
    }

    void set(const QString& path, int status, const QByteArray& body, const QByteArray& reason = "X")
    {
        QMutexLocker lock(&mutex_);
        answers_.insert(path, Answer{status, body, reason});
    }
    QList<QByteArray> requests()
    {
        QMutexLocker lock(&mutex_);
        return requests_;
    }
    QStringList asked()
    {
        QMutexLocker lock(&mutex_);
        return asked_;
    }
    QString base() const
    {
        return (cert_.isEmpty() ? QStringLiteral("http://127.0.0.1:") : QStringLiteral("https://127.0.0.1:"))
               + QString::number(port);
    }

    quint16 port = 0;

private:
    void serve(qintptr descriptor)
    {
        QTcpSocket plain;
        std::unique_ptr<QSslSocket> tls;
        QIODevice* io = &plain;
        if (cert_.isEmpty()) {
            plain.setSocketDescriptor(descriptor);
        } else {
            tls = std::make_unique<QSslSocket>();
            tls->setSocketDescriptor(descriptor);
            QFile c(cert_), k(key_);
            c.open(QIODevice::ReadOnly);
            k.open(QIODevice::ReadOnly);
            tls->setLocalCertificate(QSslCertificate(c.readAll()));
            tls->setPrivateKey(QSslKey(k.readAll(), QSsl::Rsa));
            tls->startServerEncryption();
            if (!tls->waitForEncrypted(5000))
                return;
            io = tls.get();
        }
        auto* socket = static_cast<QAbstractSocket*>(io);
        QByteArray request;
        // The request may already sit decrypted in the buffer after the
        // handshake: read first, wait only for what is missing.
        for (;;) {
            request += socket->readAll();
            if (request.contains("\r\n\r\n"))
                break;
            if (!socket->waitForReadyRead(5000))
                return;
        }
        // A body announced by Content-Length (a POST) is read to its end.
        const qsizetype headerEnd = request.indexOf("\r\n\r\n") + 4;
        qsizetype length = 0;
        for (const QByteArray& line : request.left(headerEnd).split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        while (request.size() < headerEnd + length) {
            if (socket->bytesAvailable() == 0 && !socket->waitForReadyRead(5000))
                break;
            request += socket->readAll();
        }
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        Answer answer{404, "not found"};
        {
            QMutexLocker lock(&mutex_);
            asked_ << path;
            requests_ << request;
            answer = answers_.value(path, answer);
        }
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " " + answer.reason + "\r\nContent-Length: "
                           + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n";
        if (answer.status == 301 || answer.status == 302)
            reply += "Location: /elsewhere\r\n";
        reply += "\r\n" + answer.body;
        socket->write(reply);
        socket->flush();
        while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(5000)) {
        }
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->waitForDisconnected(1000);
    }

    QString cert_, key_;
    std::atomic<bool> stop_{false};
    QMutex mutex_;
    QHash<QString, Answer> answers_;
    QStringList asked_;
    QList<QByteArray> requests_;
    std::thread thread_;
};

}  // namespace testsupport
