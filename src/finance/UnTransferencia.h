#pragma once

#include "finance/UnBaixaLote.h"

#include <QDate>
#include <optional>

namespace platform::db {
class Transaction;
}

// Transfers between current accounts: a settled payable on the origin
// account and a settled receivable on the destination, each pointing at
// the other; and their cancellation, which deletes both. Each is one unit
// of work on the caller's transaction.

namespace finance {

struct Transferencia {
    std::optional<int> origem, destino, motivo, tpPagto;
    platform::Decimal valor;
    QDate data;
    QString documento, historico, cheque, anotacoes;
    int usuario = 0;
};

// Choosing a motive: a zero amount takes the motive's gross value, a due
// day other than 0 sets the date (that day this month, or next month when
// it has passed; a day past the month's end is its last day), an empty
// history takes the motive's.
void PadroesMotivoTransferencia(platform::db::Transaction& tr, Transferencia& t, const QDate& hoje);

// The transfer motives: payable motives marked as transfer ones.
std::vector<ItemListaGestao> MotivosTransferencia(platform::db::Transaction& tr);

std::optional<RecusaBaixaLote> ValidaTransferencia(platform::db::Transaction& tr, const Transferencia& t);

// Writes the pair; answers the origin's and the destination's keys.
std::pair<int, int> GeraTransferencia(platform::db::Transaction& tr, const Transferencia& t);

// The cancellation of the transfer a document belongs to: refused for a
// document whose motive is not a transfer one, and while either half is
// linked to a current-account movement. The confirmation names the value,
// the day and both accounts.
std::optional<RecusaBaixaLote> ValidaCancelamentoTransferencia(platform::db::Transaction& tr, int idFinanceiro, QString& pergunta);
void CancelaTransferencia(platform::db::Transaction& tr, int idFinanceiro);

}  // namespace finance
