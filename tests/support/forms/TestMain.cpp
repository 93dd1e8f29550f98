#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/core/Pending.h"
#include "support/TestDatabase.h"
#include "shared/MainConnection.h"
#include "shared/forms/SharedForms.h"

#include <QApplication>
#include "support/SkipMarker.h"

#include <gtest/gtest.h>

// The entry of the forms test programs: real widgets on the offscreen
// platform, with the windows behind the rules' routines registered as the
// program registers them.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::installSkipMarker();
    // Files the program writes beside itself go to this process's own
    // folder: several processes of one test program run at once.
    platform::setProgramFolder(testsupport::workFolder(QStringLiteral("programa")));
    shared::forms::installSharedForms();
    // As in the program: whenever the event loop waits, the main
    // connection's idle transactions end.
    shared::endIdleTransactionsBetweenActions();
    // No test ever blocks on a message box: answers come from the script,
    // and a question nobody expected fails the running test.
    platform::ui::Script::install();
    platform::ui::Script::setUnexpectedHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    // A step not built yet (or a hook its owner did not register) fails the
    // test that reaches it, unless the test declared it pending.
    platform::setPendingStepHandler([](const QString& name) {
        ADD_FAILURE() << "reached the step not built yet " << name.toStdString() << " without declaring it pending";
    });
    return RUN_ALL_TESTS();
}
