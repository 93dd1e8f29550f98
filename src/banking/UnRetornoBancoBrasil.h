#pragma once

#include "banking/UnRetorno.h"

// Banco do Brasil CNAB 400 returns: collection model 1 (detail records of
// type 7) and model 2 (detail records of type 1).
namespace banking {

// The header's message when it is not a return of the layout; empty when
// it is. `dataGeracao` takes positions 95-100.
QString verificaCabecalhoBancoBrasilTipo7(const QString& linha, QString& dataGeracao);
QString verificaCabecalhoBancoBrasilTipo1(const QString& linha, QString& dataGeracao);

// One detail line as plain values; `falha` tells a line that cannot be read.
LinhaRetorno leDetalheBancoBrasil400Tipo7(const QString& linha, const QString& dataGeracao);
LinhaRetorno leDetalheBancoBrasil400Tipo1(const QString& linha, const QString& dataGeracao);

void retornoBancoBrasil400Tipo7(ExecucaoRetorno& execucao, const QStringList& linhas);
void retornoBancoBrasil400Tipo1(ExecucaoRetorno& execucao, const QStringList& linhas);

}  // namespace banking
