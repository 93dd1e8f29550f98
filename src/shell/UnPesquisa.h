#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSet.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// The generic search's rules: which editor each field of a register's
// dataset gets, and the condition the filled rows give the statement.

namespace shell {

// The value editor the search gives a field.
enum class SearchEditor {
    Text,           // text columns: a case-insensitive "contains"
    Memo,           // text blobs: a case-sensitive "contains"
    PlainText,      // client-side (calculated) fields: no column to search, no condition
    NumberRange,    // numbers: from .. to
    DateRange,      // dates: from .. to
    DateTimeRange,  // date-times: from 00:00:00 .. to 23:59:59
    LookupList,     // lookup fields: one row of the lookup dataset
    CheckBox,       // flags (text fields tagged 1): "S" when ticked
};

// The editor for a declared field. Throws std::runtime_error
// "Tipo de Campo não encontrado." for a type the search has no editor for
// (times, Booleans).
SearchEditor searchEditorFor(const platform::db::FieldDef& field);

// The labels the search offers, in field order: fields given a caption
// (display label other than the name), except binary blobs and keys (names
// beginning with "ID").
QStringList searchFieldLabels(const platform::db::DataSet& dataSet);

// The offered field shown under a label (the last one when labels repeat);
// null for a label that names none.
const platform::db::FieldDef* searchField(const platform::db::DataSet& dataSet, const QString& label);

// The labels of the fields `offered` accepts, in field order, and the
// accepted field shown under a label (the last one when labels repeat; null
// for none): what the search and the sort offer.
QStringList offeredFieldLabels(const platform::db::DataSet& dataSet, bool (*offered)(const platform::db::FieldDef&));
const platform::db::FieldDef* offeredField(const platform::db::DataSet& dataSet, const QString& label,
                                           bool (*offered)(const platform::db::FieldDef&));

// What one row of the search holds; only the members of its editor count.
struct SearchRow {
    QString label;              // empty: the row is empty
    QString text;               // Text, Memo
    platform::Decimal from;     // NumberRange
    platform::Decimal to;
    QDate dateFrom;             // DateRange, DateTimeRange; a null date is a blank editor
    QDate dateTo;
    QVariantList lookupKey;     // LookupList: the chosen row's key values; empty when none
    bool checked = true;        // CheckBox
};

// The register's fixed condition: `mywhere` without its first five
// characters (the word "where"); empty when there is none or when `mywhere`
// holds the quick search's marker "BUSCARAPIDA".
QString fixedCondition(const QString& mywhere);

// The clause " where ..." that the rows give over the dataset's fields,
// after the fixed condition of `mywhere`. Values enter the text quoted; field
// names come only from the dataset's fields. All rows empty gives
// " where 0=1 " (nothing found), with the fixed condition after it.
QString searchWhereClause(const platform::db::DataSet& dataSet, const std::vector<SearchRow>& rows,
                          const QString& mywhere);

// " where 0=0 " followed by the fixed condition: the register's own filter.
QString showAllWhereClause(const QString& mywhere);

// The statement cut before its first lower-case "where" (its conditions and
// ordering dropped), followed by the clause. A statement without "where"
// keeps everything before its order clause.
QString replaceWhereClause(const QString& statement, const QString& clause);

// The largest number the search's number editors take, either sign.
inline constexpr platform::Decimal kSearchNumberLimit = platform::Decimal::fromUnits(9999999999999900);

// Is the field an integer column (its editors show no decimals)?
bool searchFieldIsInteger(const platform::db::FieldDef& field);

// The names of a ";"-separated field list, blanks dropped.
QStringList searchKeyFields(const QString& list);

}  // namespace shell
