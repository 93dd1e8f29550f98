#pragma once

// A plain FTP server on 127.0.0.1 that cannot start TLS: it greets, answers
// every command with "500" and records what it heard. It runs on its own
// thread while the transfer under test blocks the test's.

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace testsupport {

class PlainFtpServer {
public:
    PlainFtpServer()
    {
        std::promise<quint16> escutando;
        thread_ = std::thread([this, &escutando] {
            QTcpServer servidor;
            servidor.listen(QHostAddress::LocalHost);
            escutando.set_value(servidor.serverPort());
            if (!servidor.waitForNewConnection(10000))
                return;
            std::unique_ptr<QTcpSocket> s(servidor.nextPendingConnection());
            s->write("220 plain ftp\r\n");
            s->waitForBytesWritten(2000);
            while (!fim_ && s->state() == QAbstractSocket::ConnectedState) {
                if (!s->waitForReadyRead(200))
                    continue;
                const QByteArray linha = s->readAll();
                {
                    std::lock_guard<std::mutex> trava(mutex_);
                    ouvido_ += linha;
                }
                s->write("500 not understood\r\n");
                s->waitForBytesWritten(2000);
            }
        });
        porta_ = escutando.get_future().get();
    }
    ~PlainFtpServer() { para(); }
    PlainFtpServer(const PlainFtpServer&) = delete;
    PlainFtpServer& operator=(const PlainFtpServer&) = delete;

    quint16 porta() const { return porta_; }
    // Stops the peer; what it heard stays readable.
    void para()
    {
        fim_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    QByteArray ouvido()
    {
        std::lock_guard<std::mutex> trava(mutex_);
        return ouvido_;
    }

private:
    std::thread thread_;
    std::atomic<bool> fim_{false};
    std::mutex mutex_;
    QByteArray ouvido_;
    quint16 porta_ = 0;
};

}  // namespace testsupport
