#pragma once

#include "finance/UnBaixaLote.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <optional>

namespace platform::db {
class Transaction;
}

// "3C. Agrupar" of "Gestão Financeira": open documents of one company,
// person and motive replaced by one new open document for their total; the
// sources are closed with a paid value of zero (the former one moved to
// "outras reduções"), linked to the new document and annotated, so the cash
// position does not change. One unit of work on the caller's transaction.

namespace finance {

// "Este processamento exige pelo menos 2 registros para ser executado",
// with the no-break spaces around "ser".
extern const QString kMinimoDoisRegistros;

// The checks of the documents of the scope, in order: at least two; no
// transfer; one company, one person, one motive; none paid; none with a
// boleto number.
std::optional<RecusaBaixaLote> ValidaAgrupamento(platform::db::Transaction& tr, const QList<int>& ids);

struct OpcoesAgrupamento {
    QDate vencimento;
    std::optional<int> tpPagto, conta;
    int usuario = 0;
    QDateTime agora;
};

// Writes the group document (every value column summed, the cost-centre
// splits summed), closes the sources and logs both sides (events 40 and
// 42); answers the new document's key.
int AgrupaDocumentos(platform::db::Transaction& tr, const QList<int>& ids, const OpcoesAgrupamento& o);

// The account and payment form of a document (0 when none): the grouping's
// defaults.
std::pair<int, int> ContaFormaPagtoDocumento(platform::db::Transaction& tr, int idFinanceiro);

// "Confirma o agrupamento de 3 registros com o valor total de R$ 350,00?"
QString PerguntaAgrupamento(qint64 qtde, const platform::Decimal& total);

}  // namespace finance
