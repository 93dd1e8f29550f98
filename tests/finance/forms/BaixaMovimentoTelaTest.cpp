#include "data/UnDmDezeridi.h"
#include "shared/UnDatas.h"
#include "data/UnDmFinanceiro.h"
#include "data/UndmLookUp.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/UnRegrasFinanceiro.h"
#include "finance/forms/FinanceForms.h"
#include "finance/forms/UnMovimentoContas.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnWeb.h"
#include "shell/forms/UnDireitos.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::db::DataSetState;
using platform::ui::Script;

namespace {

// Own company 1, client 2; receivable motive 1, payable motive 2; account 40
// (agency 1234-5, internet banking) and 41. Document 20 an open receivable on
// account 40, 22 a payable on account 41 due long ago.
// Movements: account 40 credit 100 (reconciled), debit 30 (not reconciled),
// credit 1.234,56 dated later, kind 0 of 999; account 41 credit 10.
class BaixaMovimentoTela : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'MATRIZ LTDA', 'MATRIZ', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (2, 'CLIENTE BOM', 'CLIENTE', 'S')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values (1, 'RECEITAS', 'R')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (1, 'VENDAS', 1, 2, 'N')"),
            QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N', ST_TITULAR_DIFERENTE_NF = 'N'"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_AGENCIA, DV_AGENCIA, CD_CONTA, NM_INTERNET_BANKING) "
                           "values (40, 'BANCO X', 1, '1234', '5', '998', 'https://banco.example/')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (41, 'CAIXA', 1)"),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                           " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_CONTA, ID_MOV_CONTA) values (20, 'D20', 2, 1, 1,"
                           " 2, '2026-04-01', '2026-05-06', 50, 0, 40, 0)"),
            QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, DT_EXTRATO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, "
                           "NO_DOCUMENTO, VL_MOVIMENTO) values (1, 40, '2026-03-01', '2026-03-02', 1, 2, 'A''1%', 100)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (2, 'ALUGUEL', 1, 1, 'N')"),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                           " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_CONTA, ID_MOV_CONTA) values (22, 'P22', 2, 1, 2,"
                           " 1, '2018-09-01', '2018-09-25', 80, 0, 41, 0)"),
            QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, NO_DOCUMENTO,"
                           " VL_MOVIMENTO) values (2, 40, '2026-03-05', 1, 1, 'A1X', 30)"),
            QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, NO_DOCUMENTO,"
                           " VL_MOVIMENTO) values (3, 40, '2026-03-20', 1, 2, 'B', 1234.56)"),
            QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, NO_DOCUMENTO,"
                           " VL_MOVIMENTO) values (4, 40, '2026-03-01', 1, 0, 'Z', 999)"),
            QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, DT_EXTRATO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, "
                           "NO_DOCUMENTO, VL_MOVIMENTO) values (5, 41, '2026-03-01', '2026-03-01', 1, 2, 'C', 10)"),
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        shared::setLogUserSource([] { return 0; });
        DmDezeridi = new TDmDezeridi;
        dmFinanceiro = new TdmFinanceiro;
        finance::InstalaRegrasFinanceiro(*dmFinanceiro);
        finance::InstalaRegrasContaCorrente(*dmFinanceiro);
        finance::InstalaRegrasCadastrosFinanceiros(*dmFinanceiro);
        dmLookUp = new TdmLookUp;
        finance::forms::installFinanceForms();
        shared::setDesktopHooks({[this](const QUrl& u) {
                                     abertas << u;
                                     return true;
                                 },
                                 {}});
        mostra();
        mw->resize(1366, 768);
    }

    void TearDown() override
    {
        ScreenSuite::TearDown();
        shared::setDesktopHooks({});
        shared::setLogUserSource({});
        delete dmLookUp;
        dmLookUp = nullptr;
        delete dmFinanceiro;
        dmFinanceiro = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
        shared::mainConnection().IBTransaction.rollback();
    }

    QWidget* abreTela(const char* classe)
    {
        QWidget* tela = abre(QString::fromLatin1(classe), "FICHA");
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return tela;
    }
    static std::string avisos() { return testsupport::mensagens().join(QLatin1Char('\n')).toStdString(); }
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }

    QList<QUrl> abertas;
};

