#pragma once

#include "data/UnDmProdutos.h"

#include <QString>

// The rules of the registers that classify products in dmProdutos: product
// types (defaults, the inventory warnings by SPED item type), product groups
// (the sales-force app marks) and protective equipment and risk signs, whose
// pictures follow their names in the folders "Imagens/EPIs" and
// "Imagens/Sinalizações de Risco" beside the start-up ini.

namespace products {

// The picture file of a name: the name trimmed, without the characters a
// file name cannot hold (" * / : < > ? \ | and control characters), runs of
// dots reduced to one and no leading or trailing dot, plus ".jpg"; accents
// stay. Empty when nothing is left, so a name never reaches outside its
// folder.
QString NomeArquivoImagem(const QString& nome);

// Attaches the rules to IBQ_TipoProduto, IBQ_GrupoProduto, IBQ_EPI and
// IBQ_SinalizacaoRisco.
void InstalaRegrasTipoGrupoProduto(TdmProdutos& dm);

// Saves the protective equipment (risk sign) being inserted or edited: the
// key of a new row (largest plus one), the post with its name clean-up,
// the row applied, commit. Only then does the picture of a renamed
// row follow its new name, so a refused or failed save leaves the picture
// where it was.
void SalvaEPI(TdmProdutos& dm);
void SalvaSinalizacaoRisco(TdmProdutos& dm);

// Deletes the current protective equipment (risk sign) and, once the delete
// is committed, its picture (kept while another row has a name of the same
// file). A failed delete leaves the row and the picture in place.
void ExcluiEPI(TdmProdutos& dm);
void ExcluiSinalizacaoRisco(TdmProdutos& dm);

}  // namespace products
