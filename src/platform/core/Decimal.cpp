#include "platform/core/Decimal.h"

#include "platform/core/Abort.h"

#include <QVariant>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace platform {

namespace {

using Wide = __int128;
using UWide = unsigned __int128;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Quotient of two magnitudes, brought to an integer by the rounding asked.
UWide divideRounded(UWide numerator, UWide divisor, Decimal::Rounding rounding)
{
    UWide q = numerator / divisor;
    const UWide r = numerator % divisor;
    const UWide twice = r * 2;
    switch (rounding) {
    case Decimal::Rounding::HalfUp:
        if (twice >= divisor)
            ++q;
        break;
    case Decimal::Rounding::HalfEven:
        if (twice > divisor || (twice == divisor && (q & 1)))
            ++q;
        break;
    case Decimal::Rounding::Truncate:
        break;
    }
    return q;
}

// A signed wide value back into the 64-bit range, or overflow.
std::int64_t narrowed(bool negative, UWide magnitude, const char* what)
{
    if (magnitude > UWide(kMax))
        throw std::overflow_error(what);
    const auto m = std::int64_t(magnitude);
    return negative ? -m : m;
}

UWide magnitudeOf(std::int64_t v) { return v < 0 ? UWide(-Wide(v)) : UWide(v); }

std::int64_t pow10(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Powers of ten up to 10^38, the largest below the wide type's limit.
UWide pow10Wide(int n)
{
    UWide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// A 64-bit magnitude is below 10^19, so a shift of twenty or more places
// leaves nothing (not even a half) and one of twenty or more upward leaves
// the range.
constexpr int kMaxShift = 19;

// Shared parser: digits of the integer part (with the grouping character
// allowed between groups of three when given), then the decimal character
// and the decimals.
std::optional<Decimal> parseNumber(const QString& raw, QChar decimalPoint, QChar grouping)
{
    const QString text = raw.trimmed();
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    UWide integer = 0;
    int digits = 0;
    int groupDigits = 0;   // digits since the last grouping character
    bool grouped = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            integer = integer * 10 + UWide(c.unicode() - '0');
            if (integer > UWide(kMax))
                return std::nullopt;
            ++digits;
            ++groupDigits;
        } else if (!grouping.isNull() && c == grouping) {
            // "1.234.567": the first group has one to three digits, the
            // following ones exactly three.
            if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3))
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
        } else {
            break;
        }
    }
    if (grouped && groupDigits != 3)
        return std::nullopt;
    UWide fraction = 0;  // ten-thousandths
    bool roundUp = false;
    if (i < n && text[i] == decimalPoint) {
        ++i;
        int fractionDigits = 0;
        for (; i < n && text[i].isDigit() && text[i].unicode() < 128; ++i, ++digits, ++fractionDigits) {
            const int d = text[i].unicode() - '0';
            if (fractionDigits < Decimal::places)
                fraction = fraction * 10 + UWide(d);
            else if (fractionDigits == Decimal::places)
                roundUp = d >= 5;
        }
        for (int k = fractionDigits; k < Decimal::places; ++k)
            fraction *= 10;
    }
    if (i != n || digits == 0)
        return std::nullopt;
    const UWide magnitude = integer * UWide(Decimal::scale) + fraction + (roundUp ? 1 : 0);
    if (magnitude > UWide(kMax))
        return std::nullopt;
    return Decimal::fromUnits(negative ? -std::int64_t(magnitude) : std::int64_t(magnitude));
}

ConversionError notANumber(const QString& text)
{
    return ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
}

}  // namespace

Decimal Decimal::fromInt64(std::int64_t value)
{
    if (value > kMax / scale || value < -(kMax / scale))
        throw std::overflow_error("Decimal: integer out of range");
    return fromUnits(value * scale);
}

Decimal Decimal::fromScaled(std::int64_t value, int exponent)
{
    const int shift = exponent + places;  // units = value * 10^shift
    const bool negative = value < 0;
    const UWide magnitude = magnitudeOf(value);
    if (value == 0 || shift < -kMaxShift)
        return Decimal();
    if (shift >= 0) {
        if (shift > kMaxShift)
            throw std::overflow_error("Decimal: scaled value out of range");
        return fromUnits(narrowed(negative, magnitude * pow10Wide(shift), "Decimal: scaled value out of range"));
    }
    return fromUnits(narrowed(negative, divideRounded(magnitude, pow10Wide(-shift), Rounding::HalfUp),
                              "Decimal: scaled value out of range"));
}

std::int64_t Decimal::toScaled(int exponent) const
{
    const int shift = exponent + places;  // result = units / 10^shift
    const bool negative = units_ < 0;
    const UWide magnitude = magnitudeOf(units_);
    if (units_ == 0 || shift > kMaxShift)
        return 0;
    if (shift >= 0)
        return narrowed(negative, divideRounded(magnitude, pow10Wide(shift), Rounding::HalfUp),
                        "Decimal: scaled value out of range");
    if (-shift > kMaxShift)
        throw std::overflow_error("Decimal: scaled value out of range");
    return narrowed(negative, magnitude * pow10Wide(-shift), "Decimal: scaled value out of range");
}

Decimal Decimal::fromDouble(double value, Rounding rounding)
{
    if (!std::isfinite(value))
        throw ConversionError("Decimal: the value is not a finite number");
    if (value == 0)
        return Decimal();
    // value = mantissa * 2^exponent exactly, the mantissa a 53-bit integer.
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto mantissa = UWide(std::uint64_t(std::ldexp(fraction, 53)));
    exponent -= 53;
    const UWide scaled = mantissa * UWide(scale);  // below 2^67
    UWide magnitude;
    if (exponent >= 0) {
        if (exponent > 60)
            throw ConversionError("Decimal: value out of range");
        magnitude = scaled << exponent;
    } else if (-exponent >= 100) {
        magnitude = 0;  // far below one ten-thousandth, and below half of it
    } else {
        magnitude = divideRounded(scaled, UWide(1) << -exponent, rounding);
    }
    if (magnitude > UWide(kMax))
        throw ConversionError("Decimal: value out of range");
    return fromUnits(value < 0 ? -std::int64_t(magnitude) : std::int64_t(magnitude));
}

