#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QString>
#include <array>

// The commission routines the rest of the system calls at fixed points of a
// document's life (beside the document hooks of commercial/UnSituacoesOperacao
// and the financial-row hooks of finance/UnRegrasFinanceiro). Each works on
// the caller's transaction: one unit with the caller's save.

namespace finance {

// The delivery mark of the document's postings follows the phase the caller
// is about to set (as text; empty: none): "S" unless the operation type
// checks phases, then "S" only for a phase that releases the commission.
// Document 0: nothing.
void AtualizaEntregaComissao(platform::db::Transaction& tr, int idNfComercio, const QString& fase);

// The commission reduction of the document's items (quantity times the
// unit reduction, items of existing products); 0 without items.
platform::Decimal RetornaReducaoComissaoDocumento(platform::db::Transaction& tr, int idNfComercio);

// The operation type's "pays commission" flag; empty for no such type.
QString RetornaComissaoPagarNatureza(platform::db::Transaction& tr, int idNatOperacao);

// How the operation type suggests commissions (id_sugerir_comissao); -1
// for no such type.
int RetornaSugestaoComissaoNatureza(platform::db::Transaction& tr, int idNatOperacao);

// The document's unpaid installments marked for the next posting run.
void MarcaComissaoParcelasDocumento(platform::db::Transaction& tr, int idNfComercio);

// The split of a document's commission when the operation type derives the
// percentages from the products' commission (modes 0 to 4).
struct DivisaoComissao {
    // What VL_COMISSAO is of the base, in percent, two places.
    platform::Decimal poProdutos;
    // The seller's share: the products' percentage less the percentages of
    // the persons whose commission is taken out of the seller's.
    platform::Decimal poVendedor;
};

// `outros` are the percentages of commissioned 2 to 5, `adicionais` whether
// each is paid on top of the seller's. A zero base (or no products, or no
// commission) gives a products' share of 0; no seller, a seller's share of 0.
DivisaoComissao DivideComissao(platform::Decimal vlComissao, platform::Decimal base, platform::Decimal valorProdutos,
                               bool temVendedor, const std::array<platform::Decimal, 4>& outros,
                               const std::array<bool, 4>& adicionais);

}  // namespace finance
