#include "platform/ui/ReportPreview.h"
#include "reports/forms/UnRelContasCorrentes.h"
#include "reports/forms/UnRelFluxoCaixaPrevisto.h"
#include "screens/Programa.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The current-account reports and the forecast cash flow on a new
// installation's database, reached from the menu and walked by keyboard on
// the office screen.
class RelatoriosContasCorrentesTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("relatorios-contas-correntes"); }

    // The confirm button pressed by keyboard: the messages it showed.
    static QStringList confirmaPorTeclado(QPushButton* botao)
    {
        platform::ui::Script::clearShown();
        QTest::keyClick(botao, Qt::Key_Space);
        QApplication::processEvents();
        return testsupport::mensagens();
    }

    void fecha(TfrmParametroRelatorio* t)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::ui::ReportPreview*>(w))
                delete w;
        // The main window is the active one again once the preview goes.
        mw->activateWindow();
        QApplication::processEvents();
        t->btnFechar->click();
        QApplication::processEvents();
        testsupport::liberaFechadas();
    }
};

TEST_F(RelatoriosContasCorrentesTela, EachDialogOpensFromTheMenuAndWalksByKeyboard)
{
    const telas::PercursoMenu r = percorreMenu({QStringLiteral("Contas Correntes > Relatório de Extrato de Contas Correntes"),
                                                QStringLiteral("Contas Correntes > Relatório de Movimentos de Contas Correntes"),
                                                QStringLiteral("Contas Correntes > Relatório de Saldo das Contas Correntes"),
                                                QStringLiteral("Contas Correntes > Relatório de Movimentos por Motivo"),
                                                QStringLiteral("Financeiro > Relatórios de Contas a Pagar e Receber > Relatório de Fluxo de Caixa")});
    EXPECT_EQ(r.abertas.size(), 5) << r.aParte.join(QLatin1Char('\n')).toStdString();
    for (const QString& f : r.falhas)
        ADD_FAILURE() << f.toStdString();

    const QString semDados = QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.");
    const auto menu = [this](const char* raiz, const char* entrada) {
        QAction* a = mw->acaoMenu(QString::fromUtf8(raiz), QString::fromUtf8(entrada));
        EXPECT_NE(a, nullptr) << entrada;
        if (a)
            a->trigger();
    };

    // The statement: no account on a new installation, the refusal.
    menu("Contas Correntes", "Relatório de Extrato de Contas Correntes");
    auto* extrato = ativa<TfrmParRelExtratoContaCorrente>();
    ASSERT_NE(extrato, nullptr);
    EXPECT_EQ(extrato->windowTitle(), QStringLiteral("Relatório de Extrato de Contas Correntes"));
    foto(QStringLiteral("extrato-conta-corrente"));
    percorreComTab(extrato->LK_Conta, extrato->btnConfirmar);
    EXPECT_EQ(confirmaPorTeclado(extrato->btnConfirmar), QStringList{QStringLiteral("Informe a Conta Corrente!")});
    EXPECT_EQ(confirmaPorTeclado(extrato->btnGerarPlanilha), QStringList{QStringLiteral("Informe a Conta Corrente!")});
    fecha(extrato);

    menu("Contas Correntes", "Relatório de Movimentos de Contas Correntes");
    auto* movimentos = ativa<TfrmParRelMovimentoContaCorrente>();
    ASSERT_NE(movimentos, nullptr);
    EXPECT_EQ(movimentos->windowTitle(), QStringLiteral("Relatório de Movimentos de Conta Corrente"));
    foto(QStringLiteral("movimentos-conta-corrente"));
    percorreComTab(movimentos->LK_Conta, movimentos->btnConfirmar);
    EXPECT_EQ(confirmaPorTeclado(movimentos->btnConfirmar), QStringList{QStringLiteral("Informe a Conta Corrente!")});
    fecha(movimentos);

    // The balances: no account yet, an empty list with zero totals.
    menu("Contas Correntes", "Relatório de Saldo das Contas Correntes");
    auto* saldos = ativa<TfrmParRelSaldoContaCorrentes>();
    ASSERT_NE(saldos, nullptr);
    EXPECT_EQ(saldos->windowTitle(), QStringLiteral("Relatório de Saldo das Contas Correntes"));
    foto(QStringLiteral("saldo-contas-correntes"));
    percorreComTab(saldos->edtDtReferencia, saldos->btnConfirmar);
    EXPECT_TRUE(confirmaPorTeclado(saldos->btnConfirmar).isEmpty());
    EXPECT_NE(ativa<platform::ui::ReportPreview>(), nullptr);
    fecha(saldos);

    menu("Contas Correntes", "Relatório de Movimentos por Motivo");
    auto* motivo = ativa<TfrmParRelMovCC_P_Motivo>();
    ASSERT_NE(motivo, nullptr);
    EXPECT_EQ(motivo->windowTitle(), QStringLiteral("Relatório de Movimentos por Motivo"));
    foto(QStringLiteral("movimentos-por-motivo"));
    percorreComTab(motivo->RxDbLkpContaCorrente, motivo->btnConfirmar);
    EXPECT_EQ(confirmaPorTeclado(motivo->btnConfirmar), QStringList{QStringLiteral("Informe a Conta Corrente.")});
    fecha(motivo);

    // The forecast: nothing open on a new installation, the no-data stop;
    // Space marks a situation of the grid.
    menu("Financeiro", "Relatórios de Contas a Pagar e Receber|Relatório de Fluxo de Caixa");
    auto* fluxo = ativa<TfrmParRelFluxoCaixaPrevisto>();
    ASSERT_NE(fluxo, nullptr);
    EXPECT_EQ(fluxo->windowTitle(), QStringLiteral("Relatório de Fluxo de Caixa"));
    foto(QStringLiteral("fluxo-caixa-previsto"));
    percorreComTab(fluxo->dtInicial, fluxo->btnConfirmar);
    if (fluxo->DBGrid1->rowCount() > 0) {
        fluxo->DBGrid1->setFocus();
        fluxo->DBGrid1->setCurrentCell(0, 0);
        QTest::keyClick(fluxo->DBGrid1, Qt::Key_Space);
        EXPECT_EQ(fluxo->opcoes().ignorar.size(), 1);
    }
    EXPECT_EQ(confirmaPorTeclado(fluxo->btnConfirmar), QStringList{semDados});
    fecha(fluxo);
}

}  // namespace
