#pragma once

#include "platform/core/Decimal.h"
#include "platform/report/RowSource.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QString>
#include <functional>
#include <deque>
#include <memory>
#include <vector>

// A report is declared in code: a page, bands holding elements, groups that
// break on a field or an expression, over a row source. Every measure is in
// tenths of a millimetre, as page values are given; fonts are in points.
// The renderer (Renderer.h) lays it out once and paints the same pages on a
// preview, a printer or a PDF.
namespace platform::report {

class Report;
class Band;

// Page size and margins in tenths of a millimetre, given for the portrait
// sheet; landscape turns the sheet.
struct Page {
    int width = 2100;
    int length = 2970;
    int leftMargin = 100;
    int rightMargin = 100;
    int topMargin = 100;
    int bottomMargin = 160;
    bool landscape = false;

    int sheetWidth() const { return landscape ? length : width; }
    int sheetHeight() const { return landscape ? width : length; }
    int printableWidth() const { return sheetWidth() - leftMargin - rightMargin; }
};

enum class BandKind {
    Title,         // once, at the top of the first page
    PageHeader,    // top of every page
    ColumnHeader,  // under the page header (and the title) on every page
    GroupHeader,
    Detail,        // once per row
    SubDetail,     // once per row of its own source, for each master row
    GroupFooter,
    Summary,       // once, after the last row
    PageFooter,    // bottom of every page
    Child,         // right after its parent band, on the parent's turn (Band::addChild)
    Loop,          // once per row, as many times as its print count says
};

// Values the system fills in as it prints. The page number, the page count
// and "x de y" count the report's pages, or, with a group level, the pages
// of that group's current occurrence (see Group). A page-of-pages element
// with a text takes it as its pattern ("%1/%2").
enum class SystemData { PageNumber, PageCount, PageOfCount, Date, Time, DateTime, ReportTitle };

enum class AggregateKind { Sum, Count };

// What an expression sees while its band prints.
class Context {
public:
    virtual ~Context() = default;
    virtual const RowSource& row() const = 0;
    // Sum of a field over the rows of a group level so far (0 is the
    // outermost group), or of the whole report for level -1.
    virtual platform::Decimal sum(const QString& field, int level = -1) const = 0;
    virtual std::int64_t count(int level = -1) const = 0;
    virtual int pageNumber() const = 0;
    // Where the next band starts, in tenths of a millimetre from the top of
    // the sheet (a band that does not fit there still moves to the next
    // page after its before-print event).
    virtual qreal printPosition() const = 0;
};

enum class ElementKind { Text, Field, Expression, Aggregate, System, Line, Frame, Image, Barcode };

enum class BarcodeType { Interleaved2of5, Code128, QrCode };

enum class ImageFit { Stretch, KeepAspect, Centre };

// One thing printed on a band, at x, y of the band with its width and
// height. Setters return the element, so a declaration reads as one line.
class Element {
public:
    explicit Element(ElementKind kind) : kind(kind) {}

    ElementKind kind;
    QString name;
    int x = 0, y = 0, width = 0, height = 0;

    QString text;           // Text: the text; Barcode: fixed data when no field
    QString field;          // Field, Aggregate (Sum), Image, Barcode: the source's field
    QString mask;           // display mask of numbers ("###,##0.00"), dates ("dd/mm/yyyy")
    QFont font;             // points
    QColor colour = Qt::black;
    QColor background;      // invalid: transparent
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;  // a wrapped text grows its band
    std::function<QVariant(const Context&)> expression;
    AggregateKind aggregate = AggregateKind::Sum;
    int level = -1;         // aggregate and page number scope: group level, -1 the report
    SystemData system = SystemData::PageNumber;
    int penWidth = 3;       // lines and frames, tenths of a millimetre
    Qt::PenStyle penStyle = Qt::SolidLine;  // lines: solid, dashed, dash-dot-dot ...
    QImage image;           // Image: a picture set by code (a logo)
    QString imageFile;      // Image: a file read when the report starts
    ImageFit fit = ImageFit::Stretch;
    BarcodeType barcode = BarcodeType::Code128;
    bool visible = true;
    // Shown only on the document's last page (a closing picture in a page
    // footer); the last page is known once the whole document is laid out.
    bool lastPageOnly = false;

    Element& at(int ex, int ey, int w, int h) { x = ex; y = ey; width = w; height = h; return *this; }
    Element& withName(const QString& n) { name = n; return *this; }
    Element& withFont(const QFont& f) { font = f; return *this; }
    Element& withSize(qreal points) { font.setPointSizeF(points); return *this; }
    Element& bold(bool on = true) { font.setBold(on); return *this; }
    Element& align(Qt::Alignment a) { alignment = a; return *this; }
    Element& wrap(bool on = true) { wordWrap = on; return *this; }
    Element& withMask(const QString& m) { mask = m; return *this; }
    Element& withColour(const QColor& c) { colour = c; return *this; }
    Element& withBackground(const QColor& c) { background = c; return *this; }
    Element& withPen(int tenths) { penWidth = tenths; return *this; }
    Element& withPenStyle(Qt::PenStyle s) { penStyle = s; return *this; }
    Element& withFit(ImageFit f) { fit = f; return *this; }
};

// A horizontal strip of the page. Its height grows to hold wrapped texts.
//
// A bar code's rectangle is the symbol itself: its quiet zone (ten narrow
// bars left and right of Interleaved 2 of 5 and Code 128, four modules all
// round a QR code) lies outside it, and a layout that puts another element
// there is refused when it renders.
class Band {
public:
    Band(BandKind kind, int height) : kind(kind), height(height) {}

