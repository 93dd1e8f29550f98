#pragma once

#include "platform/core/Decimal.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// Workbooks (.xlsx) of our own: a writer over libxlsxwriter and a reader of
// the cells, their types and number formats over minizip's unzip. Rows and
// columns count from 0.
namespace platform::workbook {

// A workbook that cannot be written or read; the text says why.
class WorkbookError : public std::runtime_error {
public:
    explicit WorkbookError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// How a cell shows: a number format code of the workbook ("#,##0.00",
// "dd/mm/yyyy"; empty is General) and bold type. A code of 128 bytes or
// more (UTF-8) is more than libxlsxwriter keeps: the cell is left General.
struct CellFormat {
    QString numberFormat;
    bool bold = false;
    QString fontName = QString();  // empty: the workbook's default font
    double fontSize = 0;           // points; 0: the workbook's default size
    bool underline = false;
    // Colours as 0xRRGGBB; negative: none (the default font colour, no fill).
    int fontColor = -1;
    int fillColor = -1;
    enum class Align { Default, Left, Center, Right };
    Align align = Align::Default;
    bool border = false;  // a thin border all round
};

// The number format code of the workbook for a numeric display format of the
// system ("#,##0.00", "0.000;-0.000;''", "0.00%"): the system's patterns
// already use "," for thousands and "." for decimals, the neutral form the
// workbook stores (the spreadsheet shows them in the reader's own
// separators); literals are quoted or escaped so they show as written (a "%"
// is a sign, not a percentage). Empty gives empty (General).
QString numberFormatCode(const QString& displayFormat);

// The number format code of the workbook for one of the system's Brazilian
// masks, where "." groups thousands and "," marks the decimals
// ("###.##0,00", "R$ #.##0,00;\(R$ #.##0,00\)"). Unlike the display formats
// above, a "%" here is the workbook's percentage: the cell shows its value
// times 100, so a caller writes a rate of 12.5 as 0.125 ("##0,00%" shows
// 12,50%). "\x" shows x as written. Empty gives empty (General).
QString maskFormatCode(const QString& brazilianMask);

// The serial number of a date and time in the workbook's 1900 date system.
// Throws WorkbookError for dates before 1900.
double dateSerial(const QDateTime& value);
// The date and time of a serial number (1900 or 1904 date system); invalid
// for a serial that is no day of the workbook (negative, past 31/12/9999 or
// not a finite number).
QDateTime dateFromSerial(double serial, bool date1904 = false);

// True when a number format code shows dates or times.
bool isDateFormat(const QString& formatCode);

class Writer;

// A sheet being written: its cells go to the workbook at once, the widths
// of its columns when the workbook is closed. It remembers the widest text
// of each column so that fitColumns() can size them. A cell written twice
// keeps its last value; an empty text leaves the cell blank.
class Sheet {
public:
    void writeText(int row, int column, const QString& text, const CellFormat& format = {});
    void writeNumber(int row, int column, double value, const CellFormat& format = {});
    // An amount or quantity as a number cell (the workbook keeps numbers as
    // binary floating values; the nearest one to the exact amount is stored).
    void writeDecimal(int row, int column, const platform::Decimal& value, const CellFormat& format = {});
    // A formula in A1 notation ("=SUM(B2:B4)", the "=" optional) with the
    // value it gives, kept in the file so that readers which do not
    // calculate (and the spreadsheet before it recalculates) show it.
    void writeFormula(int row, int column, const QString& formula, double cachedValue, const CellFormat& format = {});
    // The same with an amount or quantity as its value (stored as writeDecimal stores it).
    void writeFormula(int row, int column, const QString& formula, const platform::Decimal& cachedValue,
                      const CellFormat& format = {});
    // A formula whose value is a text (an empty text: the cell shows blank).
    void writeFormulaText(int row, int column, const QString& formula, const QString& cachedValue, const CellFormat& format = {});
    // A date as a date cell; an empty number format writes "dd/mm/yyyy" (or
    // "dd/mm/yyyy hh:mm:ss" when the value has a time).
    void writeDate(int row, int column, const QDateTime& value, const CellFormat& format = {});
    void writeDate(int row, int column, const QDate& value, const CellFormat& format = {});
    // A cell with no value, only its format (a filled heading cell).
    void writeBlank(int row, int column, const CellFormat& format);
    // A note attached to a cell, shown when the pointer rests on it.
    void writeComment(int row, int column, const QString& text);
    // Width in characters of the default font.
    void setColumnWidth(int column, double width);
    // Sizes every written column to its widest cell.
    void fitColumns();
    const QString& name() const { return name_; }

private:
    friend class Writer;
    Sheet(Writer* writer, lxw_worksheet* worksheet, const QString& name)
        : writer_(writer), worksheet_(worksheet), name_(name) {}
    // Throws WorkbookError when a call of the library on `where` (a cell,
    // a column) failed.
    void check(int error, const QString& where) const;
    // Refuses a cell above the row being written, when rows go in order.
    void checkRow(int row, int column);
    void noteWidth(int column, int characters, bool bold);
    // Hands the column widths to the workbook.
    void applyWidths();

