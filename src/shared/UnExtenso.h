#pragma once

#include "platform/core/Decimal.h"

#include <QString>

// Amounts in Portuguese words, for receipts, promissory notes and cheques.

// An amount in reais from 0 to 999.999,99 in words, capitalised, as
// "Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta e Seis Centavos".
// Empty for 0 and for amounts that round to 0,00. An amount out of range
// shows a message and gives an empty text.
QString ValorPorExtenso(platform::Decimal valor);

// The words of one group of three digits, hundreds first ("123" gives
// "Cento e Vinte e Tres", "100" gives "cem"); empty for "000".
QString ExtensoCentena(const QString& digitos);
