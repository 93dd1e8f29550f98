#include "shared/forms/UnProgressoForm.h"
#include "shared/UnProgressoGeral.h"
#include "shared/forms/UnProgressoGeralForm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The four routines and the reference of one of the two progress windows, so
// every test runs against both.
struct Window {
    const char* name;
    void (*mostra)();
    void (*inicia)(const QString&, const QString&, const QString&, int, int);
    void (*incrementa)();
    void (*fecha)();
    shared::ProgressWindow* (*current)();
};

const Window kWindows[] = {
    {"frmProgresso", MostraProgresso, IniciaProgresso, IncrementaProgresso, FechaProgresso,
     []() -> shared::ProgressWindow* { return frmProgresso(); }},
    {"frmProgressoGeral", MostraProgressoGeral, IniciaProgressoGeral, IncrementaProgressoGeral, FechaProgressoGeral,
     []() -> shared::ProgressWindow* { return frmProgressoGeral(); }},
};

// Runs the frees the event loop would run after a close.
void flushDeletesProgresso()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int liveWindowsNamed(const QString& name)
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name)
            ++count;
    return count;
}

class UnProgressoTest : public ::testing::TestWithParam<Window> {
protected:
    void TearDown() override
    {
        FechaProgresso();
        FechaProgressoGeral();
        flushDeletesProgresso();
    }
    const Window& w() const { return GetParam(); }
};

TEST_P(UnProgressoTest, MostraShowsANonModalWindowWithItsLayout)
{
    ASSERT_EQ(w().current(), nullptr);
    w().mostra();
    shared::ProgressWindow* window = w().current();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(window->metaObject()->className(), QByteArray("T").append(w().name).constData());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    EXPECT_EQ(window->windowTitle(), QString::fromLatin1(w().name));
    EXPECT_EQ(window->size(), QSize(330, 96));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window->frameGeometry().center(), window->screen()->availableGeometry().center());

    EXPECT_EQ(window->lblTitulo->geometry(), QRect(18, 16, 297, 13));
    EXPECT_EQ(window->ggProgresso->geometry(), QRect(18, 38, 297, 20));
    EXPECT_EQ(window->lblRodape->geometry(), QRect(18, 72, 297, 13));
    EXPECT_EQ(window->ggProgresso->progress(), 0);
    EXPECT_EQ(window->findChild<shared::Gauge*>("ggProgresso"), window->ggProgresso);
}

// Each row sets the window up once for an earlier stage (stepped a few
// times), then for the stage under test.
struct SetUpCase {
    const char* name;
    int earlierMin, earlierMax, earlierSteps;
    int min, max;
    int expectedProgress;
};

const SetUpCase kSetUps[] = {
    {"fresh_range_starts_at_zero", 0, 100, 0, 0, 10, 0},
    {"minimum_one_raises_progress_to_one", 0, 100, 0, 1, 250, 1},
    {"second_phase_restarts_at_zero", 0, 7, 7, 0, 1200, 0},
    {"range_wholly_above_the_earlier", 0, 5, 3, 100, 200, 100},
    {"range_wholly_below_the_earlier", 100, 200, 50, 0, 3, 0},
    {"narrower_range_after_a_full_gauge", 1, 1000, 999, 1, 4, 1},
    {"negative_minimum", 0, 10, 4, -5, 5, 0},
    {"empty_range", 0, 10, 2, 7, 7, 7},
};

TEST_P(UnProgressoTest, IniciaPutsTextsAndRangeIntoTheirWidgets)
{
    for (const SetUpCase& row : kSetUps) {
        SCOPED_TRACE(row.name);
        w().mostra();
        w().inicia("Aguarde ...", "Etapa anterior", "", row.earlierMin, row.earlierMax);
        for (int i = 0; i < row.earlierSteps; ++i)
            w().incrementa();

        w().inicia("Aguarde ...", "Gerando Registro K200...", "Aguarde o processamento...", row.min, row.max);
        shared::ProgressWindow* window = w().current();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), "Aguarde ...");
        EXPECT_EQ(window->lblTitulo->text(), "Gerando Registro K200...");
        EXPECT_EQ(window->lblRodape->text(), "Aguarde o processamento...");
        EXPECT_EQ(window->ggProgresso->minValue(), row.min);
        EXPECT_EQ(window->ggProgresso->maxValue(), row.max);
        EXPECT_EQ(window->ggProgresso->progress(), row.expectedProgress);
        w().fecha();
    }
}

TEST_P(UnProgressoTest, IniciaRefusesAnInvertedOrNegativeRange)
{
    struct Case {
        const char* name;
        int min, max;
    };
    const Case cases[] = {
        {"minimum_above_maximum", 5, 3},
        {"negative_maximum", 0, -1},
        {"both_negative", -5, -1},
    };
    w().mostra();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        w().inicia("Aguarde ...", "antes", "", 0, 50);
        EXPECT_THROW(w().inicia("Aguarde ...", "Titulo", "Rodape", row.min, row.max), std::out_of_range);
        // The window stays usable: a valid range is taken afterwards.
        ASSERT_NE(w().current(), nullptr);
        EXPECT_EQ(w().current()->lblTitulo->text(), "Titulo");
        w().inicia("Aguarde ...", "depois", "", 2, 9);
        EXPECT_EQ(w().current()->ggProgresso->minValue(), 2);
        EXPECT_EQ(w().current()->ggProgresso->maxValue(), 9);
        EXPECT_EQ(w().current()->ggProgresso->progress(), 2);
    }
}

