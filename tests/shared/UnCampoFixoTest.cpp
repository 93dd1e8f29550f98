#include "shared/UnCampoFixo.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Fields go byte for byte into bank and tax files: every row compares the
// whole field, blanks and zeros included.

using TextWidthRoutine = QString (*)(const QString&, int);

struct PadRow {
    const char* name;
    TextWidthRoutine routine;
    const char16_t* text;
    int width;
    const char16_t* expected;
};

const PadRow padRows[] = {
    {"zeros_short_is_left_filled", CompletaZerosEsquerda, u"123", 5, u"00123"},
    {"zeros_long_keeps_low_order", CompletaZerosEsquerda, u"123456", 4, u"3456"},
    {"zeros_empty_is_all_zeros", CompletaZerosEsquerda, u"", 3, u"000"},
    {"zeros_minus_sign_padded_as_is", CompletaZerosEsquerda, u"-5", 4, u"00-5"},
    {"zeros_trims_first", CompletaZerosEsquerda, u"  12\t", 4, u"0012"},
    {"zeros_exact_width", CompletaZerosEsquerda, u"1234", 4, u"1234"},
    {"zeros_width_zero", CompletaZerosEsquerda, u"123", 0, u""},
    {"zeros_width_negative", CompletaZerosEsquerda, u"123", -3, u""},
    {"left_blanks_short", CompletaEspacosEsquerda, u"ABC", 5, u"  ABC"},
    {"left_blanks_long_keeps_end", CompletaEspacosEsquerda, u"ABCDE", 3, u"CDE"},
    {"left_blanks_trims_first", CompletaEspacosEsquerda, u" AB ", 4, u"  AB"},
    {"left_blanks_width_zero", CompletaEspacosEsquerda, u"ABC", 0, u""},
    {"right_text_keeps_leading_blank", CompletaEspacosDireitaTexto, u" AB", 5, u" AB  "},
    {"right_text_cuts", CompletaEspacosDireitaTexto, u"ABCDEF", 3, u"ABC"},
    {"right_text_empty", CompletaEspacosDireitaTexto, u"", 2, u"  "},
    {"right_text_width_negative", CompletaEspacosDireitaTexto, u"AB", -1, u""},
};

TEST(UnCampoFixo, PadsAndCutsTextFields)
{
    for (const PadRow& row : padRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.routine(QString::fromUtf16(row.text), row.width), QString::fromUtf16(row.expected));
    }
}

struct VariantRow {
    const char* name;
    QVariant value;
    int width;
    const char16_t* expected;
};

TEST(UnCampoFixo, CompletaEspacosDireitaConvertsTrimsAndPads)
{
    const VariantRow rows[] = {
        {"null_is_blanks", QVariant(), 3, u"   "},
        {"long_is_cut", QVariant(QStringLiteral("ABC")), 2, u"AB"},
        {"short_is_blank_filled", QVariant(QStringLiteral("AB")), 4, u"AB  "},
        {"trimmed_before_padding", QVariant(QStringLiteral("\t AB \r\n")), 4, u"AB  "},
        {"cut_from_untrimmed_text", QVariant(QStringLiteral("  ABC")), 2, u"  "},
        {"accents_kept", QVariant(QStringLiteral("Ação")), 6, u"Ação  "},
        {"integer", QVariant(42), 4, u"42  "},
        {"float_decimal_comma", QVariant(1.5), 5, u"1,5  "},
        {"date_dd_mm_yyyy", QVariant(QDate(2024, 3, 5)), 12, u"05/03/2024  "},
        {"width_zero", QVariant(QStringLiteral("AB")), 0, u""},
        {"null_width_zero", QVariant(), 0, u""},
    };
    for (const VariantRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CompletaEspacosDireita(row.value, row.width), QString::fromUtf16(row.expected));
    }
}

TEST(UnCampoFixo, ReplicaTexto)
{
    EXPECT_EQ(ReplicaTexto(QStringLiteral("ab"), 3), QStringLiteral("ababab"));
    EXPECT_EQ(ReplicaTexto(QStringLiteral("ab"), 0), QString());
    EXPECT_EQ(ReplicaTexto(QStringLiteral("ab"), -2), QString());
}

using TextRoutine = QString (*)(const QString&);

struct CleanRow {
    const char* name;
    TextRoutine routine;
    const char16_t* text;
    const char16_t* expected;
};

