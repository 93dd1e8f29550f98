#pragma once

#include "platform/core/Decimal.h"

#include <QString>

// Single values of one commercial operation (mov_nf_comercio, keyed by its
// id_nf_comercio, here "document") and of its items, expenses, storage,
// weighing, packaging loans, and the seller commission table. Counts and
// sums over no rows are 0.

// Items of the document.
int ContaItensOperacao(int idNfComercio);
// Items of the document, further restricted by the condition when it is not
// empty; only "CD_SITUACAO_TRIBUTARIA is not null" and "CD_CSOSN is not null"
// are accepted (any other text throws platform::db::DatabaseError).
int ContaItensDocumento(int idNfComercio, const QString& condicao);
// Items whose product is the placeholder for an unknown product (-99).
int ContaProdutosNaoIdentificados(int idNfComercio);
// True when an item has a reseller category other than the one given;
// items without a category do not count.
bool ContaItensRevendedorDiferente(int idNfComercio, const QString& categoria);
platform::Decimal RetornaTotalItensOperacao(int idNfComercio);
// Sum of the item quantities, rounded to a whole number (halves to even).
int RetornaQuantidadeItensOperacao(int idNfComercio);
// Sum of the items' ICMS due to the destination state.
platform::Decimal RetornaTotalICMSUFDestino(int idNfComercio);
// Sum of one item column: "vl_base_total_icms", "vl_icms",
// "vl_base_icms_subst" or "vl_icms_subst" (any other name throws).
platform::Decimal SomaCampoItens(int idNfComercio, const QString& coluna);
// The item with the largest value of the column ("vl_base_total_icms",
// "vl_base_isento_icms" or "vl_base_outras_icms"; any other name throws).
int RetornaUltimoItemOperacao(int idNfComercio, const QString& coluna);
// The item with the largest ICMS, the highest item id on ties.
int RetornaItemMaiorICMS(int idNfComercio);
// Real cost of one item, by the item's id.
platform::Decimal RetornaCustoRealItem(int idNfComercioItem);

// The document's recipient or sender.
int RetornaDestinatarioOperacao(int idNfComercio);
// Description of the document's quote situation; empty when it has none.
QString RetornaSituacaoOrcamento(int idNfComercio);
// The person's other documents of stock movement kinds 3 and 4.
int ContaPedidosPendentesPessoa(int idPessoa, int idNfComercio);
// The own company that issues the MDF-e of the document: its own company
// when marked as issuer, else the marked own company with the lowest id,
// else 0.
int RetornaEmitenteMDFe(int idNfComercio);

// Sum of the document's expenses; with somenteIncluidas, only those
// included in the document's value.
platform::Decimal RetornaTotalDespesasOperacao(int idNfComercio, bool somenteIncluidas);
// Included expenses of the document as a whole (not of one product).
platform::Decimal RetornaDespesasDocumentoIncluidas(int idNfComercio);

// The document's storage record.
int RetornaIdArmazenagem(int idNfComercio);
// Storage product rows of the document's storage records.
int ContaArmazenagensOperacao(int idNfComercio);
// The document's weighing ticket.
int RetornaPesagemOperacao(int idNfComercio);
// Packagings lent by the seller and not yet returned.
int ContaEmbalagensPendentes(int idVendedor);

// The seller's commission rate for the manufacturer at the company, else
// the seller's general rate (row without manufacturer), else 0.
platform::Decimal RetornaComissaoVendedor(int idEmpresa, int idVendedor, int idFabricante);
