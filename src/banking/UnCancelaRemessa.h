#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace platform::db {
class Transaction;
}

// Cancelling a remittance file that will not be sent: its titles go back to
// "to send" so that the next file takes them. The files on disk and the
// account's next number stay as they are.
namespace banking {

// The last file generated for the account (its next number minus one);
// nothing when the account has no number yet.
std::optional<int> numeroParaCancelamento(platform::db::Transaction& tr, int idConta);

// Checks what was typed, refuses a file the bank already answered for any of
// its titles, and frees its titles in one transaction; every outcome is told
// to the user. The number must be an integer.
void cancelaRemessa(int idConta, const QString& numeroDigitado, const QDate& geracao);

}  // namespace banking