const CleanRow cleanRows[] = {
    {"accents_example", RemoveAcentos, u"São Paulo & Cia", u"Sao Paulo e Cia"},
    {"accents_whole_table", RemoveAcentos,
     u"°óòõôöºáàãâäªéèêë&íìîïúùûüýÿçñÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÕÔÖÚÙÛÜÝŸÇÑ\"<>",
     u"oooooooaaaaaaeeeeeiiiiuuuuyycnAAAAAEEEEIIIIOOOOOUUUUYYCN ()"},
    {"accents_apostrophe_kept", RemoveAcentos, u"Espigão D'Oeste", u"Espigao D'Oeste"},
    {"accents_other_characters_kept", RemoveAcentos, u"ß€ x-1", u"ß€ x-1"},
    {"specials_all_removed_and_trimmed", RemoveCaracteresEspeciais,
     u"  a<>!@#$%¨&*()_+={}[]?;:,|\"~^´`æÆø£Øƒªº¿®½¼ßµþýÝ-./b  ", u"ab"},
    {"specials_address", RemoveCaracteresEspeciais, u"Rua 7, nº 10 - Centro", u"Rua 7 n 10  Centro"},
    {"specials_keep_letters_and_apostrophe", RemoveCaracteresEspeciais, u"Ação d'Oeste", u"Ação d'Oeste"},
    {"import_city", NormalizaTextoImportacao, u"São João d'Aliança", u"SAO JOAO D´ALIANCA"},
    // Letters that also stand for DOS-era bytes are replaced once, by their own plain form.
    {"import_letters_replaced_once", NormalizaTextoImportacao, u"ÇÖäâàêé", u"COAAAEE"},
    {"import_dos_bytes_read_as_1252", NormalizaTextoImportacao, u"SÆO CONCEI‡ÆO", u"SAO CONCEICAO"},
    {"import_degree_signs", NormalizaTextoImportacao, u"1º 2° 3ª", u"1. 2. 3."},
    {"import_uppercases_ascii_only", NormalizaTextoImportacao, u"piñon", u"PIñON"},
    {"digits", ApenasDigitos, u"12.345-6", u"123456"},
    {"digits_ascii_only", ApenasDigitos, u"a1\u06632", u"12"},
    {"digits_extrai", ExtraiDigitos, u"(11) 5555-1234", u"1155551234"},
    {"digits_somente", SomenteNumeros, u"R$ 1,50", u"150"},
    {"letters_numbers_drop_lower_case", SomenteLetrasNumeros, u"Ab-12cZ Ç", u"A12Z"},
    {"no_blanks_or_controls", RemoveBrancos, u"a b\tc\r\nd\u007fe", u"abcde"},
    {"line_breaks_crlf_twice", RemoveQuebrasLinha, u"\r\n\r\n", u"  "},
    {"line_breaks_mixed", RemoveQuebrasLinha, u"a\r\nb\nc\rd\r\r\ne", u"a bc\rd\r e"},
    {"zeros_left", RemoveZerosEsquerda, u"000120", u"120"},
    {"zeros_only", RemoveZerosEsquerda, u"0000", u""},
    {"zeros_and_other_characters_before", RemoveZerosEsquerda, u" -0012a", u"12a"},
    {"zeros_at_most_20", RemoveZerosEsquerda, u"001234567890123456789012345", u"12345678901234567890"},
    {"phone_area_code_with_zero", FormataTelefoneXML, u"(011) 1234-5678", u"1112345678"},
    {"phone_too_short", FormataTelefoneXML, u"0800", u""},
    {"phone_double_zero_loses_one", FormataTelefoneXML, u"0011 2345", u"0112345"},
    {"phone_six_digits", FormataTelefoneXML, u"123456", u"123456"},
    {"phone_five_digits", FormataTelefoneXML, u"12345", u""},
    {"phone_cut_to_14", FormataTelefoneXML, u"+55 (11) 98765-4321 r. 123", u"55119876543211"},
};

TEST(UnCampoFixo, CleansCharacters)
{
    for (const CleanRow& row : cleanRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.routine(QString::fromUtf16(row.text)), QString::fromUtf16(row.expected));
    }
}

TEST(UnCampoFixo, RemoveBrancosDropsNullCharacters)
{
    const QString text = QStringLiteral("a") + QChar(0) + QStringLiteral("b") + QChar(0);
    EXPECT_EQ(RemoveBrancos(text), QStringLiteral("ab"));
}

TEST(UnCampoFixo, EhDigito)
{
    EXPECT_TRUE(EhDigito(QStringLiteral("5a")));
    EXPECT_FALSE(EhDigito(QStringLiteral("a5")));
    EXPECT_FALSE(EhDigito(QString()));
}

}  // namespace
