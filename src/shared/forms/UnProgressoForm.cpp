/*
 * Shows progress windows for long processes and keeps them painted while the process holds the
 * only thread. Each call arrives at a ProgressSlot, which passes it to the window it tracks, if
 * one is open; the window repaints the widgets it changed, and serviceWindowEvents() then lets
 * pending window events through. Two static slots, one per kind of progress, keep the current
 * windows, and installProgressWindows() hands both to setProgressDisplay(). A window can be closed
 * by the user between two calls, so the slot looks it up afresh on each one.
 */
#include "shared/forms/UnProgressoForm.h"
#include "shared/forms/UnProgressoGeralForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyleOptionProgressBar>
#include <QStylePainter>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace shared {

namespace {

// The bounds given are those the refused value should have met: a minimum of 200 against a maximum
// of 100 reports the range from INT_MIN to 100.
[[noreturn]] void throwOutOfRange(qint64 low, qint64 high)
{
    throw std::out_of_range(QStringLiteral("Valor fora da faixa: deve estar entre %1 e %2")
                                .arg(low)
                                .arg(high)
                                .toStdString());
}

}  // namespace

// --- Gauge -------------------------------------------------------------------

Gauge::Gauge(QWidget* parent) : QWidget(parent) {}

int Gauge::percentDone() const
{
    // Widened before subtracting, since a range from INT_MIN to INT_MAX spans 4294967295, more
    // than an int holds.
    const qint64 span = qint64(m_max) - m_min;
    if (span == 0)
        return 0;
    // The division drops the fraction: progress 2 in a range of 0 to 3 gives 200 / 3 = 66. As
    // progress stays within the range, 100 appears only at the maximum.
    return int((qint64(m_progress) - m_min) * 100 / span);
}

void Gauge::setMinValue(int value)
{
    if (value == m_min)
        return;
    if (value > m_max)
        throwOutOfRange(qint64(INT_MIN), m_max);
    m_min = value;
    if (m_progress < value)
        m_progress = value;
    update();
}

void Gauge::setMaxValue(int value)
{
    if (value == m_max)
        return;
    if (value < m_min)
        throwOutOfRange(m_min, qint64(INT_MAX));
    m_max = value;
    if (m_progress > value)
        m_progress = value;
    update();
}

void Gauge::setProgress(int value)
{
    // qBound needs a minimum not above the maximum, which the two range setters guarantee by
    // throwing.
    const int clamped = qBound(m_min, value, m_max);
    if (clamped == m_progress)
        return;
    m_progress = clamped;
    update();
}

void Gauge::addProgress(int value)
{
    // Widened so that stepping at the largest integer cannot wrap around.
    setProgress(int(std::clamp<qint64>(qint64(m_progress) + value, m_min, m_max)));
}

void Gauge::paintEvent(QPaintEvent*)
{
    // The style gets the percentage on a fixed 0 to 100 scale instead of the real range, so bar
    // and text agree.
    QStyleOptionProgressBar option;
    option.initFrom(this);
    option.state |= QStyle::State_Horizontal;
    option.minimum = 0;
    option.maximum = 100;
    option.progress = percentDone();
    option.textVisible = true;
    option.textAlignment = Qt::AlignCenter;
    option.text = QString::number(option.progress) + QLatin1Char('%');
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_ProgressBar, option);
}

// --- ProgressWindow ----------------------------------------------------------

