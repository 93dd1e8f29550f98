/*
 * Checks the Sintegra generator at two levels: formatting and apportionment functions against
 * literal values, then whole files produced from a seeded database. The fixture seeds a month per
 * case; a database test builds its request with geracao(), runs GeraArquivoSintegra, reads the
 * result with le() and picks out records with doTipo(). Generated files also pass through
 * confereLayoutSintegra, which re-reads them by a table of fields typed here, so a mistake in the
 * writer is not repeated in the check. The tests share one database, so those that edit seeded
 * rows put them back and commit, and a replaced record writer is registered again.
 */
#include "fiscal/UnSintegra.h"
#include "fiscal/UnSintegraConsumidorTransporte.h"
#include "fiscal/UnSintegraECF.h"
#include "fiscal/UnSintegraEstoque.h"
#include "fiscal/UnSintegraPreparacao.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "support/ConferenciaFiscal.h"
#include "support/Referencias.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace fiscal::sintegra;
using platform::Decimal;
using testsupport::dec;

// Fixed-width fields come in two forms: numbers are padded with zeros on the left, text with
// blanks on the right. A wrong width in either would shift all the fields after it in the record.
TEST(CamposSintegra, NumericAlphanumericAndAmountFields)
{
    // Punctuation is stripped first, as a separate step; the CNPJ then has exactly its 14 digits
    // and needs no padding.
    EXPECT_EQ(FormataNumerico(RemovePontuacao(QStringLiteral("11.222.333/0001-81")), 14), QStringLiteral("11222333000181"));
    EXPECT_EQ(FormataNumerico(QStringLiteral("123"), 6), QStringLiteral("000123"));
    // A number past the width keeps its last digits (NF-e numbers).
    EXPECT_EQ(FormataNumerico(qint64(123456789), 6), QStringLiteral("456789"));
    // Text without a digit still has to fill a numeric field, so it becomes zeros instead of
    // letters.
    EXPECT_EQ(FormataNumerico(QStringLiteral("S/N"), 5), QStringLiteral("00000"));
    // Accents are dropped, "&" becomes "e" and the period becomes a blank, which leaves two blanks
    // before "Ltda". The result has 16 characters, so four blanks complete the 20.
    EXPECT_EQ(FormataAlfanumerico(QStringLiteral("Ação & Cia. Ltda"), 20), QStringLiteral("Acao e Cia  Ltda    "));
    EXPECT_EQ(FormataAlfanumerico(QString(40, QLatin1Char('x')), 35), QString(35, QLatin1Char('x')));
    // CR and LF become one blank each. Left in place they would end the record in the middle of a
    // field. The text is then 15 characters long and gets one blank to reach 16.
    EXPECT_EQ(FormataAlfanumerico(QStringLiteral("linha\r\nquebrada"), 16), QStringLiteral("linha  quebrada "));
    EXPECT_EQ(FormataData(QDate(2025, 3, 5)), QStringLiteral("20250305"));
    // A null date fills its field with zeros; confereLayoutSintegra accepts this one value in a
    // date field without asking for a real day.
    EXPECT_EQ(FormataData(QDate()), QStringLiteral("00000000"));

    // Each case is a value, its implied decimals, the field width and the expected digits. The
    // value is shifted by the decimals and padded: 12.5 with three decimals is 12500, written in
    // 13 positions as 0000000012500. The case 0.005 with two decimals pins the rounding of a half
    // upward, to 0.01, hence 0001.
    const struct {
        const char* valor;
        int casas;
        int tamanho;
        const char* esperado;
    } casos[] = {
        {"2.5", 3, 11, "00000002500"},     {"100", 2, 12, "000000010000"}, {"5", 2, 12, "000000000500"},
        {"12.5", 3, 13, "0000000012500"}, {"1234.56", 2, 13, "0000000123456"}, {"5", 2, 5, "00500"},
        {"18", 2, 4, "1800"},              {"17.5", 2, 4, "1750"},          {"1.4", 3, 13, "0000000001400"},
        {"0.005", 2, 4, "0001"},           {"0", 2, 13, "0000000000000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormataValor(dec(c.valor), c.casas, c.tamanho, QStringLiteral("54")), QString::fromLatin1(c.esperado)) << c.valor;
    // No room for a sign nor for a larger number: the record is refused.
    EXPECT_THROW(FormataValor(dec("-0.01"), 2, 13, QStringLiteral("50")), ErroSintegra);
    // With two implied decimals 100 becomes 10000, five digits for a field of four. Amounts are
    // refused here, unlike document numbers, which are cut to their last digits, because a cut
    // amount would be a different amount.
    EXPECT_THROW(FormataValor(dec("100"), 2, 4, QStringLiteral("50")), ErroSintegra);
}

// Both functions translate internal codes into the layout's codes. The printer situation fills the
// four positions of its field in 60D, 60I and 60R, so a letter is padded with three blanks while a
// rate takes all four digits.
TEST(CamposSintegra, PrinterSituationAndFreightModality)
{
    // A taxed item is stated by its rate with two implied decimals, 17 giving 1700; the other
    // situations are stated by a letter, and "S" turns into "N".
    EXPECT_EQ(SituacaoECF(QStringLiteral("T"), dec("17"), QStringLiteral("60D")), QStringLiteral("1700"));
    EXPECT_EQ(SituacaoECF(QStringLiteral("T"), dec("17.5"), QStringLiteral("60D")), QStringLiteral("1750"));
    EXPECT_EQ(SituacaoECF(QStringLiteral("S"), dec("0"), QStringLiteral("60D")), QStringLiteral("N   "));
    EXPECT_EQ(SituacaoECF(QStringLiteral("F"), dec("0"), QStringLiteral("60D")), QStringLiteral("F   "));
    // The codes are not the same on both sides: 0 and 1 each move up by one, and 9 becomes 0.
    // Copying the input through would state another modality.
    EXPECT_EQ(ModalidadeFreteSintegra(QStringLiteral("0")), QStringLiteral("1"));
    EXPECT_EQ(ModalidadeFreteSintegra(QStringLiteral("1")), QStringLiteral("2"));
    EXPECT_EQ(ModalidadeFreteSintegra(QStringLiteral("9")), QStringLiteral("0"));
}

// A record is 126 characters, to which the writer adds CR LF. The three accepted ones are built to
// that length: 2 + 124 for type 50 and 3 + 123 for the two subtypes of 60.
TEST(ArquivoSintegraLinhas, WidthCodePageAndCounts)
{
    ArquivoSintegra a;
    a.grava(QStringLiteral("50") + QString(124, QLatin1Char('x')));
    a.grava(QStringLiteral("60M") + QString(123, QLatin1Char(' ')));
    a.grava(QStringLiteral("60R") + QString(123, QLatin1Char(' ')));
    // One character too many, 2 + 125 = 127. The size checked below also shows that the refused
    // record left nothing in the content.
    EXPECT_THROW(a.grava(QStringLiteral("54") + QString(125, QLatin1Char(' '))), ErroSintegra);
    // Lines are counted by the two-character type, so 60M and 60R both count as 60, the way record
    // 90 totals them.
    EXPECT_EQ(a.linhas(QStringLiteral("60")), 2);
    EXPECT_EQ(a.tipos(), (QStringList{QStringLiteral("50"), QStringLiteral("60")}));
    EXPECT_EQ(a.conteudo().size(), 3 * 128);
    EXPECT_TRUE(a.conteudo().endsWith("\r\n"));
}

TEST(NomeArquivoSintegra, CodeMonthAndCritique)
{
    // The company code is trimmed and the day is left out: the name identifies a company and a
    // month, so another file for the same month gets the same name.
    EXPECT_EQ(NomeArquivoSintegra(QStringLiteral(" 22 "), QDate(2025, 3, 9)), QStringLiteral("SINTEGRA-22-03-2025.txt"));
    // Characters that could form a path are replaced one for one: two dots and a slash give three
    // underscores, and the name stays inside the chosen folder.
    EXPECT_EQ(NomeArquivoCriticas(QStringLiteral("../x"), QDate(2025, 3, 9)), QStringLiteral("SINTEGRA-___x-03-2025-Criticas.txt"));
    const QString ini = QDir(testsupport::workFolder(QStringLiteral("sintegra-ini"))).filePath(QStringLiteral("programa.ini"));
    // The ini file has no Sintegra/Pasta entry yet, so the program's folder is the fallback.
    EXPECT_EQ(PastaSintegra(ini), platform::programFolder());
    {
        // The inner block ends the life of this QSettings, which writes its pending values when
        // destroyed; otherwise the next PastaSintegra call could read the file before the entry is
        // in it.
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("Sintegra/Pasta"), QStringLiteral("/srv/sintegra/"));
    }
    // The trailing slash of the configured value is dropped.
    EXPECT_EQ(PastaSintegra(ini), QStringLiteral("/srv/sintegra"));
}

// Builds an exempt item whose adjusted total still equals its total, the state before
// apportionment. Tax code 40 is what leads to CST 040 and to the exempt base checked in the test
// below.
ItemRateio item(const char* total)
{
    ItemRateio i;
    i.vlTotal = dec(total);
    i.vlTotalAjustado = dec(total);
    i.idTributIcms = 40;
    return i;
}

// RateiaDocumento spreads the document's freight over the items in proportion to their totals.
// With 10.00 over products of 100.00, the items of 60 and 40 receive 6.00 and 4.00, and their
// adjusted totals add up to the invoice's 110.00.
TEST(RateioSintegra, SharesRoundedAndTheDifferenceToTheLastItem)
{
    DocumentoRateio doc;
    doc.vlProdutos = dec("100");
    doc.vlFrete = dec("10");
    doc.vlTotalNf = dec("110");
    std::vector<ItemRateio> dois{item("60"), item("40")};
    RateiaDocumento(doc, dois);
    EXPECT_EQ(dois[0].frete, dec("6"));
    EXPECT_EQ(dois[1].frete, dec("4"));
    EXPECT_EQ(dois[0].totalAjustado, dec("66"));
    EXPECT_EQ(dois[1].totalAjustado, dec("44"));
    // Items are numbered by their position in the vector, counting from 1.
    EXPECT_EQ(dois[1].noItem, 2);
    EXPECT_EQ(dois[0].cst, QStringLiteral("040"));

    // A division that does not come out even: 33.33 out of 100 gives 3.333, rounded to 3.33 twice.
    // The last item takes the remainder, 10.00 - 6.66 = 3.34, so the shares add up to the freight
    // exactly. Rounding each share alone could lose or gain a cent.
    std::vector<ItemRateio> tres{item("33.33"), item("33.33"), item("33.34")};
    RateiaDocumento(doc, tres);
    EXPECT_EQ(tres[0].frete, dec("3.33"));
    EXPECT_EQ(tres[1].frete, dec("3.33"));
    EXPECT_EQ(tres[2].frete, dec("3.34"));
    // The adjusted totals are 36.66, 36.66 and 36.68, together 110.00, the same as the document.
    EXPECT_EQ(tres[0].totalAjustado + tres[1].totalAjustado + tres[2].totalAjustado, dec("110"));
    // Exempt items: the exempt base is the item at the net factor.
    EXPECT_EQ(tres[0].baseIsentoIcms, dec("36.66"));
    EXPECT_EQ(ValorPelaParte(dec("10"), dec("100"), dec("200")), dec("5"));
    // A whole of zero gives a share of zero instead of a division by zero, which matters for a
    // document whose products add up to nothing.
    EXPECT_EQ(ValorPelaParte(dec("10"), dec("1"), dec("0")), dec("0"));
}

// The layout of Convênio ICMS 57/95 (Manual de Orientação), typed field by
// field: start position, width and kind (N digits, D date yyyymmdd, M month
// mmyyyy, X text, B blanks, and a literal).
struct CampoLayout {
    // Counted from 1, as in the manual; the reader subtracts one to get the offset in the byte
    // array. A field starting at 38 is therefore read with mid(37, ...), here and in the tests
    // that look at single fields.
    int inicio;
    int tamanho;
    // A string other than N, D, M, X or B is taken as the exact text expected at that place, such
    // as "60M" at the start of a record.
    const char* tipo;
};

// The key is the record type, with its letter for the subtypes of 60 and for 61R, as chaveLayout
// builds it. The fields of an entry must follow each other without a gap and end at position 126;
// confereLayoutSintegra checks this too, so a typing error in the table fails the tests. Record 90
// has no entry because its content is a variable list of totals.
const QMap<QString, std::vector<CampoLayout>>& layoutSintegra()
{
    static const QMap<QString, std::vector<CampoLayout>> layout{
        {QStringLiteral("10"), {{1, 2, "10"}, {3, 14, "N"}, {17, 14, "X"}, {31, 35, "X"}, {66, 30, "X"}, {96, 2, "X"}, {98, 10, "N"},
                                {108, 8, "D"}, {116, 8, "D"}, {124, 1, "3"}, {125, 1, "3"}, {126, 1, "N"}}},
        {QStringLiteral("11"), {{1, 2, "11"}, {3, 34, "X"}, {37, 5, "N"}, {42, 22, "X"}, {64, 15, "X"}, {79, 8, "N"}, {87, 28, "X"}, {115, 12, "N"}}},
        {QStringLiteral("50"), {{1, 2, "50"}, {3, 14, "N"}, {17, 14, "X"}, {31, 8, "D"}, {39, 2, "X"}, {41, 2, "N"}, {43, 3, "X"}, {46, 6, "N"},
                                {52, 4, "N"}, {56, 1, "X"}, {57, 13, "N"}, {70, 13, "N"}, {83, 13, "N"}, {96, 13, "N"}, {109, 13, "N"},
                                {122, 4, "N"}, {126, 1, "X"}}},
        {QStringLiteral("51"), {{1, 2, "51"}, {3, 14, "N"}, {17, 14, "X"}, {31, 8, "D"}, {39, 2, "X"}, {41, 3, "X"}, {44, 6, "N"}, {50, 4, "N"},
                                {54, 13, "N"}, {67, 13, "N"}, {80, 13, "N"}, {93, 13, "N"}, {106, 20, "B"}, {126, 1, "X"}}},
        {QStringLiteral("53"), {{1, 2, "53"}, {3, 14, "N"}, {17, 14, "X"}, {31, 8, "D"}, {39, 2, "X"}, {41, 2, "N"}, {43, 3, "X"}, {46, 6, "N"},
                                {52, 4, "N"}, {56, 1, "X"}, {57, 13, "N"}, {70, 13, "N"}, {83, 13, "N"}, {96, 1, "X"}, {97, 1, "X"},
                                {98, 29, "B"}}},
        {QStringLiteral("54"), {{1, 2, "54"}, {3, 14, "N"}, {17, 2, "N"}, {19, 3, "X"}, {22, 6, "N"}, {28, 4, "N"}, {32, 3, "X"}, {35, 3, "N"},
                                {38, 14, "X"}, {52, 11, "N"}, {63, 12, "N"}, {75, 12, "N"}, {87, 12, "N"}, {99, 12, "N"}, {111, 12, "N"},
                                {123, 4, "N"}}},
        {QStringLiteral("60M"), {{1, 3, "60M"}, {4, 8, "D"}, {12, 20, "X"}, {32, 3, "N"}, {35, 2, "X"}, {37, 6, "N"}, {43, 6, "N"}, {49, 6, "N"},
                                 {55, 3, "N"}, {58, 16, "N"}, {74, 16, "N"}, {90, 37, "B"}}},
        {QStringLiteral("60A"), {{1, 3, "60A"}, {4, 8, "D"}, {12, 20, "X"}, {32, 4, "X"}, {36, 12, "N"}, {48, 79, "B"}}},
        {QStringLiteral("60D"), {{1, 3, "60D"}, {4, 8, "D"}, {12, 20, "X"}, {32, 14, "X"}, {46, 13, "N"}, {59, 16, "N"}, {75, 16, "N"},
                                 {91, 4, "X"}, {95, 13, "N"}, {108, 19, "B"}}},
        {QStringLiteral("60I"), {{1, 3, "60I"}, {4, 8, "D"}, {12, 20, "X"}, {32, 2, "X"}, {34, 6, "N"}, {40, 3, "N"}, {43, 14, "X"}, {57, 13, "N"},
                                 {70, 13, "N"}, {83, 12, "N"}, {95, 4, "X"}, {99, 12, "N"}, {111, 16, "B"}}},
        {QStringLiteral("60R"), {{1, 3, "60R"}, {4, 6, "M"}, {10, 14, "X"}, {24, 13, "N"}, {37, 16, "N"}, {53, 16, "N"}, {69, 4, "X"}, {73, 54, "B"}}},
        {QStringLiteral("61"), {{1, 2, "61"}, {3, 14, "B"}, {17, 14, "B"}, {31, 8, "D"}, {39, 2, "N"}, {41, 3, "X"}, {44, 2, "X"}, {46, 6, "N"},
                                {52, 6, "N"}, {58, 13, "N"}, {71, 13, "N"}, {84, 12, "N"}, {96, 13, "N"}, {109, 13, "N"}, {122, 4, "N"},
                                {126, 1, "B"}}},
        {QStringLiteral("61R"), {{1, 3, "61R"}, {4, 6, "M"}, {10, 14, "X"}, {24, 13, "N"}, {37, 16, "N"}, {53, 16, "N"}, {69, 4, "N"}, {73, 54, "B"}}},
        {QStringLiteral("70"), {{1, 2, "70"}, {3, 14, "N"}, {17, 14, "X"}, {31, 8, "D"}, {39, 2, "X"}, {41, 2, "N"}, {43, 1, "X"}, {44, 2, "X"},
                                {46, 6, "N"}, {52, 4, "N"}, {56, 13, "N"}, {69, 14, "N"}, {83, 14, "N"}, {97, 14, "N"}, {111, 14, "N"},
                                {125, 1, "N"}, {126, 1, "X"}}},
        {QStringLiteral("71"), {{1, 2, "71"}, {3, 14, "N"}, {17, 14, "X"}, {31, 8, "D"}, {39, 2, "X"}, {41, 2, "N"}, {43, 1, "X"}, {44, 2, "X"},
                                {46, 6, "N"}, {52, 2, "X"}, {54, 14, "N"}, {68, 14, "X"}, {82, 8, "D"}, {90, 2, "N"}, {92, 3, "X"},
                                {95, 6, "N"}, {101, 14, "N"}, {115, 12, "B"}}},
        {QStringLiteral("74"), {{1, 2, "74"}, {3, 8, "D"}, {11, 14, "X"}, {25, 13, "N"}, {38, 13, "N"}, {51, 1, "X"}, {52, 14, "N"}, {66, 14, "X"},
                                {80, 2, "X"}, {82, 45, "B"}}},
        {QStringLiteral("75"), {{1, 2, "75"}, {3, 8, "D"}, {11, 8, "D"}, {19, 14, "X"}, {33, 8, "X"}, {41, 53, "X"}, {94, 6, "X"}, {100, 5, "N"},
                                {105, 4, "N"}, {109, 5, "N"}, {114, 13, "N"}}},
    };
    return layout;
}

// Finds which entry of layoutSintegra describes a line. The third character belongs to the type in
// all records 60, but in type 61 only when it is "R": a plain 61 has a blank there, the start of
// an empty field. For other types it is already data. The line must have at least three characters
// when its type is 61.
QString chaveLayout(const QByteArray& linha)
{
    const QString tipo = QString::fromLatin1(linha.left(2));
    if (tipo == QLatin1String("60") || (tipo == QLatin1String("61") && linha.at(2) == 'R'))
        return QString::fromLatin1(linha.left(3));
    return tipo;
}

// The file read back without the writer: 126 characters and CR LF per line,
// Windows-1252, the types in the Convênio's order, each field of its kind,
// the type-90 totals equal to the lines counted and "99" equal to all.
// Returns the lines.
QList<QByteArray> confereLayoutSintegra(const QByteArray& arquivo)
{
    // A second, separately written checker goes over the same bytes. Each fault it returns is
    // recorded without stopping, so one run reports them all together with the checks below.
    for (const QString& falta : conferencia::confereSintegra(arquivo))
        ADD_FAILURE() << falta.toStdString();
    QList<QByteArray> linhas;
    EXPECT_TRUE(arquivo.endsWith("\r\n"));
    EXPECT_EQ(arquivo.size() % 128, 0);
    // The file is cut by size, not at line breaks, so a record of the wrong length shows up as a
    // misplaced CR LF instead of passing as a shorter line. An incomplete tail is left out of the
    // list; the size check above reports it. The checks are EXPECT and not ASSERT because the
    // function returns a value.
    for (qsizetype i = 0; i + 128 <= arquivo.size(); i += 128) {
        EXPECT_EQ(arquivo.mid(i + 126, 2), QByteArray("\r\n")) << "line " << i / 128 + 1;
        linhas << arquivo.mid(i, 126);
    }
    for (char c : arquivo) {
        // Plain char may be signed, in which case bytes from 0x80 up would be negative, fail to
        // match the constants and count as control characters.
        const auto u = static_cast<unsigned char>(c);
        // Bytes Windows-1252 leaves undefined, and control characters.
        EXPECT_FALSE(u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D || (u < 32 && c != '\r' && c != '\n'));
    }
    const QStringList ordem{QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("50"), QStringLiteral("51"),
                            QStringLiteral("53"), QStringLiteral("54"), QStringLiteral("60"), QStringLiteral("61"),
                            QStringLiteral("70"), QStringLiteral("71"), QStringLiteral("74"), QStringLiteral("75"), QStringLiteral("90")};
    // Highest index in the order list reached so far. Repeated types are fine, but a step
    // backwards fails. A type not in the list has index -1 and fails as well, since this starts at
    // 0.
    int posicao = 0;
    QMap<QString, int> contagem;
    for (const QByteArray& l : linhas) {
        const QString tipo = QString::fromLatin1(l.left(2));
        const int p = int(ordem.indexOf(tipo));
        EXPECT_GE(p, posicao) << l.constData();
        posicao = std::max(posicao, p);
        ++contagem[tipo];
        if (tipo == QLatin1String("90"))
            continue;
        // An unknown key yields an empty list, reported by the next check; the field loop then has
        // nothing to compare.
        const auto campos = layoutSintegra().value(chaveLayout(l));
        EXPECT_FALSE(campos.empty()) << l.constData();
        // The position where the next field must start. In record 50 the type covers 1 and 2, so
        // the CNPJ must start at 3; with its 14 digits the next one starts at 17. After the last
        // field it has to be 127.
        int esperado = 1;
        for (const CampoLayout& c : campos) {
            EXPECT_EQ(c.inicio, esperado) << l.constData();
            esperado = c.inicio + c.tamanho;
            const QByteArray v = l.mid(c.inicio - 1, c.tamanho);
            const QByteArray tipoCampo(c.tipo);
            if (tipoCampo == "N" || tipoCampo == "D" || tipoCampo == "M") {
                for (char d : v)
                    EXPECT_TRUE(d >= '0' && d <= '9') << "pos " << c.inicio << ": " << l.constData();
                // Digits alone do not make a date, so the calendar is asked too. Eight zeros stand
                // for an absent date and are let through.
                if (tipoCampo == "D" && v != "00000000")
                    EXPECT_TRUE(QDate::fromString(QString::fromLatin1(v), QStringLiteral("yyyyMMdd")).isValid()) << l.constData();
                // In this form the month comes first, so June 2025 is 062025 and the first two
                // digits must lie between 1 and 12.
                if (tipoCampo == "M")
                    EXPECT_TRUE(v.left(2).toInt() >= 1 && v.left(2).toInt() <= 12) << l.constData();
            } else if (tipoCampo == "B") {
                EXPECT_EQ(v, QByteArray(c.tamanho, ' ')) << "pos " << c.inicio << ": " << l.constData();
            } else if (tipoCampo != "X") {
                EXPECT_EQ(v, tipoCampo) << l.constData();
            }
        }
        EXPECT_EQ(esperado, 127) << l.constData();
    }
    // Record 90.
    QMap<QString, int> totais;
    const int linhas90 = contagem.value(QStringLiteral("90"));
    EXPECT_GE(linhas90, 1);
    for (const QByteArray& l : linhas) {
        if (!l.startsWith("90"))
            continue;
        EXPECT_EQ(l.at(125) - '0', linhas90) << l.constData();
        // After the type, the CNPJ and the IE, 30 characters, come the totals in groups of ten:
        // two for the type and eight for the count. Nine groups fit in these 95 positions and the
        // remaining five must be blank. The loop stops at the first blank type, and whatever
        // follows it must be blank too.
        QByteArray pares = l.mid(30, 95);
        while (pares.size() >= 10 && pares.left(2) != "  ") {
            totais[QString::fromLatin1(pares.left(2))] = pares.mid(2, 8).toInt();
            pares = pares.mid(10);
        }
        EXPECT_EQ(pares.trimmed(), QByteArray()) << l.constData();
    }
    // Records 10, 11 and 90 have no total of their own; they are counted only within "99".
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
        if (it.key() != QLatin1String("10") && it.key() != QLatin1String("11") && it.key() != QLatin1String("90"))
            EXPECT_EQ(totais.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(totais.value(QStringLiteral("99")), int(linhas.size()));
    // Catches a total given for a type that has no lines. The three untotalled types are taken off
    // and "99" is added: March has 10, 11, 50, 54, 75 and 90, six types, so four totals are
    // expected.
    EXPECT_EQ(totais.size(), contagem.size() - 3 + 1);
    return linhas;
}

// A file that cannot be opened is recorded as a failure and gives empty content, so the caller
// goes on and fails in its own checks as well.
QByteArray le(const QString& nome)
{
    QFile f(nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return f.readAll();
}

// Keeps the lines that start with the prefix, in file order. A short prefix takes in the subtypes
// too: "61" also returns the 61R lines, while "60D" returns just that subtype.
QList<QByteArray> doTipo(const QList<QByteArray>& linhas, const char* prefixo)
{
    QList<QByteArray> r;
    for (const QByteArray& l : linhas)
        if (l.startsWith(prefixo))
            r << l;
    return r;
}

// Company 12201 (code 22, pays IPI, Sintegra contact set) in São Paulo;
// company 12202 (code 23); customers in Rio de Janeiro. A month per case:
// January empty, March two invoices of three products each, April the
// field forms and the stock, May the re-apportionment, June every record
// family, July documents to correct.
class SintegraArquivo : public testsupport::DatabaseSuite {
protected:
    // Runs once for the whole fixture, after the base suite's own setup. The statements are
    // gathered in a list and executed in its order, so a parent row has to be added before its
    // children and an update after the insert it changes. Ids are given explicitly because tests
    // and later statements refer to them.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('SP', 'SAO PAULO', 1, 35)",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('RJ', 'RIO DE JANEIRO', 1, 33)",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('EX', 'EXTERIOR', 3, 99)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (12201, 'SÃO PAULO', 'SP', 3550308)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (12202, 'RIO DE JANEIRO', 'RJ', 3304557)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (12203, 'BUENOS AIRES', 'EX', 9999999)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG,"
            " CT_TRIBUTACAO_IPI, NM_PESSOA_SINTEGRA, DS_FONE_SINTEGRA) values (12201, '22', 'COMÉRCIO EXEMPLO LTDA', 'EXEMPLO', 'S', 'J',"
            " '11222333000181', '110.042.490.114', 'S', 'JOÃO DA SILVA', '(11)33334444')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
            " values (12202, '23', 'OUTRA EMPRESA', 'OUTRA', 'S', 'J', '33444555000181')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (12211, 'C1', 'CLIENTE RIO', 'CLIENTE RIO', 'J', '22333444000181', '98.765.432')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF)"
            " values (12212, 'C2', 'CONSUMIDOR', 'CONSUMIDOR', 'F', '12345678909')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (12213, 'T1', 'TRANSPORTES', 'TRANSPORTES', 'J', '44555666000181', 'MEI')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, DS_COMPLEMENTO, NM_BAIRRO, ST_FATURA)"
            " values (12201, 12201, 12201, '01001000', 'RUA DAS FLORES', '123', 'SALA 4', 'CENTRO', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
            " values (12211, 12211, 12202, '20000000', 'AV RIO', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
            " values (12212, 12212, 12201, '01002000', 'RUA B', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
            " values (12213, 12213, 12203, '00000000', 'CALLE 1', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FAX_PRINCIPAL)"
            " values (12201, 12201, 'FAX', '(11) 3333-5555', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, CD_CFOP2,"
            " ID_MODELO_DOC_FISCAL, ST_NOTA_EMPRESA, ST_ESTAT_VENDA) values (12221, '5102', 'VENDA', 2, '5102', '5405', 55, 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
            " ID_MODELO_DOC_FISCAL, ST_NOTA_EMPRESA, ST_ESTAT_VENDA) values (12222, '5102E', 'VENDA ECF', 2, '5102', 33, 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
            " ID_MODELO_DOC_FISCAL, ST_NOTA_EMPRESA, ST_ESTAT_VENDA) values (12223, '5102D', 'VENDA D', 2, '5102', 2, 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
            " ID_MODELO_DOC_FISCAL) values (12224, '1352', 'FRETE', 1, '1352', 8)",
            "update or insert into FIX_TP_FRETE (ID_TP_FRETE, DS_TP_FRETE) values (12201, '1 - POR CONTA DO DESTINATARIO (FOB)')",
            "insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (12241, 'GRUPO SINTEGRA')",
            "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS, PO_REDUCAO_BC_ICMS)"
            " values (12251, 'DEZOITO', 0, 18, 0)",
            "insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, NO_PRIORIDADE, ID_GRUPO_ICMS, ID_REGRA_ICMS, CT_CONSUMIDOR_REVENDEDOR,"
            " CD_SG_ESTADO, CD_NAT_OPERACAO) values (12261, 1, 12241, 12251, 'T', 'SP;', '5101;5102;')",
        };
        // Six products, with ids 12231 to 12236 and manufacturer's codes A1 to A6; those codes are
        // what the tests find in the file's product fields. The sixth has no ICMS group, which
        // exercises a product that no ICMS rule can be looked up for.
        for (int i = 1; i <= 6; ++i)
            sql << QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI,"
                                  " PO_ALIQUOTA_IPI, ID_GRUPO_ICMS, ID_ORIGEM_MERC, ST_VENDA) values (%1, 'S%2', 'A%2', 'PRODUTO NÚMERO %2', 'UN',"
                                  " '8471.30.12', 5, %3, 0, 'S')")
                       .arg(12230 + i)
                       .arg(i)
                       .arg(i == 6 ? QStringLiteral("null") : QStringLiteral("12241"));
        // March: two invoices, three products each, one CFOP and rate.
        sql << documento(12301, "2025-03-10", "null", "101", 12211, "300", "0", "0", "300", 12221)
            << documento(12302, "2025-03-12", "null", "102", 12212, "300", "0", "0", "300", 12221);
        for (int i = 0; i < 3; ++i) {
            sql << itemSimples(12301 * 10 + i, 12301, 12231 + i, i + 1, "1", "100");
            sql << itemSimples(12302 * 10 + i, 12302, 12234 + i, i + 1, "1", "100");
        }
        // April: item 2.5 x 100.00 in a document of 200.00 with discount
        // 10.00; a stock of 12.5 worth 1,234.56.
        sql << documento(12303, "2025-04-10", "null", "103", 12211, "200", "10", "0", "190", 12221)
            << itemSimples(123030, 12303, 12231, 1, "2.5", "100") << itemSimples(123031, 12303, 12232, 2, "1", "100")
            << "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, DT_FIM_POSICAO,"
               " QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO) values (12401, 12231, 12201, '2025-04-01', '2025-12-31', 12.5, 98.7648)";
        // May: documents marked "C"; one of the other company; an "N".
        sql << documento(12305, "2025-05-10", "'C'", "105", 12211, "100", "0", "10", "110", 12221)
            << itemSimples(123050, 12305, 12231, 1, "1", "60", "0") << itemSimples(123051, 12305, 12232, 2, "1", "40", "0")
            << documento(12306, "2025-05-11", "'C'", "106", 12211, "100", "0", "10", "110", 12221)
            << itemSimples(123060, 12306, 12231, 1, "1", "33.33", "0") << itemSimples(123061, 12306, 12232, 2, "1", "33.33", "0")
            << itemSimples(123062, 12306, 12233, 3, "1", "33.34", "0")
            << documento(12307, "2025-05-12", "'C'", "107", 12211, "100", "0", "10", "110", 12221, 12202)
            << itemSimples(123070, 12307, 12231, 1, "1", "100", "0")
            << documento(12308, "2025-05-13", "'N'", "108", 12211, "100", "0", "0", "100", 12221)
            << itemSimples(123080, 12308, 12231, 1, "1", "100");
        // June: every family.
        sql << documento(12310, "2025-06-10", "null", "110", 12211, "200", "0", "10", "224", 12221)
            << "update MOV_NF_COMERCIO set VL_IPI = 5, ID_C_TRANSPORTE = 12321 where ID_NF_COMERCIO = 12310"
            << itemSimples(123100, 12310, 12231, 1, "1", "100")
            << "update MOV_NF_COMERCIO_ITEM set VL_IPI = 5, VL_BASE_ISENTO_IPI = 0, VL_FRETE_AJUSTADO = 6, VL_BASE_ICMS_SUBST = 50,"
               " VL_ICMS_SUBST = 9 where ID_NF_COMERCIO_ITEM = 123100"
            << itemSimples(123101, 12310, 12232, 2, "1", "100")
            << "update MOV_NF_COMERCIO_ITEM set CD_CFOP = '5405', VL_FRETE_AJUSTADO = 4 where ID_NF_COMERCIO_ITEM = 123101"
            << documento(12311, "2025-06-10", "null", "7001", 12212, "44", "0", "0", "44", 12222)
            << "update MOV_NF_COMERCIO set NO_PDV_SERIE = 'ECF001' where ID_NF_COMERCIO = 12311"
            << itemSimples(123110, 12311, 12235, 1, "3", "30", "17")
            << itemSimples(123111, 12311, 12236, 2, "1.4", "14", "17.5")
            << documento(12312, "2025-06-11", "null", "501", 12212, "50", "0", "0", "50", 12223)
            // A cancelled invoice.
            << documento(12313, "2025-06-13", "null", "113", 12211, "100", "0", "0", "100", 12221)
            << "update MOV_NF_COMERCIO set ID_ST_NF = 4 where ID_NF_COMERCIO = 12313"
            << itemSimples(123130, 12313, 12233, 1, "1", "100")
            // A consumer invoice and a coupon without billing city: their
            // records need none.
            << "update MOV_NF_COMERCIO set DS_SERIE_NF = 'D1', ID_CIDADE = null where ID_NF_COMERCIO = 12312"
            << "update MOV_NF_COMERCIO set ID_CIDADE = null where ID_NF_COMERCIO = 12311"
            << itemSimples(123120, 12312, 12234, 1, "2", "50")
            << "insert into MOV_PDV_RESUMO (ID_PDV_RESUMO, DT_EMISSAO, NO_PDV_SERIE, NO_ECF, NO_REDUCAO_Z, NO_REINICIO, NO_CONTADOR_INICIAL,"
               " NO_CONTADOR_FINAL, VL_VENDA_BRUTA, VL_TOTAL_GERAL, TP_MODELO_DOC_FISCAL)"
               " values (12301, '2025-06-10', 'ECF001', 1, 45, 2, 7000, 7001, 44, 98765.43, '2D')"
            << "insert into MOV_PDV_TRIBUTOS (ID_PDV_TRIBUTOS, NO_PDV_SERIE, DT_EMISSAO, CD_SITUACAO_TRIB, VL_ACUMULADO)"
               " values (12301, 'ECF001', '2025-06-10', '1700', 30)"
            << "insert into MOV_PDV_TRIBUTOS (ID_PDV_TRIBUTOS, NO_PDV_SERIE, DT_EMISSAO, CD_SITUACAO_TRIB, VL_ACUMULADO)"
               " values (12302, 'ECF001', '2025-06-10', '1750', 14)"
            << "insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_EMPRESA, ID_TRANSPORTADORA, ID_NAT_OPERACAO, DS_SERIE_CT, NO_CT,"
               " DT_AQUISICAO_PRESTACAO, ID_REMETENTE, ID_DESTINATARIO, ID_TP_FRETE, VL_SERVICO, VL_BC_ICMS, VL_ICMS)"
               " values (12321, 12201, 12213, 12224, 'U', 555, '2025-06-12', 12201, 12211, 12201, 50, 50, 6)"
            << "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, DT_FIM_POSICAO,"
               " QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO) values (12402, 12236, 12201, '2025-06-01', '2025-12-31', 3, 10)";
        // July: one document without billing city, one with a negative amount.
        sql << documento(12330, "2025-07-10", "null", "130", 12211, "100", "0", "0", "100", 12221)
            << "update MOV_NF_COMERCIO set ID_CIDADE = null where ID_NF_COMERCIO = 12330"
            << itemSimples(123300, 12330, 12231, 1, "1", "100")
            << documento(12331, "2025-07-11", "null", "131", 12211, "100", "0", "0", "100", 12221)
            << itemSimples(123310, 12331, 12231, 1, "1", "-5");
        // The list is executed in one go and then committed. The tests that open a second
        // connection depend on the commit, since another transaction does not see uncommitted
        // rows.
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    // Builds the insert of one outgoing document. The mark goes into the SQL as it is, so the
    // caller passes either null or a value with its quotes, such as 'C'. The party decides the
    // billing place: customer 12211 is in Rio de Janeiro and any other id gets São Paulo.
    // Situation, series and zero taxes are fixed; a case that needs others adds an update after
    // it.
    static QString documento(int id, const char* dia, const char* marca, const char* numero, int parte, const char* produtos,
                             const char* desconto, const char* frete, const char* total, int natureza, int empresa = 12201)
    {
        // Placeholders 1 to 7 are filled one call at a time and 8 to 13 by the last call, which
        // takes its six texts together. A new column means renumbering both the columns and the
        // order of these arguments.
        return QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                              " DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, ID_CIDADE, SG_ESTADO, DS_SERIE_NF, NR_NOTA_FISCAL,"
                              " VL_PRODUTOS, VL_DESCONTO, VL_FRETE, VL_SEGURO, VL_OUT_DESPESAS, VL_BASE_ICMS, VL_ICMS, VL_BASE_ICMS_SUBST,"
                              " VL_ICMS_SUBST, VL_TOTAL_NF, ST_GERAR_SINTEGRA) values (%1, %2, %3, %4, 3, '%5', '%5', 2, %6, '%7', '1', %8,"
                              " %9, %10, %11, 0, 0, 0, 0, 0, 0, %12, %13)")
            .arg(id)
            .arg(empresa)
            .arg(natureza)
            .arg(parte)
            .arg(QLatin1String(dia))
            .arg(parte == 12211 ? 12202 : 12201)
            .arg(parte == 12211 ? QStringLiteral("RJ") : QStringLiteral("SP"))
            .arg(QLatin1String(numero), QLatin1String(produtos), QLatin1String(desconto), QLatin1String(frete), QLatin1String(total),
                 QLatin1String(marca));
    }

    // An item taxed at `aliquota` on its whole value (exempt when 0).
    static QString itemSimples(int id, int doc, int produto, int numero, const char* quantidade, const char* total,
                               const char* aliquota = "18")
    {
        // The unit price and the taxes are derived from the total, so the seeded figures agree
        // with each other. A total of 14 for 1.4 units at 17.5 gives a price of 10, a base of 14
        // and ICMS of 2.45. With rate 0 the whole value moves to the exempt base, and CST and tax
        // code change from 000 and 0 to 040 and 40.
        const Decimal t = dec(total);
        const Decimal a = dec(aliquota);
        const bool tributado = a > Decimal();
        const Decimal icms = (t * a / Decimal(100)).rounded(2);
        return QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
                              " NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, VL_TOTAL_AJUSTADO, CD_CFOP, PO_ALIQ_ICMS, VL_BASE_TOTAL_ICMS,"
                              " VL_ICMS, VL_BASE_ISENTO_ICMS, VL_BASE_OUTRAS_ICMS, CD_SITUACAO_TRIBUTARIA, ID_TRIBUT_ICMS)"
                              " values (%1, %2, %3, 'ITEM', 0, %4, %5, %6, %7, %7, '5102', %8, %9, %10, %11, 0, '%12', %13)")
            .arg(id)
            .arg(doc)
            .arg(produto)
            .arg(numero)
            .arg(QLatin1String(quantidade))
            .arg((t / dec(quantidade)).rounded(4).toSql(), t.toSql(), a.toSql(), (tributado ? t : Decimal()).toSql(), icms.toSql(),
                 (tributado ? Decimal() : t).toSql(), tributado ? QStringLiteral("000") : QStringLiteral("040"))
            .arg(tributado ? 0 : 40);
    }

    // The request shared by the tests: company 12201 and one whole month of 2025, on the main
    // connection's transaction. Stock recalculation is off so that record 74 can be checked
    // against the seeded stock rows. Optional records are switched on by the test that needs them,
    // and tests with a second connection replace the transaction.
    GeracaoSintegra geracao(int mes, const QString& pasta)
    {
        GeracaoSintegra g;
        g.tr = &shared::mainConnection().IBTransaction;
        g.idEmpresa = 12201;
        g.dtInicial = QDate(2025, mes, 1);
        // The last day is taken from the calendar, so months of 28, 30 and 31 days are covered in
        // full.
        g.dtFinal = QDate(2025, mes, QDate(2025, mes, 1).daysInMonth());
        g.idNatOperacao75 = 12221;
        g.pasta = pasta;
        g.recalculaEstoque = false;
        return g;
    }

    QString valor(const QString& sql) { return testsupport::readValue(sql); }
};

