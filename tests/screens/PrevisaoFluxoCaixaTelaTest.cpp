#include "finance/forms/UnPrevisaoFluxoCaixa.h"
#include "shared/UnDatas.h"
#include "finance/forms/UnSaldoContasCorrentes.h"
#include "platform/core/Messages.h"
#include "screens/Programa.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The account balances and the cash-flow forecast, each opened from the
// menu on a database made as a new installation makes it and driven by
// keyboard on the office screen.
class PrevisaoFluxoCaixaTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("previsao-fluxo-caixa-tela"); }
    // Each case on a database of its own: the accounts, motives and
    // schedules a case commits change the grids and lists another walks.
    bool bancoPorCaso() const override { return true; }

    static void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, k, m);
        QApplication::processEvents();
    }

    template <class Tela>
    Tela* abre(const QString& menu, const QString& caminho)
    {
        QAction* acao = mw->acaoMenu(menu, caminho);
        EXPECT_NE(acao, nullptr) << caminho.toStdString();
        if (!acao)
            return nullptr;
        acao->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        auto* tela = dynamic_cast<Tela*>(mw->ActiveMDIChild());
        EXPECT_NE(tela, nullptr) << caminho.toStdString() << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
        return tela;
    }

    // Tabs from the current focus up to the widget (at most n keys).
    bool tabAte(QWidget* w, int n = 30)
    {
        for (int i = 0; i < n && QApplication::focusWidget() != w; ++i)
            tecla(Qt::Key_Tab);
        return QApplication::focusWidget() == w;
    }

    void fecha(QWidget* tela)
    {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget()))
            sub->close();
        else
            tela->close();
        testsupport::liberaFechadas();
        QApplication::processEvents();
    }
};

TEST_F(PrevisaoFluxoCaixaTela, SaldosDasContasPeloTeclado)
{
    auto* consulta = abre<TfrmConsultaSaldoContasCorrentes>(QStringLiteral("Contas Correntes"),
                                                            QStringLiteral("Consulta Saldo das Contas Correntes"));
    ASSERT_NE(consulta, nullptr);
    // The two screens count different things, and each says which.
    ASSERT_NE(consulta->lblBase, nullptr);
    EXPECT_TRUE(consulta->lblBase->isVisible());
    EXPECT_TRUE(consulta->lblBase->text().startsWith(QStringLiteral("Saldos pelos Movimentos de Conta Corrente")));
    EXPECT_EQ(consulta->DateEdit1->date(), shared::hoje());
    consulta->DateEdit1->setFocus();
    ASSERT_TRUE(tabAte(consulta->BitBtn1));
    platform::ui::Script::clearShown();
    tecla(Qt::Key_Space);
    testsupport::esperaCliques();
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(consulta->CurrencyEdit[0][0]->text(), QStringLiteral("0"));
    EXPECT_EQ(consulta->CurrencyEdit[1][0]->text(), consulta->CurrencyEdit[2][0]->text());
    foto(QStringLiteral("consulta-saldo-contas-correntes"));
    fecha(consulta);

    auto* saldo = abre<TfrmPesquisaSaldoContaCorrente>(QStringLiteral("Financeiro"), QStringLiteral("Saldo das Contas Correntes"));
    ASSERT_NE(saldo, nullptr);
    ASSERT_NE(saldo->lblBase, nullptr);
    EXPECT_TRUE(saldo->lblBase->isVisible());
    EXPECT_TRUE(saldo->lblBase->text().startsWith(QStringLiteral("Saldos pelas baixas das contas a pagar e a receber")));
    EXPECT_FALSE(saldo->lblObjetivoSaldo->isVisible());
    saldo->dtReferencia->setFocus();
    ASSERT_TRUE(tabAte(saldo->ceObjetivoSaldo, 40));
    QTest::keyClicks(saldo->ceObjetivoSaldo, QStringLiteral("1000,00"));
    saldo->ceObjetivoSaldo->selectAll();
    QTest::keyClicks(saldo->ceObjetivoSaldo, QStringLiteral("1000,00"));
    tecla(Qt::Key_Tab);
    // Nothing ticked: the whole objective is missing.
    EXPECT_TRUE(saldo->lblObjetivoSaldo->isVisible());
    EXPECT_EQ(saldo->lblObjetivoSaldo->text(), QStringLiteral("Falta: 1.000,00"));
    foto(QStringLiteral("saldo-contas-correntes"));
    fecha(saldo);
}

