#pragma once

#include "platform/db/Sql.h"

#include <QString>

// The requests of an issued CT-e besides the CT-e itself (the situation
// query and the cancellation event, written into the company's "Envio"),
// the print of the authorised CT-e from the backup folder, and the
// follow-up of a registered cancellation (the open receivables written off,
// the finance tasks). Every statement runs on the caller's transaction;
// nothing here commits.

namespace exchange {

// Whether the answer monitor runs on this workstation (it reads the
// transmitter's CT-e answers); when it does not, the user is told that the
// exchange will not work (title "Atenção"). The callers write their request
// all the same.
bool IniciarMonitorCTe();

// "CTe<key>-ped-sit.xml": consSitCTe 4.00 with tpAmb, xServ, tpEmis (kept
// for the transmitter, between xServ and chCTe) and chCTe. Answers the
// path. Refused with a message: no issuing row or no key.
QString GerarConsultaSituacaoCTe(platform::db::Transaction& tr, int idCte);

// "CTe<key>-ped-eve.xml": the cancellation event 110111, sequence 1, with
// the authorisation protocol and the fixed justification; dhEvento carries
// the firm's UTC offset. Refused with a message: no key, or no protocol
// (only an authorised CT-e is cancelled).
QString GerarCancelamentoCTe(platform::db::Transaction& tr, int idCte);

// "<base>/Backup CTe/<CNPJ>/Autorizados/<yyyymm>/" under the server ini's
// folder, each missing level created; empty when the CNPJ or month is not
// digits only or there is no base.
QString RetornaPastaBackupCTe(const QString& cnpj, const QString& mes);

// Hands the authorised CT-e ("CTe<key>-procCTe.xml" in the backup folder of
// its emission month) to the document printer. A missing file is told and
// nothing prints; answers whether the printer started.
bool ImprimirCTe(platform::db::Transaction& tr, int idCte);

// After a registered cancellation: tells when a receivable of the CT-e was
// settled, or was sent to the bank, and writes off the others still open
// (their open amount added to vl_outras_reducoes, vl_baixa 0, settled today,
// the note). Answers how many were written off.
int BaixarFinanceiroCTeCancelado(platform::db::Transaction& tr, int idCte);

// The finance tasks of a registered cancellation, when the operation type
// asks for them (st_avisar_cancela "S"): the write-off notice, and for a
// boleto (-2, -12) the bank notice. Each task is created once.
void AvisarCancelamentoCTe(platform::db::Transaction& tr, int idCte, int idUsuario);

// One finance task with that title unless a task whose text holds the title
// exists; answers whether it was created.
bool IncluirTarefaAviso(platform::db::Transaction& tr, const QString& titulo, const QString& detalhe, int idUsuario);

}  // namespace exchange
