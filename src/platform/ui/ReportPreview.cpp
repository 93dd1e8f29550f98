#include "platform/ui/ReportPreview.h"

#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"

#include <QKeyEvent>
#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace platform::ui {

namespace {

QToolButton* button(QWidget* parent, QLayout* layout, const QString& name, const QString& text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(text);
    layout->addWidget(b);
    return b;
}

}  // namespace

namespace {

// How long one slice of the layout holds the event loop.
constexpr int kSliceMs = 40;

}  // namespace

ReportPreview::ReportPreview(report::Document document, QWidget* parent)
    : QWidget(parent, Qt::Window), pagination_(std::make_unique<report::Pagination>(std::move(document)))
{
    build();
}

ReportPreview::ReportPreview(std::unique_ptr<report::Pagination> pagination, QWidget* parent)
    : QWidget(parent, Qt::Window), pagination_(std::move(pagination))
{
    // The first page before the window shows; the rest from the event loop.
    pagination_->advance(-1, 1);
    build();
    if (!pagination_->done())
        QTimer::singleShot(0, this, &ReportPreview::layoutSlice);
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isWindow()) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ReportPreview::layoutSlice()
{
    if (pagination_->done() || !failure_.isEmpty())
        return;
    const int before = pageCount();
    try {
        pagination_->advance(kSliceMs);
    } catch (const std::exception& e) {
        layoutFailed(QString::fromStdString(e.what()));
        return;
    }
    if (pagination_->done()) {
        // The page count is known: the page on show gets its "x de y".
        refresh();
        emit layoutFinished();
        return;
    }
    if (pageCount() != before)
        updateLabel();
    QTimer::singleShot(0, this, &ReportPreview::layoutSlice);
}

void ReportPreview::layoutFailed(const QString& message)
{
    failure_ = message;
    updateLabel();
    emit layoutFinished();
    showError(message);
}

bool ReportPreview::finishLayout()
{
    if (!failure_.isEmpty())
        return false;
    if (pagination_->done())
        return true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        pagination_->finish();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        layoutFailed(QString::fromStdString(e.what()));
        return false;
    }
    QApplication::restoreOverrideCursor();
    refresh();
    emit layoutFinished();
    return true;
}

void ReportPreview::lastPage()
{
    finishLayout();
    showPage(pageCount() - 1);
}

void ReportPreview::build()
{
    setWindowTitle(document().title);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    layout->addLayout(bar);
    connect(button(this, bar, QStringLiteral("btnAjustaPagina"), tr("Página inteira")), &QToolButton::clicked, this,
            &ReportPreview::fitPage);
    connect(button(this, bar, QStringLiteral("btnAjustaLargura"), tr("Largura da página")), &QToolButton::clicked,
            this, &ReportPreview::fitWidth);
    connect(button(this, bar, QStringLiteral("btnZoomMais"), QStringLiteral("+")), &QToolButton::clicked, this,
            &ReportPreview::zoomIn);
    connect(button(this, bar, QStringLiteral("btnZoomMenos"), QStringLiteral("-")), &QToolButton::clicked, this,
            &ReportPreview::zoomOut);
    connect(button(this, bar, QStringLiteral("btnPrimeira"), tr("Primeira")), &QToolButton::clicked, this,
            &ReportPreview::firstPage);
    connect(button(this, bar, QStringLiteral("btnAnterior"), tr("Anterior")), &QToolButton::clicked, this,
            &ReportPreview::priorPage);
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("lblPagina"));
    bar->addWidget(pageLabel_);
    connect(button(this, bar, QStringLiteral("btnProxima"), tr("Próxima")), &QToolButton::clicked, this,
            &ReportPreview::nextPage);
    connect(button(this, bar, QStringLiteral("btnUltima"), tr("Última")), &QToolButton::clicked, this,
            &ReportPreview::lastPage);
    connect(button(this, bar, QStringLiteral("btnImprimir"), tr("Imprimir")), &QToolButton::clicked, this,
            &ReportPreview::printWithDialog);
    connect(button(this, bar, QStringLiteral("btnSalvarPdf"), tr("Salvar PDF")), &QToolButton::clicked, this,
            &ReportPreview::saveWithDialog);
    bar->addStretch();
    area_ = new QScrollArea(this);
    area_->setAlignment(Qt::AlignCenter);
    area_->setBackgroundRole(QPalette::Dark);
    pageView_ = new QLabel(area_);
    pageView_->setObjectName(QStringLiteral("pagina"));
    area_->setWidget(pageView_);
    layout->addWidget(area_, 1);
    resize(900, 1000);
    refresh();
}

