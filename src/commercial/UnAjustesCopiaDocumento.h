#pragma once

#include "platform/core/Decimal.h"

#include <QDate>

namespace platform::db {
class Transaction;
}

// The steps that reshape a new copy of a commercial operation after its
// header and lines were copied, and the copy of its installments. Each runs
// on the copy's own unit of work `t`, so a failure in any of them leaves
// neither the origin's marks nor the copy.

namespace commercial {

using platform::Decimal;

// Every monetary column of the copy's header, items, services and expenses
// multiplied by the factor (0 or negative count as 1); installments stay.
void ConverteValoresMonetarios(platform::db::Transaction& t, int idNovo, Decimal fator);
// Items and labour lines of the copy built from the compositions of the
// origin's products; a product without composition is copied unchanged.
void GeraItensComposicao(platform::db::Transaction& t, int idOrigem, int idNovo);
// The products' IPI taken out of the copy's unit prices, the item's total
// with IPI kept (the rounding cent goes into VL_IPI).
void RetiraIPIPrecosUnitarios(platform::db::Transaction& t, int idNovo);
// A complementary NF-e: items with quantity 1 and no values, no services,
// expenses or serial numbers, header values and transport cleared, the note
// naming the origin's number and date. `idOrigem` is the operation the copy
// was made from, linked or not.
void AjustaNFeComplementar(platform::db::Transaction& t, int idNovo, int idOrigem);
// Only what earlier copies of the linked origin did not carry; 0 as origin
// (an unlinked copy) finds no earlier copies.
void AjustaSaldoProdutos(platform::db::Transaction& t, int idNovo, int idOrigemVinculo);
// Products replaced by their stock-entry substitutes.
void TrocaProdutoSubstituto(platform::db::Transaction& t, int idNovo);

// What the installment copy needs of the copy dialog.
struct CopiaParcelasEntrada {
    int idOrigem = 0;
    int idNovo = 0;
    int idNatDestino = 0;
    QDate emissaoCopia;   // the dialog's emission date
    QDate emissaoOrigem;  // the origin's emission date
    bool atualizaVencimento = true;
    bool cancelarPendencia = true;
    bool entreEmpresas = false;
    int idEmpresaOrigem = 0;
    int idDestinatarioOrigem = 0;
};
// One installment of the copy per installment of the origin, when the
// destination type generates installments.
void CopiaParcelas(platform::db::Transaction& t, const CopiaParcelasEntrada& e);

}  // namespace commercial
