#include "shared/UnNumeros.h"

#include "platform/core/Abort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using platform::Decimal;

namespace {

struct RoundRow {
    const char* name;
    double value;
    int decimals;
    double expected;
};

// Only the first discarded digit of the binary value decides.
const RoundRow arredondaRows[] = {
    {"below_half", 2.344, 2, 2.34},
    {"later_digits_ignored", 2.3449, 2, 2.34},
    {"exact_half_up", 0.125, 2, 0.13},
    {"exact_half_up_tens", 10.125, 2, 10.13},
    {"digit_four_down", 0.124999, 2, 0.12},
    {"binary_just_below_half", 1.005, 2, 1.00},
    {"binary_just_below_half_2", 2.355, 2, 2.35},
    {"binary_just_above_exact", 2.3, 2, 2.30},
    {"integer_stays", 7, 0, 7},
    {"half_to_integer", 7.5, 0, 8},
    {"two_and_a_half", 2.5, 0, 3},
    {"four_decimals", 1.23456, 4, 1.2346},
    {"to_tens", 125, -1, 130},
    {"above_32_bit_scaled", 21474836.475, 2, 21474836.48},
    {"large_amount", 123456789.125, 2, 123456789.13},
    // Negative values go toward zero; a digit below five never moves them.
    {"negative_half", -2.345, 2, -2.34},
    {"negative_above_half", -2.346, 2, -2.34},
    {"negative_below_half", -2.344, 2, -2.34},
    {"negative_already_rounded", -2.34, 2, -2.34},
    {"negative_binary_below", -2.3, 2, -2.30},
    {"negative_integer", -7, 0, -7},
    {"negative_to_zero", -0.001, 2, 0},
};

TEST(Arredonda, RoundsOnTheFirstDiscardedDigit)
{
    for (const RoundRow& row : arredondaRows) {
        SCOPED_TRACE(row.name);
        const double r = Arredonda(row.value, row.decimals);
        EXPECT_EQ(r, row.expected);
        EXPECT_FALSE(std::signbit(r) && r == 0) << "negative zero";
        EXPECT_EQ(ArredondaValor(row.decimals, row.value), r);
    }
}

TEST(Arredonda, RefusesValuesBeyondTheFixedPoint)
{
    EXPECT_THROW(Arredonda(1e13, 2), std::overflow_error);
    EXPECT_THROW(Arredonda(-1e13, 2), std::overflow_error);
    EXPECT_THROW(Arredonda(std::nan(""), 2), std::overflow_error);
    EXPECT_EQ(Arredonda(900000000000.125, 2), 900000000000.13) << "the largest range still rounds";
}

// The commission split's and tax calculation's own examples.
const RoundRow arredondaValorRows[] = {
    {"sixth_up", 1.236, 2, 1.24},
    {"later_digits_ignored", 1.2349, 2, 1.23},
    {"five_up", 1.2351, 2, 1.24},
    {"binary_just_below_half", 2.355, 2, 2.35},
    // 1.235 is held as 1.23500000000000009..., just above the tie.
    {"binary_just_above_half", 1.235, 2, 1.24},
};

TEST(ArredondaValor, RoundsHalfUpOnTheHeldValue)
{
    for (const RoundRow& row : arredondaValorRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ArredondaValor(row.decimals, row.value), row.expected);
    }
}

struct TruncRow {
    const char* name;
    double value;
    int decimals;
    double truncaCasasDecimais;
};

const TruncRow truncRows[] = {
    {"cuts", 1.999, 2, 1.99},
    {"binary_below_kept", 2.3, 2, 2.3},
    {"four_places", 1.23456789, 4, 1.2345},
    {"integer", 7.9, 0, 7},
    {"negative_cuts_toward_zero", -1.999, 2, -1.99},
    {"negative_binary_below_kept", -2.3, 2, -2.3},
};

