#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// A step of a process whose routine is not built yet, or whose owner has not
// registered it, is loud when reached: the program writes its name to the
// log once; the test programs fail the running case unless it declared the
// step pending (a test that passes through such a step on purpose).

namespace platform {

// Called by a stand-in, or where an unset hook is skipped.
void reachedPendingStep(const QString& name);

// What happens for a step no one declared: the test programs install the
// failure; null restores the log.
void setPendingStepHandler(std::function<void(const QString& name)> handler);

// Declares steps pending while alive.
class PendingSteps {
public:
    explicit PendingSteps(QStringList names);
    ~PendingSteps();
    PendingSteps(const PendingSteps&) = delete;
    PendingSteps& operator=(const PendingSteps&) = delete;
    static bool declared(const QString& name);

private:
    QStringList names_;
};

}  // namespace platform
