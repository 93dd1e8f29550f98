/*
 * Checks a fixed-point decimal that counts ten-thousandths in a signed 64-bit integer, and a
 * conversion of date patterns to Qt's syntax. Most tests loop over a constant table and trace the
 * row name, so a failure says which case broke. Rows mostly state the expected value in raw units,
 * which keeps rounding at the fourth place visible. Range limits, division by zero and unusable
 * input are checked apart from the tables, through the exception each one throws.
 */
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/core/Format.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <stdexcept>

using platform::Decimal;
using Rounding = platform::Decimal::Rounding;

namespace {

// One unit is 0.0001, so this limit stands for 922337203685477.5807.
constexpr std::int64_t kMaxUnits = std::numeric_limits<std::int64_t>::max();

// Shared by both text parsers. When valid is false the parser must return no value, and units is
// not looked at.
struct TextRow {
    const char* name;
    const char* text;
    bool valid;
    std::int64_t units;
};

// The comma marks decimals and the point may only separate groups of three digits, so "1.5" is
// refused rather than read as 15 or 1,5. A fifth decimal is rounded: "0,00005" is half a unit and
// becomes 1, while "0,000049" is 0.49 of a unit and becomes 0.
const TextRow brazilianRows[] = {
    {"plain", "1234,56", true, 12345600},
    {"thousands", "1.234.567,8", true, 12345678000},
    {"negative", "-0,5", true, -5000},
    {"plus_and_blanks", " +7 ", true, 70000},
    {"comma_first", ",25", true, 2500},
    {"comma_last", "3,", true, 30000},
    {"fifth_decimal_rounds_half_up", "0,00005", true, 1},
    {"fifth_decimal_below_half", "0,000049", true, 0},
    {"negative_rounds_away", "-0,00005", true, -1},
    {"largest", "922.337.203.685.477,5807", true, kMaxUnits},
    {"beyond_largest", "922337203685477,5808", false, 0},
    {"sql_point_is_grouping", "1.5", false, 0},
    {"bad_grouping", "12.34,5", false, 0},
    {"two_commas", "1,2,3", false, 0},
    {"empty", "", false, 0},
    {"sign_only", "-", false, 0},
    {"letters", "12a", false, 0},
};

TEST(Decimal, ParsesBrazilianText)
{
    for (const TextRow& row : brazilianRows) {
        SCOPED_TRACE(row.name);
        const auto d = Decimal::parseBrazilian(QString::fromUtf8(row.text));
        // ASSERT leaves the whole test on a mismatch, so the dereference below never meets an
        // empty result; the remaining rows are then not run.
        ASSERT_EQ(d.has_value(), row.valid);
        if (row.valid) {
            EXPECT_EQ(d->units(), row.units);
        }
    }
    // The throwing counterpart of parseBrazilian: text that cannot be read raises an exception
    // instead of giving an empty result.
    EXPECT_THROW(Decimal::fromBrazilian(QStringLiteral("x")), platform::ConversionError);
}

const TextRow sqlRows[] = {
    {"plain", "1234.5678", true, 12345678},
    {"negative_integer", "-3", true, -30000},
    {"point_first", ".5", true, 5000},
    {"comma_refused", "1,5", false, 0},
    {"grouping_refused", "1.234.5", false, 0},
};

TEST(Decimal, ParsesSqlText)
{
    for (const TextRow& row : sqlRows) {
        SCOPED_TRACE(row.name);
        const auto d = Decimal::parseSql(QString::fromUtf8(row.text));
        ASSERT_EQ(d.has_value(), row.valid);
        if (row.valid) {
            EXPECT_EQ(d->units(), row.units);
        }
    }
}

// The decimals and thousands fields affect only the Brazilian text. The SQL text keeps all
// significant places and drops trailing zeros.
struct FormatRow {
    const char* name;
    std::int64_t units;
    int decimals;
    bool thousands;
    const char* brazilian;
    const char* sql;
};

// 12350 units are 1.2350, a tie at two places, so the display gives 1,24 while SQL keeps 1.235. A
// value that rounds to zero loses its minus sign: -40 units show as 0,00.
const FormatRow formatRows[] = {
    {"thousands", 12345678900, 2, true, "1.234.567,89", "1234567.89"},
    {"below_half_rounds_down", 12345, 2, true, "1,23", "1.2345"},
    {"tie_rounds_up", 12350, 2, true, "1,24", "1.235"},
    {"negative_tie_away_from_zero", -12350, 2, true, "-1,24", "-1.235"},
    {"negative_rounds_to_zero", -40, 2, true, "0,00", "-0.004"},
    {"no_thousands", 12345670000, 0, false, "1234567", "1234567"},
    {"four_places", 1, 4, true, "0,0001", "0.0001"},
    {"hundreds", 9990000, 1, true, "999,0", "999"},
};

TEST(Decimal, FormatsBrazilianAndSqlText)
{
    for (const FormatRow& row : formatRows) {
        SCOPED_TRACE(row.name);
        const Decimal d = Decimal::fromUnits(row.units);
        EXPECT_EQ(d.toBrazilian(row.decimals, row.thousands), QString::fromUtf8(row.brazilian));
        EXPECT_EQ(d.toSql(), QString::fromUtf8(row.sql));
        // SQL text must lose nothing, so reading it back has to give the same value even where the
        // display text was rounded.
        EXPECT_EQ(Decimal::fromSql(d.toSql()), d);
    }
}

struct DoubleRow {
    const char* name;
    double value;
    Rounding rounding;
    std::int64_t units;
};

// The binary value decides: 2.00005 is held as 2.0000499999..., while
// 0.03125 and 2.5 are exact.
const DoubleRow doubleRows[] = {
    {"exact", 1234.5, Rounding::HalfUp, 12345000},
    {"binary_below_half", 2.00005, Rounding::HalfUp, 20000},
    {"binary_above_half", 1.00015, Rounding::HalfEven, 10002},
    {"exact_tie_half_up", 0.03125, Rounding::HalfUp, 313},
    {"exact_tie_half_even", 0.03125, Rounding::HalfEven, 312},
    {"negative_tie_half_up", -0.03125, Rounding::HalfUp, -313},
    {"truncate", 0.99999, Rounding::Truncate, 9999},
    {"nearest_above", 2.3, Rounding::HalfUp, 23000},
    {"truncate_binary_below", 2.3, Rounding::Truncate, 22999},
    {"tiny", 1e-300, Rounding::HalfUp, 0},
    {"large", 123456789012.3456, Rounding::HalfUp, 1234567890123456},
};

// The double 2.3 lies just below 2.3, so truncation must give 22999; multiplying by 10000 in
// double arithmetic would first round to 23000 and hide that. 0.03125 is exactly 312.5 units,
// which separates HalfUp (313) from HalfEven (312).
TEST(Decimal, ConvertsFromDoubleWithExplicitRounding)
{
    for (const DoubleRow& row : doubleRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Decimal::fromDouble(row.value, row.rounding).units(), row.units);
    }
    EXPECT_DOUBLE_EQ(Decimal::fromUnits(12345).toDouble(), 1.2345);
    EXPECT_THROW(Decimal::fromDouble(1e20), platform::ConversionError);
    EXPECT_THROW(Decimal::fromDouble(std::nan("")), platform::ConversionError);
}

