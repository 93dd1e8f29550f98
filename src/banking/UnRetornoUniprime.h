#pragma once

#include "banking/UnRetorno.h"

// Uniprime (bank 099) CNAB 400 returns: collection model 21.
namespace banking {

// The header's message when it is not a Uniprime collection return; empty
// when it is.
QString verificaCabecalhoUniprime(const QString& linha);

LinhaRetorno leDetalheUniprime400(const QString& linha);

// The settlement of a paid line: the amount paid against the title's
// current amount, the difference to other additions or reductions.
void liquidacaoUniprime(TituloRetorno& t, const LinhaRetorno& l);

void retornoUniprime400(ExecucaoRetorno& execucao, const QStringList& linhas);

}  // namespace banking
