#include "shared/MainConnection.h"
#include "shared/ProcessState.h"

#include "platform/core/Relogio.h"
#include "platform/core/SharedFile.h"
#include "shared/UnDatas.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

namespace shared {

using platform::db::Transaction;

MainConnection::MainConnection()
    : IBTransaction(&IBDezeridi, Transaction::EndAction::Commit),
      IBT_Gen(&IBDezeridi, Transaction::EndAction::Commit),
      IBQ_Gen(&IBDezeridi)
{
    IBDezeridi.setDefaultTransaction(&IBTransaction);
    // The platform's services state the firm's "now" too.
    platform::setNowSource(&agoraEmpresa);
    // A process that ends with the connection still open (a tool, a bench)
    // has it closed as its application object goes, while the engine and
    // Qt still stand, never among the statics after them.
    qAddPostRoutine([] { mainConnection().IBDezeridi.close(); });
}

MainConnection& mainConnection()
{
    static MainConnection connection;
    return connection;
}

int endIdleMainTransactions() noexcept { return mainConnection().IBDezeridi.endIdleTransactions(); }

void endIdleTransactionsBetweenActions()
{
    static QMetaObject::Connection connection;
    QCoreApplication* app = QCoreApplication::instance();
    if (connection || !app)
        return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(app->thread());
    if (!dispatcher)
        return;
    connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] { endIdleMainTransactions(); });
}

namespace {
platform::db::Database* loginConnection = nullptr;
std::function<QString()> iniSource;
}  // namespace

void setLoginConnection(platform::db::Database* database) { loginConnection = database; }

platform::db::Database& connectionForLogin()
{
    return loginConnection ? *loginConnection : mainConnection().IBDezeridi;
}

void setServerIniSource(std::function<QString()> source)
{
    iniSource = std::move(source);
    // The server ini's folder is the share: the files written under it
    // follow no link planted anywhere below it.
    if (iniSource)
        platform::setSharedRootSource([] {
            const QString pasta = serverIniFolder();
            return pasta.isEmpty() ? QStringList() : QStringList{pasta};
        });
    else
        platform::setSharedRootSource({});
}

std::function<QString()> serverIniSource() { return iniSource; }

QString serverIniPath() { return iniSource ? iniSource() : QString(); }

QString serverIniFolder()
{
    const QString path = serverIniPath();
    if (path.isEmpty())
        return {};
    QString folder = QFileInfo(path).absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

}  // namespace shared
