#pragma once

#include "banking/UnRetorno.h"

// Itaú (bank 341) CNAB 400 returns: collection model 9.
namespace banking {

// The header's message when it is not a return of this account at Itaú;
// empty when it is. Agency and account are compared as the texts stored.
QString verificaCabecalhoItau(const QString& linha, const QString& agencia, const QString& conta);

// One detail line as plain values. The amount received is the bank's fee
// plus the principal it credits; `valorLiquido` is that principal.
LinhaRetorno leDetalheItau400(const QString& linha);

// The settlement of a paid line: rebate, discount and the line's interest
// and fine added to the title, the title's own interest dropped, the amount
// received as the settlement and any difference to the title's balance
// booked as other additions or reductions.
void liquidacaoItau(TituloRetorno& t, const LinhaRetorno& l);

void retornoItau400(ExecucaoRetorno& execucao, const QStringList& linhas);

}  // namespace banking
