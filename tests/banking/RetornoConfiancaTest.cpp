#include "banking/UnRetorno.h"

#include <gtest/gtest.h>

// Returns that cannot be trusted, for every bank's reader: an empty file,
// bytes that are no CNAB file, another bank's or another account's header,
// a file cut before its trailer. Each is refused before any line is read;
// the sound file of the account passes.
namespace {

QString rcfU(const char* s) { return QString::fromUtf8(s); }

QString rcfRegistro(int tamanho, std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(tamanho, QLatin1Char(' '));
    for (const auto& [pos, valor] : campos)
        l.replace(pos - 1, valor.size(), valor);
    return l;
}

// The account every case reads for: agency 1234, account 56789, beneficiary code 4321.
const QString rcfAgencia = QStringLiteral("1234");
const QString rcfConta = QStringLiteral("56789");
const QString rcfCedente = QStringLiteral("4321");

struct Leitor {
    int modelo;
    int layout;
    QString header;      // a sound header of the account
    QString outraConta;  // the same header naming another account
};

QString rcf400(std::initializer_list<std::pair<int, QString>> campos) { return rcfRegistro(400, campos); }
QString rcf240(std::initializer_list<std::pair<int, QString>> campos) { return rcfRegistro(240, campos); }

std::vector<Leitor> rcfLeitores()
{
    const QString cob = QStringLiteral("02RETORNO01COBRANCA");
    return {
        {1, 400, rcf400({{1, cob}, {27, QStringLiteral("1234")}, {32, QStringLiteral("00056789")}, {77, QStringLiteral("001")}}),
         rcf400({{1, cob}, {27, QStringLiteral("9999")}, {32, QStringLiteral("00056789")}, {77, QStringLiteral("001")}})},
        {2, 400, rcf400({{1, cob}, {27, QStringLiteral("1234")}, {32, QStringLiteral("00056789")}, {77, QStringLiteral("001")}}),
         rcf400({{1, cob}, {27, QStringLiteral("1234")}, {32, QStringLiteral("00011111")}, {77, QStringLiteral("001")}})},
        {3, 400, rcf400({{1, cob}, {28, QStringLiteral("1234")}, {77, QStringLiteral("399")}}),
         rcf400({{1, cob}, {28, QStringLiteral("4321")}, {77, QStringLiteral("399")}})},
        {4, 400, rcf400({{1, cob}, {27, QStringLiteral("00000000000000004321")}, {77, QStringLiteral("237")}}),
         rcf400({{1, cob}, {27, QStringLiteral("00000000000000004322")}, {77, QStringLiteral("237")}})},
        {5, 240, rcf240({{1, QStringLiteral("40900000")}, {53, QStringLiteral("01234")}, {59, QStringLiteral("000000056789")}, {143, QStringLiteral("2")}}),
         rcf240({{1, QStringLiteral("40900000")}, {53, QStringLiteral("01234")}, {59, QStringLiteral("000000056788")}, {143, QStringLiteral("2")}})},
        {8, 240, rcf240({{1, QStringLiteral("74800000")}, {53, QStringLiteral("01234")}, {59, QStringLiteral("000000056789")}, {143, QStringLiteral("2")}}),
         rcf240({{1, QStringLiteral("74800000")}, {53, QStringLiteral("01235")}, {59, QStringLiteral("000000056789")}, {143, QStringLiteral("2")}})},
        {9, 400, rcf400({{1, cob}, {27, QStringLiteral("1234")}, {33, QStringLiteral("56789")}, {77, QStringLiteral("341")}}),
         rcf400({{1, cob}, {27, QStringLiteral("1234")}, {33, QStringLiteral("56780")}, {77, QStringLiteral("341")}})},
        {12, 240, rcf240({{1, QStringLiteral("03300000")}, {33, QStringLiteral("1234")}, {38, QStringLiteral("000056789")}, {143, QStringLiteral("2")}}),
         rcf240({{1, QStringLiteral("03300000")}, {33, QStringLiteral("4567")}, {38, QStringLiteral("011111111")}, {143, QStringLiteral("2")}})},
        {13, 400, rcf400({{1, cob}, {27, QStringLiteral("0000000000004321")}, {77, QStringLiteral("104")}}),
         rcf400({{1, cob}, {27, QStringLiteral("0000000000004320")}, {77, QStringLiteral("104")}})},
        {15, 240, rcf240({{1, QStringLiteral("10400000")}, {59, QStringLiteral("4321")}, {143, QStringLiteral("2")}, {164, QStringLiteral("040")}}),
         rcf240({{1, QStringLiteral("10400000")}, {59, QStringLiteral("4322")}, {143, QStringLiteral("2")}, {164, QStringLiteral("040")}})},
        {16, 400, rcf400({{1, cob}, {27, QStringLiteral("04321")}, {77, QStringLiteral("748")}}),
         rcf400({{1, cob}, {27, QStringLiteral("04320")}, {77, QStringLiteral("748")}})},
        {19, 400, rcf400({{1, cob}, {27, QStringLiteral("00000000000000056789")}, {77, QStringLiteral("274")}}),
         rcf400({{1, cob}, {27, QStringLiteral("00000000000000056780")}, {77, QStringLiteral("274")}})},
        {20, 400, rcf400({{1, cob}, {37, QStringLiteral("0000056789")}, {77, QStringLiteral("077")}}),
         rcf400({{1, cob}, {37, QStringLiteral("0000056780")}, {77, QStringLiteral("077")}})},
        {21, 400, rcf400({{1, cob}, {27, QStringLiteral("00000000000000004321")}, {77, QStringLiteral("099")}}),
         rcf400({{1, cob}, {27, QStringLiteral("00000000000000001234")}, {77, QStringLiteral("099")}})},
    };
}

QString rcfTrailer(int modelo, int layout)
{
    if (layout == 400)
        return rcf400({{1, QStringLiteral("9")}});
    const QString banco = modelo == 5 ? QStringLiteral("409") : modelo == 8 ? QStringLiteral("748")
                                                           : modelo == 12 ? QStringLiteral("033")
                                                                          : QStringLiteral("104");
    return rcf240({{1, banco + QStringLiteral("99999")}});
}

QString rcfVerifica(int modelo, const QStringList& linhas)
{
    return banking::verificaArquivoRetorno(modelo, linhas, rcfAgencia, rcfConta, rcfCedente);
}

TEST(RetornoConfianca, CadaLeitorRecusaOQueNaoEDaConta)
{
    // Bytes of no CNAB file: not one record type of any layout.
    QString lixo;
    for (int i = 0; i < 400; ++i)
        lixo += QChar(static_cast<char16_t>(0x21 + (i * 37) % 0xDE));
    for (const Leitor& l : rcfLeitores()) {
        SCOPED_TRACE("model " + std::to_string(l.modelo));
        const QString trailer = rcfTrailer(l.modelo, l.layout);
        const QString detalhe = l.layout == 400 ? rcf400({{1, QStringLiteral("1")}})
                                                : rcf240({{1, l.header.left(3) + QStringLiteral("00013")}, {14, QStringLiteral("T")}});
        EXPECT_EQ(rcfVerifica(l.modelo, {l.header, detalhe, trailer}).toStdString(), "");
        EXPECT_EQ(rcfVerifica(l.modelo, {}), rcfU("O arquivo de retorno está vazio: nada foi alterado."));
        EXPECT_EQ(rcfVerifica(l.modelo, {QString(), QStringLiteral("   ")}), rcfU("O arquivo de retorno está vazio: nada foi alterado."));
        EXPECT_FALSE(rcfVerifica(l.modelo, {lixo, lixo, lixo}).isEmpty());
        EXPECT_FALSE(rcfVerifica(l.modelo, {detalhe, trailer}).isEmpty());
        EXPECT_EQ(rcfVerifica(l.modelo, {l.header, detalhe}),
                  rcfU("O arquivo de retorno não termina com o registro trailer (pode ter sido cortado): nada foi alterado."));
        // Another bank's header.
        QString outroBanco = l.header;
        if (l.layout == 400)
            outroBanco.replace(76, 3, QStringLiteral("422"));
        else
            outroBanco.replace(0, 3, QStringLiteral("422"));
        EXPECT_FALSE(rcfVerifica(l.modelo, {outroBanco, detalhe, trailer}).isEmpty());
        if (!l.outraConta.isEmpty()) {
            EXPECT_FALSE(rcfVerifica(l.modelo, {l.outraConta, detalhe, trailer}).isEmpty());
        }
    }
}

TEST(RetornoConfianca, OutraContaNomeadaNaMensagem)
{
    const Leitor bb = rcfLeitores().front();
    EXPECT_EQ(rcfVerifica(1, {bb.outraConta, rcfTrailer(1, 400)}),
              rcfU("Este arquivo de retorno não é da conta escolhida (agência 9999 no arquivo, 1234 na conta): nada foi alterado."));
    // An account number longer than the header's field: its last digits, as the remittance writes them.
    EXPECT_EQ(banking::verificaArquivoRetorno(1, {bb.header, rcfTrailer(1, 400)}, rcfAgencia, QStringLiteral("9900056789"), rcfCedente)
                  .toStdString(),
              "");
    // An account without its agency stored: the agency says nothing.
    EXPECT_EQ(banking::verificaArquivoRetorno(1, {bb.outraConta, rcfTrailer(1, 400)}, QString(), rcfConta, rcfCedente).toStdString(), "");
}

// Banco do Brasil: the header's agreement (150-156 of the CBR643 header of
// 7-digit agreements, 041-046 of the 6-digit one) is the account's leading
// agreement or its collection agreement; another one refuses the file.
TEST(RetornoConfianca, ConvenioDoBancoDoBrasilNoCabecalho)
{
    const QString cob = QStringLiteral("02RETORNO01COBRANCA");
    const auto header = [&](int modelo, const QString& convenio) {
        return rcf400({{1, cob}, {27, QStringLiteral("1234")}, {32, QStringLiteral("00056789")}, {77, QStringLiteral("001")},
                       {modelo == 1 ? 150 : 41, convenio}});
    };
    struct Caso {
        int modelo;
        QString noArquivo, lider, cobranca;
        const char* mensagem;
    };
    const Caso casos[] = {
        {1, QStringLiteral("1234567"), QStringLiteral("1234567"), QStringLiteral("7777777"), ""},
        {1, QStringLiteral("7777777"), QStringLiteral("1234567"), QStringLiteral("7777777"), ""},
        {1, QStringLiteral("7654321"), QStringLiteral("1234567"), QStringLiteral("7777777"),
         "Este arquivo de retorno não é da conta escolhida (convênio 7654321 no arquivo, 1234567 na conta): nada foi alterado."},
        {1, QStringLiteral("7654321"), QString(), QStringLiteral("1234567"),
         "Este arquivo de retorno não é da conta escolhida (convênio 7654321 no arquivo, 1234567 na conta): nada foi alterado."},
        {1, QStringLiteral("       "), QStringLiteral("1234567"), QString(), ""},
        {1, QStringLiteral("7654321"), QString(), QString(), ""},
        {2, QStringLiteral("123456"), QStringLiteral("123456"), QString(), ""},
        {2, QStringLiteral("654321"), QStringLiteral("123456"), QString(),
         "Este arquivo de retorno não é da conta escolhida (convênio 654321 no arquivo, 123456 na conta): nada foi alterado."},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(banking::verificaArquivoRetorno(c.modelo, {header(c.modelo, c.noArquivo), rcfTrailer(c.modelo, 400)}, rcfAgencia,
                                                  rcfConta, c.cobranca, c.lider),
                  rcfU(c.mensagem))
            << c.modelo << " " << c.noArquivo.toStdString();
}

// HSBC: after the agency (028-031), the header's account with its check
// digit (038-044; the remittance writes agency, account and digit at
// 034-044) is the account's; a blank field, or an account without its
// check digit stored, says nothing.
TEST(RetornoConfianca, ContaDoHsbcNoCabecalho)
{
    const auto header = [](const QString& conta) {
        return rcf400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {28, QStringLiteral("1234")}, {32, QStringLiteral("55")},
                       {34, QStringLiteral("1234") + conta}, {77, QStringLiteral("399")}});
    };
    struct Caso {
        QString noArquivo, conta, dv;
        const char* mensagem;
    };
    const char* outra = "Este arquivo de retorno não é da conta escolhida (conta 5678902 no arquivo, 5678901 na conta): nada foi alterado.";
    const Caso casos[] = {
        {QStringLiteral("5678901"), QStringLiteral("56789"), QStringLiteral("01"), ""},
        {QStringLiteral("5678902"), QStringLiteral("56789"), QStringLiteral("01"), outra},
        {QStringLiteral("5678902"), QStringLiteral("0056789"), QStringLiteral("01"), outra},
        {QStringLiteral("       "), QStringLiteral("56789"), QStringLiteral("01"), ""},
        {QStringLiteral("5678902"), QStringLiteral("56789"), QString(), ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(banking::verificaArquivoRetorno(3, {header(c.noArquivo), rcfTrailer(3, 400)}, rcfAgencia, c.conta, rcfCedente, {},
                                                  c.dv),
                  rcfU(c.mensagem))
            << c.noArquivo.toStdString() << " " << c.conta.toStdString() << c.dv.toStdString();
}

// Inter: a header without the account leaves the title lines to name it
// (028-037); one of another account refuses the file.
TEST(RetornoConfianca, InterContaNasLinhasDeTitulos)
{
    const QString header = rcf400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("077")}});
    const auto titulo = [](const QString& conta) {
        return rcf400({{1, QStringLiteral("1")}, {21, QStringLiteral("1120001")}, {28, conta}});
    };
    const QString trailer = rcfTrailer(20, 400);
    EXPECT_EQ(rcfVerifica(20, {header, titulo(QStringLiteral("0000056789")), trailer}).toStdString(), "");
    EXPECT_EQ(rcfVerifica(20, {header, titulo(QStringLiteral("0000056789")), titulo(QStringLiteral("0000012345")), trailer}),
              rcfU("Este arquivo de retorno não é da conta escolhida (conta 12345 no arquivo, 56789 na conta): nada foi alterado."));
}

