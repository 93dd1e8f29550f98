#pragma once

#include "fiscal/UnSpedFiscal.h"

#include <utility>
#include <vector>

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

// The period's documents of models 1, 4 and 55 (issued, cancelled or
// printed, as block C takes them) that stay out of the file because their
// operation type is not marked "Incluir no SPED Fiscal" (a new type is not):
// the count by operation type, "code - name", in code order. Empty when
// every document of the period goes in.
std::vector<std::pair<QString, int>> DocumentosForaDoSped(const GeracaoSped& g);
// The warning the run gives for them, empty when there are none.
QString AvisoDocumentosForaDoSped(const std::vector<std::pair<QString, int>>& fora);

// The list file names.
inline const char* const arquivoEstoqueNegativo = "Produtos com Estoque Negativo no Bloco K.txt";
inline const char* const arquivoProducaoSemConsumo = "Produtos Produzidos sem Matéria Prima no Bloco K.txt";

}  // namespace fiscal::sped
