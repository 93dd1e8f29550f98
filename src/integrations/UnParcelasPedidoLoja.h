#pragma once

#include "integrations/UnOperacaoPedidoLoja.h"

#include <vector>

// The receivables of a store order: one financial document per installment
// of the payment plan, due the issue date plus each term, numbered
// "<number>/A", "/B"..., the total spread with the remainder in the first.
namespace integrations {

// The letter of installment k (from 1): A to V, then X, Z, W and Y.
QChar LetraParcelaLoja(int k);

// The values of n installments of the total: TruncaDuasCasas(total / n)
// each, the remainder added to the first. Empty for n of 0 or less.
std::vector<platform::Decimal> ValoresParcelasLoja(const platform::Decimal& total, int n);

// Writes the installments when the operation's total is above 0 and it has
// a plan. Answers how many were written.
int GeraParcelasPedido(platform::db::Transaction& tr, const OperacaoLoja& operacao, const NaturezaLoja& natureza);

}  // namespace integrations
