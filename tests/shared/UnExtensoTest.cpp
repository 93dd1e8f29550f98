/*
 * Checks the spelling out of amounts of money in Portuguese through ValorPorExtenso, and of one
 * three-digit group through ExtensoCentena. Accepted amounts run through a shared table and must
 * put no message in Script, while refused ones must give an empty string and exactly one message.
 * Script keeps its record between calls, so it is cleared before the calls whose messages are
 * checked.
 */
#include "shared/UnExtenso.h"

#include "platform/core/Messages.h"

#include <gtest/gtest.h>


namespace {

using platform::ui::Script;

// Decimal is built from text, so an amount such as 1.005 reaches the function exactly; a binary
// double would hold a neighbouring value and could tip the half-cent rows the other way.
platform::Decimal v(const char* sql) { return platform::Decimal::fromSql(QString::fromLatin1(sql)); }

struct ValorRow {
    const char* name;
    platform::Decimal valor;
    const char* expected;
};

// The singular depends on the whole amount: 1.00 gives Um Real, but 1001.00 gives Um Mil, Um
// Reais. The full stop belongs to the one-centavo ending alone, as 0.01 and 1.01 show against
// 0.50.
const ValorRow valorRows[] = {
    {"um_real", v("1.00"), "Um Real"},
    {"dois_reais", v("2.00"), "Dois Reais"},
    {"cem", v("100.00"), "cem Reais"},
    {"um_mil", v("1000.00"), "Um Mil Reais"},
    {"thousands_units_and_cents", v("1234.56"), "Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta e Seis Centavos"},
    {"one_centavo_with_period", v("0.01"), "Um Centavo."},
    {"cents_only", v("0.50"), "Cinquenta Centavos"},
    {"thousands_and_one_centavo", v("21000.01"), "Vinte e Um Mil Reais, e Um Centavo."},
    {"largest", v("999999.99"),
     "Novecentos e Noventa e Nove Mil, Novecentos e Noventa e Nove Reais, e Noventa e Nove Centavos"},
    {"singular_real_only_without_thousands", v("1001.00"), "Um Mil, Um Reais"},
    {"ten_and_ten", v("10.10"), "Dez Reais, e Dez Centavos"},
    {"real_and_centavo", v("1.01"), "Um Real, e Um Centavo."},
    {"teens", v("115.15"), "Cento e Quinze Reais, e Quinze Centavos"},
    {"cem_mil", v("100000.00"), "cem Mil Reais"},
    {"hundreds_with_units", v("101.00"), "Cento e Um Reais"},
    {"tens_and_hundreds_of_thousands", v("340020.00"), "Trezentos e Quarenta Mil, Vinte Reais"},
    // No " e " after "Mil, " before a units group below ten, with or without centavos.
    {"thousands_and_small_units_with_cents", v("1005.50"), "Um Mil, Cinco Reais, e Cinquenta Centavos"},
    {"thousands_and_small_units", v("1005.00"), "Um Mil, Cinco Reais"},
    // Cents are rounded half up on the exact amount.
    {"rounds_to_zero", v("0.004"), ""},
    {"zero", v("0.0"), ""},
    {"half_cent_rounds_up", v("0.005"), "Um Centavo."},
    {"half_rounds_up", v("0.125"), "Treze Centavos"},
    {"below_half_rounds_down", v("1.0049"), "Um Real"},
    {"typed_half_cent_is_exact", v("1.005"), "Um Real, e Um Centavo."},
    {"below_half_2_6749", v("2.6749"), "Dois Reais, e Sessenta e Sete Centavos"},
    {"rounds_into_next_real", v("1.999"), "Dois Reais"},
};

TEST(UnExtenso, ValorPorExtenso)
{
    Script::clearShown();
    for (const ValorRow& row : valorRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ValorPorExtenso(row.valor), QString::fromUtf8(row.expected));
    }
    EXPECT_TRUE(Script::shown().empty());
}

TEST(UnExtenso, OutOfRangeShowsMessageAndGivesNothing)
{
    const QString message = QStringLiteral(
        "O valor está fora do intervalo permitido.O número deve ser maior ou igual a zero e menor que "
        "999.999,99. Se não for corrigido o número não será escrito por extenso.");
    // The limits apply before rounding: 999999.9901 would round to the accepted 999999.99 and
    // -0.001 to zero, yet both are refused.
    const struct {
        const char* name;
        platform::Decimal valor;
    } rows[] = {
        {"one_million", v("1000000.00")},
        {"just_above_largest", v("999999.995")},
        {"a_ten_thousandth_above_largest", v("999999.9901")},
        {"negative", v("-1.00")},
        {"tiny_negative", v("-0.001")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Script::clearShown();
        EXPECT_EQ(ValorPorExtenso(row.valor), QString());
        // The size is asserted, not just expected, because front() on an empty list is undefined.
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown().front().text, message);
        EXPECT_EQ(Script::shown().front().icon, platform::ui::Icon::None);
        EXPECT_NE(Script::shown().front().title, platform::ui::defaultTitle());
    }
    Script::clearShown();
}

TEST(UnExtenso, ExtensoCentena)
{
    // The input is three digits padded with zeros. Exactly 100 gives cem, whereas 101 takes Cento
    // e; 000 gives an empty string, and 015 takes the teen's own word with nothing for the
    // hundreds.
    const struct {
        const char* digits;
        const char* expected;
    } rows[] = {
        {"123", "Cento e Vinte e Tres"},
        {"110", "Cento e Dez"},
        {"100", "cem"},
        {"015", "Quinze"},
        {"040", "Quarenta"},
        {"000", ""},
        {"001", "Um"},
        {"010", "Dez"},
        {"011", "Onze"},
        {"019", "Dezenove"},
        {"101", "Cento e Um"},
        {"114", "Cento e Quatorze"},
        {"200", "Duzentos"},
        {"999", "Novecentos e Noventa e Nove"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.digits);
        EXPECT_EQ(ExtensoCentena(QString::fromLatin1(row.digits)), QString::fromUtf8(row.expected));
    }
}

}  // namespace
