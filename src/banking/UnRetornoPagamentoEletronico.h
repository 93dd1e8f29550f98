#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

namespace platform::db {
class Transaction;
}

// The return of the electronic payment file (bank 341, SISPAG): each
// payment the bank answered is recorded on its payable. Accepted ones ("00",
// "BD", "BE") keep "sent" and gain the return date, code, batch and the
// bank's number; "00" (paid) also debits the current account with the
// payable's amount and the account's electronic-payment motive. Refused ones
// go back to "to send". Each payment is one transaction; a payable already
// paid by an earlier return (or already linked to a movement) is logged and
// never debited again, so a file read twice debits once.
namespace banking {

struct ResultadoRetornoPagto {
    QStringList log;
    QString caminhoLog;
    int debitos = 0;
    bool invalidado = false;
};

// The occurrence codes of the field 231-240 (two characters each, from the
// first, up to the first blank pair).
QStringList codigosOcorrenciaPagto(const QString& campo);
// Whether a trimmed occurrence field accepts the payment.
bool ocorrenciaPagtoAceita(const QString& ocorrencia);
// The descriptions of fix_edi_ocorrencia by code.
QMap<QString, QString> ocorrenciasPagto(platform::db::Transaction& tr);

// Reads and processes the return file with its messages; the log is saved
// beside the file (its name with "Log" for extension). A check that fails
// tells the user and aborts.
ResultadoRetornoPagto processaRetornoPagtoEletronico(const QString& arquivo, const QDate& hoje);

}  // namespace banking
