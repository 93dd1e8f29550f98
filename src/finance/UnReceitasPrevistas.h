#pragma once

#include "finance/UnDespesasPrevistas.h"

#include <QDate>
#include <optional>
#include <vector>

// The forecast receipts of the daily cash flow: each month of the billing
// forecast (tab_fatura_previsto) spread evenly over its weekdays inside the
// period, each day's share split over the company's billing terms
// (tab_fatura_por_prazo) and expected on the day plus the term, off the
// weekend and after the collection float; the open receivables of the
// period added as booked receipts. A run clears every receipt of the
// forecast first and is one unit of work holding the forecast's lock row.

namespace finance {

// A term of a company's billing and its share in percent (two places).
struct PrazoFaturado {
    qint64 id = 0;
    int dias = 0;
    platform::Decimal valor;
    platform::Decimal percentual;
};

// The shares of one company's terms: each value over the sum, in percent
// with two places; terms whose share comes to 0 are dropped and the rest
// computed again so that they add up to 100. None when the values sum to 0.
std::optional<std::vector<PrazoFaturado>> ParticipacoesPrazos(std::vector<PrazoFaturado> prazos);

// A forecast month cut to the period.
struct MesPrevisto {
    int empresa = 0;
    QDate inicio;
    QDate fim;
    platform::Decimal valor;  // the month's forecast billing
    int diasUteis = 0;        // the month's working days
};

struct ReceitaPrevista {
    int empresa = 0;
    QDate vencimento;
    platform::Decimal valor;  // four places
};

// The month's share of each weekday from `inicio` to `fim` over each term,
// added into `entradas` by company and due date (in order of first
// appearance). A month without working days gives nothing (false).
bool EspalhaMes(const MesPrevisto& mes, const std::vector<PrazoFaturado>& prazos, std::vector<ReceitaPrevista>& entradas);

// The part of the month (year, month) inside the period; none when outside.
std::optional<std::pair<QDate, QDate>> RecorteMes(int ano, int mes, const QDate& inicio, const QDate& fim);

// The date the money is expected: the due date off the weekend, then that
// many working days (weekends skipped; holidays not counted).
QDate DataRecebimento(const QDate& vencimento, int floating);

struct GeracaoReceitas {
    QDate inicial;
    QDate final;
    int idEmpresa = 0;  // 0: every own company
    int idMotivo = 0;   // the financial motive of the expected receipts
    int floating = 0;   // collection float, in working days
};

// Throws the database's error (the tables as they were), or refuses a run
// without a motive or with a period out of order.
ResultadoPrevisao GeraReceitasPrevistas(platform::db::Database& database, const GeracaoReceitas& g,
                                        const ProgressoPrevisao& progresso = {});

}  // namespace finance
