#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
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
// Writes a folder or file name into its field, never cut: one longer than
// the field is refused (platform::ui::refuse) with a message naming the
// field (`rotulo`, else its label, else its name) and its size.
inline void poeCaminho(DataSet& ds, const char* campo, const QString& caminho, const QString& rotulo = {})
{
    const QString nome = QString::fromLatin1(campo);
    const FieldDef* def = ds.findFieldDef(nome);
    const QString titulo = !rotulo.isEmpty() ? rotulo : def && !def->displayLabel.isEmpty() ? def->displayLabel : nome;
    if (const QString recusa = platform::longPathRefusal(caminho, titulo, def ? def->size : 0); !recusa.isEmpty())
        platform::ui::refuse(recusa);
    ds.setFieldValue(nome, caminho);
}

inline bool editando(const DataSet& ds) { return ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert; }

}  // namespace platform::db
