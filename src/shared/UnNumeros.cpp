#include "shared/UnNumeros.h"

#include "platform/core/Format.h"
#include "platform/db/DataSet.h"

#include "platform/core/Abort.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

using platform::Decimal;

static_assert(std::numeric_limits<long double>::digits >= 64,
              "the rounding routines need the 64-bit mantissa of extended precision");

namespace {

// Largest magnitude the four-place fixed point holds as an integer count.
constexpr long double kFixedPointLimit = 922337203685477.0L;

long double powerOfTen(int n)
{
    long double p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    for (int i = 0; i > n; --i)
        p /= 10;
    return p;
}

// 10^n placed on the four-place grid, as the fixed-point steps hold it:
// exact for n >= 0, 0.1 ... 0.0001 for n from -1 to -4, 0 below.
long double powerOfTenOnGrid(int n)
{
    if (n >= 0)
        return powerOfTen(n);
    return std::roundl(powerOfTen(n) * 10000) / 10000;
}

// A count of units of 10^-n back to a double: the nearest double to it.
double scaledBack(std::int64_t count, int n)
{
    if (n >= 0)
        return double(count) / double(powerOfTen(n));
    return double(count * std::int64_t(powerOfTen(-n)));
}

std::int64_t truncatedCount(long double scaled, const char* routine)
{
    if (!(std::fabs(scaled) < kFixedPointLimit))
        throw std::overflow_error(std::string(routine) + ": value out of range");
    return std::int64_t(scaled);  // toward zero
}

// Truncation on the magnitude after the small addend, so that a negative
// value loses its extra digits toward zero just as a positive one does.
double truncateWithAddend(double value, int decimals, long double addend, const char* routine)
{
    if (decimals > 13)
        throw std::overflow_error(std::string(routine) + ": too many decimals");
    const long double magnitude = std::fabs(static_cast<long double>(value));
    const std::int64_t count = truncatedCount((magnitude + addend) * powerOfTen(decimals), routine);
    const double result = scaledBack(count, decimals);
    return value < 0 ? -result + 0.0 : result;
}

}  // namespace

double Arredonda(double value, int decimals)
{
    if (decimals > 13)
        throw std::overflow_error("Arredonda: too many decimals");
    // One more digit than asked: the first discarded one decides.
    const long double f = powerOfTenOnGrid(decimals + 1);
    if (value >= 0) {
        // Integer part of value * 10^(n+1), taken from the binary value with a
        // 64-bit mantissa: 1.005 is 1.00499... and gives 1004.
        const std::int64_t t = truncatedCount(static_cast<long double>(value) * f, "Arredonda");
        // One decimal (t / 10), plus one half, cut to an integer.
        const std::int64_t r = (t + 5) / 10;
        return scaledBack(r, decimals);
    }
    // Negative values go toward zero, the first discarded digit never
    // carrying: the magnitude is cut at the decimals. The addend of the
    // truncation routines keeps -2.3 (held as -2.2999...) at -2.30.
    const long double magnitude = -static_cast<long double>(value) + 0.00000000001L;
    const std::int64_t t = truncatedCount(magnitude * f, "Arredonda");
    return -scaledBack(t / 10, decimals) + 0.0;
}

double ArredondaValor(int decimals, double value) { return Arredonda(value, decimals); }

double TruncaDuasCasas(double value) { return truncateWithAddend(value, 2, 0.001L, "TruncaDuasCasas"); }

double TruncaCasasDecimais(double value, int decimals)
{
    return truncateWithAddend(value, decimals, 0.00000000001L, "TruncaCasasDecimais");
}

double TruncaDecimais(int decimals, double value) { return TruncaCasasDecimais(value, decimals); }

bool ValorConfere(double quantity, double price, double total)
{
    const Decimal expected = Decimal::fromDouble(Arredonda(quantity * price, 2));
    const Decimal given = Decimal::fromDouble(total);
    const Decimal tolerance = Decimal::fromUnits(100);  // 0.01
    return expected - tolerance <= given && given <= expected + tolerance;
}

Decimal ExtraiValorTexto(const QString& text)
{
    QString kept;
    for (QChar c : text) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(','))
            kept += c;
    }
    return Decimal::parseBrazilian(kept).value_or(Decimal());
}

int ConverteVariantInteiro(const QVariant& value, int defaultValue)
{
    if (!value.isValid() || value.isNull())
        return defaultValue;
    const auto notInteger = [&] {
        return platform::ConversionError(
            QStringLiteral("'%1' is not a valid integer value").arg(value.toString()).toStdString());
    };
    // An amount read exactly rounds as the double it used to be.
    if (value.metaType() == QMetaType::fromType<platform::Decimal>())
        return ConverteVariantInteiro(QVariant(value.toDouble()), defaultValue);
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return defaultValue;
        bool ok = false;
        const int n = text.toInt(&ok);
        if (!ok)
            throw notInteger();
        return n;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double rounded = std::nearbyint(value.toDouble());
        if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
            throw notInteger();
        return int(rounded);
    }
    default: {
        bool ok = false;
        const int n = value.toInt(&ok);
        if (!ok)
            throw notInteger();
        return n;
    }
    }
}

namespace shared {

DisplayMasks& displayMasks()
{
    static DisplayMasks masks;
    return masks;
}

QString maskByNumber(int number, const DisplayMasks& masks)
{
    switch (number) {
    case 1: return masks.sMascaraValor;
    case 2: return masks.sMascaraQuantidade;
    case 3: return masks.sMascaraQuantidadeServ;
    default: return QString();
    }
}

std::optional<QString> maskForField(bool decimalField, int tag, const DisplayMasks& masks)
{
    if (!decimalField)
        return std::nullopt;
    switch (tag) {
    case 1: return masks.sMascaraValor;
    case 2: return masks.sMascaraQuantidade;
    default: return std::nullopt;
    }
}

QString formatMasked(double value, const QString& mask) { return platform::formatFloat(value, mask); }

QString formatMasked(Decimal value, const QString& mask) { return platform::formatFloat(value, mask); }

}  // namespace shared

