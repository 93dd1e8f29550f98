#pragma once

#include "platform/core/Decimal.h"

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// Single values of the financial side: payment plans, financial motives and
// their groups, current accounts and their movements, payment types,
// financial documents (mov_financeiro), the installments of a commercial
// operation, the receivables a person still owes, the figures of the day's
// dashboard and the settled balance before a date.
//
// Terms: kind 1 is a payable, 2 a receivable; "open" is not yet settled
// (dt_baixa null); amounts summed are vl_baixa; "not guaranteed" rows are
// those whose payment type has st_pagto_garantido other than "S" (a missing
// payment type or a NULL mark does not count as not guaranteed either);
// "today" is the database server's date.

// Payment plans, motives and motive groups.
int RetornaQtdeParcelas(int idPlanoPagto);
// The same read in the unit of work given (a plan it has just written is seen).
int RetornaQtdeParcelas(platform::db::Transaction& tr, int idPlanoPagto);
QString RetornaNomePlanoPagto(int idPlanoPagto);
int RetornaTipoMovFinancMotivo(int idMotivoFinanc);
QString RetornaHistoricoMotivo(int idMotivoFinanc);
platform::Decimal RetornaValorBrutoMotivo(int idMotivoFinanc);
int RetornaDiaVencimentoMotivo(int idMotivoFinanc);
// Motive used for duplicated movements.
int RetornaMotivoDuplicataMotivo(int idMotivoFinanc);
QString RetornaTransferenciaMotivo(int idMotivoFinanc);
QString RetornaTransferenciaMesmoTitularMotivo(int idMotivoFinanc);
QString RetornaNomeGrupoMotivo(int idGrupoMotivo);
// The financial kind of the operation type's motive (two reads).
int RetornaTipoMovFinancNatOperacao(int idNatOperacao);

// Current accounts, account movements and payment types.
QString RetornaNomeConta(int idConta);
int RetornaTitularConta(int idConta);
int RetornaBancoConta(int idConta);
// Collection model of the account.
int RetornaModeloCobranca(int idConta);
int RetornaDiasFloating(int idConta);
QString RetornaImprimeBoletoConta(int idConta);
int RetornaContaMovConta(int idMovConta);
QDateTime RetornaDataExtratoMovConta(int idMovConta);
// True when a row of the table ("mov_conta" or "mov_financeiro"; any other
// name throws platform::db::DatabaseError) points to the account movement.
bool ContaVinculosMovConta(const QString& tabela, int idMovConta);
int RetornaGravaDataExtrato(int idTpPagto);

// One financial document.
int RetornaContaFinanceiro(int idFinanceiro);
int RetornaTipoPagtoFinanceiro(int idFinanceiro);
QString RetornaDocAnexoFinanceiro(int idFinanceiro);
QString RetornaDocPagarReceberFinanceiro(int idFinanceiro);
QString RetornaDocPagoRecebidoFinanceiro(int idFinanceiro);

// Installments of a commercial operation.
// The number of installments, as an amount.
platform::Decimal ContaParcelasOperacao(int idNfComercio);
// Settled installments; read on the forms' transaction.
int ContaParcelasBaixadas(int idNfComercio);
// Open, not guaranteed receivables of the operation.
int ContaParcelasAbertasOperacao(int idNfComercio);
// Sum of the operation's open, not guaranteed rows of kinds 2, 4 and 6.
platform::Decimal RetornaParcelasAbertasOperacao(int idNfComercio);
// True when an installment is paid by boleto (payment type -2).
bool DocumentoTemBoleto(int idNfComercio);
// Installments of the client-balance payment type whose account is not of
// account group -1.
int ContaParcelasSaldoClienteSemConta(int idNfComercio);
// Installments whose trip mark differs from the one given (none counts as 0).
int ContaFinanceiroOutroKit(int idNfComercio, int idAtualizaKit);
int ContaFinanceiroCTe(int idCte);
// The freight bill's id when a financial row points to it, otherwise 0.
int ExisteFinanceiroCTe(int idCtTransporte);

// Open, not guaranteed receivables of a person (the credit in use).
platform::Decimal RetornaPendenciaReceberPessoa(int idPessoa);
// The same, leaving out one financial document.
platform::Decimal RetornaPendenciaReceberPessoaExceto(int idFinanceiro, int idPessoa);
// The same for the operation's recipient, leaving out the operation's own
// installments. An operation (or operation type) that does not exist throws
// platform::db::DatabaseError.
platform::Decimal RetornaCreditoUtilizadoPessoa(int idNfComercio);
// Open, not guaranteed receivables of the person already overdue.
int ContaParcelasVencidasPessoa(int idPessoa);

// The day's dashboard, over every company.
platform::Decimal RetornaTotalPagarVencendoHoje();
int ContaPagarVencendoHoje();
platform::Decimal RetornaTotalReceberVencendoHoje();
int ContaReceberVencendoHoje();
platform::Decimal RetornaTotalPagoHoje();
int ContaPagosHoje();
platform::Decimal RetornaTotalRecebidoHoje();
int ContaRecebidosHoje();
// Open rows due from n days before today to yesterday (both included).
platform::Decimal RetornaTotalPagarVencidoDias(int dias);
int ContaPagarVencidoDias(int dias);
platform::Decimal RetornaTotalReceberVencidoDias(int dias);
int ContaReceberVencidoDias(int dias);

// Receipts minus payments settled before the date, of the own company or
// of every company (0).
platform::Decimal RetornaSaldoInicial(int idEmpresa, const QDate& data);
