#pragma once

#include "platform/db/Connection.h"

#include <QString>

// Tab "9.Controle" of the operation form: the situation set by hand
// ("Aberto", "Impresso"), the pending stock entries and exits, the locked
// phases, and the event log the form's actions write. Each move is one
// unit of work with its log row; a refusal writes nothing.

namespace commercial {

// GravaLog: one event row for the document (the document's summary as
// observation, the user, now). Logging never stops the action that logs:
// a failure goes to the program's log and the action goes on.
void GravaLog(int evento, int idNfComercio, int usuario);
// The same inside the caller's unit of work (null: a transaction of its
// own). A failed insert is undone by itself and leaves `tr` usable.
void GravaLog(int evento, int idNfComercio, int usuario, platform::db::Transaction* tr);

// Commissions of a document.
// CancelaComissaoDocumento: paid rows get st_cancelada 'S', unpaid ones are
// deleted; true when paid rows existed (false at once for id 0).
bool CancelaComissaoDocumento(int idNfComercio, platform::db::Transaction& tr);
// ExcluiComissaoDocumento: 2 for id 0; 1 after its warning when a payment
// was generated; otherwise deletes the rows, clears st_calc_comissao on the
// document and its installments and answers 0.
int ExcluiComissaoDocumento(int idNfComercio, platform::db::Transaction& tr);
// DefineCalculoComissaoDocumento: st_calc_comissao 'S' (the type pays
// commission) or 'N' on the document and its installments.
void DefineCalculoComissaoDocumento(int idNfComercio, platform::db::Transaction& tr);

// "Alterar Situação para Aberto" / "para Impresso". True when the situation
// changed (the form then sets its buttons and screen). `idNatOperacao` is
// the type chosen on the form.
bool AlteraSituacaoAberto(int idNfComercio, int usuario);
bool AlteraSituacaoImpresso(int idNfComercio, int idNatOperacao, int usuario);

// "Criar E/S Pendente" (5 to 3, 6 to 4) and "Cancelar E/S Pendente" (3 to
// 5, 4 to 6), each after its question; event 8 or 9 logged in any case.
// The type after the move (unchanged when nothing moved).
int CriaPendencia(int idNfComercio, int usuario);
int CancelaPendencia(int idNfComercio, int usuario);

// Refuses ("Os documentos nesta Fase do Processo não podem ser editados.")
// when the phase forbids editing.
void VerificaFaseNaoEditavel(int idFase);

// habilitabtnDetalhesNFe: the NF-e and NFS-e consults of tab 9 apply to a
// document of fiscal model 55 or 99 whose type prints it.
bool HabilitaDetalhesNFe(int idNfComercio);

}  // namespace commercial
