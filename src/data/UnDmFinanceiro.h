#pragma once

#include "platform/db/DataSet.h"

// The finance data module: the financial documents (payables and
// receivables), the current accounts and their movements, and the small
// finance registers. Its datasets run on the main connection's
// IBTransaction; the rules are attached by the finance area.

class TdmFinanceiro {
public:
    // Builds the datasets on the main connection (closed); their fields are
    // declared from the catalogue at once when the connection is attached,
    // else by DeclaraCampos once it is.
    TdmFinanceiro();
    void DeclaraCampos();
    TdmFinanceiro(const TdmFinanceiro&) = delete;
    TdmFinanceiro& operator=(const TdmFinanceiro&) = delete;

    // Work queries of the handlers, on IBTransaction.
    platform::db::Query IBQ_Gen;
    platform::db::Query IBQ_Procura;

    // Financial documents (mov_financeiro, keys from GEN_MOV_FINANCEIRO_ID_PRY):
    // the one being edited, and the installments of one operation (param
    // id_nf_comercio). The rules are finance::InstalaRegrasFinanceiro's.
    platform::db::DataSet IBQ_Financeiro;
    platform::db::DataSet IBQ_Financeiro_NF;
    // The work statements of their rules: the account movement pointed back
    // to its document, its value and its date; the next document number
    // (SP_GEN_MOV_FINANCEIRO_DOC, output ID); the motives read for their
    // cost centre; the cost-centre split of the current document; the
    // current user's logged events on the current document (:id, :idUsuario).
    platform::db::Query IBQ_ALTERA_ID_CONTA;
    platform::db::Query IBQ_ALTERA_VALOR_MOV_CONTA;
    platform::db::Query IBQ_ALTERA_DATA_MOV_CONTA;
    platform::db::StoredProc IBS_GEN_MOV_FINANCEIRO_DOC;
    platform::db::Query IBQ_TAB_MOTIVO_FINANC;
    platform::db::Query IBQ_Mov_Financeiro_CentroCusto;
    platform::db::Query qr_evento;
    // Set by the movement form only while it cancels a commission payment:
    // the save then skips the date notices and the commission steps.
    bool CancelarPagamentoComissao = false;
    // Kept by the movement form and its dialogs.
    bool BAixado = false;

private:
    bool declarados_ = false;
};

// The one instance, created by the program after DmDezeridi (null before and
// after).
extern TdmFinanceiro* dmFinanceiro;
