#pragma once

#include "data/UnDmProdutos.h"
#include "platform/core/Decimal.h"

#include <QString>
#include <vector>

// A product's prices while they are typed and what the price tab shows of
// them: the markups that tie the wholesale, retail and minimum prices to the
// base price, the change of each price since its previous value (with when
// and by whom), the confirmation of the current cost, and the prices by
// minimum quantity (cad_produto_preco_qtd), whose unit price, discount from
// the retail price and markup over the base price are kept consistent.
// The previous values themselves are recorded by the product's save
// (UnRegrasProduto).

namespace products {

// Derives, while an existing product is being edited (never while a new one
// is inserted): kind 1 the prices from the markups (wholesale, retail,
// minimum: base x markup, when both are above 0); kind 2 the markups from
// the prices (price / base when both are above 0; the minimum markup only
// when it is already above 0). Four decimals, rounded half up; a pair whose
// inputs are not both positive is left alone.
void CalculaMarkupPreco(platform::db::DataSet& produto, int tipo);

// Attaches the derivations to IBQ_Produto as rules on its fields, so they
// run whatever editor hands a value over: a markup runs kind 1, the
// wholesale, retail or minimum price kind 2, the base price kind 1 then 2.
// Also gives the prices by minimum quantity their keys from the generator.
void InstalaRegrasPrecosProduto(TdmProdutos& dm);

// (current - previous) / previous x 100, four decimals; 0 when the previous
// value is not above 0.
platform::Decimal CalculaPercentualReajuste(platform::Decimal anterior, platform::Decimal atual);

// What the tab shows of one price's last change.
struct AlteracaoPreco {
    QString coluna;                  // VL_COMPRA ...
    platform::Decimal percentual;    // against its previous value
    QString dataHora;                // "dd/MM/yyyy hh:mm", empty without a date
    QString usuario;                 // nm_usuario of the user who changed it
};
// The seven prices in the order of the change panels: purchase, cost,
// minimum, maximum, wholesale, retail, base.
std::vector<AlteracaoPreco> AlteracoesPrecos(const platform::db::DataSet& produto);

// Confirms the current cost of a stored product: puts it in edit and marks
// the cost as changed now by the logged-in user with itself as previous
// value, so its change shows 0. The caller saves. False (nothing done) for
// a product without a key.
bool ManterPrecoCustoAtual(platform::db::DataSet& produto);

// --- prices by minimum quantity ------------------------------------------------

// The discount of a unit price from the retail price, in per cent, rounded
// half up to the decimals the value mask shows; 0 without a retail price.
platform::Decimal DescontoPrecoQuantidade(platform::Decimal varejo, platform::Decimal preco, const QString& mascaraValor);

// The recalculations of a price-by-quantity row being edited, from the
// product's retail and base prices: after the unit price (discount and a
// markup rounded to 6 decimals), after the discount (unit price and the
// unrounded markup) and after the markup (unit price and discount). Without
// a retail price the discount is 0; without a base price the markup is 0.
void RecalculaPorPreco(platform::db::DataSet& linha, platform::Decimal varejo, platform::Decimal base, const QString& mascaraValor);
void RecalculaPorDesconto(platform::db::DataSet& linha, platform::Decimal varejo, platform::Decimal base);
void RecalculaPorMarkup(platform::db::DataSet& linha, platform::Decimal varejo, platform::Decimal base, const QString& mascaraValor);

// The retail and base prices the rows of a product are computed from: the
// product dataset's current row when it is that product, else the stored one.
struct PrecosReferencia {
    platform::Decimal varejo;
    platform::Decimal base;
};
PrecosReferencia PrecosReferenciaProduto(int idProduto);

// The statement of a product's prices by quantity (param ParPro), by
// minimum quantity, as the register's list reads them.
QString SqlPrecosQuantidadeProduto();

// Saves the row of IBQ_ProdutoPrecoQtd being inserted or edited: post,
// apply and commit as one unit; a refusal or failure leaves nothing written
// and the row in its state.
void SalvaPrecoQuantidade(TdmProdutos& dm);

// Deletes one price by quantity and commits.
void ExcluiPrecoQuantidade(int idPrecoQuantidade);

// Deletes the product's rows left with quantity, price, discount and markup
// all empty, and commits; the number deleted.
int RemovePrecosQuantidadeVazios(int idProduto);

}  // namespace products
