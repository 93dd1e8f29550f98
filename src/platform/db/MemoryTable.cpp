#include "platform/db/MemoryTable.h"

#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <stdexcept>

namespace platform::db {

void MemoryTable::setFields(std::vector<MemoryField> fields)
{
    fields_ = std::move(fields);
    index_.clear();
    indexColumns_.clear();
    filterColumn_ = -1;
    filterValue_ = QVariant();
    filterPredicate_ = nullptr;
    emptyTable();
}

int MemoryTable::fieldIndex(const QString& name) const
{
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int MemoryTable::checkedColumn(const QString& field) const
{
    const int c = fieldIndex(field);
    if (c < 0)
        throw std::runtime_error("MemoryTable: no field " + field.toStdString());
    return c;
}

void MemoryTable::reset()
{
    if (onReset)
        onReset();
}

void MemoryTable::emptyTable()
{
    rows_.clear();
    view_.clear();
    current_ = -1;
    reset();
}

void MemoryTable::append(const std::vector<QVariant>& values)
{
    std::vector<QVariant> row(fields_.size());
    for (size_t i = 0; i < values.size() && i < row.size(); ++i)
        row[i] = values[i];
    rows_.push_back(std::move(row));
    const int added = int(rows_.size()) - 1;
    if (!indexColumns_.empty()) {
        rebuildView(added);
        return;
    }
    // Without an index the new row goes last: no re-sort.
    if (shown(rows_.back())) {
        view_.push_back(added);
        current_ = int(view_.size()) - 1;
    }
    reset();
}

void MemoryTable::load(std::vector<std::vector<QVariant>> rows)
{
    for (auto& row : rows)
        row.resize(fields_.size());
    rows_ = std::move(rows);
    rebuildView(-1);
}

void MemoryTable::first() { current_ = view_.empty() ? -1 : 0; }

void MemoryTable::next()
{
    if (current_ < int(view_.size()))
        ++current_;
}

void MemoryTable::moveTo(int row)
{
    if (row < 0 || row >= int(view_.size()))
        throw std::out_of_range("MemoryTable: no such row");
    current_ = row;
}

QVariant MemoryTable::value(const QString& field) const
{
    if (eof())
        return QVariant();
    return rows_[size_t(view_[size_t(current_)])][size_t(checkedColumn(field))];
}

void MemoryTable::setValue(const QString& field, const QVariant& v)
{
    if (eof())
        throw std::out_of_range("MemoryTable: no current row");
    setValueAt(current_, checkedColumn(field), v);
}

QVariant MemoryTable::valueAt(int row, int column) const
{
    if (row < 0 || row >= int(view_.size()) || column < 0 || column >= int(fields_.size()))
        return QVariant();
    return rows_[size_t(view_[size_t(row)])][size_t(column)];
}

void MemoryTable::setValueAt(int row, int column, const QVariant& v)
{
    if (row < 0 || row >= int(view_.size()) || column < 0 || column >= int(fields_.size()))
        throw std::out_of_range("MemoryTable: no such cell");
    rows_[size_t(view_[size_t(row)])][size_t(column)] = v;
    // A posted value stays where the row is: a change of an indexed or
    // filtered field takes effect at the next index or filter change.
    if (onValueChanged)
        onValueChanged(row, column);
}

bool MemoryTable::locate(const QString& field, const QVariant& v)
{
    const int c = checkedColumn(field);
    for (size_t i = 0; i < view_.size(); ++i)
        if (compareValues(rows_[size_t(view_[i])][size_t(c)], v) == 0) {
            current_ = int(i);
            return true;
        }
    return false;
}

void MemoryTable::setFilterEquals(const QString& field, const QVariant& v)
{
    filterColumn_ = checkedColumn(field);
    filterValue_ = v;
    filterPredicate_ = nullptr;
    rebuildView(storageRowOfCurrent());
}

void MemoryTable::setFilter(RowPredicate predicate)
{
    filterColumn_ = -1;
    filterValue_ = QVariant();
    filterPredicate_ = std::move(predicate);
    rebuildView(storageRowOfCurrent());
}

void MemoryTable::clearFilter()
{
    filterColumn_ = -1;
    filterValue_ = QVariant();
    filterPredicate_ = nullptr;
    rebuildView(storageRowOfCurrent());
}

bool MemoryTable::shown(const std::vector<QVariant>& row) const
{
    if (filterPredicate_)
        return filterPredicate_(row);
    return filterColumn_ < 0 || compareValues(row[size_t(filterColumn_)], filterValue_) == 0;
}

void MemoryTable::setIndex(const std::vector<IndexField>& index)
{
    std::vector<std::pair<int, bool>> columns;
    for (const IndexField& f : index)
        columns.emplace_back(checkedColumn(f.field), f.descending);
    index_ = index;
    indexColumns_ = std::move(columns);
    rebuildView(storageRowOfCurrent());
}

void MemoryTable::rebuildView(int keepStorageRow)
{
    view_.clear();
    for (size_t i = 0; i < rows_.size(); ++i)
        if (shown(rows_[i]))
            view_.push_back(int(i));
    if (!indexColumns_.empty()) {
        std::stable_sort(view_.begin(), view_.end(), [this](int a, int b) {
            for (const auto& [column, descending] : indexColumns_) {
                const int c = compareValues(rows_[size_t(a)][size_t(column)], rows_[size_t(b)][size_t(column)]);
                if (c != 0)
                    return descending ? c > 0 : c < 0;
            }
            return false;
        });
    }
    current_ = view_.empty() ? -1 : 0;
    if (keepStorageRow >= 0) {
        const auto it = std::find(view_.begin(), view_.end(), keepStorageRow);
        if (it != view_.end())
            current_ = int(it - view_.begin());
    }
    reset();
}

int MemoryTable::compareValues(const QVariant& a, const QVariant& b)
{
    const bool na = !a.isValid() || a.isNull();
    const bool nb = !b.isValid() || b.isNull();
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (a.canConvert<platform::Decimal>() && a.userType() == qMetaTypeId<platform::Decimal>()) {
        if (b.userType() == qMetaTypeId<platform::Decimal>())
            return sign(a.value<platform::Decimal>(), b.value<platform::Decimal>());
    }
    switch (a.metaType().id()) {
    case QMetaType::QDate:
        return sign(a.toDate(), b.toDate());
    case QMetaType::QTime:
        return sign(a.toTime(), b.toTime());
    case QMetaType::QDateTime:
        return sign(a.toDateTime(), b.toDateTime());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        if (b.metaType().id() == QMetaType::QString)
            break;
        return sign(a.toLongLong(), b.toLongLong());
    case QMetaType::Double:
        return sign(a.toDouble(), b.toDouble());
    default:
        break;
    }
    return sign(a.toString(), b.toString());
}

}  // namespace platform::db
