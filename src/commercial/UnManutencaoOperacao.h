#pragma once

#include "platform/db/Connection.h"

#include <QString>

// Small maintenance of a commercial operation that several screens and the
// products data module perform: its workflow phase, the client's addresses
// copied onto it, the serial-number rows of its tracked products and the
// numbering of its items.
//
// Except for the addresses (written on the forms' transaction, as the
// screens that call it expect), each routine is one unit of work on a
// transaction of its own: it reads what others committed, commits only its
// own statements, and a failure leaves nothing of it behind. Database errors
// reach the caller; no routine shows a message.

// Moves the operation to the phase configured for the event and its
// operation type (mov_atualizacao_fase_doc), dating the phase today. The
// phase change is logged (event 13) only when the phase differs from the
// one the operation had. faseNova gets the phase's id as text, or an empty
// text when the event has no configured phase (nothing changes then).
void AtualizaFaseDocumento(int evento, int idNatOperacao, int idNfComercio, QString& faseNova);
// The same inside the caller's unit of work: on its transaction, nothing
// committed.
void AtualizaFaseDocumento(int evento, int idNatOperacao, int idNfComercio, QString& faseNova,
                           platform::db::Transaction& transacao);

// Copies the person's billing address (st_fatura) and/or delivery address
// (st_entrega), with their city and state, onto the operation; an address
// asked for but not found leaves its columns as they are. Written on the
// forms' transaction and committed.
void AtualizaEnderecosDocumento(int idNfComercio, int idPessoa, bool faturamento, bool entrega);

// Gives every unit of the operation's tracked products (ST_RASTREAR_NO_SERIE)
// its serial-number row: one per unit, the item's quantity rounded to a
// whole number (halves to even). Rows the operation already holds for a
// product count as done, so calling it again only adds what is missing and
// never touches rows the user filled in. New rows take the largest key plus
// one; the serial number starts as the product's registration number.
void GeraSeriesItens(int idNfComercio);

// Deletes every serial-number row of the operation.
void ExcluiSeriesOperacao(int idNfComercio);

