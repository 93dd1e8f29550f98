#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/core/Pending.h"
#include "support/EstadoGlobal.h"
#include "support/TestDatabase.h"
#include "shared/MainConnection.h"
#include "shared/forms/SharedForms.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include "support/SkipMarker.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Each suite and each test of a screen test program finds the process as
// the one before found it: the global state a suite or a test changed is
// put back when it ends, and a window a test left open (a report's
// preview, a dialog without a parent) is hidden, so that it neither takes
// the focus of the next test's screens nor is found in its place.
class Isolamento : public ::testing::EmptyTestEventListener {
    void OnTestSuiteStart(const ::testing::TestSuite&) override { suite_.emplace(); }
    void OnTestSuiteEnd(const ::testing::TestSuite&) override { suite_.reset(); }
    void OnTestStart(const ::testing::TestInfo&) override
    {
        teste_.emplace();
        janelas_.clear();
        for (QWidget* w : QApplication::topLevelWidgets())
            janelas_.push_back(w);
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        teste_.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && std::find(janelas_.begin(), janelas_.end(), w) == janelas_.end())
                w->hide();
        janelas_.clear();
    }

    std::optional<testsupport::EstadoGlobal> suite_;
    std::optional<testsupport::EstadoGlobal> teste_;
    std::vector<QPointer<QWidget>> janelas_;
};

}  // namespace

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
    // The clock the suite runs at (ERP_RELOGIO), or the machine's.
    testsupport::instalaRelogioDoAmbiente();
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
    // Last, once the program's own state is in place: that is what each
    // suite and test starts from.
    ::testing::UnitTest::GetInstance()->listeners().Append(new Isolamento);
    return RUN_ALL_TESTS();
}