TEST_F(BaixaMovimentoTela, ReceivableSettledTodayByKeyboard)
{
    auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abreTela("TfrmMovimentoFinanceiro"));
    ASSERT_NE(tela, nullptr) << avisos();
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 20"));
    EXPECT_EQ(tela->LabelStatus->text(), QStringLiteral("Conta a Receber"));
    QPushButton* receber = tela->botoesBaixa.front();
    EXPECT_EQ(receber->text(), QStringLiteral("Receber"));
    // Tab from the history reaches the settle button.
    tela->edHistorico->setFocus();
    for (int i = 0; i < 60 && QApplication::focusWidget() != receber; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), receber) << avisos();
    QString titulo;
    Script::queueDialog([&](QDialog& d) {
        titulo = d.windowTitle();
        auto* hoje = d.findChild<QPushButton*>(QStringLiteral("btnHoje"));
        QTest::keyClick(hoje, Qt::Key_Space);
        return d.result();
    });
    QTest::keyClick(receber, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(titulo, QStringLiteral("Pagamento / Recebimento"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select dt_baixa from mov_financeiro where id_financeiro = 20")),
              shared::hoje().toString(QStringLiteral("dd/MM/yyyy")))
        << avisos();
    EXPECT_EQ(tela->LabelStatus->text(), QStringLiteral("Conta Recebida"));
    EXPECT_EQ(tela->findChild<QLabel*>(QStringLiteral("lblGrupoBaixa5"))->text(), QStringLiteral("Detalhes do Recebimento"));
    for (QPushButton* b : tela->botoesBaixa)
        EXPECT_FALSE(b->isEnabled());
}

// "Hoje" on a document listed among the open ones: it is settled at once,
// and the screen stays on it (settled, its fields shown), though the list
// of open documents no longer holds it.
TEST_F(BaixaMovimentoTela, SettledTodayTheScreenStaysOnTheDocument)
{
    testsupport::execute({QStringLiteral(
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
        " DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_CONTA, ID_MOV_CONTA) values (27, 'D27', 2, 1, 1, 2, '2026-04-01',"
        " '2026-05-06', 45, 0, 40, 0)")});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abreTela("TfrmMovimentoFinanceiro"));
    ASSERT_NE(tela, nullptr) << avisos();
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 27 and dt_baixa is null"));
    ASSERT_EQ(tela->edDocumento->text(), QStringLiteral("D27"));
    Script::queueDialog([](QDialog& d) {
        QTest::keyClick(d.findChild<QPushButton*>(QStringLiteral("btnHoje")), Qt::Key_Space);
        return d.result();
    });
    QTest::keyClick(tela->botoesBaixa.front(), Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select dt_baixa from mov_financeiro where id_financeiro = 27")),
              shared::hoje().toString(QStringLiteral("dd/MM/yyyy")))
        << avisos();
    EXPECT_EQ(tela->LabelStatus->text(), QStringLiteral("Conta Recebida"));
    EXPECT_EQ(tela->edDocumento->text(), QStringLiteral("D27"));
    EXPECT_EQ(platform::db::inteiro(*tela->dsPadrao->dataSet(), "ID_FINANCEIRO"), 27);
}

// A receivable without an account: "Hoje" refuses naming the account, and
// what was typed in the dialog (the fine) stays saved when it is left with
// "Sair"; the document stays open.
TEST_F(BaixaMovimentoTela, SettlementWithoutAccountKeepsWhatWasTyped)
{
    testsupport::execute({QStringLiteral(
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
        " DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_MOV_CONTA) values (26, 'D26', 2, 1, 1, 2, '2026-04-01', '2026-05-06', 60, 0, 0)")});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abreTela("TfrmMovimentoFinanceiro"));
    ASSERT_NE(tela, nullptr) << avisos();
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 26"));
    QPushButton* receber = tela->botoesBaixa.front();
    QString recusa;
    Script::queueDialog([&](QDialog& d) {
        auto* multa = d.findChild<QLineEdit*>(QStringLiteral("DBEdit11"));
        multa->setFocus();
        multa->selectAll();
        QTest::keyClicks(multa, QStringLiteral("3,00"));
        QTest::keyClick(multa, Qt::Key_Tab);
        Script::clearShown();
        QTest::keyClick(d.findChild<QPushButton*>(QStringLiteral("btnHoje")), Qt::Key_Space);
        recusa = Script::shown().empty() ? QString() : Script::shown().back().text;
        if (d.result() == QDialog::Accepted)
            return d.result();
        QTest::keyClick(d.findChild<QPushButton*>(QStringLiteral("btnSair")), Qt::Key_Space);
        return d.result();
    });
    QTest::keyClick(receber, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(recusa, QStringLiteral("Informe a Conta Corrente para Débito/Crédito"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select vl_multa || '|' || vl_baixa || '|' || coalesce(cast(dt_baixa as varchar(10)), 'aberto')"
                                            " from mov_financeiro where id_financeiro = 26")),
              QStringLiteral("3.00|63.00|aberto"))
        << avisos();
}