TEST_F(SintegraArquivo, AnEmptyPeriodGivesTheHeaderAndRecord90)
{
    GeracaoSintegra g = geracao(1, testsupport::workFolder(QStringLiteral("sintegra-vazio")));
    // This value must come back as the last character of record 10.
    g.finalidade = QStringLiteral("2");
    const ResultadoSintegra r = GeraArquivoSintegra(g);
    ASSERT_TRUE(r.criticas.isEmpty());
    EXPECT_TRUE(r.arquivo.endsWith(QStringLiteral("SINTEGRA-22-01-2025.txt")));
    const QList<QByteArray> linhas = confereLayoutSintegra(le(r.arquivo));
    ASSERT_EQ(linhas.size(), 3);
    // The IE loses its dots and is padded to 14, the names lose their accents, and the ten digits
    // before the dates are the fax number taken from the contact marked as main fax.
    EXPECT_EQ(linhas[0], QByteArray("10" "11222333000181" "110042490114  " "COMERCIO EXEMPLO LTDA              "
                                    "SAO PAULO                     " "SP" "1133335555" "20250101" "20250131" "3" "3" "2"));
    // The street number is padded to five digits and the contact's phone to twelve. Name and phone
    // are the ones set for Sintegra in the company's registration, not those of the fax contact.
    EXPECT_EQ(linhas[1], QByteArray("11RUA DAS FLORES                    00123SALA 4                CENTRO         01001000"
                                    "JOAO DA SILVA               001133334444"));
    EXPECT_EQ(linhas[2], QByteArray("9011222333000181110042490114") + QByteArray("  ") + QByteArray("9900000003")
                             + QByteArray(85, ' ') + "1");
}

