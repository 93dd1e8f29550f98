#include "platform/core/Messages.h"

#include <QCoreApplication>
#include "support/SkipMarker.h"

#include <gtest/gtest.h>

// The entry of the logic test programs: no window system at all.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::installSkipMarker();
    // No test ever waits for an answer: answers come from the script, and a
    // question nobody expected fails the running test.
    platform::ui::Script::install();
    platform::ui::Script::setUnexpectedHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    return RUN_ALL_TESTS();
}
