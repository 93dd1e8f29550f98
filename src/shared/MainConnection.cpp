#include "shared/MainConnection.h"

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

}  // namespace shared
