/*
 * Turns the user's sort choices into an order clause and puts it on a statement. The same
 * predicate, ordenacaoOferecida, filters both the labels listed and the label looked up, so a
 * label can only lead to a field the list offers. sortOrderClause resolves each row through
 * sortField and ordenacaoColunas, and replaceOrderClause then swaps the result in.
 */
#include "shell/UnOrdena.h"

#include "shared/UnFuncoes.h"
#include "shell/UnPesquisa.h"

#include <stdexcept>

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;

namespace {

bool ordenacaoOferecida(const FieldDef& def)
{
    return def.displayName() != def.name && def.kind != FieldKind::Calculated;
}

// The columns a field orders by: its own, or a lookup's key columns in this
// dataset.
QStringList ordenacaoColunas(const DataSet& dataSet, const FieldDef& field)
{
    if (field.kind != FieldKind::Lookup)
        return {shared::checkedIdentifier(field.name)};
    QStringList columns;
    for (const QString& part : field.keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const FieldDef* key = dataSet.findFieldDef(part.trimmed());
        if (!key || key->kind != FieldKind::Data)
            throw std::runtime_error(QStringLiteral("Campo %1 não encontrado.").arg(part.trimmed()).toStdString());
        columns << shared::checkedIdentifier(key->name);
    }
    return columns;
}

}  // namespace

namespace shell {

QStringList sortFieldLabels(const DataSet& dataSet) { return offeredFieldLabels(dataSet, ordenacaoOferecida); }

const FieldDef* sortField(const DataSet& dataSet, const QString& label) { return offeredField(dataSet, label, ordenacaoOferecida); }

// Earlier rows weigh more. A row for column A inverted, then a lookup keyed on B, gives " order by
// A desc ,B asc " once the last comma is cut.
QString sortOrderClause(const DataSet& dataSet, const std::vector<SortRow>& rows)
{
    QString sql = QStringLiteral(" order by ");
    for (const SortRow& row : rows) {
        const FieldDef* field = sortField(dataSet, row.label);
        if (!field)
            continue;
        for (const QString& column : ordenacaoColunas(dataSet, *field))
            sql += column + (row.inverse ? QStringLiteral(" desc ") : QStringLiteral(" asc ")) + QLatin1Char(',');
    }
    if (sql == QLatin1String(" order by "))
        return QString();
    if (sql.endsWith(QLatin1Char(',')))
        sql.chop(1);
    return sql;
}

// The clause is appended as it comes, so it must bring its own leading blank, as sortOrderClause
// does.
QString replaceOrderClause(const QString& statement, const QString& clause)
{
    const int order = statement.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
    return (order >= 0 ? statement.left(order) : statement) + clause;
}

QString sqlOrdemUltimoLogin(const QString& statement)
{
    // Searching back from the end cuts at the last "order by", so an earlier one, in a subquery
    // for instance, stays.
    const qsizetype ordem = statement.lastIndexOf(QLatin1String("order by"), -1, Qt::CaseInsensitive);
    return (ordem >= 0 ? statement.left(ordem) : statement).trimmed() + QStringLiteral(" order by dh_login desc");
}

}  // namespace shell
