#include "banking/UnRemessaBmp.h"
#include "banking/UnRemessaInter.h"

#include <gtest/gtest.h>

// The CNAB 400 remittances of Banco Inter (model 20) and BMP Money Plus
// (model 19) checked against their layouts, record by record.
namespace remessa_inter_bmp {

using banking::ContaRemessa;
using banking::TituloRemessa;
using platform::Decimal;

QString ibU(const char* s) { return QString::fromUtf8(s); }
QString ibB(int n) { return QString(n, QLatin1Char(' ')); }
QString ibZ(int n) { return QString(n, QLatin1Char('0')); }
QString ibX(const QString& s, int n) { return s + ibB(n - static_cast<int>(s.size())); }

struct Campo {
    const char* nome;
    int inicio;
    int largura;
    QString conteudo;
};

void ibConfere(const QString& gravado, const std::vector<Campo>& campos, const std::string& onde)
{
    QString montado;
    for (const Campo& c : campos) {
        EXPECT_EQ(montado.size() + 1, c.inicio) << onde << ", " << c.nome;
        EXPECT_EQ(c.conteudo.size(), c.largura) << onde << ", " << c.nome;
        montado += c.conteudo;
    }
    ASSERT_EQ(montado.size(), 400) << onde;
    ASSERT_EQ(gravado.size(), 400) << onde;
    for (const Campo& c : campos)
        EXPECT_EQ(gravado.mid(c.inicio - 1, c.largura).toStdString(), c.conteudo.toStdString())
            << onde << ", " << c.nome << " (" << c.inicio << "-" << c.inicio + c.largura - 1 << ")";
}

ContaRemessa ibConta(int modelo)
{
    ContaRemessa c;
    c.modelo = modelo;
    c.cdBanco = modelo == 20 ? QStringLiteral("077") : QStringLiteral("274");
    c.idTitular = 1;
    c.nmTitular = ibU("Comércio & Ação Ltda");
    c.codigoTitular = QStringLiteral("1234");
    c.agencia = QStringLiteral("0001");
    c.conta = QStringLiteral("1234567");
    c.dvConta = QStringLiteral("8");
    c.carteira = QStringLiteral("112");
    c.imprimeBoleto = modelo == 20 ? QStringLiteral("B") : QStringLiteral("E");
    c.poJuros = Decimal(3);
    c.poMulta = Decimal(2);
    return c;
}

banking::CabecalhoRemessa ibCabecalho(int noArquivo = 42)
{
    banking::CabecalhoRemessa cab;
    cab.noArquivo = noArquivo;
    cab.hoje = QDate(2025, 3, 10);
    return cab;
}

TituloRemessa ibTitulo(int id)
{
    TituloRemessa t;
    t.idFinanceiro = id;
    t.docCobranca = QStringLiteral("12345678901-2");
    t.documento = QStringLiteral("NF%1").arg(id);
    t.emissao = QDate(2025, 3, 1);
    t.vencto = QDate(2025, 3, 10);
    t.valor = Decimal(950);
    t.vlDocumento = Decimal(1000);
    t.idEmpresa = 1;
    t.devedorNome = ibU("José & Filhos Ação");
    t.devedorTipo = QStringLiteral("F");
    t.devedorCnpj = QStringLiteral("12345678901");
    t.logradouro = QStringLiteral("Rua das Flores");
    t.numero = QStringLiteral("100");
    t.cep = QStringLiteral("01310100");
    return t;
}

TEST(RemessaLayoutInter, RegistrosCampoACampo)
{
    TituloRemessa t = ibTitulo(7);
    // Three lines of 90, 20 and 5 characters.
    t.instrucoesTexto = QString(90, QLatin1Char('a')) + QStringLiteral("\r\n") + QString(20, QLatin1Char('b')) + QStringLiteral("\r\n") +
                        QString(5, QLatin1Char('c'));
    const banking::ArquivoRemessa r = banking::remessaInter400(ibConta(20), {t, ibTitulo(8)}, ibCabecalho());
    EXPECT_EQ(r.nome, QStringLiteral("CI400_001_0000042.rem"));
    EXPECT_EQ(r.nomeLog, QStringLiteral("CI400_001_0000042.log"));
    ASSERT_EQ(r.registros.size(), 5);
    ibConfere(r.registros[0],
              {
                  {"registro", 1, 2, QStringLiteral("01")},
                  {"literal", 3, 7, QStringLiteral("REMESSA")},
                  {"servico", 10, 2, QStringLiteral("01")},
                  {"literal servico", 12, 15, ibX(QStringLiteral("COBRANCA"), 15)},
                  {"brancos", 27, 20, ibB(20)},
                  {"empresa", 47, 30, ibX(QStringLiteral("COMERCIO E ACAO LTDA"), 30)},
                  {"banco", 77, 3, QStringLiteral("077")},
                  {"nome banco", 80, 15, ibX(QStringLiteral("INTER"), 15)},
                  {"data", 95, 6, QStringLiteral("100325")},
                  {"brancos", 101, 10, ibB(10)},
                  {"remessa", 111, 7, QStringLiteral("0000042")},
                  {"brancos", 118, 277, ibB(277)},
                  {"sequencia", 395, 6, QStringLiteral("000001")},
              },
              "header");
    ibConfere(r.registros[1],
              {
                  {"registro", 1, 1, QStringLiteral("1")},
                  {"brancos", 2, 19, ibB(19)},
                  {"carteira", 21, 3, QStringLiteral("112")},
                  {"agencia", 24, 4, QStringLiteral("0001")},
                  {"conta", 28, 10, QStringLiteral("0001234567")},
                  {"controle participante", 38, 25, ibX(QStringLiteral("NF7"), 25)},
                  {"brancos", 63, 3, ibB(3)},
                  {"codigo multa", 66, 1, QStringLiteral("2")},
                  {"valor multa", 67, 13, ibZ(13)},
                  {"percentual multa", 80, 4, QStringLiteral("0200")},
                  {"data multa", 84, 6, QStringLiteral("110325")},
                  {"nosso numero", 90, 11, ibZ(11)},
                  {"brancos", 101, 8, ibB(8)},
                  {"ocorrencia", 109, 2, QStringLiteral("01")},
                  {"seu numero", 111, 10, QStringLiteral("0000000007")},
                  {"vencimento", 121, 6, QStringLiteral("100325")},
                  {"valor", 127, 13, QStringLiteral("0000000095000")},
                  {"dias apos vencimento", 140, 2, QStringLiteral("60")},
                  {"brancos", 142, 6, ibB(6)},
                  {"especie", 148, 2, QStringLiteral("01")},
                  {"aceite", 150, 1, QStringLiteral("N")},
                  {"brancos", 151, 9, ibB(9)},
                  {"codigo juros", 160, 1, QStringLiteral("1")},
                  // On the face value, even when the open amount is lower.
                  {"juros dia", 161, 13, QStringLiteral("0000000000100")},
                  {"taxa juros", 174, 4, QStringLiteral("0000")},
                  {"data juros", 178, 6, QStringLiteral("110325")},
                  {"desconto", 184, 24, ibZ(24)},
                  {"abatimento", 208, 13, ibB(13)},
                  {"tipo pagador", 221, 2, QStringLiteral("01")},
                  {"pagador", 223, 14, QStringLiteral("00012345678901")},
                  {"nome", 237, 40, ibX(QStringLiteral("JOSE E FILHOS ACAO"), 40)},
                  {"endereco", 277, 40, ibX(QStringLiteral("RUA DAS FLORES, N.100"), 40)},
                  {"cep", 317, 5, QStringLiteral("01310")},
                  {"sufixo", 322, 3, QStringLiteral("100")},
                  {"mensagem 1", 325, 70, QString(70, QLatin1Char('A'))},
                  {"sequencia", 395, 6, QStringLiteral("000002")},
              },
              "detalhe");
    ibConfere(r.registros[2],
              {
                  {"registro", 1, 1, QStringLiteral("2")},
                  {"mensagem 2", 2, 78, ibX(QString(20, QLatin1Char('B')), 78)},
                  {"mensagem 3", 80, 78, ibX(QString(5, QLatin1Char('C')), 78)},
                  {"mensagem 4", 158, 78, ibB(78)},
                  {"mensagem 5", 236, 78, ibB(78)},
                  {"desconto 2", 314, 23, ibZ(23)},
                  {"brancos", 337, 10, ibB(10)},
                  {"desconto 3", 347, 23, ibZ(23)},
                  {"brancos", 370, 10, ibB(10)},
                  {"zeros", 380, 11, ibZ(11)},
                  {"brancos", 391, 4, ibB(4)},
                  {"sequencia", 395, 6, QStringLiteral("000003")},
              },
              "mensagem");
    EXPECT_EQ(r.registros[3].right(6), QStringLiteral("000004"));
    ibConfere(r.registros[4],
              {
                  {"registro", 1, 1, QStringLiteral("9")},
                  {"titulos", 2, 6, QStringLiteral("000002")},
                  {"brancos", 8, 387, ibB(387)},
                  {"sequencia", 395, 6, QStringLiteral("000005")},
              },
              "trailer");
}

TEST(RemessaLayoutInter, CasosDoLayout)
{
    {
        // Two titles without instructions: sequences 1 to 4, two titles in the trailer.
        ContaRemessa conta = ibConta(20);
        conta.poMulta = Decimal();
        conta.poJuros = Decimal();
        const banking::ArquivoRemessa r = banking::remessaInter400(conta, {ibTitulo(1), ibTitulo(2)}, ibCabecalho());
        ASSERT_EQ(r.registros.size(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(r.registros[i].right(6), QStringLiteral("00000%1").arg(i + 1));
        EXPECT_EQ(r.registros[3].mid(1, 6), QStringLiteral("000002"));
        // Without fine or interest: codes 0, zeros and no dates.
        EXPECT_EQ(r.registros[1].mid(65, 24), QStringLiteral("0") + ibZ(13) + QStringLiteral("0000") + ibZ(6));
        EXPECT_EQ(r.registros[1].mid(159, 24), QStringLiteral("0") + ibZ(13) + QStringLiteral("0000") + ibZ(6));
    }
    {
        // One line of 100 characters: its first 70, no message record.
        TituloRemessa t = ibTitulo(1);
        t.instrucoesTexto = QString(100, QLatin1Char('x'));
        const banking::ArquivoRemessa r = banking::remessaInter400(ibConta(20), {t}, ibCabecalho());
        ASSERT_EQ(r.registros.size(), 3);
        EXPECT_EQ(r.registros[1].mid(324, 70), QString(70, QLatin1Char('X')));
    }
    {
        // A fine of 100 % does not fit its four positions: logged, left out.
        ContaRemessa conta = ibConta(20);
        conta.poMulta = Decimal(100);
        const banking::ArquivoRemessa r = banking::remessaInter400(conta, {ibTitulo(1)}, ibCabecalho());
        EXPECT_TRUE(r.aceitos.empty());
        EXPECT_EQ(r.lidos, 1);
        EXPECT_TRUE(r.log.join(QLatin1Char('\n')).contains(ibU("Percentual de multa da conta corrente acima de 99,99%")));
        EXPECT_EQ(r.registros.size(), 2);
    }
}

TEST(RemessaLayoutInter, SepararLinhasMensagem)
{
    const struct {
        QString texto;
        QStringList linhas;
    } casos[] = {
        {QString(), {QString()}},
        {QString(100, QLatin1Char('a')), {QString(100, QLatin1Char('a'))}},
        {QStringLiteral("um\r\n"), {QStringLiteral("um\r\n")}},
        {QStringLiteral("um\r\ndois"), {QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")}},
        {QStringLiteral("1\n2\n3\n4\n5\n6"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}},
        {QString(90, QLatin1Char('a')) + QStringLiteral("\rb"),
         {QString(78, QLatin1Char('a')), QStringLiteral("b"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(banking::SepararLinhasMensagem(c.texto, 78), c.linhas) << c.texto.toStdString();
}

TEST(RemessaLayoutBmp, RegistrosCampoACampo)
{
    TituloRemessa outra = ibTitulo(8);
    outra.idEmpresa = 4;
    outra.empresaNome = ibU("Filial Indústria");
    outra.empresaCnpj = QStringLiteral("44555666000199");
    outra.empresaLogradouro = QStringLiteral("Av Brasil");
    outra.empresaNumero = QStringLiteral("500");
    outra.empresaComplemento = QStringLiteral("sala 2");
    outra.empresaCidade = QStringLiteral("Curitiba");
    outra.empresaCep = QStringLiteral("80010000");
    outra.empresaUf = QStringLiteral("PR");
    TituloRemessa propria = ibTitulo(7);
    propria.devedorTipo = QStringLiteral("J");
    const banking::ArquivoRemessa r = banking::remessaBmp400(ibConta(19), {propria, outra}, ibCabecalho(37));
    EXPECT_EQ(r.nome, QStringLiteral("CG1003202512347.rem"));
    EXPECT_EQ(r.nomeLog, QStringLiteral("CG1003202512347.log"));
    EXPECT_TRUE(r.preservaExistente);
    ASSERT_EQ(r.registros.size(), 5);
    ibConfere(r.registros[0],
              {
                  {"registro", 1, 2, QStringLiteral("01")},
                  {"literal", 3, 7, QStringLiteral("REMESSA")},
                  {"servico", 10, 2, QStringLiteral("01")},
                  {"literal servico", 12, 15, ibX(QStringLiteral("COBRANCA"), 15)},
                  {"codigo empresa", 27, 20, QStringLiteral("00000000000001234567")},
                  {"empresa", 47, 30, ibX(QStringLiteral("COMERCIO E ACAO LTDA"), 30)},
                  {"banco", 77, 3, QStringLiteral("274")},
                  {"nome banco", 80, 15, ibX(QStringLiteral("BMPMONEYPLUS"), 15)},
                  {"data", 95, 6, QStringLiteral("100325")},
                  {"brancos", 101, 8, ibB(8)},
                  {"sistema", 109, 2, QStringLiteral("MX")},
                  {"remessa", 111, 7, QStringLiteral("0000037")},
                  {"brancos", 118, 277, ibB(277)},
                  {"sequencia", 395, 6, QStringLiteral("000001")},
              },
              "header");
    ibConfere(r.registros[1],
              {
                  {"registro", 1, 1, QStringLiteral("1")},
                  {"brancos", 2, 19, ibB(19)},
                  {"zero", 21, 1, QStringLiteral("0")},
                  {"carteira", 22, 3, QStringLiteral("112")},
                  {"agencia", 25, 5, QStringLiteral("00001")},
                  {"conta", 30, 7, QStringLiteral("1234567")},
                  {"dv conta", 37, 1, QStringLiteral("8")},
                  {"controle participante", 38, 25, ibX(QStringLiteral("7"), 25)},
                  {"banco", 63, 3, QStringLiteral("274")},
                  {"multa", 66, 1, QStringLiteral("2")},
                  {"percentual multa", 67, 4, QStringLiteral("0200")},
                  {"nosso numero", 71, 12, QStringLiteral("123456789012")},
                  {"zeros", 83, 10, ibZ(10)},
                  {"brancos", 93, 14, ibB(14)},
                  {"constante", 107, 2, QStringLiteral("01")},
                  {"ocorrencia", 109, 2, QStringLiteral("01")},
                  {"documento", 111, 10, ibX(QStringLiteral("NF7"), 10)},
                  {"vencimento", 121, 6, QStringLiteral("100325")},
                  {"valor", 127, 13, QStringLiteral("0000000095000")},
                  {"zeros", 140, 8, ibZ(8)},
                  {"especie", 148, 2, QStringLiteral("01")},
                  {"aceite", 150, 1, QStringLiteral("N")},
                  {"emissao", 151, 6, QStringLiteral("010325")},
                  {"instrucoes", 157, 4, ibB(4)},
                  {"juros dia", 161, 13, QStringLiteral("0000000000100")},
                  {"zeros", 174, 45, ibZ(45)},
                  {"tipo pagador", 219, 2, QStringLiteral("02")},
                  {"pagador", 221, 14, QStringLiteral("00012345678901")},
                  {"nome", 235, 40, ibX(QStringLiteral("JOSE E FILHOS ACAO"), 40)},
                  {"endereco", 275, 40, ibX(QStringLiteral("RUA DAS FLORES, N.100"), 40)},
                  {"brancos", 315, 12, ibB(12)},
                  {"cep", 327, 5, QStringLiteral("01310")},
                  {"sufixo", 332, 3, QStringLiteral("100")},
                  {"sacador", 335, 60, ibB(60)},
                  {"sequencia", 395, 6, QStringLiteral("000002")},
              },
              "detalhe da titular");
    // A payer of type "F": "01" whatever the registration's length.
    EXPECT_EQ(r.registros[2].mid(218, 2), QStringLiteral("01"));
    EXPECT_EQ(r.registros[2].mid(334, 60), ibX(QStringLiteral("990001044555666  FILIAL INDUSTRIA"), 60));
    ibConfere(r.registros[3],
              {
                  {"registro", 1, 1, QStringLiteral("7")},
                  {"endereco", 2, 45, ibX(QStringLiteral("AV BRASIL, 500, SALA 2"), 45)},
                  {"cep", 47, 8, QStringLiteral("80010000")},
                  {"cidade", 55, 20, ibX(QStringLiteral("CURITIBA"), 20)},
                  {"uf", 75, 2, QStringLiteral("PR")},
                  {"brancos", 77, 290, ibB(290)},
                  {"carteira", 367, 3, QStringLiteral("112")},
                  {"agencia", 370, 5, QStringLiteral("00001")},
                  {"conta", 375, 7, QStringLiteral("1234567")},
                  {"dv conta", 382, 1, QStringLiteral("8")},
                  {"nosso numero", 383, 12, QStringLiteral("123456789012")},
                  {"sequencia", 395, 6, QStringLiteral("000004")},
              },
              "endereco do sacador");
    ibConfere(r.registros[4], {{"registro", 1, 1, QStringLiteral("9")}, {"brancos", 2, 393, ibB(393)}, {"sequencia", 395, 6, QStringLiteral("000005")}},
              "trailer");
}

TEST(RemessaLayoutBmp, CasosDoLayout)
{
    // No fine: "0" and four zeros.
    ContaRemessa conta = ibConta(19);
    conta.poMulta = Decimal();
    TituloRemessa curto = ibTitulo(2);
    curto.docCobranca = QStringLiteral("1234567890-1");
    const banking::ArquivoRemessa r = banking::remessaBmp400(conta, {ibTitulo(1), curto}, ibCabecalho());
    EXPECT_EQ(r.registros[1].mid(65, 5), QStringLiteral("00000"));
    // Eleven characters without the hyphen: refused when the firm prints.
    EXPECT_EQ(r.aceitos, std::vector<int>{1});
    EXPECT_TRUE(r.log.join(QLatin1Char('\n')).contains(ibU("Nosso número fora do padrão")));
    conta.imprimeBoleto = QStringLiteral("B");
    const banking::ArquivoRemessa b = banking::remessaBmp400(conta, {curto}, ibCabecalho());
    EXPECT_EQ(b.registros[1].mid(70, 12), QStringLiteral("12345678901 "));
    EXPECT_EQ(banking::nomeBaseBmp(QDate(2025, 3, 10), QStringLiteral("ABCDEFGHIJK"), 120), QStringLiteral("CG10032025ABCDEFGHI0"));
}

}  // namespace remessa_inter_bmp