std::optional<Decimal> Decimal::parseBrazilian(const QString& text)
{
    return parseNumber(text, QLatin1Char(','), QLatin1Char('.'));
}

std::optional<Decimal> Decimal::parseSql(const QString& text) { return parseNumber(text, QLatin1Char('.'), QChar()); }

Decimal Decimal::fromBrazilian(const QString& text)
{
    if (auto d = parseBrazilian(text))
        return *d;
    throw notANumber(text);
}

Decimal Decimal::fromSql(const QString& text)
{
    if (auto d = parseSql(text))
        return *d;
    throw notANumber(text);
}

double Decimal::toDouble() const
{
    // Both operands are exact doubles below 2^53, so the quotient is the
    // double nearest to the decimal value.
    if (units_ > (std::int64_t(1) << 53) || units_ < -(std::int64_t(1) << 53))
        return double(static_cast<long double>(units_) / scale);
    return double(units_) / double(scale);
}

Decimal Decimal::rounded(int decimals, Rounding rounding) const
{
    if (decimals < 0 || decimals > places)
        throw std::invalid_argument("Decimal: decimals must be 0 to 4");
    const auto step = UWide(pow10(places - decimals));
    const UWide magnitude = divideRounded(magnitudeOf(units_), step, rounding) * step;
    return fromUnits(narrowed(units_ < 0, magnitude, "Decimal: rounding out of range"));
}

QString Decimal::toBrazilian(int decimals, bool thousands) const
{
    // Written straight into a buffer: exports write hundreds of thousands.
    const Decimal r = rounded(decimals);
    const UWide magnitude = magnitudeOf(r.units_);
    auto integer = std::uint64_t(magnitude / UWide(scale));
    // The integer digits backwards, then turned around with their groups.
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + integer % 10);
        integer /= 10;
    } while (integer != 0);
    char text[40];
    char* p = text;
    if (r.units_ < 0)
        *p++ = '-';
    for (int k = n - 1; k >= 0; --k) {
        *p++ = digits[k];
        if (thousands && k > 0 && k % 3 == 0)
            *p++ = '.';
    }
    if (decimals > 0) {
        auto fraction = std::uint64_t(magnitude % UWide(scale)) / std::uint64_t(pow10(places - decimals));
        *p++ = ',';
        for (int k = decimals - 1; k >= 0; --k) {
            p[k] = char('0' + fraction % 10);
            fraction /= 10;
        }
        p += decimals;
    }
    return QString::fromLatin1(text, qsizetype(p - text));
}

QString Decimal::toSql() const
{
    const UWide magnitude = magnitudeOf(units_);
    QString out = units_ < 0 ? QStringLiteral("-") : QString();
    out += QString::number(std::uint64_t(magnitude / UWide(scale)));
    QString fraction = QString::number(std::uint64_t(magnitude % UWide(scale))).rightJustified(places, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        out += QLatin1Char('.') + fraction;
    return out;
}

Decimal Decimal::operator-() const
{
    if (units_ == std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("Decimal: negation out of range");
    return fromUnits(-units_);
}

Decimal& Decimal::operator+=(Decimal other)
{
    if (__builtin_add_overflow(units_, other.units_, &units_))
        throw std::overflow_error("Decimal: sum out of range");
    return *this;
}

Decimal& Decimal::operator-=(Decimal other)
{
    if (__builtin_sub_overflow(units_, other.units_, &units_))
        throw std::overflow_error("Decimal: difference out of range");
    return *this;
}

Decimal& Decimal::operator*=(Decimal other)
{
    const bool negative = (units_ < 0) != (other.units_ < 0);
    const UWide product = magnitudeOf(units_) * magnitudeOf(other.units_);
    units_ = narrowed(negative, divideRounded(product, UWide(scale), Rounding::HalfUp), "Decimal: product out of range");
    return *this;
}

Decimal& Decimal::operator/=(Decimal other)
{
    if (other.units_ == 0)
        throw std::domain_error("Decimal: division by zero");
    const bool negative = (units_ < 0) != (other.units_ < 0);
    const UWide numerator = magnitudeOf(units_) * UWide(scale);
    units_ = narrowed(negative, divideRounded(numerator, magnitudeOf(other.units_), Rounding::HalfUp),
                      "Decimal: quotient out of range");
    return *this;
}

// An amount in a QVariant reads, through the QVariant's own conversions, as
// the double it used to be carried as: code written for doubles
// (value().toDouble(), toString(), toInt()) keeps reading it. Registered
// once, when the program starts.
namespace {

[[maybe_unused]] const bool decimalVariantConversions = [] {
    QMetaType::registerConverter<Decimal, double>([](const Decimal& d) { return d.toDouble(); });
    // The text a double of the same value read as ("1234.5").
    QMetaType::registerConverter<Decimal, QString>([](const Decimal& d) { return d.toSql(); });
    // Integers as the double would have converted.
    QMetaType::registerConverter<Decimal, int>([](const Decimal& d) { return QVariant(d.toDouble()).toInt(); });
    QMetaType::registerConverter<Decimal, qlonglong>([](const Decimal& d) { return QVariant(d.toDouble()).toLongLong(); });
    QMetaType::registerConverter<Decimal, bool>([](const Decimal& d) { return !d.isZero(); });
    return true;
}();

}  // namespace

}  // namespace platform
