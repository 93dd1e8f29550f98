/*
 * Pins the exact strings that go into fiscal XML (cleaned text, rounded numbers, dates, digits and
 * the time-zone offset) along with the ICMS rate between two states. Most of it passes literal
 * input to a function and compares the result, with no database. The time-zone part differs:
 * RetornaFusoHorarioXML takes no argument, so each case first writes its zone and daylight flag to
 * TAB_PARAMETRO and then asks for the offset.
 */
#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnTextoXML.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using testsupport::dec;

TEST(TextoXML, FreeTextIsCleanedToTheSafeSet)
{
    struct Caso {
        QString entrada;
        QString saida;
    };
    // A CR LF pair turns into one semicolon, a lone LF vanishes and a lone CR turns into a blank,
    // so the pair has to be recognised before its characters are treated singly. Trimming comes
    // after replacement: "€ß" and a tab become three blanks and then an empty string. Blanks
    // inside the text are not collapsed.
    const Caso casos[] = {
        {QStringLiteral("Ação & Cia <Ltda>"), QStringLiteral("Acao e Cia (Ltda)")},
        {QStringLiteral("linha 1\r\nlinha 2"), QStringLiteral("linha 1;linha 2")},
        {QStringLiteral("linha 1\nlinha 2"), QStringLiteral("linha 1linha 2")},
        {QStringLiteral("a\rb"), QStringLiteral("a b")},
        {QStringLiteral("Nº 5, 1ª via"), QStringLiteral("No 5, 1a via")},
        {QStringLiteral("Straße"), QStringLiteral("Stra e")},
        {QStringLiteral("R$ 5€\t\u00A0x"), QStringLiteral("R$ 5   x")},
        {QStringLiteral("O'Brien \"x\""), QStringLiteral("O Brien  x")},
        {QStringLiteral("   "), QString()},
        {QStringLiteral("€ß\t"), QString()},
        {QStringLiteral("  a  b  "), QStringLiteral("a  b")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TratarTextoXML(c.entrada), c.saida) << c.entrada.toStdString();
}

// Accents, ordinals and line breaks follow the same rules as in TratarTextoXML, but "&" does not
// become "e", nor "<" and ">" brackets. The returned text therefore still holds raw markup
// characters.
TEST(TextoXML, NFeTextKeepsWhatTheLayoutTakesForTheWriterToEscape)
{
    struct Caso {
        QString entrada;
        QString saida;
    };
    const Caso casos[] = {
        // Quotes, markup characters and "§" stay, with no blanks in their place.
        {QStringLiteral("Onde se lê \"caixa\", leia-se 'pacote'"), QStringLiteral("Onde se le \"caixa\", leia-se 'pacote'")},
        {QStringLiteral("Ação & Cia <Ltda>"), QStringLiteral("Acao & Cia <Ltda>")},
        {QStringLiteral("art. 5º, § 2º"), QStringLiteral("art. 5o, § 2o")},
        {QStringLiteral("linha 1\r\nlinha 2\nfim"), QStringLiteral("linha 1;linha 2fim")},
        // Outside the layout's characters: a blank.
        {QStringLiteral("5€\tx"), QStringLiteral("5  x")},
        {QStringLiteral("  a  b  "), QStringLiteral("a  b")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TratarTextoNFe(c.entrada), c.saida) << c.entrada.toStdString();
}

TEST(TextoXML, NumbersDatesAndDigits)
{
    EXPECT_EQ(FormatarNumeroXML(2, dec("1234.5")), QStringLiteral("1234.50"));
    EXPECT_EQ(FormatarNumeroXML(4, dec("0")), QStringLiteral("0.0000"));
    // A half rounds away from zero: 0.125 gives 0.13 and, below, -0.125 gives -0.13. The negative
    // case passes a plain double, which holds -0.125 exactly, so the tie is a real one.
    EXPECT_EQ(FormatarNumeroXML(2, dec("0.125")), QStringLiteral("0.13"));
    EXPECT_EQ(FormatarNumeroXML(2, dec("-2.5")), QStringLiteral("-2.50"));
    EXPECT_EQ(FormatarNumeroXML(2, -0.125), QStringLiteral("-0.13"));
    EXPECT_EQ(FormatarNumeroXML(3, dec("1234567.0005")), QStringLiteral("1234567.001"));
    EXPECT_EQ(FormatarDataXML(QDate(2024, 3, 5)), QStringLiteral("2024-03-05"));
    EXPECT_EQ(SomenteNumerosNFe(QStringLiteral("  12.345-6 ")), QStringLiteral("123456"));
}

TEST(AliquotaICMSUF, FixedRulesByStateAndDate)
{
    struct Caso {
        const char* origem;
        const char* destino;
        QDate data;
        const char* taxa;
    };
    // A new rate applies from its first day: PR gives 19 on 17 March 2024 and 19.5 on the 18th.
    // Direction counts, as SP to BA gives 7 and BA to SP 12. Lowercase "sp" gives 0, so codes must
    // come in capitals.
    const Caso casos[] = {
        {"PR", "PR", QDate(2024, 3, 17), "19"},   {"PR", "PR", QDate(2024, 3, 18), "19.5"},
        {"GO", "GO", QDate(2024, 3, 31), "17"},   {"GO", "GO", QDate(2024, 4, 1), "19"},
        {"RO", "RO", QDate(2024, 1, 12), "19.5"}, {"MA", "MA", QDate(2025, 2, 22), "22"},
        {"SP", "SP", QDate(2024, 1, 1), "18"},    {"SP", "BA", QDate(2024, 1, 1), "7"},
        {"BA", "SP", QDate(2024, 1, 1), "12"},    {"BA", "PE", QDate(2024, 1, 1), "12"},
        {"SP", "RJ", QDate(2024, 1, 1), "12"},    {"EX", "SP", QDate(2024, 1, 1), "0"},
        {"SP", "EX", QDate(2024, 1, 1), "0"},     {"", "", QDate(2024, 1, 1), "0"},
        {"sp", "sp", QDate(2024, 1, 1), "0"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RetornaAliquotaICMSUF(QString::fromLatin1(c.origem), QString::fromLatin1(c.destino), c.data), dec(c.taxa))
            << c.origem << "->" << c.destino << " " << c.data.toString(Qt::ISODate).toStdString();
}

class FusoHorarioXML : public testsupport::DatabaseSuite {};

TEST_F(FusoHorarioXML, OffsetFollowsTheDaylightFlagAndTheZone)
{
    struct Caso {
        int zona;
        const char* verao;
        QString offset;
    };
    const Caso casos[] = {
        {-284, "N", QStringLiteral("-03:00")},  // the option's code as stored
        {-285, "N", QStringLiteral("-04:00")},
        {-285, "S", QStringLiteral("-03:00")},
        {-283, "S", QStringLiteral("-01:00")},
    };
    for (const Caso& c : casos) {
        // The update has no where clause and sets both columns, so no case depends on the one
        // before. Flag S moves the offset by one hour: zone -285 gives -04:00 with N and -03:00
        // with S.
        testsupport::execute({QStringLiteral("update TAB_PARAMETRO set ID_FUSO_HORARIO = %1, ST_HORARIO_DE_VERAO = '%2'")
                                  .arg(c.zona)
                                  .arg(QLatin1String(c.verao))});
        EXPECT_EQ(RetornaFusoHorarioXML(), c.offset) << c.zona << c.verao;
    }
    // A zone with daylight saving on that is none of the three: no offset.
    testsupport::execute({QStringLiteral("insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)"
                                         " values (-99077, 77, '-05:00', 'Acre')"),
                          QStringLiteral("update TAB_PARAMETRO set ID_FUSO_HORARIO = -99077, ST_HORARIO_DE_VERAO = 'S'")});
    EXPECT_EQ(RetornaFusoHorarioXML(), QString());
}

}  // namespace