TEST_F(SintegraArquivo, TwoInvoicesWithSixProductsAndTheGoldenFile)
{
    GeracaoSintegra g = geracao(3, testsupport::workFolder(QStringLiteral("sintegra-marco")));
    const ResultadoSintegra r = GeraArquivoSintegra(g);
    ASSERT_TRUE(r.criticas.isEmpty()) << r.problemas.join(QLatin1Char('\n')).toStdString();
    const QByteArray arquivo = le(r.arquivo);
    const QList<QByteArray> linhas = confereLayoutSintegra(arquivo);
    EXPECT_EQ(doTipo(linhas, "50").size(), 2);
    EXPECT_EQ(doTipo(linhas, "54").size(), 6);
    EXPECT_EQ(doTipo(linhas, "75").size(), 6);
    // Four groups of ten: 2 lines of type 50, 6 of 54, 6 of 75 and 17 in all. The 17 are those 14
    // plus records 10, 11 and 90.
    EXPECT_EQ(linhas.last().mid(30, 40), QByteArray("5000000002540000000675000000069900000017"));
    // The preparation's marks: every document and item taken, dated.
    EXPECT_EQ(valor("select count(*) from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO in (12301, 12302)"
                    " and ST_GERAR_SINTEGRA = 'S' and DT_SINTEGRA is not null"),
              QStringLiteral("6"));
    // The record 75 rows are gone; the products' own mark is untouched.
    EXPECT_EQ(valor("select count(*) from TMP_SINTEGRA_PRODUTO"), QStringLiteral("0"));
    // The count is over the same products the file has just listed, so a run that marked the
    // product table would show here.
    EXPECT_EQ(valor("select count(*) from CAD_PRODUTO where ST_GERAR_SINTEGRA is not null and ID_PRODUTO between 12231 and 12236"),
              QStringLiteral("0"));

    // The whole file is compared byte for byte with a stored one. A change to the March seed, to
    // the company's registration or to any field's format therefore changes what this reference
    // has to contain.
    const QString referencia = testsupport::caminhoFonte("/tests/fixtures/fiscal/SINTEGRA-22-03-2025.txt");
    QFile golden(referencia);
    // When the reference cannot be opened, referenciaAusente decides what that means: a returned
    // text makes the test fail with it, and no text ends the test without the comparison.
    if (!golden.open(QIODevice::ReadOnly)) {
        if (const auto falta = testsupport::referenciaAusente(referencia))
            FAIL() << falta->toStdString();
        return;
    }
    EXPECT_EQ(arquivo.toStdString(), golden.readAll().toStdString());
}

