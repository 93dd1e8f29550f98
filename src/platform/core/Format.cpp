#include "platform/core/Format.h"

#include <charconv>
#include <cmath>

#include <QStringList>

namespace platform {

namespace {

// A number as decimal digits: the integer digits without leading zeros
// ("" for zero) and the fraction digits.
struct Digits {
    bool negative = false;
    QString integer;
    QString fraction;

    bool isZero() const
    {
        for (QChar c : integer + fraction)
            if (c != QLatin1Char('0'))
                return false;
        return true;
    }
};

QString stripLeadingZeros(QString s)
{
    qsizetype k = 0;
    while (k < s.size() && s[k] == QLatin1Char('0'))
        ++k;
    return s.mid(k);
}

// Seventeen significant digits identify a double; the rounding below works
// on them, so 1.005 (1.0049999999999999) stays below the half.
Digits digitsOf(double value)
{
    Digits d;
    d.negative = value < 0;
    if (value == 0)
        return d;
    char buffer[64];
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 16);
    const QString text = QString::fromLatin1(buffer, res.ptr - buffer);  // d.ddddddddddddddddde+XX
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    const QString mantissa = text.left(e).remove(QLatin1Char('.'));
    const int exponent = text.mid(e + 1).toInt();
    const int point = exponent + 1;  // integer digits of the mantissa
    if (point <= 0) {
        d.fraction = QString(-point, QLatin1Char('0')) + mantissa;
    } else if (point >= mantissa.size()) {
        d.integer = mantissa + QString(point - mantissa.size(), QLatin1Char('0'));
    } else {
        d.integer = mantissa.left(point);
        d.fraction = mantissa.mid(point);
    }
    d.integer = stripLeadingZeros(d.integer);
    return d;
}

Digits digitsOf(Decimal value)
{
    Digits d;
    d.negative = value.isNegative();
    const QString sql = value.abs().toSql();
    const qsizetype point = sql.indexOf(QLatin1Char('.'));
    d.integer = stripLeadingZeros(point < 0 ? sql : sql.left(point));
    d.fraction = point < 0 ? QString() : sql.mid(point + 1);
    return d;
}

// Rounded half away from zero to the decimals (the fraction then has
// exactly that many digits).
Digits rounded(Digits d, int decimals)
{
    bool carry = d.fraction.size() > decimals && d.fraction[decimals] >= QLatin1Char('5');
    d.fraction = d.fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    for (qsizetype k = d.fraction.size() - 1; carry && k >= 0; --k) {
        carry = d.fraction[k] == QLatin1Char('9');
        d.fraction[k] = carry ? QLatin1Char('0') : QChar(d.fraction[k].unicode() + 1);
    }
    for (qsizetype k = d.integer.size() - 1; carry && k >= 0; --k) {
        carry = d.integer[k] == QLatin1Char('9');
        d.integer[k] = carry ? QLatin1Char('0') : QChar(d.integer[k].unicode() + 1);
    }
    if (carry)
        d.integer.prepend(QLatin1Char('1'));
    return d;
}

bool isPlaceholder(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

// The sections of a pattern, split at ";" outside quotes.
QStringList sectionsOf(const QString& mask)
{
    QStringList sections(1);
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections.append(QString());
            continue;
        }
        sections.last() += c;
    }
    return sections;
}

// What a section asks for: digit places on each side of the decimal point.
struct Layout {
    int integerPlaces = 0;   // "0" and "#" before the point
    int integerMinimum = 0;  // places from the first "0" before the point
    int decimalMinimum = 0;  // places up to the last "0" after the point
    int decimalMaximum = 0;  // "0" and "#" after the point
    bool thousands = false;
};

Layout layoutOf(const QString& section)
{
    Layout l;
    bool afterPoint = false;
    bool zeroSeen = false;
    QChar quote;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('.')) {
            afterPoint = true;
        } else if (c == QLatin1Char(',')) {
            l.thousands = l.thousands || !afterPoint;
        } else if (isPlaceholder(c)) {
            if (afterPoint) {
                ++l.decimalMaximum;
                if (c == QLatin1Char('0'))
                    l.decimalMinimum = l.decimalMaximum;
            } else {
                ++l.integerPlaces;
                zeroSeen = zeroSeen || c == QLatin1Char('0');
                if (zeroSeen)
                    ++l.integerMinimum;
            }
        }
    }
    return l;
}

