#pragma once

#include "platform/report/Renderer.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QScrollArea;
class QToolButton;

namespace platform::ui {

// The preview of a rendered report: the page at a zoom (or fitted to the
// window's width or to the whole page), page by page, printed on one of
// the system's queues or saved as PDF. The pages are the ones the printer
// and the PDF get. The report the document came from must outlive the
// preview.
//
// Given a pagination, the preview shows the first page as soon as it is
// laid out and lays the rest out in slices from the event loop while the
// user reads; the page count appears when the layout ends (the page on
// show is then painted again, with its "x de y"). Going to the last page
// lays the rest out first. Printing and saving before the layout ends lay
// the reports out again a page at a time into the printer or the file
// (their rows read again from the first), so the output never holds the
// whole document; the preview's own layout then starts over.
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    enum class Fit { None, Width, Page };

    explicit ReportPreview(report::Document document, QWidget* parent = nullptr);
    // Shows the first page once laid out; throws report::ReportError when
    // that fails.
    explicit ReportPreview(std::unique_ptr<report::Pagination> pagination, QWidget* parent = nullptr);
    ~ReportPreview() override;

    // The pages laid out so far; all of them once laidOut().
    const report::Document& document() const { return pagination_->document(); }
    // The pages that can be shown (all of them once laidOut()).
    int pageCount() const { return pagination_->readyPages(); }
    bool laidOut() const { return pagination_->done(); }
    // Lays the rest out now; false (after the message) when it failed.
    bool finishLayout();
    int currentPage() const { return current_; }  // from 0
    qreal zoom() const { return zoom_; }
    Fit fit() const { return fit_; }
    // The picture of the page on show.
    QSize pageSize() const;

    // Prints on a printer already chosen (no dialog) the whole document,
    // or the range the printer asks for; throws report::ReportError on
    // failure.
    void printTo(QPrinter& printer);
    // Writes the PDF of the whole document (no dialog); throws
    // report::ReportError on failure.
    void saveTo(const QString& fileName);

signals:
    // The whole document is laid out (or its layout failed).
    void layoutFinished();

public slots:
    void showPage(int index);
    void firstPage() { showPage(0); }
    void priorPage() { showPage(current_ - 1); }
    void nextPage() { showPage(current_ + 1); }
    void lastPage();
    void setZoom(qreal zoom);
    void zoomIn() { setZoom(zoom_ * 1.25); }
    void zoomOut() { setZoom(zoom_ / 1.25); }
    void fitWidth();
    void fitPage();
    // The print dialog on the system's queues, then printing.
    void printWithDialog();
    // The file dialog, then the PDF.
    void saveWithDialog();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Esc closes a preview shown as a window of its own; inside a dialog it
    // goes on to the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void refresh();
    void updateLabel();
    qreal screenDpi() const;
    // One slice of the layout, then the next from the event loop.
    void layoutSlice();
    void layoutFailed(const QString& message);
    // Runs a print or a save under the wait cursor, then shows the page on
    // show again when the layout started over.
    void outputAndShow(const std::function<void()>& output);

    std::unique_ptr<report::Pagination> pagination_;
    QString failure_;  // why the layout stopped
    int current_ = 0;
    qreal zoom_ = 1.0;
    Fit fit_ = Fit::Page;
    QScrollArea* area_;
    QLabel* pageView_;
    QLabel* pageLabel_;
};

}  // namespace platform::ui
