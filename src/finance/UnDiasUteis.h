#pragma once

#include <QDate>
#include <QString>

// Business days of due dates. A non-business day is a Saturday, a Sunday,
// a fixed national holiday (01/01, 21/04, 01/05, 07/09, 12/10, 02/11,
// 15/11, 20/11, 25/12), 31 December, or one of the holidays that move with
// Easter: Carnival Monday and Tuesday (Easter - 48 and - 47), Good Friday
// (Easter - 2) and Corpus Christi (Easter + 60), for any year of the
// Gregorian calendar.
//
// The due dates of payables, receivables and installments are moved off
// non-business days when the parameter ST_VENCTO_CONTA_PAGAR_RECEBER is "S"
// or the caller forces it with "S"; otherwise every routine here works with
// calendar days.

namespace platform::db {
class Database;
class Transaction;
}

// True for a non-business day; false for an invalid date.
bool VerificaDiaNaoUtil(const QDate& data);

namespace finance {
// Easter Sunday of the year (the Gregorian computus).
QDate easterSunday(int year);
}  // namespace finance

// The date moved off non-business days: backward for the direction "R",
// forward for any other. Unchanged when neither the parameter (read on the
// connection given) nor the force flag is "S".
QDate AjustaVencimentoDiaUtil(const QString& direcao, const QString& forcar, platform::db::Database& conexao,
                              const QDate& data);
// The same with the parameter read in the unit of work given, for the steps
// of a save.
QDate AjustaVencimentoDiaUtil(platform::db::Transaction& tr, const QString& direcao, const QString& forcar, const QDate& data);

// The date moved forward by that many days, each step landing on a business
// day when the adjustment applies (so n business days then, n calendar days
// otherwise). With 0 days the date itself is adjusted forward; a negative
// number returns the date unchanged.
QDate AdicionaDiasVencimento(int dias, const QString& forcar, platform::db::Database& conexao, const QDate& data);

// The same backward.
QDate SubtraiDiasVencimento(int dias, const QString& forcar, platform::db::Database& conexao, const QDate& data);
