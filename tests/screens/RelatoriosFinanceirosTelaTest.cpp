#include "platform/db/Sql.h"
#include "platform/ui/DataSetModel.h"
#include "reports/forms/UnRelContasPagarReceber.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The payables and receivables dialogs on a new installation's database,
// reached from the menu and from the control panel's shortcuts, walked by
// keyboard on the office screen.
class RelatoriosFinanceirosTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("relatorios-financeiros"); }
};

TEST_F(RelatoriosFinanceirosTela, BothDialogsOpenFromTheMenuAndWalkByKeyboard)
{
    const telas::PercursoMenu r =
        percorreMenu({QStringLiteral("Financeiro > Relatórios de Contas a Pagar e Receber > Relatório de Contas a Pagar"),
                      QStringLiteral("Financeiro > Relatórios de Contas a Pagar e Receber > Relatório de Contas a Receber")});
    EXPECT_EQ(r.abertas.size(), 2) << r.aParte.join(QLatin1Char('\n')).toStdString();
    for (const QString& f : r.falhas)
        ADD_FAILURE() << f.toStdString();

    QAction* pagar = mw->acaoMenu(QStringLiteral("Financeiro"),
                                  QStringLiteral("Relatórios de Contas a Pagar e Receber|Relatório de Contas a Pagar"));
    ASSERT_NE(pagar, nullptr);
    pagar->trigger();
    auto* p = ativa<TfrmParRelContasAPagar>();
    ASSERT_NE(p, nullptr);
    for (int aba = 0; aba < p->pc->count(); ++aba) {
        p->pc->setCurrentIndex(aba);
        foto(QStringLiteral("contas-a-pagar-%1").arg(aba + 1));
    }
    p->pc->setCurrentIndex(3);
    percorreComTab(p->chkInformacoes, p->btnConfirmar);
    // Space ticks a box as a click does.
    p->chkHistorico->setFocus();
    QTest::keyClick(p->chkHistorico, Qt::Key_Space);
    EXPECT_TRUE(p->chkHistorico->isChecked());

    QAction* receber = mw->acaoMenu(QStringLiteral("Financeiro"),
                                    QStringLiteral("Relatórios de Contas a Pagar e Receber|Relatório de Contas a Receber"));
    ASSERT_NE(receber, nullptr);
    receber->trigger();
    auto* c = ativa<TfrmParRelContasAReceber>();
    ASSERT_NE(c, nullptr);
    foto("contas-a-receber");
    percorreComTab(c->dtInicial, c->btnConfirmar);
    // A new installation's database: nothing to list, the no-data stop.
    testsupport::mensagens();
    EXPECT_EQ(c->BitBtn1Click(), nullptr);
}

TEST_F(RelatoriosFinanceirosTela, TheControlPanelShortcutsOpenBothDialogs)
{
    testsupport::execute({
        "insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO,"
        " NS_FINANCEIRO, NS_COMPRAS) values (9901, 'Relatório de Contas a Pagar', 'frmParRelContasAPagar', 9901, 1, 1, 1, 1, 1)",
        "insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, NS_COMERCIAL, NS_OPERACIONAL, NS_ADMINISTRATIVO,"
        " NS_FINANCEIRO, NS_COMPRAS) values (9902, 'Relatório de Contas a Receber', 'frmParRelContasAReceber', 9902, 1, 1, 1, 1, 1)",
    });
    shared::mainConnection().IBTransaction.commitRetaining();
    for (const char* opcao : {"Relatório de Contas a Pagar", "Relatório de Contas a Receber"}) {
        mw->PainelControle();
        QApplication::processEvents();
        int linha = -1;
        for (int i = 0; i < mw->modeloFazer->rowCount(); ++i)
            if (mw->modeloFazer->index(i, 0).data().toString() == QString::fromUtf8(opcao))
                linha = i;
        ASSERT_GE(linha, 0) << opcao;
        mw->RxDBGrid1->setCurrentIndex(mw->modeloFazer->index(linha, 0));
        mw->RxDBGrid1CellClick();
        QApplication::processEvents();
        TfrmParRelFinanceiro* t = ativa<TfrmParRelFinanceiro>();
        ASSERT_NE(t, nullptr) << opcao;
        EXPECT_EQ(t->windowTitle(), QString::fromUtf8(opcao));
        EXPECT_EQ(t->lkCredor->currentText(), QStringLiteral("<Todos>"));
        foto(QStringLiteral("atalho-") + t->objectName());
        t->btnFechar->click();
        QApplication::processEvents();
        testsupport::liberaFechadas();
    }
}

}  // namespace
