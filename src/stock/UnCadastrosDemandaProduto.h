#pragma once

#include <QString>

// The demand registers' small readers.
namespace stock {

struct NomeUnidadeProduto {
    QString nome, unidade;
};
// The product's name and unit (empty for a key of 0 or less, or unknown).
NomeUnidadeProduto LeNomeUnidadeProduto(int idProduto);

}  // namespace stock
