// The long run of the readers' fuzzing (tests/fuzz): the suite's cases
// with ERP_FUZZ_ESCALA inputs for each short one (50 unless set), then the
// memory of each reader on an input of 3 MB, each in a process of its own
// (the peak resident set, VmHWM, before and after the reader). Target:
// no reader above 400 MB on 3 MB. Measured here (8 cores, load average 8
// to 12): each reader's peak on 3 MB between 44 MB (OFX) and 89 MB (the
// NF-e capture's tree); a run of scale 60 takes about 260 s.
//
//   bench_fuzz_leitores                 both parts
//   bench_fuzz_leitores --so-memoria    only the memory part
//   bench_fuzz_leitores --grande=<nome> one reader's 3 MB input
#include "BenchDatabase.h"
#include "banking/UnLeitorOFX.h"
#include "banking/UnRetorno.h"
#include "commercial/UnCapturaDI.h"
#include "exchange/UnCapturaNFe.h"
#include "exchange/UnXmlCaptura.h"
#include "integrations/UnPedidoLojaVirtual.h"
#include "people/UnAppForcaVenda.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "support/Referencias.h"
#include "support/TestDatabase.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

using bench::picoMB;

constexpr int kTamanho = 3 * 1024 * 1024;


// A piece repeated until the text reaches 3 MB, between a head and a tail.
QByteArray repete(const QByteArray& cabeca, const QByteArray& peca, const QByteArray& cauda)
{
    QByteArray b = cabeca;
    b.reserve(kTamanho + peca.size() + cauda.size());
    while (b.size() + cauda.size() < kTamanho)
        b += peca;
    return b + cauda;
}

