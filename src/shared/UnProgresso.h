#pragma once

#include <QString>

// The progress of long processes. A process shows it, sets it up for each
// stage, steps it once per record and closes it at the end (also when the
// process fails). Rules call these routines without knowing of windows: the
// forms register the windows that show it (shared/forms/UnProgressoForm.h);
// with none registered the calls do nothing.

namespace shared {

// What shows one progress: the process's own window or the general one.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    // Shows a fresh display (closing one left from before).
    virtual void show() = 0;
    // Caption, title and footer, then the range; a new call restarts the
    // gauge on the new range.
    virtual void setUp(const QString& caption, const QString& title, const QString& footer, int minimum,
                       int maximum) = 0;
    virtual void step() = 0;
    // Rewrites the footer alone, the gauge where it stands.
    virtual void setFooter(const QString& /*footer*/) {}
    virtual void close() = 0;
};

enum class ProgressKind { Process, General };

// Registers the display of one kind (null unregisters it). The caller keeps
// ownership.
void setProgressDisplay(ProgressKind kind, ProgressDisplay* display);
ProgressDisplay* progressDisplay(ProgressKind kind);

}  // namespace shared

// Shows the progress without blocking.
void MostraProgresso();
// Sets the progress up for a stage: caption, title, footer, then the range.
void IniciaProgresso(const QString& caption, const QString& title, const QString& footer, int minimum, int maximum);
// Advances the gauge by one.
void IncrementaProgresso();
// Rewrites the footer, the gauge where it stands.
void AtualizaRodapeProgresso(const QString& footer);
// Closes the progress.
void FechaProgresso();
