#pragma once

#include "platform/core/Decimal.h"

#include <QDate>

// The balance of a sales trip (a mov_atualiza_kit row): what the seller
// holds for the trip. Sums of vl_baixa over mov_financeiro, all read on the
// forms' transaction:
//   loose payments / receipts: kind 1 / 2, not from an operation, of a
//     motive shown in the financial closing;
//   cash withdrawals: kind 3, of such a motive, paid in cash (-4);
//   collected receipts: settled receivables collected by the trip's own
//     seller;
//   trip sales: receivables of issued operations (situation 3 or 5) that
//     belong to a trip, by the operation's payment type.
// Payment types -4 and -5 are the cash-like ones the closing counts. A trip
// of 0 takes every trip; a start date that is null or not after 30/12/1899
// sets no lower bound. Trips and dates are bound as parameters.

// Balance = previous balance (when asked for and a start is given)
//   + loose payments (settled start..end) - loose receipts (settled
//   start..today) + trip sales in cash and in cheque at sight (issued
//   start..end) - cash withdrawals (settled start..end) + the seller's
//   collections in those types (settled start..end).
platform::Decimal CalculaSaldoViagem(int idAtualizaKit, bool comSaldoAnterior, const QDate& inicio, const QDate& fim);

// Receipts the trip's seller collected: tipo 1, 2 or 3 for payment types
// -4, -5 or -6 (any other throws platform::db::DatabaseError); by
// settlement date, the end only when given.
platform::Decimal SomaRecebimentosCobradorViagem(int tipo, int idAtualizaKit, const QDate& inicio, const QDate& fim);
// Trip sales paid with the payment type (tipo as above), by the
// installment's issue date, the end only when given.
platform::Decimal SomaRecebimentosDocumentosViagem(int tipo, int idAtualizaKit, const QDate& inicio, const QDate& fim);
// The balance carried from before the start (everything up to the day
// before): loose payments - loose receipts + trip sales in -4/-5 (by issue
// date, as the period counts them, so a sale issued before the start and
// paid later is counted once) - cash withdrawals + collections in -4/-5
// (these by settlement date). 0 without a start date.
platform::Decimal CalculaSaldoAnteriorViagem(int idAtualizaKit, const QDate& inicio);
