#pragma once

#include "platform/db/DataSet.h"

#include <initializer_list>

// The persistent fields of a read-only query: the columns every statement a
// screen sets on it must return, by name, with their types and sizes.

namespace data {

struct CampoConsulta {
    const char* nome;
    platform::db::FieldType tipo;
    int tamanho = 0;  // characters of a text; digits of a decimal
    int decimais = 0;
};

// Declares the fields in order; a query opened without one of them fails.
void declaraCamposConsulta(platform::db::DataSet& ds, std::initializer_list<CampoConsulta> campos);

}  // namespace data
