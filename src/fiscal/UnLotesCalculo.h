#pragma once

#include "fiscal/UnMotorFiscal.h"

#include <optional>

namespace platform::db {
class Transaction;
}

// Manufacturing and sale lots of a document's product lines on calculation:
// lines of lot-controlled products take the product's current lot when
// they have none, the operation type may require complete lots, and may
// write the document's lots back to the products. Everything runs on the
// calculation's transaction (it never commits). A lot number is empty when
// null or blank.

namespace fiscal {

// The product's current sale / manufacturing lot into the lines of
// lot-controlled products that have none.
void CopiaLoteVendaItens(platform::db::Transaction& tr, int idNfComercio);
void CopiaLoteFabricacaoItens(platform::db::Transaction& tr, int idNfComercio);

// When the operation type requires lots: the first line of a
// lot-controlled product with an incomplete lot, else the first line with
// a lot whose dates are reversed, is refused (its message, the line and the
// details dialog's tab and control to open); nothing when all is well.
std::optional<RecusaCalculo> ExigeLoteFabricacao(platform::db::Transaction& tr, int idNfComercio);
std::optional<RecusaCalculo> ExigeLoteVenda(platform::db::Transaction& tr, int idNfComercio);

// When the operation type writes lots back: each line's lot replaces the
// product's when the product has none or its lot expires before the line's.
// Lines are taken in order, so the last qualifying line of a product wins.
void AtualizaLoteFabricacaoProdutos(platform::db::Transaction& tr, int idNfComercio);
void AtualizaLoteVendaProdutos(platform::db::Transaction& tr, int idNfComercio);

}  // namespace fiscal
