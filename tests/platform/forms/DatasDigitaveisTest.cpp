#include "platform/core/Messages.h"
#include "platform/ui/DatasDigitaveis.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A date typed over a date edit that holds 30/11/2026, entered by a click,
// then left for the field beside it. The day typed stays when the month
// typed after it has it; a day the month left in the edit lacks, or that
// no month has, is refused with a message and the focus stays.
TEST(DatasDigitaveis, TheDayTypedStaysOrIsRefused)
{
    platform::ui::permiteDigitarDatas([] { return QDate(2026, 12, 29); });
    struct Caso {
        const char* nome;
        const char* digitado;
        QDate esperada;
        const char* mensagem;  // empty: none, the focus leaves
    } casos[] = {
        {"DayOfALongerMonth", "31122026", QDate(2026, 12, 31), ""},
        {"WithSeparators", "31/12/2026", QDate(2026, 12, 31), ""},
        {"DayAndMonthOnly", "3112", QDate(2026, 12, 31), ""},
        {"ShortMonthTyped", "31/1/2027", QDate(2027, 1, 31), ""},
        {"LeapDayOfALeapYear", "29022028", QDate(2028, 2, 29), ""},
        {"ShorterDayUnchanged", "15122026", QDate(2026, 12, 15), ""},
        {"DayTheMonthLacks", "31022026", QDate(2026, 2, 28), "Data inválida em \"Período Final\": 31/02/2026 (o mês tem 28 dias)."},
        {"LeapDayOfACommonYear", "29022027", QDate(2027, 2, 28),
         "Data inválida em \"Período Final\": 29/02/2027 (o mês tem 28 dias)."},
        {"DayAloneOverTheMonthShown", "31", QDate(2026, 11, 30),
         "Data inválida em \"Período Final\": 31/11/2026 (o mês tem 30 dias)."},
        {"NoMonthHasIt", "32122026", QDate(2026, 11, 3), "Data inválida em \"Período Final\": nenhum mês tem o dia 32."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QWidget janela;
        auto* layout = new QVBoxLayout(&janela);
        auto* outro = new QLineEdit(&janela);
        auto* rotulo = new QLabel(QStringLiteral("Período Final:"), &janela);
        auto* data = new QDateEdit(&janela);
        rotulo->setBuddy(data);
        data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        layout->addWidget(outro);
        layout->addWidget(rotulo);
        layout->addWidget(data);
        data->setDate(QDate(2026, 11, 30));
        janela.show();
        outro->setFocus();
        QApplication::processEvents();
        platform::ui::Script::clearShown();
        auto* linha = data->findChild<QLineEdit*>();
        QTest::mouseClick(linha, Qt::LeftButton, {}, QPoint(linha->width() - 4, linha->height() / 2));
        QTest::keyClicks(data, QString::fromLatin1(caso.digitado));
        outro->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(data->date().toString(Qt::ISODate).toStdString(), caso.esperada.toString(Qt::ISODate).toStdString());
        const auto& mostradas = platform::ui::Script::shown();
        if (*caso.mensagem) {
            ASSERT_EQ(mostradas.size(), 1u);
            EXPECT_EQ(mostradas.front().text.toStdString(), caso.mensagem);
            EXPECT_TRUE(data->hasFocus()) << "the refused date keeps the focus";
        } else {
            EXPECT_TRUE(mostradas.empty()) << mostradas.front().text.toStdString();
            EXPECT_TRUE(outro->hasFocus());
        }
    }
}

}  // namespace
