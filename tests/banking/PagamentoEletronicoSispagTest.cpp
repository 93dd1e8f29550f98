#include "banking/UnPagamentoEletronico.h"

#include <gtest/gtest.h>

// The SISPAG payment file checked field by field: each record's expected
// fields are written down here with position, width and content at full
// width, assembled alone and compared with what the writer gives.
namespace {

using banking::ArquivoSispag;
using banking::ContaSispag;
using banking::PagamentoSispag;
using platform::Decimal;

QString spU(const char* s) { return QString::fromUtf8(s); }
QString spB(int n) { return QString(n, QLatin1Char(' ')); }
QString spZ(int n) { return QString(n, QLatin1Char('0')); }
QString spX(const QString& s, int n) { return s + spB(n - static_cast<int>(s.size())); }
Decimal spD(const char* s) { return Decimal::parseSql(QString::fromLatin1(s)).value(); }

struct CampoSispag {
    const char* nome;
    int inicio;
    int largura;
    QString conteudo;
};

void confereSispag(const QString& gravado, const std::vector<CampoSispag>& campos, const std::string& onde)
{
    QString montado;
    for (const CampoSispag& c : campos) {
        EXPECT_EQ(montado.size() + 1, c.inicio) << onde << ", " << c.nome;
        EXPECT_EQ(c.conteudo.size(), c.largura) << onde << ", " << c.nome;
        montado += c.conteudo;
    }
    ASSERT_EQ(montado.size(), 240) << onde;
    ASSERT_EQ(gravado.size(), 240) << onde;
    for (const CampoSispag& c : campos)
        EXPECT_EQ(gravado.mid(c.inicio - 1, c.largura).toStdString(), c.conteudo.toStdString())
            << onde << ", " << c.nome << " (" << c.inicio << "-" << c.inicio + c.largura - 1 << ")";
}

ContaSispag contaSispag()
{
    ContaSispag c;
    c.agencia = QStringLiteral("0350");
    c.conta = QStringLiteral("12345");
    c.dv = QStringLiteral("6");
    c.nmBanco = spU("Banco Itaú");
    c.titular.tpPessoa = QStringLiteral("J");
    c.titular.cnpjCpf = QStringLiteral("11222333000181");
    c.titular.nome = spU("Comércio Ação Ltda");
    c.titular.logradouro = QStringLiteral("Rua das Flores");
    c.titular.numero = QStringLiteral("120");
    c.titular.complemento = QStringLiteral("Sala 2");
    c.titular.bairro = QStringLiteral("Centro");
    c.titular.cidade = QStringLiteral("Campinas");
    c.titular.cep = QStringLiteral("13010000");
    c.titular.uf = QStringLiteral("SP");
    return c;
}

PagamentoSispag creditoSispag(qint64 id, int forma = 1)
{
    PagamentoSispag p;
    p.idFinanceiro = id;
    p.emissao = QDate(2026, 11, 1);
    p.vencimento = QDate(2026, 12, 20);
    p.baixa = QDate(2026, 12, 18);
    p.vlBaixa = spD("1234.56");
    p.vlDocumento = spD("1234.56");
    p.tpPagto = 20;
    p.formaPagto = forma;
    p.banco = QStringLiteral("341");
    p.agencia = QStringLiteral("123");
    p.conta = QStringLiteral("4567");
    p.dv = QStringLiteral("8");
    p.favorecido.tpPessoa = QStringLiteral("J");
    p.favorecido.cnpjCpf = QStringLiteral("99888777000166");
    p.favorecido.nome = QStringLiteral("Fornecedor Alfa SA");
    p.favorecido.finalidadeDoc = QStringLiteral("01");
    p.favorecido.finalidadeTed = QStringLiteral("00005");
    return p;
}

const QDateTime kGeracaoSispag(QDate(2026, 12, 16), QTime(9, 30, 15));

TEST(PagamentoEletronicoSispag, UmCreditoDaCincoRegistrosCampoACampo)
{
    ArquivoSispag a(contaSispag(), kGeracaoSispag, false);
    ASSERT_EQ(a.adiciona(creditoSispag(4711)).toStdString(), "");
    const QStringList r = a.fecha();
    ASSERT_EQ(r.size(), 5);

    const QString inscr = QStringLiteral("11222333000181");
    confereSispag(r[0],
            {{"banco", 1, 3, QStringLiteral("341")}, {"lote", 4, 4, QStringLiteral("0000")}, {"tipo", 8, 1, QStringLiteral("0")},
             {"brancos", 9, 6, spB(6)}, {"layout", 15, 3, QStringLiteral("081")}, {"tipo inscr", 18, 1, QStringLiteral("2")},
             {"inscricao", 19, 14, inscr}, {"brancos", 33, 20, spB(20)}, {"agencia", 53, 5, QStringLiteral("00350")},
             {"branco", 58, 1, spB(1)}, {"conta", 59, 12, QStringLiteral("000000012345")}, {"branco", 71, 1, spB(1)},
             {"dac", 72, 1, QStringLiteral("6")}, {"empresa", 73, 30, spX(QStringLiteral("COMERCIO ACAO LTDA"), 30)},
             {"banco nome", 103, 30, spX(QStringLiteral("BANCO ITAU"), 30)}, {"brancos", 133, 10, spB(10)},
             {"remessa", 143, 1, QStringLiteral("1")}, {"geracao", 144, 14, QStringLiteral("16122026093015")},
             {"zeros", 158, 9, spZ(9)}, {"densidade", 167, 5, QStringLiteral("00000")}, {"brancos", 172, 69, spB(69)}},
            "header de arquivo");
    confereSispag(r[1],
            {{"banco", 1, 3, QStringLiteral("341")}, {"lote", 4, 4, QStringLiteral("0001")}, {"tipo", 8, 1, QStringLiteral("1")},
             {"operacao", 9, 1, QStringLiteral("C")}, {"tipo pagto", 10, 2, QStringLiteral("20")},
             {"forma", 12, 2, QStringLiteral("01")}, {"layout", 14, 3, QStringLiteral("040")}, {"branco", 17, 1, spB(1)},
             {"tipo inscr", 18, 1, QStringLiteral("2")}, {"inscricao", 19, 14, inscr}, {"brancos", 33, 20, spB(20)},
             {"agencia", 53, 5, QStringLiteral("00350")}, {"branco", 58, 1, spB(1)},
             {"conta", 59, 12, QStringLiteral("000000012345")}, {"branco", 71, 1, spB(1)}, {"dac", 72, 1, QStringLiteral("6")},
             {"empresa", 73, 30, spX(QStringLiteral("COMERCIO ACAO LTDA"), 30)}, {"brancos", 103, 40, spB(40)},
             {"endereco", 143, 30, spX(QStringLiteral("RUA DAS FLORES"), 30)}, {"numero", 173, 5, QStringLiteral("00120")},
             {"complemento", 178, 15, spX(QStringLiteral("SALA 2"), 15)}, {"cidade", 193, 20, spX(QStringLiteral("CAMPINAS"), 20)},
             {"cep", 213, 8, QStringLiteral("13010000")}, {"uf", 221, 2, QStringLiteral("SP")}, {"brancos", 223, 18, spB(18)}},
            "header de lote");
    confereSispag(r[2],
            {{"banco", 1, 3, QStringLiteral("341")}, {"lote", 4, 4, QStringLiteral("0001")}, {"tipo", 8, 1, QStringLiteral("3")},
             {"registro", 9, 5, QStringLiteral("00001")}, {"segmento", 14, 1, QStringLiteral("A")}, {"zeros", 15, 6, spZ(6)},
             {"banco fav", 21, 3, QStringLiteral("341")}, {"ag conta", 24, 20, QStringLiteral("00123 000000004567 8")},
             {"nome", 44, 30, spX(QStringLiteral("FORNECEDOR ALFA SA"), 30)}, {"seu numero", 74, 20, spX(QStringLiteral("4711"), 20)},
             {"data", 94, 8, QStringLiteral("18122026")}, {"moeda", 102, 3, QStringLiteral("REA")}, {"zeros", 105, 15, spZ(15)},
             {"valor", 120, 15, QStringLiteral("000000000123456")}, {"brancos", 135, 20, spB(20)}, {"zeros", 155, 23, spZ(23)},
             {"brancos", 178, 20, spB(20)}, {"zeros", 198, 6, spZ(6)}, {"inscricao fav", 204, 14, QStringLiteral("99888777000166")},
             {"finalidade doc", 218, 2, QStringLiteral("1 ")}, {"finalidade ted", 220, 5, QStringLiteral("5    ")},
             {"brancos", 225, 5, spB(5)}, {"aviso", 230, 1, QStringLiteral("0")}, {"brancos", 231, 10, spB(10)}},
            "segmento A");
    confereSispag(r[3],
            {{"banco", 1, 3, QStringLiteral("341")}, {"lote", 4, 4, QStringLiteral("0001")}, {"tipo", 8, 1, QStringLiteral("5")},
             {"brancos", 9, 9, spB(9)}, {"registros", 18, 6, QStringLiteral("000003")},
             {"total", 24, 18, QStringLiteral("000000000000123456")}, {"moeda", 42, 18, spZ(18)}, {"brancos", 60, 181, spB(181)}},
            "trailer de lote");
    confereSispag(r[4],
            {{"banco", 1, 3, QStringLiteral("341")}, {"lote", 4, 4, QStringLiteral("9999")}, {"tipo", 8, 1, QStringLiteral("9")},
             {"brancos", 9, 9, spB(9)}, {"lotes", 18, 6, QStringLiteral("000001")}, {"registros", 24, 6, QStringLiteral("000005")},
             {"brancos", 30, 211, spB(211)}},
            "trailer de arquivo");
}

TEST(PagamentoEletronicoSispag, AgenciaContaDoFavorecidoPorBanco)
{
    struct Caso {
        const char *banco, *agencia, *conta, *dv, *esperado;
    } casos[] = {
        {"341", "123", "4567", "8", "00123 000000004567 8"},
        {"237", "1234", "98765", "1X", "01234 0000000987651X"},
        {"237", "1234", "98765", "7", "01234 000000098765 7"},
        {"237", "1234", "98765", "", "01234 000000098765 0"},
    };
    for (const Caso& c : casos) {
        const QString v = banking::agenciaContaFavorecidoSispag(QString::fromLatin1(c.banco), QString::fromLatin1(c.agencia),
                                                                QString::fromLatin1(c.conta), QString::fromLatin1(c.dv));
        EXPECT_EQ(v.toStdString(), c.esperado) << c.banco << "/" << c.dv;
        EXPECT_EQ(v.size(), 20);
    }
}

TEST(PagamentoEletronicoSispag, ValoresEmCentavosRecusamNegativosEEstouro)
{
    EXPECT_EQ(banking::centavosSispag(spD("1234.56"), 15).toStdString(), "000000000123456");
    EXPECT_EQ(banking::centavosSispag(spD("1234.56"), 14).toStdString(), "00000000123456");
    EXPECT_EQ(banking::centavosSispag(spD("15"), 14).toStdString(), "00000000001500");
    EXPECT_EQ(banking::centavosSispag(spD("-1"), 15).toStdString(), "");
    EXPECT_EQ(banking::centavosSispag(spD("1000000000000"), 14).toStdString(), "");  // 15 digits in cents

    ArquivoSispag a(contaSispag(), kGeracaoSispag, false);
    PagamentoSispag p = creditoSispag(1);
    p.vlBaixa = spD("-10");
    EXPECT_NE(a.adiciona(p).toStdString(), "");
    EXPECT_EQ(a.pagamentos(), 0);
    EXPECT_EQ(a.fecha().size(), 2);  // nothing of the refused payment is left
}

TEST(PagamentoEletronicoSispag, OpcionaisRepetemONumeroEBoletoNumeraJeJ52)
{
    ArquivoSispag a(contaSispag(), kGeracaoSispag, true);
    ASSERT_EQ(a.adiciona(creditoSispag(1)).toStdString(), "");
    ASSERT_EQ(a.adiciona(creditoSispag(2)).toStdString(), "");
    PagamentoSispag b = creditoSispag(3, 30);
    b.noDocCobranca = QStringLiteral("34191790010104351004791020150008291070026000123");
    b.favorecido.tpPessoa.clear();
    ASSERT_EQ(a.adiciona(b).toStdString(), "");
    const QStringList r = a.fecha();
    QStringList chaves;
    for (const QString& x : r)
        chaves << x.mid(3, 4) + x.mid(7, 1) + x.mid(8, 5) + x.mid(13, 1);
    const QStringList esperado{
        QStringLiteral("0000000000"), QStringLiteral("0001100000"),  // file header; batch header (letters blank)
        QStringLiteral("0001300001A"), QStringLiteral("0001300001B"), QStringLiteral("0001300001C"), QStringLiteral("0001300001Z"),
        QStringLiteral("0001300002A"), QStringLiteral("0001300002B"), QStringLiteral("0001300002C"), QStringLiteral("0001300002Z"),
        QStringLiteral("0001500000"), QStringLiteral("0002100000"),
        QStringLiteral("0002300001J"), QStringLiteral("0002300002J"), QStringLiteral("0002300002B"),
        QStringLiteral("0002300002C"), QStringLiteral("0002300002Z"), QStringLiteral("0002500000"),
        QStringLiteral("9999900000")};
    ASSERT_EQ(r.size(), esperado.size());
    for (int i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].size(), 240) << i;
        if (i == 0 || i == 1 || i == 10 || i == 11 || i == 17 || i == 18)
            EXPECT_EQ(r[i].mid(3, 5), esperado[i].left(5)) << i;
        else
            EXPECT_EQ(chaves[i].toStdString(), esperado[i].toStdString()) << i;
    }
    EXPECT_EQ(r[1].mid(13, 3).toStdString(), "040");
    EXPECT_EQ(r[11].mid(11, 5).toStdString(), "30030");
    EXPECT_EQ(r[10].mid(17, 6).toStdString(), "000010");  // header, 8 details, trailer
    EXPECT_EQ(r[17].mid(17, 6).toStdString(), "000007");
    EXPECT_EQ(r[18].mid(17, 12).toStdString(), "000002000019");
    // Segment J rebuilds the bar code fields from the digitable line.
    const QString j = r[12];
    EXPECT_EQ(j.mid(17, 3) + j.mid(20, 1) + j.mid(21, 1) + j.mid(22, 4) + j.mid(26, 10),
              QStringLiteral("341") + QStringLiteral("9") + QStringLiteral("2") + QStringLiteral("9107") +
                  QStringLiteral("0026000123"));
    EXPECT_EQ(j.mid(36, 25), QStringLiteral("17900") + QStringLiteral("0104351004") + QStringLiteral("9102015000"));
    // J-52: registrations zero-filled to 15; a party without a type is "1".
    const QString j52 = r[13];
    EXPECT_EQ(j52.mid(17, 2).toStdString(), "52");
    EXPECT_EQ(j52.mid(19, 16).toStdString(), "2011222333000181");
    EXPECT_EQ(j52.mid(75, 16).toStdString(), "1099888777000166");
    // Segment B of the boleto: empty type gives "0".
    EXPECT_EQ(r[14].mid(17, 1).toStdString(), "0");
}