// Writes the digits through one section. The integer digits beyond the
// section's places all come out at its first placeholder.
QString writeSection(const QString& section, const Layout& l, Digits d, bool writeSign)
{
    QString integer = d.integer.rightJustified(l.integerMinimum, QLatin1Char('0'));
    QString fraction = d.fraction;
    while (fraction.size() > l.decimalMinimum && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);

    QString out;
    if (writeSign)
        out += QLatin1Char('-');
    const qsizetype excess = integer.size() - l.integerPlaces;  // > 0: digits with no place of their own
    qsizetype integerPlace = 0;
    qsizetype fractionPlace = 0;
    bool afterPoint = false;
    QChar quote;
    auto writeIntegerDigit = [&](qsizetype k) {
        if (l.thousands && k > 0 && (integer.size() - k) % 3 == 0)
            out += QLatin1Char('.');
        out += integer[k];
    };
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('.')) {
            if (!afterPoint && l.integerPlaces == 0)  // ".00": the integer digits go before the comma
                for (qsizetype k = 0; k < integer.size(); ++k)
                    writeIntegerDigit(k);
            if (!afterPoint && !fraction.isEmpty())
                out += QLatin1Char(',');
            afterPoint = true;
        } else if (c == QLatin1Char(',')) {
            // a flag, not written
        } else if (isPlaceholder(c) && !afterPoint) {
            if (integerPlace == 0)
                for (qsizetype k = 0; k < excess; ++k)
                    writeIntegerDigit(k);
            const qsizetype k = integerPlace + excess;  // digit of this place, when it has one
            if (k >= 0 && k < integer.size())
                writeIntegerDigit(k);
            ++integerPlace;
        } else if (isPlaceholder(c)) {
            if (fractionPlace < fraction.size())
                out += fraction[fractionPlace];
            ++fractionPlace;
        } else {
            out += c;
        }
    }
    return out;
}

QString generalForm(double value)
{
    char buffer[64];
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, res.ptr - buffer);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString formatDigits(const Digits& digits, const QString& mask)
{
    const QStringList sections = sectionsOf(mask);
    const QString& positive = sections[0];
    const QString negative = sections.size() > 1 ? sections[1] : QString();
    const QString zero = sections.size() > 2 ? sections[2] : QString();

    Layout l = layoutOf(positive);
    Digits r = rounded(digits, l.decimalMaximum);
    if (r.isZero()) {
        if (!zero.isEmpty())
            return writeSection(zero, layoutOf(zero), rounded(digits, layoutOf(zero).decimalMaximum), false);
        return writeSection(positive, l, r, false);
    }
    if (r.negative && !negative.isEmpty()) {
        l = layoutOf(negative);
        return writeSection(negative, l, rounded(digits, l.decimalMaximum), false);
    }
    return writeSection(positive, l, r, r.negative);
}

}  // namespace

QString formatFloat(double value, const QString& mask)
{
    if (mask.isEmpty())
        return generalForm(value);
    if (!std::isfinite(value))
        return generalForm(value);
    return formatDigits(digitsOf(value), mask);
}

QString formatFloat(Decimal value, const QString& mask)
{
    if (mask.isEmpty())
        return generalForm(value.toDouble());
    return formatDigits(digitsOf(value), mask);
}


QString formatDateTimePattern(const QString& format)
{
    // Minutes are "nn" in the system's patterns, and "m"/"mm" right after
    // an hour ("hh:mm"): the letters between count, the separators do not.
    QString out;
    const QString f = format;
    QChar lastLetter;
    for (qsizetype i = 0; i < f.size();) {
        QChar c = f[i].toLower();
        qsizetype run = 1;
        while (i + run < f.size() && f[i + run].toLower() == c)
            ++run;
        if (c == QLatin1Char('m') && lastLetter == QLatin1Char('h'))
            c = QLatin1Char('n');
        if (c.isLetter())
            lastLetter = c;
        switch (c.unicode()) {
        case 'd': out += QString(run, QLatin1Char('d')); break;
        case 'm': out += QString(run, QLatin1Char('M')); break;
        case 'y': out += QString(run, QLatin1Char('y')); break;
        case 'h': out += QString(run, QLatin1Char('H')); break;
        case 'n': out += QString(run, QLatin1Char('m')); break;
        case 's': out += QString(run, QLatin1Char('s')); break;
        default: out += f.mid(i, run); break;
        }
        i += run;
    }
    return out;
}

QString plainNumberText(double v)
{
    QString s = QString::number(v, 'f', 10);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

}  // namespace platform
