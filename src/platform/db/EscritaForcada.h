#pragma once

#include "platform/db/Connection.h"

#include <QString>

namespace platform::db {

// Writes forced writes on or off into the header of the database named by
// `connectionString`, through an attachment of its own (its owner's or
// SYSDBA's, as `options` say), closed before it returns. A database takes
// the setting it was created with (ConnectOptions::forcedWrites) until then.
void setForcedWrites(const QString& connectionString, bool on, const ConnectOptions& options = {});

}  // namespace platform::db
