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

}  // namespace
