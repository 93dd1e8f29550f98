#pragma once

// A plain FTP server on 127.0.0.1 that offers no TLS and serves files from
// memory: it takes one login (account and password), answers the commands a
// download needs (passive mode, SIZE, RETR) and records every line it heard.
// Sessions are served one after another on its own thread (plain blocking
// sockets) while the transfer under test blocks the test's.

#include <QByteArray>
#include <QMap>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace testsupport {

class ArquivoFtpServer {
public:
    ArquivoFtpServer(QByteArray conta, QByteArray senha, QMap<QByteArray, QByteArray> arquivos)
        : conta_(std::move(conta)), senha_(std::move(senha)), arquivos_(std::move(arquivos))
    {
        escuta_ = escuta(porta_);
        thread_ = std::thread([this] {
            while (!fim_) {
                const int s = aceita(escuta_, 200);
                if (s >= 0) {
                    atende(s);
                    ::close(s);
                }
            }
        });
    }
    ~ArquivoFtpServer()
    {
        para();
        ::close(escuta_);
    }
    ArquivoFtpServer(const ArquivoFtpServer&) = delete;
    ArquivoFtpServer& operator=(const ArquivoFtpServer&) = delete;

    quint16 porta() const { return porta_; }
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
    static int escuta(quint16& porta)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), n);
        ::listen(fd, 4);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
        porta = ntohs(a.sin_port);
        return fd;
    }
    static int aceita(int fd, int ms)
    {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, ms) > 0 ? ::accept(fd, nullptr, nullptr) : -1;
    }
    static void envia(int fd, const QByteArray& bytes)
    {
        for (qsizetype feito = 0; feito < bytes.size();) {
            const ssize_t n = ::send(fd, bytes.constData() + feito, size_t(bytes.size() - feito), MSG_NOSIGNAL);
            if (n <= 0)
                return;
            feito += n;
        }
    }
    static void responde(int fd, const QByteArray& linha) { envia(fd, linha + "\r\n"); }

    void atende(int s)
    {
        responde(s, "220 arquivos");
        QByteArray pendente, usuario;
        bool logado = false;
        int dados = -1;
        while (!fim_) {
            const qsizetype fimLinha = pendente.indexOf('\n');
            if (fimLinha < 0) {
                pollfd p{s, POLLIN, 0};
                if (::poll(&p, 1, 200) <= 0)
                    continue;
                char buf[1024];
                const ssize_t n = ::recv(s, buf, sizeof buf, 0);
                if (n <= 0)
                    break;
                pendente.append(buf, n);
                continue;
            }
            const QByteArray linha = pendente.left(fimLinha).trimmed();
            pendente.remove(0, fimLinha + 1);
            {
                std::lock_guard<std::mutex> trava(mutex_);
                ouvido_ += linha + "\n";
            }
            const qsizetype espaco = linha.indexOf(' ');
            const QByteArray comando = (espaco < 0 ? linha : linha.left(espaco)).toUpper();
            const QByteArray argumento = espaco < 0 ? QByteArray() : linha.mid(espaco + 1).trimmed();
            if (comando == "USER") {
                usuario = argumento;
                responde(s, "331 senha");
            } else if (comando == "PASS") {
                logado = usuario == conta_ && argumento == senha_;
                responde(s, logado ? "230 ok" : "530 login incorreto");
            } else if (comando == "QUIT") {
                responde(s, "221 fim");
                break;
            } else if (!logado) {
                responde(s, "530 sem login");
            } else if (comando == "PWD") {
                responde(s, "257 \"/\"");
            } else if (comando == "CWD" || comando == "TYPE") {
                responde(s, "200 ok");
            } else if (comando == "EPSV") {
                if (dados >= 0)
                    ::close(dados);
                quint16 porta = 0;
                dados = escuta(porta);
                responde(s, "229 passivo (|||" + QByteArray::number(porta) + "|)");
            } else if (comando == "SIZE" || comando == "RETR") {
                if (!arquivos_.contains(argumento)) {
                    responde(s, "550 nao existe");
                } else if (comando == "SIZE") {
                    responde(s, "213 " + QByteArray::number(arquivos_.value(argumento).size()));
                } else if (const int d = dados >= 0 ? aceita(dados, 5000) : -1; d >= 0) {
                    responde(s, "150 enviando");
                    envia(d, arquivos_.value(argumento));
                    ::close(d);
                    responde(s, "226 enviado");
                } else {
                    responde(s, "425 sem conexao de dados");
                }
            } else {
                responde(s, "500 nao entendido");
            }
        }
        if (dados >= 0)
            ::close(dados);
    }

    QByteArray conta_, senha_;
    QMap<QByteArray, QByteArray> arquivos_;
    int escuta_ = -1;
    std::thread thread_;
    std::atomic<bool> fim_{false};
    std::mutex mutex_;
    QByteArray ouvido_;
    quint16 porta_ = 0;
};

}  // namespace testsupport
