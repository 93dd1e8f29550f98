#include "platform/db/Sql.h"
#include "platform/ui/DataSetModel.h"
#include "reports/forms/UnRelContasPagarReceber.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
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

// A date typed into the receivables dialog's period, as the program starts:
// the initial date blank, the final one today (or a day of a shorter month);
// each entered by Tab or by a click anywhere in the field, then typed with
// or without the separators.
TEST_F(RelatoriosFinanceirosTela, ADateTypedIntoThePeriodIsTheDateTyped)
{
    QAction* receber = mw->acaoMenu(QStringLiteral("Financeiro"),
                                    QStringLiteral("Relatórios de Contas a Pagar e Receber|Relatório de Contas a Receber"));
    ASSERT_NE(receber, nullptr);
    receber->trigger();
    auto* c = ativa<TfrmParRelContasAReceber>();
    ASSERT_NE(c, nullptr);
    struct Caso {
        const char* campo;
        bool clique;
        const char* digitado;
        QDate esperada;
        QDate inicial = {};  // the final date held before, when not today
    } casos[] = {
        {"dtInicial", false, "01122026", QDate(2026, 12, 1)},  {"dtInicial", true, "01/12/2026", QDate(2026, 12, 1)},
        {"dtFinal", true, "01122026", QDate(2026, 12, 1)},     {"dtFinal", false, "31/01/2027", QDate(2027, 1, 31)},
        {"dtFinal", true, "4/3/2026", QDate(2026, 3, 4)},      {"dtReferencia", true, "15032026", QDate(2026, 3, 15)},
        // The day typed over a month without it stays once the month typed after it has it.
        {"dtFinal", true, "31122026", QDate(2026, 12, 31), QDate(2026, 11, 30)},
        {"dtFinal", false, "31/12/2026", QDate(2026, 12, 31), QDate(2026, 11, 30)},
    };
    c->ckbConsiderarDataReferencia->setChecked(true);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.campo) + (caso.clique ? " clicked, " : " by Tab, ") + caso.digitado);
        // Each case on the field as the dialog opens it.
        c->dtInicial->setDate(c->dtInicial->minimumDate());
        c->dtFinal->setDate(caso.inicial.isValid() ? caso.inicial : shared::hoje());
        c->dtReferencia->setDate(shared::hoje());
        auto* campo = c->findChild<QDateEdit*>(QLatin1String(caso.campo));
        ASSERT_NE(campo, nullptr);
        c->lkEmpresa->setFocus();
        QApplication::processEvents();
        auto* linha = campo->findChild<QLineEdit*>();
        if (caso.clique)
            QTest::mouseClick(linha, Qt::LeftButton, {}, QPoint(linha->width() - 4, linha->height() / 2));
        else
            campo->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), campo);
        QTest::keyClicks(campo, QString::fromLatin1(caso.digitado));
        // Leaving the field keeps what was typed.
        QTest::keyClick(campo, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(campo->date().toString(Qt::ISODate).toStdString(), caso.esperada.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(campo->text().toStdString(), caso.esperada.toString(QStringLiteral("dd/MM/yyyy")).toStdString());
    }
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