TEST(Truncamento, CutsTheMagnitudeAfterTheAddend)
{
    for (const TruncRow& row : truncRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TruncaCasasDecimais(row.value, row.decimals), row.truncaCasasDecimais);
        EXPECT_EQ(TruncaDecimais(row.decimals, row.value), row.truncaCasasDecimais);
    }

    struct {
        const char* name;
        double value;
        double expected;
    } const duasCasas[] = {
        {"cuts", 2.998, 2.99},
        // 2.999 + 0.001 is 3 (the binary 2.999 lies just above it): it carries over.
        {"addend_carries_over", 2.999, 3.00},
        {"addend_carries_over_2", 2.9999, 3.00},
        {"below_the_addend", 2.9989, 2.99},
        {"binary_below_kept", 2.3, 2.30},
        {"negative_whole_kept", -2.0, -2.00},
        {"negative_cuts_toward_zero", -2.998, -2.99},
    };
    for (const auto& row : duasCasas) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TruncaDuasCasas(row.value), row.expected);
    }
    EXPECT_THROW(TruncaCasasDecimais(1e12, 4), std::overflow_error);
}

// The exact forms give what the double forms give for every value the
// binary holds on the right side of its digits; where the binary value of a
// written amount misses a tie (1.005 is 1.00499...), the exact form rounds
// the amount as written.
TEST(ArredondamentoExato, MatchesTheDoubleFormsOnTheHeldValue)
{
    const struct {
        const char* value;
        int decimals;
    } rows[] = {
        {"2.344", 2},  {"2.3449", 2},  {"0.125", 2},   {"10.125", 2},  {"0.1249", 2},   {"2.3", 2},
        {"7", 0},      {"7.5", 0},     {"2.5", 0},     {"1.2346", 4},  {"1.235", 2},    {"1.236", 2},
        {"1.2351", 2}, {"2.998", 2},   {"2.999", 2},   {"2.9999", 2},  {"2.9989", 2},   {"1.999", 2},
        {"7.9", 0},    {"21474836.475", 2}, {"123456789.125", 2}, {"0.0049", 2}, {"0.005", 2},
        {"-2.345", 2}, {"-2.346", 2},  {"-2.344", 2},  {"-2.3", 2},    {"-7", 0},       {"-0.001", 2},
        {"-1.999", 2}, {"-2.998", 2},  {"-2", 2},      {"0", 2},       {"99.9999", 3},
    };
    const auto exact = [](double d) { return Decimal::fromDouble(d); };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.value) + " to " + std::to_string(row.decimals));
        const Decimal d = Decimal::fromSql(QString::fromLatin1(row.value));
        const double b = d.toDouble();
        EXPECT_EQ(Arredonda(d, row.decimals), exact(Arredonda(b, row.decimals)));
        EXPECT_EQ(ArredondaValor(row.decimals, d), exact(ArredondaValor(row.decimals, b)));
        EXPECT_EQ(TruncaDecimais(row.decimals, d), exact(TruncaDecimais(row.decimals, b)));
        EXPECT_EQ(TruncaCasasDecimais(d, row.decimals), exact(TruncaCasasDecimais(b, row.decimals)));
        EXPECT_EQ(TruncaDuasCasas(d), exact(TruncaDuasCasas(b)));
    }

    // The written amount, not its binary neighbour, decides.
    const struct {
        const char* value;
        int decimals;
        const char* exact;
        double binary;
    } ties[] = {
        {"1.005", 2, "1.01", 1.00},
        {"2.355", 2, "2.36", 2.35},
        {"2.675", 2, "2.68", 2.67},
        {"1.2345", 3, "1.235", 1.234},
    };
    for (const auto& row : ties) {
        SCOPED_TRACE(row.value);
        const Decimal d = Decimal::fromSql(QString::fromLatin1(row.value));
        EXPECT_EQ(Arredonda(d, row.decimals), Decimal::fromSql(QString::fromLatin1(row.exact)));
        EXPECT_EQ(Arredonda(d.toDouble(), row.decimals), row.binary);
    }
}

TEST(ValorConfere, AcceptsOneCentAroundTheRoundedProduct)
{
    struct {
        const char* name;
        double quantity, price, total;
        bool expected;
    } const rows[] = {
        {"exact", 1, 10, 10.00, true},
        {"cent_above", 1, 10, 10.01, true},
        {"two_cents_above", 1, 10, 10.02, false},
        {"cent_below", 1, 10, 9.99, true},
        {"two_cents_below", 1, 10, 9.98, false},
        // 2.5 x 3.99 = 9.975 rounds to 9.98 first.
        {"rounded_product_cent_below", 2.5, 3.99, 9.97, true},
        {"rounded_product_two_cents_below", 2.5, 3.99, 9.96, false},
        {"large", 1000, 12345.67, 12345670.00, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ValorConfere(row.quantity, row.price, row.total), row.expected);
    }
}

