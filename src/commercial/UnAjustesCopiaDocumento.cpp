#include "commercial/UnAjustesCopiaDocumento.h"

#include "platform/db/Connection.h"

namespace commercial {

// Pending: ConverteValoresMonetarios - the copy's currency factor is not applied yet
void ConverteValoresMonetarios(platform::db::Transaction&, int, Decimal) {}

// Pending: GeraItensComposicao - the copy from the products' compositions is not built yet
void GeraItensComposicao(platform::db::Transaction&, int, int) {}

// Pending: RetiraIPIPrecosUnitarios - the IPI removal from the copy's prices is not built yet
void RetiraIPIPrecosUnitarios(platform::db::Transaction&, int) {}

// Pending: AjustaNFeComplementar - the complementary NF-e copy is not reshaped yet
void AjustaNFeComplementar(platform::db::Transaction&, int, int) {}

// Pending: AjustaSaldoProdutos - the copy of the missing balance only is not built yet
void AjustaSaldoProdutos(platform::db::Transaction&, int, int) {}

// Pending: TrocaProdutoSubstituto - the stock-entry substitutes are not applied to the copy yet
void TrocaProdutoSubstituto(platform::db::Transaction&, int) {}

// Pending: CopiaParcelas - the copy's installments are not copied yet
void CopiaParcelas(platform::db::Transaction&, const CopiaParcelasEntrada&) {}

}  // namespace commercial