// "Sair" without "Confirmar" leaves what was typed in the document's edit,
// for the screen's own Salvar; a date half typed is refused by name and the
// dialog stays open, settling nothing.
TEST_F(BaixaMovimentoTela, LeavingByExitKeepsTheTypedFineAndAHalfTypedDateIsRefused)
{
    testsupport::execute({QStringLiteral(
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
        " DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_CONTA, ID_MOV_CONTA) values (28, 'D28', 2, 1, 1, 2, '2026-04-01', '2026-05-06', 50, 0, 40, 0)")});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abreTela("TfrmMovimentoFinanceiro"));
    ASSERT_NE(tela, nullptr) << avisos();
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 28"));
    QPushButton* receber = tela->botoesBaixa.front();
    QString recusa;
    bool abertoDepoisDaRecusa = false;
    Script::queueDialog([&](QDialog& d) {
        auto* data = d.findChild<QLineEdit*>(QStringLiteral("dtDiaBaixa"));
        data->setFocus();
        data->home(false);
        QTest::keyClicks(data, QStringLiteral("120"));
        Script::clearShown();
        QTest::keyClick(d.findChild<QPushButton*>(QStringLiteral("btnConfirmar")), Qt::Key_Space);
        QApplication::processEvents();
        recusa = Script::shown().empty() ? QString() : Script::shown().back().text;
        abertoDepoisDaRecusa = d.result() != QDialog::Accepted;
        auto* multa = d.findChild<QLineEdit*>(QStringLiteral("DBEdit11"));
        multa->setFocus();
        multa->selectAll();
        QTest::keyClicks(multa, QStringLiteral("4,00"));
        QTest::keyClick(multa, Qt::Key_Tab);
        QTest::keyClick(d.findChild<QPushButton*>(QStringLiteral("btnSair")), Qt::Key_Space);
        return d.result();
    });
    QTest::keyClick(receber, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("Data inválida"))) << recusa.toStdString();
    EXPECT_TRUE(abertoDepoisDaRecusa);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select coalesce(cast(dt_baixa as varchar(10)), 'aberto') from mov_financeiro"
                                            " where id_financeiro = 28")),
              QStringLiteral("aberto"));
    auto& ds = *tela->dsPadrao->dataSet();
    EXPECT_TRUE(ds.state() == platform::db::DataSetState::Edit) << "the typed fine waits for the screen's Salvar";
    EXPECT_EQ(ds.fieldByName(QStringLiteral("VL_MULTA")).asDecimal().toBrazilian(2, false), QStringLiteral("4,00"));
    clica(mw->bttSalvar);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select vl_multa || '|' || vl_baixa from mov_financeiro where id_financeiro = 28")),
              QStringLiteral("4.00|54.00"))
        << avisos();
}

// A payable paid today, long after it fell due: the payment's captions on
// every tab, the lateness told as the days from the due date to the
// payment, and the account movement left to tab 5's own button.
TEST_F(BaixaMovimentoTela, PayablePaidLateShowsThePaymentCaptionsAndItsLateness)
{
    auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abreTela("TfrmMovimentoFinanceiro"));
    ASSERT_NE(tela, nullptr) << avisos();
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 22"));
    EXPECT_EQ(tela->LabelStatus->text(), QStringLiteral("Conta a Pagar"));
    const QString movimentos = QStringLiteral("select count(*) from mov_conta");
    const QString antes = segundaEstacao(movimentos);
    Script::queueDialog([&](QDialog& d) {
        QTest::keyClick(d.findChild<QPushButton*>(QStringLiteral("btnHoje")), Qt::Key_Space);
        return d.result();
    });
    QTest::keyClick(tela->botoesBaixa.front(), Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_EQ(segundaEstacao(QStringLiteral("select dt_baixa from mov_financeiro where id_financeiro = 22")),
              shared::hoje().toString(QStringLiteral("dd/MM/yyyy")))
        << avisos();
    EXPECT_EQ(tela->LabelStatus->text(), QStringLiteral("Conta Paga"));
    const qint64 atraso = QDate(2018, 9, 25).daysTo(shared::hoje());
    EXPECT_EQ(tela->Label_Dias->text(), QStringLiteral("Atrasado em %1 Dias").arg(atraso));
    EXPECT_EQ(tela->Label_Dias->styleSheet(), QStringLiteral("color: red;"));
    const QList<QLabel*> valores = tela->findChildren<QLabel*>(QStringLiteral("lbl_VL_BAIXA"));
    ASSERT_GE(valores.size(), 3);
    for (QLabel* l : valores)
        EXPECT_EQ(l->text(), QStringLiteral("Valor Pago"));
    QStringList botoes;
    for (QPushButton* b : tela->botoesBaixa)
        botoes << b->text();
    EXPECT_EQ(botoes, (QStringList{QStringLiteral("Pagar"), QStringLiteral("Pagar (2)"), QStringLiteral("Pagar (3)")}));
    int contas = 0, formas = 0;
    for (QLabel* l : tela->findChildren<QLabel*>()) {
        if (l->buddy() == tela->lkConta || l->buddy() == tela->lkConta5) {
            ++contas;
            EXPECT_EQ(l->text(), QStringLiteral("Conta Débito"));
        } else if (l->buddy() == tela->lkFormaPagto || l->buddy() == tela->lkFormaPagto5) {
            ++formas;
            EXPECT_EQ(l->text(), QStringLiteral("Forma de Pagto"));
        }
    }
    EXPECT_EQ(contas, 2);
    EXPECT_EQ(formas, 2);
    EXPECT_EQ(tela->findChild<QLabel*>(QStringLiteral("lblGrupoBaixa4"))->text(), QStringLiteral("Informações de Pagamento"));
    EXPECT_EQ(tela->findChild<QLabel*>(QStringLiteral("lblGrupoBaixa5"))->text(), QStringLiteral("Detalhes do Pagamento"));
    if (const QString fotos = qEnvironmentVariable("ERP_TELAS_PNG"); !fotos.isEmpty() && QDir().mkpath(fotos))
        for (int aba : {4, 5}) {
            tela->PAba(aba);
            QApplication::processEvents();
            tela->window()->grab().save(QDir(fotos).filePath(QStringLiteral("movimento-financeiro-aba%1.png").arg(aba)));
        }
    // The settlement wrote no account movement: tab 5 offers to create it.
    EXPECT_EQ(segundaEstacao(movimentos), antes);
    EXPECT_EQ(tela->findChild<QLabel*>(QStringLiteral("lblMovimentoConta"))->text(),
              QStringLiteral("Não existe um Movimento de Conta Corrente vinculado"));
    EXPECT_TRUE(tela->btnCriarMovConta->isEnabled());
}