TEST(ExtraiValorTexto, ReadsDigitsAndCommas)
{
    struct {
        const char* name;
        const char* text;
        const char* expected;
    } const rows[] = {
        {"currency_and_thousands", "R$ 1.234,56", "1234.56"},
        {"minus_dropped", "-5,00", "5"},
        {"empty", "", "0"},
        {"letters_only", "abc", "0"},
        {"two_commas", "1,2,3", "0"},
        {"comma_only", ",", "0"},
        {"digits_in_text", "Total: 12 un", "12"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ExtraiValorTexto(QString::fromUtf8(row.text)), Decimal::fromSql(QString::fromUtf8(row.expected)));
    }
}

TEST(ConverteVariantInteiro, GivesTheDefaultForNullOrEmpty)
{
    struct {
        const char* name;
        QVariant value;
        int expected;
    } const rows[] = {
        {"null_field", QVariant(), -1},
        {"empty_text", QVariant(QString()), -1},
        {"blank_text", QVariant(QStringLiteral("  ")), -1},
        {"text", QVariant(QStringLiteral(" 42 ")), 42},
        {"integer", QVariant(7), 7},
        {"int64", QVariant(qint64(123456)), 123456},
        {"double_rounds", QVariant(12.6), 13},
        {"double_tie_to_even", QVariant(12.5), 12},
        {"zero_is_a_value", QVariant(0), 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ConverteVariantInteiro(row.value, -1), row.expected);
    }
    EXPECT_THROW(ConverteVariantInteiro(QVariant(QStringLiteral("12a")), -1), platform::ConversionError);
    EXPECT_THROW(ConverteVariantInteiro(QVariant(1e12), -1), platform::ConversionError);
}

TEST(IIf, ChoosesByTheCondition)
{
    EXPECT_EQ(IIfTexto(true, QStringLiteral("S"), QStringLiteral("N")), QStringLiteral("S"));
    EXPECT_EQ(IIfInteiro(false, 1, 2), 2);
    EXPECT_EQ(IIfVariante(false, QVariant(1), QVariant()), QVariant());
}

TEST(Mascaras, ByNumberAndByFieldTag)
{
    shared::DisplayMasks& masks = shared::displayMasks();
    const shared::DisplayMasks saved = masks;
    masks = {QStringLiteral("#,##0.00"), QStringLiteral("#,##0.000"), QStringLiteral("0.0")};
    EXPECT_EQ(RetornaMascara(1), QStringLiteral("#,##0.00"));
    EXPECT_EQ(RetornaMascara(2), QStringLiteral("#,##0.000"));
    EXPECT_EQ(RetornaMascara(3), QStringLiteral("0.0"));
    EXPECT_EQ(RetornaMascara(4), QString());
    EXPECT_EQ(RetornaMascara(0), QString());

    EXPECT_EQ(shared::maskForField(true, 1, masks), std::optional<QString>(masks.sMascaraValor));
    EXPECT_EQ(shared::maskForField(true, 2, masks), std::optional<QString>(masks.sMascaraQuantidade));
    EXPECT_EQ(shared::maskForField(true, 3, masks), std::nullopt) << "service quantities are not set by tag";
    EXPECT_EQ(shared::maskForField(true, 0, masks), std::nullopt);
    EXPECT_EQ(shared::maskForField(false, 1, masks), std::nullopt) << "integer and text fields are left alone";
    masks = saved;
}

struct MaskRow {
    const char* name;
    double value;
    const char* mask;
    const char* expected;
};

