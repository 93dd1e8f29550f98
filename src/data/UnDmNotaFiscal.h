#pragma once

#include "platform/db/DataSet.h"

// The data module of the commercial operation's serial numbers: the
// equipment delivered or serviced in an operation (mov_nf_comercio_serie,
// param id_nf_comercio), edited on a page of the operation form. Its rows
// are saved one at a time, each applied and committed at once;
// keys come from GEN_MOV_NF_COMERCIO_SERIE_ID when a row is added. The rules
// are commercial::SeriesOperacao's, attached while an operation form holds
// the module.

class TdmNotaFiscal {
public:
    // Builds the dataset on the main connection (closed); its fields are
    // declared at once when the connection is attached, else by
    // DeclaraCampos once it is.
    TdmNotaFiscal();
    void DeclaraCampos();
    TdmNotaFiscal(const TdmNotaFiscal&) = delete;
    TdmNotaFiscal& operator=(const TdmNotaFiscal&) = delete;

    platform::db::DataSet IBQ_NoSerie;

private:
    bool declarados_ = false;
};

// The one instance, created with the other data modules (null before and
// after).
extern TdmNotaFiscal* dmNotaFiscal;
