#pragma once

#include "data/UnDmProdutos.h"

#include <QString>

// The rules of a product's satellites in dmProdutos: its identification
// codes (the internal code "I" and the code for invoices "N" copied into
// the product, other codes "O" unique per owner), and the defaults of its
// supplier and price-by-quantity rows.

namespace products {

// True when the code may be used by the row being saved (`idProdutoCodigo`,
// <= 0 for a new row): internal codes and codes for invoices are unique
// across products, other codes per owner (or across products without one).
// False after showing why.
bool FcValidacao(int idProdutoCodigo, int idProprietario, const QString& codigo, const QString& categoria);

// Attaches the rules to IBQ_CodigoIdentificacaoProduto,
// IBQ_ProdutoFornecedor and IBQ_ProdutoPrecoQtd.
void InstalaRegrasCodigoProduto(TdmProdutos& dm);

// Saves the code row being inserted or edited and the product's codes it
// writes as one unit of work: the post with its checks (the product posted
// with its own rules), the product and the row applied, commit.
// A refusal or failure leaves neither written.
void SalvaCodigoProduto(TdmProdutos& dm);

}  // namespace products
