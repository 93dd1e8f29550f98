#include "data/UnDmDezeridi.h"
#include "finance/UnRegrasPagamento.h"
#include "finance/forms/FinanceForms.h"
#include "finance/forms/UnCadastroPlanosPagamento.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The register as a user types into it: a new plan from the menu.
class PlanosPagamentoTela : public testsupport::ScreenSuite {
protected:
    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({QStringLiteral("delete from TAB_PLANO_PAGTO")});
        shared::mainConnection().IBTransaction.commit();
        DmDezeridi = new TDmDezeridi;
        finance::InstalaRegrasPagamento(*DmDezeridi);
        finance::forms::installFinanceForms();
        mostra();
        mw->resize(1366, 768);
    }

    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete DmDezeridi;
        DmDezeridi = nullptr;
        shared::mainConnection().IBTransaction.rollback();
    }

    static void digita(QLineEdit* ed, const QString& texto)
    {
        ed->setFocus();
        ed->selectAll();
        QTest::keyClicks(ed, texto);
        emit ed->editingFinished();
        QApplication::processEvents();
    }
};

TEST_F(PlanosPagamentoTela, DiasSugeridosNotaDa25ParcelaEParcelasInvalidas)
{
    auto* f = qobject_cast<TfrmCadastroPlanosPagamento*>(abre(QStringLiteral("TfrmCadastroPlanosPagamento"), "INC"));
    ASSERT_NE(f, nullptr);
    digita(f->dbNome, QStringLiteral("30/60/90"));
    digita(f->dbParcelas, QStringLiteral("3"));
    EXPECT_TRUE(f->dbDias[3]->isEnabled());
    EXPECT_FALSE(f->dbDias[4]->isEnabled());
    digita(f->dbDias[1], QStringLiteral("30"));
    EXPECT_EQ(f->dbDias[2]->text(), QStringLiteral("30"));  // day 1 again
    digita(f->dbDias[2], QStringLiteral("60"));
    EXPECT_EQ(f->dbDias[3]->text(), QStringLiteral("90"));

    // Thirty installments: the days step on and the note follows days 23 and 24.
    digita(f->dbParcelas, QStringLiteral("30"));
    for (int k = 3; k <= 23; ++k)
        digita(f->dbDias[std::size_t(k)], f->dbDias[std::size_t(k)]->text());
    EXPECT_EQ(f->dbDias[24]->text(), QStringLiteral("720"));
    EXPECT_EQ(f->lblInfoParcelas->text(),
              QStringLiteral("A partir da 25ª parcela o intervalo entre as parcelas será de 30 dias, equivalente à diferença entre as"
                             " parcelas 23 e 24."));

    // Back to two: the days past it go to 0 and off.
    digita(f->dbParcelas, QStringLiteral("2"));
    EXPECT_EQ(f->dbDias[3]->text(), QStringLiteral("0"));
    EXPECT_FALSE(f->dbDias[3]->isEnabled());
    EXPECT_TRUE(f->lblInfoParcelas->text().isEmpty());

    f->dbParcelas->setFocus();
    f->dbParcelas->selectAll();
    QTest::keyClicks(f->dbParcelas, QStringLiteral("0"));
    QApplication::processEvents();
    ASSERT_FALSE(platform::ui::Script::shown().empty());
    EXPECT_EQ(platform::ui::Script::shown().back().text, QStringLiteral("Quantidade de parcelas invalida"));
}

// The days typed by keyboard: Tab or a click into a day box selects what it
// holds (the day proposed from the ones before), so the digits typed
// replace it; a day below the one before is refused at saving with the
// installment named and the focus on its box, and the plan saved once the
// day is mended.
TEST_F(PlanosPagamentoTela, TypedDaysReplaceTheProposedOnesAndADayOutOfOrderIsRefused)
{
    auto* f = qobject_cast<TfrmCadastroPlanosPagamento*>(abre(QStringLiteral("TfrmCadastroPlanosPagamento"), "INC"));
    ASSERT_NE(f, nullptr);
    const auto tab = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    };
    const auto escreve = [](const QString& texto) {
        QTest::keyClicks(QApplication::focusWidget(), texto);
        QApplication::processEvents();
    };
    f->dbNome->setFocus();
    escreve(QStringLiteral("30/60/90"));
    f->dbParcelas->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    escreve(QStringLiteral("3"));
    f->dbDias[1]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    escreve(QStringLiteral("30"));
    tab();
    ASSERT_EQ(QApplication::focusWidget(), f->dbDias[2]);
    // Day 2 proposed as day 1, and replaced by what is typed.
    escreve(QStringLiteral("60"));
    EXPECT_EQ(f->dbDias[2]->text(), QStringLiteral("60"));
    tab();
    ASSERT_EQ(QApplication::focusWidget(), f->dbDias[3]);
    EXPECT_EQ(f->dbDias[3]->text(), QStringLiteral("90"));
    // A click into the box selects the proposal as well.
    f->dbNome->setFocus();
    QApplication::processEvents();
    QTest::mouseClick(f->dbDias[3], Qt::LeftButton, {}, QPoint(4, f->dbDias[3]->height() / 2));
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f->dbDias[3]);
    escreve(QStringLiteral("45"));
    EXPECT_EQ(f->dbDias[3]->text(), QStringLiteral("45"));
    // A sign is no day.
    f->dbDias[3]->selectAll();
    escreve(QStringLiteral("-5"));
    EXPECT_EQ(f->dbDias[3]->text(), QStringLiteral("5"));
    f->dbDias[3]->selectAll();
    escreve(QStringLiteral("45"));

    platform::ui::Script::clearShown();
    QTest::keyClick(f->dbDias[3], Qt::Key_F3);
    testsupport::esperaCliques();
    QApplication::processEvents();
    ASSERT_FALSE(platform::ui::Script::shown().empty());
    EXPECT_EQ(platform::ui::Script::shown().back().text, QStringLiteral("O prazo da 3ª parcela não pode ser menor que a 2ª parcela."));
    EXPECT_EQ(QApplication::focusWidget(), f->dbDias[3]);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from TAB_PLANO_PAGTO")), QStringLiteral("0"));

    escreve(QStringLiteral("90"));
    EXPECT_EQ(f->dbDias[3]->text(), QStringLiteral("90"));
    platform::ui::Script::clearShown();
    QTest::keyClick(f->dbDias[3], Qt::Key_F3);
    testsupport::esperaCliques();
    QApplication::processEvents();
    EXPECT_TRUE(platform::ui::Script::shown().empty()) << platform::ui::Script::shown().back().text.toStdString();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select QT_PRAZO1 || '/' || QT_PRAZO2 || '/' || QT_PRAZO3 from TAB_PLANO_PAGTO"
                                                 " where NM_PLANO_PAGTO = '30/60/90'")),
              QStringLiteral("30/60/90"));
}

}  // namespace
