#pragma once

#include "banking/UnRetorno.h"

// Caixa Econômica Federal CNAB 240 returns of the SIGCB collection (layout
// 040): collection model 15. Each segment T is paired with the segment U
// that follows it.
namespace banking {

// The message when the first line is not a SIGCB 040 return of the
// beneficiary `cedente`; empty when it is.
QString verificaCabecalhoCaixa240(const QString& linha, const QString& cedente);

// A segment T and its segment U as plain values; `falha` tells a pair that
// cannot be read. `dataLote` is the batch header's date of recording.
LinhaRetorno leSegmentosCaixa240(const QString& t, const QString& u, const std::optional<QDate>& dataLote);

void retornoCaixa240(ExecucaoRetorno& execucao, const QStringList& linhas);

}  // namespace banking
