#pragma once

#include "banking/UnRetorno.h"

// BMP Money Plus (bank 274) CNAB 400 returns: collection model 19. The
// title is the account's receivable with the line's nosso número.
namespace banking {

// The message when the first line (as read) is not a collection return of
// bank 274 for the account number `conta`; empty when it is.
QString verificaCabecalhoBmp(const QString& linha, const QString& conta);
LinhaRetorno leDetalheBmp400(const QString& linha);
void retornoBmp400(ExecucaoRetorno& execucao, const QStringList& linhas);

}  // namespace banking