ProgressWindow::ProgressWindow(const QString& name, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    setWindowTitle(name);
    setFixedSize(330, 96);
    // Freed by the event loop after the close has completed, never from
    // inside the close notification itself.
    setAttribute(Qt::WA_DeleteOnClose);

    lblTitulo = new QLabel(this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setGeometry(18, 16, 297, 13);

    ggProgresso = new Gauge(this);
    ggProgresso->setObjectName(QStringLiteral("ggProgresso"));
    ggProgresso->setGeometry(18, 38, 297, 20);
    ggProgresso->setProgress(0);

    lblRodape = new QLabel(this);
    lblRodape->setObjectName(QStringLiteral("lblRodape"));
    lblRodape->setGeometry(18, 72, 297, 13);
}

void ProgressWindow::setUp(const QString& caption, const QString& title, const QString& footer, int minimum,
                           int maximum)
{
    setWindowTitle(caption);
    lblTitulo->setText(title);
    lblTitulo->repaint();
    lblRodape->setText(footer);
    lblRodape->repaint();

    // Emptying the range first lets any valid range follow any previous one.
    ggProgresso->setProgress(0);
    // After an earlier range of 5..20, setProgress(0) stops at 5; lowering the minimum gives
    // 0..20, and lowering the maximum to 0 drags the progress to 0.
    ggProgresso->setMinValue(0);
    ggProgresso->setMaxValue(0);
    ggProgresso->repaint();
    // The maximum goes in first: for 5..20 the range becomes 0..20, then 5..20 with the progress
    // at 5. Setting the minimum first would throw, as 5 is above the maximum of 0.
    ggProgresso->setMaxValue(maximum);
    ggProgresso->setMinValue(minimum);
    ggProgresso->repaint();
}

void ProgressWindow::setFooter(const QString& footer)
{
    lblRodape->setText(footer);
    lblRodape->repaint();
}

void ProgressWindow::step()
{
    ggProgresso->addProgress(1);
    ggProgresso->repaint();
}

void ProgressWindow::closeEvent(QCloseEvent* event)
{
    // The base handler runs first because the flag depends on whether the event ended up accepted.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        m_closed = true;
}

void ProgressWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as a restore after minimising; centring
    // then would undo a move by the user.
    if (event->spontaneous())
        return;
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        QRect area = frameGeometry();
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }
}

// --- ProgressSlot ------------------------------------------------------------

ProgressWindow* ProgressSlot::window()
{
    // The QPointer turns null only when the window is destroyed, which happens some time after the
    // close; the flag covers that gap.
    if (m_window && m_window->closed())
        m_window.clear();
    return m_window.data();
}

void ProgressSlot::show(ProgressWindow* fresh, bool bringToFront)
{
    // A window left by an earlier process would otherwise stay on screen
    // with nothing left to close it.
    close();
    m_window = fresh;
    fresh->show();
    if (bringToFront) {
        fresh->raise();
        fresh->activateWindow();
    }
    serviceWindowEvents();
}

void ProgressSlot::setUp(const QString& caption, const QString& title, const QString& footer, int minimum,
                         int maximum)
{
    if (ProgressWindow* shown = window())
        shown->setUp(caption, title, footer, minimum, maximum);
    serviceWindowEvents();
}

void ProgressSlot::setFooter(const QString& footer)
{
    if (ProgressWindow* shown = window())
        shown->setFooter(footer);
    serviceWindowEvents();
}

void ProgressSlot::step()
{
    if (ProgressWindow* shown = window())
        shown->step();
    serviceWindowEvents();
}

void ProgressSlot::close()
{
    if (ProgressWindow* shown = window()) {
        // Emptied before the close, so code that runs during it already finds no window here.
        m_window.clear();
        shown->close();
    }
}

void serviceWindowEvents()
{
    // Handles what is pending and returns without waiting for more. A close request may be served
    // here, so a window pointer taken earlier may be closed afterwards.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers
                                    | QEventLoop::X11ExcludeTimers);
}

}  // namespace shared

// --- TfrmProgresso and its routines -----------------------------------------

TfrmProgresso::TfrmProgresso(QWidget* parent) : shared::ProgressWindow(QStringLiteral("frmProgresso"), parent) {}

namespace {

shared::ProgressSlot& progressSlot()
{
    // Built on first use; the window itself is made only when show() calls the factory.
    static shared::ProgressSlot slot([] { return new TfrmProgresso; }, false);
    return slot;
}

shared::ProgressSlot& generalSlot()
{
    static shared::ProgressSlot slot([] { return new TfrmProgressoGeral; }, true);
    return slot;
}

}  // namespace

// The cast holds only while this slot shows TfrmProgresso windows, as its factory makes them;
// show() with another kind of window would break it.
TfrmProgresso* frmProgresso() { return static_cast<TfrmProgresso*>(progressSlot().window()); }

TfrmProgressoGeral* frmProgressoGeral() { return static_cast<TfrmProgressoGeral*>(generalSlot().window()); }

TfrmProgressoGeral::TfrmProgressoGeral(QWidget* parent)
    : shared::ProgressWindow(QStringLiteral("frmProgressoGeral"), parent)
{
}

void shared::forms::installProgressWindows()
{
    setProgressDisplay(ProgressKind::Process, &progressSlot());
    setProgressDisplay(ProgressKind::General, &generalSlot());
}
