#include "finance/UnDiasUteis.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <set>

namespace {

QDate d(const char* text) { return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd/MM/yyyy")); }

// Carnival Monday and Tuesday, Good Friday and Corpus Christi of each year,
// as the published Easter tables give them.
struct AnoMoveis {
    int ano;
    const char* carnavalSegunda;
    const char* carnavalTerca;
    const char* sextaSanta;
    const char* corpusChristi;
};
constexpr AnoMoveis kMoveis[] = {
    {2020, "24/02", "25/02", "10/04", "11/06"}, {2021, "15/02", "16/02", "02/04", "03/06"},
    {2022, "28/02", "01/03", "15/04", "16/06"}, {2023, "20/02", "21/02", "07/04", "08/06"},
    {2024, "12/02", "13/02", "29/03", "30/05"}, {2025, "03/03", "04/03", "18/04", "19/06"},
    {2026, "16/02", "17/02", "03/04", "04/06"}, {2027, "08/02", "09/02", "26/03", "27/05"},
    {2028, "28/02", "29/02", "14/04", "15/06"}, {2029, "12/02", "13/02", "30/03", "31/05"},
    {2030, "04/03", "05/03", "19/04", "20/06"}, {2031, "24/02", "25/02", "11/04", "12/06"},
    {2032, "09/02", "10/02", "26/03", "27/05"}, {2033, "28/02", "01/03", "15/04", "16/06"},
    {2034, "20/02", "21/02", "07/04", "08/06"}, {2035, "05/02", "06/02", "23/03", "24/05"},
    {2036, "25/02", "26/02", "11/04", "12/06"}, {2037, "16/02", "17/02", "03/04", "04/06"},
    {2038, "08/03", "09/03", "23/04", "24/06"}, {2039, "21/02", "22/02", "08/04", "09/06"},
    {2040, "13/02", "14/02", "30/03", "31/05"},
};

// Every weekday of each year from 2020 to 2040 that is not a business day
// is a fixed holiday, 31/12 or one of that year's four movable holidays,
// and each of those four is a non-business day.
TEST(DiasUteis, TheMovableHolidaysOfEachYearAreExactlyThoseOfTheEasterTable)
{
    const std::set<QString> fixos = {QStringLiteral("01/01"), QStringLiteral("21/04"), QStringLiteral("01/05"),
                                     QStringLiteral("07/09"), QStringLiteral("12/10"), QStringLiteral("02/11"),
                                     QStringLiteral("15/11"), QStringLiteral("20/11"), QStringLiteral("25/12"),
                                     QStringLiteral("31/12")};
    for (const AnoMoveis& row : kMoveis) {
        SCOPED_TRACE(row.ano);
        const std::set<QString> esperados = {QLatin1String(row.carnavalSegunda), QLatin1String(row.carnavalTerca),
                                             QLatin1String(row.sextaSanta), QLatin1String(row.corpusChristi)};
        std::set<QString> encontrados;
        for (QDate dia(row.ano, 1, 1); dia.year() == row.ano; dia = dia.addDays(1)) {
            const QString diaMes = dia.toString(QStringLiteral("dd/MM"));
            const bool fimDeSemana = dia.dayOfWeek() >= Qt::Saturday;
            if (fimDeSemana || fixos.count(diaMes)) {
                EXPECT_TRUE(VerificaDiaNaoUtil(dia)) << diaMes.toStdString();
                continue;
            }
            if (VerificaDiaNaoUtil(dia))
                encontrados.insert(diaMes);
        }
        EXPECT_EQ(encontrados, esperados);
    }
}

TEST(DiasUteis, NonBusinessDays)
{
    struct Case {
        const char* name;
        const char* data;
        bool naoUtil;
    };
    const Case cases[] = {
        {"saturday", "06/06/2026", true},
        {"sunday", "07/06/2026", true},
        {"ordinary_wednesday", "03/06/2026", false},
        {"fixed_holiday_on_a_friday", "20/11/2026", true},
        {"new_years_eve", "31/12/2025", true},
        {"new_year", "01/01/2026", true},
        {"christmas_eve_is_worked", "24/12/2025", false},
        {"carnival_monday_2024", "12/02/2024", true},
        {"carnival_tuesday_2024", "13/02/2024", true},
        {"ash_wednesday_is_worked", "14/02/2024", false},
        {"good_friday_2024", "29/03/2024", true},
        {"corpus_christi_2024", "30/05/2024", true},
        {"carnival_monday_2025", "03/03/2025", true},
        // Easter moves the holidays in every year, not only in a listed range.
        {"carnival_monday_2041", "04/03/2041", true},
        {"corpus_christi_2041", "20/06/2041", true},
        {"carnival_monday_2019", "04/03/2019", true},
        {"same_day_and_month_a_century_earlier", "12/02/1924", false},
        {"carnival_monday_1924", "03/03/1924", true},
        {"invalid_date", "31/02/2026", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VerificaDiaNaoUtil(d(c.data)), c.naoUtil);
    }
    EXPECT_EQ(finance::easterSunday(2041), QDate(2041, 4, 21));
    EXPECT_EQ(finance::easterSunday(2000), QDate(2000, 4, 23));
    EXPECT_EQ(finance::easterSunday(2285), QDate(2285, 3, 22)) << "the earliest possible Easter";
    EXPECT_EQ(finance::easterSunday(2038), QDate(2038, 4, 25)) << "the latest possible Easter";
}

// The adjustment reads ST_VENCTO_CONTA_PAGAR_RECEBER on the connection given.
class DiasUteisVencimento : public testsupport::DatabaseSuite {
protected:
    static void parametro(const char* valor)
    {
        auto& c = shared::mainConnection();
        testsupport::execute({QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = %1 where ID_PARAMETRO = 1")
                                  .arg(QLatin1String(valor))});
        c.IBTransaction.commit();
    }
    static platform::db::Database& db() { return shared::mainConnection().IBDezeridi; }
};

TEST_F(DiasUteisVencimento, DueDatesMoveOffNonBusinessDaysWhenTheFirmOrTheCallerAsks)
{
    enum Rotina { Ajusta, Adiciona, Subtrai };
    struct Case {
        const char* name;
        const char* parametro;
        const char* forcar;
        Rotina rotina;
        const char* direcao;  // Ajusta only
        int dias;             // Adiciona and Subtrai only
        const char* data;
        const char* esperada;
    };
    const Case cases[] = {
        {"holiday_friday_forward", "'S'", "N", Ajusta, "", 0, "20/11/2026", "23/11/2026"},
        {"holiday_friday_backward", "'S'", "N", Ajusta, "R", 0, "20/11/2026", "19/11/2026"},
        {"year_end_runs_into_new_year", "'S'", "N", Ajusta, "", 0, "31/12/2025", "02/01/2026"},
        {"any_other_direction_is_forward", "'S'", "N", Ajusta, "r", 0, "20/11/2026", "23/11/2026"},
        {"business_day_stays", "'S'", "N", Ajusta, "R", 0, "19/11/2026", "19/11/2026"},
        {"carnival_and_weekend_backward", "'S'", "N", Ajusta, "R", 0, "17/02/2026", "13/02/2026"},
        {"one_business_day_after_a_friday", "'S'", "N", Adiciona, "", 1, "05/06/2026", "08/06/2026"},
        {"one_business_day_before_a_monday", "'S'", "N", Subtrai, "", 1, "08/06/2026", "05/06/2026"},
        {"corpus_christi_skipped_backward", "'S'", "N", Subtrai, "", 1, "05/06/2026", "03/06/2026"},
        {"three_business_days_over_carnival", "'S'", "N", Adiciona, "", 3, "13/02/2026", "20/02/2026"},
        {"zero_days_adjusts_forward", "'S'", "N", Adiciona, "", 0, "06/06/2026", "08/06/2026"},
        {"zero_days_adjusts_backward", "'S'", "N", Subtrai, "", 0, "06/06/2026", "05/06/2026"},
        {"negative_days_leave_even_a_holiday", "'S'", "S", Adiciona, "", -1, "20/11/2026", "20/11/2026"},
        {"negative_days_backward_too", "'S'", "S", Subtrai, "", -2, "20/11/2026", "20/11/2026"},
        // Neither parameter nor flag: calendar days.
        {"off_holiday_stays", "'N'", "N", Ajusta, "", 0, "20/11/2026", "20/11/2026"},
        {"off_calendar_day_forward", "'N'", "N", Adiciona, "", 1, "05/06/2026", "06/06/2026"},
        {"off_calendar_day_backward", "'N'", "N", Subtrai, "", 1, "05/06/2026", "04/06/2026"},
        {"off_calendar_week", "'N'", "N", Adiciona, "", 7, "13/02/2026", "20/02/2026"},
        {"null_parameter_is_off", "null", "N", Ajusta, "", 0, "20/11/2026", "20/11/2026"},
        {"lower_case_flag_does_not_force", "'N'", "s", Ajusta, "", 0, "20/11/2026", "20/11/2026"},
        // The caller forces it against the parameter.
        {"forced_forward", "'N'", "S", Ajusta, "", 0, "20/11/2026", "23/11/2026"},
        {"forced_business_days", "'N'", "S", Adiciona, "", 1, "05/06/2026", "08/06/2026"},
        {"forced_backward", "null", "S", Subtrai, "", 1, "05/06/2026", "03/06/2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        parametro(c.parametro);
        const QString forcar = QLatin1String(c.forcar);
        QDate resultado;
        switch (c.rotina) {
        case Ajusta: resultado = AjustaVencimentoDiaUtil(QLatin1String(c.direcao), forcar, db(), d(c.data)); break;
        case Adiciona: resultado = AdicionaDiasVencimento(c.dias, forcar, db(), d(c.data)); break;
        case Subtrai: resultado = SubtraiDiasVencimento(c.dias, forcar, db(), d(c.data)); break;
        }
        EXPECT_EQ(resultado, d(c.esperada));
    }
}

// The steps of a save read the firm's setting in their unit of work.
TEST_F(DiasUteisVencimento, TheSettingIsReadInTheUnitOfWorkGiven)
{
    parametro("'N'");
    platform::db::Transaction unidade(&db());
    platform::db::exec(unidade,
                       QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'S' where ID_PARAMETRO = 1"));
    EXPECT_EQ(AjustaVencimentoDiaUtil(unidade, QString(), QStringLiteral("N"), d("20/11/2026")), d("23/11/2026"));
    EXPECT_EQ(AjustaVencimentoDiaUtil(unidade, QStringLiteral("R"), QStringLiteral("N"), d("20/11/2026")), d("19/11/2026"));
    EXPECT_EQ(AjustaVencimentoDiaUtil(QString(), QStringLiteral("N"), db(), d("20/11/2026")), d("20/11/2026"));  // not committed
    unidade.rollback();
}

}  // namespace
