#pragma once

#include "shared/UnProgresso.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

// The small progress windows of long processes: a caption, a title line
// above a gauge and a footer line below it. A window is not modal and frees
// itself once closed, whether by the process or by the user.

namespace shared {

// A gauge between a minimum and a maximum showing its percentage. The
// progress always lies inside the range (setting it outside clamps it);
// a minimum above the maximum is refused with std::out_of_range, and moving
// a bound past the progress drags the progress along.
class Gauge : public QWidget {
    Q_OBJECT
public:
    explicit Gauge(QWidget* parent = nullptr);

    int minValue() const { return m_min; }
    int maxValue() const { return m_max; }
    int progress() const { return m_progress; }
    // Whole percent of the range already done; 0 for an empty range.
    int percentDone() const;

    void setMinValue(int value);
    void setMaxValue(int value);
    void setProgress(int value);
    void addProgress(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_min = 0;
    int m_max = 100;
    int m_progress = 0;
};

// Layout and behaviour shared by the two progress windows: client area
// 330 x 96, fixed border with the close button only, centred on the screen,
// the form's name as caption until set up.
class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    QLabel* lblTitulo;
    Gauge* ggProgresso;
    QLabel* lblRodape;

    // Caption, title and footer (each label repainted at once), then the
    // gauge reset to 0..0 at 0 and given the new range, so any valid range
    // applies whatever the previous one was.
    void setUp(const QString& caption, const QString& title, const QString& footer, int minimum, int maximum);
    // One step of the gauge (never past its maximum), repainted at once.
    void step();
    // The footer alone, repainted at once.
    void setFooter(const QString& footer);
    // True once the window accepted a close; it is then only waiting to be freed.
    bool closed() const { return m_closed; }

protected:
    explicit ProgressWindow(const QString& name, QWidget* parent = nullptr);
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_closed = false;
};

// The one reference through which a process reaches its progress window:
// the display registered for one kind of progress. It reads as empty while
// no window is shown, including right after the user closed the window, so
// setting up, stepping or closing then does nothing.
class ProgressSlot : public ProgressDisplay {
public:
    ProgressSlot(std::function<ProgressWindow*()> create, bool bringToFront)
        : m_create(std::move(create)), m_bringToFront(bringToFront) {}
    ProgressWindow* window();
    // Takes a freshly created window, closing the one shown before if any.
    void show(ProgressWindow* fresh, bool bringToFront);
    void show() override { show(m_create(), m_bringToFront); }
    void setUp(const QString& caption, const QString& title, const QString& footer, int minimum, int maximum) override;
    void step() override;
    void setFooter(const QString& footer) override;
    void close() override;

private:
    std::function<ProgressWindow*()> m_create;
    bool m_bringToFront;
    QPointer<ProgressWindow> m_window;
};

// Serves the window system's pending events (exposure, paints, close
// requests) so the progress stays visible while a long process keeps the
// single thread busy. User input, timers and sockets wait for the process to
// return to the event loop, so no other work starts in the middle of it.
void serviceWindowEvents();

}  // namespace shared

class TfrmProgresso : public shared::ProgressWindow {
    Q_OBJECT
public:
    explicit TfrmProgresso(QWidget* parent = nullptr);
};

// The shown progress window, or null while there is none.
TfrmProgresso* frmProgresso();

namespace shared::forms {
// Registers the two progress windows as the displays of the progress
// routines; the program and the form tests call it once.
void installProgressWindows();
}  // namespace shared::forms
