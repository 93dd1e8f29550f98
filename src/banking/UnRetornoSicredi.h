#pragma once

#include "banking/UnRetorno.h"

// Sicredi (bank 748) returns: collection model 8 (CNAB 240, each segment T
// completed by the segment U right after it) and model 16 (CNAB 400). The
// bank writes other meanings for some codes in each layout: each return
// reads the occurrence rows of its own layout.
namespace banking {

// A DDMMYY date of the CNAB 400 returns with its year in a fixed window: 00
// to 79 in the 2000s, 80 to 99 in the 1900s. None for blanks, zeros or a
// date that does not exist.
std::optional<QDate> dataJanelaSicredi(const QString& ddmmyy);

// The message when the first line is not a CNAB 240 collection return of
// bank 748 for the account's agency and number; empty when it is.
QString verificaCabecalhoSicredi240(const QString& linha, const QString& agencia, const QString& conta);
// The same for the CNAB 400 return of the beneficiary code `cedente`. The
// line is taken as read: a trailing blank makes it 401 characters long.
QString verificaCabecalhoSicredi400(const QString& linha, const QString& cedente);

// A segment T and its U as plain values (document number in `nossoNumero`,
// as the log shows it; the fallback key, positions 114-119, in
// `numeroDocumento`).
LinhaRetorno leSegmentosSicredi240(const QString& t, const QString& u);
LinhaRetorno leDetalheSicredi400(const QString& linha);

void retornoSicredi240(ExecucaoRetorno& execucao, const QStringList& linhas);
void retornoSicredi400(ExecucaoRetorno& execucao, const QStringList& linhas);

}  // namespace banking
