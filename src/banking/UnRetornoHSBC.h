#pragma once

#include "banking/UnRetorno.h"

// HSBC (bank 399) CNAB 400 returns: collection model 3. The run keeps a
// log of its own (no summary) and finds each title of the account by the
// id the remittance sent, or by the document's first six characters and
// the due date.
namespace banking {

// The header's message when it is a header of another bank; empty when it
// is bank 399's, or the file has no header.
QString verificaCabecalhoHSBC(const QString& linha);

// One detail's log line ("Ocorrências" last), under the heading of
// cabecalhoLogProprio.
QString linhaLogHSBC(const QString& linha, const QString& devedor, const QString& observacao);

// One detail's values: the occurrence (109-110) and its date (111-116, the
// day paid), face value (153-165), the bank's fee (176-188), rebate,
// discount, amount paid and interest (228, 241, 254, 267); `credito` is the
// header's credit date (120-125), the day the bank credits the account.
LinhaRetorno leDetalheHSBC400(const QString& linha, const std::optional<QDate>& credito);

void retornoHSBC400(ExecucaoRetorno& execucao, const QStringList& linhas);

}  // namespace banking
