/*
 * Builds bank files from one made-up account, title and header date and holds their records
 * against lines of sample files, then reads sample return lines and compares the result with
 * values written in the tests. For the files we write, a table pairs a record of ours with a
 * sample line and lists the fields to compare, each with a rule for how closely the two must
 * agree. For the returns, one line of a 400 layout or two lines of a 240 layout become one
 * LinhaRetorno, whose members are checked one by one. A sample that can't be opened comes back as
 * an empty list, and the tests assert the number of lines before they index into it. The tests
 * share only constants and helpers without state, so they can run in any order.
 */
#include "banking/UnRemessaBradesco.h"
#include "support/Referencias.h"
#include "banking/UnRemessaCaixa240.h"
#include "banking/UnRemessaItau.h"
#include "banking/UnRemessaSantander240.h"
#include "banking/UnRemessaSicoob240.h"
#include "banking/UnRetornoBmp.h"
#include "banking/UnRetornoBradesco.h"
#include "banking/UnRetornoCaixa240.h"
#include "banking/UnRetornoCaixa400.h"
#include "banking/UnRetornoHSBC.h"
#include "banking/UnRetornoInter.h"
#include "banking/UnRetornoItau.h"
#include "banking/UnRetornoSantander240.h"
#include "banking/UnRetornoUniprime.h"
#include "support/AmostrasRetorno400.h"
#include "support/Registro400.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

