#pragma once

#include <QString>

namespace platform::db {
class Transaction;
}

// The readers of a line's IBS/CBS row and of the tax classifications, on
// the transaction they are given. No row, or a NULL, reads as 0 or false.

namespace fiscal {

// The key of the tax classification with that code (cClassTrib).
int RetornaIdClassTribIBSCBS(platform::db::Transaction& tr, const QString& codigo);
// Whether the line has its IBS/CBS row.
bool ExisteIBSCBSItem(platform::db::Transaction& tr, int idNfComercioItem);
// The tax classification of the line's IBS/CBS row.
int RetornaClassTribIBSCBSItem(platform::db::Transaction& tr, int idNfComercioItem);

}  // namespace fiscal
