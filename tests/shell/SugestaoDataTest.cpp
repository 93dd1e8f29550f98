#include "shell/UnSugestaoData.h"

#include <gtest/gtest.h>

namespace {

using namespace shell;
using P = PeriodoPronto;

QDate d(const char* ddmmyyyy) { return QDate::fromString(QString::fromLatin1(ddmmyyyy), QStringLiteral("dd/MM/yyyy")); }

struct Caso {
    const char* nome;
    const char* hoje;
    PeriodoPronto periodo;
    const char* inicio;
    const char* fim;
};

// Each ready-made period on days that test its edges: month ends, 29
// February of leap and common years (and of 2000), the turn of the year,
// Sundays and Mondays.
const Caso kCasos[] = {
    {"hoje", "15/03/2024", P::Hoje, "15/03/2024", "15/03/2024"},
    {"nesta semana num domingo", "17/03/2024", P::NestaSemana, "11/03/2024", "17/03/2024"},
    {"nesta semana numa segunda", "11/03/2024", P::NestaSemana, "11/03/2024", "17/03/2024"},
    {"nesta semana na virada do ano", "01/01/2025", P::NestaSemana, "30/12/2024", "05/01/2025"},
    {"neste mes fevereiro bissexto", "10/02/2024", P::NesteMes, "01/02/2024", "29/02/2024"},
    {"neste mes fevereiro comum", "10/02/2023", P::NesteMes, "01/02/2023", "28/02/2023"},
    {"neste mes fevereiro de 2000", "10/02/2000", P::NesteMes, "01/02/2000", "29/02/2000"},
    {"neste ano", "29/02/2024", P::NesteAno, "01/01/2024", "31/12/2024"},
    {"ontem no primeiro do ano", "01/01/2024", P::Ontem, "31/12/2023", "31/12/2023"},
    {"semana passada num domingo", "17/03/2024", P::SemanaPassada, "04/03/2024", "10/03/2024"},
    {"semana passada na virada", "03/01/2024", P::SemanaPassada, "25/12/2023", "31/12/2023"},
    {"mes passado em 31 de marco bissexto", "31/03/2024", P::MesPassado, "01/02/2024", "29/02/2024"},
    {"mes passado em 31 de marco comum", "31/03/2023", P::MesPassado, "01/02/2023", "28/02/2023"},
    {"mes passado em janeiro", "15/01/2024", P::MesPassado, "01/12/2023", "31/12/2023"},
    {"ano passado", "01/01/2024", P::AnoPassado, "01/01/2023", "31/12/2023"},
    {"ultimos 30 dias", "15/03/2024", P::Ultimos30Dias, "15/02/2024", "15/03/2024"},
    {"ultimos 60 dias", "01/03/2024", P::Ultimos60Dias, "02/01/2024", "01/03/2024"},
    {"ultimos 90 dias", "31/12/2024", P::Ultimos90Dias, "03/10/2024", "31/12/2024"},
    {"ultimos 120 dias", "10/01/2024", P::Ultimos120Dias, "13/09/2023", "10/01/2024"},
    {"3 meses fechados em 15 de marco", "15/03/2024", P::Ultimos3MesesFechados, "01/12/2023", "29/02/2024"},
    {"3 meses fechados em 15 de abril", "15/04/2024", P::Ultimos3MesesFechados, "01/01/2024", "31/03/2024"},
    {"6 meses fechados em 31 de maio", "31/05/2023", P::Ultimos6MesesFechados, "01/11/2022", "30/04/2023"},
    {"12 meses fechados em 20 de dezembro", "20/12/2024", P::Ultimos12MesesFechados, "01/12/2023", "30/11/2024"},
    {"12 meses fechados em janeiro", "01/01/2024", P::Ultimos12MesesFechados, "01/01/2023", "31/12/2023"},
    {"mes do ano anterior de fevereiro bissexto", "29/02/2024", P::NesteMesAnoAnterior, "01/02/2023", "28/02/2023"},
    {"mes do ano anterior chegando ao bissexto", "10/02/2025", P::NesteMesAnoAnterior, "01/02/2024", "29/02/2024"},
    {"ate hoje", "15/03/2024", P::AteHoje, "01/01/1900", "15/03/2024"},
    {"amanha no ultimo do ano", "31/12/2024", P::Amanha, "01/01/2025", "01/01/2025"},
    {"amanha em 28 de fevereiro bissexto", "28/02/2024", P::Amanha, "29/02/2024", "29/02/2024"},
    {"proxima semana num domingo", "17/03/2024", P::ProximaSemana, "18/03/2024", "24/03/2024"},
    {"proximo mes em 31 de janeiro", "31/01/2024", P::ProximoMes, "01/02/2024", "29/02/2024"},
    {"proximo mes em dezembro", "31/12/2024", P::ProximoMes, "01/01/2025", "31/01/2025"},
    {"proximo ano", "31/12/2024", P::ProximoAno, "01/01/2025", "31/12/2025"},
    {"proximos 30 dias", "15/02/2024", P::Proximos30Dias, "15/02/2024", "15/03/2024"},
    {"proximos 60 dias", "01/12/2024", P::Proximos60Dias, "01/12/2024", "29/01/2025"},
    {"proximos 90 dias", "01/01/2023", P::Proximos90Dias, "01/01/2023", "31/03/2023"},
    {"proximos 120 dias", "01/01/2024", P::Proximos120Dias, "01/01/2024", "29/04/2024"},
    {"de hoje em diante", "15/03/2024", P::DeHojeEmDiante, "15/03/2024", "01/01/2100"},
};

TEST(SugestaoData, PeriodosProntosPorDiaDeHoje)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const Periodo p = CalculaPeriodoPronto(c.periodo, d(c.hoje));
        EXPECT_EQ(p.inicio, d(c.inicio));
        EXPECT_EQ(p.fim, d(c.fim));
    }
}

