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

private:
    bool declarados_ = false;
};

// The one instance, created by the program after DmDezeridi (null before and
// after).
extern TdmFinanceiro* dmFinanceiro;
