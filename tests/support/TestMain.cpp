#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/core/Pending.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include "support/SkipMarker.h"

#include <gtest/gtest.h>

// The entry of the logic test programs: no window system at all.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::installSkipMarker();
    // Files the program writes beside itself go to this process's own
    // folder: several processes of one test program run at once.
    platform::setProgramFolder(testsupport::workFolder(QStringLiteral("programa")));
    // The clock the suite runs at (ERP_RELOGIO), or the machine's.
    testsupport::instalaRelogioDoAmbiente();
    // No test ever waits for an answer: answers come from the script, and a
    // question nobody expected fails the running test.
    platform::ui::Script::install();
    platform::ui::Script::setUnexpectedHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    // A step not built yet (or a hook its owner did not register) fails the
    // test that reaches it, unless the test declared it pending.
    platform::setPendingStepHandler([](const QString& name) {
        ADD_FAILURE() << "reached the step not built yet " << name.toStdString() << " without declaring it pending";
    });
    return RUN_ALL_TESTS();
}
