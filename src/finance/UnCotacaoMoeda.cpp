#include "finance/UnCotacaoMoeda.h"

#include "platform/core/Abort.h"
#include "platform/db/Query.h"

#include <limits>
#include <stdexcept>

namespace finance {

namespace {

constexpr std::int64_t kUnidadesCotacao = 10'000'000'000;  // 10^10

std::int64_t potenciaDezCotacao(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

[[noreturn]] void recusaCotacao(const QString& texto)
{
    throw platform::ConversionError(QStringLiteral("'%1' is not a valid quote").arg(texto).toStdString());
}

}  // namespace

Rate Rate::fromScaled(std::int64_t value, int exponent)
{
    if (exponent < -places || exponent > 0)
        recusaCotacao(QString::number(value) + QStringLiteral("e") + QString::number(exponent));
    Rate r;
    if (__builtin_mul_overflow(value, potenciaDezCotacao(places + exponent), &r.units_))
        recusaCotacao(QString::number(value) + QStringLiteral("e") + QString::number(exponent));
    return r;
}

Rate Rate::fromText(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    const bool negativo = i < t.size() && t[i] == QLatin1Char('-');
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    std::int64_t inteiro = 0;
    int digitosInteiro = 0;
    for (; i < t.size() && t[i].isDigit(); ++i, ++digitosInteiro)
        if (__builtin_mul_overflow(inteiro, 10, &inteiro) || __builtin_add_overflow(inteiro, t[i].digitValue(), &inteiro))
            recusaCotacao(text);
    std::int64_t fracao = 0;
    int casas = 0;
    if (i < t.size() && (t[i] == QLatin1Char('.') || t[i] == QLatin1Char(','))) {
        for (++i; i < t.size() && t[i].isDigit(); ++i, ++casas) {
            if (casas == places)
                recusaCotacao(text);
            fracao = fracao * 10 + t[i].digitValue();
        }
    }
    if (i != t.size() || digitosInteiro + casas == 0)
        recusaCotacao(text);
    Rate r;
    if (__builtin_mul_overflow(inteiro, kUnidadesCotacao, &r.units_)
        || __builtin_add_overflow(r.units_, fracao * potenciaDezCotacao(places - casas), &r.units_))
        recusaCotacao(text);
    if (negativo)
        r.units_ = -r.units_;
    return r;
}

QString Rate::toSql() const
{
    const bool negativo = units_ < 0;
    const auto a = negativo ? quint64(-(units_ + 1)) + 1 : quint64(units_);
    QString s = QString::number(a / quint64(kUnidadesCotacao)) + QLatin1Char('.')
                + QString::number(a % quint64(kUnidadesCotacao)).rightJustified(places, QLatin1Char('0'));
    return negativo ? QStringLiteral("-") + s : s;
}

platform::Decimal Rate::toMoney(platform::Decimal amount) const
{
    // amount (10^-4) x quote (10^-10) is a count of 10^-14; a cent is 10^12 of them.
    constexpr __int128 centavo = __int128(1'000'000'000'000);
    const __int128 produto = __int128(amount.units()) * units_;
    const __int128 abs = produto < 0 ? -produto : produto;
    __int128 centavos = (abs + centavo / 2) / centavo;
    if (produto < 0)
        centavos = -centavos;
    const __int128 unidades = centavos * 100;  // cents as the amount's ten-thousandths
    if (unidades > std::numeric_limits<std::int64_t>::max() || unidades < std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("currency conversion out of range");
    return platform::Decimal::fromUnits(std::int64_t(unidades));
}

Rate rateOf(const platform::db::Field& field)
{
    const QVariant v = field.value();
    if (!v.isValid() || v.isNull())
        return Rate();
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        // A row as read gives the column's scaled integer as exact text; a
        // double the dataset holds for an edited row may not fit ten places.
        try {
            return Rate::fromText(field.asString());
        } catch (const platform::ConversionError&) {
            return Rate::fromText(QString::number(v.toDouble(), 'f', Rate::places));
        }
    }
    if (v.metaType() == QMetaType::fromType<platform::Decimal>())
        return Rate::fromScaled(v.value<platform::Decimal>().units(), -platform::Decimal::places);
    return Rate::fromText(field.asString());
}

}  // namespace finance
