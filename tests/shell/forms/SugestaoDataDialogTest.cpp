#include "platform/core/Messages.h"
#include "shell/forms/UnSugestaoData.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QCalendarWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;

// The dialog opened as a caller opens it, with a fixed today (15/05/2024).
class SugestaoDataDialogo : public ::testing::Test {
public:  // the cases below reach the dialog through the fixture
    void SetUp() override
    {
        shell::sugestaoData().limpa();
        ui::Script::clearShown();
    }
    void TearDown() override
    {
        if (d)
            delete d.data();
        shell::sugestaoData().limpa();
    }
    void abre(const QDate& inicio, const QDate& fim)
    {
        auto& v = shell::sugestaoData();
        v.DataInicialSugerida = v.DataInicialAnterior = inicio;
        v.DataFinalSugerida = v.DataFinalAnterior = fim;
        d = new TfrmSugestaoData;
        d->setHoje(hoje);
        d->show();
    }
    static QDate dt(int dia, int mes, int ano = 2024) { return QDate(ano, mes, dia); }
    QDate inicio() const { return TfrmSugestaoData::data(d->dtInicial); }
    QDate fim() const { return TfrmSugestaoData::data(d->dtFinal); }
    int n(QLineEdit* e) const { return TfrmSugestaoData::numero(e); }
    static QStringList textos()
    {
        QStringList out;
        for (const auto& m : ui::Script::shown())
            out << m.text;
        return out;
    }
    // Types into a date as the user does: the key raises its flag.
    void digita(QLineEdit* e, const QDate& data)
    {
        (e == d->dtInicial ? d->it_bDigitouSelecionouDataInicial : d->it_bDigitouSelecionouDataFinal) = true;
        d->setData(e, data);
    }

    const QDate hoje = dt(15, 5);
    QPointer<TfrmSugestaoData> d;
};

TEST_F(SugestaoDataDialogo, OpeningShowsTheLengthAndItsParts)
{
    abre(dt(1, 5), dt(31, 5));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Criar Período"));
    EXPECT_EQ(inicio(), dt(1, 5));
    EXPECT_EQ(fim(), dt(31, 5));
    EXPECT_EQ(n(d->edtIntervaloDias), 31);
    EXPECT_EQ(n(d->edtAno), 0);
    EXPECT_EQ(n(d->edtMes), 1);
    EXPECT_EQ(n(d->edtDias), 1);
    EXPECT_EQ(n(d->ceQtdeDiasDataInicial), -14);
    EXPECT_EQ(n(d->ceQtdeDiasDataFinal), 16);
    EXPECT_TRUE(d->rbInicial->isChecked());
    EXPECT_TRUE(d->Situacao.isEmpty());
}

TEST_F(SugestaoDataDialogo, NoIncomingDatesOpenOnTodayWithLengthOne)
{
    abre(QDate(), QDate());
    EXPECT_EQ(inicio(), hoje);
    EXPECT_EQ(fim(), hoje);
    EXPECT_EQ(n(d->edtIntervaloDias), 1);
}