// A movement whose motive has no kind leaves the payee's buttons and the
// cheque prints off; one with a kind has them. An internet-banking
// address kept without its scheme opens as a web address.
TEST_F(BaixaMovimentoTela, ButtonsFollowTheMotivesKindAndTheBankAddressOpens)
{
    testsupport::execute({
        QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (70, 'SEM TIPO', null)"),
        QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (71, 'SAIDA', 1)"),
        QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, NM_INTERNET_BANKING) values (42, 'BANCO SEM ESQUEMA', 1,"
                       " 'www.banco42.example/pj')"),
        QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, NO_DOCUMENTO,"
                       " VL_MOVIMENTO) values (70, 42, '2026-03-05', 70, 0, 'SEMTIPO', 5)"),
        QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, NO_DOCUMENTO,"
                       " VL_MOVIMENTO) values (71, 42, '2026-03-05', 71, 0, 'SAIDA', 5)"),  // kind 0: in no balance
    });
    shared::mainConnection().IBTransaction.commit();
    auto* tela = qobject_cast<TfrmMovimentoContas*>(abreTela("TfrmMovimentoContas"));
    ASSERT_NE(tela, nullptr) << avisos();
    platform::db::DataSet* d = tela->dsPadrao->dataSet();
    const auto botoes = [tela] {
        QList<QPushButton*> l{tela->btnImprimirCheque, tela->btnVersoCheque, tela->btnCopiaCheque};
        for (const char* nome : {"Btn_IncluirPessoa", "Btn_ConsultarPessoa"})
            l << tela->findChild<QPushButton*>(QLatin1String(nome));
        return l;
    };
    for (const auto& [movimento, ligados] : {std::pair{70, false}, {71, true}}) {
        SCOPED_TRACE(movimento);
        d->close();
        d->setSql(QStringLiteral("select * from mov_conta where id_mov_conta = %1").arg(movimento));
        d->open();
        tela->HabilitaBotoes();
        for (QPushButton* b : botoes()) {
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->isEnabled(), ligados) << b->objectName().toStdString();
        }
    }
    tela->LK_AtualizaContaCorrente->setCurrentIndex(tela->LK_AtualizaContaCorrente->findData(42));
    tela->Btn_AtualizarClick();
    ASSERT_TRUE(tela->btnInternetBanking->isEnabled());
    abertas.clear();
    tela->btnInternetBanking->click();
    EXPECT_EQ(abertas.value(0), QUrl(QStringLiteral("http://www.banco42.example/pj")));
}