TEST_F(SintegraArquivo, ItemStockAndProductFields)
{
    GeracaoSintegra g = geracao(4, testsupport::workFolder(QStringLiteral("sintegra-abril")));
    // The stock record is optional; it needs both the switch and the inventory date, which appears
    // in the line as 20250430.
    g.tipo74 = true;
    g.dtInventario = QDate(2025, 4, 30);
    const ResultadoSintegra r = GeraArquivoSintegra(g);
    ASSERT_TRUE(r.criticas.isEmpty());
    const QList<QByteArray> linhas = confereLayoutSintegra(le(r.arquivo));
    const QList<QByteArray> itens = doTipo(linhas, "54");
    ASSERT_EQ(itens.size(), 2);
    const QByteArray& i = itens[0];
    EXPECT_EQ(i.mid(37, 14), QByteArray("A1            "));
    // Quantity 2.5 with three implied decimals. The fields that follow are the item's value of
    // 100.00 and its part of the document's discount: 100 out of 200 takes 5.00 of the 10.00.
    EXPECT_EQ(i.mid(51, 11), QByteArray("00000002500"));
    EXPECT_EQ(i.mid(62, 12), QByteArray("000000010000"));
    EXPECT_EQ(i.mid(74, 12), QByteArray("000000000500"));
    EXPECT_EQ(i.mid(31, 3), QByteArray("000"));
    EXPECT_EQ(i.right(4), QByteArray("1800"));
    const QList<QByteArray> estoque = doTipo(linhas, "74");
    ASSERT_EQ(estoque.size(), 1);
    // Quantity 12.5 at an average cost of 98.7648 gives exactly 1234.56, so the value is the
    // product of the two and not a stored amount.
    EXPECT_EQ(estoque[0].left(50), QByteArray("7420250430A1            0000000012500" "0000000123456"));
    const QList<QByteArray> produtos = doTipo(linhas, "75");
    ASSERT_EQ(produtos.size(), 2);
    // The product's code is followed by its fiscal classification, cut down to eight digits by
    // dropping the dots of 8471.30.12.
    EXPECT_EQ(produtos[0].mid(18, 22), QByteArray("A1            84713012"));
    EXPECT_EQ(produtos[0].mid(40, 53), FormataAlfanumerico(QStringLiteral("PRODUTO NUMERO 1"), 53).toLatin1());
    // From position 100 on: IPI 5.00 in five digits, ICMS 18.00 in four, then the reduction and
    // the substitution base, both zero. The 18 is the rate of seeded rule 12251, which the product
    // reaches through its ICMS group.
    EXPECT_EQ(produtos[0].mid(99, 27), QByteArray("00500" "1800" "00000" "0000000000000"));
}