    Writer* writer_;
    lxw_worksheet* worksheet_;
    QString name_;
    std::map<int, double> widths_;
    std::map<int, double> widest_;
    int currentRow_ = 0;  // the row being written, when rows go in order
};

// The "A1" reference of a cell ("B3" for row 2, column 1).
QString cellReference(int row, int column);
// The letters of a column counted from 1, as the spreadsheet names it: 1
// gives "A", 26 "Z", 27 "AA", 702 "ZZ", 703 "AAA", 1379 "BAA"; 0 or less
// gives an empty text.
QString columnLetters(int column);

// How a writer holds its cells. Any order: every cell is kept until the
// workbook is closed, so cells may go anywhere at any time. Rows in order:
// each sheet's rows are written top to bottom (cells of a row in any
// order), each row leaves memory once the next one starts, so memory stays
// the same whatever the number of rows; a cell above the row being written
// is refused (WorkbookError). Texts are kept in their cells, not shared.
enum class RowOrder { Any, InOrder };

// A new workbook written to `path` when closed. Callers read their rows
// first and create the writer only when there is something to write.
class Writer {
public:
    explicit Writer(const QString& path, RowOrder order = RowOrder::Any);
    // Writes the file if close() was not called (errors are lost then),
    // unless an exception is leaving the scope: a workbook abandoned half
    // way is thrown away, and the file at `path` stays as it was.
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // A new sheet; an empty name gives "Plan1", "Plan2", ...
    Sheet& addSheet(const QString& name = QString());
    // Writes the file at once: beside the path, then moved over it, so the
    // path never holds a half-written file (a replaced file keeps its
    // permissions). Throws WorkbookError when it cannot be written.
    void close();
    bool closed() const { return closed_; }
    const QString& path() const { return path_; }

private:
    friend class Sheet;
    // The workbook's format for a cell format (null for the plain one).
    lxw_format* format(const CellFormat& format);
    void checkOpen() const;
    Sheet& newSheet(const QString& name);
    // Frees the workbook unwritten and removes its temporary file.
    void discard();

    QString path_;
    QString temporaryPath_;  // beside path_: written there, then moved over it
    RowOrder order_ = RowOrder::Any;
    QByteArray temporaryFolder_;  // the library's own files of the rows written, in order mode
    lxw_workbook* workbook_ = nullptr;
    bool closed_ = false;
    std::vector<std::unique_ptr<Sheet>> sheets_;
    QHash<QString, lxw_format*> formats_;
};

enum class CellType { Empty, Text, Number, Date, Boolean, Error };

// A cell read back from a workbook.
struct Cell {
    int row = 0;
    int column = 0;
    CellType type = CellType::Empty;
    QString text;          // texts; for the other types the value as the file holds it
    double number = 0;     // numbers, dates (the serial) and booleans (0 or 1)
    QDateTime dateTime;    // dates
    QString numberFormat;  // the format code; "General" when the cell has none
    QString formula;       // a formula cell's formula as the file holds it ("SUM(B2:B4)"); the value is the cached one
    bool bold = false;
};

class Reader;
struct SheetContents;

// The workbook's shared texts, one block of UTF-8 for all of them.
struct SharedTexts {
    QByteArray utf8;
    std::vector<quint32> starts{0};  // where each text starts; the last entry is the end
    size_t size() const { return starts.size() - 1; }
    QString at(size_t index) const
    {
        return QString::fromUtf8(utf8.constData() + starts[index], qsizetype(starts[index + 1] - starts[index]));
    }
    void append(const QString& text)
    {
        utf8 += text.toUtf8();
        starts.push_back(quint32(utf8.size()));
    }
};

// The cells of a sheet read back, in file order. They are kept compactly
// (24 bytes a cell, its text apart: a shared text is the workbook's one
// copy, a number's text a few bytes) and a Cell is built when one is asked
// for, so iterating gives values, not references into the store.
class Cells {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Cell;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Cell;
        const_iterator() = default;
        Cell operator*() const { return (*cells_)[index_]; }
        const_iterator& operator++()
        {
            ++index_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        friend class Cells;
        const_iterator(const Cells* cells, size_t index) : cells_(cells), index_(index) {}
        const Cells* cells_ = nullptr;
        size_t index_ = 0;
    };

