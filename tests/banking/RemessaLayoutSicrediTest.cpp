#include "banking/UnRemessaSicredi.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

// The remittances of collection models 8 (Sicredi CNAB 240) and 16 (Sicredi
// CNAB 400) checked against the bank's layouts: each record written down
// field by field from the layout's tables at full width, compared field by
// field and whole. The CNAB 240 constants the layout fixes (file layout
// 081, density 01600, "22" in 061-062, "00000" in 101-105, zeros in
// 166-195, the protest code "3", "09" in 228-229, zeros in 230-239, "000"
// in Q 210-212 and the trailers' counts) are also what the public sample
// remittances of open boleto libraries carry.
namespace {

using banking::ContaRemessa;
using banking::TituloRemessa;
using platform::Decimal;

QString siU(const char* s) { return QString::fromUtf8(s); }
QString siB(int n) { return QString(n, QLatin1Char(' ')); }
QString siZ(int n) { return QString(n, QLatin1Char('0')); }
QString siX(const QString& s, int n) { return s + siB(n - static_cast<int>(s.size())); }

struct Campo {
    const char* nome;
    int inicio;
    int largura;
    QString conteudo;
};

void siConfere(const QString& gravado, const std::vector<Campo>& campos, int tamanho, const std::string& onde)
{
    QString montado;
    for (const Campo& c : campos) {
        EXPECT_EQ(montado.size() + 1, c.inicio) << onde << ", " << c.nome;
        EXPECT_EQ(c.conteudo.size(), c.largura) << onde << ", " << c.nome;
        montado += c.conteudo;
    }
    ASSERT_EQ(montado.size(), tamanho) << onde;
    ASSERT_EQ(gravado.size(), tamanho) << onde;
    for (const Campo& c : campos)
        EXPECT_EQ(gravado.mid(c.inicio - 1, c.largura).toStdString(), c.conteudo.toStdString())
            << onde << ", " << c.nome << " (" << c.inicio << "-" << c.inicio + c.largura - 1 << ")";
}

ContaRemessa siConta()
{
    ContaRemessa c;
    c.cdBanco = QStringLiteral("748");
    c.modelo = 8;
    c.idTitular = 1;
    c.nmTitular = siU("Comércio Ação Ltda");
    c.cnpjTitular = QStringLiteral("11222333000181");
    c.tpTitular = QStringLiteral("J");
    c.agencia = QStringLiteral("0165");
    c.dvAgencia = QStringLiteral("02");
    c.conta = QStringLiteral("623");
    c.dvConta = QStringLiteral("8");
    c.cedente = QStringLiteral("123");
    c.carteira = QStringLiteral("1");
    c.aplicacao = QStringLiteral("2");
    c.imprimeBoleto = QStringLiteral("E");
    c.poJuros = Decimal(3);
    c.poMulta = Decimal(2);
    return c;
}

banking::CabecalhoRemessa siCabecalho(const QDate& hoje = QDate(2025, 10, 7), int outras = 0)
{
    banking::CabecalhoRemessa cab;
    cab.noArquivo = 57;
    cab.hoje = hoje;
    cab.agora = QTime(16, 15, 15);
    cab.remessasDoDia = outras;
    return cab;
}

TituloRemessa siTitulo(int id, const QString& nossoNumero = QStringLiteral("25/200031-7"))
{
    TituloRemessa t;
    t.idFinanceiro = id;
    t.docCobranca = nossoNumero;
    t.documento = QStringLiteral("NF%1").arg(id);
    t.emissao = QDate(2025, 10, 1);
    t.vencto = QDate(2025, 10, 20);
    t.valor = Decimal::parseSql(QStringLiteral("1234.5")).value();
    t.vlDocumento = t.valor;
    t.especie = QStringLiteral("03");
    t.identificacao = QStringLiteral("N");
    t.idEmpresa = 1;
    t.devedorNome = siU("José Conceição");
    t.devedorCnpj = QStringLiteral("12345678901");
    t.logradouro = QStringLiteral("Rua das Flores");
    t.numero = QStringLiteral("100");
    t.complemento = QStringLiteral("ap 3");
    t.bairro = QStringLiteral("Centro");
    t.cep = QStringLiteral("01310100");
    t.cidade = siU("São Paulo");
    t.uf = QStringLiteral("SP");
    return t;
}

TituloRemessa siDeOutraEmpresa(TituloRemessa t)
{
    t.idEmpresa = 4;
    t.empresaNome = siU("Filial Indústria");
    t.empresaCnpj = QStringLiteral("44555666000199");
    t.empresaLogradouro = QStringLiteral("Av Brasil");
    t.empresaNumero = QStringLiteral("500");
    t.empresaComplemento = QStringLiteral("sala 2");
    t.empresaCidade = QStringLiteral("Curitiba");
    t.empresaCep = QStringLiteral("80010000");
    t.empresaUf = QStringLiteral("PR");
    return t;
}

TEST(RemessaLayoutSicredi240, TituloCampoACampo)
{
    // Another company's title, protested (bank code 1, 5 days), with a discount.
    TituloRemessa t = siDeOutraEmpresa(siTitulo(7));
    t.codInstrucao1 = 1;
    t.dias1 = 5;
    t.desconto = Decimal(10);
    t.outros = Decimal(5);
    const banking::ArquivoRemessa r = banking::remessaSicredi240(siConta(), {t}, siCabecalho());
    ASSERT_EQ(r.registros.size(), 7);
    EXPECT_EQ(r.nome, QStringLiteral("00123O07.CRM"));
    EXPECT_EQ(r.nomeLog, QStringLiteral("00123O07.LOG"));

    siConfere(r.registros[0],
              {
                  {"controle", 1, 8, QStringLiteral("74800000")},
                  {"brancos", 9, 9, siB(9)},
                  {"tipo inscricao", 18, 1, QStringLiteral("2")},
                  {"inscricao", 19, 14, QStringLiteral("11222333000181")},
                  {"brancos", 33, 20, siB(20)},
                  {"agencia", 53, 5, QStringLiteral("00165")},
                  {"branco", 58, 1, siB(1)},
                  {"conta", 59, 12, QStringLiteral("000000000623")},
                  {"dv conta", 71, 1, QStringLiteral("8")},
                  {"branco", 72, 1, siB(1)},
                  {"nome", 73, 30, siX(QStringLiteral("COMERCIO ACAO LTDA"), 30)},
                  {"banco", 103, 30, siX(QStringLiteral("SICREDI"), 30)},
                  {"brancos", 133, 10, siB(10)},
                  {"remessa", 143, 1, QStringLiteral("1")},
                  {"data", 144, 8, QStringLiteral("07102025")},
                  {"hora", 152, 6, QStringLiteral("161515")},
                  {"sequencial", 158, 6, QStringLiteral("000057")},
                  {"versao", 164, 3, QStringLiteral("081")},
                  {"densidade", 167, 5, QStringLiteral("01600")},
                  {"brancos", 172, 69, siB(69)},
              },
              240, "header de arquivo");
    siConfere(r.registros[1],
              {
                  {"controle", 1, 11, QStringLiteral("74800011R01")},
                  {"brancos", 12, 2, siB(2)},
                  {"versao", 14, 3, QStringLiteral("040")},
                  {"branco", 17, 1, siB(1)},
                  {"tipo inscricao", 18, 1, QStringLiteral("2")},
                  {"inscricao", 19, 15, QStringLiteral("011222333000181")},
                  {"brancos", 34, 20, siB(20)},
                  {"agencia", 54, 5, QStringLiteral("00165")},
                  {"dv agencia", 59, 1, QStringLiteral("2")},
                  {"conta", 60, 12, QStringLiteral("000000000623")},
                  {"dv conta", 72, 1, QStringLiteral("8")},
                  {"branco", 73, 1, siB(1)},
                  {"nome", 74, 30, siX(QStringLiteral("COMERCIO ACAO LTDA"), 30)},
                  {"brancos", 104, 80, siB(80)},
                  {"remessa", 184, 8, QStringLiteral("00000057")},
                  {"data", 192, 8, QStringLiteral("07102025")},
                  {"zeros", 200, 8, siZ(8)},
                  {"brancos", 208, 33, siB(33)},
              },
              240, "header de lote");
    siConfere(r.registros[2],
              {
                  {"controle", 1, 8, QStringLiteral("74800013")},
                  {"sequencia", 9, 5, QStringLiteral("00001")},
                  {"segmento", 14, 1, QStringLiteral("P")},
                  {"branco", 15, 1, siB(1)},
                  {"movimento", 16, 2, QStringLiteral("01")},
                  {"agencia", 18, 5, QStringLiteral("00165")},
                  {"dv agencia", 23, 1, siB(1)},  // blank at Sicredi
                  {"conta", 24, 12, QStringLiteral("000000000623")},
                  {"dv conta", 36, 1, QStringLiteral("8")},
                  {"branco", 37, 1, siB(1)},
                  {"nosso numero", 38, 20, siX(QStringLiteral("252000317"), 20)},
                  {"carteira", 58, 1, QStringLiteral("1")},
                  {"cadastramento", 59, 1, QStringLiteral("1")},
                  {"aplicacao", 60, 1, QStringLiteral("2")},
                  {"constante", 61, 2, QStringLiteral("22")},
                  {"seu numero", 63, 15, siX(QStringLiteral("NF7"), 15)},
                  {"vencimento", 78, 8, QStringLiteral("20102025")},
                  {"valor", 86, 15, QStringLiteral("000000000123450")},
                  {"agencia cobradora", 101, 5, QStringLiteral("00000")},
                  {"dv", 106, 1, QStringLiteral("2")},
                  {"especie", 107, 2, QStringLiteral("03")},
                  {"aceite", 109, 1, QStringLiteral("N")},
                  {"emissao", 110, 8, QStringLiteral("01102025")},
                  {"codigo juros", 118, 1, QStringLiteral("1")},
                  {"data juros", 119, 8, QStringLiteral("21102025")},
                  // (1.234,50 + 5,00) x 3 % / 30 = 1,2395 a day, 1,24.
                  {"juros dia", 127, 15, QStringLiteral("000000000000124")},
                  {"codigo desconto", 142, 1, QStringLiteral("1")},
                  {"data desconto", 143, 8, QStringLiteral("20102025")},
                  {"desconto", 151, 15, QStringLiteral("000000000001000")},
                  {"zeros", 166, 30, siZ(30)},
                  {"uso empresa", 196, 25, siX(QStringLiteral("7"), 25)},
                  {"protesto", 221, 1, QStringLiteral("1")},
                  {"dias protesto", 222, 2, QStringLiteral("05")},
                  {"baixa", 224, 1, QStringLiteral("1")},
                  {"dias baixa", 225, 3, QStringLiteral("060")},
                  {"moeda", 228, 2, QStringLiteral("09")},
                  {"zeros", 230, 10, siZ(10)},
                  {"branco", 240, 1, siB(1)},
              },
              240, "segmento P");
    siConfere(r.registros[3],
              {
                  {"controle", 1, 8, QStringLiteral("74800013")},
                  {"sequencia", 9, 5, QStringLiteral("00002")},
                  {"segmento", 14, 1, QStringLiteral("Q")},
                  {"branco", 15, 1, siB(1)},
                  {"movimento", 16, 2, QStringLiteral("01")},
                  {"tipo pagador", 18, 1, QStringLiteral("1")},
                  {"pagador", 19, 15, QStringLiteral("000012345678901")},
                  {"nome", 34, 40, siX(QStringLiteral("JOSE CONCEICAO"), 40)},
                  {"endereco", 74, 40, siX(QStringLiteral("RUA DAS FLORES, N.100"), 40)},
                  {"bairro", 114, 15, siX(QStringLiteral("CENTRO"), 15)},
                  {"cep", 129, 5, QStringLiteral("01310")},
                  {"sufixo", 134, 3, QStringLiteral("100")},
                  {"cidade", 137, 15, siX(QStringLiteral("SAO PAULO"), 15)},
                  {"uf", 152, 2, QStringLiteral("SP")},
                  {"tipo sacador", 154, 1, QStringLiteral("2")},
                  {"sacador", 155, 15, QStringLiteral("044555666000199")},
                  {"nome sacador", 170, 40, siX(QStringLiteral("FILIAL INDUSTRIA"), 40)},
                  {"banco correspondente", 210, 3, QStringLiteral("000")},
                  {"brancos", 213, 28, siB(28)},
              },
              240, "segmento Q");
    siConfere(r.registros[4],
              {
                  {"controle", 1, 8, QStringLiteral("74800013")},
                  {"sequencia", 9, 5, QStringLiteral("00003")},
                  {"segmento", 14, 1, QStringLiteral("R")},
                  {"branco", 15, 1, siB(1)},
                  {"movimento", 16, 2, QStringLiteral("01")},
                  {"descontos 2 e 3", 18, 48, siZ(48)},
                  {"codigo multa", 66, 1, QStringLiteral("2")},
                  {"data multa", 67, 8, QStringLiteral("20102025")},
                  {"multa", 75, 15, QStringLiteral("000000000000200")},
                  {"brancos", 90, 110, siB(110)},
                  {"zeros", 200, 16, siZ(16)},
                  {"branco", 216, 1, siB(1)},
                  {"conta debito", 217, 12, siZ(12)},
                  {"dv conta debito", 229, 2, siB(2)},
                  {"aviso debito", 231, 1, QStringLiteral("0")},
                  {"brancos", 232, 9, siB(9)},
              },
              240, "segmento R");
    siConfere(r.registros[5],
              {
                  {"controle", 1, 8, QStringLiteral("74800015")},
                  {"brancos", 9, 9, siB(9)},
                  {"registros", 18, 6, QStringLiteral("000005")},
                  {"totais", 24, 92, siZ(92)},
                  {"brancos", 116, 125, siB(125)},
              },
              240, "trailer de lote");
    siConfere(r.registros[6],
              {
                  {"controle", 1, 8, QStringLiteral("74899999")},
                  {"brancos", 9, 9, siB(9)},
                  {"lotes", 18, 6, QStringLiteral("000001")},
                  {"registros", 24, 6, QStringLiteral("000007")},
                  {"zeros", 30, 6, siZ(6)},
                  {"brancos", 36, 205, siB(205)},
              },
              240, "trailer de arquivo");
}

// The daily names: the month as one character, the extension by the files
// already sent today.
TEST(RemessaLayoutSicredi240, NomesDoDia)
{
    const struct {
        QDate hoje;
        QString cedente;
        int outras;
        const char* arquivo;
        const char* log;
    } casos[] = {
        {QDate(2025, 10, 7), QStringLiteral("123"), 0, "00123O07.CRM", "00123O07.LOG"},
        {QDate(2025, 10, 7), QStringLiteral("123"), 1, "00123O07.RM2", "00123O07.LG2"},
        {QDate(2025, 1, 31), QStringLiteral("4567891"), 8, "678911" "31.RM9", "678911" "31.LG9"},
        {QDate(2025, 11, 5), QStringLiteral("12345"), 9, "12345N05.RM0", "12345N05.LG0"},
        {QDate(2025, 12, 25), QStringLiteral("12345"), 12, "12345D25.RM0", "12345D25.LG0"},
        {QDate(2025, 9, 1), QString(), 0, "00000901.CRM", "00000901.LOG"},
    };
    for (const auto& c : casos) {
        ContaRemessa conta = siConta();
        conta.cedente = c.cedente;
        for (const auto& escritor : {banking::remessaSicredi240, banking::remessaSicredi400}) {
            const banking::ArquivoRemessa r = escritor(conta, {siTitulo(1)}, siCabecalho(c.hoje, c.outras));
            EXPECT_EQ(r.nome.toStdString(), c.arquivo);
            EXPECT_EQ(r.nomeLog.toStdString(), c.log);
        }
    }
}

// What the layout asks of the nosso número, the registrations, the fine
// and the counts.
TEST(RemessaLayoutSicredi240, CasosDoLayout)
{
    {
        // Nine digits and 11 blanks; a leading zero dropped: eight and 12.
        const banking::ArquivoRemessa r =
            banking::remessaSicredi240(siConta(), {siTitulo(1), siTitulo(2, QStringLiteral("05/200032-5"))}, siCabecalho());
        EXPECT_EQ(r.registros[2].mid(37, 20), siX(QStringLiteral("252000317"), 20));
        EXPECT_EQ(r.registros[5].mid(37, 20), siX(QStringLiteral("52000325"), 20));
        // Two titles with fines: six segments, 8 records in the batch, 10 in the file.
        ASSERT_EQ(r.registros.size(), 10);
        EXPECT_EQ(r.registros[8].mid(17, 6), QStringLiteral("000008"));
        EXPECT_EQ(r.registros[9].mid(23, 6), QStringLiteral("000010"));
    }
    {
        // A registration of neither 11 nor 14 characters: "0" and zeros. No
        // fine: no segment R, the sequence goes on.
        ContaRemessa conta = siConta();
        conta.poMulta = Decimal();
        TituloRemessa t = siTitulo(1);
        t.devedorCnpj = QStringLiteral("1234567890123");
        const banking::ArquivoRemessa r = banking::remessaSicredi240(conta, {t, siTitulo(2)}, siCabecalho());
        ASSERT_EQ(r.registros.size(), 8);
        EXPECT_EQ(r.registros[3].mid(17, 16), QStringLiteral("0") + siZ(15));
        const char* segmentos[] = {"00001P", "00002Q", "00003P", "00004Q"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(r.registros[2 + i].mid(8, 6).toStdString(), segmentos[i]);
        // The holder's own title: no drawer.
        EXPECT_EQ(r.registros[3].mid(153, 56), QStringLiteral("0") + siZ(15) + siB(40));
        EXPECT_EQ(r.registros[6].mid(17, 6), QStringLiteral("000006"));
    }
    {
        // A day's interest below a cent is a cent; without interest, zeros.
        ContaRemessa conta = siConta();
        conta.poJuros = Decimal::parseSql(QStringLiteral("0.01")).value();
        TituloRemessa t = siTitulo(1);
        t.valor = Decimal(10);
        EXPECT_EQ(banking::remessaSicredi240(conta, {t}, siCabecalho()).registros[2].mid(117, 24),
                  QStringLiteral("121102025000000000000001"));
        conta.poJuros = Decimal();
        EXPECT_EQ(banking::remessaSicredi240(conta, {t}, siCabecalho()).registros[2].mid(117, 24), QStringLiteral("0") + siZ(23));
    }
    {
        // Refusals, each logged: no nosso número, one out of the pattern on an
        // account whose firm prints, a protest code longer than its position.
        TituloRemessa vazio = siTitulo(1, QString());
        TituloRemessa curto = siTitulo(2, QStringLiteral("25200031"));
        TituloRemessa protesto = siTitulo(3);
        protesto.codInstrucao1 = 12;
        const banking::ArquivoRemessa r = banking::remessaSicredi240(siConta(), {vazio, curto, protesto, siTitulo(4)}, siCabecalho());
        EXPECT_EQ(r.aceitos, std::vector<int>{4});
        EXPECT_EQ(r.lidos, 4);
        EXPECT_EQ(r.registros.size(), 7);
        const QString log = r.log.join(QLatin1Char('\n'));
        EXPECT_TRUE(log.contains(siU("Número do Documento de Cobrança não informado")));
        EXPECT_TRUE(log.contains(siU("Nosso número fora do padrão")));
        EXPECT_TRUE(log.contains(siU("Código de protesto da instrução de cobrança fora do padrão")));
        // When the bank prints, the length is not checked.
        ContaRemessa banco = siConta();
        banco.imprimeBoleto = QStringLiteral("B");
        EXPECT_EQ(banking::remessaSicredi240(banco, {curto}, siCabecalho()).aceitos, std::vector<int>{2});
    }
}

TEST(RemessaLayoutSicredi400, TituloCampoACampo)
{
    ContaRemessa conta = siConta();
    conta.modelo = 16;
    TituloRemessa t = siDeOutraEmpresa(siTitulo(7));
    t.especie = QStringLiteral("A");
    t.identificacao = QStringLiteral("A");
    t.codInstrucao1 = 6;
    t.dias1 = 5;
    t.vlDocumento = Decimal(1000);
    const banking::ArquivoRemessa r = banking::remessaSicredi400(conta, {t}, siCabecalho());
    ASSERT_EQ(r.registros.size(), 4);
    siConfere(r.registros[0],
              {
                  {"registro", 1, 2, QStringLiteral("01")},
                  {"literal", 3, 7, QStringLiteral("REMESSA")},
                  {"servico", 10, 2, QStringLiteral("01")},
                  {"literal servico", 12, 15, siX(QStringLiteral("COBRANCA"), 15)},
                  {"cedente", 27, 5, QStringLiteral("00123")},
                  {"cnpj", 32, 14, QStringLiteral("11222333000181")},
                  {"brancos", 46, 31, siB(31)},
                  {"banco", 77, 3, QStringLiteral("748")},
                  {"nome banco", 80, 15, siX(QStringLiteral("SICREDI"), 15)},
                  {"data", 95, 8, QStringLiteral("20251007")},
                  {"brancos", 103, 8, siB(8)},
                  {"remessa", 111, 7, QStringLiteral("0000057")},
                  {"brancos", 118, 273, siB(273)},
                  {"versao", 391, 4, QStringLiteral("2.00")},
                  {"sequencia", 395, 6, QStringLiteral("000001")},
              },
              400, "header");
    siConfere(r.registros[1],
              {
                  {"registro", 1, 4, QStringLiteral("1AAA")},
                  {"brancos", 5, 12, siB(12)},
                  {"literal", 17, 3, QStringLiteral("AAA")},
                  {"brancos", 20, 28, siB(28)},
                  {"nosso numero", 48, 9, QStringLiteral("252000317")},
                  {"brancos", 57, 6, siB(6)},
                  {"vencimento", 63, 8, QStringLiteral("20251020")},
                  {"branco", 71, 1, siB(1)},
                  {"postagem", 72, 1, QStringLiteral("N")},
                  {"branco", 73, 1, siB(1)},
                  {"impressao", 74, 1, QStringLiteral("B")},
                  {"brancos", 75, 8, siB(8)},
                  {"zeros", 83, 10, siZ(10)},
                  {"multa", 93, 4, QStringLiteral("0200")},
                  {"brancos", 97, 12, siB(12)},
                  {"ocorrencia", 109, 2, QStringLiteral("01")},
                  {"seu numero", 111, 10, siX(QStringLiteral("7"), 10)},
                  {"vencimento", 121, 6, QStringLiteral("201025")},
                  {"valor", 127, 13, QStringLiteral("0000000123450")},
                  {"brancos", 140, 9, siB(9)},
                  {"especie", 149, 1, QStringLiteral("A")},
                  {"aceite", 150, 1, QStringLiteral("S")},
                  {"emissao", 151, 6, QStringLiteral("011025")},
                  {"instrucao", 157, 2, QStringLiteral("06")},
                  {"dias", 159, 2, QStringLiteral("05")},
                  // 1.000,00 of face value at 3 % a month: 1,00 a day.
                  {"juros dia", 161, 13, QStringLiteral("0000000000100")},
                  {"zeros", 174, 45, siZ(45)},
                  {"tipo pagador", 219, 1, QStringLiteral("1")},
                  {"zero", 220, 1, QStringLiteral("0")},
                  {"pagador", 221, 14, QStringLiteral("00012345678901")},
                  {"nome", 235, 40, siX(QStringLiteral("JOSE CONCEICAO"), 40)},
                  {"endereco", 275, 40, siX(QStringLiteral("RUA DAS FLORES, 100, AP 3"), 40)},
                  {"zeros", 315, 11, siZ(11)},
                  {"branco", 326, 1, siB(1)},
                  {"cep", 327, 8, QStringLiteral("01310100")},
                  {"zeros", 335, 5, siZ(5)},
                  {"sacador", 340, 14, QStringLiteral("44555666000199")},
                  {"nome sacador", 354, 41, siX(QStringLiteral("FILIAL INDUSTRIA"), 41)},
                  {"sequencia", 395, 6, QStringLiteral("000002")},
              },
              400, "detalhe");
    siConfere(r.registros[2],
              {
                  {"registro", 1, 1, QStringLiteral("6")},
                  {"nosso numero", 2, 15, siX(QStringLiteral("252000317"), 15)},
                  {"seu numero", 17, 10, siX(QStringLiteral("7"), 10)},
                  {"zeros", 27, 5, siZ(5)},
                  {"sacador", 32, 14, QStringLiteral("44555666000199")},
                  {"nome", 46, 41, siX(QStringLiteral("FILIAL INDUSTRIA"), 41)},
                  {"endereco", 87, 45, siX(QStringLiteral("AV BRASIL, 500, SALA 2"), 45)},
                  {"cidade", 132, 20, siX(QStringLiteral("CURITIBA"), 20)},
                  {"cep", 152, 8, QStringLiteral("80010000")},
                  {"uf", 160, 2, QStringLiteral("PR")},
                  {"brancos", 162, 233, siB(233)},
                  {"sequencia", 395, 6, QStringLiteral("000003")},
              },
              400, "sacador avalista");
    siConfere(r.registros[3],
              {
                  {"registro", 1, 5, QStringLiteral("91748")},
                  {"cedente", 6, 5, QStringLiteral("00123")},
                  {"brancos", 11, 384, siB(384)},
                  {"sequencia", 395, 6, QStringLiteral("000004")},
              },
              400, "trailer");
}

TEST(RemessaLayoutSicredi400, CasosDoLayout)
{
    ContaRemessa conta = siConta();
    conta.poJuros = Decimal();
    conta.poMulta = Decimal();
    // Nine digits stored without separators pass; eight are refused when the
    // firm prints and blank-filled to nine when the bank does.
    const TituloRemessa nove = siTitulo(1, QStringLiteral("252000317"));
    const TituloRemessa oito = siTitulo(2, QStringLiteral("25200031"));
    const banking::ArquivoRemessa r = banking::remessaSicredi400(conta, {nove, oito}, siCabecalho());
    EXPECT_EQ(r.aceitos, std::vector<int>{1});
    EXPECT_TRUE(r.log.join(QLatin1Char('\n')).contains(siU("Nosso número fora do padrão")));
    EXPECT_EQ(r.registros[1].mid(47, 9), QStringLiteral("252000317"));
    EXPECT_EQ(r.registros[1].mid(92, 4), QStringLiteral("0000"));
    EXPECT_EQ(r.registros[1].mid(160, 13), siZ(13));
    conta.imprimeBoleto = QStringLiteral("B");
    const banking::ArquivoRemessa b = banking::remessaSicredi400(conta, {nove, oito}, siCabecalho());
    ASSERT_EQ(b.registros.size(), 4);
    EXPECT_EQ(b.registros[2].mid(47, 9), QStringLiteral("25200031 "));
    // Two titles without drawer: four records.
    EXPECT_EQ(b.registros[3].right(6), QStringLiteral("000004"));

    // A drawer with a CPF: three zeros and the CPF in both records.
    TituloRemessa cpf = siDeOutraEmpresa(nove);
    cpf.empresaCnpj = QStringLiteral("98765432100");
    const banking::ArquivoRemessa d = banking::remessaSicredi400(conta, {cpf, nove}, siCabecalho());
    ASSERT_EQ(d.registros.size(), 5);
    EXPECT_EQ(d.registros[1].mid(339, 14), QStringLiteral("00098765432100"));
    EXPECT_EQ(d.registros[2].mid(31, 14), QStringLiteral("00098765432100"));
    EXPECT_EQ(d.registros[2].left(1), QStringLiteral("6"));
    EXPECT_EQ(d.registros[3].right(6), QStringLiteral("000004"));
    EXPECT_EQ(d.registros[4].right(6), QStringLiteral("000005"));
}

}  // namespace

// The instructions a Sicredi CNAB 240 account offers (codes 1, 3, 8 and 9)
// go to the protest code of segment P (221): on a new database the one
// named "Protestar" sends 1, which takes the protest days, and "Não
// protestar" sends 3, which takes none.
TEST(RemessaLayoutSicredi240, InstrucoesInstaladasDeProtesto)
{
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  testsupport::installedDatabase(),
                  QStringLiteral("select list(CD_EDI_INSTRUCOES_COBRANCA || '=' || DS_EDI_INSTRUCOES_COBRANCA, ';') from"
                                 " (select * from FIX_EDI_INSTRUCOES_COBRANCA where CD_EDI_BANCO = 748"
                                 " and CD_EDI_INSTRUCOES_COBRANCA in (1, 3) order by CD_EDI_INSTRUCOES_COBRANCA)")),
              QString::fromUtf8("1=Protestar;3=Não protestar"));
}