TEST_F(SintegraArquivo, TheReapportionmentTouchesOnlyTheCompanyAndPeriodMarkedC)
{
    GeracaoSintegra g = geracao(5, testsupport::workFolder(QStringLiteral("sintegra-maio")));
    const ResultadoSintegra r = GeraArquivoSintegra(g);
    ASSERT_TRUE(r.criticas.isEmpty());
    // The rows are sorted in an inner select before being joined, so the text has the items in a
    // fixed order. The seed leaves the freight shares empty and the adjusted totals equal to the
    // totals; 6.00/66.00 and 4.00/44.00 can come only from the run.
    EXPECT_EQ(valor("select list(VL_FRETE_AJUSTADO || '/' || VL_TOTAL_AJUSTADO, ' ') from (select VL_FRETE_AJUSTADO, VL_TOTAL_AJUSTADO"
                    " from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 12305 order by ID_NF_COMERCIO_ITEM)"),
              QStringLiteral("6.00/66.00 4.00/44.00"));
    EXPECT_EQ(valor("select list(VL_FRETE_AJUSTADO, ' ') from (select VL_FRETE_AJUSTADO from MOV_NF_COMERCIO_ITEM"
                    " where ID_NF_COMERCIO = 12306 order by ID_NF_COMERCIO_ITEM)"),
              QStringLiteral("3.33 3.33 3.34"));
    EXPECT_EQ(valor("select sum(VL_TOTAL_AJUSTADO) from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 12306"), QStringLiteral("110"));
    // One letter for each document from 12305 to 12308. The third belongs to the other company and
    // keeps its "C"; the other three, the one marked "N" included, end as taken.
    EXPECT_EQ(valor("select list(ST_GERAR_SINTEGRA, '') from (select ST_GERAR_SINTEGRA from MOV_NF_COMERCIO"
                    " where ID_NF_COMERCIO between 12305 and 12308 order by ID_NF_COMERCIO)"),
              QStringLiteral("SSCS"));
    // The -1 stands for null, which tells an item that was not touched from one that was given a
    // freight of zero.
    EXPECT_EQ(valor("select coalesce(VL_FRETE_AJUSTADO, -1) from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 123070"),
              QStringLiteral("-1"));
    // The document marked "N" (as Calcular marks the models it does not
    // count) is of a model the file reports: it enters the file.
    const QList<QByteArray> linhas = confereLayoutSintegra(le(r.arquivo));
    // Documents 12305, 12306 and 12308, the three of company 12201 in May.
    EXPECT_EQ(doTipo(linhas, "50").size(), 3);
    EXPECT_TRUE(le(r.arquivo).contains("000108"));
}

