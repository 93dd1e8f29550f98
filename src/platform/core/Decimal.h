#pragma once

#include <QMetaType>
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace platform {

// Exact fixed-point number with four decimal places for amounts and
// quantities: a 64-bit count of ten-thousandths, so sums and products carry
// no binary error. Range about +/-922,337,203,685,477.5807; an operation
// that leaves it throws std::overflow_error.
class Decimal {
public:
    static constexpr int places = 4;
    static constexpr std::int64_t scale = 10000;

    // How a value with more than four places is brought to the grid.
    enum class Rounding {
        HalfUp,    // a tie goes away from zero (commercial rounding)
        HalfEven,  // a tie goes to the even neighbour
        Truncate,  // the extra digits are dropped (toward zero)
    };

    constexpr Decimal() = default;
    constexpr Decimal(int value) : units_(std::int64_t(value) * scale) {}

    static constexpr Decimal fromUnits(std::int64_t units)
    {
        Decimal d;
        d.units_ = units;
        return d;
    }
    static Decimal fromInt64(std::int64_t value);
    // The value of an integer count of 10^exponent, the way the database
    // holds a NUMERIC or DECIMAL (123456 at exponent -2 is 1234.56). Exact
    // down to four places; a deeper exponent rounds half up to four
    // (1.23455 at -5 is 1.2346). Out of range throws std::overflow_error.
    static Decimal fromScaled(std::int64_t value, int exponent);
    // The exact binary value of the double, brought to four places by the
    // rounding given (2.00005 is held as 2.0000499999... and rounds down).
    // NaN, infinity and values out of range throw ConversionError.
    static Decimal fromDouble(double value, Rounding rounding = Rounding::HalfUp);

    // Text in Brazilian form: optional sign, digits with optional "."
    // thousands groups of three, optional "," and decimals ("-1.234,5").
    // Blanks around are ignored; more than four decimals round half up.
    // Empty when the text is not such a number.
    static std::optional<Decimal> parseBrazilian(const QString& text);
    // Text in SQL form: optional sign, digits, optional "." and decimals.
    static std::optional<Decimal> parseSql(const QString& text);
    // The same, throwing ConversionError for a text that is not a number.
    static Decimal fromBrazilian(const QString& text);
    static Decimal fromSql(const QString& text);

    constexpr std::int64_t units() const { return units_; }
    // The value as an integer count of 10^exponent, the way a NUMERIC of
    // that scale stores it: rounded half up when the exponent keeps fewer
    // than four places (1234.565 at -2 is 123457). A result beyond 64 bits
    // throws std::overflow_error.
    std::int64_t toScaled(int exponent) const;
    double toDouble() const;
    // Brazilian text with the given places (0 to 4, rounded half up) and,
    // when asked, "." between thousands: 1234.5 -> "1.234,50".
    QString toBrazilian(int decimals = 2, bool thousands = true) const;
    // SQL literal: "." as decimal point, no trailing zeros ("1234.5", "-3").
    QString toSql() const;

    // The value rounded to 0-4 places, still held with four.
    Decimal rounded(int decimals, Rounding rounding = Rounding::HalfUp) const;
    // Integer part toward zero.
    std::int64_t truncated() const { return units_ / scale; }

    bool isZero() const { return units_ == 0; }
    bool isNegative() const { return units_ < 0; }
    Decimal abs() const { return units_ < 0 ? -*this : *this; }

    Decimal operator-() const;
    Decimal& operator+=(Decimal other);
    Decimal& operator-=(Decimal other);
    // Products and quotients are rounded half up to four places.
    Decimal& operator*=(Decimal other);
    Decimal& operator/=(Decimal other);  // by zero throws std::domain_error

    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    friend Decimal operator*(Decimal a, Decimal b) { return a *= b; }
    friend Decimal operator/(Decimal a, Decimal b) { return a /= b; }

    friend constexpr bool operator==(Decimal a, Decimal b) = default;
    friend constexpr std::strong_ordering operator<=>(Decimal a, Decimal b) = default;

private:
    std::int64_t units_ = 0;
};

}  // namespace platform

// Carried in a QVariant, for instance as a query parameter.
Q_DECLARE_METATYPE(platform::Decimal)