const MaskRow maskRows[] = {
    {"amount", 1234.567, "#,##0.00", "1.234,57"},
    {"millions", 1234567.891, "#,##0.00", "1.234.567,89"},
    {"exact_half_away", 0.125, "#,##0.00", "0,13"},
    {"binary_below_half", 1.005, "#,##0.00", "1,00"},
    {"negative", -1234.5, "#,##0.00", "-1.234,50"},
    {"negative_rounds_to_zero", -0.001, "#,##0.00", "0,00"},
    {"zero", 0, "#,##0.00", "0,00"},
    {"quantity_four_places", 2.5, "###,##0.0000", "2,5000"},
    {"optional_decimals", 1.5, "0.##", "1,5"},
    {"optional_decimals_none", 1, "0.##", "1"},
    {"carry_into_thousands", 999.5, "#,##0", "1.000"},
    {"half_away_negative", -2.5, "0", "-3"},
    {"leading_zeros", 42, "00000", "00042"},
    {"hash_zero_is_empty", 0, "#", ""},
    {"no_integer_places", 12.5, ".00", "12,50"},
    {"literal_prefix", 10, "R$ #,##0.00", "R$ 10,00"},
    {"quoted_literal", 3, "0 \"un.\"", "3 un."},
    {"negative_section", -5, "#,##0.00;(#,##0.00);\"zero\"", "(5,00)"},
    {"zero_section", 0.001, "#,##0.00;(#,##0.00);\"zero\"", "zero"},
    {"empty_negative_section", -5, "0.0;;\"-\"", "-5,0"},
    {"general_form", 1234.5, "", "1234,5"},
};

TEST(Mascaras, FormatsValuesWithTheMask)
{
    for (const MaskRow& row : maskRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shared::formatMasked(row.value, QString::fromUtf8(row.mask)), QString::fromUtf8(row.expected));
    }
    // A fixed-point value is written from its exact digits.
    EXPECT_EQ(shared::formatMasked(Decimal::fromSql(QStringLiteral("2.345")), QStringLiteral("#,##0.00")),
              QStringLiteral("2,35"));
    EXPECT_EQ(shared::formatMasked(Decimal::fromSql(QStringLiteral("-1234567.8915")), QStringLiteral("#,##0.000")),
              QStringLiteral("-1.234.567,892"));
    EXPECT_EQ(shared::formatMasked(Decimal::fromSql(QStringLiteral("-0.0049")), QStringLiteral("0.00")),
              QStringLiteral("0,00"));
}

}  // namespace

#include "platform/db/DataSet.h"

namespace {

TEST(AplicaMascarasDataSource, DecimalFieldsTakeTheMaskOfTheirTag)
{
    shared::DisplayMasks saved = shared::displayMasks();
    shared::displayMasks() = {QStringLiteral("#,##0.00"), QStringLiteral("#,##0.000"), QStringLiteral("0.0")};
    platform::db::DataSet ds;
    using platform::db::FieldType;
    ds.addField({.name = QStringLiteral("VL"), .type = FieldType::Numeric, .tag = 1});
    ds.addField({.name = QStringLiteral("QT"), .type = FieldType::Double, .tag = 2});
    ds.addField({.name = QStringLiteral("ID"), .type = FieldType::Integer, .tag = 1});
    ds.addField({.name = QStringLiteral("PO"), .type = FieldType::Numeric, .displayFormat = QStringLiteral("0.00%"), .tag = 0});
    platform::db::DataSource source;
    source.setDataSet(&ds);
    AplicaMascarasDataSource(source);
    EXPECT_EQ(ds.fieldDef(QStringLiteral("VL")).displayFormat, QStringLiteral("#,##0.00"));
    EXPECT_EQ(ds.fieldDef(QStringLiteral("VL")).editFormat, QStringLiteral("#,##0.00"));
    EXPECT_EQ(ds.fieldDef(QStringLiteral("QT")).displayFormat, QStringLiteral("#,##0.000"));
    EXPECT_TRUE(ds.fieldDef(QStringLiteral("ID")).displayFormat.isEmpty()) << "integers keep no mask";
    EXPECT_EQ(ds.fieldDef(QStringLiteral("PO")).displayFormat, QStringLiteral("0.00%")) << "other tags are left alone";
    shared::displayMasks() = saved;
}

// Prices from a typed total and quantity discounts round to what the
// value mask shows; with no mask the fixed point's four places.
TEST(CasasDecimaisMascara, PrimeiraSecao)
{
    const std::pair<const char*, int> casos[] = {{"###,##0.00", 2}, {"#,##0.000;-#,##0.000", 3}, {"#,##0", 0},
                                                 {"", 4},           {"0.000000", 4},             {"#,##0.0#", 2}};
    for (const auto& [mascara, casas] : casos)
        EXPECT_EQ(CasasDecimaisMascara(QString::fromLatin1(mascara)), casas) << mascara;
}

}  // namespace
