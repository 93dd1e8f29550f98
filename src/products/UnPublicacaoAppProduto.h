#pragma once

#include <QString>

// The publication of one product to the sales-force app from the product
// register: the preconditions, the choice of call, the stock and the text of
// expected entries to publish. The calls themselves and their outcome
// columns are the app client's (people/UnAppForcaVendaProduto.h). Every
// refusal is an error box and a silent abort, before any call.
namespace products {

// The checks of "Atualizar no APP", in order, on the stored product.
void ValidaProdutoApp(int idProduto);
// "Atualizar no APP": switch on, checks, then update (app id known) or insert.
void EnviaProdutoApp(int idProduto);
// "Excluir no APP": switch on; never sent or already deleted refused; the
// delete when there is an app id.
void ExcluiProdutoApp(int idProduto);
// "Atualizar Estoque no APP" and "Atualizar Entradas Previstas no APP": the
// stored QT_NOVO_ESTOQUE_APP / TX_NOVA_ENTRADA_PREV_PUBLIC_APP sent; a product
// the app does not know is refused.
void AtualizaEstoqueApp(int idProduto);
void AtualizaEntradasPrevistasApp(int idProduto);

// The stock to publish by mode: "2" the whole part of the current stock as
// the panel shows it ("1.234,50" is 1234), "3" the smaller of that and the
// limit and never below 0, "4" the fixed quantity, any other 0.
qint64 EstoqueAPublicar(const QString& modo, const QString& estoquePainel, qint64 limite, qint64 fixa);

// Whether "Excluir no APP" may be enabled for the situation.
bool PodeExcluirNoApp(const QString& situacao);

}  // namespace products
