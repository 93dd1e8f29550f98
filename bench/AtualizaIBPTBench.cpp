// The IBPT tax-rate update over 1,000 product codes against a service on
// 127.0.0.1 that answers each request after 50 ms, and never answers three
// codes (each waited for the request's limit: 60 s, or the seconds given as
// the first argument). Prints the total time and how often the main
// thread's event loop ran meanwhile (a timer of 100 ms standing for the
// progress window's repaint): the requests run off that thread.
#include "BenchDatabase.h"
#include "fiscal/UnAtualizaIBPT.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QUrlQuery>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace platform::db;

namespace {

const int kCodigos = bench::tamanho(1000);
const char* const kSemResposta[] = {"0000.00.07", "0000.05.00", "0000.09.99"};

// How many of those codes the products carry (product i has code
// 0000.<i / 100>.<i % 100>): all three at full size.
int semRespostaNosProdutos()
{
    int n = 0;
    for (const char* codigo : kSemResposta) {
        const QString c = QString::fromLatin1(codigo);
        n += c.mid(5, 2).toInt() * 100 + c.mid(8, 2).toInt() <= kCodigos ? 1 : 0;
    }
    return n;
}

// One connection: the request read, then the answer after 50 ms (or none
// for the codes that never answer: the connection is held until the client
// gives up).
void atende(int conexao)
{
    std::string pedido;
    char buf[4096];
    while (pedido.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(conexao, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        pedido.append(buf, size_t(n));
    }
    const QString linha = QString::fromLatin1(pedido.substr(0, pedido.find('\r')).c_str());
    const QUrlQuery consulta(linha.section(QLatin1Char(' '), 1, 1).section(QLatin1Char('?'), 1));
    const QString codigo = consulta.queryItemValue(QStringLiteral("codigo"));
    for (const char* mudo : kSemResposta)
        if (codigo == QLatin1String(mudo)) {
            while (::recv(conexao, buf, sizeof buf, 0) > 0) {
            }
            ::close(conexao);
            return;
        }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    QString digitos = codigo;
    digitos.remove(QLatin1Char('.'));
    const QByteArray corpo = QStringLiteral("{\"Codigo\": \"%1\", \"UF\": \"PR\", \"EX\": 0, \"Descricao\": \"X\", \"Nacional\": 13.45,"
                                            " \"Estadual\": 18, \"Importado\": 20, \"Municipal\": 0, \"Tipo\": \"0\","
                                            " \"VigenciaInicio\": \"01/01/2026\", \"VigenciaFim\": \"31/12/2026\", \"Chave\": \"26.1.A\","
                                            " \"Versao\": \"1\", \"Fonte\": \"IBPT\"}")
                                 .arg(digitos)
                                 .toUtf8();
    const QByteArray resposta = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                                + QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo;
    ::send(conexao, resposta.constData(), size_t(resposta.size()), MSG_NOSIGNAL);
    ::close(conexao);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int limite = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;

    const int servidor = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(servidor, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco);
    ::listen(servidor, 64);
    socklen_t tamanho = sizeof endereco;
    ::getsockname(servidor, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
    std::thread([servidor] {
        for (;;) {
            const int c = ::accept(servidor, nullptr, nullptr);
            if (c < 0)
                return;
            std::thread(atende, c).detach();
        }
    }).detach();

    Database db;
    bench::criaBancoBench(db, QStringLiteral("erp-bench-atualiza-ibpt.fdb"));
    {
        Transaction tr(&db);
        Query q(&db, &tr);
        bench::executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                                         " insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI,"
                                         " ST_VENDA) values (:i, :i, 'P', 'UN', '0000.' || lpad(:i / 100, 2, '0') || '.'"
                                         " || lpad(mod(:i, 100), 2, '0'), 'S'); i = i + 1; end end")
                                  .arg(kCodigos));
        tr.commit();
    }

    fiscal::ConfiguracaoIBPT cfg;
    cfg.endereco = QStringLiteral("http://127.0.0.1:%1").arg(ntohs(endereco.sin_port));
    cfg.token = QStringLiteral("TOKEN");
    cfg.cnpj = QStringLiteral("11222333000181");
    cfg.segundosLimite = limite;

    int batidas = 0;
    QTimer relogioTela;
    QObject::connect(&relogioTela, &QTimer::timeout, [&batidas] { ++batidas; });
    relogioTela.start(100);
    QElapsedTimer relogio;
    relogio.start();
    const fiscal::ResultadoAtualizacaoIBPT r = fiscal::AtualizaTabelaIBPT(db, cfg);
    const double segundos = double(relogio.elapsed()) / 1000.0;
    std::printf("IBPT update: %d codes, %lld without rates, %.1f s with %d requests of %d s unanswered; the event loop ran "
                "%d times of the %d expected every 100 ms\n",
                r.codigos, static_cast<long long>(r.semAliquota.size()), segundos, int(std::size(kSemResposta)), limite, batidas,
                int(segundos * 10));
    ::close(servidor);
    return r.codigos == kCodigos && r.semAliquota.size() == semRespostaNosProdutos() ? 0 : 1;
}
