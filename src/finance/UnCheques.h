#pragma once

#include <QDate>
#include <QString>

namespace platform::db {
class Transaction;
}

// The post-dated cheques register's rules: the step of a cheque or document
// number, the same day of the next month, the issuer's CPF/CNPJ check and
// the copies of a cheque.
namespace finance {

// The next number after `numero`: a last capital letter A to Y steps to the
// next ("Z" stays); three last digits count up with carry (099 → 100, 999
// stays); two last digits count up (99 stays); any other last character
// from "0" to "Z" steps to the next, except 9, which stays; anything else
// stays as it is.
QString IncrementaDocumento(const QString& numero);

// The same day of the next month, or the month's last day when that day
// does not exist in it.
QDate IncrementaData(const QDate& data);

// Checks the issuer's CPF (11 digits) or CNPJ (14 characters) as typed,
// telling what is wrong. An empty text passes. A failure makes the cheque's
// next save refuse once.
bool VerificaDocumentoEmitente(const QString& documento);
// Consumes the mark a failed check left (true when there was one).
bool ConsomeRecusaGravacaoCheque();

struct OpcoesDuplicaCheque {
    int copias = 1;
    bool numero = true;
    bool mesEmissao = true;
    bool mesVencimento = true;
};

// Makes the copies of cheque `idCheque`, each from the one before, in one
// unit of work: a copy whose number another cheque of the same bank, agency
// and account already holds stops the run before anything is written.
// Returns the copies made.
int DuplicaCheque(platform::db::Transaction& tr, int idCheque, const OpcoesDuplicaCheque& opcoes);

}  // namespace finance
