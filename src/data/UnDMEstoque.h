#pragma once

#include "platform/db/DataSet.h"

// The queries of the stock-count entry screen: own companies,
// manufacturers, product types, groups and applications, and the products
// with their stock position on a day (RETORNA_POSICAO_ESTOQUE of a company,
// every product, mode 4: every row). All on the main connection's
// IBTransaction, closed at creation, read-only. The screen may replace the
// text of IBQ_Produtos; its text must return the declared columns.

class TdmEstoque {
public:
    TdmEstoque();
    TdmEstoque(const TdmEstoque&) = delete;
    TdmEstoque& operator=(const TdmEstoque&) = delete;

    platform::db::DataSet IBQ_NossaEmpresa;
    platform::db::DataSet IBQ_Fabricante;
    platform::db::DataSet IBQ_TipoProduto;
    platform::db::DataSet IBQ_GrupoProduto;
    platform::db::DataSet IBQ_AplicacaoProduto;
    platform::db::Query IBQ_Aux;  // work query, no text
    // Params idEmpresa (the own company) and DataMovimento (the day).
    platform::db::DataSet IBQ_Produtos;
    platform::db::DataSet IBQ_Produtos_Fabricante;
};

// The one instance, created with the other data modules (null before and
// after).
extern TdmEstoque* dmEstoque;
