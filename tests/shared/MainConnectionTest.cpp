#include "shared/MainConnection.h"
#include "platform/db/Sql.h"
#include "support/TestDatabase.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

using shared::mainConnection;

namespace {

class MainConnectionDb : public testsupport::DatabaseSuite {};

void waitForTheUser(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Once an action is done and the event loop waits for the next, the
// transaction that only read has ended; one holding a write the screen has
// not committed yet keeps it.
TEST_F(MainConnectionDb, TheEventLoopEndsTheIdleTransactionsBetweenActionsAndKeepsUncommittedWork)
{
    auto& c = mainConnection();
    shared::endIdleTransactionsBetweenActions();
    platform::db::scalarOr<QString>(c.IBT_Gen, QStringLiteral("select NM_GR_USUARIO from SIS_GR_USUARIO where ID_GR_USUARIO = 1"), {}, {});
    platform::db::exec(c.IBTransaction, QStringLiteral("update SIS_GR_USUARIO set NM_GR_USUARIO = 'PENDENTE' where ID_GR_USUARIO = 1"));
    ASSERT_TRUE(c.IBT_Gen.active());
    waitForTheUser(20);
    EXPECT_FALSE(c.IBT_Gen.active());
    ASSERT_TRUE(c.IBTransaction.active());
    EXPECT_EQ(platform::db::scalarOr<QString>(c.IBTransaction, QStringLiteral("select NM_GR_USUARIO from SIS_GR_USUARIO where ID_GR_USUARIO = 1"), {}, {}),
              QStringLiteral("PENDENTE"));
    c.IBTransaction.rollback();
}

}  // namespace
