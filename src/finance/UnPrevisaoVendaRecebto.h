#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace platform::db {
class Database;
class DataSet;
class Transaction;
}  // namespace platform::db

// The sales and receipts forecast: the settings kept in tab_parametro row 1,
// the daily rows of mov_prev_venda_receb processed from the weekday
// averages, and the three workbooks that read them (the forecast, the
// projected-versus-realised receipts, the daily cash flow).

namespace finance {

// Weekday of a date as the forecast counts it: 1 Sunday .. 7 Saturday.
int DiaSemanaPrevisao(const QDate& data);

struct ParametrosPrevisaoVenda {
    std::array<platform::Decimal, 7> medias{};  // [0] Sunday .. [6] Saturday
    platform::Decimal poCredito, poDebito;
    int prazoCredito = 0, prazoDebito = 0, prazoDinheiro = 0;
    // 100 minus the two card shares.
    platform::Decimal poDinheiro() const { return platform::Decimal(100) - poCredito - poDebito; }
};

// The settings of tab_parametro row 1 (nulls read as 0).
ParametrosPrevisaoVenda LeParametrosPrevisaoVenda(platform::db::Transaction& tr);
// Stores them in row 1, on the transaction given (not committed here).
void GravaParametrosPrevisaoVenda(platform::db::Transaction& tr, const ParametrosPrevisaoVenda& p);

// One forecast row. Amounts carry four places while computed; the table
// keeps two (see ValoresGravados).
struct PrevisaoVendaDia {
    QDate venda;
    int diaSemana = 0;
    platform::Decimal fatMedio, poFatMedio, projecao;
    platform::Decimal poCredito, credito;
    int prazoCredito = 0;
    QDate recebCredito;
    platform::Decimal poDebito, debito;
    int prazoDebito = 0;
    QDate recebDebito;
    platform::Decimal dinheiro;
    int prazoDinheiro = 0;
    QDate recebDinheiro;
};

// The day's row: projection = average x applied % / 100, each card share
// = projection x share / 100 (four places, a tie to the even neighbour),
// cash = projection - credit - debit; receipt dates = sale + term days.
PrevisaoVendaDia CalculaPrevisaoDia(const QDate& venda, const platform::Decimal& fatMedio, const platform::Decimal& poFatMedio,
                                    const platform::Decimal& poCredito, int prazoCredito, const platform::Decimal& poDebito,
                                    int prazoDebito, int prazoDinheiro);

// The row with its amounts brought to the two places the table keeps.
PrevisaoVendaDia ValoresGravados(PrevisaoVendaDia d);

// Message when the card shares leave a negative cash share; empty when not.
QString ValidaPercentuaisVenda(const platform::Decimal& poCredito, const platform::Decimal& poDebito);

// Replaces the forecast rows of the period by one row per day whose weekday
// average is not 0, in one unit of work: any failure leaves the old rows.
// Refuses an initial date after the final one and card shares above 100 %.
// `progresso` is stepped once per day. Returns the rows written.
int ProcessaPrevisaoVenda(platform::db::Database& database, const QDate& inicial, const QDate& final,
                          const ParametrosPrevisaoVenda& p, const std::function<void()>& progresso = {});

// The register's recalculation of the row being edited from its sale date,
// average, applied % and the shares and terms typed.
void CalculaPrevisaoRegistro(platform::db::DataSet& ds);

// --- the workbooks -----------------------------------------------------------------

// Receipts the forecast expects on each day of a period, from the sales of
// any day (rows outside the period included): credit, debit, cash.
struct RecebimentoPrevisto {
    platform::Decimal credito, debito, dinheiro;
    platform::Decimal total() const { return credito + debito + dinheiro; }
};

// One line of the projected-versus-realised sheet.
struct LinhaProjetadoRealizado {
    QDate dia;
    platform::Decimal projetado, realizado, projetadoDinheiro, realizadoDinheiro;
};

// One line of the daily cash flow.
struct LinhaFluxoCaixaDiario {
    QDate dia;
    platform::Decimal saldoInicial, receitas, despesas, saldoFinal;
};

// The lines of the daily cash flow: the opening balance given for the
// first day, then every day carried from the one before; receipts and
// payments of each day from the movements settled on it (`receitas` and
// `despesas` by day; a missing day has none).
std::vector<LinhaFluxoCaixaDiario> MontaFluxoCaixaDiario(const QDate& inicial, const QDate& final,
                                                         const platform::Decimal& saldoInicial,
                                                         const std::function<std::pair<platform::Decimal, platform::Decimal>(const QDate&)>& movimentos);

// Settled receipts minus settled payments before the date, of one company
// or of all (0), on the transaction given.
platform::Decimal SaldoInicialFluxo(platform::db::Transaction& tr, int idEmpresa, const QDate& data);

// Each run writes "Excel/<name>.xlsx" under the program's folder, reading on
// the transaction given, and returns the path. An error while filling the
// sheet saves what was written and throws a message saying the file is
// incomplete.
QString GeraPlanilhaPrevisaoVendas(platform::db::Transaction& tr, const QDate& inicial, const QDate& final, const QString& nome);
QString GeraPlanilhaProjetadoRealizado(platform::db::Transaction& tr, const QDate& inicial, const QDate& final, const QString& nome);
QString GeraPlanilhaFluxoCaixaDiario(platform::db::Transaction& tr, const QDate& inicial, const QDate& final, int idEmpresa,
                                     const QString& nome);

}  // namespace finance