TEST_P(UnProgressoTest, IncrementaStepsByOneAndStopsAtTheMaximum)
{
    struct Case {
        const char* name;
        int min, max;
        std::vector<int> progressAfterEachStep;
    };
    const Case cases[] = {
        {"from_minimum_one", 1, 3, {2, 3, 3, 3}},
        {"from_zero", 0, 2, {1, 2, 2}},
        {"empty_range_stays_put", 0, 0, {0, 0}},
        {"at_the_largest_integer", INT_MAX - 1, INT_MAX, {INT_MAX, INT_MAX}},
    };
    w().mostra();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        w().inicia("c", "t", "r", row.min, row.max);
        for (int expected : row.progressAfterEachStep) {
            w().incrementa();
            EXPECT_EQ(w().current()->ggProgresso->progress(), expected);
        }
        EXPECT_EQ(w().current()->ggProgresso->maxValue(), row.max);
    }
    w().inicia("c", "t", "r", 0, 4);
    w().incrementa();
    EXPECT_EQ(w().current()->ggProgresso->percentDone(), 25);
}

TEST_P(UnProgressoTest, FechaFreesTheWindowAndCanBeRepeated)
{
    w().mostra();
    QPointer<shared::ProgressWindow> window = w().current();
    w().fecha();
    EXPECT_EQ(w().current(), nullptr);
    ASSERT_FALSE(window.isNull());  // freed by the event loop, not inside the close
    EXPECT_FALSE(window->isVisible());
    flushDeletesProgresso();
    EXPECT_TRUE(window.isNull());

    // A process's clean-up that runs twice, or steps after the close.
    w().fecha();
    w().incrementa();
    w().inicia("c", "t", "r", 0, 10);
    w().fecha();
    EXPECT_EQ(w().current(), nullptr);
    EXPECT_EQ(liveWindowsNamed(w().name), 0);
}

TEST_P(UnProgressoTest, UserClosingTheWindowMidProcessIsHarmless)
{
    w().mostra();
    w().inicia("Aguarde ...", "Processando", "", 1, 10);
    QPointer<shared::ProgressWindow> window = w().current();
    for (int record = 1; record <= 10; ++record) {
        if (record == 4) {
            window->close();  // the close button of the title bar
            EXPECT_EQ(w().current(), nullptr);
        }
        if (record == 6)
            flushDeletesProgresso();  // the window may be freed while the process still runs
        w().incrementa();
        if (record == 7)
            w().inicia("Aguarde ...", "Segunda etapa", "", 0, 5);
    }
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(w().current(), nullptr);
    w().fecha();

    // The next process gets a fresh window.
    w().mostra();
    ASSERT_NE(w().current(), nullptr);
    EXPECT_EQ(w().current()->windowTitle(), QString::fromLatin1(w().name));
    EXPECT_EQ(w().current()->ggProgresso->progress(), 0);
    EXPECT_TRUE(w().current()->isVisible());
}

TEST_P(UnProgressoTest, MostraAgainReplacesTheShownWindow)
{
    w().mostra();
    w().inicia("Primeiro", "t", "r", 0, 10);
    QPointer<shared::ProgressWindow> first = w().current();
    w().mostra();
    QPointer<shared::ProgressWindow> second = w().current();
    ASSERT_NE(second.data(), nullptr);
    EXPECT_NE(second.data(), first.data());
    EXPECT_EQ(second->windowTitle(), QString::fromLatin1(w().name));
    flushDeletesProgresso();
    EXPECT_TRUE(first.isNull());  // nothing is left on screen with no way to close it
    EXPECT_EQ(liveWindowsNamed(w().name), 1);

    w().incrementa();
    EXPECT_EQ(second->ggProgresso->progress(), 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, UnProgressoTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<Window>& info) { return std::string(info.param.name); });

TEST(UnProgressoTwoWindows, BothWindowsRunSideBySideIndependently)
{
    MostraProgresso();
    MostraProgressoGeral();
    IniciaProgresso("Exportando", "Pessoas", "", 0, 10);
    IniciaProgressoGeral("Relatorio", "Linhas", "", 0, 7);
    IncrementaProgresso();
    IncrementaProgresso();
    IncrementaProgressoGeral();
    ASSERT_NE(frmProgresso(), nullptr);
    ASSERT_NE(frmProgressoGeral(), nullptr);
    EXPECT_NE(static_cast<QWidget*>(frmProgresso()), static_cast<QWidget*>(frmProgressoGeral()));
    EXPECT_EQ(frmProgresso()->ggProgresso->progress(), 2);
    EXPECT_EQ(frmProgressoGeral()->ggProgresso->progress(), 1);
    EXPECT_EQ(frmProgresso()->windowTitle(), "Exportando");
    EXPECT_EQ(frmProgressoGeral()->windowTitle(), "Relatorio");

    FechaProgressoGeral();
    EXPECT_EQ(frmProgressoGeral(), nullptr);
    ASSERT_NE(frmProgresso(), nullptr);
    EXPECT_TRUE(frmProgresso()->isVisible());
    IncrementaProgresso();
    EXPECT_EQ(frmProgresso()->ggProgresso->progress(), 3);
    FechaProgresso();
    flushDeletesProgresso();
    EXPECT_EQ(frmProgresso(), nullptr);
}

}  // namespace
