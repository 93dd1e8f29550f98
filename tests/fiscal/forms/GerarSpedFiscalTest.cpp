#include "fiscal/UnSpedFiscal.h"
#include "shared/UnDatas.h"
#include "fiscal/forms/FiscalForms.h"
#include "fiscal/forms/UnGerarSpedFiscal.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/forms/ScreenSuite.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Our companies 9801 (the parameters' default, without accountant) and
// 9802.
class GerarSpedFiscal : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("gerar-sped-fiscal"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA)"
            " values (9801, '15', 'J', 'Matriz Ltda', 'MATRIZ', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA)"
            " values (9802, '16', 'J', 'Filial Ltda', 'FILIAL', 'S')",
            "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, CD_PERFIL_EFD) values (9801, 9801, 'A')",
            "update TAB_PARAMETRO set ID_EMPRESA = 9801",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        fiscal::forms::installFiscalForms();
        shared::setDesktopHooks({[this](const QUrl& u) {
                                     abertos << u.toString();
                                     return true;
                                 },
                                 [](const QString&) {}});
        mostra();
    }
    void TearDown() override
    {
        shared::setDesktopHooks({});
        ScreenSuite::TearDown();
    }
    QStringList abertos;
};

TEST_F(GerarSpedFiscal, OpensFromTheMenuWithDefaultsAndStopsAtTheFirstCheck)
{
    QAction* acao = mw->acaoMenu(QStringLiteral("Comércio"),
                                 QStringLiteral("Informações para Contabilidade|Gerar Arquivo SPED Fiscal"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* tela = mw->findChild<TfrmGerarSpedFiscal2*>();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Gerar SPED Fiscal"));
    EXPECT_EQ(tela->lkEmpresa->currentData().toInt(), 9801);
    const auto [inicio, fim] = TfrmGerarSpedFiscal2::PeriodoPadrao(shared::hoje());
    EXPECT_EQ(tela->dtInicial->date(), inicio);
    EXPECT_EQ(tela->dtFinal->date(), fim);

    mw->resize(1366, 768);
    tela->grab().save(pasta + QStringLiteral("/GerarSpedFiscal.png"));
    qInfo("screen: %s", qPrintable(pasta + QStringLiteral("/GerarSpedFiscal.png")));

    // By keyboard: the period, then the company, then Confirmar.
    // (Tab walks a date's day, month and year before leaving it.)
    tela->activateWindow();
    tela->dtInicial->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->dtFinal);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->lkEmpresa);

    platform::ui::Script::clearShown();
    clica(tela->btnConfirmar);
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Faltou informar o Contabilista nas Informações para EFD desta empresa, com Nome, CPF e CRC.")});
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(GerarSpedFiscal, PeriodIsTheMonthThirtyDaysBack)
{
    EXPECT_EQ(TfrmGerarSpedFiscal2::PeriodoPadrao(QDate(2025, 3, 31)), std::make_pair(QDate(2025, 3, 1), QDate(2025, 3, 31)));
    EXPECT_EQ(TfrmGerarSpedFiscal2::PeriodoPadrao(QDate(2025, 3, 30)), std::make_pair(QDate(2025, 2, 1), QDate(2025, 2, 28)));
}

}  // namespace
