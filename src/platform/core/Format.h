#pragma once

#include "platform/core/Decimal.h"

#include <QString>

namespace platform {

// A number written by a numeric format pattern, in Brazilian form: "0" a
// digit always shown, "#" a digit shown when significant, the first "."
// the decimal comma, a "," anywhere before it groups thousands with ".",
// text in single or double quotes and any other character copied as is;
// up to three sections "positive;negative;zero" (a negative section writes
// its own sign). The value is rounded half away from zero on its decimal
// digits: "#,##0.00" writes 1234.567 as "1.234,57". An empty pattern
// writes the general form ("1234,5").
QString formatFloat(double value, const QString& format);
QString formatFloat(Decimal value, const QString& format);

// A number as the fields read it as text: decimal comma, no grouping, no
// trailing zeros, up to ten decimals ("1234,5"; -0 is "0").
QString plainNumberText(double value);

// A date/time display format of the system ("DD/MM/YYYY", "dd/mm/yyyy
// hh:nn") as a Qt pattern.
QString formatDateTimePattern(const QString& format);

}  // namespace platform