// An account with movements and settled titles: ticked and unticked by
// Space in the grid, all inverted with Alt+I.
TEST_F(PrevisaoFluxoCaixaTela, ContasMarcadasPeloTeclado)
{
    {
        testsupport::OutraEstacao estacao(databasePath());
        estacao.exec(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9101, 'Matriz', "
                                    "'MATRIZ', 'S')"));
        estacao.exec(QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (9101, 'Banco A', 9101)"));
        estacao.exec(QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (9102, 'Caixa', 9101)"));
        estacao.exec(QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (9101, "
                                    "'Deposito', 2)"));
        estacao.exec(QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, DT_EXTRATO, ID_MOTIVO_CONTA, "
                                    "ID_TP_MOV_CONTA, VL_MOVIMENTO) values (9101, 9101, current_date - 1, current_date - 1, 9101, 2, 750)"));
    }
    auto* consulta = abre<TfrmConsultaSaldoContasCorrentes>(QStringLiteral("Contas Correntes"),
                                                            QStringLiteral("Consulta Saldo das Contas Correntes"));
    ASSERT_NE(consulta, nullptr);
    consulta->DateEdit1->setFocus();
    ASSERT_TRUE(tabAte(consulta->BitBtn1));
    tecla(Qt::Key_Space);
    testsupport::esperaCliques();
    ASSERT_EQ(consulta->mmTable.size(), 2u);
    EXPECT_EQ(consulta->CurrencyEdit[2][1]->text(), QStringLiteral("750,00"));
    // Into the grid, on to the last column of the first row.
    ASSERT_TRUE(tabAte(consulta->DBGrid1));
    tecla(Qt::Key_End);
    tecla(Qt::Key_Space);
    EXPECT_EQ(consulta->CurrencyEdit[0][0]->text(), QStringLiteral("1"));
    EXPECT_EQ(consulta->CurrencyEdit[0][1]->text(), QStringLiteral("750,00"));
    EXPECT_EQ(consulta->CurrencyEdit[1][1]->text(), QStringLiteral("0,00"));
    foto(QStringLiteral("consulta-saldo-contas-correntes-marcada"));
    tecla(Qt::Key_Space);
    EXPECT_EQ(consulta->CurrencyEdit[0][0]->text(), QStringLiteral("0"));
    EXPECT_EQ(consulta->CurrencyEdit[1][1]->text(), QStringLiteral("750,00"));
    fecha(consulta);

    auto* saldo = abre<TfrmPesquisaSaldoContaCorrente>(QStringLiteral("Financeiro"), QStringLiteral("Saldo das Contas Correntes"));
    ASSERT_NE(saldo, nullptr);
    ASSERT_EQ(saldo->cdsContaCorrente.size(), 2u);
    EXPECT_EQ(saldo->ceResumo[2][1]->text(), QStringLiteral("0,00"));  // no settled titles
    EXPECT_EQ(saldo->lblNomeContaCorrente->text(), QStringLiteral("Nome: Banco A"));
    saldo->DBGrid1->setFocus();
    tecla(Qt::Key_I, Qt::AltModifier);
    testsupport::esperaCliques();
    EXPECT_EQ(saldo->ceResumo[0][0]->text(), QStringLiteral("2"));
    EXPECT_EQ(saldo->ceResumo[1][0]->text(), QStringLiteral("0"));
    foto(QStringLiteral("saldo-contas-correntes-invertida"));
    fecha(saldo);
}

TEST_F(PrevisaoFluxoCaixaTela, PrevisaoDoFluxoDeCaixaPeloTeclado)
{
    const QString menu = QStringLiteral("Financeiro");
    auto* programadas = abre<TfrmDespesasProgramadas>(menu, QStringLiteral("Previsão do Fluxo de Caixa|Despesas Programadas"));
    ASSERT_NE(programadas, nullptr);
    foto(QStringLiteral("despesas-programadas"));
    fecha(programadas);

    auto* despesas = abre<TfrmGerarDespesasProgramadas>(menu, QStringLiteral("Previsão do Fluxo de Caixa|Geração das Despesas Previstas"));
    ASSERT_NE(despesas, nullptr);
    EXPECT_EQ(despesas->lkEmpresa->currentText(), QStringLiteral("<Todos>"));
    despesas->lkEmpresa->setFocus();
    foto(QStringLiteral("gerar-despesas-previstas"));
    ASSERT_TRUE(tabAte(despesas->btnConfirmar));
    platform::ui::Script::clearShown();
    tecla(Qt::Key_Space);
    testsupport::esperaCliques();
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("As despesas previstas foram geradas com sucesso.")});
    fecha(despesas);

    auto* prazos = abre<TfrmCalcularPrazoFaturamento>(menu, QStringLiteral("Previsão do Fluxo de Caixa|Calcular Prazos de Faturamento"));
    ASSERT_NE(prazos, nullptr);
    prazos->lkEmpresa->setFocus();
    foto(QStringLiteral("calcular-prazos-faturamento"));
    ASSERT_TRUE(tabAte(prazos->btnConfirmar));
    platform::ui::Script::clearShown();
    tecla(Qt::Key_Space);
    testsupport::esperaCliques();
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Peocessamento executado com sucesso")});
    fecha(prazos);

    auto* consulta = abre<TfrmConsultarPrazoFaturamento>(menu, QStringLiteral("Previsão do Fluxo de Caixa|Prazos de Faturamento"));
    ASSERT_NE(consulta, nullptr);
    foto(QStringLiteral("prazos-faturamento"));
    fecha(consulta);

    auto* receitas = abre<TfrmGerarReceitasPrevistas>(menu, QStringLiteral("Previsão do Fluxo de Caixa|Geração das Receitas Previstas"));
    ASSERT_NE(receitas, nullptr);
    receitas->lkEmpresa->setFocus();
    foto(QStringLiteral("gerar-receitas-previstas"));
    ASSERT_TRUE(tabAte(receitas->btnConfirmar));
    platform::ui::Script::clearShown();
    tecla(Qt::Key_Space);
    testsupport::esperaCliques();
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe o Motivo do Movimento Financeiro")});
    if (receitas->lkMotivoMovimento->count() > 1) {
        receitas->lkMotivoMovimento->setFocus();
        tecla(Qt::Key_Down);
        ASSERT_TRUE(tabAte(receitas->btnConfirmar));
        platform::ui::Script::clearShown();
        tecla(Qt::Key_Space);
        testsupport::esperaCliques();
        EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Processamento concluído com sucesso!")});
    }
    fecha(receitas);
}