TEST(PagamentoEletronicoSispag, DarfDepoisCreditoAbreLote0002ComTrailerDeTributos)
{
    ArquivoSispag a(contaSispag(), kGeracaoSispag, false);
    PagamentoSispag d = creditoSispag(10, 16);
    d.tpPagto = 22;
    d.vlDocumento = spD("100");
    d.vlMulta = spD("2");
    d.vlJuros = spD("1.5");
    d.vlBaixa = spD("103.5");
    d.favorecido.receita = QStringLiteral("5952");
    d.favorecido.referencia = QStringLiteral("123");
    d.empresa.tpPessoa = QStringLiteral("J");
    d.empresa.cnpjCpf = QStringLiteral("55444333000122");
    d.empresa.nome = QStringLiteral("Filial Dois");
    ASSERT_EQ(a.adiciona(d).toStdString(), "");
    ASSERT_EQ(a.adiciona(creditoSispag(11)).toStdString(), "");
    EXPECT_NE(a.adiciona(creditoSispag(12, 4)).toStdString(), "");
    EXPECT_NE(a.adiciona(creditoSispag(13, 21)).toStdString(), "");
    const QStringList r = a.fecha();
    ASSERT_EQ(r.size(), 8);
    confereSispag(r[2],
            {{"inicio", 1, 14, QStringLiteral("0001") .prepend(QStringLiteral("341")) + QStringLiteral("300001N")},
             {"zeros", 15, 3, spZ(3)}, {"tributo", 18, 2, QStringLiteral("02")}, {"receita", 20, 4, QStringLiteral("5952")},
             {"tipo", 24, 1, QStringLiteral("2")}, {"inscricao", 25, 14, QStringLiteral("55444333000122")},
             {"periodo", 39, 8, QStringLiteral("01112026")}, {"referencia", 47, 17, QStringLiteral("00000000000000123")},
             {"principal", 64, 14, QStringLiteral("00000000010000")}, {"multa", 78, 14, QStringLiteral("00000000000200")},
             {"juros", 92, 14, QStringLiteral("00000000000150")}, {"total", 106, 14, QStringLiteral("00000000010350")},
             {"vencimento", 120, 8, QStringLiteral("20122026")}, {"pagamento", 128, 8, QStringLiteral("18122026")},
             {"brancos", 136, 30, spB(30)}, {"empresa", 166, 30, spX(QStringLiteral("FILIAL DOIS"), 30)},
             {"seu numero", 196, 20, spX(QStringLiteral("10"), 20)}, {"brancos", 216, 25, spB(25)}},
            "segmento N DARF");
    confereSispag(r[3],
            {{"inicio", 1, 8, QStringLiteral("34100015")}, {"brancos", 9, 9, spB(9)}, {"registros", 18, 6, QStringLiteral("000003")},
             {"total", 24, 14, QStringLiteral("00000000010350")}, {"outros", 38, 14, spZ(14)},
             {"acrescimos", 52, 14, QStringLiteral("00000000000350")}, {"arrecadado", 66, 14, QStringLiteral("00000000010350")},
             {"brancos", 80, 161, spB(161)}},
            "trailer de lote de tributos");
    EXPECT_EQ(r[4].left(8).toStdString(), "34100021");
    EXPECT_EQ(r[7].mid(17, 12).toStdString(), "000002000008");
}