// A database NUMERIC is an integer count of 10^exponent.
struct ScaledRow {
    const char* name;
    std::int64_t scaled;
    int exponent;
    // The expected result when reading a scaled integer, but the input when writing one; scaled
    // swaps roles the same way.
    std::int64_t units;
};

// Reading one is exact to four places and rounds half up (away from zero)
// below.
const ScaledRow fromScaledRows[] = {
    {"numeric_15_4", 123456789012345, -4, 123456789012345},
    {"numeric_18_2", -12345678901234567, -2, -1234567890123456700},
    {"numeric_9_3", 123456789, -3, 1234567890},
    {"integer", 42, 0, 420000},
    {"five_places_tie_up", 123455, -5, 12346},
    {"five_places_negative_tie_away", -123455, -5, -12346},
    {"seven_places_below_half", 4999499, -7, 4999},
    {"eighteen_places", 999999999999999999, -18, 10000},
    {"far_below_a_unit", 4, -20, 0},
    {"positive_exponent", 5, 2, 5000000},
};

// Exponents below -4 divide and those above multiply. 123455 at -5 is 12345.5 units and becomes
// 12346; 5 at exponent 2 is 500, or 5000000 units.
TEST(Decimal, ConvertsFromScaledIntegers)
{
    for (const ScaledRow& row : fromScaledRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Decimal::fromScaled(row.scaled, row.exponent).units(), row.units);
    }
    // 10^15 needs 10^19 units, above the 64-bit limit of about 9.22 * 10^18.
    EXPECT_THROW(Decimal::fromScaled(1000000000000000, 0), std::overflow_error);
    EXPECT_THROW(Decimal::fromScaled(kMaxUnits, -3), std::overflow_error);
    EXPECT_THROW(Decimal::fromScaled(1, 20), std::overflow_error);
}

// Writing one rounds half up to the parameter's scale.
const ScaledRow toScaledRows[] = {
    {"two_places_tie_up", 123457, -2, 12345650},
    {"two_places_negative_tie_away", -123457, -2, -12345650},
    {"two_places_below_half", 123456, -2, 12345649},
    {"four_places_exact", 123456789012345, -4, 123456789012345},
    {"integer_tie_up", 13, 0, 125000},
    {"six_places_widens", 1234500, -6, 12345},
    {"far_above", 0, 30, 40000},
};