TEST_F(BaixaMovimentoTela, BalancesAndQuickSearch)
{
    auto* tela = qobject_cast<TfrmMovimentoContas*>(abreTela("TfrmMovimentoContas"));
    ASSERT_NE(tela, nullptr) << avisos();
    tela->DTedt_DT_Referencia->setText(QStringLiteral("10/03/2026"));
    struct Caso {
        int conta;  // 0: <TODAS>
        const char *atual, *futuro, *extrato, *rotuloAtual;
    } casos[] = {
        // 100 - 30 up to the 10th; the later 1.234,56 only in the future
        // balance; only the reconciled 100 in the statement; kind 0 nowhere.
        {40, "70,00", "1.304,56", "100,00", "Credor"},
        {0, "80,00", "1.314,56", "110,00", "Credor"},
    };
    for (const Caso& c : casos) {
        tela->LK_AtualizaContaCorrente->setCurrentIndex(tela->LK_AtualizaContaCorrente->findData(c.conta));
        tela->Btn_AtualizarClick();
        EXPECT_EQ(tela->edSaldoAtual->text(), QString::fromUtf8(c.atual)) << c.conta;
        EXPECT_EQ(tela->edSaldoFuturo->text(), QString::fromUtf8(c.futuro)) << c.conta;
        EXPECT_EQ(tela->edSaldoExtrato->text(), QString::fromUtf8(c.extrato)) << c.conta;
        EXPECT_EQ(tela->lblSaldoAtual->text(), QString::fromUtf8(c.rotuloAtual)) << c.conta;
    }
    EXPECT_EQ(tela->LK_AtualizaContaCorrente->itemText(0), QStringLiteral("<TODAS>"));
    EXPECT_TRUE(tela->lblDiaAtual->text().startsWith(QStringLiteral("05/03/2026")));
    EXPECT_FALSE(tela->btnInternetBanking->isEnabled());

    const struct {
        const char *movimento, *extrato, *documento, *valor;
        bool posteriores, semData;
        const char* ids;
    } buscas[] = {
        {"05/03/2026", "", "", "0", true, false, "2,3"},
        {"", "", "", "0", false, true, "2,3,4"},
        {"", "02/03/2026", "", "0", false, true, ""},
        {"", "", "", "1.234,56", false, false, "3"},
        {"", "", "a'1%", "0", false, false, "1"},
        {"", "", "A1", "0", false, false, "2"},
    };
    tela->LK_ContaPesquisa->setCurrentIndex(tela->LK_ContaPesquisa->findData(40));
    for (const auto& b : buscas) {
        tela->edMovimentoPesquisa->setText(QString::fromUtf8(b.movimento));
        tela->edExtratoPesquisa->setText(QString::fromUtf8(b.extrato));
        tela->edDocumentoPesquisa->setText(QString::fromUtf8(b.documento));
        tela->edValorPesquisa->setText(QString::fromUtf8(b.valor));
        tela->ckPosteriores->setChecked(b.posteriores);
        tela->ckSemData->setChecked(b.semData);
        tela->Btn_ConsultaClick();
        QStringList ids;
        auto* ds = tela->dsPadrao->dataSet();
        for (ds->first(); !ds->eof(); ds->next())
            ids << QString::number(ds->fieldByName(QStringLiteral("ID_MOV_CONTA")).asInteger());
        ids.sort();
        EXPECT_EQ(ids.join(QLatin1Char(',')), QString::fromUtf8(b.ids)) << b.documento << " " << b.movimento << " " << b.valor;
    }
    // Each searched date has its own clear button.
    tela->edMovimentoPesquisa->setText(QStringLiteral("05/03/2026"));
    tela->edExtratoPesquisa->setText(QStringLiteral("02/03/2026"));
    for (const char* nome : {"Btn_CancelaDataMovimentoPesquisa", "Btn_CancelaDataExtratoPesquisa"}) {
        auto* limpa = tela->findChild<QPushButton*>(QLatin1String(nome));
        ASSERT_NE(limpa, nullptr) << nome;
        limpa->click();
    }
    EXPECT_FALSE(QDate::fromString(tela->edMovimentoPesquisa->text(), QStringLiteral("dd/MM/yyyy")).isValid());
    EXPECT_FALSE(QDate::fromString(tela->edExtratoPesquisa->text(), QStringLiteral("dd/MM/yyyy")).isValid());
    if (const QString fotos = qEnvironmentVariable("ERP_TELAS_PNG"); !fotos.isEmpty() && QDir().mkpath(fotos))
        tela->window()->grab().save(QDir(fotos).filePath(QStringLiteral("movimentos-conta.png")));
    EXPECT_EQ(tela->edSaldoExtrato->toolTip(),
              QStringLiteral("Saldo considerando apenas os movimentos com Data do Extrato preenchida e até a Data de Referência"));
}

