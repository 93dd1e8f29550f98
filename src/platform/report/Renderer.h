#pragma once

#include "platform/core/Relogio.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <limits>
#include <list>
#include <memory>
#include <stdexcept>
#include <vector>

class QPainter;
class QPrinter;

namespace platform::report {

// A report that cannot be rendered (a bar code whose data its symbology
// refuses, a PDF that cannot be written), with the reason.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A bar code already encoded: its modules as rectangles in the symbol's
// own units, and how many modules wide the symbol is.
struct BarcodeShape {
    QSizeF size;
    int modules = 0;
    std::vector<QRectF> bars;
};

// Encodes data in a symbology through libzint, without its printed digits.
// Throws ReportError with the library's text when the data does not fit it
// (an odd or non-digit Interleaved 2 of 5 is refused, not padded).
BarcodeShape encodeBarcode(BarcodeType type, const QByteArray& data);

// One element placed on a page: its rectangle on the sheet (tenths of a
// millimetre from the sheet's top left corner) and what it shows.
// What a picture or bar-code element shows. Kept apart from the item: most
// items are texts, and a long report holds hundreds of thousands of them.
struct PlacedGraphic {
    QImage image;
    BarcodeShape barcode;
};

struct PlacedItem {
    const Element* element = nullptr;
    QRectF rect;
    // What a text element shows, held by its document (valid while the
    // document or a copy of it lives).
    QStringView text;
    // The picture or the encoded bar code; none for a missing picture or
    // empty bar-code data.
    std::shared_ptr<const PlacedGraphic> graphic;
};

// A report laid out into pages. The elements are the report's own, so the
// document lives no longer than its report. Painting is the one path of
// every output: the preview, the printer and the PDF show the same pages.
class Document {
public:
    Page page;
    QString title;
    QDateTime printedAt;
    int copies = 1;  // what the printer is asked for (the report's copies)
    std::vector<std::vector<PlacedItem>> pages;
    // False while a pagination is still laying pages out: the page count
    // is not known yet, so "x de y" shows "..." for y, a page count "...",
    // the numbers of group pages nothing, and no page is the last.
    bool complete = true;
    // The page count of the whole document when it is known before the
    // layout ends (a counting pass of writePdf): painting an incomplete
    // document shows it and knows the last page; -1 when not known.
    int knownPageCount = -1;

