#pragma once

#include "platform/db/DataSet.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <functional>
#include <optional>

class QTableView;

namespace platform::ui {

// Keeps every column of the grid at least as wide as its title: the widths
// now, a later width the program sets and the columns that come. What the
// user drags with the mouse stays as dragged.
void keepColumnTitlesWhole(QTableView* view);

// Shows the grid's columns of the named fields first, in the order given,
// then the other columns as the model has them: only the header's sections
// move, never the dataset's fields (the saves follow the declared order).
// The order comes back each time the model's columns are set anew (the
// dataset closed and reopened). Names absent from the grid are passed over.
void keepColumnOrder(QTableView* view, const QStringList& fields);

// Shows a dataset's visible declared fields in a grid: titles from the
// display labels, values through the display formats; the grid's current
// row and the dataset's follow each other.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(db::DataSource* source, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The dataset column of a grid column, its name and its field's display
    // label (empty when the field has none of its own).
    int datasetColumn(int gridColumn) const;
    QString columnName(int gridColumn) const;
    QString columnLabel(int gridColumn) const;
    void attach(QTableView* view);

    // A row's value of a field (declared, calculated or lookup); invalid
    // when the dataset has no such field.
    QVariant value(int row, const QString& field) const;

    // Paints whole rows: the fill colour (0xRRGGBB) a row takes, none for
    // the grid's own. Called for the rows the grid draws only.
    using RowColour = std::function<std::optional<unsigned>(const DataSetModel& model, int row)>;
    void setRowColour(RowColour colour);
    // Shows a field's bytes (JPEG, PNG, ...) as a picture in its cell.
    void setImageField(const QString& field);

    // The dataset shown (its source's current one); null without one.
    db::DataSet* dataSet() const { return source_ ? source_->dataSet() : nullptr; }

private:
    void reshape();
    void rowChanged();

    QPointer<db::DataSource> source_;
    std::vector<int> columns_;
    int rows_ = 0;
    QPointer<QTableView> view_;
    bool syncing_ = false;
    RowColour rowColour_;
    QString imageField_;
};

// A grid title made from a column name for a field without a display
// label: "VL_UNITARIO" -> "Valor Unitario", "ID_PESSOA" -> "Cód. Pessoa".
QString readableColumnTitle(const QString& column);

// The text a field's value shows with its display format.
QString displayText(const db::FieldDef* def, const QVariant& value);

}  // namespace platform::ui
