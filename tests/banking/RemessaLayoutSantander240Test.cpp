/*
 * Runs remessaSantander240 on fixed data and checks the returned records, file name, accepted ids
 * and log. Each accepted title becomes three segments, P, Q and R, placed between a file header
 * and batch header and their two trailers. The first test follows one title through all seven
 * records with saConfere, which joins the expected fields and compares them with the written
 * record. The second mixes accepted and refused titles and reads short slices, mainly to check
 * that numbering and counts follow the accepted titles alone.
 */
#include "banking/UnRemessaSantander240.h"

#include <gtest/gtest.h>

// The remittance of collection model 12 checked against the bank's CNAB 240
// layout (version 040): the fields of each record written down from the
// layout's tables at full width, compared field by field and whole.
namespace {

using banking::ContaRemessa;
using banking::TituloRemessa;
using platform::Decimal;

QString saU(const char* s) { return QString::fromUtf8(s); }
QString saB(int n) { return QString(n, QLatin1Char(' ')); }
QString saZ(int n) { return QString(n, QLatin1Char('0')); }
// Fills with blanks on the right but does not cut: a text longer than n comes back unchanged, and
// saConfere reports its width.
QString saX(const QString& s, int n) { return s + saB(n - static_cast<int>(s.size())); }

struct CampoSantander {
    const char* nome;
    // First column of the field, counted from 1; saConfere subtracts 1 for QString::mid.
    int inicio;
    int largura;
    QString conteudo;
};

// Joins the expected fields into a full record first, so that a mistake in the table shows up
// apart from a mistake in the writer. Each inicio must be one past the text joined so far: after
// controle with 8 columns, the next field starts at 9.
void saConfere(const QString& gravado, const std::vector<CampoSantander>& campos, const std::string& onde)
{
    QString montado;
    for (const CampoSantander& c : campos) {
        EXPECT_EQ(montado.size() + 1, c.inicio) << onde << ", " << c.nome;
        EXPECT_EQ(c.conteudo.size(), c.largura) << onde << ", " << c.nome;
        montado += c.conteudo;
    }
    // If the table does not add up to 240 columns, the comparisons below would mean little, so the
    // helper stops here. ASSERT leaves this function only, not the calling test.
    ASSERT_EQ(montado.size(), 240) << onde;
    ASSERT_EQ(gravado.size(), 240) << onde;
    // Field by field first, because these messages name the field and its columns; the
    // whole-record comparison after the loop would just show two long strings.
    for (const CampoSantander& c : campos)
        EXPECT_EQ(gravado.mid(c.inicio - 1, c.largura).toStdString(), c.conteudo.toStdString())
            << onde << ", " << c.nome << " (" << c.inicio << "-" << c.inicio + c.largura - 1 << ")";
    EXPECT_EQ(gravado.toStdString(), montado.toStdString()) << onde;
}

// The holder is company 1 with a CNPJ. Agency, account and their check digits are kept apart
// because segment P gives each its own column.
ContaRemessa saConta()
{
    ContaRemessa c;
    c.cdBanco = QStringLiteral("033");
    c.modelo = 12;
    c.idTitular = 1;
    c.nmTitular = saU("Comércio Ação Ltda");
    c.cnpjTitular = QStringLiteral("11222333000181");
    c.tpTitular = QStringLiteral("J");
    c.agencia = QStringLiteral("3456");
    c.dvAgencia = QStringLiteral("7");
    // Seven digits for a field of nine, so segment P must show 001304567, both as account and as
    // collection account.
    c.conta = QStringLiteral("1304567");
    c.dvConta = QStringLiteral("8");
    c.transmissao = QStringLiteral("345600001304567");
    c.tpCobranca = QStringLiteral("5");
    c.imprimeBoleto = QStringLiteral("E");
    c.poJuros = Decimal(3);
    c.poMulta = Decimal(2);
    return c;
}

// The number is a parameter because its width differs by place: 123 is written as 000123 in the
// file header, as 00000123 in the batch header, and as 23 in the file name.
banking::CabecalhoRemessa saCabecalho(int noArquivo)
{
    banking::CabecalhoRemessa cab;
    cab.noArquivo = noArquivo;
    cab.hoje = QDate(2025, 3, 10);
    return cab;
}

// A title that is accepted as it stands, without protest and drawn by the holder itself. The tests
// spoil or extend one copy at a time.
TituloRemessa saTitulo(int id)
{
    TituloRemessa t;
    t.idFinanceiro = id;
    // Exactly 13 digits, the width of the nosso numero in segment P. With imprimeBoleto "E" a
    // shorter number is refused.
    t.docCobranca = QStringLiteral("0000000012347");
    t.documento = QStringLiteral("NF%1").arg(id);
    t.emissao = QDate(2025, 3, 1);
    t.vencto = QDate(2025, 3, 20);
    // A single decimal in the source still has to give whole cents: 1234.5 becomes
    // 000000000123450.
    t.valor = Decimal::parseSql(QStringLiteral("1234.5")).value();
    t.especie = QStringLiteral("02");
    t.identificacao = QStringLiteral("N");
    t.idEmpresa = 1;
    t.devedorNome = saU("José Conceição");
    // Eleven digits, so segment Q shows payer type 1 and the number filled with zeros to 15
    // columns.
    t.devedorCnpj = QStringLiteral("12345678901");
    t.logradouro = QStringLiteral("Rua das Flores");
    t.numero = QStringLiteral("100");
    t.complemento = QStringLiteral("ap 3");
    t.bairro = QStringLiteral("Centro");
    t.cep = QStringLiteral("01310100");
    t.cidade = saU("São Paulo");
    t.uf = QStringLiteral("SP");
    return t;
}

TEST(RemessaLayoutSantander240, TituloCampoACampo)
{
    // A protested title (instruction 125, bank code 6, 5 days) of another
    // company, with instructions over two lines.
    TituloRemessa t = saTitulo(7);
    t.idInstrucao1 = 125;
    t.codInstrucao1 = 6;
    t.dias1 = 5;
    // A company other than the account's idTitular 1 fills the sacador columns of segment Q with
    // type 2, its CNPJ and its name.
    t.idEmpresa = 4;
    t.empresaNome = saU("Filial Indústria");
    t.empresaCnpj = QStringLiteral("44555666000199");
    // The break is two characters, CR and LF, but must count as one blank. The first message is
    // then exactly 40 columns with its closing blank, and the second starts at COBRAR; one blank
    // more would shift that split.
    t.instrucoesTexto = QStringLiteral("Nao receber apos 30 dias\r\ndo vencimento. Cobrar juros de mora ao dia");
    const banking::ArquivoRemessa r = banking::remessaSantander240(saConta(), {t}, saCabecalho(123));
    // Two headers, three segments and two trailers; the indexes below rely on this count.
    ASSERT_EQ(r.registros.size(), 7);
    // Day and month 1003, then the last two digits of file number 123.
    EXPECT_EQ(r.nome, QStringLiteral("CH100323.REM"));

    // The control field is the bank 033, batch 0000 and record type 0. The file header stands
    // outside the batch, which is why it does not carry 0001.
    saConfere(r.registros[0],
              {
                  {"controle", 1, 8, QStringLiteral("03300000")},
                  {"brancos", 9, 8, saB(8)},
                  {"tipo inscricao", 17, 1, QStringLiteral("2")},
                  {"inscricao", 18, 15, QStringLiteral("011222333000181")},
                  {"transmissao", 33, 15, QStringLiteral("345600001304567")},
                  {"brancos", 48, 25, saB(25)},
                  {"nome", 73, 30, saX(QStringLiteral("COMERCIO ACAO LTDA"), 30)},
                  {"banco", 103, 30, saX(QStringLiteral("BANCO SANTANDER"), 30)},
                  {"brancos", 133, 10, saB(10)},
                  {"remessa", 143, 1, QStringLiteral("1")},
                  {"data", 144, 8, QStringLiteral("10032025")},
                  {"brancos", 152, 6, saB(6)},
                  {"sequencial", 158, 6, QStringLiteral("000123")},
                  {"versao", 164, 3, QStringLiteral("040")},
                  {"brancos", 167, 74, saB(74)},
              },
              "header de arquivo");
    // Batch 0001 and record type 1 open the batch. The version here is 030, while the file header
    // has 040, and both messages stay blank although the title has instructions, since those go
    // into segment R.
    saConfere(r.registros[1],
              {
                  {"controle", 1, 11, QStringLiteral("03300011R01")},
                  {"brancos", 12, 2, saB(2)},
                  {"versao", 14, 3, QStringLiteral("030")},
                  {"branco", 17, 1, saB(1)},
                  {"tipo inscricao", 18, 1, QStringLiteral("2")},
                  {"inscricao", 19, 15, QStringLiteral("011222333000181")},
                  {"brancos", 34, 20, saB(20)},
                  {"transmissao", 54, 15, QStringLiteral("345600001304567")},
                  {"brancos", 69, 5, saB(5)},
                  {"nome", 74, 30, saX(QStringLiteral("COMERCIO ACAO LTDA"), 30)},
                  {"mensagem 1", 104, 40, saB(40)},
                  {"mensagem 2", 144, 40, saB(40)},
                  {"remessa", 184, 8, QStringLiteral("00000123")},
                  {"data", 192, 8, QStringLiteral("10032025")},
                  {"brancos", 200, 41, saB(41)},
              },
              "header de lote");
    // Record type 3 is shared by the three segments; the letter in column 14 tells them apart.
    // Columns 221 to 223 read 605, from codInstrucao1 6 and dias1 5 on two digits.
    saConfere(r.registros[2],
              {
                  {"controle", 1, 8, QStringLiteral("03300013")},
                  {"sequencia", 9, 5, QStringLiteral("00001")},
                  {"segmento", 14, 1, QStringLiteral("P")},
                  {"branco", 15, 1, saB(1)},
                  {"movimento", 16, 2, QStringLiteral("01")},
                  {"agencia", 18, 4, QStringLiteral("3456")},
                  {"dv agencia", 22, 1, QStringLiteral("7")},
                  {"conta", 23, 9, QStringLiteral("001304567")},
                  {"dv conta", 32, 1, QStringLiteral("8")},
                  {"conta cobranca", 33, 9, QStringLiteral("001304567")},
                  {"dv conta cobranca", 42, 1, QStringLiteral("8")},
                  {"brancos", 43, 2, saB(2)},
                  {"nosso numero", 45, 13, QStringLiteral("0000000012347")},
                  {"tipo cobranca", 58, 1, QStringLiteral("5")},
                  {"cadastramento", 59, 1, QStringLiteral("1")},
                  {"documento", 60, 1, QStringLiteral("2")},
                  {"brancos", 61, 2, saB(2)},
                  {"seu numero", 63, 15, saX(QStringLiteral("NF7"), 15)},
                  {"vencimento", 78, 8, QStringLiteral("20032025")},
                  {"valor", 86, 15, QStringLiteral("000000000123450")},
                  {"agencia cobradora", 101, 4, QStringLiteral("3456")},
                  {"dv", 105, 1, QStringLiteral("7")},
                  {"branco", 106, 1, saB(1)},
                  {"especie", 107, 2, QStringLiteral("02")},
                  {"aceite", 109, 1, QStringLiteral("N")},
                  {"emissao", 110, 8, QStringLiteral("01032025")},
                  {"codigo juros", 118, 1, QStringLiteral("1")},
                  {"data juros", 119, 8, QStringLiteral("20032025")},
                  // 1.234,50 at 3 % a month: 1,2345 a day, 1,23.
                  {"juros dia", 127, 15, QStringLiteral("000000000000123")},
                  {"codigo desconto", 142, 1, QStringLiteral("1")},
                  {"data desconto", 143, 8, QStringLiteral("20032025")},
                  {"desconto", 151, 15, saZ(15)},
                  {"iof", 166, 15, saZ(15)},
                  {"abatimento", 181, 15, saZ(15)},
                  {"uso empresa", 196, 25, saX(QStringLiteral("7"), 25)},
                  {"protesto", 221, 1, QStringLiteral("6")},
                  {"dias protesto", 222, 2, QStringLiteral("05")},
                  {"baixa", 224, 1, QStringLiteral("2")},
                  {"zero", 225, 1, QStringLiteral("0")},
                  {"dias baixa", 226, 2, QStringLiteral("00")},
                  {"moeda", 228, 2, QStringLiteral("00")},
                  {"brancos", 230, 11, saB(11)},
              },
              "segmento P");
    // The sequence goes on from segment P to 00002. The address joins street, number and
    // complement into one field, and the CEP 01310100 is split into 01310 and the suffix 100.
    saConfere(r.registros[3],
              {
                  {"controle", 1, 8, QStringLiteral("03300013")},
                  {"sequencia", 9, 5, QStringLiteral("00002")},
                  {"segmento", 14, 1, QStringLiteral("Q")},
                  {"branco", 15, 1, saB(1)},
                  {"movimento", 16, 2, QStringLiteral("01")},
                  {"tipo pagador", 18, 1, QStringLiteral("1")},
                  {"pagador", 19, 15, QStringLiteral("000012345678901")},
                  {"nome", 34, 40, saX(QStringLiteral("JOSE CONCEICAO"), 40)},
                  {"endereco", 74, 40, saX(QStringLiteral("RUA DAS FLORES, NO 100 - AP 3"), 40)},
                  {"bairro", 114, 15, saX(QStringLiteral("CENTRO"), 15)},
                  {"cep", 129, 5, QStringLiteral("01310")},
                  {"sufixo", 134, 3, QStringLiteral("100")},
                  {"cidade", 137, 15, saX(QStringLiteral("SAO PAULO"), 15)},
                  {"uf", 152, 2, QStringLiteral("SP")},
                  {"tipo sacador", 154, 1, QStringLiteral("2")},
                  {"sacador", 155, 15, QStringLiteral("044555666000199")},
                  {"nome sacador", 170, 40, saX(QStringLiteral("FILIAL INDUSTRIA"), 40)},
                  {"zeros", 210, 12, saZ(12)},
                  {"brancos", 222, 19, saB(19)},
              },
              "segmento Q");
    // The fine is a percentage with two implied decimals, 2 % written as 200, and its date is the
    // due date of the title.
    saConfere(r.registros[4],
              {
                  {"controle", 1, 8, QStringLiteral("03300013")},
                  {"sequencia", 9, 5, QStringLiteral("00003")},
                  {"segmento", 14, 1, QStringLiteral("R")},
                  {"branco", 15, 1, saB(1)},
                  {"movimento", 16, 2, QStringLiteral("01")},
                  {"codigo desconto 2", 18, 1, QStringLiteral("0")},
                  {"data desconto 2", 19, 8, QStringLiteral("20032025")},
                  {"desconto 2", 27, 15, saZ(15)},
                  {"brancos", 42, 24, saB(24)},
                  {"codigo multa", 66, 1, QStringLiteral("2")},
                  {"data multa", 67, 8, QStringLiteral("20032025")},
                  {"multa", 75, 15, QStringLiteral("000000000000200")},
                  {"brancos", 90, 10, saB(10)},
                  // The line break is one blank: the record stays whole.
                  {"mensagem 3", 100, 40, QStringLiteral("NAO RECEBER APOS 30 DIAS DO VENCIMENTO. ")},
                  {"mensagem 4", 140, 40, saX(QStringLiteral("COBRAR JUROS DE MORA AO DIA"), 40)},
                  {"brancos", 180, 61, saB(61)},
              },
              "segmento R");
    // The count takes in the batch header, the three segments and this trailer: 1 + 3 + 1 = 5.
    saConfere(r.registros[5],
              {
                  {"controle", 1, 8, QStringLiteral("03300015")},
                  {"brancos", 9, 9, saB(9)},
                  {"registros", 18, 6, QStringLiteral("000005")},
                  {"brancos", 24, 217, saB(217)},
              },
              "trailer de lote");
    // Batch 9999 and record type 9 close the file. The total of 7 counts all records, with both
    // file records and this trailer included.
    saConfere(r.registros[6],
              {
                  {"controle", 1, 8, QStringLiteral("03399999")},
                  {"brancos", 9, 9, saB(9)},
                  {"lotes", 18, 6, QStringLiteral("000001")},
                  {"registros", 24, 6, QStringLiteral("000007")},
                  {"brancos", 30, 211, saB(211)},
              },
              "trailer de arquivo");
}

TEST(RemessaLayoutSantander240, RecusasContagensEProtestoPorTitulo)
{
    // The protest comes from the second instruction here, 126, so the days are taken from dias2,
    // whereas the first test uses 125 with dias1.
    TituloRemessa protestado = saTitulo(1);
    protestado.idInstrucao2 = 126;
    protestado.codInstrucao1 = 1;
    protestado.dias2 = 12;
    TituloRemessa semProtesto = saTitulo(2);  // after a protested title: "00"
    // A payer without a number must not cause a refusal; it is written with type 0 and zeros.
    semProtesto.devedorCnpj = QString();
    TituloRemessa semNumero = saTitulo(3);
    semNumero.docCobranca.clear();
    TituloRemessa curto = saTitulo(4);
    curto.docCobranca = QStringLiteral("12347");
    TituloRemessa codigoLongo = saTitulo(5);
    // The protest code has a single column in segment P, so a two digit code cannot be written and
    // the title is refused.
    codigoLongo.codInstrucao1 = 12;
    ContaRemessa conta = saConta();
    // Without interest segment P still carries code 1 and the due date; just the amount is zero.
    conta.poJuros = Decimal();
    const std::vector<TituloRemessa> titulos{protestado, semProtesto, semNumero, curto, codigoLongo};

    const banking::ArquivoRemessa e = banking::remessaSantander240(conta, titulos, saCabecalho(7));
    EXPECT_EQ(e.nome, QStringLiteral("CH100307.REM"));
    EXPECT_EQ(e.aceitos, (std::vector<int>{1, 2}));
    // Two accepted titles of three segments plus four headers and trailers make 10 records, and
    // the three refused ones leave no trace in the count.
    ASSERT_EQ(e.registros.size(), 3 * 2 + 4);
    // Index 220 is column 221: protest code 1 followed by 12 days.
    EXPECT_EQ(e.registros[2].mid(220, 3), QStringLiteral("112"));
    // Index 5 is segment P of the second title: code 3 with 00 days, so the 12 days of the title
    // before it must not carry over.
    EXPECT_EQ(e.registros[5].mid(220, 3), QStringLiteral("300"));
    EXPECT_EQ(e.registros[2].mid(117, 24), QStringLiteral("1") + QStringLiteral("20032025") + saZ(15));
    EXPECT_EQ(e.registros[6].mid(17, 16), QStringLiteral("0") + saZ(15));
    // The segment sequence runs through the whole batch and does not restart per title: the second
    // title has 4, 5 and 6, with R last.
    EXPECT_EQ(e.registros[7].mid(8, 6), QStringLiteral("00006R"));
    // Two titles give 1 + 6 + 1 = 8 records in the batch.
    EXPECT_EQ(e.registros[8].mid(17, 6), QStringLiteral("000008"));
    // One batch and 10 records, read together as two fields of six digits.
    EXPECT_EQ(e.registros[9].mid(17, 12), QStringLiteral("000001000010"));
    const QString log = e.log.join(QLatin1Char('\n'));
    // Only the first 62 characters have to be in the log, so the text may be cut after "boleto não
    // i".
    EXPECT_TRUE(log.contains(saU("Número do Documento de Cobrança não informado, ou boleto não impresso").left(62)));
    EXPECT_TRUE(log.contains(saU("Nosso número fora do padrão")));
    EXPECT_TRUE(log.contains(saU("Código de protesto da instrução de cobrança fora do padrão")));
    EXPECT_TRUE(log.contains(QString(223, QLatin1Char('-'))));

    // The bank prints: a short number is zero-filled; every title refused
    // leaves the two headers and the two trailers.
    conta.imprimeBoleto = QStringLiteral("B");
    const banking::ArquivoRemessa b = banking::remessaSantander240(conta, {curto}, saCabecalho(7));
    ASSERT_EQ(b.registros.size(), 7);
    // The same five digits 12347 that were refused above are now filled with eight zeros to 13
    // columns.
    EXPECT_EQ(b.registros[2].mid(44, 13), QStringLiteral("0000000012347"));
    // A title with no number at all is still refused when the bank prints; only the length check
    // is relaxed.
    const banking::ArquivoRemessa nenhum = banking::remessaSantander240(conta, {semNumero}, saCabecalho(7));
    ASSERT_EQ(nenhum.registros.size(), 4);
    // An empty batch still counts its own header and trailer.
    EXPECT_EQ(nenhum.registros[2].mid(17, 6), QStringLiteral("000002"));
    // The batch is counted as 1 even without titles, and the four remaining records make the
    // total.
    EXPECT_EQ(nenhum.registros[3].mid(17, 12), QStringLiteral("000001000004"));
}

}  // namespace
