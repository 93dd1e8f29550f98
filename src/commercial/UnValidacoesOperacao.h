#pragma once

#include <QString>

// Business checks of commercial operations, operation types and registers,
// run before an operation is calculated or issued, before an operation type,
// a tax rule group or a product is saved, and when documents are copied.
// A routine either answers (the caller decides) or refuses by itself: a
// message box titled "Aviso do Sistema", then the silent abort
// (platform::SilentAbort) of the current action.
//
// Stock movement kinds 1, 3, 5 are entries and 2, 4, 6 exits; financial
// movement kinds 1, 3, 5 are payments and 2, 4, 6 receipts. Reads run on the
// general transaction, except VerificaEstadoCadastrado (the forms' one).

// Refuses an entry operation with a receipt installment, then an exit
// operation with a payment installment. Without installments it passes.
void ValidaTipoMovFinanceiroDocumento(int idNfComercio);

// Refuses boleto installments (payment type -2) on an entry operation.
void ValidaBoletoContasPagar(int idNfComercio);

// 1 when the operation is an exit and its payment type, or its payment plan,
// is not allowed in sales (st_uso_vendedor exactly "N"); otherwise 0.
int VerificaFormaPagtoUsoVendedor(int idNfComercio);
int VerificaPlanoPagtoUsoVendedor(int idNfComercio);

// For an operation type whose financial flag is "S": true after telling the
// user that the financial motive's direction does not suit the stock kind
// (a receipt motive on an entry, a payment motive on anything else); the
// caller then aborts the save. False when allowed. The type's id is not
// used.
bool VerificaTipoMovFinancNatureza(int idNatOperacao, int idTpMovEstoque, int idMotivoFinanc,
                                   const QString& stFinanceiro);

// True when the CFOP exists with a financial type the case allows: cases 1
// to 4 that type, cases 12, 13, 14, 23, 24 and 34 either of their two
// digits, any other case (callers pass 0) any type.
bool ValidaTipoFinanceiroCFOP(const QString& cfop, int caso);

// Refuses a product that shares no segment (CT_OUTROS_2 to CT_OUTROS_9)
// with the person: kind 2 names the seller category, any other kind the
// company. Nothing is checked for person 0.
void ValidaCategoriasProdutoPessoa(int idProduto, int idPessoa, int tipo);

// Refuses a person that is not one of the own companies (ct_empresa "S").
void ValidaDestinatarioNossaEmpresa(int idPessoa);

// True when the code has a character outside capitals, digits and ":.+-/()".
bool CodigoForaPadraoNFe(const QString& codigo);

// True when every ";"-separated state of the list (each trimmed) is
// registered; at the first one that is not, warns and answers false without
// aborting. A final ";" adds no state; an empty piece is no state.
bool ValidaListaEstados(const QString& lista);

// True when tab_estado holds the abbreviation.
bool VerificaEstadoCadastrado(const QString& estado);
