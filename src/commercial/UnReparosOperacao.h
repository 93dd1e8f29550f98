#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace platform::db {
class Database;
}

// Two repairs of the commercial operations: the product cost written into
// the items of a period, and the installments' document numbers rewritten
// from their operation's current number.
namespace commercial {

// Writes the product's register cost (0 without one) into VL_CUSTO_VENDA of
// the items of the documents issued in the period; `manterCusto` leaves the
// items that already have a cost. One unit of work. Returns the number of
// items written (0: nothing found, nothing written).
int AtualizaCustoItens(platform::db::Database& database, const QDate& inicial, const QDate& final, bool manterCusto,
                       const std::function<void(int, int)>& passo = {});
int AtualizaCustoItens(const QDate& inicial, const QDate& final, bool manterCusto, const std::function<void(int, int)>& passo = {});

struct ItemSemCusto {
    int idItem = 0, idProduto = 0, idNfComercio = 0;
    platform::Decimal custo;
    QString serie, documento, operacao, codigoProduto, produto;
    QDate emissao;
};
// The items of the period left without cost.
QList<ItemSemCusto> ListaItensSemCusto(const QDate& inicial, const QDate& final);

// The installments of the operations whose number holds "/" take the
// operation's number before their own "/..." suffix. Every new number is
// computed first: one that would not fit NO_DOCUMENTO (10 characters)
// refuses the run with the list, before any change; otherwise all are
// written in one unit of work. Installments of an operation that does not
// exist, and numbers without "/", are left alone. Returns the number of
// operations visited.
struct ResultadoNumeroParcelas {
    int operacoes = 0;
    int parcelas = 0;  // installments rewritten
};
ResultadoNumeroParcelas AtualizaNumeroDocumentoParcelas(platform::db::Database& database);
ResultadoNumeroParcelas AtualizaNumeroDocumentoParcelas();

}  // namespace commercial