    BandKind kind;
    int height;
    QString name;
    // The band that prints next starts a new page; nothing follows the last
    // band, so no empty page is added. The title starts the report's second
    // page at once (a cover page); the page header, column header and page
    // footer ignore it.
    bool newPageAfter = false;
    // Printed only when the event answers true (it may also change
    // elements, as a band's before-print event does).
    std::function<bool(Band&)> beforePrint;
    // A loop band prints this many times on each turn.
    int printCount = 1;
    // The child band printed right after this one each time this one
    // prints (its own before-print event may still suppress it).
    Band* child = nullptr;
    // Sub-detail: its own rows, and the hook that positions them for the
    // current master row (e.g. reopens a query with the master's key).
    RowSource* source = nullptr;
    std::function<void(const RowSource& master, RowSource& detail)> masterChanged;

    const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }
    Element* element(const QString& name) const;

    Element& addText(int x, int y, int w, int h, const QString& text);
    Element& addField(int x, int y, int w, int h, const QString& field);
    Element& addExpression(int x, int y, int w, int h, std::function<QVariant(const Context&)> expression);
    Element& addSum(int x, int y, int w, int h, const QString& field, int level = -1);
    Element& addCount(int x, int y, int w, int h, int level = -1);
    Element& addSystem(int x, int y, int w, int h, SystemData data, int level = -1);
    Element& addLine(int x, int y, int w, int h);      // horizontal when h is 0, else vertical
    Element& addFrame(int x, int y, int w, int h, const QColor& fill = QColor());
    Element& addImage(int x, int y, int w, int h, const QString& field = QString());
    Element& addBarcode(int x, int y, int w, int h, BarcodeType type, const QString& field,
                        const QString& fixedData = QString());

private:
    friend class Report;
    Element& add(ElementKind kind, int x, int y, int w, int h);
    std::vector<std::unique_ptr<Element>> elements_;
    QFont baseFont_;
};

// A break of the rows: a new group starts whenever the key changes. Groups
// nest in the order they are added (the first is the outermost).
//
// Page numbers of a group level count the pages from the one where the
// group's header printed up to the page before the next occurrence's
// header; a page where one occurrence ends and the next begins counts as
// the first of the next, so layouts numbered per group start it on a new
// page.
struct Group {
    QString field;                                   // the key, or
    std::function<QVariant(const RowSource&)> key;   // an expression of the row
    Band* header = nullptr;
    Band* footer = nullptr;
    // Each occurrence begins on a new page (unless the page holds nothing
    // yet but its page bands and the repeated headers of outer groups).
    bool startOnNewPage = false;
    // When the group's bands run onto a new page, its header prints again
    // at the top of the page, under the headers of the page and of the
    // outer groups, with the values of the group's current row.
    bool repeatHeader = false;
    // The header moves to the next page when the first detail band after
    // it would not fit under it on this one.
    bool keepWithFirstDetail = false;
};

class Report {
public:
    Report();

    Page page;
    QString title;
    QFont baseFont;          // elements added later start with it
    bool printIfEmpty = false;   // the pages are printed when there is no row
    bool firstPageHeader = true; // the page header prints on the first page
    bool lastPageFooter = true;  // the page footer prints on the last page
    RowSource* source = nullptr;
    // Copies the printer is asked for.
    int copies = 1;
    // The body's bands (all but the page header and footer, the title and
    // the column header) flow down `columns` columns, `columnGap` apart: a
    // band that does not fit under the last one goes to the top of the
    // next column, from the last column to a new page. A column is
    // `columnWidth` wide, or, when it is 0, the printable width shared out
    // after the gaps. Elements keep their places within the column.
    int columns = 1;
    int columnWidth = 0;
    int columnGap = 0;
    // The distance from a column's left edge to the next one's.
    int columnPitch() const;
    // Runs before the first band each time the report is laid out.
    std::function<void()> beforePrint;
    // Runs as each page starts, before its header prints.
    std::function<void(int page)> startPage;
    // The layout in progress while the report is laid out (null before and
    // after): a before-print event asks it for the print position.
    const Context* layout = nullptr;

    Band& addBand(BandKind kind, int height);
    // A child band chained after `parent` (after the parent's last child).
    Band& addChild(Band& parent, int height);
    // Adds a group level with its header and footer bands (height 0 for a
    // level without one of them).
    Group& addGroup(const QString& field, int headerHeight, int footerHeight);
    Group& addGroup(std::function<QVariant(const RowSource&)> key, int headerHeight, int footerHeight);

    const std::vector<std::unique_ptr<Band>>& bands() const { return bands_; }
    const std::deque<Group>& groups() const { return groups_; }
    // The first band of a kind, or null.
    Band* band(BandKind kind) const;
    // An element by name in any band, or null.
    Element* element(const QString& name) const;

private:
    std::vector<std::unique_ptr<Band>> bands_;
    std::deque<Group> groups_;  // references handed out stay valid
};

}  // namespace platform::report