TEST(PagamentoEletronicoSispag, DigitosDaLinhaDigitavel)
{
    // Block 1 of "34191.79001 ...": the tenth digit is Modulo10 of the nine.
    EXPECT_EQ(banking::Modulo10(QStringLiteral("341917900")).toStdString(), "1");
    EXPECT_NE(banking::Modulo10(QStringLiteral("341917900")).toStdString(), "2");
    EXPECT_EQ(banking::Modulo10(QStringLiteral("34191A900")).toStdString(), "");
    EXPECT_EQ(banking::Modulo10(QString()).toStdString(), "");
    // Remainders 0, 1 and 10 all give 1: "0" sums to 0, "5" to 10 (10 mod 11),
    // "6" to 12 (remainder 1).
    EXPECT_EQ(banking::Modulo11(QStringLiteral("0")).toStdString(), "1");
    EXPECT_EQ(banking::Modulo11(QStringLiteral("6")).toStdString(), "1");
    EXPECT_EQ(banking::Modulo11(QStringLiteral("5")).toStdString(), "1");
    EXPECT_EQ(banking::Modulo11(QStringLiteral("4")).toStdString(), "3");
    EXPECT_EQ(banking::Modulo11(QStringLiteral("4x")).toStdString(), "");
}

}  // namespace
