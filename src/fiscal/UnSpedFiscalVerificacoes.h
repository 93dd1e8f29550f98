#pragma once

#include "fiscal/UnSpedFiscal.h"

// The checks that stop a SPED Fiscal run before anything is written: the
// accountant and accounting office of the company's EFD settings, a billing
// address for every party of the period's documents, and, when the company
// keeps block K, no product with negative stock, no production without its
// consumption and no stock-controlled product whose unit is missing from
// the unit table. A failing check tells the user and aborts silently; the
// two stock lists are written as text files beside the program (or in
// `pastaListas`) and opened.
namespace fiscal::sped {

void VerificaDadosGeracao(GeracaoSped& g, const QString& pastaListas = {});

// The list file names.
inline const char* const arquivoEstoqueNegativo = "Produtos com Estoque Negativo no Bloco K.txt";
inline const char* const arquivoProducaoSemConsumo = "Produtos Produzidos sem Matéria Prima no Bloco K.txt";

}  // namespace fiscal::sped
