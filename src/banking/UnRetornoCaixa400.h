#pragma once

#include "banking/UnRetorno.h"

// Caixa Econômica Federal (bank 104) CNAB 400 returns: collection model 13.
namespace banking {

// The header's message when it is not a Caixa collection return of the
// beneficiary code `cedente`; empty when it is.
QString verificaCabecalhoCaixa400(const QString& linha, const QString& cedente);

// One detail line as plain values; the nosso número as stored (ten
// digits, "-" and the check digit).
LinhaRetorno leDetalheCaixa400(const QString& linha);

void retornoCaixa400(ExecucaoRetorno& execucao, const QStringList& linhas);

}  // namespace banking
