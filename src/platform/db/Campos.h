#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSet.h"

#include <QString>
#include <QVariant>

// Short readers and writers of a dataset's fields by name, as the rules of
// every area write them: txt(ds, "NM_PESSOA"), poe(ds, "ID_CIDADE", 3).
// They live beside DataSet, so a call finds them by its argument.
namespace platform::db {

inline QString txt(const DataSet& ds, const char* campo) { return ds.fieldByName(QString::fromLatin1(campo)).asString(); }
inline QString txt(const DataSet& ds, const QString& campo) { return ds.fieldByName(campo).asString(); }
inline int inteiro(const DataSet& ds, const char* campo) { return ds.fieldByName(QString::fromLatin1(campo)).asInteger(); }
inline int inteiro(const DataSet& ds, const QString& campo) { return ds.fieldByName(campo).asInteger(); }
// An amount or quantity, exactly.
inline platform::Decimal valor(const DataSet& ds, const char* campo) { return ds.fieldByName(QString::fromLatin1(campo)).asDecimal(); }
inline platform::Decimal valor(const DataSet& ds, const QString& campo) { return ds.fieldByName(campo).asDecimal(); }
inline bool nulo(const DataSet& ds, const char* campo) { return ds.fieldByName(QString::fromLatin1(campo)).isNull(); }
inline bool nulo(const DataSet& ds, const QString& campo) { return ds.fieldByName(campo).isNull(); }
inline void poe(DataSet& ds, const char* campo, const QVariant& v) { ds.setFieldValue(QString::fromLatin1(campo), v); }
inline void poe(DataSet& ds, const QString& campo, const QVariant& v) { ds.setFieldValue(campo, v); }
// In insertion or edition.
inline bool editando(const DataSet& ds) { return ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert; }

}  // namespace platform::db
