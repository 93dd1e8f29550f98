#include "banking/UnRemessaCaixa240.h"

#include <gtest/gtest.h>

// The remittance of collection model 15 checked against the bank's CNAB 240
// layout of the SIGCB collection: every field of each record is written
// down here from the layout's tables (position, width, content at full
// width), the records are assembled from those fields alone, and the
// writer's records are compared field by field and whole.
namespace {

using banking::ContaRemessa;
using banking::TituloRemessa;
using platform::Decimal;

QString sgU(const char* s) { return QString::fromUtf8(s); }
QString sgB(int n) { return QString(n, QLatin1Char(' ')); }
QString sgZ(int n) { return QString(n, QLatin1Char('0')); }
QString sgX(const QString& s, int n) { return s + sgB(n - static_cast<int>(s.size())); }
Decimal sgD(const QString& s) { return Decimal::parseSql(s).value(); }

struct Campo240 {
    const char* nome;
    int inicio;
    int largura;
    QString conteudo;  // already at full width
};

void sgConfere(const QString& gravado, const std::vector<Campo240>& campos, const std::string& onde)
{
    QString montado;
    for (const Campo240& c : campos) {
        EXPECT_EQ(montado.size() + 1, c.inicio) << onde << ", " << c.nome;
        EXPECT_EQ(c.conteudo.size(), c.largura) << onde << ", " << c.nome;
        montado += c.conteudo;
    }
    ASSERT_EQ(montado.size(), 240) << onde;
    ASSERT_EQ(gravado.size(), 240) << onde;
    for (const Campo240& c : campos)
        EXPECT_EQ(gravado.mid(c.inicio - 1, c.largura).toStdString(), c.conteudo.toStdString())
            << onde << ", " << c.nome << " (" << c.inicio << "-" << c.inicio + c.largura - 1 << ")";
    EXPECT_EQ(gravado.toStdString(), montado.toStdString()) << onde;
}

ContaRemessa sgConta()
{
    ContaRemessa c;
    c.cdBanco = QStringLiteral("104");
    c.modelo = 15;
    c.idTitular = 1;
    c.nmTitular = sgU("Comércio Ação Ltda");
    c.cnpjTitular = QStringLiteral("11222333000181");
    c.tpTitular = QStringLiteral("J");
    c.agencia = QStringLiteral("1234");
    c.dvAgencia = QString();
    c.cedente = QStringLiteral("654321");
    c.carteira = QStringLiteral("1");
    c.aplicacao = QStringLiteral("14");
    c.transmissao = QStringLiteral("TRANS01");
    c.imprimeBoleto = QStringLiteral("E");
    c.poJuros = Decimal(3);
    c.poMulta = Decimal(2);
    return c;
}

banking::CabecalhoRemessa sgCabecalho(int noArquivo)
{
    banking::CabecalhoRemessa cab;
    cab.empresa = QStringLiteral("<Todas>");
    cab.conta = QStringLiteral("CAIXA");
    cab.noArquivo = noArquivo;
    cab.hoje = QDate(2025, 3, 10);
    cab.agora = QTime(14, 5, 9);
    return cab;
}

TituloRemessa sgTitulo(int id, const QString& docCobranca)
{
    TituloRemessa t;
    t.idFinanceiro = id;
    t.docCobranca = docCobranca;
    t.documento = QStringLiteral("NF%1").arg(id);
    t.emissao = QDate(2025, 3, 1);
    t.vencto = QDate(2025, 3, 20);
    t.valor = Decimal(1000);
    t.vlDocumento = Decimal(1000);
    t.outros = Decimal(0);
    t.especie = QStringLiteral("02");
    t.identificacao = QStringLiteral("N");
    t.idEmpresa = 1;
    t.empresaNome = QStringLiteral("EMPRESA");
    t.empresaCnpj = QStringLiteral("11222333000181");
    t.devedorNome = sgU("José Conceição");
    t.devedorCnpj = QStringLiteral("12345678901");
    t.logradouro = QStringLiteral("Rua das Flores");
    t.numero = QStringLiteral("100");
    t.bairro = QStringLiteral("Centro");
    t.cep = QStringLiteral("01310100");
    t.cidade = sgU("São Paulo");
    t.uf = QStringLiteral("SP");
    return t;
}

TEST(RemessaLayoutCaixa240, DoisTitulosCampoACampo)
{
    // Title 7: the firm's own, 3 % interest a month on 1.000,00 and a 2 % fine,
    // protest (id 129) and write-off (id 130) in reverse order, a street of 30
    // characters with a number of 7. Title 8: of another company with a
    // CNPJ, its charges and reductions summed.
    TituloRemessa a = sgTitulo(7, QStringLiteral("14000000001000123-4"));
    a.idInstrucao1 = 130;
    a.dias1 = 30;
    a.codInstrucao1 = 2;
    a.idInstrucao2 = 129;
    a.dias2 = 5;
    a.logradouro = QStringLiteral("Avenida Presidente Juscelino K");
    a.numero = QStringLiteral("1234567");
    TituloRemessa b = sgTitulo(8, QStringLiteral("14000000001000124-2"));
    b.valor = sgD(QStringLiteral("150.50"));
    b.vlDocumento = Decimal(140);
    b.outros = sgD(QStringLiteral("12.25"));
    b.vlReducoes = sgD(QStringLiteral("1.75"));
    b.idEmpresa = 4;
    b.empresaNome = sgU("Filial Indústria");
    b.empresaCnpj = QStringLiteral("44555666000199");
    b.idInstrucao1 = 131;
    b.codInstrucao1 = 1;
    b.dias1 = 10;

    const banking::ArquivoRemessa r = banking::remessaCaixa240(sgConta(), {a, b}, sgCabecalho(1234567));
    ASSERT_EQ(r.registros.size(), 10);
    EXPECT_EQ(r.nome, QStringLiteral("CH100367.REM"));
    EXPECT_EQ(r.aceitos, (std::vector<int>{7, 8}));
    EXPECT_EQ(r.total, sgD(QStringLiteral("1150.50")));

    sgConfere(r.registros[0],
              {
                  {"banco", 1, 3, QStringLiteral("104")},
                  {"lote", 4, 4, QStringLiteral("0000")},
                  {"tipo", 8, 1, QStringLiteral("0")},
                  {"brancos", 9, 9, sgB(9)},
                  {"tipo inscricao", 18, 1, QStringLiteral("2")},
                  {"cnpj", 19, 14, QStringLiteral("11222333000181")},
                  {"zeros", 33, 20, sgZ(20)},
                  {"agencia", 53, 5, QStringLiteral("01234")},
                  {"dv agencia", 58, 1, QStringLiteral("0")},
                  {"beneficiario", 59, 6, QStringLiteral("654321")},
                  {"zeros", 65, 8, sgZ(8)},
                  {"nome", 73, 30, sgX(QStringLiteral("COMERCIO ACAO LTDA"), 30)},
                  {"banco nome", 103, 30, sgX(QStringLiteral("CAIXA ECONOMICA FEDERAL"), 30)},
                  {"brancos", 133, 10, sgB(10)},
                  {"remessa", 143, 1, QStringLiteral("1")},
                  {"data", 144, 8, QStringLiteral("10032025")},
                  {"hora", 152, 6, QStringLiteral("140509")},
                  {"sequencial", 158, 6, QStringLiteral("234567")},
                  {"versao", 164, 3, QStringLiteral("050")},
                  {"densidade", 167, 5, QStringLiteral("00000")},
                  {"brancos", 172, 20, sgB(20)},
                  {"transmissao", 192, 20, sgX(QStringLiteral("TRANS01"), 20)},
                  {"brancos", 212, 29, sgB(29)},
              },
              "header de arquivo");
    sgConfere(r.registros[1],
              {
                  {"controle", 1, 11, QStringLiteral("10400011R01")},
                  {"zeros", 12, 2, QStringLiteral("00")},
                  {"versao", 14, 3, QStringLiteral("030")},
                  {"branco", 17, 1, sgB(1)},
                  {"tipo inscricao", 18, 1, QStringLiteral("2")},
                  {"cnpj", 19, 15, QStringLiteral("011222333000181")},
                  {"beneficiario", 34, 6, QStringLiteral("654321")},
                  {"zeros", 40, 14, sgZ(14)},
                  {"agencia", 54, 5, QStringLiteral("01234")},
                  {"dv agencia", 59, 1, QStringLiteral("0")},
                  {"beneficiario", 60, 6, QStringLiteral("654321")},
                  {"zeros", 66, 7, sgZ(7)},
                  {"zero", 73, 1, QStringLiteral("0")},
                  {"nome", 74, 30, sgX(QStringLiteral("COMERCIO ACAO LTDA"), 30)},
                  {"mensagens", 104, 80, sgB(80)},
                  {"remessa", 184, 8, QStringLiteral("01234567")},
                  {"data", 192, 8, QStringLiteral("10032025")},
                  {"zeros", 200, 8, sgZ(8)},
                  {"brancos", 208, 33, sgB(33)},
              },
              "header de lote");

    struct Esperado {
        const char* onde;
        int p;
        QString nosso, documento, valor, juros, protesto, diasProtesto, baixa, diasBaixa;
        QString pagadorEndereco;
        QString sacadorTipo, sacador, sacadorNome, reducoes;
    };
    const Esperado esperados[] = {
        {"titulo 7", 2, QStringLiteral("000000001000123"), QStringLiteral("NF7"), QStringLiteral("000000000100000"),
         QStringLiteral("000000000000100"), QStringLiteral("1"), QStringLiteral("05"), QStringLiteral("1"), QStringLiteral("030"),
         QStringLiteral("AVENIDA PRESIDENTE JUSCELINO K, N.123456"), QStringLiteral("0"), sgZ(15), sgB(40), sgZ(15)},
        // (150,50 + 12,25) at 3 % a month: 0,16275 a day, 0,16 rounded.
        {"titulo 8", 5, QStringLiteral("000000001000124"), QStringLiteral("NF8"), QStringLiteral("000000000015050"),
         QStringLiteral("000000000000016"), QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("000"),
         sgX(QStringLiteral("RUA DAS FLORES, N.100"), 40), QStringLiteral("2"), QStringLiteral("044555666000199"),
         sgX(QStringLiteral("FILIAL INDUSTRIA"), 40), QStringLiteral("000000000000175")},
    };
    for (const Esperado& e : esperados) {
        const int seq = e.p;
        sgConfere(r.registros[seq],
                  {
                      {"controle", 1, 8, QStringLiteral("10400013")},
                      {"sequencia", 9, 5, QStringLiteral("%1").arg(seq - 1, 5, 10, QLatin1Char('0'))},
                      {"segmento", 14, 1, QStringLiteral("P")},
                      {"branco", 15, 1, sgB(1)},
                      {"movimento", 16, 2, QStringLiteral("01")},
                      {"agencia", 18, 5, QStringLiteral("01234")},
                      {"dv agencia", 23, 1, QStringLiteral("0")},
                      {"beneficiario", 24, 6, QStringLiteral("654321")},
                      {"zeros", 30, 11, sgZ(11)},
                      // The nosso número's modality: registered, issued by the beneficiary.
                      {"modalidade", 41, 2, QStringLiteral("14")},
                      {"nosso numero", 43, 15, e.nosso},
                      {"carteira", 58, 1, QStringLiteral("1")},
                      {"cadastramento", 59, 1, QStringLiteral("1")},
                      {"emissao bloqueto", 60, 1, QStringLiteral("2")},
                      {"emissor", 61, 1, QStringLiteral("2")},
                      {"distribuicao", 62, 1, QStringLiteral("0")},
                      {"seu numero", 63, 11, sgX(e.documento, 11)},
                      {"brancos", 74, 4, sgB(4)},
                      {"vencimento", 78, 8, QStringLiteral("20032025")},
                      {"valor", 86, 15, e.valor},
                      {"agencia cobradora", 101, 5, sgZ(5)},
                      {"dv", 106, 1, QStringLiteral("0")},
                      {"especie", 107, 2, QStringLiteral("02")},
                      {"aceite", 109, 1, QStringLiteral("N")},
                      {"emissao", 110, 8, QStringLiteral("01032025")},
                      {"codigo juros", 118, 1, QStringLiteral("1")},
                      {"data juros", 119, 8, sgZ(8)},
                      {"juros dia", 127, 15, e.juros},
                      {"codigo desconto", 142, 1, QStringLiteral("1")},
                      {"data desconto", 143, 8, QStringLiteral("20032025")},
                      {"zeros", 151, 45, sgZ(45)},
                      {"uso empresa", 196, 25, sgX(QString::number(seq == 2 ? 7 : 8), 25)},
                      {"protesto", 221, 1, e.protesto},
                      {"dias protesto", 222, 2, e.diasProtesto},
                      {"baixa", 224, 1, e.baixa},
                      {"dias baixa", 225, 3, e.diasBaixa},
                      {"moeda", 228, 2, QStringLiteral("09")},
                      {"zeros", 230, 10, sgZ(10)},
                      {"branco", 240, 1, sgB(1)},
                  },
                  std::string(e.onde) + " P");
        sgConfere(r.registros[seq + 1],
                  {
                      {"controle", 1, 8, QStringLiteral("10400013")},
                      {"sequencia", 9, 5, QStringLiteral("%1").arg(seq, 5, 10, QLatin1Char('0'))},
                      {"segmento", 14, 1, QStringLiteral("Q")},
                      {"branco", 15, 1, sgB(1)},
                      {"movimento", 16, 2, QStringLiteral("01")},
                      {"tipo pagador", 18, 1, QStringLiteral("1")},
                      {"pagador", 19, 15, QStringLiteral("000012345678901")},
                      {"nome", 34, 40, sgX(QStringLiteral("JOSE CONCEICAO"), 40)},
                      {"endereco", 74, 40, e.pagadorEndereco},
                      {"bairro", 114, 15, sgX(QStringLiteral("CENTRO"), 15)},
                      {"cep", 129, 5, QStringLiteral("01310")},
                      {"sufixo cep", 134, 3, QStringLiteral("100")},
                      {"cidade", 137, 15, sgX(QStringLiteral("SAO PAULO"), 15)},
                      {"uf", 152, 2, QStringLiteral("SP")},
                      {"tipo sacador", 154, 1, e.sacadorTipo},
                      {"sacador", 155, 15, e.sacador},
                      {"nome sacador", 170, 40, e.sacadorNome},
                      {"banco correspondente", 210, 3, QStringLiteral("000")},
                      {"brancos", 213, 28, sgB(28)},
                  },
                  std::string(e.onde) + " Q");
        sgConfere(r.registros[seq + 2],
                  {
                      {"controle", 1, 8, QStringLiteral("10400013")},
                      {"sequencia", 9, 5, QStringLiteral("%1").arg(seq + 1, 5, 10, QLatin1Char('0'))},
                      {"segmento", 14, 1, QStringLiteral("R")},
                      {"branco", 15, 1, sgB(1)},
                      {"movimento", 16, 2, QStringLiteral("01")},
                      {"codigo desconto 2", 18, 1, QStringLiteral("1")},
                      {"data desconto 2", 19, 8, QStringLiteral("20032025")},
                      {"valor desconto 2", 27, 15, e.reducoes},
                      {"codigo desconto 3", 42, 1, QStringLiteral("0")},
                      {"zeros", 43, 23, sgZ(23)},
                      {"codigo multa", 66, 1, QStringLiteral("2")},
                      {"data multa", 67, 8, QStringLiteral("20032025")},
                      {"multa", 75, 15, QStringLiteral("000000000000200")},
                      {"brancos", 90, 151, sgB(151)},
                  },
                  std::string(e.onde) + " R");
    }
    // The batch total: 1.000,00 + 140,00 + 12,25 of the documents and their charges.
    sgConfere(r.registros[8],
              {
                  {"controle", 1, 8, QStringLiteral("10400015")},
                  {"brancos", 9, 9, sgB(9)},
                  {"registros", 18, 6, QStringLiteral("000008")},
                  {"titulos", 24, 6, QStringLiteral("000002")},
                  {"total", 30, 17, QStringLiteral("00000000000115225")},
                  {"zeros", 47, 46, sgZ(46)},
                  {"brancos", 93, 148, sgB(148)},
              },
              "trailer de lote");
    sgConfere(r.registros[9],
              {
                  {"controle", 1, 8, QStringLiteral("10499999")},
                  {"brancos", 9, 9, sgB(9)},
                  {"lotes", 18, 6, QStringLiteral("000001")},
                  {"registros", 24, 6, QStringLiteral("000010")},
                  {"brancos", 30, 211, sgB(211)},
              },
              "trailer de arquivo");
}

// SIGCB CNAB 240, segment P: 36.3P "Código para Protesto" (221, "1" protest,
// "3" no protest) and 37.3P "Número de Dias para Protesto" (222-223, from 02 to
// 90 days; the bank refuses a title asking protest outside that range: "Qtde
// dias para Protesto tem que estar entre 2 e 90").
TEST(RemessaLayoutCaixa240, PrazoDoProtestoDaInstrucaoQueOPede)
{
    struct Caso {
        const char* onde;
        int id1;
        QVariant cod1, dias1;
        int id2;
        QVariant dias2;
        QString codigo, dias;
    };
    const Caso casos[] = {
        {"protesto na primeira", 129, 1, 10, 0, {}, QStringLiteral("1"), QStringLiteral("10")},
        {"protesto na segunda", 131, 3, 4, 129, 15, QStringLiteral("1"), QStringLiteral("15")},
        {"baixa e protesto", 130, 2, 30, 129, 2, QStringLiteral("1"), QStringLiteral("02")},
        {"sem protesto", 130, 2, 30, 0, {}, QStringLiteral("3"), QStringLiteral("00")},
    };
    for (const Caso& c : casos) {
        TituloRemessa t = sgTitulo(9, QStringLiteral("14000000001000125-0"));
        t.idInstrucao1 = c.id1;
        t.codInstrucao1 = c.cod1;
        t.dias1 = c.dias1;
        t.idInstrucao2 = c.id2;
        t.dias2 = c.dias2;
        const banking::ArquivoRemessa r = banking::remessaCaixa240(sgConta(), {t}, sgCabecalho(5));
        ASSERT_EQ(r.registros.size(), 7) << c.onde;
        EXPECT_EQ(r.registros[2].mid(13, 1), QStringLiteral("P")) << c.onde;
        EXPECT_EQ(r.registros[2].mid(220, 1).toStdString(), c.codigo.toStdString()) << c.onde << ", 221";
        EXPECT_EQ(r.registros[2].mid(221, 2).toStdString(), c.dias.toStdString()) << c.onde << ", 222-223";
    }
}

TEST(RemessaLayoutCaixa240, RecusasEBancoQueImprime)
{
    const std::vector<TituloRemessa> titulos{sgTitulo(1, QString()), sgTitulo(2, QStringLiteral("1400000000100012-4")),
                                             sgTitulo(3, QStringLiteral("14000000001000125-0"))};

    // The firm prints: no number and a number of 18 characters are logged and left out.
    const banking::ArquivoRemessa e = banking::remessaCaixa240(sgConta(), titulos, sgCabecalho(5));
    EXPECT_EQ(e.aceitos, (std::vector<int>{3}));
    EXPECT_EQ(e.lidos, 3);
    ASSERT_EQ(e.registros.size(), 7);
    EXPECT_EQ(e.registros[2].mid(8, 6), QStringLiteral("00001P"));
    EXPECT_EQ(e.registros[5].mid(17, 12), QStringLiteral("000005000001"));
    EXPECT_EQ(e.registros[6].mid(17, 12), QStringLiteral("000001000007"));
    const QString log = e.log.join(QLatin1Char('\n'));
    // The log's column holds the first 62 characters of the message.
    EXPECT_TRUE(log.contains(sgU("Número do Documento de Cobrança não informado, ou boleto não impresso").left(62)));
    EXPECT_TRUE(log.contains(sgU("Nosso número fora do padrão")));
    EXPECT_TRUE(log.contains(QStringLiteral("Documento incluido na remessa")));

    // The bank prints: every title goes, with 15 zeros, issuer and distribution "1".
    ContaRemessa banco = sgConta();
    banco.imprimeBoleto = QStringLiteral("B");
    const banking::ArquivoRemessa b = banking::remessaCaixa240(banco, titulos, sgCabecalho(5));
    EXPECT_EQ(b.aceitos, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(b.registros.size(), 13);
    for (int i : {2, 5, 8}) {
        EXPECT_EQ(b.registros[i].mid(42, 15), sgZ(15)) << i;
        EXPECT_EQ(b.registros[i].mid(60, 2), QStringLiteral("11")) << i;
    }
    EXPECT_EQ(b.registros[11].mid(17, 12), QStringLiteral("000011000003"));
    EXPECT_EQ(b.registros[12].mid(17, 12), QStringLiteral("000001000013"));
}

}  // namespace