TEST(SugestaoData, TodoPeriodoProntoTemTituloGrupoEDatasValidasEmOrdem)
{
    int porGrupo[3] = {};
    for (int i = 0; i < kQtdePeriodosProntos; ++i) {
        const auto p = PeriodoPronto(i);
        SCOPED_TRACE(TituloPeriodoPronto(p).toStdString());
        EXPECT_FALSE(TituloPeriodoPronto(p).isEmpty());
        ++porGrupo[int(GrupoPeriodoPronto(p))];
        // Every day of a leap year, including its last day of February.
        for (QDate hoje = d("01/01/2024"); hoje <= d("31/12/2024"); hoje = hoje.addDays(1)) {
            const Periodo r = CalculaPeriodoPronto(p, hoje);
            ASSERT_TRUE(r.inicio.isValid() && r.fim.isValid()) << hoje.toString().toStdString();
            ASSERT_LE(r.inicio, r.fim) << hoje.toString().toStdString();
        }
    }
    EXPECT_EQ(porGrupo[0], 4);
    EXPECT_EQ(porGrupo[1], 13);
    EXPECT_EQ(porGrupo[2], 9);
}

TEST(SugestaoData, TamanhoEPartes)
{
    EXPECT_EQ(TamanhoPeriodo(d("01/05/2024"), d("31/05/2024")), 31);
    EXPECT_EQ(TamanhoPeriodo(d("01/05/2024"), d("01/05/2024")), 1);
    struct {
        int tamanho, anos, meses, dias;
    } const casos[] = {
        {31, 0, 1, 1}, {1, 0, 0, 1}, {30, 0, 1, 0}, {365, 1, 0, 0}, {366, 1, 0, 1}, {400, 1, 1, 5}, {729, 1, 12, 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tamanho);
        const PartesPeriodo p = DividePeriodo(c.tamanho);
        EXPECT_EQ(p.anos, c.anos);
        EXPECT_EQ(p.meses, c.meses);
        EXPECT_EQ(p.dias, c.dias);
        EXPECT_EQ(JuntaPeriodo(p), c.tamanho);
    }
}

}  // namespace
