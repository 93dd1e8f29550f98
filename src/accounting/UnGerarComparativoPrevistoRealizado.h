#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// The planned-versus-realised comparison (mov_previsto_realizado): for a
// period and one own company, per day and financial motive, the planned
// amount of the cash-flow forecast (mov_previsao_despesa, by adjusted day),
// the realised amount of the settled documents (mov_financeiro, by
// cash-flow day), their difference, the variation in percent and the
// tolerance indicator. The run first brings the cash-flow day of the
// period's settled documents up to date: the settlement day, or for a
// bank-collection receipt on an account with floating days that many days
// later, off the weekend.
//
// A run is one unit of work holding the lock row of the cash-flow forecast
// (finance::ExecutaComTravaPrevisao): a second workstation waits for the
// first and then runs on its finished table; a failure leaves the table
// and the cash-flow days as they were.

namespace accounting {

// The variation of a day and motive that had nothing planned.
inline constexpr int kVariacaoSemPrevisto = 999;

// The cash-flow day of a settled document: the settlement day plus the
// account's floating days, a Saturday moved on two days and a Sunday one
// (no holidays).
QDate DataFluxoCaixa(const QDate& dtBaixa, int diasFloating);

// (realised - planned) / planned x 100, rounded half up to four places, when
// something was planned (> 0); else 999.
platform::Decimal VariacaoPrevistoRealizado(const platform::Decimal& previsto, const platform::Decimal& realizado);

// The indicator of a variation against the tolerance of the motive's side
// (expense tolerance for an expense motive, id_tp_mov_financ 1; receipt
// tolerance for any other): "1" within it (-T < V <= T); above it "2" for
// an expense and "3" for a receipt; at or below -T the other way round.
QString IndicadorPrevistoRealizado(int tipoMotivo, const platform::Decimal& variacao, const platform::Decimal& toleranciaDespesa,
                                   const platform::Decimal& toleranciaReceita);

// The two tolerances kept in tab_parametro (po_variacao_despesas,
// po_variacao_receitas).
struct ToleranciasVariacao {
    platform::Decimal despesas;
    platform::Decimal receitas;
};
ToleranciasVariacao LeParametrosVariacao(platform::db::Transaction& tr);
// Writes both on every parameter row, in a short unit of work of its own.
void GravaParametrosVariacao(platform::db::Database& database, const ToleranciasVariacao& t);

struct ComparativoPrevistoRealizado {
    QDate inicial;
    QDate final;
    int idEmpresa = 0;
    ToleranciasVariacao tolerancias;
};

struct ResultadoComparativo {
    int linhas = 0;             // rows of the comparison written
    int datasFluxoCaixa = 0;    // documents whose cash-flow day changed
    int comandos = 0;           // statements the run sent
};

// Called after each of the run's steps: done, of how many.
using ProgressoComparativo = std::function<void(int feitos, int total)>;

// The period's check: empty when it may be compared, else the message.
QString ValidaComparativo(const ComparativoPrevistoRealizado& c);

// The whole run. A refused period or company is the message and the silent
// abort, nothing changed; a database error is thrown with nothing changed.
ResultadoComparativo GeraComparativo(platform::db::Database& database, const ComparativoPrevistoRealizado& c,
                                     const ProgressoComparativo& progresso = {});

}  // namespace accounting
