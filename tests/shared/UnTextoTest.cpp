/*
 * Runs the text routines of shared/UnTexto.h against tables of input and expected output. Many
 * cases sit in a local array walked by one loop, with SCOPED_TRACE naming the row in a failure,
 * and a failed EXPECT lets the remaining rows run. Routines that take one text and return another
 * share the textRows table and are called through a function pointer. The configured person
 * category names are state that outlives a single test, so the tests that read or change them use
 * a fixture that puts the defaults back.
 */
#include "shared/UnTexto.h"

#include "platform/core/Abort.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(UnTexto, ExtraiCampo)
{
    // Fields are numbered from 1 and a text with n separators has n + 1 of them, so "a;b;" has an
    // empty third field and even the empty text has one field.
    struct Row {
        const char* name;
        const char* text;
        int field;
        const char* expected;
    };
    const Row rows[] = {
        {"first", "a;b;c", 1, "a"},
        {"last", "a;b;c", 3, "c"},
        {"empty_between", "a;;c", 2, ""},
        {"empty_after_last_separator", "a;b;", 3, ""},
        {"empty_text_has_one_field", "", 1, ""},
        {"no_separator", "abc", 1, "abc"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ExtraiCampo(QString::fromUtf8(row.text), row.field, QLatin1Char(';')),
                  QString::fromUtf8(row.expected));
    }

    // Numbers outside 1 to the field count are errors, not empty fields. The expected text is
    // nullptr here and must stay unread: the loop below compares only the error message.
    const Row missing[] = {
        {"past_the_end", "a;b;c", 4, nullptr},
        {"zero", "a;b;c", 0, nullptr},
        {"negative", "a;b;c", -1, nullptr},
        {"second_of_empty_text", "", 2, nullptr},
    };
    for (const Row& row : missing) {
        SCOPED_TRACE(row.name);
        try {
            ExtraiCampo(QString::fromUtf8(row.text), row.field, QLatin1Char(';'));
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Campo não encontrado."));
        }
    }
}

using TextRoutine = QString (*)(const QString&);

struct TextRow {
    const char* name;
    TextRoutine routine;
    const char16_t* text;
    const char16_t* expected;
};

// In the check digit rows the weights rise from 2 at the right: 12345 gives 5·2+4·3+3·4+2·5+1·6 =
// 50, remainder 6 by 11, so 6 is appended. A remainder of 10 appends 0, as 5·2 = 10 shows. For the
// bar code, an odd count of digits gains a leading zero and each pair becomes five letters: 123 is
// read as 01 and 23, giving BACCB and BDAAC between the angle brackets.
const TextRow textRows[] = {
    {"aspas", RemoveAspas, u"d'Água \"x\"", u"dÁgua x"},
    {"pontos", RemovePontos, u"1.234.567,8", u"1234567,8"},
    {"virgulas", RemoveVirgulas, u"1,2,3.4", u"123.4"},
    {"mascara_documento", RemoveMascaraDocumento, u"12.345.678/0001-90, ", u"12345678000190 "},
    {"troca_ponto_virgula", TrocaPontoVirgula, u"1.234,56", u"1,234.56"},
    {"barras_por_hifen", TrocaBarrasPorHifen, u"01/02\\2024", u"01-02-2024"},
    {"cifrao_keeps_following_blank", RemoveCifrao, u"R$ 10,00", u" 10,00"},
    {"cifrao_any_case", RemoveCifrao, u"total r$5", u"5"},
    {"cifrao_first_occurrence", RemoveCifrao, u"R$1 R$2", u"1 R$2"},
    {"cifrao_missing", RemoveCifrao, u"10,00", u"10,00"},
    {"cnpj", FormataCNPJCPF, u"12345678000190", u"12.345.678/0001-90"},
    {"cnpj_already_masked", FormataCNPJCPF, u"12.345.678/0001-90", u"12.345.678/0001-90"},
    {"cnpj_alphanumeric", FormataCNPJCPF, u"12ABC34501DE35", u"12.ABC.345/01DE-35"},
    {"cpf", FormataCNPJCPF, u"12345678901", u"123.456.789-01"},
    {"cpf_already_masked", FormataCNPJCPF, u"123.456.789-01", u"123.456.789-01"},
    {"cpf_surrounding_blanks", FormataCNPJCPF, u" 12345678901 ", u"123.456.789-01"},
    {"document_empty", FormataCNPJCPF, u"./-", u""},
    {"cep", FormataCEP, u"01310100", u"01310-100"},
    {"check_digit_example", AcrescentaDigitoVerificador, u"12345", u"123456"},
    {"check_digit_remainder_10_gives_0", AcrescentaDigitoVerificador, u"5", u"50"},
    {"check_digit_zero", AcrescentaDigitoVerificador, u"0", u"00"},
    // 1·2+2·9+3·8+4·7+5·6+6·5+7·4+8·3+9·2 = 202, remainder 4; the tenth digit is not weighted.
    {"check_digit_long_code_first_nine", AcrescentaDigitoVerificador, u"1234567891", u"12345678914"},
    {"check_digit_non_digit", AcrescentaDigitoVerificador, u"12a", u""},
    {"check_digit_minus", AcrescentaDigitoVerificador, u"-5", u""},
    {"barcode_odd_count_leading_zero", CodigoBarras2de5, u"123", u"<BACCBBDAAC>"},
    {"barcode_blanks_and_hyphens_ignored", CodigoBarras2de5, u"0 1-23", u"<BACCBBDAAC>"},
    {"barcode_nine_zero", CodigoBarras2de5, u"90", u"<ACBDA>"},
    {"barcode_empty", CodigoBarras2de5, u"", u"<>"},
};

