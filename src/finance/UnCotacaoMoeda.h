#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <compare>
#include <cstdint>

namespace platform::db {
class Field;
}

// Quotes of foreign currencies (MOV_COTACAO_MOEDA.VL_COTACAO_MOEDA,
// numeric(18,10)). An amount keeps four places, a quote ten: a quote read,
// kept or applied as a platform::Decimal would lose six of them, so it has
// a type of its own and becomes money only at the end of a conversion.
namespace finance {

// A quote exactly as the column keeps it: a 64-bit count of 10^-10.
class Rate {
public:
    static constexpr int places = 10;

    constexpr Rate() = default;
    // The value of an integer count of 10^exponent, the way the database
    // holds a NUMERIC (51234567890 at -10 is 5.1234567890). An exponent
    // outside -10..0 or a value beyond the range throws
    // platform::ConversionError.
    static Rate fromScaled(std::int64_t value, int exponent);
    // Text of a number: optional sign, digits, optional "." or "," and at
    // most ten decimals ("5.1234567890", "5,123456789"). Anything else, a
    // text with more decimals than the column keeps included, throws
    // platform::ConversionError.
    static Rate fromText(const QString& text);

    constexpr std::int64_t scaled() const { return units_; }
    // An SQL literal with the ten places ("5.1234567890"): as a parameter
    // (text), the engine stores it exactly.
    QString toSql() const;
    // The amount in the other currency: amount x quote exactly, rounded half
    // up (a tie away from zero) to the cent once, at the end. A result out of
    // the amount's range throws std::overflow_error.
    platform::Decimal toMoney(platform::Decimal amount) const;

    friend constexpr bool operator==(Rate a, Rate b) = default;
    friend constexpr std::strong_ordering operator<=>(Rate a, Rate b) = default;

private:
    std::int64_t units_ = 0;
};

// The quote a field holds: the column's own value when the row was read
// from the database (its scaled integer), or the value a dataset was given
// (text, Decimal, integer). A double, which only a row copied for an edit
// holds, is the one inexact path: rounded half up at ten places. Null
// reads as 0.
Rate rateOf(const platform::db::Field& field);

}  // namespace finance
