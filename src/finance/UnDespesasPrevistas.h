#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

// Scheduled expenses spread over the daily cash-flow forecast
// (mov_previsao_despesa): the dates of each schedule in a period, the amount
// of each date, and the generation that empties the expense columns of the
// whole table and fills them again from the active schedules and the open
// payables of the period.
//
// The runs of the forecast (this generation, the billing terms, the
// forecast receipts) each run as one unit of work holding the lock row of
// SIS_TRAVA_PREVISAO: a second workstation waits for the first and then
// runs on its finished tables; a failure leaves the tables as they were.

namespace finance {

// The longest period a generation takes, in days between its two dates.
constexpr int kMaxDiasGeracaoDespesas = 366;

// The schedule as the dates need it (tab_despesa_prog).
struct ProgramacaoDespesa {
    int codigo = 0;  // kind: cd_opcao_tabela of list 46 (1 once ... 5 yearly)
    QDate inicial;
    QDate final;     // invalid: open-ended
    bool sabado = false;
    bool domingo = false;
    int diaSemana = 0;  // 1 Sunday to 7 Saturday
    int dia = 0;        // 1 to 30
    int mes = 0;        // 1 to 12
};

// The dates of a schedule inside the period, in order. A once-only schedule
// gives its first date when it lies in the period. A monthly schedule steps
// month by month, taking its day or, in a shorter month, the month's last
// day; no date after the window's end is taken. A yearly date its year
// lacks (29 February) is left out.
QList<QDate> DatasProgramacao(const ProgramacaoDespesa& p, const QDate& inicioPeriodo, const QDate& fimPeriodo);

// The same day of the next month, lowered to the month's last day when the
// month is shorter (31 January gives 28 or 29 February).
QDate IncrementaMes(const QDate& data);

// The day moved to a weekday: Saturday plus 2, Sunday plus 1.
QDate AjustaFimDeSemana(const QDate& data);

// The period's check: empty when it may be generated, else the message.
QString ValidaPeriodoDespesas(const QDate& inicial, const QDate& final);

// The kind's code (1 to 5) of a schedule type of list 46; 0 when unknown.
int CodigoTipoProgramacao(platform::db::Transaction& tr, int idTipo);

// "V", "F" or "R" for the method's index 0, 1 or 2 in the register.
bool ExisteDespesaMetodo(platform::db::Transaction& tr, int metodo);

struct GeracaoDespesas {
    QDate inicial;
    QDate final;
    int idEmpresa = 0;  // 0: every own company
};

struct ResultadoPrevisao {
    int linhas = 0;      // forecast rows written (inserted or added to)
    int comandos = 0;    // statements the run sent
    QStringList avisos;  // what was left out, for the user
};

// Called as the run advances: done, of how many.
using ProgressoPrevisao = std::function<void(int feitos, int total)>;

// The whole generation in one unit of work on a transaction of its own.
// Throws the database's error, or the message of a period refused, with
// nothing changed.
ResultadoPrevisao GeraDespesasPrevistas(platform::db::Database& database, const GeracaoDespesas& g,
                                        const ProgressoPrevisao& progresso = {});

// Runs the body in a unit of work of its own holding the forecast's lock
// row; a run of another workstation is waited out first.
void ExecutaComTravaPrevisao(platform::db::Database& database, const std::function<void(platform::db::Transaction&)>& corpo);

}  // namespace finance
