#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <initializer_list>
#include <utility>

// Lines of the banks' 400-column files, built field by field.
namespace testsupport {

inline QString utf8(const char* s) { return QString::fromUtf8(s); }

// A 400-column line of blanks with each value written at its 1-based column.
inline QString registro400(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(400, QLatin1Char(' '));
    for (const auto& [pos, valor] : campos)
        l.replace(pos - 1, valor.size(), valor);
    return l;
}

// An amount as thirteen digits of cents.
inline QString centavos13(const char* valor)
{
    return QStringLiteral("%1").arg(platform::Decimal::fromSql(QLatin1String(valor)).toScaled(-2), 13, 10, QLatin1Char('0'));
}

}  // namespace testsupport
