#pragma once

#include "platform/db/DataSet.h"

// The queries of the Sintegra file generator: own companies, the company's
// person, billing addresses and fax contact (param id_pessoa), the
// operations summed per record type (50, 51, 53, 54, 75), the point-of-sale
// reductions and partial totals (60M, 60A), and a work query. All on the
// main connection's IBTransaction, closed at creation, read-only. The
// generator replaces the texts with its own, restricted to the company and
// period; each text must return the declared columns.

class TdmSintegra {
public:
    // Builds the queries (closed); the person's and the addresses' fields
    // come from the catalogue, declared at once when the connection is
    // attached, else by DeclaraCampos once it is.
    TdmSintegra();
    void DeclaraCampos();
    TdmSintegra(const TdmSintegra&) = delete;
    TdmSintegra& operator=(const TdmSintegra&) = delete;

    platform::db::DataSet IBQ_NOSSA_EMPRESA;
    platform::db::DataSet IBQ_EMPRESA;
    platform::db::DataSet IBQ_ENDERECO;
    platform::db::DataSet IBQ_CONTATO_PESSOA;
    platform::db::DataSet IBQ_NF_COMERCIO;
    platform::db::DataSet IBQ_NF_COMERCIO_51;
    // Its design text holds no rows (condition 0=1).
    platform::db::DataSet IBQ_NF_COMERCIO_53;
    platform::db::DataSet IBQ_NF_COMERCIO_54;
    platform::db::DataSet IBQ_REGISTRO_60;
    platform::db::DataSet IBQ_REGISTRO_60A;
    platform::db::DataSet IBQ_NF_COMERCIO_75;
    platform::db::Query IBQ_GEN;  // work query for updates and commits, no text

private:
    bool declarados_ = false;
};

// The one instance, created with the other data modules (null before and
// after).
extern TdmSintegra* dmSintegra;