// A document's save brings its movement's value to the document's; an
// account-movements screen left open shows it once the document form closes.
TEST_F(BaixaMovimentoTela, ClosingTheDocumentFormRefreshesTheOpenMovement)
{
    testsupport::execute({
        QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, NO_DOCUMENTO,"
                       " VL_MOVIMENTO, ID_MOV_FINANC) values (6, 41, '2026-03-02', 1, 2, 'R23', 60, 23)"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                       " DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_CONTA, ID_MOV_CONTA)"
                       " values (23, 'R23', 2, 1, 1, 2, '2026-03-01', '2026-03-02', '2026-03-02', 75, 75, 0, 41, 6)"),
    });
    shared::mainConnection().IBTransaction.commit();
    auto* contas = qobject_cast<TfrmMovimentoContas*>(abreTela("TfrmMovimentoContas"));
    ASSERT_NE(contas, nullptr) << avisos();
    contas->LK_ContaPesquisa->setCurrentIndex(contas->LK_ContaPesquisa->findData(41));
    contas->edDocumentoPesquisa->setText(QStringLiteral("R23"));
    contas->Btn_ConsultaClick();
    auto* valor = contas->findChild<QLineEdit*>(QStringLiteral("VL_MOVIMENTO"));
    ASSERT_NE(valor, nullptr);
    ASSERT_EQ(valor->text(), QStringLiteral("60,00"));

    auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abreTela("TfrmMovimentoFinanceiro"));
    ASSERT_NE(tela, nullptr) << avisos();
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 23"));
    // The statement date is the one box a settled document keeps open.
    tela->pcAbas->setCurrentIndex(0);
    tela->edDataExtrato->setFocus();
    QTest::keyClick(tela->edDataExtrato, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(tela->edDataExtrato, QStringLiteral("03/03/2026"));
    QTest::keyClick(tela->edDataExtrato, Qt::Key_F3);
    QTest::qWait(100);
    testsupport::esperaCliques();
    ASSERT_EQ(segundaEstacao(QStringLiteral("select vl_movimento from mov_conta where id_mov_conta = 6")), QStringLiteral("75"))
        << avisos();
    EXPECT_EQ(valor->text(), QStringLiteral("60,00"));
    tela->close();
    QApplication::processEvents();
    EXPECT_EQ(valor->text(), QStringLiteral("75,00")) << avisos();
}

// Tab 5's consult shows the document's movement on a movements screen
// already open on other movements.
TEST_F(BaixaMovimentoTela, ConsultingTheMovementRepositionsAnOpenMovementsScreen)
{
    testsupport::execute({
        QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, NO_DOCUMENTO,"
                       " VL_MOVIMENTO, ID_MOV_FINANC) values (7, 41, '2026-03-03', 1, 2, 'R24', 40, 24)"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                       " DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_CONTA, ID_MOV_CONTA)"
                       " values (24, 'R24', 2, 1, 1, 2, '2026-03-01', '2026-03-03', '2026-03-03', 40, 40, 0, 41, 7)"),
    });
    shared::mainConnection().IBTransaction.commit();
    auto* contas = qobject_cast<TfrmMovimentoContas*>(abreTela("TfrmMovimentoContas"));
    ASSERT_NE(contas, nullptr) << avisos();
    contas->LK_ContaPesquisa->setCurrentIndex(contas->LK_ContaPesquisa->findData(40));
    contas->edDocumentoPesquisa->setText(QStringLiteral("B"));
    contas->Btn_ConsultaClick();
    auto* documento = contas->findChild<QLineEdit*>(QStringLiteral("NO_DOCUMENTO"));
    ASSERT_NE(documento, nullptr);
    ASSERT_EQ(documento->text().trimmed(), QStringLiteral("B"));

    auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abreTela("TfrmMovimentoFinanceiro"));
    ASSERT_NE(tela, nullptr) << avisos();
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 24"));
    ASSERT_TRUE(tela->btnConsultarMovConta->isEnabled()) << avisos();
    tela->btnConsultarMovConta->click();
    QApplication::processEvents();
    EXPECT_EQ(mw->ActiveMDIChild(), contas);
    EXPECT_EQ(contas->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_MOV_CONTA")).asInteger(), 7) << avisos();
    EXPECT_EQ(documento->text().trimmed(), QStringLiteral("R24"));
    EXPECT_TRUE(contas->bChamadaTelaFinanceiro);

    // Back the other way: the open document screen is only brought forward,
    // and the request it did not take is not left for the next screen.
    ASSERT_TRUE(contas->bitConsultarCC->isEnabled());
    contas->bitConsultarCC->click();
    QApplication::processEvents();
    EXPECT_EQ(mw->ActiveMDIChild(), tela);
    EXPECT_TRUE(mw->ProcuraRegistro.isEmpty()) << mw->ProcuraRegistro.toStdString();
    Script::clearShown();
    EXPECT_NE(abreTela("TfrmCadastroCheque"), nullptr) << avisos();
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << avisos();
}

TEST_F(BaixaMovimentoTela, GenerateMovementDialogAsksAccountAndMotive)
{
    testsupport::execute({QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (7, "
                                         "'DEPOSITO', 2)"),
                          QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (8, "
                                         "'TARIFA', 1)")});
    TfrmGerarMovimentoContaCorrente dialogo(2, mw.get());
    EXPECT_EQ(dialogo.LK_Motivo->count(), 2);  // the empty choice and the credit motive
    EXPECT_EQ(dialogo.LK_Motivo->itemText(1), QStringLiteral("DEPOSITO"));
    Script::clearShown();
    dialogo.BtnGerarCopias->click();
    EXPECT_FALSE(dialogo.bResultado);
    EXPECT_EQ(testsupport::mensagens().value(0), QStringLiteral("Informe a Conta Corrente."));
    dialogo.LK_Conta->setCurrentIndex(dialogo.LK_Conta->findData(40));
    dialogo.BtnGerarCopias->click();
    EXPECT_FALSE(dialogo.bResultado);
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Informe o Motivo do Movimento.")));
    dialogo.LK_Motivo->setCurrentIndex(1);
    QTest::keyClicks(dialogo.edDocumento, QStringLiteral("ch-12"));
    dialogo.DataBaixaFinanceiro = QDate(2026, 5, 6);
    dialogo.findChild<QPushButton*>(QStringLiteral("btnDataBaixa"))->click();
    dialogo.BtnGerarCopias->click();
    EXPECT_TRUE(dialogo.bResultado);
    EXPECT_EQ(dialogo.it_iidContaCorrente, 40);
    EXPECT_EQ(dialogo.motivo(), 7);
    EXPECT_EQ(dialogo.dataExtrato(), QDate(2026, 5, 6));
    EXPECT_EQ(dialogo.edDocumento->text(), QStringLiteral("CH-12"));
}

