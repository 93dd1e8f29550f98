/*
 * Works out date ranges from a given day and converts between a length in days and its parts.
 * CalculaPeriodoPronto picks the helper for each ready-made period, while captions and groups come
 * from a table indexed by the same enumeration. The clock is not read here: today is always the
 * caller's argument. The only state kept is the set of dates behind sugestaoData.
 */
#include "shell/UnSugestaoData.h"

namespace shell {

namespace {

// Qt numbers the days from 1 (Monday) to 7 (Sunday): for a Wednesday, 1 - 3 goes back two days to
// Monday, and 7 - 3 below goes on four days to Sunday.
QDate segundaAteDia(const QDate& d) { return d.addDays(1 - d.dayOfWeek()); }
QDate domingoDesdeDia(const QDate& d) { return d.addDays(7 - d.dayOfWeek()); }

Periodo semanaDe(const QDate& d) { return {segundaAteDia(d), domingoDesdeDia(d)}; }

// The whole month of the date. The real calendar gives its last day, so the
// end is always a date that exists (29 February only in leap years).
Periodo mesDe(const QDate& d)
{
    const QDate primeiro(d.year(), d.month(), 1);
    return {primeiro, QDate(d.year(), d.month(), primeiro.daysInMonth())};
}

Periodo anoDe(int ano) { return {QDate(ano, 1, 1), QDate(ano, 12, 31)}; }

// The n months closed before today's month: from the first day of the
// month n months back to the last day of the previous month.
Periodo mesesFechados(const QDate& hoje, int n)
{
    // On 10 March 2024 with n = 6 this gives -3, which the loop turns into month 9 of 2023, so the
    // period starts on 1 September 2023. Zero has to wrap too: it stands for December of the year
    // before.
    int mes = hoje.month() - n;
    int ano = hoje.year();
    while (mes <= 0) {
        mes += 12;
        --ano;
    }
    // Going back as many days as the day of the month lands on the last day of the previous month:
    // 10 March 2024 less 10 days is 29 February.
    return {QDate(ano, mes, 1), hoje.addDays(-hoje.day())};
}

// Today is one of the days: 30 days up to 31 March go back 29, to 2 March.
Periodo ultimos(const QDate& hoje, int dias) { return {hoje.addDays(1 - dias), hoje}; }
Periodo proximos(const QDate& hoje, int dias) { return {hoje, hoje.addDays(dias - 1)}; }

struct Definicao {
    const char16_t* titulo;
    GrupoPeriodo grupo;
};

// Indexed by the value of PeriodoPronto, so the rows must keep the enumeration's order. A row too
// many does not compile, but a missing one does and leaves the last entry without a title.
const Definicao kDefinicoes[kQtdePeriodosProntos] = {
    {u"Hoje", GrupoPeriodo::Presente},
    {u"Nesta Semana", GrupoPeriodo::Presente},
    {u"Neste Mês", GrupoPeriodo::Presente},
    {u"Neste Ano", GrupoPeriodo::Presente},
    {u"Ontem", GrupoPeriodo::Passado},
    {u"Semana Passada", GrupoPeriodo::Passado},
    {u"Mês Passado", GrupoPeriodo::Passado},
    {u"Ano Passado", GrupoPeriodo::Passado},
    {u"Últimos 30 dias", GrupoPeriodo::Passado},
    {u"Últimos 60 dias", GrupoPeriodo::Passado},
    {u"Últimos 90 dias", GrupoPeriodo::Passado},
    {u"Últimos 120 dias", GrupoPeriodo::Passado},
    {u"Últimos 3 meses Fechados", GrupoPeriodo::Passado},
    {u"Últimos 6 meses Fechados", GrupoPeriodo::Passado},
    {u"Últimos 12 meses Fechados", GrupoPeriodo::Passado},
    {u"Neste Mês do Ano Anterior", GrupoPeriodo::Passado},
    {u"Até Hoje", GrupoPeriodo::Passado},
    {u"Amanhã", GrupoPeriodo::Futuro},
    {u"Próxima Semana", GrupoPeriodo::Futuro},
    {u"Próximo Mês", GrupoPeriodo::Futuro},
    {u"Próximo Ano", GrupoPeriodo::Futuro},
    {u"Próximos 30 dias", GrupoPeriodo::Futuro},
    {u"Próximos 60 Dias", GrupoPeriodo::Futuro},
    {u"Próximos 90 dias", GrupoPeriodo::Futuro},
    {u"Próximos 120 dias", GrupoPeriodo::Futuro},
    {u"De Hoje em Diante", GrupoPeriodo::Futuro},
};

}  // namespace

Periodo CalculaPeriodoPronto(PeriodoPronto periodo, const QDate& hoje)
{
    const QDate& t = hoje;
    switch (periodo) {
    case PeriodoPronto::Hoje: return {t, t};
    case PeriodoPronto::NestaSemana: return semanaDe(t);
    case PeriodoPronto::NesteMes: return mesDe(t);
    case PeriodoPronto::NesteAno: return anoDe(t.year());
    case PeriodoPronto::Ontem: return {t.addDays(-1), t.addDays(-1)};
    // Seven days back is the same weekday, so its week is the whole one before.
    case PeriodoPronto::SemanaPassada: return semanaDe(t.addDays(-7));
    case PeriodoPronto::MesPassado: return mesDe(QDate(t.year(), t.month(), 1).addMonths(-1));
    case PeriodoPronto::AnoPassado: return anoDe(t.year() - 1);
    case PeriodoPronto::Ultimos30Dias: return ultimos(t, 30);
    case PeriodoPronto::Ultimos60Dias: return ultimos(t, 60);
    case PeriodoPronto::Ultimos90Dias: return ultimos(t, 90);
    case PeriodoPronto::Ultimos120Dias: return ultimos(t, 120);
    case PeriodoPronto::Ultimos3MesesFechados: return mesesFechados(t, 3);
    case PeriodoPronto::Ultimos6MesesFechados: return mesesFechados(t, 6);
    case PeriodoPronto::Ultimos12MesesFechados: return mesesFechados(t, 12);
    // Built on day 1 because today's day may not exist a year earlier: from 29 February 2024 this
    // gives 1 to 28 February 2023.
    case PeriodoPronto::NesteMesAnoAnterior: return mesDe(QDate(t.year() - 1, t.month(), 1));
    // The open side gets a fixed distant date, so the period still has two valid ends;
    // DeHojeEmDiante does the same with 2100.
    case PeriodoPronto::AteHoje: return {QDate(1900, 1, 1), t};
    case PeriodoPronto::Amanha: return {t.addDays(1), t.addDays(1)};
    case PeriodoPronto::ProximaSemana: return semanaDe(t.addDays(7));
    case PeriodoPronto::ProximoMes: return mesDe(QDate(t.year(), t.month(), 1).addMonths(1));
    case PeriodoPronto::ProximoAno: return anoDe(t.year() + 1);
    case PeriodoPronto::Proximos30Dias: return proximos(t, 30);
    case PeriodoPronto::Proximos60Dias: return proximos(t, 60);
    case PeriodoPronto::Proximos90Dias: return proximos(t, 90);
    case PeriodoPronto::Proximos120Dias: return proximos(t, 120);
    case PeriodoPronto::DeHojeEmDiante: return {t, QDate(2100, 1, 1)};
    }
    // Reached only by a value outside the enumeration, which is answered with today alone.
    return {t, t};
}

QString TituloPeriodoPronto(PeriodoPronto periodo)
{
    return QString::fromUtf16(kDefinicoes[int(periodo)].titulo);
}

GrupoPeriodo GrupoPeriodoPronto(PeriodoPronto periodo) { return kDefinicoes[int(periodo)].grupo; }

// daysTo leaves out the first day, hence the 1. An end one day before the start gives 0, and
// earlier ends give negative lengths.
int TamanhoPeriodo(const QDate& inicio, const QDate& fim) { return int(inicio.daysTo(fim)) + 1; }

PartesPeriodo DividePeriodo(int tamanho)
{
    PartesPeriodo p;
    // 400 days give 1 year, then 35 / 30 = 1 month and 5 days. Months can reach 12: 364 days are 0
    // years, 12 months and 4 days.
    p.anos = tamanho / 365;
    p.meses = (tamanho - p.anos * 365) / 30;
    p.dias = tamanho - p.anos * 365 - p.meses * 30;
    return p;
}

// Restores any length DividePeriodo has split, but parts need not come back alike: 45 days join to
// 45 and split into 1 month and 15 days.
int JuntaPeriodo(const PartesPeriodo& partes) { return partes.anos * 365 + partes.meses * 30 + partes.dias; }

SugestaoData& sugestaoData()
{
    // Created on the first call and kept until the program ends, so dates left here are still
    // there for the next caller unless limpa runs.
    static SugestaoData valores;
    return valores;
}

}  // namespace shell
