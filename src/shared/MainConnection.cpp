#include "shared/MainConnection.h"

#include <QFileInfo>

namespace shared {

using platform::db::Transaction;

MainConnection::MainConnection()
    : IBTransaction(&IBDezeridi, Transaction::EndAction::Commit),
      IBT_Gen(&IBDezeridi, Transaction::EndAction::CommitRetaining),
      IBQ_Gen(&IBDezeridi)
{
    IBDezeridi.setDefaultTransaction(&IBTransaction);
}

MainConnection& mainConnection()
{
    static MainConnection connection;
    return connection;
}

namespace {
platform::db::Database* loginConnection = nullptr;
std::function<QString()> serverIniSource;
}  // namespace

void setLoginConnection(platform::db::Database* database) { loginConnection = database; }

platform::db::Database& connectionForLogin()
{
    return loginConnection ? *loginConnection : mainConnection().IBDezeridi;
}

void setServerIniSource(std::function<QString()> source) { serverIniSource = std::move(source); }

QString serverIniPath() { return serverIniSource ? serverIniSource() : QString(); }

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