// RemoveCifrao drops everything up to and including the first R$, in either case: "total r$5"
// leaves "5". FormataCNPJCPF discards an existing mask before applying its own, so text that is
// already formatted comes back the same.
TEST(UnTexto, TextRoutines)
{
    for (const TextRow& row : textRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.routine(QString::fromUtf16(row.text)), QString::fromUtf16(row.expected));
    }
}

TEST(UnTexto, RemoveCaractere)
{
    EXPECT_EQ(RemoveCaractere(QStringLiteral("a-b-c-"), QLatin1Char('-')), QStringLiteral("abc"));
    EXPECT_EQ(RemoveCaractere(QStringLiteral("Ação"), QChar(u'ç')), QStringLiteral("Aão"));
}

// The cut runs from the first delimiter to the last, both included, whatever lies between:
// "a#b#c#d" loses "#b#c#". A blank takes its place unless the cut starts the text. With fewer than
// two delimiters the text stays as it is.
TEST(UnTexto, RemoveTrechoDelimitado)
{
    struct Row {
        const char* name;
        const char* text;
        const char* expected;
    };
    const Row rows[] = {
        {"middle", "ab#cd#ef", "ab ef"},
        {"starts_with_delimiter", "#cd#ef", "ef"},
        {"first_to_last", "a#b#c#d", "a d"},
        {"ends_with_delimiter", "ab#cd#", "ab "},
        {"single_delimiter", "ab#cd", "ab#cd"},
        {"no_delimiter", "abcd", "abcd"},
        {"empty", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RemoveTrechoDelimitado(QLatin1Char('#'), QString::fromUtf8(row.text)),
                  QString::fromUtf8(row.expected));
    }
}