TEST_F(SintegraArquivo, EveryFamilyFollowsTheLayoutOverTwoType90Lines)
{
    GeracaoSintegra g = geracao(6, testsupport::workFolder(QStringLiteral("sintegra-junho")));
    g.tipo60 = g.tipo60D = g.tipo60I = g.tipo61 = g.tipo61R = g.tipo74 = true;
    g.dtInventario = QDate(2025, 6, 30);
    const ResultadoSintegra r = GeraArquivoSintegra(g);
    ASSERT_TRUE(r.criticas.isEmpty()) << r.problemas.join(QLatin1Char('\n')).toStdString();
    const QList<QByteArray> linhas = confereLayoutSintegra(le(r.arquivo));
    // The totals cover the ten types from 50 to 75 plus "99", eleven groups. One line holds nine,
    // so the list has to continue on a second line.
    EXPECT_EQ(doTipo(linhas, "90").size(), 2);
    for (const char* tipo : {"50", "51", "53", "54", "60M", "60A", "60D", "60I", "60R", "61", "61R", "70", "71", "74", "75"})
        EXPECT_FALSE(doTipo(linhas, tipo).isEmpty()) << tipo;

    // The cancelled invoice: its record 50 with zero amounts and "S", no
    // item lines.
    QList<QByteArray> cancelada;
    for (const QByteArray& l : doTipo(linhas, "50"))
        if (l.mid(45, 6) == "000113")
            cancelada << l;
    ASSERT_EQ(cancelada.size(), 1);
    // The five amounts of record 50, 13 digits each, fill 65 positions from 57 on.
    EXPECT_EQ(cancelada[0].mid(56, 65), QByteArray(65, '0'));
    EXPECT_EQ(cancelada[0].right(1), QByteArray("S"));
    for (const QByteArray& l : doTipo(linhas, "54"))
        EXPECT_NE(l.mid(21, 6), QByteArray("000113"));

    // Substitution: base, retained ICMS, expenses; the advance code blank.
    const QList<QByteArray> st = doTipo(linhas, "53");
    ASSERT_EQ(st.size(), 1);
    // In order: base 50.00, retained ICMS 9.00 and expenses 6.00, all from the one June item
    // seeded with substitution values, then the situation "N" and the blank code.
    EXPECT_EQ(st[0].mid(56, 41), QByteArray("0000000005000" "0000000000900" "0000000000600" "N" " "));

    // Freight per CFOP row: 991 lines of 6.00 and 4.00.
    QList<QByteArray> fretes;
    // Item number 991 marks a line for freight instead of a product. What is collected is the CFOP
    // and the amount, which shows that the document's 10.00 is divided by CFOP and not stated
    // once.
    for (const QByteArray& l : doTipo(linhas, "54"))
        if (l.mid(34, 3) == "991")
            fretes << l.mid(27, 4) + ":" + l.mid(74, 12);
    EXPECT_EQ(fretes, (QList<QByteArray>{"5102:000000000600", "5405:000000000400"}));
    // Three decimals and the rate with two implied decimals.
    const QList<QByteArray> d = doTipo(linhas, "60D");
    ASSERT_EQ(d.size(), 2);
    // The second line is product A6: 1.4 units become 0000000001400 and the rate of 17.5 becomes
    // 1750. A rate cut to whole numbers would pass for the 17 of the first line but not here.
    EXPECT_EQ(d[1].mid(31, 14) + d[1].mid(45, 13) + d[1].mid(90, 4), QByteArray("A6            00000000014001750"));
    // 60R sums the items' values: 3 units at 10.00 give 30.00.
    const QList<QByteArray> r60 = doTipo(linhas, "60R");
    ASSERT_EQ(r60.size(), 2);
    EXPECT_EQ(r60[0].mid(3, 6) + r60[0].mid(9, 14) + r60[0].mid(23, 13) + r60[0].mid(36, 16) + r60[0].mid(68, 4),
              QByteArray("062025A5            000000000300000000000000030001700"));
    // The prefix also matches 61R, so two lines are one of each; the daily record comes first and
    // is the one examined.
    const QList<QByteArray> r61 = doTipo(linhas, "61");
    ASSERT_EQ(r61.size(), 2);
    // Model 02, then the document's series D1 split into series "D" and subseries "1", then the
    // first and last number, which are equal because the day has a single document.
    EXPECT_EQ(r61[0].mid(38, 19), QByteArray("02D  1 000501000501"));
    EXPECT_EQ(r61[0].mid(121, 4), QByteArray("1800"));
    // The incoming freight bill names its carrier (MEI: exempt, foreign:
    // EX) and the company as taker; FOB becomes the layout's 2.
    const QList<QByteArray> t70 = doTipo(linhas, "70");
    ASSERT_EQ(t70.size(), 1);
    EXPECT_EQ(t70[0].mid(2, 28) + t70[0].mid(38, 2), QByteArray("44555666000181ISENTO        EX"));
    EXPECT_EQ(t70[0].right(2), QByteArray("2N"));
    const QList<QByteArray> t71 = doTipo(linhas, "71");
    ASSERT_EQ(t71.size(), 1);
    EXPECT_EQ(t71[0].mid(2, 14), QByteArray("11222333000181"));
    // The state and CNPJ of the customer who receives the goods. Record 71 reaches the invoice
    // through its link to the freight bill, and the amount checked next is the invoice's total of
    // 224.00, not the 50.00 of the freight service.
    EXPECT_EQ(t71[0].mid(51, 16), QByteArray("RJ22333444000181"));
    EXPECT_EQ(t71[0].mid(100, 14), QByteArray("00000000022400"));
}

