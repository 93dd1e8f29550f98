#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"

namespace platform::db {

// Runs `body` with a query in a short transaction of its own on `database`
// and commits it; when another attachment's write on the same row wins
// (a lock conflict), the whole transaction is tried again, up to `attempts`
// times. Counters handed out one at a time (document numbers, NSUs) are
// taken this way so that two workstations never share one.
template <typename Body>
auto inShortTransaction(Database& database, Body&& body, int attempts = 5)
{
    for (int attempt = 1;; ++attempt) {
        Transaction tr(&database, Transaction::EndAction::Rollback);
        try {
            Query q(&database, &tr);
            auto result = body(q);
            tr.commit();
            return result;
        } catch (const DatabaseError& e) {
            if (tr.active())
                tr.rollback();
            if (!e.isLockConflict() || attempt >= attempts)
                throw;
        }
    }
}

}  // namespace platform::db
