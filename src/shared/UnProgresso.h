#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

// The small progress window of long processes: a caption, a title line above
// a gauge and a footer line below it. A process shows it, sets it up for each
// stage, steps it once per record and closes it at the end (also when the
// process fails). The window is not modal and frees itself once closed,
// whether by the process or by the user.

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
    // True once the window accepted a close; it is then only waiting to be freed.
    bool closed() const { return m_closed; }

protected:
    explicit ProgressWindow(const QString& name, QWidget* parent = nullptr);
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_closed = false;
};

// The one reference through which a process reaches its progress window.
// It reads as empty while no window is shown, including right after the user
// closed the window, so setting up, stepping or closing then does nothing.
class ProgressSlot {
public:
    ProgressWindow* window();
    // Takes a freshly created window, closing the one shown before if any.
    void show(ProgressWindow* fresh, bool bringToFront);
    void setUp(const QString& caption, const QString& title, const QString& footer, int minimum, int maximum);
    void step();
    void close();

private:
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

// Creates the progress window and shows it without blocking.
void MostraProgresso();
// Sets the window up for a stage: caption, title, footer, then the range.
void IniciaProgresso(const QString& caption, const QString& title, const QString& footer, int minimum, int maximum);
// Advances the gauge by one and repaints it.
void IncrementaProgresso();
// Closes the window, which frees itself and empties the reference.
void FechaProgresso();
