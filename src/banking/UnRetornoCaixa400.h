#pragma once

#include "banking/UnRetorno.h"

// Caixa Econômica Federal (bank 104) CNAB 400 returns: collection model 13.
namespace banking {

// The header's message when it is not a Caixa collection return of the
// beneficiary code `cedente`; empty when it is.
QString verificaCabecalhoCaixa400(const QString& linha, const QString& cedente);

// The title id of a detail line (SIGCB layout): what this program's
// remittance wrote in the company's field, which the bank returns at
// 032-056 (the id from 038); "0" when the field holds no id of ours.
QString idDaRemessaCaixa400(const QString& linha);
// The nosso número of a detail line (SIGCB layout, 057-073: the modality
// and a 15-digit number) written as a model-13 boleto stores it: the
// number's digits, at least eleven, "-" before the last; empty when the
// line has none.
QString nossoNumeroCaixa400Retorno(const QString& linha);

// One detail line as plain values.
LinhaRetorno leDetalheCaixa400(const QString& linha);

void retornoCaixa400(ExecucaoRetorno& execucao, const QStringList& linhas);

}  // namespace banking
