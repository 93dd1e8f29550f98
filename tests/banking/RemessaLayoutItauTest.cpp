/*
 * Feeds fixed account, title and file header data to remessaItau400 and checks the records, file
 * name, accepted ids and log it returns. The small builders give a valid baseline, and each test
 * changes just the fields its case is about. In the first test the expected records are tables of
 * CampoItau, which itConfere walks from left to right against one written record. The second test
 * looks at short slices instead, for carteira codes, holder registration, refusals and record
 * counts. Dates and file number are fixed, so the results do not depend on the day of the run.
 */
#include "banking/UnRemessaItau.h"

#include <gtest/gtest.h>

// The remittance of collection model 9 checked against the bank's CNAB 400
// layout: every field of the header, the detail, the fine record and the
// trailer is written down here from the layout's table (position, width,
// content at full width) and the writer's records are compared field by
// field.
namespace {

using banking::ContaRemessa;
using banking::TituloRemessa;
using platform::Decimal;

// The accented literals are UTF-8. Read as Latin-1, each accented letter would become two
// characters and shift the widths under test.
QString itU(const char* s) { return QString::fromUtf8(s); }
QString itB(int n) { return QString(n, QLatin1Char(' ')); }
// Pads on the right and never cuts. For a text longer than n the count is negative, QString gives
// no blanks, and the overlong text then fails the width check in itConfere.
QString itX(const QString& s, int n) { return s + itB(n - static_cast<int>(s.size())); }

struct CampoItau {
    const char* nome;
    // Counted from 1, as in the layout table, so it is one more than the QString index.
    int inicio;
    int largura;
    QString conteudo;  // already at full width
};

// Checks the table itself as well as the record: fields must follow each other without gap or
// overlap and end at 400, so a column forgotten in the table fails too. It must return void
// because ASSERT_EQ leaves the function with a plain return.
void itConfere(const QString& gravado, const std::vector<CampoItau>& campos, const std::string& onde)
{
    // A failure here ends this helper alone; the calling test goes on with its next record.
    ASSERT_EQ(gravado.size(), 400) << onde;
    int fim = 0;
    for (const CampoItau& c : campos) {
        // fim holds the last column of the previous field. After the agency at 27 with width 4 it
        // is 30, so the next field has to start at 31.
        EXPECT_EQ(c.inicio, fim + 1) << onde << ", " << c.nome;
        EXPECT_EQ(c.conteudo.size(), c.largura) << onde << ", " << c.nome;
        fim = c.inicio + c.largura - 1;
        // Converted to std::string so that a failure prints readable text.
        EXPECT_EQ(gravado.mid(c.inicio - 1, c.largura).toStdString(), c.conteudo.toStdString())
            << onde << ", " << c.nome << " (" << c.inicio << "-" << fim << ")";
    }
    EXPECT_EQ(fim, 400) << onde;
}

// The holder is company 1 with a CNPJ, and both interest and fine are set, so each accepted title
// brings a fine record unless a test clears poMulta.
ContaRemessa itConta()
{
    ContaRemessa c;
    c.cdBanco = QStringLiteral("341");
    c.modelo = 9;
    c.idTitular = 1;
    c.nmTitular = itU("Comércio Ação Ltda");
    c.cnpjTitular = QStringLiteral("11222333000181");
    c.agencia = QStringLiteral("0123");
    // Four digits on purpose: the field is five wide, and the records must show 04567.
    c.conta = QStringLiteral("4567");
    c.dvConta = QStringLiteral("8");
    c.carteira = QStringLiteral("109");
    c.identificacao = QStringLiteral("N");
    // With "E" the stored number must fit the expected pattern; the second test switches to "B" to
    // see that check dropped.
    c.imprimeBoleto = QStringLiteral("E");
    c.poJuros = Decimal(3);
    c.poMulta = Decimal(2);
    return c;
}

// nosso is the stored form carteira/number-digit. From "109/12345678-9" the detail carries just
// the eight digits 12345678.
TituloRemessa itTitulo(int id, const char* nosso)
{
    TituloRemessa t;
    t.idFinanceiro = id;
    t.docCobranca = QLatin1String(nosso);
    t.documento = QStringLiteral("NF%1").arg(id);
    t.emissao = QDate(2025, 3, 1);
    t.vencto = QDate(2025, 3, 31);
    // Amounts are written in cents without a separator, so 1.234,56 becomes 0000000123456 in 13
    // columns.
    t.valor = Decimal::fromBrazilian(QStringLiteral("1.234,56"));
    t.idEmpresa = 1;
    // Longer than its 30 columns and with accents and an ampersand, to show the conversion:
    // capitals, no accents, "&" as "E", then the cut after COMERC.
    t.devedorNome = itU("José Conceição & Filhos Comércio de Peças Ltda");
    t.devedorCnpj = QStringLiteral("44555666000199");
    t.logradouro = itU("Rua São Bento");
    t.bairro = itU("Jardim São Luís Gonzaga");
    t.cep = QStringLiteral("12245000");
    t.cidade = itU("São José dos Campos");
    t.uf = QStringLiteral("SP");
    return t;
}

banking::CabecalhoRemessa itCabecalho()
{
    banking::CabecalhoRemessa cab;
    cab.hoje = QDate(2025, 3, 12);
    cab.noArquivo = 7;
    return cab;
}

TEST(RemessaLayoutItau, HeaderDetalheMultaETrailerCampoACampo)
{
    // Company 1 is also the holder of the account, so the sacador field of this title stays blank.
    TituloRemessa a = itTitulo(501, "109/12345678-9");
    a.desconto = Decimal::fromBrazilian(QStringLiteral("10,50"));
    a.abatimento = Decimal::fromBrazilian(QStringLiteral("3,25"));
    a.codInstrucao1 = 9;
    a.codInstrucao2 = 91;
    a.dias2 = 5;
    // Another own company: the drawer of this title alone.
    TituloRemessa b = itTitulo(502, "109/00000042-1");
    b.idEmpresa = 4;
    b.empresaNome = itU("Filial Açaí Distribuidora do Norte Ltda");
    // Eleven digits make the payer a person: code 01, and the number filled with zeros on the left
    // to 14 columns.
    b.devedorCnpj = QStringLiteral("12345678901");
    b.codInstrucao1 = 34;
    // Both day counts are set here, and the record must carry 10 from dias1. The first title sets
    // only dias2 and gets 05.
    b.dias1 = 10;
    b.codInstrucao2 = 91;
    b.dias2 = 5;

    const banking::ArquivoRemessa arq = banking::remessaItau400(itConta(), {a, b}, itCabecalho());
    // CH, then day and month 1203, then the file number 7 on two digits.
    EXPECT_EQ(arq.nome, QStringLiteral("CH120307.REM"));
    // Header, two pairs of detail and fine, trailer. Asserted, since the code below indexes up to
    // registros[5].
    ASSERT_EQ(arq.registros.size(), 6);
    EXPECT_EQ(arq.aceitos, (std::vector<int>{501, 502}));

    itConfere(arq.registros[0],
              {
                  {"tipo de registro", 1, 1, QStringLiteral("0")},
                  {"operacao", 2, 1, QStringLiteral("1")},
                  {"literal de remessa", 3, 7, QStringLiteral("REMESSA")},
                  {"codigo do servico", 10, 2, QStringLiteral("01")},
                  {"literal de servico", 12, 15, itX(QStringLiteral("COBRANCA"), 15)},
                  {"agencia", 27, 4, QStringLiteral("0123")},
                  {"zeros", 31, 2, QStringLiteral("00")},
                  {"conta", 33, 5, QStringLiteral("04567")},
                  {"dac", 38, 1, QStringLiteral("8")},
                  {"brancos", 39, 8, itB(8)},
                  {"nome da empresa", 47, 30, itX(QStringLiteral("COMERCIO ACAO LTDA"), 30)},
                  {"codigo do banco", 77, 3, QStringLiteral("341")},
                  {"nome do banco", 80, 15, itX(QStringLiteral("BANCO ITAU SA"), 15)},
                  {"data de geracao", 95, 6, QStringLiteral("120325")},
                  {"brancos", 101, 294, itB(294)},
                  {"numero sequencial", 395, 6, QStringLiteral("000001")},
              },
              "header");

    // The parameters are the columns that differ between the two titles; what stays literal in the
    // table must be the same in both. Daily interest is one of those: 1.234,56 at 3 % a month over
    // 30 days is 1,23456, written as 123 cents.
    const auto detalhe = [](const QString& usoEmpresa, const QString& nosso, const QString& doc, const QString& desconto,
                            const QString& abatimento, const QString& inscricao, const QString& cnpj, const QString& instr1,
                            const QString& sacador, const QString& dias, const QString& seq) {
        return std::vector<CampoItau>{
            {"tipo de registro", 1, 1, QStringLiteral("1")},
            {"codigo de inscricao", 2, 2, QStringLiteral("02")},
            {"numero de inscricao", 4, 14, QStringLiteral("11222333000181")},
            {"agencia", 18, 4, QStringLiteral("0123")},
            {"zeros", 22, 2, QStringLiteral("00")},
            {"conta", 24, 5, QStringLiteral("04567")},
            {"dac", 29, 1, QStringLiteral("8")},
            {"brancos", 30, 4, itB(4)},
            {"instrucao/alegacao", 34, 4, QStringLiteral("0000")},
            {"uso da empresa", 38, 25, itX(usoEmpresa, 25)},
            {"nosso numero", 63, 8, nosso},
            {"qtde de moeda", 71, 13, QString(13, QLatin1Char('0'))},
            {"numero da carteira", 84, 3, QStringLiteral("109")},
            {"uso do banco", 87, 21, itB(21)},
            {"carteira", 108, 1, QStringLiteral("I")},
            {"codigo de ocorrencia", 109, 2, QStringLiteral("01")},
            {"numero do documento", 111, 10, itX(doc, 10)},
            {"vencimento", 121, 6, QStringLiteral("310325")},
            {"valor do titulo", 127, 13, QStringLiteral("0000000123456")},
            {"codigo do banco", 140, 3, QStringLiteral("341")},
            {"agencia cobradora", 143, 5, QStringLiteral("00000")},
            {"especie", 148, 2, QStringLiteral("01")},
            {"aceite", 150, 1, QStringLiteral("N")},
            {"data de emissao", 151, 6, QStringLiteral("010325")},
            {"instrucao 1", 157, 2, instr1},
            {"instrucao 2", 159, 2, QStringLiteral("91")},
            {"juros de 1 dia", 161, 13, QStringLiteral("0000000000123")},
            {"desconto ate", 174, 6, QStringLiteral("000000")},
            {"valor do desconto", 180, 13, desconto},
            {"valor do iof", 193, 13, QString(13, QLatin1Char('0'))},
            {"abatimento", 206, 13, abatimento},
            {"codigo de inscricao do pagador", 219, 2, inscricao},
            {"numero de inscricao do pagador", 221, 14, cnpj},
            {"nome do pagador", 235, 30, QStringLiteral("JOSE CONCEICAO E FILHOS COMERC")},
            {"brancos", 265, 10, itB(10)},
            {"logradouro", 275, 40, itX(QStringLiteral("RUA SAO BENTO, N., "), 40)},
            {"bairro", 315, 12, QStringLiteral("JARDIM SAO L")},
            {"cep", 327, 8, QStringLiteral("12245000")},
            {"cidade", 335, 15, QStringLiteral("SAO JOSE DOS CA")},
            {"estado", 350, 2, QStringLiteral("SP")},
            {"sacador/avalista", 352, 30, itX(sacador, 30)},
            {"brancos", 382, 4, itB(4)},
            {"data de mora", 386, 6, QStringLiteral("000000")},
            {"prazo", 392, 2, dias},
            {"branco", 394, 1, itB(1)},
            {"numero sequencial", 395, 6, seq},
        };
    };
    // The discount of 10,50 and the rebate of 3,25 appear as 1050 and 325 cents. The {} is an
    // empty sacador, which itX turns into 30 blanks.
    itConfere(arq.registros[1],
              detalhe(QStringLiteral("501"), QStringLiteral("12345678"), QStringLiteral("NF501"), QStringLiteral("0000000001050"),
                      QStringLiteral("0000000000325"), QStringLiteral("02"), QStringLiteral("44555666000199"), QStringLiteral("09"),
                      {}, QStringLiteral("05"), QStringLiteral("000002")),
              "detalhe 1");
    // This detail is record 4, not 3, because the fine record of the first title takes a number of
    // its own.
    itConfere(arq.registros[3],
              detalhe(QStringLiteral("502"), QStringLiteral("00000042"), QStringLiteral("NF502"), QString(13, QLatin1Char('0')),
                      QString(13, QLatin1Char('0')), QStringLiteral("01"), QStringLiteral("00012345678901"),
                      QStringLiteral("34"), QStringLiteral("FILIAL ACAI DISTRIBUIDORA DO N"), QStringLiteral("10"),
                      QStringLiteral("000004")),
              "detalhe 2");
    // The date is the due date with a four digit year, unlike the six digit dates of the detail.
    // The rate has two implied decimals: 2 % is written as 200.
    const auto multa = [](const QString& seq) {
        return std::vector<CampoItau>{
            {"tipo de registro", 1, 1, QStringLiteral("2")},
            {"codigo da multa", 2, 1, QStringLiteral("2")},
            {"data da multa", 3, 8, QStringLiteral("31032025")},
            {"percentual da multa", 11, 13, QStringLiteral("0000000000200")},
            {"brancos", 24, 371, itB(371)},
            {"numero sequencial", 395, 6, seq},
        };
    };
    itConfere(arq.registros[2], multa(QStringLiteral("000003")), "multa 1");
    itConfere(arq.registros[4], multa(QStringLiteral("000005")), "multa 2");
    itConfere(arq.registros[5],
              {{"tipo de registro", 1, 1, QStringLiteral("9")},
               {"brancos", 2, 393, itB(393)},
               {"numero sequencial", 395, 6, QStringLiteral("000006")}},
              "trailer");

    // The log closes with a rule of 222 and the total in its column.
    ASSERT_GE(arq.log.size(), 2);
    // The rule has to be the last line but one, directly above the total.
    EXPECT_EQ(arq.log[arq.log.size() - 2], QString(222, QLatin1Char('-')));
    EXPECT_TRUE(arq.log.back().contains(itB(54) + QStringLiteral("Valor Total:")));
}

TEST(RemessaLayoutItau, CarteirasInscricaoERecusas)
{
    const std::pair<const char*, const char*> carteiras[] = {
        {"109", "I"}, {"150", "U"}, {"147", "E"}, {"191", "1"}, {"50", "I"}, {"112", "I"}};
    for (const auto& [carteira, codigo] : carteiras)
        EXPECT_EQ(banking::codigoCarteiraItau(QLatin1String(carteira)), QLatin1String(codigo)) << carteira;

    // An account without fine, of a holder with a CPF, then one without a
    // number at all; a nosso número of another length is refused.
    ContaRemessa c = itConta();
    // A zero fine leaves out the type 2 record, so one accepted title gives three records instead
    // of four.
    c.poMulta = Decimal();
    c.cnpjTitular = QStringLiteral("12345678901");
    const TituloRemessa bom = itTitulo(601, "109/00000601-3");
    const TituloRemessa ruim = itTitulo(602, "109/601-3");
    banking::ArquivoRemessa arq = banking::remessaItau400(c, {bom, ruim}, itCabecalho());
    ASSERT_EQ(arq.registros.size(), 3);
    // Index 1, length 16 spans columns 2 to 17: the two digit code and the 14 digit number
    // together.
    EXPECT_EQ(arq.registros[1].mid(1, 16), QStringLiteral("0100012345678901"));
    // The refused title uses up no sequence number, so the trailer comes straight after record 2.
    EXPECT_EQ(arq.registros[2].right(6), QStringLiteral("000003"));
    EXPECT_EQ(arq.aceitos, std::vector<int>{601});
    // lidos counts the refused title as well, while aceitos lists just the one written.
    EXPECT_EQ(arq.lidos, 2);
    EXPECT_TRUE(arq.log.join('\n').contains(itU("Nosso número fora do padrão")));

    c.cnpjTitular.clear();
    arq = banking::remessaItau400(c, {bom}, itCabecalho());
    // With no number the code is 00, neither person nor company, and the number is all zeros.
    EXPECT_EQ(arq.registros[1].mid(1, 16), QStringLiteral("00") + QString(14, QLatin1Char('0')));

    // No title accepted: header and trailer, the trailer numbered 2.
    arq = banking::remessaItau400(c, {ruim}, itCabecalho());
    ASSERT_EQ(arq.registros.size(), 2);
    EXPECT_EQ(arq.registros[1], QStringLiteral("9") + itB(393) + QStringLiteral("000002"));

    // The bank prints the boletos: any stored number goes.
    c.imprimeBoleto = QStringLiteral("B");
    arq = banking::remessaItau400(c, {ruim}, itCabecalho());
    // This is the same title 602 that was refused twice above; only imprimeBoleto has changed.
    EXPECT_EQ(arq.aceitos, std::vector<int>{602});
}

}  // namespace