// "3. Recibo" on an open receivable: the receipt in the preview, the
// print date and one event 45 per print.
TEST_F(BaixaMovimentoTela, ReciboDoRecebivelImpressoDuasVezes)
{
    auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abreTela("TfrmMovimentoFinanceiro"));
    ASSERT_NE(tela, nullptr) << avisos();
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 20"));
    auto* recibo = tela->findChild<QPushButton*>(QStringLiteral("btnRecibo"));
    ASSERT_NE(recibo, nullptr);
    QStringList textos;
    for (int vez = 0; vez < 2; ++vez) {
        clica(recibo);
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<platform::ui::ReportPreview*>(w)) {
                for (const auto& pagina : p->document().pages)
                    for (const auto& item : pagina)
                        if (!item.text.isEmpty())
                            textos << item.text.toString();
                delete p;
            }
    }
    EXPECT_TRUE(textos.contains(QStringLiteral("RECIBO Nº 20"))) << textos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Recebedor 01"))) << textos.join(QLatin1Char(QLatin1Char(0x7c))).toStdString();
    const QString texto = textos.filter(QStringLiteral("Recebemos de")).value(0);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("          Recebemos de CLIENTE BOM, a importância de "))) << texto.toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select DT_IMPRESSAO_RECIBO from MOV_FINANCEIRO where ID_FINANCEIRO = 20")).trimmed(),
              shared::hoje().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 45 and ID_LOG_REGISTRO = 20")).trimmed(),
              QStringLiteral("2"));
}

