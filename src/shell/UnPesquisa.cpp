#include "shell/UnPesquisa.h"

#include "shared/UnFuncoes.h"

#include <optional>
#include <stdexcept>

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;
using platform::db::FieldType;
using platform::db::quotedSql;
using shell::SearchEditor;

namespace {

QString pesquisaNumero(const platform::Decimal& value) { return value.toSql(); }

// A date as the search writes it: 'mm/dd/yyyy'; a blank editor reads as the
// zero date, so a range with a blank start reaches back to the beginning.
QString pesquisaData(const QDate& date, const QString& time = QString())
{
    const QDate d = date.isValid() ? date : platform::db::zeroDate();
    QString text = d.toString(QStringLiteral("MM/dd/yyyy"));
    if (!time.isEmpty())
        text += QLatin1Char(' ') + time;
    return quotedSql(text);
}

bool pesquisaTipoTexto(FieldType type)
{
    return type == FieldType::Char || type == FieldType::VarChar || type == FieldType::TextBlob;
}

bool pesquisaTipoInteiro(FieldType type)
{
    return type == FieldType::SmallInt || type == FieldType::Integer || type == FieldType::BigInt;
}

// A value of the dataset's own rows (a lookup key) as a literal of its column.
QString pesquisaValor(const FieldDef& column, const QVariant& value)
{
    if (pesquisaTipoTexto(column.type))
        return quotedSql(value.toString());
    if (column.type == FieldType::Date)
        return pesquisaData(value.toDate());
    if (column.type == FieldType::Timestamp)
        return quotedSql(value.toDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss")));
    bool ok = false;
    if (pesquisaTipoInteiro(column.type) || value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
        const qint64 n = value.toLongLong(&ok);
        if (ok)
            return QString::number(n);
    }
    if (value.typeId() == qMetaTypeId<platform::Decimal>())
        return pesquisaNumero(value.value<platform::Decimal>());
    const std::optional<platform::Decimal> d = platform::Decimal::parseSql(value.toString());
    if (!d)
        throw std::runtime_error(QStringLiteral("Valor inválido para o campo %1.").arg(column.name).toStdString());
    return pesquisaNumero(*d);
}

// The dataset's own field named in a lookup's key list.
const FieldDef& pesquisaColunaChave(const DataSet& dataSet, const QString& name)
{
    const FieldDef* def = dataSet.findFieldDef(name);
    if (!def || def->kind != FieldKind::Data)
        throw std::runtime_error(QStringLiteral("Campo %1 não encontrado.").arg(name).toStdString());
    return *def;
}

QStringList pesquisaCampos(const QString& list)
{
    QStringList out;
    for (const QString& part : list.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty())
            out << part.trimmed();
    return out;
}

// One row's condition, ended by " and "; empty for a row that adds none.
QString pesquisaCondicao(const DataSet& dataSet, const FieldDef& field, const shell::SearchRow& row)
{
    const SearchEditor kind = shell::searchEditorFor(field);
    if (kind == SearchEditor::PlainText)
        return QString();
    if (kind == SearchEditor::LookupList) {
        const QStringList keys = pesquisaCampos(field.keyFields);
        if (keys.isEmpty())
            throw std::runtime_error(QStringLiteral("Campo %1 não encontrado.").arg(field.keyFields).toStdString());
        QString out;
        for (int i = 0; i < keys.size(); ++i) {
            const FieldDef& key = pesquisaColunaChave(dataSet, keys.at(i));
            const QString k = shared::checkedIdentifier(key.name);
            const QVariant value = row.lookupKey.value(i);
            if (!value.isValid() || value.isNull())
                out += k + QStringLiteral(" is Null and ");
            else
                out += k + QStringLiteral(" = ") + pesquisaValor(key, value) + QStringLiteral(" and ");
        }
        return out;
    }

    const QString f = shared::checkedIdentifier(field.name);
    switch (kind) {
    case SearchEditor::Text:
        if (row.text.isEmpty())
            return f + QStringLiteral(" is Null and ");
        return QStringLiteral("UPPER(") + f + QStringLiteral(") like UPPER(")
               + quotedSql(QLatin1Char('%') + row.text + QLatin1Char('%')) + QStringLiteral(") and ");
    case SearchEditor::Memo:
        if (row.text.isEmpty())
            return f + QStringLiteral(" is Null and ");
        return f + QStringLiteral(" like ") + quotedSql(QLatin1Char('%') + row.text + QLatin1Char('%'))
               + QStringLiteral(" and ");
    case SearchEditor::NumberRange:
        if (!row.to.isZero())
            return f + QStringLiteral(" between ") + pesquisaNumero(row.from) + QStringLiteral(" and ") + pesquisaNumero(row.to)
                   + QStringLiteral(" and ");
        if (!row.from.isZero())
            return f + QStringLiteral(" = ") + pesquisaNumero(row.from) + QStringLiteral(" and ");
        return QStringLiteral(" ( ") + f + QStringLiteral(" is Null or ") + f + QStringLiteral(" = 0 )  and ");
    case SearchEditor::DateRange:
        if (row.dateTo.isValid())
            return f + QStringLiteral(" between ") + pesquisaData(row.dateFrom) + QStringLiteral(" and ")
                   + pesquisaData(row.dateTo) + QStringLiteral(" and ");
        if (row.dateFrom.isValid())
            return f + QStringLiteral(" = ") + pesquisaData(row.dateFrom) + QStringLiteral(" and ");
        return f + QStringLiteral(" is Null and ");
    case SearchEditor::DateTimeRange: {
        // Whole days: a single date finds that day, not only its midnight.
        const QDate from = row.dateFrom;
        const QDate to = row.dateTo.isValid() ? row.dateTo : row.dateFrom;
        if (!to.isValid())
            return f + QStringLiteral(" is Null and ");
        return f + QStringLiteral(" between ") + pesquisaData(from, QStringLiteral("00:00:00")) + QStringLiteral(" and ")
               + pesquisaData(to, QStringLiteral("23:59:59")) + QStringLiteral(" and ");
    }
    case SearchEditor::CheckBox:
        if (row.checked)
            return f + QStringLiteral(" = 'S' and ");
        return QStringLiteral("( ") + f + QStringLiteral(" is Null or ") + f + QStringLiteral(" <> 'S' ) and ");
    default:
        return QString();
    }
}

}  // namespace

namespace shell {

SearchEditor searchEditorFor(const FieldDef& field)
{
    if (field.kind == FieldKind::Lookup)
        return SearchEditor::LookupList;
    if (field.kind == FieldKind::Calculated)
        return SearchEditor::PlainText;
    switch (field.type) {
    case FieldType::Char:
    case FieldType::VarChar:
        return field.tag == 1 ? SearchEditor::CheckBox : SearchEditor::Text;
    case FieldType::TextBlob:
        return SearchEditor::Memo;
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::BigInt:
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Double:
        return SearchEditor::NumberRange;
    case FieldType::Date:
        return SearchEditor::DateRange;
    case FieldType::Timestamp:
        return SearchEditor::DateTimeRange;
    default:
        throw std::runtime_error(QStringLiteral("Tipo de Campo não encontrado.").toStdString());
    }
}

namespace {
bool pesquisaOferecido(const FieldDef& def)
{
    return def.displayName() != def.name && def.type != FieldType::BinaryBlob
           && !def.name.toUpper().startsWith(QLatin1String("ID"));
}
}  // namespace

QStringList offeredFieldLabels(const DataSet& dataSet, bool (*offered)(const FieldDef&))
{
    QStringList labels;
    for (const FieldDef& def : dataSet.fieldDefs())
        if (offered(def))
            labels << def.displayName();
    return labels;
}

const FieldDef* offeredField(const DataSet& dataSet, const QString& label, bool (*offered)(const FieldDef&))
{
    const FieldDef* found = nullptr;
    if (label.isEmpty())
        return found;
    for (const FieldDef& def : dataSet.fieldDefs())
        if (offered(def) && def.displayName() == label)
            found = &def;
    return found;
}

QStringList searchFieldLabels(const DataSet& dataSet) { return offeredFieldLabels(dataSet, pesquisaOferecido); }

const FieldDef* searchField(const DataSet& dataSet, const QString& label) { return offeredField(dataSet, label, pesquisaOferecido); }

QString fixedCondition(const QString& mywhere)
{
    if (mywhere == QLatin1String("BUSCARAPIDA"))
        return QString();
    const QString condition = mywhere.mid(5);
    return condition.trimmed().isEmpty() ? QString() : condition;
}

QString searchWhereClause(const DataSet& dataSet, const std::vector<SearchRow>& rows, const QString& mywhere)
{
    const QString fixed = fixedCondition(mywhere);

    std::vector<std::pair<const FieldDef*, const SearchRow*>> used;
    for (const SearchRow& row : rows)
        if (const FieldDef* field = searchField(dataSet, row.label))
            used.emplace_back(field, &row);

    // No field chosen: nothing is found.
    if (used.empty()) {
        QString none = QStringLiteral(" where 0=1 ");
        if (!fixed.isEmpty())
            none += QStringLiteral(" and ") + fixed;
        return none;
    }

    QString w = QStringLiteral(" where ");
    if (!fixed.isEmpty())
        w += fixed + QStringLiteral(" and ");
    for (const auto& [field, row] : used)
        w += pesquisaCondicao(dataSet, *field, *row);

    if (w == QLatin1String(" where "))
        w = QStringLiteral(" where 0=1 ");
    if (w.endsWith(QLatin1String("and ")))
        w.chop(4);
    return w;
}

QString showAllWhereClause(const QString& mywhere)
{
    QString w = QStringLiteral(" where 0=0 ");
    const QString fixed = fixedCondition(mywhere);
    if (!fixed.isEmpty())
        w += QStringLiteral(" and ") + fixed;
    return w;
}

QString replaceWhereClause(const QString& statement, const QString& clause)
{
    const int where = statement.indexOf(QLatin1String("where"));
    if (where >= 0)
        return statement.left(where) + clause;
    const int order = statement.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
    return (order >= 0 ? statement.left(order) : statement) + clause;
}

bool searchFieldIsInteger(const FieldDef& field) { return pesquisaTipoInteiro(field.type); }

QStringList searchKeyFields(const QString& list) { return pesquisaCampos(list); }

}  // namespace shell