    size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    Cell operator[](size_t index) const;
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, slots_.size()); }

private:
    friend class Reader;
    friend struct SheetContents;
    static constexpr quint32 kNoText = 0xffffffffu;
    enum Flag : quint8 { Bold = 1, SharedText = 2, HasFormula = 4, IsoDate = 8 };
    struct Slot {
        double number = 0;
        quint32 row = 0;
        quint32 text = kNoText;  // into shared_ (SharedText) or ownStarts_
        quint32 format = 0;      // into formats_
        quint16 column = 0;
        quint8 type = 0;         // CellType
        quint8 flags = 0;
    };
    // The index of the cell at a place, -1 when none.
    qsizetype find(int row, int column) const;
    QString textOf(const Slot& slot) const;
    // Keeps a text of the file's own for the slot.
    void keepText(Slot& slot, const QString& text);

    std::vector<Slot> slots_;
    std::shared_ptr<const SharedTexts> shared_;  // the workbook's shared texts
    QByteArray ownTexts_;                // the other texts, UTF-8, one after another
    std::vector<quint32> ownStarts_{0};  // where each of them starts; the last entry is the end
    QStringList formats_;                // the distinct number formats
    std::unordered_map<quint32, QString> formulas_;  // cell index -> formula
    std::vector<quint32> byPlace_;       // cell indexes by place, when the file's order is not that
    bool date1904_ = false;
};

// A sheet read back: its cells in file order and the widths of its columns.
struct SheetContents {
    QString name;
    Cells cells;
    std::map<int, double> columnWidths;  // column -> width, for columns that have one

    // The cell at a place, or null. The cell lives as long as the contents.
    const Cell* cell(int row, int column) const;
    // One past the last row and column that hold a cell (0 when empty).
    int rowCount() const;
    int columnCount() const;
    // The text of a cell (empty when there is none).
    QString text(int row, int column) const;

private:
    mutable std::unordered_map<quint32, Cell> asked_;  // the cells handed out by cell()
};

// How much a reader takes in before it refuses a file. Generous for the
// workbooks people import (a sheet of a hundred thousand rows of ten columns
// is a million cells and some 40 MB of text); memory grows with what is
// read, so a caller that expects small files may give less.
struct ReadLimits {
    // The most bytes any part of the file may hold once inflated.
    qint64 maxPartSize = qint64(256) * 1024 * 1024;
    // The most sheets a workbook may name: each is a part to open and read
    // apart, so a small file of thousands of empty sheets costs minutes.
    qint64 maxSheets = 1000;
    // The most cells a sheet, and shared texts the workbook, may hold. A
    // cell takes some 24 bytes of memory besides its text however few the
    // file spends on it ("<c/>"), so the part size alone would let a small
    // file claim far more than its size.
    qint64 maxCells = 5'000'000;
};

// Reads an .xlsx file: the sheet names, then one sheet's cells with their
// types, number formats and bold type. Throws WorkbookError when the file
// is not a readable workbook, and rather than read one that would exhaust
// the machine or be read wrong: a part or a sheet past the limits (a part's
// inflated size as declared and as actually inflated), XML nested deeper or
// with more attributes on an element than any workbook has, a cell or row
// outside A1:XFD1048576 or with a malformed reference, a second cell at
// the place of another, a shared text or style that does not exist or whose
// part is missing, a number cell that holds no number, a date cell (t="d")
// that holds no date. The text names the sheet and the cell.
class Reader {
public:
    explicit Reader(const QString& path, const ReadLimits& limits = {});
    ~Reader();

    QStringList sheetNames() const;
    SheetContents sheet(int index) const;
    SheetContents sheet(const QString& name) const;

private:
    struct Style {
        QString numberFormat;
        bool bold = false;
    };
    QString path_;
    ReadLimits limits_;
    QStringList names_;
    QStringList targets_;  // zip path of each sheet's part
    bool hasSharedStrings_ = false;
    std::shared_ptr<const SharedTexts> strings_;
    bool hasStyles_ = false;
    std::vector<Style> styles_;
    bool date1904_ = false;
};

}  // namespace platform::workbook