qreal ReportPreview::screenDpi() const
{
    return logicalDpiX() > 0 ? logicalDpiX() : 96;
}

QSize ReportPreview::pageSize() const
{
    return pageView_->pixmap().size();
}

void ReportPreview::showPage(int index)
{
    if (pageCount() == 0)
        return;
    current_ = qBound(0, index, pageCount() - 1);
    refresh();
}

void ReportPreview::setZoom(qreal zoom)
{
    zoom_ = qBound(0.1, zoom, 8.0);
    fit_ = Fit::None;
    refresh();
}

void ReportPreview::fitWidth()
{
    fit_ = Fit::Width;
    refresh();
}

void ReportPreview::fitPage()
{
    fit_ = Fit::Page;
    refresh();
}

void ReportPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (fit_ != Fit::None)
        refresh();
}

void ReportPreview::refresh()
{
    const auto& page = document().page;
    const qreal dpi = screenDpi();
    // The sheet's size in screen pixels at zoom 1.
    const QSizeF natural(page.sheetWidth() / 254.0 * dpi, page.sheetHeight() / 254.0 * dpi);
    const QSize room = area_->viewport()->size() - QSize(8, 8);
    if (fit_ == Fit::Width && natural.width() > 0)
        zoom_ = room.width() / natural.width();
    else if (fit_ == Fit::Page && natural.width() > 0)
        zoom_ = qMin(room.width() / natural.width(), room.height() / natural.height());
    zoom_ = qBound(0.1, zoom_, 8.0);
    if (pageCount() == 0) {
        pageView_->setPixmap(QPixmap());
        pageLabel_->setText(tr("Nenhuma página"));
        return;
    }
    pageView_->setPixmap(QPixmap::fromImage(document().pageImage(current_, dpi * zoom_)));
    pageView_->adjustSize();
    updateLabel();
}

void ReportPreview::updateLabel()
{
    if (pageCount() == 0)
        return;
    if (!failure_.isEmpty())
        pageLabel_->setText(tr("Página %1 de %2 (incompleto)").arg(current_ + 1).arg(pageCount()));
    else if (laidOut())
        pageLabel_->setText(tr("Página %1 de %2").arg(current_ + 1).arg(pageCount()));
    else
        pageLabel_->setText(tr("Página %1 de ...").arg(current_ + 1));
}

void ReportPreview::printTo(QPrinter& printer)
{
    if (!failure_.isEmpty())
        throw report::ReportError(failure_.toStdString());
    // While the layout is still going the reports go to the printer a page
    // at a time, not laid out whole first.
    outputAndShow([&] { pagination_->print(printer); });
}

void ReportPreview::saveTo(const QString& fileName)
{
    if (!failure_.isEmpty())
        throw report::ReportError(failure_.toStdString());
    outputAndShow([&] { pagination_->writePdf(fileName); });
}

void ReportPreview::outputAndShow(const std::function<void()>& output)
{
    const bool whole = laidOut();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        output();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        if (!whole)
            refresh();
        throw;
    }
    QApplication::restoreOverrideCursor();
    // A layout that was still going started over: the page on show is
    // painted again from its new layout.
    if (!whole)
        refresh();
}

void ReportPreview::printWithDialog()
{
    if (!failure_.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    document().preparePrinter(printer);
    QPrintDialog dialog(&printer, this);
    // The page count is known once the layout ends.
    dialog.setMinMax(1, laidOut() ? pageCount() : std::numeric_limits<int>::max());
    if (execDialog(dialog) != QDialog::Accepted)
        return;
    try {
        printTo(printer);
    } catch (const std::exception& e) {
        showError(QString::fromStdString(e.what()));
    }
}

void ReportPreview::saveWithDialog()
{
    if (!failure_.isEmpty())
        return;
    QFileDialog dialog(this, tr("Salvar como PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    try {
        saveTo(dialog.selectedFiles().first());
    } catch (const std::exception& e) {
        // The user chose the file: tell why it could not be written.
        showError(QString::fromStdString(e.what()));
    }
}

}  // namespace platform::ui