    int pageCount() const { return int(pages.size()); }
    // Paints a page with the painter's origin at the sheet's top left
    // corner, at the resolution given.
    void paintPage(QPainter& painter, int index, qreal dotsPerInch) const;
    // The page as a picture on white.
    QImage pageImage(int index, qreal dotsPerInch) const;
    // Writes every page into a PDF with its fonts embedded. Throws
    // ReportError when the file cannot be written.
    void writePdf(const QString& fileName) const;
    // Prints every page, or the range the printer asks for, on a printer
    // already set up (a queue, or a file through its output file name).
    void print(QPrinter& printer) const;
    // Sets the printer's paper, orientation, margins and copies to the report's.
    void preparePrinter(QPrinter& printer) const;
    // Keeps a copy of a text for as long as the document (or a copy of it)
    // lives: the texts of a long report lie end to end in a few large
    // blocks instead of a block of their own each.
    QStringView keepText(QStringView text);
    // Frees the items of a page already painted (the page stays, empty),
    // and the blocks of texts before `keptBlock` (textBlocks() as it was
    // before the pages still held were laid out).
    void releasePage(int index);
    int textBlocks() const;
    void releaseTextBlocksBefore(int keptBlock);

private:
    // Blocks never move once made, so a text's view stays valid; copies of
    // a document share them.
    struct TextStore {
        std::vector<std::unique_ptr<char16_t[]>> blocks;
        qsizetype used = 0;      // of the last block
        qsizetype capacity = 0;  // of the last block
    };
    std::shared_ptr<TextStore> texts_;
    // The fonts as painted, made once per element; equal ones shared.
    struct PaintFonts {
        PaintFonts() = default;
        // A copy starts empty: the pointers belong to the list they came from.
        PaintFonts(const PaintFonts&) {}
        PaintFonts& operator=(const PaintFonts&)
        {
            distinct.clear();
            byElement.clear();
            return *this;
        }
        PaintFonts(PaintFonts&&) noexcept = default;
        PaintFonts& operator=(PaintFonts&&) noexcept = default;
        std::list<QFont> distinct;
        QHash<const Element*, const QFont*> byElement;
        const QFont& of(const Element& e);
    };
    mutable PaintFonts paintFonts_;
};

// Lays out the report over its rows: groups, totals, bands growing with
// wrapped texts, pages breaking with their headers and footers (and where
// a group or a band asks for a new page, repeating the headers of the
// groups that ask for it), and the page count known to every page. A
// report without rows gives no page unless it prints even when empty.
// Throws ReportError when a bar code's data does not fit its symbology or
// another element lies in a bar code's quiet zone.
Document render(Report& report, const QDateTime& printedAt = platform::now());

// Lays several reports out as one document, each following the one before
// on the same page: a report continuing a page prints its title and column
// header where the one before ended, its page header only on the pages it
// starts; each page carries the footer of the report that finishes it.
// A band that asks for a new page at the end of one report moves the next
// report to a new page. Page numbers count the whole document; the copies
// are the first report's. A report without rows that does not print when
// empty adds nothing.
Document renderComposite(const std::vector<Report*>& reports,
                         const QDateTime& printedAt = platform::now());

// The layout of render or renderComposite taken a slice at a time, so a
// preview can show the first pages while the rest is laid out. A page is
// ready once the layout has moved past it (every page when it ends): its
// items no longer change, except the page-count texts painting resolves.
// The finished document is the one render gives. The reports and their
// row sources must outlive the pagination; everything runs on the thread
// that made it (the sources read the database as they go).
// Writes a report (or reports laid out as one document, as
// renderComposite lays them) into a PDF a page at a time: each page is
// painted once laid out and then let go, so memory is the same whatever
// the number of pages. A report that shows the page count or prints on
// its last page only is laid out twice (the first time to count its
// pages; its row sources are read again from their first row); one that
// numbers the pages of its groups is laid out whole first. Throws
// ReportError as render and Document::writePdf do.
void writePdf(Report& report, const QString& fileName, const QDateTime& printedAt = platform::now());
void writePdfComposite(const std::vector<Report*>& reports, const QString& fileName,
                       const QDateTime& printedAt = platform::now());
// Prints a report a page at a time in the same way, the pages of the
// range the printer asks for (see Document::print), on a printer already
// set up.
void print(Report& report, QPrinter& printer, const QDateTime& printedAt = platform::now());

class Pagination {
public:
    explicit Pagination(Report& report, const QDateTime& printedAt = platform::now());
    // The reports as one document, as renderComposite lays them.
    explicit Pagination(const std::vector<Report*>& reports,
                        const QDateTime& printedAt = platform::now());
    // A document laid out already.
    explicit Pagination(Document document);
    ~Pagination();
    Pagination(const Pagination&) = delete;
    Pagination& operator=(const Pagination&) = delete;

    // Lays out until `pages` pages are ready, `budgetMs` milliseconds have
    // gone (negative: no limit) or the document ends, at least one step.
    // True when the document is whole. Throws ReportError as render does
    // (a failure ends the layout: a later call throws it again).
    bool advance(int budgetMs, int pages = std::numeric_limits<int>::max());
    // Lays the rest out.
    void finish() { advance(-1); }
    bool done() const;
    int readyPages() const;
    // The pages laid out so far (the last one still open until done).
    const Document& document() const;
    Document& document();
    // Finishes and hands the document over.
    Document take();

    // Writes the document into a PDF (as Document::writePdf) or prints it
    // (as Document::print). Once laid out whole it goes out as it stands;
    // while the layout is still going, the reports are laid out again from
    // their first rows a page at a time (as the writePdf above, with this
    // document's title and print time), so the output never holds the
    // whole document, and then this layout starts over and comes back to
    // the pages it had ready (the row sources were read meanwhile).
    void writePdf(const QString& fileName);
    void print(QPrinter& printer);

private:
    // Drops the layout so far: the next step starts from the first rows.
    void startOver();
    // Hands `output` what goes out: the document once laid out whole, else
    // the reports to lay out again from their first rows, after which this
    // layout comes back to the pages it had ready (also when `output`
    // fails). Both offer writePdf and print.
    template <typename Output>
    void sendOut(const Output& output);
    struct State;
    std::unique_ptr<State> d_;
};

}  // namespace platform::report
