#pragma once

#include <QDate>
#include <QString>

// The periods of the date-range suggestion: the ready-made ones, worked out
// from the given today, and the arithmetic between a period's length in days
// and its parts in years (365 days), months (30 days) and days. A period's
// length counts both ends: from D to D is 1 day.

namespace shell {

enum class PeriodoPronto {
    // Presente
    Hoje, NestaSemana, NesteMes, NesteAno,
    // Passado
    Ontem, SemanaPassada, MesPassado, AnoPassado, Ultimos30Dias, Ultimos60Dias, Ultimos90Dias, Ultimos120Dias,
    Ultimos3MesesFechados, Ultimos6MesesFechados, Ultimos12MesesFechados, NesteMesAnoAnterior, AteHoje,
    // Futuro
    Amanha, ProximaSemana, ProximoMes, ProximoAno, Proximos30Dias, Proximos60Dias, Proximos90Dias,
    Proximos120Dias, DeHojeEmDiante,
};
constexpr int kQtdePeriodosProntos = int(PeriodoPronto::DeHojeEmDiante) + 1;

enum class GrupoPeriodo { Presente, Passado, Futuro };

struct Periodo {
    QDate inicio;
    QDate fim;
};

// The period a ready-made button gives on that day. Weeks run from Monday
// to Sunday; months and years are whole calendar periods.
Periodo CalculaPeriodoPronto(PeriodoPronto periodo, const QDate& hoje);
// The button's caption ("Hoje", "Últimos 3 meses Fechados" ...) and group.
QString TituloPeriodoPronto(PeriodoPronto periodo);
GrupoPeriodo GrupoPeriodoPronto(PeriodoPronto periodo);

// end - start + 1.
int TamanhoPeriodo(const QDate& inicio, const QDate& fim);

struct PartesPeriodo {
    int anos = 0;
    int meses = 0;
    int dias = 0;
};
// A length split into years of 365 days, months of 30 and the days left.
PartesPeriodo DividePeriodo(int tamanho);
// years * 365 + months * 30 + days.
int JuntaPeriodo(const PartesPeriodo& partes);

// The dates a caller hands the dialog and takes back (a null date is "no
// date"): one dialog at a time.
struct SugestaoData {
    QDate DataInicialSugerida;
    QDate DataFinalSugerida;
    QDate DataInicialAnterior;
    QDate DataFinalAnterior;
    // All four back to no date, as the caller leaves them after reading.
    void limpa() { *this = SugestaoData(); }
};
SugestaoData& sugestaoData();

}  // namespace shell