TEST(RetornoConfianca, FinsDeLinhaCrLfLfECrLidosIgual)
{
    const QStringList esperado{QStringLiteral("0A"), QStringLiteral("1B"), QStringLiteral("9C")};
    for (const char* fim : {"\r\n", "\n", "\r"}) {
        const QByteArray dados = QByteArray("0A") + fim + "1B" + fim + "9C" + fim;
        EXPECT_EQ(banking::linhasArquivoRetorno(dados), esperado) << QByteArray(fim).toHex().toStdString();
    }
    // Without the last line end, and a blank line kept where it stands.
    EXPECT_EQ(banking::linhasArquivoRetorno("0A\r\r1B"), (QStringList{QStringLiteral("0A"), QString(), QStringLiteral("1B")}));
}

TEST(RetornoConfianca, LinhasDeTitulosDeCadaLayout)
{
    EXPECT_EQ(banking::linhasDeTitulosRetorno(400, {rcf400({{1, QStringLiteral("0")}}), rcf400({{1, QStringLiteral("9")}})}), 0);
    EXPECT_EQ(banking::linhasDeTitulosRetorno(400, {rcf400({{1, QStringLiteral("0")}}), rcf400({{1, QStringLiteral("7")}}), QString(),
                                                    rcf400({{1, QStringLiteral("9")}})}),
              1);
    EXPECT_EQ(banking::linhasDeTitulosRetorno(240, {rcf240({{1, QStringLiteral("03300000")}}), rcf240({{1, QStringLiteral("03300011")}}),
                                                    rcf240({{1, QStringLiteral("03300013")}}), rcf240({{1, QStringLiteral("03300013")}}),
                                                    rcf240({{1, QStringLiteral("03300015")}}), rcf240({{1, QStringLiteral("03399999")}})}),
              2);
}

}  // namespace