// 12345650 units are 1234.565, or 123456.5 hundredths, which rounds to 123457. A scale far coarser
// than the value gives 0 instead of an error.
TEST(Decimal, ConvertsToScaledIntegers)
{
    for (const ScaledRow& row : toScaledRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Decimal::fromUnits(row.units).toScaled(row.exponent), row.scaled);
    }
    // Going from four to six places multiplies by 100, which the largest value cannot take.
    EXPECT_THROW(Decimal::fromUnits(kMaxUnits).toScaled(-6), std::overflow_error);
}

struct ArithmeticRow {
    const char* name;
    const char* a;
    char op;
    const char* b;
    const char* result;
};

const ArithmeticRow arithmeticRows[] = {
    {"sum_is_exact", "0,1", '+', "0,2", "0,3"},
    {"difference", "10", '-', "10,0001", "-0,0001"},
    {"product_rounds_half_up", "0,0005", '*', "0,5", "0,0003"},
    {"product_negative_half_away", "-0,0005", '*', "0,5", "-0,0003"},
    {"product_large", "1.000.000", '*', "1.234,5678", "1.234.567.800"},
    {"quotient_rounds_half_up", "2", '/', "3", "0,6667"},
    {"quotient_negative", "-1", '/', "8", "-0,125"},
    {"quotient_tie", "0,0001", '/', "2", "0,0001"},
};

// 0,0005 times 0,5 is 2.5 units and rounds to 3, and the negative product mirrors it to -3.
TEST(Decimal, ArithmeticRoundsToFourPlaces)
{
    for (const ArithmeticRow& row : arithmeticRows) {
        SCOPED_TRACE(row.name);
        const Decimal a = Decimal::fromBrazilian(QString::fromUtf8(row.a));
        const Decimal b = Decimal::fromBrazilian(QString::fromUtf8(row.b));
        Decimal r;
        switch (row.op) {
        case '+': r = a + b; break;
        case '-': r = a - b; break;
        case '*': r = a * b; break;
        // Any operator other than the three above is run as division, so a new one needs its own
        // case.
        default: r = a / b; break;
        }
        EXPECT_EQ(r, Decimal::fromBrazilian(QString::fromUtf8(row.result)));
    }
}

TEST(Decimal, ComparesAndRefusesOverflow)
{
    EXPECT_LT(Decimal::fromBrazilian(QStringLiteral("-0,0001")), Decimal(0));
    EXPECT_GT(Decimal::fromBrazilian(QStringLiteral("1,5")), Decimal(1));
    EXPECT_EQ(Decimal::fromBrazilian(QStringLiteral("2,50")), Decimal::fromSql(QStringLiteral("2.5")));
    EXPECT_EQ(Decimal::fromBrazilian(QStringLiteral("2,345")).rounded(2), Decimal::fromSql(QStringLiteral("2.35")));
    EXPECT_EQ(Decimal::fromBrazilian(QStringLiteral("-2,345")).rounded(2, Rounding::Truncate),
              Decimal::fromSql(QStringLiteral("-2.34")));

    const Decimal largest = Decimal::fromUnits(kMaxUnits);
    EXPECT_THROW(largest + Decimal::fromUnits(1), std::overflow_error);
    // Two units are needed here: the negated maximum minus one is still the lowest 64-bit integer.
    EXPECT_THROW(-largest - Decimal::fromUnits(2), std::overflow_error);
    EXPECT_THROW(largest * Decimal(2), std::overflow_error);
    EXPECT_THROW(Decimal(1) / Decimal(), std::domain_error);
    EXPECT_THROW(Decimal::fromInt64(kMaxUnits), std::overflow_error);
}

}  // namespace

// The system's date and time display formats as Qt patterns: "mm" after an
// hour is minutes, elsewhere the month; "nn" is always minutes.
TEST(FormatDateTimePattern, MinutesAfterAnHourMonthsElsewhere)
{
    // Month 3 and minute 45 differ, so mixing them up changes the text.
    const QDateTime quando(QDate(2026, 3, 7), QTime(21, 45, 9));
    // Qt reads "mm" as minutes and "MM" as the month, so the patterns cannot be passed on
    // unchanged; upper-case letters must work as well.
    const struct {
        const char* formato;
        const char* esperado;
    } casos[] = {
        {"hh:mm", "21:45"},
        {"hh:nn", "21:45"},
        {"dd/mm/yyyy", "07/03/2026"},
        {"dd/mm/yyyy hh:mm:ss", "07/03/2026 21:45:09"},
        {"DD/MM/YYYY HH:NN", "07/03/2026 21:45"},
        {"mm/yyyy", "03/2026"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(quando.toString(platform::formatDateTimePattern(QString::fromLatin1(c.formato))),
                  QString::fromLatin1(c.esperado))
            << c.formato;
}
