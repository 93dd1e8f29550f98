#pragma once

#include "platform/core/Decimal.h"

#include <QVariant>

namespace platform {

// An amount held in a QVariant, as a dataset holds it: a Decimal, or a
// number or SQL text from an older path. A double is taken as held (its
// binary value rounded to four places); null reads as 0.
inline Decimal amountOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return Decimal();
    if (v.userType() == qMetaTypeId<Decimal>())
        return v.value<Decimal>();
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return Decimal::fromDouble(v.toDouble());
    return Decimal::fromSql(v.toString());
}

}  // namespace platform
