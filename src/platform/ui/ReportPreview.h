#pragma once

#include "platform/report/Renderer.h"

#include <QWidget>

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
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    enum class Fit { None, Width, Page };

    explicit ReportPreview(report::Document document, QWidget* parent = nullptr);

    const report::Document& document() const { return document_; }
    int pageCount() const { return document_.pageCount(); }
    int currentPage() const { return current_; }  // from 0
    qreal zoom() const { return zoom_; }
    Fit fit() const { return fit_; }
    // The picture of the page on show.
    QSize pageSize() const;

    // Prints on a printer already chosen (no dialog).
    void printTo(QPrinter& printer) const;
    // Writes the PDF (no dialog); throws report::ReportError on failure.
    void saveTo(const QString& fileName) const;

public slots:
    void showPage(int index);
    void firstPage() { showPage(0); }
    void priorPage() { showPage(current_ - 1); }
    void nextPage() { showPage(current_ + 1); }
    void lastPage() { showPage(pageCount() - 1); }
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

private:
    void refresh();
    qreal screenDpi() const;

    report::Document document_;
    int current_ = 0;
    qreal zoom_ = 1.0;
    Fit fit_ = Fit::Page;
    QScrollArea* area_;
    QLabel* pageView_;
    QLabel* pageLabel_;
};

}  // namespace platform::ui