QByteArray fixture(const char* caminho)
{
    QFile f(testsupport::caminhoFonte(caminho));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The ceiling of a reader's peak. Over logic built with AddressSanitizer
// (the smoke run of the test build) the peak also holds the sanitizer's
// shadow, redzones and quarantine of freed blocks, about three times over.
#ifdef ERP_SANITIZED
constexpr double tetoMB = 1200.0;
#else
constexpr double tetoMB = 400.0;
#endif

// Runs the reader on the input and prints its line of figures.
template <typename F>
void mede(const char* nome, const QByteArray& entrada, F&& leitor)
{
    const double antes = picoMB();
    QElapsedTimer t;
    t.start();
    QString fim = QStringLiteral("aceito");
    try {
        leitor(entrada);
    } catch (const platform::SilentAbort&) {
        fim = QStringLiteral("recusado: ") + (platform::ui::Script::shown().empty() ? QString() : platform::ui::Script::shown().back().text.left(90));
    } catch (const std::exception& e) {
        fim = QStringLiteral("EXCECAO: ") + QString::fromUtf8(e.what());
    }
    const double depois = picoMB();
    std::printf("%-12s entrada %5.2f MB  pico antes %7.1f MB  pico depois %7.1f MB  %6lld ms  %s\n", nome,
                entrada.size() / 1048576.0, antes, depois, static_cast<long long>(t.elapsed()), qPrintable(fim.simplified()));
    std::fflush(stdout);
    EXPECT_LT(depois, tetoMB) << nome;
}

QString linha400(int tamanho, std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(tamanho, QLatin1Char(' '));
    for (const auto& [pos, valor] : campos)
        l.replace(pos - 1, valor.size(), valor);
    return l;
}

// A Caixa 400 return of 3 MB (about 7,800 title lines) through the whole run.
class Grande : public testsupport::DatabaseSuite {};

TEST_F(Grande, retorno)
{
    testsupport::execute({
        QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (7, 'COBRANCA', 2)"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA) values (9001, 'EMPRESA', 'EMPRESA', 'S', 'J')"),
        QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ID_MOTIVO_CONTA_COBRANCA,"
                       " CD_CEDENTE) values (9001, 'CAIXA', 9001, '104', 13, 7, '4321')"),
    });
    shared::mainConnection().IBTransaction.commit();
    const QByteArray header = linha400(400, {{1, QStringLiteral("02RETORNO01COBRANCA")}, {27, QStringLiteral("0000000000004321")},
                                             {77, QStringLiteral("104")}, {95, QStringLiteral("170325")}})
                                  .toLatin1() + "\r\n";
    const QByteArray detalhe = linha400(400, {{1, QStringLiteral("1")}, {63, QStringLiteral("00000101")}, {109, QStringLiteral("06150325")},
                                              {153, QStringLiteral("0000000010000")}, {254, QStringLiteral("0000000010000")}})
                                   .toLatin1() + "\r\n";
    const QByteArray entrada = repete(header, detalhe, linha400(400, {{1, QStringLiteral("9")}}).toLatin1() + "\r\n");
    const QString arquivo = QDir(testsupport::workFolder(QStringLiteral("grande"))).filePath(QStringLiteral("RET.TXT"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(entrada);
    f.close();
    mede("retorno", entrada, [&](const QByteArray&) {
        banking::PedidoRetorno p;
        p.idConta = 9001;
        p.conta = QStringLiteral("CAIXA");
        p.arquivo = arquivo;
        p.hoje = QDate(2025, 3, 17);
        platform::ui::Script::queueAnswer(platform::ui::No);
        banking::processaRetorno(p);
    });
}

TEST(GrandeLeitor, ofx)
{
    const QByteArray entrada = repete(
        "OFXHEADER:100\r\nDATA:OFXSGML\r\n\r\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>BRL<BANKACCTFROM><BANKID>0341<ACCTID>567890"
        "</BANKACCTFROM><BANKTRANLIST><DTSTART>20250301<DTEND>20250331\r\n",
        "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20250305<TRNAMT>-150.25<FITID>0001<CHECKNUM>123<MEMO>TARIFA BANCARIA</STMTTRN>\r\n",
        "</BANKTRANLIST><LEDGERBAL><BALAMT>849.75<DTASOF>20250331</LEDGERBAL></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\r\n");
    mede("ofx", entrada, [](const QByteArray& e) {
        QBuffer b;
        b.setData(e);
        b.open(QIODevice::ReadOnly);
        banking::LeitorOFX leitor;
        leitor.Process(b);
    });
}

TEST(GrandeLeitor, nfe)
{
    // The sample's item repeated to 3 MB, read as the capture reads a file.
    const QByteArray amostra = fixture("/tests/exchange/fixtures/nfe/terceiro-itens.xml");
    const int i = amostra.indexOf("<det ");
    const int j = amostra.indexOf("</det>", i) + 6;
    const QByteArray entrada = repete(amostra.left(j), amostra.mid(i, j - i), amostra.mid(j));
    const QString arquivo = QDir(testsupport::workFolder(QStringLiteral("grande"))).filePath(QStringLiteral("nfe.xml"));
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    f.write(entrada);
    f.close();
    mede("nfe", entrada, [&](const QByteArray&) {
        QStringList erros;
        const auto arvore = exchange::LeArquivoCaptura(arquivo, erros);
        if (!arvore)
            throw std::runtime_error(erros.join(QLatin1Char(' ')).toStdString());
    });
}

TEST(GrandeLeitor, di)
{
    const QByteArray produto =
        R"({"descricao_mercadoria":"ABC123 PARAFUSO M6","adicao":"1","item_adicao":"1","quantidade":"10,000","valor_aduaneiro":"100,00",)"
        R"("valor_ii":"10,00","ncm":"84713012","fornecedor":"Global Parts Inc","cnpj_importador":"11222333000181","di":"2501234567"},)";
    QByteArray entrada = repete("[", produto, "");
    entrada.chop(1);
    entrada += "]";
    mede("di", entrada, [](const QByteArray& e) { commercial::LeRespostaDI(e); });
}

TEST(GrandeLeitor, pedidoloja)
{
    QByteArray cabeca = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PEDIDOS>\n<VENDA>\n<DATA>16/12/2026</DATA>\n<NUMEROCOMPRA>1</NUMEROCOMPRA>\n";
    const QByteArray entrada = repete(cabeca,
                                      "<PRODUTO>\n<NCM>12345678</NCM>\n<CODIGO>ABC</CODIGO>\n<VALOR>10.00</VALOR>\n<QUANTIDADE>2</QUANTIDADE>\n"
                                      "<TOTAL>20.00</TOTAL>\n</PRODUTO>\n",
                                      "</VENDA>\n</PEDIDOS>\n");
    mede("pedidoloja", entrada, [](const QByteArray& e) {
        QString erro;
        const QString texto = integrations::DecodificaPedidoLoja(e, &erro);
        integrations::ConverteValoresPedido(integrations::LePedidoLoja(integrations::NormalizaPedidoLoja(texto)));
    });
}

TEST(GrandeLeitor, appforcavenda)
{
    const QByteArray entrada = repete(R"({"success":false,"message":")", "Nome invalido ", R"("})");
    mede("appforca", entrada, [](const QByteArray& e) {
        platform::net::HttpResult h;
        h.completed = true;
        h.status = 422;
        h.body = e;
        people::LeRespostaAppForcaVenda(h, people::LeituraRespostaApp::PorNome, QStringLiteral("OK"));
    });
}

// A workbook file of about 3 MB (its texts all different, so the zip
// cannot shrink them much), written by a process of its own so that the
// writer's memory is not the reader's.
QString arquivoPlanilhaGrande() { return QDir::temp().filePath(QStringLiteral("erp-bench-fuzz-Pessoas.xlsx")); }

TEST(GrandeLeitor, planilhaescrita)
{
    platform::workbook::Writer w(arquivoPlanilhaGrande());
    platform::workbook::Sheet& s = w.addSheet();
    quint32 x = 183;
    for (int r = 0; r < 40000; ++r)
        for (int c = 0; c < 8; ++c) {
            x = x * 1103515245u + 12345u;
            s.writeText(r, c, QString::number(x, 36) + QString::number(r));
        }
    w.close();
}

TEST(GrandeLeitor, planilha)
{
    const QString arquivo = arquivoPlanilhaGrande();
    // The input's figure is the file's size.
    mede("planilha", QByteArray(int(QFileInfo(arquivo).size()), ' '), [&](const QByteArray&) {
        platform::workbook::Reader leitor(arquivo);
        leitor.sheet(0);
    });
    QFile::remove(arquivo);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString grande;
    bool soMemoria = false;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QLatin1String("--grande=")))
            grande = a.mid(9);
        else if (a == QLatin1String("--so-memoria"))
            soMemoria = true;
    }
    ::testing::InitGoogleTest(&argc, argv);
    platform::setProgramFolder(testsupport::workFolder(QStringLiteral("programa")));
    platform::ui::Script::install();
    if (!grande.isEmpty()) {
        ::testing::GTEST_FLAG(filter) = ("Grande*." + grande).toStdString();
        return RUN_ALL_TESTS();
    }
    int rc = 0;
    if (!soMemoria) {
        if (qEnvironmentVariableIsEmpty("ERP_FUZZ_ESCALA"))
            qputenv("ERP_FUZZ_ESCALA", "50");
        ::testing::GTEST_FLAG(filter) = "Fuzz*";
        QElapsedTimer t;
        t.start();
        rc = RUN_ALL_TESTS();
        std::printf("fuzzing: escala %s, %lld s\n", qgetenv("ERP_FUZZ_ESCALA").constData(), static_cast<long long>(t.elapsed() / 1000));
    }
    for (const char* nome : {"retorno", "ofx", "nfe", "di", "pedidoloja", "appforcavenda", "planilhaescrita", "planilha"}) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--grande=") + QLatin1String(nome), QStringLiteral("--gtest_brief=1")});
        p.waitForFinished(-1);
        if (p.exitCode() != 0)
            rc = 1;
    }
    return rc;
}