QString RetornaMascara(int number) { return shared::maskByNumber(number, shared::displayMasks()); }

int CasasDecimaisMascara(const QString& mascara)
{
    const QString secao = mascara.section(QLatin1Char(';'), 0, 0);
    if (secao.trimmed().isEmpty())
        return platform::Decimal::places;
    const int ponto = secao.indexOf(QLatin1Char('.'));
    if (ponto < 0)
        return 0;
    int casas = 0;
    for (int i = ponto + 1; i < secao.size(); ++i) {
        const QChar c = secao.at(i);
        if (c == QLatin1Char('0') || c == QLatin1Char('#'))
            ++casas;
        else
            break;
    }
    return std::min(casas, int(platform::Decimal::places));
}

void AplicaMascarasDataSource(platform::db::DataSource& dataSource)
{
    platform::db::DataSet* dataSet = dataSource.dataSet();
    if (!dataSet)
        return;
    for (const platform::db::FieldDef& def : dataSet->fieldDefs()) {
        const auto mask = shared::maskForField(def.isDecimal(), def.tag, shared::displayMasks());
        if (!mask)
            continue;
        platform::db::FieldDef& field = dataSet->fieldDef(def.name);
        field.displayFormat = *mask;
        field.editFormat = *mask;
    }
}

namespace shared {

namespace {

using Wide = __int128;

// a x b / c in units of the fixed point, rounded once with ties to even.
// Each factor is below 2^63, so the product fits the 128-bit type.
std::int64_t unitsHalfEven(std::int64_t a, std::int64_t b, std::int64_t c)
{
    if (c == 0)
        throw std::domain_error("Decimal: division by zero");
    const bool negative = ((a < 0) != (b < 0)) != (c < 0);
    const auto magnitude = [](std::int64_t v) { return v < 0 ? -Wide(v) : Wide(v); };
    const Wide numerator = magnitude(a) * magnitude(b);
    const Wide divisor = magnitude(c);
    Wide q = numerator / divisor;
    const Wide twice = (numerator % divisor) * 2;
    if (twice > divisor || (twice == divisor && (q & 1)))
        ++q;
    if (q > Wide(std::numeric_limits<std::int64_t>::max()))
        throw std::overflow_error("Decimal: result out of range");
    return negative ? -std::int64_t(q) : std::int64_t(q);
}

}  // namespace

Decimal productHalfEven(Decimal a, Decimal b)
{
    return Decimal::fromUnits(unitsHalfEven(a.units(), b.units(), Decimal::scale));
}

Decimal proportionHalfEven(Decimal value, Decimal numerator, Decimal denominator)
{
    // (v/s)(n/s)/(d/s) = v n / (d s): in units, v n / d.
    return Decimal::fromUnits(unitsHalfEven(value.units(), numerator.units(), denominator.units()));
}

Decimal proportionRoundedHalfUp(Decimal value, Decimal numerator, Decimal denominator, int decimals)
{
    if (denominator.isZero())
        throw std::domain_error("Decimal: division by zero");
    decimals = std::clamp(decimals, 0, Decimal::places);
    std::int64_t passo = 1;  // units of one step of the places kept
    for (int i = decimals; i < Decimal::places; ++i)
        passo *= 10;
    // In units: v n / d; in steps: v n / (d passo), rounded once.
    const bool negative = ((value.units() < 0) != (numerator.units() < 0)) != (denominator.units() < 0);
    const auto magnitude = [](std::int64_t v) { return v < 0 ? -Wide(v) : Wide(v); };
    const Wide num = magnitude(value.units()) * magnitude(numerator.units());
    const Wide div = magnitude(denominator.units()) * passo;
    Wide q = num / div;
    if ((num % div) * 2 >= div)
        ++q;
    q *= passo;
    if (q > Wide(std::numeric_limits<std::int64_t>::max()))
        throw std::overflow_error("Decimal: result out of range");
    return Decimal::fromUnits(negative ? -std::int64_t(q) : std::int64_t(q));
}

}  // namespace shared

namespace {

std::int64_t unitsPerPlace(int decimals)
{
    std::int64_t p = 1;
    for (int i = decimals; i < Decimal::places; ++i)
        p *= 10;
    return p;
}

}  // namespace

Decimal Arredonda(Decimal value, int decimals)
{
    if (decimals >= Decimal::places)
        return value;
    const std::int64_t step = unitsPerPlace(decimals);
    const std::int64_t u = value.units();
    if (u >= 0) {
        // The first discarded digit decides: cut one place deeper, add a
        // half, cut again.
        const std::int64_t t = u / (step / 10);
        return Decimal::fromUnits((t + 5) / 10 * step);
    }
    return Decimal::fromUnits(u / step * step);
}

Decimal TruncaDecimais(int decimals, Decimal value)
{
    if (decimals >= Decimal::places)
        return value;
    const std::int64_t step = unitsPerPlace(decimals);
    return Decimal::fromUnits(value.units() / step * step);
}

Decimal TruncaDuasCasas(Decimal value)
{
    const std::int64_t step = unitsPerPlace(2);
    const std::int64_t u = value.units();
    const std::int64_t cut = (u < 0 ? -u : u) + 10;  // + 0.001 on the magnitude
    const std::int64_t r = cut / step * step;
    return Decimal::fromUnits(u < 0 ? -r : r);
}
