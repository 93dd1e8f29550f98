#pragma once

#include "printing/forms/UnLayoutComposto.h"

// The quote OR4: the items grouped by their observation and kit, with the
// kits' subtotals, the validity date and the seller.
class TfrmRelatorioOrcamento4 : public printing::forms::ParteLayout {
public:
    TfrmRelatorioOrcamento4();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Pedido;

private:
    std::unique_ptr<printing::forms::BlocoEmpresa> empresa_;
};

namespace printing::forms {
// The kit's unit value: the kit's items over the number of kits; none
// for no kits.
QString ValorUnitarioKit(const platform::Decimal& totalItens, int qtKit);
bool ImprimeModeloOrcamento4();
}  // namespace printing::forms
