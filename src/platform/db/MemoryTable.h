#pragma once

#include "platform/db/Query.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace platform::db {

// A field of an in-memory table: its name (found case-insensitively) and type.
struct MemoryField {
    QString name;
    FieldType type = FieldType::VarChar;
    int size = 0;
};

// The framework's in-memory client dataset, as far as the screens use it: a
// list of rows with named fields, a current row, a filter that hides rows
// without dropping them, and an index (the fields the rows are shown by,
// each ascending or descending). Rows keep the order they were appended in
// while no index is set; an index or filter change keeps the same row
// current when it stays visible. Null sorts before any value.
class MemoryTable {
public:
    MemoryTable() = default;
    explicit MemoryTable(std::vector<MemoryField> fields) { setFields(std::move(fields)); }

    // Declares the fields; the rows are emptied.
    void setFields(std::vector<MemoryField> fields);
    const std::vector<MemoryField>& fields() const { return fields_; }
    int fieldIndex(const QString& name) const;  // -1 when absent

    // --- rows ------------------------------------------------------------------
    void emptyTable();
    // Appends a posted row (values by field, missing ones null) and makes it
    // the current row.
    void append(const std::vector<QVariant>& values);
    // Replaces every row at once (the rows in the order given, the index
    // and filter applied once), left on the first row.
    void load(std::vector<std::vector<QVariant>> rows);
    // Rows seen through the filter.
    int recordCount() const { return int(view_.size()); }
    bool isEmpty() const { return view_.empty(); }
    // Every row, filtered or not.
    int totalCount() const { return int(rows_.size()); }

    // --- the current row -------------------------------------------------------
    void first();
    void next();
    // True past the last row (or with no row).
    bool eof() const { return current_ < 0 || current_ >= int(view_.size()); }
    int currentRow() const { return eof() ? -1 : current_; }
    void moveTo(int row);
    QVariant value(const QString& field) const;
    // Writes a field of the current row (the edit and post of one value).
    void setValue(const QString& field, const QVariant& value);
    // The first visible row whose field holds the value, made current.
    bool locate(const QString& field, const QVariant& value);

    // Values of any visible row.
    QVariant valueAt(int row, int column) const;
    void setValueAt(int row, int column, const QVariant& value);

    // --- filter ------------------------------------------------------------------
    // Shows only the rows whose field holds the value.
    void setFilterEquals(const QString& field, const QVariant& value);
    // Shows only the rows the predicate accepts (given a row's values by
    // field); replaces a field filter.
    using RowPredicate = std::function<bool(const std::vector<QVariant>& row)>;
    void setFilter(RowPredicate predicate);
    void clearFilter();
    bool filtered() const { return filterColumn_ >= 0 || bool(filterPredicate_); }

    // --- index -------------------------------------------------------------------
    struct IndexField {
        QString field;
        bool descending = false;
    };
    // Orders the rows by the fields given (none: the append order).
    void setIndex(const std::vector<IndexField>& index);
    const std::vector<IndexField>& index() const { return index_; }

    // Told whenever the rows shown change (rows, order, filter) and when one
    // value changes (row, column), for the grids that show the table.
    std::function<void()> onReset;
    std::function<void(int row, int column)> onValueChanged;

    // Compares two values as the index does: null first, then by type.
    static int compareValues(const QVariant& a, const QVariant& b);

private:
    int checkedColumn(const QString& field) const;
    void rebuildView(int keepStorageRow);
    int storageRowOfCurrent() const { return eof() ? -1 : view_[size_t(current_)]; }
    void reset();

    std::vector<MemoryField> fields_;
    std::vector<std::vector<QVariant>> rows_;
    std::vector<int> view_;  // storage rows shown, in index order
    int current_ = -1;
    std::vector<IndexField> index_;
    std::vector<std::pair<int, bool>> indexColumns_;
    int filterColumn_ = -1;
    QVariant filterValue_;
    RowPredicate filterPredicate_;
    bool shown(const std::vector<QVariant>& row) const;
};

}  // namespace platform::db
