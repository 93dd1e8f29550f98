#pragma once

#include "platform/core/Decimal.h"
#include "platform/workbook/Workbook.h"

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <utility>

namespace platform::workbook {

// A cell of a sheet laid out before it is written: what it holds and how it
// shows. Rows and columns count from 1, as the spreadsheet names them.
struct PlannedCell {
    enum class Kind { Text, Number, Formula, Date };
    Kind kind = Kind::Text;
    QString text;               // a text; a formula's formula ("=SUM(B3:D3)")
    platform::Decimal number;   // a number; a formula's computed value
    QDate date;
    CellFormat format;
};

// A sheet laid out in memory: reports build it, tests read it, writeTo puts
// it in a workbook. A cell placed twice keeps the last one.
class SheetPlan {
public:
    void text(int row, int column, const QString& value, const CellFormat& format = {});
    void number(int row, int column, const platform::Decimal& value, const CellFormat& format = {});
    void formula(int row, int column, const QString& formula, const platform::Decimal& value, const CellFormat& format = {});
    void date(int row, int column, const QDate& value, const CellFormat& format = {});

    // The cell at a place, or null.
    const PlannedCell* at(int row, int column) const;
    // The last row and column that hold a cell (0 when empty).
    int lastRow() const;
    int lastColumn() const;
    const std::map<std::pair<int, int>, PlannedCell>& cells() const { return cells_; }

    // Writes every cell and fits the columns. A formula cell the sheet
    // refuses is told to `formulaFailed` with its formula, and the rest is
    // written; without one the failure is thrown. Other cells throw.
    void writeTo(Sheet& sheet, const std::function<void(const QString& formula)>& formulaFailed = {}) const;

private:
    void place(int row, int column, PlannedCell cell);
    std::map<std::pair<int, int>, PlannedCell> cells_;  // (row, column)
    int lastColumn_ = 0;
};

}  // namespace platform::workbook
