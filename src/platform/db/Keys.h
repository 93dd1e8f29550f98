#pragma once

#include <QString>

namespace platform::db {

class Transaction;

// The next key from a generator, drawn in the unit of work's transaction
// (a generator moves outside transactions, so no two attachments ever draw
// the same value, and a rolled-back unit of work leaves a gap, never a
// repeat). Every new key of every table comes from here or from the
// table's before-insert trigger, never from the largest key plus one.
// A step of -1 counts a generator down (keys below zero). The generator
// must be a plain identifier and the step not 0; anything else throws.
qint64 nextKey(Transaction& transaction, const QString& generator, int step = 1);

// The generator a table's before-insert trigger fills its key from: the one
// generator the table's active before-insert triggers use. Throws when the
// table has none, or more than one.
QString keyGeneratorOf(Transaction& transaction, const QString& table);

}  // namespace platform::db
