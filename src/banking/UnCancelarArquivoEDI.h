#pragma once

#include <QDate>
#include <QString>

// Cancelling an electronic payment file the bank has not answered: every
// payable the file carried goes back to "to send" so that the next file
// takes it. The file on disk is left alone and its number is not reused.
namespace banking {

// Checks the date and the typed number (an integer), refuses a file of which
// any payable has a return from the bank, and frees the payables in a
// transaction of its own; every outcome is told to the user.
void cancelaArquivoPagamento(const QString& numeroDigitado, const QDate& geracao);

}  // namespace banking
