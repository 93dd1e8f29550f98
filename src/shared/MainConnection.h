#pragma once

#include "platform/db/Query.h"

#include <QString>
#include <functional>

namespace shared {

// The workstation's one connection and its transactions, as the main window
// holds them: IBDezeridi with the forms' transaction IBTransaction (its
// default) and the general transaction IBT_Gen with its scratch query
// IBQ_Gen, on which the shared statement helpers run. Both end at their
// commit points and, when idle, between the user's actions.
struct MainConnection {
    MainConnection();

    platform::db::Database IBDezeridi;
    platform::db::Transaction IBTransaction;
    platform::db::Transaction IBT_Gen;
    platform::db::Query IBQ_Gen;
};

// The one instance, created on first use and alive until the process ends.
MainConnection& mainConnection();

// Ends the main connection's idle transactions (platform::db::Transaction::
// idle: nothing written, no savepoint or unit of work in progress, no
// forward-only result being read), so that a workstation between two
// actions holds no transaction open on the server. Never throws.
int endIdleMainTransactions() noexcept;
// From now on the main thread's event loop does that each time it has run
// what the user did and is about to wait for more. Called once the main
// window exists; a second call changes nothing.
void endIdleTransactionsBetweenActions();

// The connection open while the user logs in (the start-up form's test
// connection); the shell sets it before the login and clears it once the
// main window exists.
void setLoginConnection(platform::db::Database* database);
// The login connection while there is one, IBDezeridi afterwards: for the
// few reads that also serve the login.
platform::db::Database& connectionForLogin();

// Where the path of the server ini in use is read (the shell points it at
// the start-up form); empty until set.
void setServerIniSource(std::function<QString()> source);
// The path of that ini file; empty when unknown.
QString serverIniPath();
// The folder of that ini file, with a trailing separator; empty when unknown.
QString serverIniFolder();

}  // namespace shared
