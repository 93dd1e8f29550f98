#pragma once

#include <QDate>
#include <QDateTime>

namespace platform::db {
class Transaction;
}

// The age of a product's cost price (cad_produto.dh_preco_custo) against
// the days the parameters allow (tab_parametro.qt_dias_atualiza_preco), and
// the operation type's choice to report (st_avisa_custo_desatualizado) or
// require (st_exigir_custo_atualizado) up-to-date costs. Calcular asks them
// for each product line. None of them writes.
namespace commercial {

// True when the operation type reports outdated costs.
bool VerificaCustoDesatualizado(platform::db::Transaction& tr, int idNatOperacao);
// True when the operation type requires up-to-date costs.
bool ExigeCustoAtualizado(platform::db::Transaction& tr, int idNatOperacao);

// For how many days the cost of the line's product has been out of date: 0
// when the limit date (the database's current date less the allowed days,
// at 00:00) is not later than the cost's change; otherwise the whole days
// from the change to `agora`, plus 1. A product without a change time
// counts from 30 December 1899.
int CustoDesatualizado(platform::db::Transaction& tr, int idNfComercioItem, const QDateTime& agora);

// The rule itself over plain values.
int DiasCustoDesatualizado(const QDateTime& dhPrecoCusto, const QDate& dataLimite, const QDateTime& agora);

}  // namespace commercial
