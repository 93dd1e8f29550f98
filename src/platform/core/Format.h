#pragma once

#include <QString>

namespace platform {

// A number written by a numeric format pattern, in Brazilian form ("0" a
// digit always shown, "#" a digit when significant, "." the decimal comma,
// "," thousands grouped with "."; sections "positive;negative;zero").
// An empty pattern writes the general form ("1234,5").
QString formatFloat(double value, const QString& format);

// A date/time display format of the system ("DD/MM/YYYY", "dd/mm/yyyy
// hh:nn") as a Qt pattern.
QString formatDateTimePattern(const QString& format);

}  // namespace platform
