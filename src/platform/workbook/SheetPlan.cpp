#include "platform/workbook/SheetPlan.h"

#include <algorithm>

namespace platform::workbook {

void SheetPlan::place(int row, int column, PlannedCell cell)
{
    lastColumn_ = std::max(lastColumn_, column);
    cells_[{row, column}] = std::move(cell);
}

void SheetPlan::text(int row, int column, const QString& value, const CellFormat& format)
{
    place(row, column, PlannedCell{PlannedCell::Kind::Text, value, {}, {}, format});
}

void SheetPlan::number(int row, int column, const platform::Decimal& value, const CellFormat& format)
{
    place(row, column, PlannedCell{PlannedCell::Kind::Number, {}, value, {}, format});
}

void SheetPlan::formula(int row, int column, const QString& formula, const platform::Decimal& value, const CellFormat& format)
{
    place(row, column, PlannedCell{PlannedCell::Kind::Formula, formula, value, {}, format});
}

void SheetPlan::date(int row, int column, const QDate& value, const CellFormat& format)
{
    place(row, column, PlannedCell{PlannedCell::Kind::Date, {}, {}, value, format});
}

const PlannedCell* SheetPlan::at(int row, int column) const
{
    const auto it = cells_.find({row, column});
    return it == cells_.end() ? nullptr : &it->second;
}

int SheetPlan::lastRow() const { return cells_.empty() ? 0 : cells_.rbegin()->first.first; }

int SheetPlan::lastColumn() const { return lastColumn_; }

void SheetPlan::writeTo(Sheet& sheet, const std::function<void(const QString&)>& formulaFailed) const
{
    for (const auto& [place, cell] : cells_) {
        const int row = place.first - 1;
        const int column = place.second - 1;
        switch (cell.kind) {
        case PlannedCell::Kind::Text:
            sheet.writeText(row, column, cell.text, cell.format);
            break;
        case PlannedCell::Kind::Number: sheet.writeDecimal(row, column, cell.number, cell.format); break;
        case PlannedCell::Kind::Date: sheet.writeDate(row, column, cell.date, cell.format); break;
        case PlannedCell::Kind::Formula:
            try {
                sheet.writeFormula(row, column, cell.text, cell.number, cell.format);
            } catch (const WorkbookError&) {
                if (!formulaFailed)
                    throw;
                formulaFailed(cell.text);
            }
            break;
        }
    }
    sheet.fitColumns();
}

}  // namespace platform::workbook
