#pragma once

#include "banking/UnRetorno.h"

// Bradesco (bank 237) CNAB 400 returns: collection model 4.
namespace banking {

// The header's message when it is not a return of bank 237; empty when it is.
QString verificaCabecalhoBradesco(const QString& linha);

// One detail line as plain values; `falha` tells a line that cannot be read.
LinhaRetorno leDetalheBradesco400(const QString& linha);

void retornoBradesco400(ExecucaoRetorno& execucao, const QStringList& linhas);

}  // namespace banking