TEST(UnTexto, QuebraTextoEmLista)
{
    struct Row {
        const char* name;
        const char* text;
        QStringList expected;
    };
    const Row rows[] = {
        {"separated", "a;;b;;c", {"a", "b", "c"}},
        {"line_breaks_become_blanks", "linha 1\r\nmais;;linha 2", {"linha 1 mais", "linha 2"}},
        {"typed_line_break", "x#$D#$Ay", {"x y"}},
        {"trailing_separator_adds_no_line", "a;;b;;", {"a", "b"}},
        {"empty_line_between", "a;;;;b", {"a", "", "b"}},
        {"lone_line_feed_stays", "a\nb", {"a\nb"}},
        {"empty_text", "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The old line proves that the list is replaced, not appended to; the empty_text row
        // expects even that line to be gone.
        QStringList list{QStringLiteral("old line")};
        QuebraTextoEmLista(QString::fromUtf8(row.text), list);
        EXPECT_EQ(list, row.expected);
    }
}

class UnTextoCategoriaPessoa : public ::testing::Test {
protected:
    // The tests write through the reference that categoryNames() returns, so without this reset a
    // name set in one test would reach the next.
    void TearDown() override { shared::categoryNames() = shared::CategoryNames(); }
};

TEST_F(UnTextoCategoriaPessoa, DefaultsWhenNothingConfigured)
{
    struct Row {
        const char* key;
        const char16_t* expected;
    };
    // Keys match in any case but are not trimmed, and an unknown key gives an empty text. The
    // numbered keys run one ahead of their default names: OUTROS 2 is Segmento 1, OUTROS 9 is
    // Segmento 8, and OUTROS 10 is already unknown.
    const Row rows[] = {
        {"cliente", u"Cliente"},
        {"FORNECEDOR", u"Fornecedor"},
        {"Fabricante", u"Fabricante"},
        {"TRANSPORTADORA", u"Transportador"},
        {"nossa empresa", u"Nossa Zodurad"},
        {"FUNCIONARIO", u"Funcionário"},
        {"VENDEDOR", u"Vendedor"},
        {"OUTROS", u"Motorista"},
        {"OUTROS 2", u"Segmento 1"},
        {"outros 5", u"Segmento 4"},
        {"OUTROS 9", u"Segmento 8"},
        {"SITUACAO", u"Situação"},
        {"GRUPO", u"Grupo Financeiro"},
        {"SUPERVISOR", u"Supervisor"},
        {"OUTROS 10", u""},
        {" CLIENTE", u""},
        {"", u""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(NomeCategoriaPessoa(QString::fromUtf8(row.key)), QString::fromUtf16(row.expected));
    }
}

TEST_F(UnTextoCategoriaPessoa, ConfiguredNamesWinUnlessBlank)
{
    auto& names = shared::categoryNames();
    names.NomeCategoriaCliente = QStringLiteral("Sócio");
    names.NomeCategoriaOutros_3 = QStringLiteral(" Região ");
    // A name made only of blanks counts as not configured, so the default returns. Blanks around a
    // real name are kept, as " Região " shows.
    names.NomeCategoriaFornecedor = QStringLiteral("   ");
    EXPECT_EQ(NomeCategoriaPessoa(QStringLiteral("cliente")), QStringLiteral("Sócio"));
    EXPECT_EQ(NomeCategoriaPessoa(QStringLiteral("OUTROS 3")), QStringLiteral(" Região "));
    EXPECT_EQ(NomeCategoriaPessoa(QStringLiteral("FORNECEDOR")), QStringLiteral("Fornecedor"));
    EXPECT_EQ(NomeCategoriaPessoa(QStringLiteral("OUTROS 2")), QStringLiteral("Segmento 1"));
}

TEST(UnTexto, CodigoBarras2de5RefusesOtherCharacters)
{
    // Only blanks and hyphens are skipped among the non-digits tried here; a letter or a dot
    // raises the error instead of being dropped, which would encode a different number.
    EXPECT_THROW(CodigoBarras2de5(QStringLiteral("12a4")), platform::ConversionError);
    EXPECT_THROW(CodigoBarras2de5(QStringLiteral("12.34")), platform::ConversionError);
}

TEST(UnTexto, DecodificaUTF8)
{
    struct Row {
        const char* name;
        const char* bytes;
        const char16_t* expected;
    };
    // C3 A9 decodes as 3·64 + 41 = 233, the code of é. Decoding stops at the first broken or
    // unfinished sequence and returns what came before it. A hex escape in a C++ literal swallows
    // every hex digit that follows, so a new row must not put 0-9 or a-f straight after one.
    const Row rows[] = {
        {"two_bytes", "\xC3\xA9", u"é"},
        {"ascii", "Rua 1", u"Rua 1"},
        {"mixed", "S\xC3\xA3o Jos\xC3\xA9", u"São José"},
        {"three_bytes", "\xE2\x82\xAC 5", u"€ 5"},
        {"four_bytes", "ok \xF0\x9F\x98\x80!", u"ok \U0001F600!"},
        {"lead_alone", "\xC3", u""},
        {"cut_short_keeps_decoded", "ab\xE2\x82", u"ab"},
        {"four_bytes_cut_short", "x\xF0\x9F\x98", u"x"},
        {"bad_continuation_stops", "ab\xC3x\xC3\xA9", u"ab"},
        {"latin1_text_stops_at_accent", "S\xE3o", u"S"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // fromLatin1 turns each byte into one character of the same code, which is the form the
        // routine takes its bytes in.
        EXPECT_EQ(DecodificaUTF8(QString::fromLatin1(row.bytes)), QString::fromUtf16(row.expected));
    }
    // Characters that are not bytes come through as they are.
    EXPECT_EQ(DecodificaUTF8(QStringLiteral("a€b")), QStringLiteral("a€b"));
}

TEST(UnTexto, CharacterSetChecks)
{
    struct Row {
        const char* name;
        const char16_t* text;
        bool planilha;
        bool naoNumerico;
    };
    // The two checks are independent: the empty text passes both, while capitals and the listed
    // symbols pass the first and still count as non-numeric.
    const Row rows[] = {
        {"digits", u"0123456789", true, false},
        {"empty", u"", true, false},
        {"upper_and_symbols", u"ABC-1.2/3!$%*+", true, true},
        {"lower_case", u"abc", false, true},
        {"blank", u"A B", false, true},
        {"accented", u"AÇÃO", false, true},
        {"comma", u"1,5", false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString text = QString::fromUtf16(row.text);
        EXPECT_EQ(ValidaCaracteresPlanilha(text), row.planilha);
        EXPECT_EQ(ContemNaoNumerico(text), row.naoNumerico);
    }
}

TEST(UnTexto, CaracterValidoLote)
{
    // Backspace, tab and delete are accepted along with the printable set, whereas carriage return
    // and line feed are refused below. The trace prints the character's code because control
    // characters would not show.
    for (char16_t c : std::u16string(u"\b\t\x7f#*+-./0123456789:ABCXYZ")) {
        SCOPED_TRACE(int(c));
        EXPECT_TRUE(CaracterValidoLote(QChar(c)));
    }
    for (char16_t c : std::u16string(u"abz ,;_=\r\nÇé@")) {
        SCOPED_TRACE(int(c));
        EXPECT_FALSE(CaracterValidoLote(QChar(c)));
    }
}

TEST(EscapaLike, EscapaCoringasEAEscapa)
{
    // The backslash is the escape character, so one already in the text must be doubled, and only
    // once: doubling it after the wildcards were escaped would also double the backslashes just
    // added.
    EXPECT_EQ(EscapaLike(QStringLiteral("a%b_c\\d")), QStringLiteral("a\\%b\\_c\\\\d"));
    EXPECT_EQ(EscapaLike(QStringLiteral("abc")), QStringLiteral("abc"));
}

}  // namespace
