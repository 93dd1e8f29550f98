#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QVariant>
#include <optional>

// The system's rounding and truncation routines, the check of an item
// total, conversions from loosely typed values, the inline conditionals and
// the display masks of amounts and quantities. Every rounding the system
// defines lives here; code calls these, never an ad-hoc round.

// Rounds to the decimals looking only at the first discarded digit of the
// binary value (computed in extended precision): 5 to 9 round up, so 0.125
// gives 0.13 but 1.005 (held as 1.00499...) gives 1.00. Negative values go
// toward zero: -2.345 and -2.346 both give -2.34. Works for 13 decimals at
// most and for |value| times 10^(decimals+1) below 922,337,203,685,477;
// beyond that throws std::overflow_error.
double Arredonda(double value, int decimals);
// The same rule with the arguments in the other order (commission split,
// tax calculation).
double ArredondaValor(int decimals, double value);

// Truncates to two decimals after adding 0.001 to the magnitude, which
// absorbs binary errors such as 2.2999999 for 2.30: 2.998 gives 2.99,
// 2.999 and 2.9999 give 3.00.
double TruncaDuasCasas(double value);
// Truncates to the decimals after adding 0.00000000001 to the magnitude.
double TruncaCasasDecimais(double value, int decimals);
// The same with the arguments in the other order: 2.3 stays 2.3.
double TruncaDecimais(int decimals, double value);

// True when the total is quantity times price, rounded to 2 decimals by
// Arredonda, give or take 0.01 (compared on the four-place grid).
bool ValorConfere(double quantity, double price, double total);

// The digits and commas of the text, in order (signs, points and currency
// symbols dropped), read as a Brazilian number: "R$ 1.234,56" gives
// 1234.56, "-5,00" gives 5; 0 when they do not form a number.
platform::Decimal ExtraiValorTexto(const QString& text);

// The integer value; the default for a null value or an empty text. A text
// that is not an integer throws platform::ConversionError; a fractional
// number is rounded to the nearest integer (a tie to the even one).
int ConverteVariantInteiro(const QVariant& value, int defaultValue);

inline QString IIfTexto(bool condition, const QString& whenTrue, const QString& whenFalse)
{
    return condition ? whenTrue : whenFalse;
}
inline int IIfInteiro(bool condition, int whenTrue, int whenFalse) { return condition ? whenTrue : whenFalse; }
inline QVariant IIfVariante(bool condition, const QVariant& whenTrue, const QVariant& whenFalse)
{
    return condition ? whenTrue : whenFalse;
}

namespace platform::db {
class DataSource;
}

namespace shared {

// Display masks of amounts, product quantities and service quantities
// (numeric format patterns such as "#,##0.00"). The main window fills them
// at start from FM_MASCARA_VALOR, FM_MASCARA_QUANTIDADE and
// FM_MASCARA_QTDE_SERV, trimmed. The screens read them here, the operation
// form among them, where it once kept a dataset of its own
// (IBQ_PARAMETROS_MASCARAS).
struct DisplayMasks {
    QString sMascaraValor;
    QString sMascaraQuantidade;
    QString sMascaraQuantidadeServ;
};
DisplayMasks& displayMasks();

// Mask number 1 amount, 2 quantity, 3 service quantity; empty otherwise.
QString maskByNumber(int number, const DisplayMasks& masks);

// The display and edit format a dataset field takes from its tag: the
// amount mask for tag 1, the quantity mask for tag 2. Nothing (the field is
// left alone) for other tags and for fields that are not of a floating,
// currency or fixed-decimal type.
std::optional<QString> maskForField(bool decimalField, int tag, const DisplayMasks& masks);

// The value written by a numeric format pattern, in Brazilian form:
// "0" a digit always shown, "#" a digit shown when significant, the first
// "." the decimal comma, a "," anywhere before it groups thousands with ".",
// text in single or double quotes and any other character copied as is;
// up to three sections "positive;negative;zero" (a negative section writes
// its own sign). The value is rounded half away from zero to the decimals
// of the pattern: "#,##0.00" writes 1234.567 as "1.234,57". An empty
// pattern writes the value in general form ("1234,5"). Scientific
// notation is not part of the masks and is copied as text.
QString formatMasked(double value, const QString& mask);
QString formatMasked(platform::Decimal value, const QString& mask);

}  // namespace shared

// Mask by number from the main window's masks (shared::displayMasks()).
QString RetornaMascara(int number);

// The decimals a numeric display mask shows (its first section): "#,##0.00"
// has 2, "#,##0" none; four (all the fixed point holds) when the mask is
// empty or shows more.
int CasasDecimaisMascara(const QString& mascara);

// Gives every floating, currency or fixed-decimal field of the data
// source's dataset the mask of its tag (shared::maskForField) as display and
// edit format; other fields are left alone.
void AplicaMascarasDataSource(platform::db::DataSource& dataSource);

namespace shared {

// Computed amounts brought to the four-place fixed point the way the system
// converts a result into it: computed exactly and rounded once, a tie going
// to the even neighbour (0.0001 x 0.5 gives 0.0000, 0.3333 x 1.5 gives
// 0.5000). Proposed prices and the shares of a commission split use them.
// A result out of the Decimal's range throws std::overflow_error.
platform::Decimal productHalfEven(platform::Decimal a, platform::Decimal b);
// value x numerator / denominator; a zero denominator throws std::domain_error.
platform::Decimal proportionHalfEven(platform::Decimal value, platform::Decimal numerator,
                                     platform::Decimal denominator);
// value x numerator / denominator computed exactly and rounded once, half
// up, to `decimals` places (0 to 4): 1.234,95 x 3 / 3000 gives 1,23, where
// rounding to four places first would give 1,2350 and then 1,24.
platform::Decimal proportionRoundedHalfUp(platform::Decimal value, platform::Decimal numerator,
                                          platform::Decimal denominator, int decimals);

}  // namespace shared

// The same routines on the four-place fixed point, exact on the held value
// (no binary error can move a tie): Arredonda rounds on the first discarded
// digit (1.2349 gives 1.23, 1.2350 gives 1.24; negatives lose their extra
// digits toward zero, -2.346 gives -2.34); TruncaDecimais and
// TruncaDuasCasas cut the magnitude, the latter after adding 0.001. Places
// beyond four leave the value as it is.
platform::Decimal Arredonda(platform::Decimal value, int decimals);
platform::Decimal TruncaDecimais(int decimals, platform::Decimal value);
platform::Decimal TruncaDuasCasas(platform::Decimal value);
// The same with the arguments in the other order, as the double forms.
inline platform::Decimal ArredondaValor(int decimals, platform::Decimal value) { return Arredonda(value, decimals); }
inline platform::Decimal TruncaCasasDecimais(platform::Decimal value, int decimals) { return TruncaDecimais(decimals, value); }
