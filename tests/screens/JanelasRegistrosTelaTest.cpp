#include "screens/Programa.h"

#include "support/TestDatabase.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "shell/forms/UnCadastroPadrao.h"

#include <QAbstractItemModel>
#include <QDateEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class JanelasRegistrosTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("janelas-registros"); }
    bool bancoPorCaso() const override { return true; }

    QWidget* abreMenu(const QString& menu, const QString& caminho)
    {
        QAction* acao = mw->acaoMenu(menu, caminho);
        EXPECT_NE(acao, nullptr) << caminho.toStdString();
        if (!acao)
            return nullptr;
        acao->trigger();
        QApplication::processEvents();
        return mw->ActiveMDIChild();
    }

    // The sub-windows the MDI area still shows.
    int janelasVisiveis() const
    {
        int n = 0;
        for (QMdiSubWindow* sub : mw->mdiArea->subWindowList())
            if (sub->isVisible())
                ++n;
        return n;
    }
};

// Closing the last register hides the record toolbar and leaves no empty
// frame behind.
TEST_F(JanelasRegistrosTela, ClosingTheLastRegisterLeavesNothingBehind)
{
    QWidget* tela = abreMenu(QStringLiteral("Pessoas"), QStringLiteral("Pessoas"));
    ASSERT_NE(tela, nullptr);
    foto(QStringLiteral("pessoas"));

    // Closed, the last window takes the toolbar and its frame with it.
    QTest::keyClick(tela, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(janelasVisiveis(), 0);
    EXPECT_FALSE(mw->bttIncluir->isVisible());
    EXPECT_FALSE(mw->bttSalvar->isVisible());
    EXPECT_FALSE(mw->bttFicha->isVisible());
    foto(QStringLiteral("pessoas-fechada"));
}

// An empty date of a report's parameters takes the digits typed.
TEST_F(JanelasRegistrosTela, AnEmptyReportDateTakesTheDigitsTyped)
{
    QWidget* tela = abreMenu(QStringLiteral("Comércio"), QStringLiteral("Relatórios|Planilha de Operações Comerciais"));
    ASSERT_NE(tela, nullptr);
    auto* inicial = tela->findChild<QDateEdit*>(QStringLiteral("dtInicial"));
    auto* apaga = tela->findChild<QAbstractButton*>(QStringLiteral("btnApagarPeriodoEmissao"));
    ASSERT_NE(inicial, nullptr);
    ASSERT_NE(apaga, nullptr);
    apaga->click();
    ASSERT_EQ(inicial->date(), inicial->minimumDate()) << "the period is empty";
    inicial->setFocus();
    QTest::keyClicks(inicial, QStringLiteral("01032026"));
    EXPECT_EQ(inicial->date(), QDate(2026, 3, 1));
    foto(QStringLiteral("data-digitada"));
}

}  // namespace