// The synchronisations: a date, the length, or its parts changed.
TEST_F(SugestaoDataDialogo, DatesLengthAndPartsKeepInStep)
{
    struct Caso {
        const char* nome;
        bool terminando;
        std::function<void(SugestaoDataDialogo&)> faz;
        QDate inicio, fim;
        int tamanho, anos, meses, dias;
    };
    const Caso casos[] = {
        {"typing a new start moves the end", false,
         [](SugestaoDataDialogo& t) { t.digita(t.d->dtInicial, dt(5, 6)); }, dt(5, 6), dt(14, 6), 10, 0, 0, 10},
        {"typing a new end changes the length", false,
         [](SugestaoDataDialogo& t) { t.digita(t.d->dtFinal, dt(20, 5)); }, dt(1, 5), dt(20, 5), 20, 0, 0, 20},
        {"with the end as anchor, typing the end moves the start", true,
         [](SugestaoDataDialogo& t) { t.digita(t.d->dtFinal, dt(30, 5)); }, dt(21, 5), dt(30, 5), 10, 0, 0, 10},
        {"with the end as anchor, typing the start changes the length", true,
         [](SugestaoDataDialogo& t) { t.digita(t.d->dtInicial, dt(6, 5)); }, dt(6, 5), dt(10, 5), 5, 0, 0, 5},
        {"a new length moves the end", false,
         [](SugestaoDataDialogo& t) { t.d->setNumero(t.d->edtIntervaloDias, 400); }, dt(1, 5), dt(4, 6, 2025), 400, 1, 1, 5},
        {"years, months and days make the length", false,
         [](SugestaoDataDialogo& t) { t.d->setNumero(t.d->edtMes, 2); }, dt(1, 5), dt(9, 7), 70, 0, 2, 10},
        {"interval up", false, [](SugestaoDataDialogo& t) { t.d->sbIntervalo->btnAcima->click(); }, dt(1, 5), dt(11, 5),
         11, 0, 0, 11},
        {"months up adds 30 days", false, [](SugestaoDataDialogo& t) { t.d->sbMes->btnAcima->click(); }, dt(1, 5),
         dt(9, 6), 40, 0, 1, 10},
        {"days up", false, [](SugestaoDataDialogo& t) { t.d->sbDias->btnAcima->click(); }, dt(1, 5), dt(11, 5), 11, 0,
         0, 11},
        {"days down", false, [](SugestaoDataDialogo& t) { t.d->sbDias->btnAbaixo->click(); }, dt(1, 5), dt(9, 5), 9, 0,
         0, 9},
        {"the start's spin moves it a day and the end follows", false,
         [](SugestaoDataDialogo& t) { t.d->sbDataInicial->btnAcima->click(); }, dt(2, 5), dt(11, 5), 10, 0, 0, 10},
        {"leaving a day count sets its date from today", false,
         [](SugestaoDataDialogo& t) {
             t.d->ceQtdeDiasDataInicial->setText(QStringLiteral("3"));
             t.d->ceQtdeDiasDataInicialExit();
         },
         dt(18, 5), dt(27, 5), 10, 0, 0, 10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        abre(dt(1, 5), dt(10, 5));
        ASSERT_EQ(n(d->edtIntervaloDias), 10);
        (c.terminando ? d->rbFinal : d->rbInicial)->setChecked(true);
        c.faz(*this);
        EXPECT_EQ(inicio(), c.inicio);
        EXPECT_EQ(fim(), c.fim);
        EXPECT_EQ(n(d->edtIntervaloDias), c.tamanho);
        EXPECT_EQ(n(d->edtAno), c.anos);
        EXPECT_EQ(n(d->edtMes), c.meses);
        EXPECT_EQ(n(d->edtDias), c.dias);
        EXPECT_EQ(n(d->ceQtdeDiasDataInicial), int(hoje.daysTo(c.inicio)));
        EXPECT_EQ(n(d->ceQtdeDiasDataFinal), int(hoje.daysTo(c.fim)));
        EXPECT_TRUE(d->Situacao.isEmpty());
        delete d.data();
    }
}

TEST_F(SugestaoDataDialogo, YearsDownGoesNegativeAndLeavingTheLengthMakesItOne)
{
    abre(dt(1, 5), dt(10, 5));
    d->sbAno->btnAbaixo->click();
    EXPECT_EQ(n(d->edtIntervaloDias), -355);
    d->edtIntervaloDiasExit();
    EXPECT_EQ(n(d->edtIntervaloDias), 1);
    EXPECT_EQ(fim(), dt(1, 5));
    // Down never goes on from a length of 1.
    d->sbIntervalo->btnAbaixo->click();
    d->sbAno->btnAbaixo->click();
    EXPECT_EQ(n(d->edtIntervaloDias), 1);
}

// The dates take only digits, in their mask, and a day picked on the
// calendar beside one is that date, the length following it.
TEST_F(SugestaoDataDialogo, DatesHaveAMaskAndACalendar)
{
    abre(dt(1, 5), dt(10, 5));
    EXPECT_EQ(d->dtInicial->inputMask(), QStringLiteral("99/99/9999;_"));
    d->dtInicial->setFocus();
    d->dtInicial->setCursorPosition(0);
    d->dtInicial->selectAll();
    QTest::keyClicks(d->dtInicial, QStringLiteral("0a3/x05.2024"));
    EXPECT_EQ(d->dtInicial->text(), QStringLiteral("03/05/2024"));
    EXPECT_EQ(inicio(), dt(3, 5));
    EXPECT_EQ(fim(), dt(12, 5)) << "the length stays, the end follows";

    d->btnCalendarioFinal->click();
    auto* calendario = d->findChild<QCalendarWidget*>(QStringLiteral("calendario"));
    ASSERT_NE(calendario, nullptr);
    EXPECT_EQ(calendario->selectedDate(), dt(12, 5)) << "opens on the date";
    emit calendario->clicked(dt(20, 5));
    EXPECT_EQ(fim(), dt(20, 5));
    EXPECT_EQ(n(d->edtIntervaloDias), 18);
    EXPECT_EQ(inicio(), dt(3, 5)) << "the start stays";
}

TEST_F(SugestaoDataDialogo, LeavingADateChecksIt)
{
    struct Caso {
        const char* nome;
        bool inicial;
        const char* texto;
        const char* mensagem;
        bool valida;
        QDate inicio, fim;  // after the correction
    };
    const Caso casos[] = {
        {"start empty", true, "", "Informe a data inicial", false, QDate(), dt(10, 5)},
        {"start after the end", true, "20/05/2024", "A data inicial não pode ser posterior à data final", false,
         dt(10, 5), dt(10, 5)},
        {"start not a date", true, "31/02/2024", "A data inicial é inválida", false, QDate(), dt(10, 5)},
        {"end empty", false, "", "Informe a data final", false, dt(1, 5), QDate()},
        {"end not a date", false, "99/99/2024", "A data final é inválida", false, dt(1, 5), QDate()},
        {"end before the start", false, "20/04/2024", "A data final não pode ser anterior à data inicial", false,
         dt(1, 5), dt(1, 5)},
        {"a good start", true, "03/05/2024", nullptr, true, dt(3, 5), dt(10, 5)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        abre(dt(1, 5), dt(10, 5));
        ui::Script::clearShown();
        // Typed without the end following: as typed by a paste the flag never saw.
        d->Situacao = QStringLiteral("X");
        (c.inicial ? d->dtInicial : d->dtFinal)->setText(QString::fromUtf8(c.texto));
        d->Situacao.clear();
        const bool ok = c.inicial ? d->dtInicialExit() : d->dtFinalExit();
        EXPECT_EQ(ok, c.valida);
        if (c.mensagem)
            EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.mensagem)});
        else
            EXPECT_TRUE(textos().isEmpty());
        EXPECT_EQ(inicio(), c.inicio);
        EXPECT_EQ(fim(), c.fim);
        if (c.inicio.isValid() && c.inicio == c.fim)
            EXPECT_EQ(n(d->edtIntervaloDias), 1);
        delete d.data();
    }
}

