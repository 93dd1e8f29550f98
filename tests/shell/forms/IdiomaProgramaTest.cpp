#include "shell/forms/Application.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The program's language on a machine in another one: the date fields'
// calendar names the months in Portuguese and the field reads dd/mm/yyyy.
TEST(IdiomaPrograma, TheDateFieldsCalendarSpeaksPortuguese)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    shell::aplicaIdiomaDoPrograma();
    {
        QDateEdit campo;
        campo.setCalendarPopup(true);
        campo.setDate(QDate(2026, 3, 15));
        EXPECT_EQ(campo.text(), QStringLiteral("15/03/2026"));
        ASSERT_NE(campo.calendarWidget(), nullptr);
        EXPECT_EQ(campo.calendarWidget()->locale().monthName(3), QStringLiteral("março"));
        EXPECT_EQ(campo.calendarWidget()->locale().dayName(1, QLocale::ShortFormat).left(3).toLower(), QStringLiteral("seg"));
    }
    QLocale::setDefault(antes);
}

}  // namespace