TEST_F(SintegraArquivo, DocumentsToCorrectGiveTheCritiqueAndNoFile)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("sintegra-julho"));
    GeracaoSintegra g = geracao(7, pasta);
    const ResultadoSintegra r = GeraArquivoSintegra(g);
    EXPECT_TRUE(r.arquivo.isEmpty());
    ASSERT_TRUE(r.criticas.endsWith(QStringLiteral("SINTEGRA-22-07-2025-Criticas.txt")));
    // Either the critique or the file is produced, not both: an incomplete file must not be found
    // under the name of a finished one.
    EXPECT_FALSE(QFile::exists(QDir(pasta).filePath(QStringLiteral("SINTEGRA-22-07-2025.txt"))));
    // Latin-1 and Windows-1252 agree on the accented letters of Portuguese, so this reading is
    // enough to compare the text.
    const QString texto = QString::fromLatin1(le(r.criticas));
    EXPECT_TRUE(texto.startsWith(QStringLiteral("RELATÓRIO DE CRÍTICAS PARA GERAÇÃO DO ARQUIVO SINTEGRA\r\n"
                                                "Problema: Documentos sem a informação da cidade de faturamento.\r\n")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("10.07.2025  1      130")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Problema: Documentos com valor negativo")));
    // The document's own amounts are positive; the negative one is the item's total of -5, so
    // items are examined too, and the line names the document they belong to.
    EXPECT_TRUE(texto.contains(QStringLiteral("11.07.2025  1      131       Nota fiscal")));

    // Without the Sintegra contact nothing runs.
    GeracaoSintegra outra = geracao(7, pasta);
    // This company was seeded without a Sintegra contact. The refusal comes as an exception and
    // not as a critique, because the fault is in the registration and not in a document.
    outra.idEmpresa = 12202;
    try {
        GeraArquivoSintegra(outra);
        FAIL() << "expected a refusal";
    } catch (const ErroSintegra& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Arquivo não gerado. Informe o nome e telefone da pessoa responsável pelo Sintegra da nossa empresa: "
                           "no cadastro de Pessoas, na ficha da empresa, botão \"Informações para EFD\", aba \"6. Sintegra\" "
                           "(o mesmo botão \"EFD...\" das telas do SPED Fiscal e da EFD Contribuições)."));
    }
}

// Record 10 names the company by CNPJ and IE: without them, or with a CNPJ
// whose check digits are wrong, nothing runs; a party's CNPJ/CPF with wrong
// check digits goes to the critique with its documents, and no file.
TEST_F(SintegraArquivo, WrongCheckDigitsAndTheMissingIeAreRefused)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("sintegra-digitos"));
    // Each case holds the statement that spoils the company's registration, the one that restores
    // it and the beginning of the expected message. 11222333000181 has valid check digits, so
    // ending it in 82 breaks just the second one.
    const struct {
        const char* muda;
        const char* desfaz;
        const char* mensagem;
    } empresa[] = {
        {"update CAD_PESSOA set NO_IE_RG = null where ID_PESSOA = 12201", "update CAD_PESSOA set NO_IE_RG = '110.042.490.114' where ID_PESSOA = 12201",
         "Arquivo não gerado. Registro 10, empresa 22: falta a inscrição estadual."},
        {"update CAD_PESSOA set NO_CNPJ_CPF = '11222333000182' where ID_PESSOA = 12201",
         "update CAD_PESSOA set NO_CNPJ_CPF = '11222333000181' where ID_PESSOA = 12201", "Arquivo não gerado. Registro 10, empresa 22: o CNPJ"},
    };
    for (const auto& caso : empresa) {
        testsupport::execute({QString::fromLatin1(caso.muda)});
        GeracaoSintegra g = geracao(3, pasta);
        try {
            GeraArquivoSintegra(g);
            // Recorded without leaving the test, so that the statement restoring the company still
            // runs; leaving here would make the tests that follow use a broken registration.
            ADD_FAILURE() << caso.mensagem << ": no refusal";
        } catch (const ErroSintegra& e) {
            // Only the beginning is compared, since the message about the CNPJ goes on after the
            // expected text.
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QString::fromUtf8(caso.mensagem))) << e.what();
        }
        testsupport::execute({QString::fromLatin1(caso.desfaz)});
        shared::mainConnection().IBTransaction.commit();
    }
    // These refusals come before anything is written, so the folder has no critique either.
    EXPECT_TRUE(QDir(pasta).entryList(QDir::Files).isEmpty());

    testsupport::execute({"update CAD_PESSOA set NO_CNPJ_CPF = '22333444000182' where ID_PESSOA = 12211"});
    GeracaoSintegra g = geracao(3, pasta);
    const ResultadoSintegra r = GeraArquivoSintegra(g);
    // The customer's number is restored and committed before the result is examined, because other
    // tests use the same customer.
    testsupport::execute({"update CAD_PESSOA set NO_CNPJ_CPF = '22333444000181' where ID_PESSOA = 12211"});
    shared::mainConnection().IBTransaction.commit();
    EXPECT_TRUE(r.arquivo.isEmpty());
    const QString texto = QString::fromLatin1(le(r.criticas));
    EXPECT_TRUE(texto.contains(QStringLiteral("Problema: Documentos de pessoas cujo CNPJ/CPF tem os dígitos verificadores errados.")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Pessoa C1, CNPJ/CPF 22333444000182"))) << texto.toStdString();
}

TEST_F(SintegraArquivo, AFailingFamilyIsNamedAndNoFileIsWritten)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("sintegra-falha"));
    // Replaces the writer registered for type 61 with one that throws an ordinary exception. The
    // generator must turn it into ErroSintegra and name the record type, so the user knows which
    // part failed.
    registraFamiliaSintegra(QStringLiteral("61"), [](GeracaoSintegra&) { throw std::runtime_error("sem conexão"); });
    GeracaoSintegra g = geracao(3, pasta);
    try {
        GeraArquivoSintegra(g);
        ADD_FAILURE() << "expected a refusal";
    } catch (const ErroSintegra& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("O arquivo não foi gerado: falha no registro tipo 61: sem conexão"));
    }
    // The registration outlasts this test, so the real writer has to be put back; otherwise later
    // runs in the same process would fail at this type.
    registraFamiliaSintegra(QStringLiteral("61"), GravaRegistro61);
    EXPECT_FALSE(QFile::exists(QDir(pasta).filePath(QStringLiteral("SINTEGRA-22-03-2025.txt"))));
}

