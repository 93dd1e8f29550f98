#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"

#include <QString>

// The defaults a person carries for the documents made for it, and the
// logic that fills or constrains them while the register edits them: the
// financial motive's and the service's values copied into what is still
// empty, and the electronic payment's entry forms and enabled editors
// following its payment type.

namespace people {

// A financial motive chosen: its history, cost centre, due day, gross value
// and withheld income tax go into the person's DS_HISTORICO,
// ID_CENTRO_CUSTO, DIA_VENCIMENTO, VL_DOCUMENTO and VL_IRRF, each only when
// the person's is empty (null, or 0 for the numbers) and the motive has one.
// The person is put into edit when something is copied. Nothing happens for
// a motive id of 0 or less.
void SugereDadosMotivoFinanceiro(platform::db::DataSet& pessoa, int idMotivoFinanc, platform::db::Database& conexao);

// A service chosen (id above 0): its DS_SERVICO_NF and TX_COMPLEMENTAR when
// the person's are empty, its VL_SERVICO into VL_UNITARIO when the service
// value is above 0 and the person's unit value is 0.
void SugereDadosServico(platform::db::DataSet& pessoa, int idServico, platform::db::Database& conexao);

// The condition of the entry-form list (fix_edi_forma_pagto) for an
// electronic payment type: the twelve forms of type 20, forms 16 to 18 of
// type 22, and every form (empty text) for any other type.
QString FiltroFormaPagtoEDI(int idEdiTpPagto);

// What the electronic payment box enables.
struct EstadoPagamentoEDI {
    bool receitaReferencia = false;  // tax code and reference edits
    bool finalidadeDoc = false;      // DOC purpose
    bool finalidadeTed = false;      // TED purpose
};

// The payment type changed (0: none). The tax code and the reference follow
// type 22; every type other than 21 turns both purposes off; type 21 leaves
// them as they were.
void TipoPagtoEDIMudou(EstadoPagamentoEDI& estado, int idEdiTpPagto);

// The entry form changed: outside type 20 both purposes are off; with type
// 20 the DOC purpose takes form 3 and the TED purpose forms 41 and 43.
void FormaPagtoEDIMudou(EstadoPagamentoEDI& estado, int idEdiTpPagto, int idEdiFormaPagto);

// No payment type: the person's entry form is cleared (the person put into
// edit).
void LimpaFormaPagtoEDI(platform::db::DataSet& pessoa);

}  // namespace people
