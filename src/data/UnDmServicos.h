#pragma once

#include "platform/db/DataSet.h"

// The data module of the services register: the service groups
// (tab_grupo_servico) and the services (tab_servico), each by name, cached
// updates on the main connection's IBTransaction, keys from their
// generators; with the lists behind the services' lookups (cost centres and
// ISSQN taxations, list 97 of the option table). The rules are attached by
// products::InstalaRegrasServicos.

class TDmServicos {
public:
    // Builds the datasets on the main connection (closed); their fields are
    // declared at once when the connection is attached, else by
    // DeclaraCampos once it is.
    TDmServicos();
    void DeclaraCampos();
    TDmServicos(const TDmServicos&) = delete;
    TDmServicos& operator=(const TDmServicos&) = delete;

    platform::db::DataSet IBQ_GrupoServicos;
    platform::db::DataSet IBQ_Servicos;
    platform::db::Query IBQ_CentroCustoServico;
    platform::db::Query IBQ_TributacaoISSQNServico;

private:
    bool declarados_ = false;
};

// The one instance, created with the other data modules (null before and
// after).
extern TDmServicos* DmServicos;