TEST_F(SintegraArquivo, TwoRunsAtOnceKeepTheirOwnProducts)
{
    // Another workstation's run holds its rows in the work table meanwhile.
    platform::db::Database segunda;
    // A separate connection to the same database, with the same options, plays the other
    // workstation. A second transaction of its own keeps its rows apart from those of the main
    // run.
    segunda.setDatabaseName(shared::mainConnection().IBDezeridi.databaseName());
    segunda.setOptions(shared::mainConnection().IBDezeridi.options());
    segunda.connect();
    platform::db::Transaction trOutra(&segunda);
    GeracaoSintegra outra = geracao(4, QString());
    outra.tr = &trOutra;
    // Gives this request its run number, under which its rows are stored in the work table.
    // Product 12236 is chosen because April's documents do not contain it: it would stand out in
    // the other file.
    const int execucaoOutra = ExecucaoSintegra(outra);
    platform::db::exec(trOutra, QStringLiteral("insert into TMP_SINTEGRA_PRODUTO (ID_EXECUCAO, ID_PRODUTO) values (:e, 12236)"),
                       {{QStringLiteral("e"), execucaoOutra}});

    GeracaoSintegra g = geracao(4, testsupport::workFolder(QStringLiteral("sintegra-duas")));
    const ResultadoSintegra r = GeraArquivoSintegra(g);
    EXPECT_NE(g.idExecucao, execucaoOutra);
    const QList<QByteArray> produtos = doTipo(confereLayoutSintegra(le(r.arquivo)), "75");
    ASSERT_EQ(produtos.size(), 2);
    // Just the two products of April's invoice. A6, held under the other run's number, must not be
    // listed.
    EXPECT_EQ(produtos[0].mid(18, 2) + produtos[1].mid(18, 2), QByteArray("A1A2"));
    // The other run lists its own.
    GravaRegistro75(outra);
    EXPECT_EQ(outra.arquivo.linhas(QStringLiteral("75")), 3);
    // Discards the other run's work row. Other tests expect the work table to be empty.
    trOutra.rollback();
}

// A second workstation starting the same company and period while the
// first one runs is told so at once, and its run touches nothing; another
// period of the same company runs beside it.
TEST_F(SintegraArquivo, TheSameCompanyAndPeriodTwiceAtOnceIsSaid)
{
    platform::db::Database segunda;
    segunda.setDatabaseName(shared::mainConnection().IBDezeridi.databaseName());
    segunda.setOptions(shared::mainConnection().IBDezeridi.options());
    segunda.connect();
    platform::db::Transaction trOutra(&segunda);
    QString recusa;
    bool outroPeriodo = false;
    GeracaoSintegra g = geracao(4, testsupport::workFolder(QStringLiteral("sintegra-trava")));
    // The second run is started from inside the first one's progress callback, which gives an
    // overlap at a known point without threads. It happens at step 3, and once: after the first
    // attempt the text is filled and later calls return at once.
    g.progresso = [&](int passo) {
        if (passo != 3 || !recusa.isEmpty())
            return;
        GeracaoSintegra outra = geracao(4, testsupport::workFolder(QStringLiteral("sintegra-trava-outra")));
        outra.tr = &trOutra;
        try {
            GeraArquivoSintegra(outra);
            // A marker for the case in which nothing is refused. It makes the comparison below
            // fail with a clear text and also keeps the callback from starting again.
            recusa = QStringLiteral("<não recusou>");
        } catch (const ErroSintegra& e) {
            recusa = QString::fromUtf8(e.what());
        }
        // May is generated on the same second transaction straight after the refusal, so the lock
        // is tied to company and period together and a refused run leaves its transaction usable.
        GeracaoSintegra maio = geracao(5, testsupport::workFolder(QStringLiteral("sintegra-trava-maio")));
        maio.tr = &trOutra;
        outroPeriodo = !GeraArquivoSintegra(maio).arquivo.isEmpty();
    };
    const ResultadoSintegra r = GeraArquivoSintegra(g);
    // The first run must finish normally in spite of the attempt made in the middle of it.
    EXPECT_FALSE(r.arquivo.isEmpty());
    EXPECT_EQ(recusa, QStringLiteral("O arquivo Sintegra desta empresa e período já está sendo gerado em outra estação. Aguarde o fim "
                                     "dessa geração e tente novamente."));
    EXPECT_TRUE(outroPeriodo);
    trOutra.rollback();
    segunda.disconnect();
}

TEST_F(SintegraArquivo, TheRuleOfRecord75ByGroupStateAndType)
{
    auto& tr = shared::mainConnection().IBTransaction;
    // The rule was seeded with type "T", for the state list "SP;" and the CFOP list "5101;5102;".
    // A request for type "R" finds it, so "T" covers both kinds of buyer.
    EXPECT_EQ(BuscaRegraICMS(tr, 12241, QStringLiteral("SP"), QStringLiteral("5102"), QStringLiteral("R"), QDate(2025, 3, 1)), 12251);
    // A state outside the list gives 0, the answer for no rule; the next line does the same with a
    // CFOP that is not listed.
    EXPECT_EQ(BuscaRegraICMS(tr, 12241, QStringLiteral("RJ"), QStringLiteral("5102"), QStringLiteral("R"), QDate(2025, 3, 1)), 0);
    EXPECT_EQ(BuscaRegraICMS(tr, 12241, QStringLiteral("SP"), QStringLiteral("5405"), QStringLiteral("R"), QDate(2025, 3, 1)), 0);
    // The quote and the condition after it must be compared as part of the CFOP's text. If they
    // were joined to the SQL, the condition would be true and rule 12251 would be returned instead
    // of 0.
    EXPECT_EQ(BuscaRegraICMS(tr, 12241, QStringLiteral("SP"), QStringLiteral("5102' or '1'='1"), QStringLiteral("R"), QDate(2025, 3, 1)), 0);
}

}  // namespace

// The items of a company under the Simples Nacional carry the CSOSN where
// the calculation left the CST empty; record 54 states it.
TEST_F(SintegraArquivo, SimplesItemsStateTheirCsosnInRecord54)
{
    // Changes April's two items without a commit; the generation uses the same transaction and
    // therefore sees them.
    testsupport::execute({"update MOV_NF_COMERCIO_ITEM set CD_SITUACAO_TRIBUTARIA = null, CD_CSOSN = '102'"
                          " where ID_NF_COMERCIO = 12303"});
    GeracaoSintegra g = geracao(4, testsupport::workFolder(QStringLiteral("sintegra-simples")));
    const ResultadoSintegra r = GeraArquivoSintegra(g);
    ASSERT_TRUE(r.criticas.isEmpty());
    const QList<QByteArray> itens = doTipo(confereLayoutSintegra(le(r.arquivo)), "54");
    ASSERT_FALSE(itens.isEmpty());
    for (const QByteArray& i : itens) {
        // Lines numbered from 991 on do not describe a product, as with the freight lines of June,
        // so the code is required only of the real items.
        if (i.mid(34, 3).toInt() < 991) {
            EXPECT_EQ(i.mid(31, 3), QByteArray("102")) << i.toStdString();
        }
    }
    // The preparation committed the change: the items get their CST back.
    testsupport::execute({"update MOV_NF_COMERCIO_ITEM set CD_CSOSN = null, CD_SITUACAO_TRIBUTARIA = case when PO_ALIQ_ICMS > 0"
                          " then '000' else '040' end where ID_NF_COMERCIO = 12303"});
    // The update above rebuilds the CST by the rule of itemSimples: 000 for a rate above zero and
    // 040 otherwise. Committing it leaves the seed as the other April tests expect it, whatever
    // order they run in.
    shared::mainConnection().IBTransaction.commit();
}