// A schedule typed into the register and saved with F3, then generated
// from the generation dialog: the forecast row is in the table.
TEST_F(PrevisaoFluxoCaixaTela, DespesaProgramadaCadastradaEGeradaPeloTeclado)
{
    {
        testsupport::OutraEstacao estacao(databasePath());
        estacao.exec(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9001, 'Matriz', "
                                    "'MATRIZ', 'S')"));
        estacao.exec(QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (9001, 'Despesas')"));
        estacao.exec(QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, "
                                    "ID_TP_MOV_FINANC) values (9001, 'ALUGUEL', 9001, 1)"));
    }
    auto* tela = abre<TfrmDespesasProgramadas>(QStringLiteral("Financeiro"), QStringLiteral("Previsão do Fluxo de Caixa|Despesas Programadas"));
    ASSERT_NE(tela, nullptr);
    auto* ds = tela->dsPadrao->dataSet();
    tela->RxDBLookupCombo1->setFocus();
    tecla(Qt::Key_F2);
    testsupport::esperaCliques();
    ASSERT_EQ(ds->state(), platform::db::DataSetState::Insert) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    const auto escolhe = [](QComboBox* c, const QString& texto) {
        c->setFocus();
        QTest::keyClicks(c, texto);
        QApplication::processEvents();
    };
    escolhe(tela->RxDBLookupCombo1, QStringLiteral("MATRIZ"));
    escolhe(tela->RxDBLookupCombo2, QStringLiteral("ALUGUEL"));
    tela->DBEdit1->setFocus();
    QTest::keyClicks(tela->DBEdit1, QStringLiteral("Aluguel do deposito"));
    tela->DBEdit2->setFocus();
    tela->DBEdit2->selectAll();
    QTest::keyClicks(tela->DBEdit2, QStringLiteral("1500,00"));
    escolhe(tela->lkTipoProgramacao, QStringLiteral("Mensal"));
    EXPECT_TRUE(tela->DBEdit3->isEnabled());
    EXPECT_FALSE(tela->DBEdit4->isEnabled());
    tela->DBEdit3->setFocus();
    tela->DBEdit3->selectAll();
    QTest::keyClicks(tela->DBEdit3, QStringLiteral("10"));
    tecla(Qt::Key_Tab);
    foto(QStringLiteral("despesas-programadas-ficha"));
    platform::ui::Script::clearShown();
    tela->DBEdit1->setFocus();
    tecla(Qt::Key_F3);
    testsupport::esperaCliques();
    ASSERT_EQ(ds->state(), platform::db::DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select id_empresa || '|' || vl_despesa || '|' || "
                                                                                   "no_dia from tab_despesa_prog")),
              QStringLiteral("9001|1500.00|10"));
    fecha(tela);

    auto* gera = abre<TfrmGerarDespesasProgramadas>(QStringLiteral("Financeiro"),
                                                    QStringLiteral("Previsão do Fluxo de Caixa|Geração das Despesas Previstas"));
    ASSERT_NE(gera, nullptr);
    // Two months from today hold two days 10.
    gera->dtFinal->setDate(shared::hoje().addMonths(2).addDays(-1));
    gera->lkEmpresa->setFocus();
    ASSERT_TRUE(tabAte(gera->btnConfirmar));
    platform::ui::Script::clearShown();
    tecla(Qt::Key_Space);
    testsupport::esperaCliques();
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("As despesas previstas foram geradas com sucesso.")});
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select count(*) || '|' || min(vl_programado) || '|' || "
                                                                                   "extract(day from min(dt_movimento)) from "
                                                                                   "mov_previsao_despesa")),
              QStringLiteral("2|1500.00|10"));
    fecha(gera);
}

}  // namespace
