#pragma once

#include "platform/db/Query.h"

namespace shared {

// The workstation's one connection and its transactions, as the main window
// holds them: IBDezeridi with the forms' transaction IBTransaction (its
// default) and the general transaction IBT_Gen with its scratch query
// IBQ_Gen, on which the shared statement helpers run.
struct MainConnection {
    MainConnection();

    platform::db::Database IBDezeridi;
    platform::db::Transaction IBTransaction;
    platform::db::Transaction IBT_Gen;
    platform::db::Query IBQ_Gen;
};

// The one instance, created on first use and alive until the process ends.
MainConnection& mainConnection();

}  // namespace shared