// Public sample files of the banks' layouts (tests/fixtures/banking/amostras)
// against our readers and writers: the sample returns' lines read as their
// positions say, and our records hold what the samples hold wherever the
// layout fixes the value.
namespace {

using banking::ContaRemessa;
using banking::TituloRemessa;
using platform::Decimal;

// Gives the lines of a sample without asserting anything itself: a gtest ASSERT needs a function
// returning void, so a failed open becomes an empty list and the calling test reports the missing
// file by name.
QStringList amLinhas(const char* nome)
{
    QFile f(testsupport::caminhoFonte("/tests/fixtures/banking/amostras/") + QLatin1String(nome));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 turns each byte into exactly one QChar, so a column of the layout stays the same
    // index in the string even after an accented letter; decoding as UTF-8 could shift the fields
    // behind it. Empty lines are dropped, so a newline at the end of the file doesn't add to the
    // counts the tests assert.
    return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Amounts are written as text so that a value such as 19.99 never passes through a binary double
// before it is compared. The text must parse, as the result is taken without a check.
Decimal amD(const char* s) { return Decimal::parseSql(QLatin1String(s)).value(); }

// The same account serves every bank; only the bank code and the model change from call to call.
// The bank code matters to the comparison, because the first eight positions of the 240 records
// are compared as text and begin with it.
ContaRemessa amConta(const char* banco, int modelo)
{
    ContaRemessa c;
    c.cdBanco = QLatin1String(banco);
    c.modelo = modelo;
    c.idTitular = 1;
    c.nmTitular = QStringLiteral("Empresa Ltda");
    c.cnpjTitular = QStringLiteral("11222333000181");
    c.tpTitular = QStringLiteral("J");
    c.agencia = QStringLiteral("3069");
    c.conta = QStringLiteral("123456");
    c.dvConta = QStringLiteral("7");
    c.cedente = QStringLiteral("654321");
    c.carteira = QStringLiteral("1");
    c.aplicacao = QStringLiteral("01");
    c.transmissao = QStringLiteral("306900001234567");
    c.tpCobranca = QStringLiteral("5");
    c.identificacao = QStringLiteral("N");
    c.imprimeBoleto = QStringLiteral("E");
    // Interest is zero while the fine is not, so the two charges are not the same case for the
    // writers.
    c.poJuros = Decimal(0);
    c.poMulta = Decimal(2);
    return c;
}

// One title for all the writers, differing only in the number passed in, which has to come in the
// form each bank's writer is given: "14000000001000123-4" for Caixa, "109/12345678-9" for Itaú,
// "09/00000000123-4" for Bradesco, and plain digits for Santander, Sicoob and Ailos.
TituloRemessa amTitulo(const QString& nosso)
{
    TituloRemessa t;
    t.idFinanceiro = 7;
    t.docCobranca = nosso;
    t.documento = QStringLiteral("NF7");
    // Issued before and due after the header's date of 10 March 2025, so the three dates of a file
    // are in a plausible order and all differ.
    t.emissao = QDate(2025, 3, 1);
    t.vencto = QDate(2025, 3, 20);
    t.valor = amD("19.99");
    t.vlDocumento = amD("19.99");
    t.especie = QStringLiteral("02");
    t.identificacao = QStringLiteral("N");
    t.idEmpresa = 1;
    t.devedorNome = QStringLiteral("Pagador da Silva");
    t.devedorCnpj = QStringLiteral("12345678901");
    t.logradouro = QStringLiteral("Rua das Flores");
    t.numero = QStringLiteral("100");
    t.bairro = QStringLiteral("Centro");
    t.cep = QStringLiteral("01310100");
    t.cidade = QStringLiteral("Sao Paulo");
    t.uf = QStringLiteral("SP");
    return t;
}

// Date, time and file number are fixed rather than taken from the clock, so the records come out
// the same on every run.
banking::CabecalhoRemessa amCabecalho()
{
    banking::CabecalhoRemessa cab;
    cab.empresa = QStringLiteral("<Todas>");
    cab.conta = QStringLiteral("CONTA");
    cab.noArquivo = 1;
    cab.hoje = QDate(2025, 3, 10);
    cab.agora = QTime(14, 5, 9);
    return cab;
}

// How a field of our record stands against the sample's.
enum class Como {
    // Igual compares without trimming, so trailing blanks count too. The other kinds look only at
    // the form of the two texts, because the sample belongs to another company and another day: an
    // amount of 19.99 needn't equal the sample's, but both must be written in digits.
    Igual,    // the same text: literals, fillers, codes the layout fixes
    Digitos,  // digits in both: a number, an amount, a zero-filled field
    Data8,    // a date ddMMyyyy in both
    Data6,    // a date ddMMyy in both
    Brancos,  // blanks in both
};

// Positions count from 1 and are given as start and width, not start and end: {86, 15} covers 86
// to 100.
struct Campo {
    int inicio, largura;
    Como como;
};

// Accepts the ASCII digits only, where QChar::isDigit would also take digits of other scripts. The
// test for empty is needed because all_of is true for an empty range, and a field cut from beyond
// the end of a record would then pass as a number.
bool amDigitos(const QString& s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// Compares the listed fields of two records; positions not listed are not looked at. The length
// check is fatal but leaves only this function, so the caller goes on with its next record. The
// field checks are not fatal, and one run shows all the fields that differ in a record.
void amConfere(const QString& nosso, const QString& amostra, const std::vector<Campo>& campos, const std::string& onde)
{
    ASSERT_EQ(nosso.size(), amostra.size()) << onde;
    for (const Campo& c : campos) {
        // The layout's positions start at 1 and mid() counts from 0, hence the minus one: position
        // 143 is read from index 142.
        const QString a = amostra.mid(c.inicio - 1, c.largura);
        const QString n = nosso.mid(c.inicio - 1, c.largura);
        // The message gives the range as the layout writes it, so {127, 15} is reported as 127-141
        // together with both texts.
        const std::string o = onde + " " + std::to_string(c.inicio) + "-" + std::to_string(c.inicio + c.largura - 1) + ": ours \"" +
                              n.toStdString() + "\", sample \"" + a.toStdString() + "\"";
        // There is no default branch, so a compiler that warns about unhandled enum values can
        // point here when a new kind is added to Como.
        switch (c.como) {
            case Como::Igual:
                EXPECT_EQ(n, a) << o;
                break;
            case Como::Digitos:
                EXPECT_TRUE(amDigitos(a) && amDigitos(n)) << o;
                break;
            case Como::Data8:
                // Each date is tested for itself, and they may differ. Eight zeros or blanks are
                // refused, as neither is a valid day, so a field that may be left unfilled can't
                // use this kind.
                EXPECT_TRUE(QDate::fromString(a, QStringLiteral("ddMMyyyy")).isValid() &&
                            QDate::fromString(n, QStringLiteral("ddMMyyyy")).isValid())
                    << o;
                break;
            case Como::Data6:
                // Only validity is asked for, so it doesn't matter which century Qt assumes for
                // the two-digit year.
                EXPECT_TRUE(QDate::fromString(a, QStringLiteral("ddMMyy")).isValid() &&
                            QDate::fromString(n, QStringLiteral("ddMMyy")).isValid())
                    << o;
                break;
            case Como::Brancos:
                EXPECT_TRUE(a.trimmed().isEmpty() && n.trimmed().isEmpty()) << o;
                break;
        }
    }
}

// Joins the fields common to a record type with those of one bank. The left list is taken by
// value, so the shared constants below stay unchanged. A braced list can't be an operand of an
// operator, which is why the tables spell out std::vector<Campo> on the right side. The lists may
// overlap: the position is then checked by both rules and the stricter one decides.
std::vector<Campo> operator+(std::vector<Campo> a, const std::vector<Campo>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What every CNAB 240 collection file fixes, record by record.
const std::vector<Campo> c240Header{{1, 8, Como::Igual}, {143, 1, Como::Igual}, {144, 8, Como::Data8}, {158, 6, Como::Digitos},
                                    {164, 3, Como::Igual}};
// Positions 12 and 13 are left out here, between two ranges that are compared as text.
const std::vector<Campo> c240Lote{{1, 11, Como::Igual}, {14, 4, Como::Igual}, {184, 8, Como::Digitos}, {192, 8, Como::Data8}};
// The sequence number in 9-13 only has to be digits, since it needn't be the sample's, while
// 14-17, with the segment letter first, must be the same text. The Q and R lists follow the same
// split.
const std::vector<Campo> c240P{{1, 8, Como::Igual},     {9, 5, Como::Digitos},  {14, 4, Como::Igual},  {78, 8, Como::Data8},
                               {86, 15, Como::Digitos}, {107, 2, Como::Digitos}, {110, 8, Como::Data8}, {127, 15, Como::Digitos}};
const std::vector<Campo> c240Q{{1, 8, Como::Igual},     {9, 5, Como::Digitos},   {14, 4, Como::Igual},
                               {18, 1, Como::Digitos},  {19, 15, Como::Digitos}, {129, 8, Como::Digitos}};
const std::vector<Campo> c240R{{1, 8, Como::Igual}, {9, 5, Como::Digitos}, {14, 4, Como::Igual}};
// The record count in 18-23 is held to digits only, because our file and the sample need not have
// the same number of records. Santander adds a rule that compares it as text.
const std::vector<Campo> c240TrailerLote{{1, 17, Como::Igual}, {18, 6, Como::Digitos}};
const std::vector<Campo> c240TrailerArquivo{{1, 17, Como::Igual}, {18, 6, Como::Digitos}, {24, 6, Como::Digitos}};

// One bank's comparison: the sample's file name, the file our writer made, and the records to hold
// against each other. Both indexes in a pair count from 0 and may differ: for Caixa our record 5
// is the batch trailer but stands at index 4 in the sample, and our record 4 is in no pair.
struct Caso240 {
    const char* amostra;
    banking::ArquivoRemessa nosso;
    // record of ours -> record of the sample, with the fields to compare
    std::vector<std::tuple<int, int, std::vector<Campo>>> pares;
};

TEST(AmostrasCnab, Remessas240NasPosicoesDasAmostras)
{
    // All four writers run while this table is built, before the first sample is opened. The
    // account and title are the same for each, so a field compared as text has to be one that
    // doesn't depend on them. Santander's trailers are compared as text from position 18 to 240,
    // counts included, which holds only while our file has as many records as the sample: adding a
    // title to that call would break it.
    const Caso240 casos[] = {
        {"caixa240.rem",
         banking::remessaCaixa240(amConta("104", 15), {amTitulo(QStringLiteral("14000000001000123-4"))}, amCabecalho()),
         {{0, 0, c240Header + std::vector<Campo>{{9, 9, Como::Brancos}, {33, 20, Como::Igual}, {53, 5, Como::Digitos},
                                                 {65, 8, Como::Igual}, {133, 10, Como::Brancos}, {152, 6, Como::Digitos},
                                                 {167, 5, Como::Igual}}},
          {1, 1, c240Lote + std::vector<Campo>{{34, 6, Como::Digitos}, {54, 5, Como::Digitos}, {60, 6, Como::Digitos},
                                               {66, 8, Como::Igual}, {200, 8, Como::Igual}, {208, 33, Como::Brancos}}},
          {2, 2, c240P + std::vector<Campo>{{15, 1, Como::Brancos}, {18, 5, Como::Digitos}, {24, 6, Como::Digitos},
                                            {30, 11, Como::Igual}, {41, 2, Como::Igual}, {43, 15, Como::Digitos},
                                            {58, 2, Como::Igual}, {61, 2, Como::Igual}, {101, 6, Como::Igual},
                                            {109, 1, Como::Igual},
                                            {151, 45, Como::Igual}, {222, 2, Como::Digitos}, {225, 3, Como::Digitos},
                                            {228, 13, Como::Igual}}},
          {3, 3, c240Q + std::vector<Campo>{{154, 16, Como::Digitos}, {210, 31, Como::Igual}}},
          {5, 4, c240TrailerLote + std::vector<Campo>{{24, 6, Como::Digitos}, {30, 17, Como::Digitos}, {47, 46, Como::Igual},
                                                      {93, 148, Como::Igual}}},
          {6, 5, c240TrailerArquivo + std::vector<Campo>{{30, 211, Como::Igual}}}}},
        {"santander240.rem",
         banking::remessaSantander240(amConta("033", 12), {amTitulo(QStringLiteral("0000000012347"))}, amCabecalho()),
         {{0, 0, c240Header + std::vector<Campo>{{9, 8, Como::Brancos}, {17, 1, Como::Digitos}, {18, 15, Como::Digitos},
                                                 {33, 15, Como::Digitos}, {167, 74, Como::Igual}}},
          {1, 1, c240Lote + std::vector<Campo>{{18, 16, Como::Digitos}, {54, 15, Como::Digitos}, {208, 33, Como::Igual}}},
          {2, 2, c240P + std::vector<Campo>{{18, 4, Como::Digitos}, {24, 9, Como::Digitos}, {34, 9, Como::Digitos},
                                            {45, 13, Como::Digitos}, {58, 1, Como::Digitos}, {59, 4, Como::Igual}, {109, 1, Como::Igual},
                                            {118, 9, Como::Digitos}, {142, 9, Como::Digitos}, {151, 45, Como::Igual},
                                            {221, 9, Como::Digitos}, {230, 11, Como::Igual}}},
          {3, 3, c240Q + std::vector<Campo>{{154, 16, Como::Digitos}, {210, 12, Como::Igual}}},
          {4, 4, c240R + std::vector<Campo>{{18, 24, Como::Digitos}, {66, 24, Como::Digitos}}},
          {5, 5, c240TrailerLote + std::vector<Campo>{{18, 6, Como::Igual}, {24, 217, Como::Igual}}},
          {6, 6, c240TrailerArquivo + std::vector<Campo>{{18, 223, Como::Igual}}}}},
        {"sicoob240.rem",
         banking::remessaSicoob240(amConta("756", 17), {amTitulo(QStringLiteral("12345678"))}, amCabecalho()),
         {{0, 0, c240Header + std::vector<Campo>{{9, 9, Como::Brancos}, {18, 15, Como::Digitos}, {33, 20, Como::Brancos},
                                                 {53, 19, Como::Digitos}, {152, 6, Como::Digitos}, {167, 5, Como::Igual}}},
          {1, 1, c240Lote + std::vector<Campo>{{18, 16, Como::Digitos}, {54, 19, Como::Digitos}, {200, 41, Como::Igual}}},
          {2, 2, c240P + std::vector<Campo>{{18, 19, Como::Digitos}, {38, 15, Como::Digitos}, {53, 5, Como::Brancos},
                                            {58, 5, Como::Igual}, {101, 5, Como::Igual}, {109, 1, Como::Igual}, {142, 54, Como::Digitos},
                                            {221, 3, Como::Digitos}, {228, 13, Como::Igual}}},
          {3, 3, c240Q + std::vector<Campo>{{154, 16, Como::Digitos}, {210, 31, Como::Igual}}},
          {4, 4, c240R + std::vector<Campo>{{18, 48, Como::Igual}, {66, 24, Como::Digitos}}},
          {5, 5, c240TrailerLote + std::vector<Campo>{{18, 29, Como::Digitos}, {47, 46, Como::Igual}}},
          {6, 6, c240TrailerArquivo + std::vector<Campo>{{30, 6, Como::Igual}}}}},
        {"ailos240.rem",
         banking::remessaAilos240(amConta("085", 18), {amTitulo(QStringLiteral("12345678901234567"))}, amCabecalho()),
         {{0, 0, c240Header + std::vector<Campo>{{9, 9, Como::Brancos}, {18, 15, Como::Digitos}, {53, 19, Como::Digitos},
                                                 {152, 6, Como::Digitos}, {167, 5, Como::Igual}}},
          {1, 1, c240Lote + std::vector<Campo>{{18, 16, Como::Digitos}, {54, 19, Como::Digitos}, {200, 41, Como::Igual}}},
          {2, 2, c240P + std::vector<Campo>{{18, 19, Como::Digitos}, {38, 17, Como::Digitos}, {55, 3, Como::Brancos},
                                            {58, 5, Como::Digitos}, {101, 5, Como::Igual}, {109, 1, Como::Igual}, {228, 13, Como::Igual}}},
          {3, 3, c240Q + std::vector<Campo>{{154, 16, Como::Digitos}, {210, 31, Como::Igual}}},
          {4, 4, c240R + std::vector<Campo>{{18, 48, Como::Igual}, {66, 1, Como::Digitos}, {67, 8, Como::Data8},
                                            {75, 15, Como::Digitos}}},
          {5, 5, c240TrailerLote + std::vector<Campo>{{18, 29, Como::Digitos}, {47, 46, Como::Igual}}},
          {6, 6, c240TrailerArquivo}}},
    };
    for (const Caso240& c : casos) {
        const QStringList amostra = amLinhas(c.amostra);
        // Fatal for the whole test, so the banks after a missing sample are not compared in that
        // run.
        ASSERT_FALSE(amostra.isEmpty()) << "reference missing: tests/fixtures/banking/amostras/" << c.amostra;
        for (const auto& [nosso, daAmostra, campos] : c.pares) {
            // Both indexes are checked before use, so a writer that yields fewer records, or a
            // shortened sample, fails with the bank's file name instead of reading past the end.
            ASSERT_LT(nosso, static_cast<int>(c.nosso.registros.size())) << c.amostra;
            ASSERT_LT(daAmostra, amostra.size()) << c.amostra;
            // The record number in the message is the sample's line counted from 1, not our index,
            // so for Caixa's batch trailer it says 5.
            amConfere(c.nosso.registros[nosso], amostra[daAmostra], campos,
                      std::string(c.amostra) + " record " + std::to_string(daAmostra + 1));
        }
    }
}

TEST(AmostrasCnab, Remessas400NasPosicoesDasAmostras)
{
    const QStringList itau = amLinhas("itau400.rem");
    const QStringList bradesco = amLinhas("bradesco400.rem");
    // The exact counts matter, as the records below are picked by index: Itaú's sample has a fine
    // record between detail and trailer, Bradesco's has none.
    ASSERT_EQ(itau.size(), 4) << "reference missing: tests/fixtures/banking/amostras/itau400.rem";
    ASSERT_EQ(bradesco.size(), 3) << "reference missing: tests/fixtures/banking/amostras/bradesco400.rem";
    // The sequence number in 395-400 is compared as text here, the header being the first record
    // of both files; in the detail and the trailer it only has to be digits.
    const std::vector<Campo> header{{1, 26, Como::Igual}, {95, 6, Como::Data6}, {395, 6, Como::Igual}};
    // Fields that both 400 layouts place alike. Dates have six digits here, against eight in the
    // 240 records.
    const std::vector<Campo> detalhe{{1, 1, Como::Igual},      {2, 2, Como::Digitos},   {4, 14, Como::Digitos},
                                     {121, 6, Como::Data6},    {127, 13, Como::Digitos}, {143, 5, Como::Digitos},
                                     {148, 2, Como::Digitos},  {150, 1, Como::Igual},    {151, 6, Como::Data6},
                                     {161, 13, Como::Digitos}, {174, 6, Como::Digitos},  {180, 39, Como::Digitos},
                                     {219, 2, Como::Digitos},  {221, 14, Como::Digitos}, {327, 8, Como::Digitos},
                                     {395, 6, Como::Digitos}};
    // Together the two fields cover all 400 positions, so apart from its sequence number the
    // trailer must be the sample's to the last blank.
    const std::vector<Campo> trailer{{1, 394, Como::Igual}, {395, 6, Como::Digitos}};

    // Itaú: header, detail, fine record (type 2), trailer.
    TituloRemessa t = amTitulo(QStringLiteral("109/12345678-9"));
    const banking::ArquivoRemessa i = banking::remessaItau400(amConta("341", 9), {t}, amCabecalho());
    // One title gives four records here. The assertion has to come before the indexes below, which
    // rely on the fine record standing at 2 and the trailer at 3.
    ASSERT_EQ(i.registros.size(), 4);
    // With the common list this covers the header except 47-76, where the layout has the company's
    // name.
    amConfere(i.registros[0], itau[0],
              header + std::vector<Campo>{{27, 4, Como::Digitos}, {31, 2, Como::Igual}, {33, 6, Como::Digitos},
                                          {39, 8, Como::Brancos}, {77, 18, Como::Igual}, {101, 294, Como::Igual}},
              "itau400.rem header");
    amConfere(i.registros[1], itau[1],
              detalhe + std::vector<Campo>{{18, 4, Como::Digitos}, {22, 2, Como::Igual}, {24, 6, Como::Digitos},
                                           {30, 4, Como::Brancos}, {34, 4, Como::Digitos}, {63, 8, Como::Digitos},
                                           {71, 13, Como::Digitos}, {84, 3, Como::Digitos}, {87, 21, Como::Brancos},
                                           {108, 1, Como::Igual}, {109, 2, Como::Igual}, {140, 3, Como::Igual},
                                           {157, 4, Como::Digitos}, {386, 6, Como::Digitos}, {392, 2, Como::Digitos}, {394, 1, Como::Brancos}},
              "itau400.rem detalhe");
    // The fine record shares no list with the detail, being laid out differently: its date in 3-10
    // has eight digits, not six. The five fields join without a gap (1-2, 3-10, 11-23, 24-394,
    // 395-400), so the whole record is checked.
    amConfere(i.registros[2], itau[2],
              {{1, 2, Como::Digitos}, {3, 8, Como::Data8}, {11, 13, Como::Digitos}, {24, 371, Como::Igual}, {395, 6, Como::Digitos}},
              "itau400.rem multa");
    amConfere(i.registros[3], itau[3], trailer, "itau400.rem trailer");

    // Bradesco: header, detail, trailer.
    const banking::ArquivoRemessa b =
        banking::remessaBradesco400(amConta("237", 4), {amTitulo(QStringLiteral("09/00000000123-4"))}, amCabecalho());
    ASSERT_EQ(b.registros.size(), 3);
    amConfere(b.registros[0], bradesco[0],
              header + std::vector<Campo>{{27, 20, Como::Digitos}, {77, 18, Como::Igual}, {101, 8, Como::Igual},
                                          {109, 2, Como::Igual}, {111, 7, Como::Digitos}, {118, 277, Como::Igual}},
              "bradesco400.rem header");
    // The first field, 2-20, runs over two of the common list, which is harmless since all ask for
    // digits. Position 82, between 71-81 and 83-93, is not compared: it holds the number's check
    // digit, which in this layout can be the letter P.
    amConfere(b.registros[1], bradesco[1],
              detalhe + std::vector<Campo>{{2, 19, Como::Digitos}, {21, 1, Como::Igual}, {22, 16, Como::Digitos},
                                           {63, 3, Como::Digitos}, {66, 5, Como::Digitos}, {71, 11, Como::Digitos},
                                           {83, 11, Como::Digitos}, {94, 1, Como::Igual}, {95, 10, Como::Brancos},
                                           {105, 1, Como::Brancos}, {106, 1, Como::Igual}, {107, 2, Como::Brancos}, {109, 2, Como::Igual},
                                           {140, 3, Como::Digitos}, {157, 4, Como::Digitos}},
              "bradesco400.rem detalhe");
    amConfere(b.registros[2], bradesco[2], trailer, "bradesco400.rem trailer");
}

// The sample returns read as their positions say.
TEST(AmostrasCnab, RetornosLidosPelasPosicoes)
{
    // Caixa SIGCB: the first line of beneficiary 043210, the batch's date,
    // the first pair paid in full and the last one with a discount.
    const QStringList caixa240 = amLinhas("caixa240.ret");
    ASSERT_EQ(caixa240.size(), 8) << "reference missing: tests/fixtures/banking/amostras/caixa240.ret";
    // The header check answers with a text, and an empty one is expected when the beneficiary
    // matches. QString's comparison treats a null and an empty string as equal, so either passes.
    EXPECT_EQ(banking::verificaCabecalhoCaixa240(caixa240[0], QStringLiteral("043210")), QString());
    const std::optional<QDate> dataLote = QDate(2014, 1, 6);
    // Ties the date written above to the sample: index 191 is position 192 of the batch header. If
    // the sample were replaced, this line would fail before the values that go with the date.
    EXPECT_EQ(caixa240[1].mid(191, 8), QStringLiteral("06012014"));
    const banking::LinhaRetorno p1 = banking::leSegmentosCaixa240(caixa240[2], caixa240[3], dataLote);
    EXPECT_EQ(p1.falha, QString());
    EXPECT_EQ(p1.comando, QStringLiteral("06"));
    EXPECT_EQ(p1.nossoNumero, QStringLiteral("000000011136997"));
    EXPECT_EQ(p1.numeroDocumento, QStringLiteral("00000000000"));
    // The due date is kept as text in ddMMyy form, while the settlement and credit dates are
    // compared as QDate.
    EXPECT_EQ(p1.dataVencto, QStringLiteral("020114"));
    EXPECT_EQ(p1.valorOriginal, amD("80"));
    // toInt() gives 0 for a text that isn't a number as well, so this accepts a blank id and a
    // zero one alike: the sample's title carries no id of ours.
    EXPECT_EQ(p1.idFinanceiro.toInt(), 0);
    EXPECT_EQ(p1.complemento, QStringLiteral("020101"));
    // The fee of T 199-213, the net credit of U 093-107, paid on U 138-145, credited on U 146-153.
    EXPECT_EQ(p1.tarifa, amD("1.25"));
    EXPECT_EQ(p1.valorLiquido, amD("80"));
    EXPECT_EQ(p1.liquidacao, QDate(2014, 1, 6));
    EXPECT_EQ(p1.credito, QDate(2014, 1, 7));
    EXPECT_EQ(p1.valorRecebido, amD("80"));
    EXPECT_EQ(p1.liquidacao, QDate(2014, 1, 6));
    const banking::LinhaRetorno p2 = banking::leSegmentosCaixa240(caixa240[4], caixa240[5], dataLote);
    EXPECT_EQ(p2.nossoNumero, QStringLiteral("000000000030572"));
    EXPECT_EQ(p2.dataVencto, QStringLiteral("100114"));
    // The discount is expected in its own member, with valorRecebido at the 70 actually paid.
    EXPECT_EQ(p2.desconto, amD("10"));
    EXPECT_EQ(p2.valorRecebido, amD("70"));

    // Santander: the movement code of the U, paid 11,00 on a title of 10,00.
    const QStringList santander = amLinhas("santander240.ret");
    ASSERT_EQ(santander.size(), 6) << "reference missing: tests/fixtures/banking/amostras/santander240.ret";
    // Unlike the Caixa reader, this one is given no batch date; the dates checked below come from
    // the two lines alone.
    const banking::LinhaRetorno s = banking::leSegmentosSantander240(santander[2], santander[3]);
    EXPECT_EQ(s.falha, QString());
    EXPECT_EQ(s.comando, QStringLiteral("17"));
    EXPECT_EQ(s.nossoNumero, QStringLiteral("0000000001040"));
    EXPECT_EQ(s.dataVencto, QStringLiteral("040614"));
    EXPECT_EQ(s.valorRecebido, amD("11"));
    // Here the net amount equals the 11 paid although a fee of 3.24 is reported below, so
    // valorLiquido is not the amount less the fee.
    EXPECT_EQ(s.valorLiquido, amD("11"));
    EXPECT_EQ(s.geracao, QDate(2014, 6, 4));
    EXPECT_EQ(s.credito, QDate(2014, 6, 5));
    // Its face value (T 078-092) and fee (T 194-208); settled on the day paid.
    EXPECT_EQ(s.valorOriginal, amD("10"));
    EXPECT_EQ(s.tarifa, amD("3.24"));
    EXPECT_EQ(s.liquidacao, QDate(2014, 6, 4));

    // Itaú: header of agency 0111 and account 12345; a settlement with its fee.
    const QStringList itau = amLinhas("itau400.ret");
    ASSERT_EQ(itau.size(), 2) << "reference missing: tests/fixtures/banking/amostras/itau400.ret";
    // Agency comes before account. Both are strings, so swapping them would compile and show up
    // only as a failed check.
    EXPECT_EQ(banking::verificaCabecalhoItau(itau[0], QStringLiteral("0111"), QStringLiteral("12345")), QString());
    const banking::LinhaRetorno i = banking::leDetalheItau400(itau[1]);
    EXPECT_EQ(i.falha, QString());
    EXPECT_EQ(i.comando, QStringLiteral("06"));
    EXPECT_EQ(i.nossoNumero, QStringLiteral("00231327"));
    // Expected without the blanks that fill the fixed-width field.
    EXPECT_EQ(i.numeroDocumento, QStringLiteral("1A"));
    EXPECT_EQ(i.valorOriginal, amD("389.75"));
    EXPECT_EQ(i.tarifa, amD("3.33"));
    EXPECT_EQ(i.liquidacao, QDate(2013, 6, 20));
    EXPECT_EQ(i.credito, QDate(2013, 6, 21));

    // Bradesco: bank 237's header; a settlement of 5,00 credited on 13/04/2012.
    const QStringList bradesco = amLinhas("bradesco400.ret");
    ASSERT_EQ(bradesco.size(), 2) << "reference missing: tests/fixtures/banking/amostras/bradesco400.ret";
    EXPECT_EQ(banking::verificaCabecalhoBradesco(bradesco[0]), QString());
    const banking::LinhaRetorno b = banking::leDetalheBradesco400(bradesco[1]);
    EXPECT_EQ(b.falha, QString());
    EXPECT_EQ(b.comando, QStringLiteral("06"));
    // The number's form depends on the bank: eleven digits, a dash and the check digit here, bare
    // digits for Itaú and ten digits with dash and check digit for Caixa 400.
    EXPECT_EQ(b.nossoNumero, QStringLiteral("00000000009-7"));
    EXPECT_EQ(b.numeroDocumento, QStringLiteral("15"));
    EXPECT_EQ(b.dataVencto, QStringLiteral("120412"));
    EXPECT_EQ(b.valorOriginal, amD("5"));
    EXPECT_EQ(b.valorRecebido, amD("5"));
    // The three dates fall on different days, 11, 12 (due) and 13 April, so a reader that mixed up
    // two of them would fail.
    EXPECT_EQ(b.geracao, QDate(2012, 4, 11));
    EXPECT_EQ(b.credito, QDate(2012, 4, 13));

    // Caixa CNAB 400: nosso número ten digits and its check digit in 063-073.
    const QStringList caixa400 = amLinhas("caixa400.ret");
    ASSERT_EQ(caixa400.size(), 2) << "reference missing: tests/fixtures/banking/amostras/caixa400.ret";
    const banking::LinhaRetorno c = banking::leDetalheCaixa400(caixa400[1]);
    EXPECT_EQ(c.falha, QString());
    // Command 02 goes with a received amount and a settlement day in this sample, whereas the 02
    // lines of Inter and Uniprime in the next test are expected to have received 0.
    EXPECT_EQ(c.comando, QStringLiteral("02"));
    EXPECT_EQ(c.nossoNumero, QStringLiteral("0000000000-1"));
    EXPECT_EQ(c.dataVencto, QStringLiteral("191016"));
    EXPECT_EQ(c.valorOriginal, amD("100"));
    EXPECT_EQ(c.valorRecebido, amD("100"));
    EXPECT_EQ(c.liquidacao, QDate(2016, 10, 20));
}

// What each CNAB 400 reader reads of a settlement: the bank's fee, the face
// value, the amount paid, the day paid and the day the bank credits the
// account. The banks' public lines where there are (Caixa SIGCB, Inter,
// Uniprime); lines laid out by the bank's layout for the settlements with a
// fee that no public file shows (Bradesco, Uniprime and BMP, the Bradesco layout: fee
// 176-188, credit date 296-301; HSBC: fee 176-188, the header's credit
// date 120-125).
TEST(AmostrasCnab, RetornosTarifaValorEDatasDeCadaBanco)
{
    using testsupport::centavos13;
    using testsupport::registro400;
    // A title of 250 due on 10 March and paid on 14 March with 3.10 of interest, so 253.10
    // received, a fee of 2.95 and credit on 17 March. The amounts and dates differ from one
    // another, so a value read from the wrong position can't pass for the right one. Three readers
    // are given this same line.
    const QString bradescoLayout = registro400({{1, QStringLiteral("1")},
                                                {109, QStringLiteral("06")},
                                                {111, QStringLiteral("140325")},
                                                {147, QStringLiteral("100325")},
                                                {153, centavos13("250")},
                                                {176, centavos13("2.95")},
                                                {228, centavos13("0")},
                                                {241, centavos13("0")},
                                                {254, centavos13("253.10")},
                                                {267, centavos13("3.10")},
                                                {296, QStringLiteral("170325")}});
    // The detail has no credit date, as this bank gives it in the header; the reader receives it
    // as an argument below, 18 March, and that is the day expected back.
    const QString hsbc = registro400({{1, QStringLiteral("1")},
                                      {109, QStringLiteral("06")},
                                      {111, QStringLiteral("140325")},
                                      {147, QStringLiteral("100325")},
                                      {153, centavos13("250")},
                                      {176, centavos13("1.80")},
                                      {254, centavos13("250")}});
    const QStringList inter = testsupport::amostras::inter400();
    // Guards the indexes 1 and 6 used in the table.
    ASSERT_EQ(inter.size(), 10);
    // One line already read, with the values expected of it. A null QDate in creditoEm means that
    // no credit date is expected, as for the 02 lines.
    struct Caso {
        const char* nome;
        banking::LinhaRetorno l;
        const char* tarifa;
        const char* valor;
        const char* pago;
        QDate pagoEm;
        QDate creditoEm;
    };
    // The checks after the loop pick entries by index, 0 for the first Caixa line and 6 for
    // "Uniprime 06", so a new case belongs at the end of the table.
    const Caso casos[] = {
        {"Caixa SIGCB 1", banking::leDetalheCaixa400(testsupport::amostras::caixa400Sigcb1()), "3", "461.16", "461.16",
         QDate(2020, 11, 25), QDate(2020, 11, 27)},
        {"Caixa SIGCB 2", banking::leDetalheCaixa400(testsupport::amostras::caixa400Sigcb2()), "3", "179.80", "179.80",
         QDate(2020, 11, 25), QDate(2020, 11, 27)},
        {"Caixa SIGCB 3", banking::leDetalheCaixa400(testsupport::amostras::caixa400Sigcb3()), "1.15", "1.13", "1.13",
         QDate(2021, 2, 1), QDate(2021, 2, 2)},
        // Paid a day late, with interest, in the same day's credit.
        {"Inter 06", banking::leDetalheInter400(inter[6]), "0", "180", "183.90", QDate(2026, 7, 21), QDate(2026, 7, 21)},
        {"Inter 02", banking::leDetalheInter400(inter[1]), "0", "180", "0", QDate(2026, 7, 21), QDate()},
        {"Uniprime 02", banking::leDetalheUniprime400(testsupport::amostras::uniprime400Entrada()), "0", "2", "0",
         QDate(2019, 6, 22), QDate()},
        {"Uniprime 06", banking::leDetalheUniprime400(bradescoLayout), "2.95", "250", "253.10", QDate(2025, 3, 14),
         QDate(2025, 3, 17)},
        {"BMP 06", banking::leDetalheBmp400(bradescoLayout), "2.95", "250", "253.10", QDate(2025, 3, 14), QDate(2025, 3, 17)},
        {"Bradesco 06", banking::leDetalheBradesco400(bradescoLayout), "2.95", "250", "253.10", QDate(2025, 3, 14),
         QDate(2025, 3, 17)},
        {"HSBC 06", banking::leDetalheHSBC400(hsbc, QDate(2025, 3, 18)), "1.80", "250", "250", QDate(2025, 3, 14),
         QDate(2025, 3, 18)},
    };
    for (const Caso& c : casos) {
        // Adds the case's name to each failure in this round; without it the messages from the
        // shared lines below wouldn't tell which bank failed.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.l.falha, QString());
        EXPECT_EQ(c.l.tarifa, amD(c.tarifa));
        EXPECT_EQ(c.l.valorOriginal, amD(c.valor));
        EXPECT_EQ(c.l.valorRecebido, amD(c.pago));
        // A date that was not read becomes a null QDate, and two null dates compare equal, so one
        // table column covers both lines with and without a date.
        EXPECT_EQ(c.l.liquidacao.value_or(QDate()), c.pagoEm);
        EXPECT_EQ(c.l.credito.value_or(QDate()), c.creditoEm);
    }
    // What the bank credits: the amount paid less its fee.
    EXPECT_EQ(banking::creditoLiquido(casos[0].l), amD("458.16"));
    // The interest is already in the amount paid, so only the fee comes off: 253.10 less 2.95 is
    // 250.15, just as 461.16 less 3 is 458.16 above.
    EXPECT_EQ(banking::creditoLiquido(casos[6].l), amD("250.15"));
    // The Caixa fine (280-292) apart from the interest (267-279), and the
    // Uniprime interest (267-279).
    EXPECT_EQ(banking::leDetalheCaixa400(registro400({{1, QStringLiteral("1")}, {267, centavos13("1.20")}, {280, centavos13("5")}}))
                  .valorMulta,
              amD("5"));
    // The 3.10 at position 267 is reported apart, though it is also part of the 253.10 received.
    EXPECT_EQ(casos[6].l.valorJuros, amD("3.10"));
}

}  // namespace