// The document to receive and the voucher taken in the settlement dialog are
// saved when taken, as on tab 2: a settlement that fails afterwards keeps
// them (and the fine typed later, saved before the settlement), and "Sair"
// keeps a link taken or
// dropped without settling. A button whose tab-2 twin the group does not
// hold stays off.
TEST_F(BaixaMovimentoTela, AnexosDaBaixaGuardadosAoCapturar)
{
    testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                         " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_CONTA, ID_MOV_CONTA)"
                                         " values (21, 'D21', 2, 1, 1, 2, '2026-04-01', '2026-05-06', 80, 0, 40, 0)"),
                          QStringLiteral("create exception E_TESTE_BAIXA_ANEXO 'baixa recusada'")});
    shared::mainConnection().IBTransaction.commit();
    // The settlement of document 21 with a fine of 7,00 fails when written.
    testsupport::execute({QStringLiteral("create trigger T_TESTE_BAIXA_ANEXO for MOV_FINANCEIRO before update as begin"
                                         " if (new.ID_FINANCEIRO = 21 and new.DT_BAIXA is not null and new.VL_MULTA = 7)"
                                         " then exception E_TESTE_BAIXA_ANEXO; end")});
    shared::mainConnection().IBTransaction.commit();

    auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abreTela("TfrmMovimentoFinanceiro"));
    ASSERT_NE(tela, nullptr) << avisos();
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 21"));
    auto* comprovanteAba2 = tela->findChild<QPushButton*>(QStringLiteral("btnGEDC3"));
    ASSERT_NE(comprovanteAba2, nullptr);
    const auto guardado = [&](const char* coluna) {
        return segundaEstacao(QStringLiteral("select coalesce(%1, '') from mov_financeiro where id_financeiro = 21").arg(QLatin1String(coluna)));
    };
    const auto aperta = [](QDialog& d, const char* nome) {
        auto* b = d.findChild<QPushButton*>(QLatin1String(nome));
        EXPECT_NE(b, nullptr) << nome;
        if (!b)
            return;
        EXPECT_TRUE(b->isEnabled()) << nome;
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        QApplication::processEvents();
    };
    const auto ligado = [](QDialog& d, const char* nome) { return d.findChild<QPushButton*>(QLatin1String(nome))->isEnabled(); };
    const auto multa = [](QDialog& d, const char* valor) {
        auto* ed = d.findChild<QLineEdit*>(QStringLiteral("DBEdit11"));
        ed->setFocus();
        ed->selectAll();
        QTest::keyClicks(ed, QLatin1String(valor));
        QTest::keyClick(ed, Qt::Key_Tab);
        QApplication::processEvents();
    };
    const QString boleto = QStringLiteral("https://docs.example/boleto-21.pdf");
    const QString recibo = QStringLiteral("https://docs.example/recibo-21.pdf");
    bool falhouAberto = false;
    Script::queueDialog([&](QDialog& d) {
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblAnexo3"))->text(), QStringLiteral("Comprovante Recebto"));
        EXPECT_FALSE(ligado(d, "btnMostrarDocumento"));
        EXPECT_FALSE(ligado(d, "btnDesvincularDocumento"));
        QGuiApplication::clipboard()->setText(boleto);
        aperta(d, "btnCapturarDocumento");
        QGuiApplication::clipboard()->setText(recibo);
        aperta(d, "btnCapturarComprovante");
        EXPECT_FALSE(ligado(d, "btnCapturarDocumento"));
        EXPECT_TRUE(ligado(d, "btnMostrarDocumento"));
        EXPECT_TRUE(ligado(d, "btnDesvincularComprovante"));
        aperta(d, "btnMostrarDocumento");
        EXPECT_EQ(guardado("DS_DOC_PAGAR_RECEBER"), boleto);
        EXPECT_EQ(guardado("DS_DOC_PAGO_RECEBIDO"), recibo);
        EXPECT_EQ(guardado("DT_BAIXA"), QString());
        multa(d, "7,00");
        Script::clearShown();
        aperta(d, "btnHoje");
        falhouAberto = d.result() != QDialog::Accepted && !Script::shown().empty();
        EXPECT_TRUE(Script::shown().empty() || Script::shown().back().text.contains(QStringLiteral("baixa recusada")))
            << Script::shown().back().text.toStdString();
        EXPECT_EQ(guardado("DT_BAIXA"), QString());
        EXPECT_EQ(guardado("DS_DOC_PAGAR_RECEBER"), boleto);
        EXPECT_EQ(guardado("DS_DOC_PAGO_RECEBIDO"), recibo);
        EXPECT_EQ(guardado("VL_MULTA").toDouble(), 7.0);
        // Without the fine it goes through.
        EXPECT_TRUE(ligado(d, "btnMostrarComprovante"));
        multa(d, "0,00");
        aperta(d, "btnHoje");
        return d.result();
    });
    tela->btnConfirmaBaixaClick();
    QApplication::processEvents();
    EXPECT_TRUE(falhouAberto) << avisos();
    EXPECT_EQ(guardado("DT_BAIXA"), shared::hoje().toString(Qt::ISODate)) << avisos();
    EXPECT_EQ(guardado("DS_DOC_PAGAR_RECEBER"), boleto);
    EXPECT_EQ(guardado("DS_DOC_PAGO_RECEBIDO"), recibo);
    EXPECT_EQ(abertas.value(0), QUrl(boleto));
    EXPECT_EQ(abertas.value(1), QUrl(recibo));

    // Without the right of "Anexar Comprovante" on tab 2 the dialog's capture
    // stays off; a link dropped and another taken are kept after "Sair".
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set DT_BAIXA = null, DS_DOC_PAGO_RECEBIDO = null where ID_FINANCEIRO = 21")});
    shared::mainConnection().IBTransaction.commit();
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 21"));
    shell::setTagComponente(comprovanteAba2, 0);
    const QString outro = QStringLiteral("https://docs.example/boleto-21-novo.pdf");
    Script::queueDialog([&](QDialog& d) {
        EXPECT_FALSE(ligado(d, "btnCapturarComprovante"));
        aperta(d, "btnDesvincularDocumento");
        EXPECT_TRUE(ligado(d, "btnCapturarDocumento"));
        EXPECT_EQ(guardado("DS_DOC_PAGAR_RECEBER"), QString());
        if (const QString fotos = qEnvironmentVariable("ERP_TELAS_PNG"); !fotos.isEmpty() && QDir().mkpath(fotos))
            d.grab().save(QDir(fotos).filePath(QStringLiteral("baixa-anexos.png")));
        aperta(d, "btnSair");
        return d.result();
    });
    tela->btnConfirmaBaixaClick();
    QApplication::processEvents();
    EXPECT_EQ(guardado("DS_DOC_PAGAR_RECEBER"), QString()) << avisos();
    Script::queueDialog([&](QDialog& d) {
        QGuiApplication::clipboard()->setText(outro);
        aperta(d, "btnCapturarDocumento");
        aperta(d, "btnSair");
        return d.result();
    });
    tela->btnConfirmaBaixaClick();
    QApplication::processEvents();
    EXPECT_EQ(guardado("DS_DOC_PAGAR_RECEBER"), outro) << avisos();
    EXPECT_EQ(tela->dsPadrao->dataSet()->fieldByName(QStringLiteral("DS_DOC_PAGAR_RECEBER")).asString(), outro);
    EXPECT_EQ(guardado("DT_BAIXA"), QString());
}

}  // namespace
