#pragma once

#include "banking/UnRetorno.h"

// Banco Inter (bank 077) CNAB 400 returns: collection model 20. The title
// is the account's receivable whose id the remittance sent as seu número;
// the bank's nosso número is stored on it.
namespace banking {

// The message when the first line (as read) is not a collection return of
// bank 077; empty when it is.
QString verificaCabecalhoInter(const QString& linha);
LinhaRetorno leDetalheInter400(const QString& linha);
// The settlement: the amount paid becomes the settlement, the difference to
// the open amount going to the other additions or reductions.
void liquidacaoInter(TituloRetorno& t, const LinhaRetorno& l);
void retornoInter400(ExecucaoRetorno& execucao, const QStringList& linhas);

}  // namespace banking
