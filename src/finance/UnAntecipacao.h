#pragma once

#include "finance/UnBaixaLote.h"

#include <QDate>
#include <QList>
#include <optional>

namespace platform::db {
class Transaction;
}

// Early receipt ("Desconto de Duplicatas para Recebimento Antecipado"):
// the bank credits a net amount now for open receivables of one account;
// one new open document for the bank's credit, and the receivables moved to
// the anticipation motive and type 8, linked to it. One unit of work on the
// caller's transaction.

namespace finance {

struct EntradasAntecipacao {
    std::optional<int> motivoAntecipacao, motivoRecebimento;
    QDate emissao, credito;
    platform::Decimal total, liquido;
    int usuario = 0;
};

// "Valor cobrado pelo banco: 90,00 (3,00%)".
QString TextoTarifaBancaria(const platform::Decimal& total, const platform::Decimal& liquido);

// The checks of the inputs, then of every document of the scope (a
// transfer, an account without bank, a payable or a paid document, two
// accounts); the account of the documents when they pass.
std::optional<RecusaBaixaLote> ValidaEntradasAntecipacao(const EntradasAntecipacao& e);
std::optional<RecusaBaixaLote> ValidaDocumentosAntecipacao(platform::db::Transaction& tr, const QList<int>& ids, int& conta);

// "Confirma o recebimento antecipado de 3 duplicatas com o valor total de R$ 3.000,00?"
QString PerguntaAntecipacao(qint64 qtde, const platform::Decimal& total);

// The motives remembered for the next time (the parameters'
// ID_MOTIVO_ANTECIPACAO_DOC and ID_MOTIVO_RECEBTO_CRIADO).
std::pair<std::optional<int>, std::optional<int>> MotivosAntecipacaoLembrados(platform::db::Transaction& tr);

// Writes the bank-credit document, links the receivables and remembers the
// motives; answers the new document's key.
int EfetivaRecebimentoAntecipado(platform::db::Transaction& tr, const QList<int>& ids, int conta, const EntradasAntecipacao& e);

}  // namespace finance
