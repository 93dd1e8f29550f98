#pragma once

#include "platform/db/DataSet.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace platform::ui {

// What a line edit's text holds beyond its column's type.
enum class TextKind {
    Automatic,  // the column's type (number, date, text) and its edit mask
    CpfCnpj,    // a CPF (11 digits) or CNPJ (14 characters), kept without its mask
    Cep,        // a CEP: 8 digits, kept without its dash
    Phone,      // a phone: 8 to 11 digits, kept as "(11) 3333-4444" / "(11) 93333-4444"
    Plate,      // a vehicle plate "ABC-1234" or "ABC1D23", kept without its dash
    Path,       // a folder or file name: never cut to the column, one longer is refused
};

// What an editor's text reads as: the value for the field, or why the text
// is refused (a message naming the field).
struct TypedValue {
    QVariant value;
    QString refusal;
};

// Reads the text typed into an editor of the field, in the Brazilian form:
// numbers "1.234,56" (a lone point reads as the decimal separator when no
// thousands grouping fits: "2.5" is 2,5, "1.234" is 1234) within the
// column's places and range; dates dd/mm/yyyy or ddmmyyyy (a timestamp may
// add hh:mm or hh:mm:ss); documents, CEPs, phones and plates with or
// without their masks.
// `name` is how a refusal names the field. An empty text is null.
TypedValue readTypedText(const db::FieldDef* def, TextKind kind, const QString& text, const QString& name);

// The text an editor shows for the field's value: numbers with the edit or
// display format (an exact column without one with its own places and
// thousands points), documents and CEPs with their masks, text through the
// field's edit mask.
QString editorText(const db::FieldDef* def, TextKind kind, const QVariant& value);

// How many characters an editor of the field takes: the field's size for
// text, room for the mask's literals where there is a mask; 0 for no limit.
int editorMaxLength(const db::FieldDef* def, TextKind kind);

// The check digits of a CPF (11 digits) or CNPJ (14 characters, upper
// case). The program installs the system's check at start-up; without one
// only the form (digits, length) is checked.
using DocumentCheck = std::function<bool(const QString& number)>;
void setDocumentCheck(DocumentCheck check);

}  // namespace platform::ui
