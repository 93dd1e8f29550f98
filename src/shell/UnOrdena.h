#pragma once

#include "platform/db/DataSet.h"

#include <QString>
#include <QStringList>
#include <vector>

// The sort's rules: which fields of a register's dataset it offers and the
// order clause the rows give its statement.

namespace shell {

// The labels the sort offers, in field order: fields given a caption
// (display label other than the name) that are columns of the statement or
// lookups on one (calculated fields have no column to order by).
QStringList sortFieldLabels(const platform::db::DataSet& dataSet);

// The offered field shown under a label (the last one when labels repeat);
// null for a label that names none.
const platform::db::FieldDef* sortField(const platform::db::DataSet& dataSet, const QString& label);

// One row of the sort: a field label and its "Ordem inversa".
struct SortRow {
    QString label;  // empty: the row is empty
    bool inverse = false;
};

// " order by " and, for each row naming a field, its column (a lookup's key
// columns) with " desc " or " asc ", joined by ","; empty when no row names
// a field. Column names come only from the dataset's fields.
QString sortOrderClause(const platform::db::DataSet& dataSet, const std::vector<SortRow>& rows);

// The statement cut before its order clause ("order by" in any case), when
// it has one, followed by the clause; an empty clause just removes the order.
QString replaceOrderClause(const QString& statement, const QString& clause);

// The statement ordered by the latest login first (the access log's own
// order), whatever order it had.
QString sqlOrdemUltimoLogin(const QString& statement);

}  // namespace shell
