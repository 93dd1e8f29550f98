#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform::db {

// How long a counter's row is waited for: the connection's lock timeout.
inline qint64 lockWaitMilliseconds(const Database& database)
{
    return qint64(std::max(database.options().lockTimeout, 1)) * 1000;
}

// A short pause before another try at a held row, different on each
// workstation so that those that met the same commit do not meet again.
inline void pauseBeforeRetry()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(QRandomGenerator::global()->bounded(2, 20)));
}

// Runs `body`, one statement on a row other workstations write too (a
// counter), inside the caller's transaction. When another attachment holds
// the row, the statement waits for it and, once that one commits, meets an
// update conflict; the statement alone is undone, so after a short pause it
// is tried again, until the connection's lock timeout has passed since the
// first try. Then the conflict goes on to the caller.
template <typename Body>
auto waitOutLockConflicts(const Database& database, Body&& body)
{
    QElapsedTimer since;
    since.start();
    for (;;) {
        try {
            return body();
        } catch (const DatabaseError& e) {
            if (!e.isLockConflict() || since.elapsed() >= lockWaitMilliseconds(database))
                throw;
        }
        pauseBeforeRetry();
    }
}

// Runs `body` with a query in a short transaction of its own on `database`
// and commits it; when another attachment's write on the same row wins
// (a lock conflict), the whole transaction is tried again after a short
// pause, at least `attempts` times and until the lock timeout has passed.
// Counters handed out one at a time (document numbers, NSUs) are taken this
// way so that two workstations never share one.
template <typename Body>
auto inShortTransaction(Database& database, Body&& body, int attempts = 5)
{
    QElapsedTimer since;
    since.start();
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
            if (!e.isLockConflict() || (attempt >= attempts && since.elapsed() >= lockWaitMilliseconds(database)))
                throw;
        }
        pauseBeforeRetry();
    }
}

}  // namespace platform::db