TEST_F(SugestaoDataDialogo, ConfirmHandsTheDatesBackAndRefusesAStartAfterTheEnd)
{
    abre(dt(1, 5), dt(10, 5));
    d->Situacao = QStringLiteral("X");
    d->setData(d->dtInicial, dt(20, 5));
    d->Situacao.clear();
    d->btnGerarPeriodo->click();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("A data inicial não pode ser maior que a data final !")});
    ASSERT_FALSE(d.isNull());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(shell::sugestaoData().DataInicialSugerida, dt(1, 5));

    digita(d->dtInicial, dt(3, 5));
    d->btnGerarPeriodo->click();
    EXPECT_EQ(shell::sugestaoData().DataInicialSugerida, dt(3, 5));
    EXPECT_EQ(shell::sugestaoData().DataFinalSugerida, dt(12, 5));
}

TEST_F(SugestaoDataDialogo, AnEmptyDateGoesBackAsNone)
{
    abre(dt(1, 5), dt(10, 5));
    d->Situacao = QStringLiteral("X");
    d->dtFinal->clear();
    d->Situacao.clear();
    d->btnConfirmar->click();
    EXPECT_EQ(shell::sugestaoData().DataInicialSugerida, dt(1, 5));
    EXPECT_FALSE(shell::sugestaoData().DataFinalSugerida.isValid());
}

TEST_F(SugestaoDataDialogo, CloseGivesTheCallerItsOwnDates)
{
    abre(dt(1, 5), dt(10, 5));
    digita(d->dtInicial, dt(7, 7));
    d->btnFechar->click();
    EXPECT_EQ(shell::sugestaoData().DataInicialSugerida, dt(1, 5));
    EXPECT_EQ(shell::sugestaoData().DataFinalSugerida, dt(10, 5));
}

TEST_F(SugestaoDataDialogo, AReadyMadePeriodConfirmsAtOnce)
{
    abre(dt(1, 5), dt(10, 5));
    d->btnPeriodo[int(shell::PeriodoPronto::Ultimos3MesesFechados)]->click();
    EXPECT_EQ(shell::sugestaoData().DataInicialSugerida, dt(1, 2));
    EXPECT_EQ(shell::sugestaoData().DataFinalSugerida, dt(30, 4));
    EXPECT_TRUE(textos().isEmpty());
}

}  // namespace
