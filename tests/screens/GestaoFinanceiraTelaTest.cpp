/*
 * Walks the financial management screen, the OFX bank reconciliation and the history conversion
 * register, with three fixtures over seeded databases. Rows are inserted from outside the program,
 * the screens are worked mostly by keyboard, and results are checked both in the widgets and by
 * reading the database again. Screens open one another as MDI children, so after each such step
 * the test takes the active child, casts it to the expected form and goes on from there. In the
 * OFX walk each stage feeds the next: the statement read, the lines identified, the documents
 * imported, then the divergences left over.
 */
#include "banking/forms/UnConverteHistoricoConta.h"
#include "banking/forms/UnParIncluirMovimentosFinanceirosOFX.h"
#include "banking/forms/UnProcurarDivergenciasArquivoOFX.h"
#include "finance/forms/UnCadastroMotivoFinanceiro.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "finance/forms/UnSelecionarFormaPagto.h"
#include "finance/forms/UnTransferenciaEntreContaCorrente.h"
#include "support/TestDatabase.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QMdiArea>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// "Gestão Financeira" on a new installation's database with a few
// documents, reached from its menu entry and used by keyboard at 1366x768:
// a search, a mark, and the movement form on the current row.
class GestaoFinanceiraTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("gestao-financeira"); }
    // Each case on a database of its own: the documents and balances one
    // case's actions change are what the search of another sums.
    bool bancoPorCaso() const override { return true; }

    // The key goes to the widget given, focused or not. The 100 ms wait lets timers and queued
    // events of the screen run before anything is checked.
    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(alvo, k, m);
        QTest::qWait(100);
        QApplication::processEvents();
    }

    // Tab captions carry an ampersand before their mnemonic letter, so they are stripped before
    // being compared. The parameter is a copy because remove changes the string in place.
    static QString semMnemonico(QString t) { return t.remove(QLatin1Char('&')); }
};

TEST_F(GestaoFinanceiraTela, SearchMarkAndOpenTheDocumentByKeyboard)
{
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9001, 'FORNECEDOR UM', 'FORNECEDOR UM')"));
    // Gives 100 and 300 of type 1 and 200 of type 2. The search's totals follow from these: 400,00
    // to pay, 200,00 to receive and a balance of 200,00 (-).
    for (int i = 1; i <= 3; ++i)
        naOutraEstacao(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                            " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, NO_DOCUMENTO, DS_HISTORICO)"
                            " values (%1, 9001, 1, 1, %2, current_date, current_date + %1, %1 * 100, %1 * 100, 0, 'NF %1',"
                            " 'PARCELA %1')")
                 .arg(i)
                 .arg(i == 2 ? 2 : 1));

    QAction* entrada = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Gestão Financeira"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    // Key steps below check hasFocus, which a widget has only while its window is active.
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* tela = qobject_cast<TfrmSelecionarFormaPagto*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Gestão Financeira"));
    EXPECT_EQ(tela->pc->currentIndex(), 0);
    EXPECT_EQ(semMnemonico(tela->pc->tabText(1)), QStringLiteral("2. Resultado (0)"));
    foto("1-pesquisa");
    // The second search page is shown just for its picture; the first must be current again, since
    // it holds the field where Enter is pressed.
    tela->pc2->setCurrentIndex(1);
    QApplication::processEvents();
    foto("1b-pesquisa-avancada");
    tela->pc2->setCurrentIndex(0);

    // Enter on the search page runs the search: nothing set, three
    // documents, no question.
    platform::ui::Script::clearShown();
    tela->edtNoDoc->setFocus();
    tecla(tela->edtNoDoc, Qt::Key_Return);
    EXPECT_TRUE(platform::ui::Script::shown().empty());
    // The search itself switches to the result page. This is asserted because the key steps below
    // go to the grid on it.
    ASSERT_EQ(tela->pc->currentIndex(), 1);
    EXPECT_EQ(semMnemonico(tela->pc->tabText(1)), QStringLiteral("2. Resultado (3)"));
    EXPECT_EQ(tela->CurrencyEdit5->text(), QStringLiteral("3"));
    EXPECT_EQ(tela->ceResumoPagto->text(), QStringLiteral("400,00"));
    EXPECT_EQ(tela->ceResumoRecebto->text(), QStringLiteral("200,00"));
    EXPECT_EQ(tela->ceSaldoFinal->text(), QStringLiteral("200,00 (-)"));

    // Space marks the current row; the counters follow.
    ASSERT_TRUE(tela->DBGrid1->hasFocus());
    // Down moves from the first row to the second. One of three is then marked, so the two fields
    // read 1 and 2.
    tecla(tela->DBGrid1, Qt::Key_Down);
    tecla(tela->DBGrid1, Qt::Key_Space);
    EXPECT_EQ(tela->CurrencyEdit1->text(), QStringLiteral("1"));
    EXPECT_EQ(tela->CurrencyEdit3->text(), QStringLiteral("2"));
    foto("2-resultado");

    // Enter opens the movement form on the current row's document.
    const int id = tela->idFinanceiroAtual();
    ASSERT_GT(id, 0);
    tecla(tela->DBGrid1, Qt::Key_Return);
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* movimento = qobject_cast<TfrmMovimentoFinanceiro*>(mw->ActiveMDIChild());
    ASSERT_NE(movimento, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    // Checks the record the form loaded, not merely that a form opened.
    EXPECT_EQ(movimento->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger(), id);
    foto("3-movimento");
}

// "3. Ações" by keyboard: the bank code of two marked documents changed
// through "3B", the sub-tabs drawn, and a transfer between two accounts of
// the firm through "Fazer Transferência".
TEST_F(GestaoFinanceiraTela, ActionsChangeTheMarkedDocumentsAndTransferBetweenAccounts)
{
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9011, 'FORNECEDOR UM', 'FORNECEDOR UM')"));
    // CT_EMPRESA 'S' makes this person a firm of the installation, and both accounts below have it
    // as their holder, which makes this a transfer within the firm.
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9012, 'FIRMA', 'FIRMA', 'S')"));
    naOutraEstacao(QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (9501, 'CAIXA GERAL', 9012)"));
    naOutraEstacao(QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (9502, 'BANCO PRINCIPAL', 9012)"));
    naOutraEstacao(QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
                                  " CT_TRANSFERENCIA) values (9602, 'TRANSF ENTRADA', 1, 2, 'S')"));
    // Inserted after 9602 because it refers to that row through ID_MOTIVO_MOVIMENTO_DUP. The pair
    // gives the transfer its two sides: 9601 of type 1 for the account the money leaves, 9602 of
    // type 2 for the other.
    naOutraEstacao(QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
                                  " CT_TRANSFERENCIA, ID_MOTIVO_MOVIMENTO_DUP) values (9601, 'TRANSF SAIDA', 1, 1, 'S', 9602)"));
    // Ids 11 to 13, worth 100, 200 and 300, all of type 1.
    for (int i = 1; i <= 3; ++i)
        naOutraEstacao(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                      " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, NO_DOCUMENTO)"
                                      " values (10 + %1, 9011, 1, 1, 1, current_date, current_date + %1, %1 * 100, %1 * 100, 0, 'NA %1')")
                           .arg(i));
    QAction* entrada = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Gestão Financeira"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* tela = qobject_cast<TfrmSelecionarFormaPagto*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr);
    // Only this walk's documents: numbers beginning with "NA".
    tela->edtNoDoc->setText(QStringLiteral("NA"));
    tela->ckbNumDocInicial->setChecked(true);
    tela->edtNoDoc->setFocus();
    tecla(tela->edtNoDoc, Qt::Key_Return);
    ASSERT_EQ(tela->pc->currentIndex(), 1);
    ASSERT_TRUE(tela->DBGrid1->hasFocus());
    tecla(tela->DBGrid1, Qt::Key_Space);
    tecla(tela->DBGrid1, Qt::Key_Down);
    tecla(tela->DBGrid1, Qt::Key_Space);
    foto("4-resultado-acoes");

    // Alt+3: the actions, the scope on the marked rows.
    tecla(tela->DBGrid1, Qt::Key_3, Qt::AltModifier);
    ASSERT_EQ(tela->pc->currentIndex(), 2);
    EXPECT_TRUE(tela->rbOpcao[1]->isChecked());
    // Of 100, 200 and 300, the sum of 500,00 means the two rows marked are the 200 and 300
    // documents. The seeding order is thus not the order of the grid.
    EXPECT_EQ(tela->rbOpcao[1]->text(), QStringLiteral("Para os 2 registros marcados (R$ 500,00)"));
    for (int i = 0; i < tela->pcAcoes->count(); ++i) {
        tela->pcAcoes->setCurrentIndex(i);
        QApplication::processEvents();
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid while foto runs.
        foto(QStringLiteral("5-acoes-%1").arg(i).toLatin1().constData());
    }
    // The loop ended on the last sub-page, so the one with the bank code is selected again.
    tela->pcAcoes->setCurrentIndex(1);
    QPushButton* botaoBanco = tela->findChild<QPushButton*>(QStringLiteral("btnAlterarCodBanco"));
    ASSERT_NE(botaoBanco, nullptr);
    botaoBanco->setFocus();
    // The button ticks the change's check box and enables its edit. The code can be typed only
    // after that, so both are asserted first.
    tecla(botaoBanco, Qt::Key_Space);
    ASSERT_TRUE(tela->ckbAlterarCodBanco->isChecked());
    ASSERT_TRUE(tela->edtCodBanco->isEnabled());
    tela->edtCodBanco->setFocus();
    QTest::keyClicks(tela->edtCodBanco, QStringLiteral("341"));
    platform::ui::Script::clearShown();
    platform::ui::Script::queueAnswer(platform::ui::Yes);  // the confirmation
    platform::ui::Script::queueAnswer(platform::ui::No);   // no refresh: the marks stay
    tela->btnExecutarAlteracao->setFocus();
    tecla(tela->btnExecutarAlteracao, Qt::Key_Space);
    // front() needs at least one message. The list was cleared before the button was pressed, so
    // the first entry is the confirmation.
    ASSERT_GE(platform::ui::Script::shown().size(), 1u);
    EXPECT_EQ(platform::ui::Script::shown().front().text,
              QStringLiteral("Confirma a alteração de 2 registros com o valor total de R$ 500,00?"));
    // Counted in the database through a second attachment, which sees only committed changes. Two
    // of the three documents have the code, so the unmarked one was left alone.
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select count(*) from mov_financeiro where cd_edi_banco = '341'")),
              QStringLiteral("2"));

    // "Fazer Transferência (1)": 250,00 from one account to the other.
    tela->pc->setCurrentIndex(1);
    tela->btnFazerTransferencia->setFocus();
    tecla(tela->btnFazerTransferencia, Qt::Key_Space);
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* transf = qobject_cast<TfrmTransferenciaEntreContaCorrente*>(mw->ActiveMDIChild());
    ASSERT_NE(transf, nullptr);
    // Steps down from the current item until the key matches, so it finds items at or below the
    // starting one. The count bounds the loop, and a key that isn't there leaves the combo on
    // another item without a failure here.
    auto escolhe = [](QComboBox* c, int chave) {
        c->setFocus();
        for (int i = 0; i < c->count() && c->currentData() != QVariant(chave); ++i)
            QTest::keyClick(c, Qt::Key_Down);
    };
    escolhe(transf->lkContaCorrenteOrigem, 9501);
    escolhe(transf->lkContaCorrenteDestino, 9502);
    escolhe(transf->lkMotivoTransferencia, 9601);
    transf->ceValorTransferido->setFocus();
    // Selected first so that the typed amount replaces what the field already holds instead of
    // being added to it.
    transf->ceValorTransferido->selectAll();
    QTest::keyClicks(transf->ceValorTransferido, QStringLiteral("250,00"));
    foto("6-transferencia");
    platform::ui::Script::clearShown();
    transf->btnConfirmar->setFocus();
    tecla(transf->btnConfirmar, Qt::Key_Space);
    // Asserted because back() on an empty list is undefined.
    ASSERT_FALSE(platform::ui::Script::shown().empty());
    EXPECT_EQ(platform::ui::Script::shown().back().text, QStringLiteral("Transferência gerada com sucesso"));
    // One transfer makes two documents, one for each motive, both settled today and both with
    // ID_DOC_ORIGEM filled.
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select count(*) from mov_financeiro where id_motivo_financ in (9601, 9602) and"
                                                 " dt_baixa = current_date and id_doc_origem is not null")),
              QStringLiteral("2"));
}

}  // namespace

namespace {

// "Conciliação Bancária via OFX" from its menu entry on a new database: an
// account of bank 001, a statement of two lines and a rule; read,
// identified and imported by keyboard at 1366x768.
class ConciliacaoOFXTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("conciliacao-ofx"); }
};

TEST_F(ConciliacaoOFXTela, ReadIdentifyAndImportByKeyboard)
{
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9101, 'FIRMA OFX',"
                                  " 'FIRMA OFX', 'S')"));
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9102, 'BANCO DO BRASIL',"
                                  " 'BANCO DO BRASIL')"));
    // These values must agree with the statement written below: bank 001 against BANKID 0001, and
    // account 12345 with digit 6 against ACCTID 12345-6.
    naOutraEstacao(QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO, CD_BANCO, CD_CONTA, DV_CONTA)"
                                  " values (9501, 'BB MOVIMENTO', 9101, 9102, '001', '12345', '6')"));
    naOutraEstacao(QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (9601,"
                                  " 'TARIFAS BANCARIAS', 1)"));
    // The rule's text is just a part of the history it has to recognise, TARIFA within TARIFA
    // PACOTE. No rule fits DEPOSITO yet.
    naOutraEstacao(QStringLiteral("insert into TAB_CONVERTE_HISTORICO_CONTA (ID_CONVERTE_HISTORICO_CONTA, CD_BANCO, DS_HISTORICO,"
                                  " ID_MOTIVO_FINANC) values (9701, '001', 'TARIFA', 9601)"));
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("extrato.ofx"));
    {
        // The block closes the file, and so flushes it, before the screen reads it. The two
        // amounts are written differently on purpose of the check: -12.50 with a point and 300,00
        // with a comma, and the comma one must come out as 300,00.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("OFXHEADER:100\r\n\r\n<OFX>\r\n<BANKID>0001\r\n<ACCTID>12345-6\r\n<BANKTRANLIST>\r\n<DTSTART>20260301\r\n"
                "<DTEND>20260331\r\n<STMTTRN>\r\n<TRNTYPE>DEBIT\r\n<DTPOSTED>20260305\r\n<TRNAMT>-12.50\r\n<FITID>1\r\n"
                "<MEMO>TARIFA PACOTE\r\n</STMTTRN>\r\n<STMTTRN>\r\n<TRNTYPE>CREDIT\r\n<DTPOSTED>20260306\r\n<TRNAMT>300,00\r\n"
                "<FITID>2\r\n<MEMO>DEPOSITO\r\n</STMTTRN>\r\n</BANKTRANLIST>\r\n<LEDGER>1000.00\r\n</OFX>\r\n");
    }
    QAction* entrada = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Conciliação Bancária via OFX"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* tela = qobject_cast<TfrmParIncluirMovimentosFinanceirosOFX*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr);
    // Nothing has been read yet, so there is nothing to import; the button is checked again after
    // the reading.
    EXPECT_FALSE(tela->btnIncluirMovimentos->isEnabled());

    // The account chosen with the keys, the file typed, "Ler Arquivo OFX".
    tela->lkContaCorrente->setFocus();
    // The combo is walked by key up to the account. The assertion after it catches a loop that ran
    // out without finding 9501.
    for (int i = 0; i < tela->lkContaCorrente->count() && tela->lkContaCorrente->currentData() != QVariant(9501); ++i)
        QTest::keyClick(tela->lkContaCorrente, Qt::Key_Down);
    ASSERT_EQ(tela->lkContaCorrente->currentData(), QVariant(9501));
    // The bank code is filled in from the chosen account and not typed.
    EXPECT_EQ(tela->edtCodigoBanco->text(), QStringLiteral("001"));
    tela->fedtArquivo->setFocus();
    QTest::keyClicks(tela->fedtArquivo, arquivo);
    platform::ui::Script::clearShown();
    // Tab to "Ler Arquivo OFX" past the file button, and Space.
    QTest::keyClick(tela->fedtArquivo, Qt::Key_Tab);
    // After the first Tab the focus is on the file button, so the second key goes to whichever
    // widget has the focus now.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->btnImportarArquivo);
    QTest::keyClick(tela->btnImportarArquivo, Qt::Key_Space);
    QApplication::processEvents();
    // The streamed message is evaluated only when the expectation fails, that is, when the list
    // isn't empty, so back() is never called on an empty one.
    EXPECT_TRUE(platform::ui::Script::shown().empty()) << platform::ui::Script::shown().back().text.toStdString();
    ASSERT_EQ(tela->cdsDados.recordCount(), 2);
    // One of the two lines is identified, the fee caught by the seeded rule. The deposit is the
    // whole credit total.
    EXPECT_EQ(tela->lblQtdeMotivo->text(), QStringLiteral("1"));
    EXPECT_EQ(tela->lblValorCredito->text(), QStringLiteral("300,00"));
    EXPECT_TRUE(tela->btnIncluirMovimentos->isEnabled());
    telas::fotoTela(*mw).save(QDir(pasta).filePath(QStringLiteral("ofx.png")));
    // The extra copy is made only when the variable names a folder that exists or can be created;
    // the picture in the test's own folder is saved in any case.
    if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
        telas::fotoTela(*mw).save(QDir(outra).filePath(QStringLiteral("conciliacao-ofx.png")));

    // "Criar Nova Regra de Identificação" on the deposit: the register in
    // insertion with the line's bank, history and type; a motive chosen and
    // saved; "Identificar Lançamentos" finds it.
    naOutraEstacao(QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO,"
                                  " ID_TP_MOV_FINANC) values (9602, 'DEPOSITOS', 1, 2)"));
    // The new rule is built from the current line, so the grid is moved to the second one and the
    // history asserted before the button is pressed.
    tela->DBGrid1->setFocus();
    QTest::keyClick(tela->DBGrid1, Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(tela->cdsDados.value(QStringLiteral("HISTORICO")).toString(), QStringLiteral("DEPOSITO"));
    tela->btnCriarMotivo->setFocus();
    QTest::keyClick(tela->btnCriarMotivo, Qt::Key_Space);
    QApplication::processEvents();
    auto* regras = qobject_cast<TfrmConverteHistoricoConta*>(mw->ActiveMDIChild());
    ASSERT_NE(regras, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(regras->NomeDataSet, nullptr);
    // Trimmed so that padding of the code doesn't matter to the comparison.
    EXPECT_EQ(regras->NomeDataSet->fieldValue(QStringLiteral("CD_BANCO")).toString().trimmed(), QStringLiteral("001"));
    EXPECT_EQ(regras->NomeDataSet->fieldValue(QStringLiteral("DS_HISTORICO")).toString(), QStringLiteral("DEPOSITO"));
    // The line's amount is positive, 300,00, so the rule comes prefilled with type 2, which also
    // limits the motives offered below.
    EXPECT_EQ(regras->NomeDataSet->fieldValue(QStringLiteral("ID_TP_MOV_FINANC")).toInt(), 2);
    // findData returns -1 when the key is missing, so an index of 0 or more means the motive is
    // offered.
    const int deposito = regras->lkMotivoMovimento->findData(9602);
    ASSERT_GE(deposito, 0);
    EXPECT_LT(regras->lkMotivoMovimento->findData(9601), 0);  // a payment motive is not offered for a credit
    regras->lkMotivoMovimento->setFocus();
    // Home first, so that the Down keys can reach the wanted index from the top of the list.
    QTest::keyClick(regras->lkMotivoMovimento, Qt::Key_Home);
    for (int i = 0; i < regras->lkMotivoMovimento->count() && regras->lkMotivoMovimento->currentIndex() != deposito; ++i)
        QTest::keyClick(regras->lkMotivoMovimento, Qt::Key_Down);
    platform::ui::Script::clearShown();
    // The main window's save handler is called directly and acts on the active child, here the
    // rules register.
    mw->bttSalvarClick();
    QApplication::processEvents();
    // Saving should raise no message; any that appears becomes a failure carrying its own text.
    for (const auto& m : platform::ui::Script::shown())
        ADD_FAILURE() << m.text.toStdString();
    if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
        telas::fotoTela(*mw).save(QDir(outra).filePath(QStringLiteral("conversao-historico.png")));
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select ID_MOTIVO_FINANC from"
                                                                                   " TAB_CONVERTE_HISTORICO_CONTA where DS_HISTORICO = 'DEPOSITO'")),
              QStringLiteral("9602"));
    // The rule's motive can be looked up in the motives register.
    EXPECT_EQ(regras->btnIncluirMotivoMovimento->toolTip(), QStringLiteral("Incluir um novo Motivo de Movimento"));
    EXPECT_TRUE(regras->btnConsultarMotivoMovimento->isEnabled());
    regras->btnConsultarMotivoMovimento->click();
    QApplication::processEvents();
    auto* motivos = qobject_cast<TfrmCadastroMotivoFinanceiro*>(mw->ActiveMDIChild());
    ASSERT_NE(motivos, nullptr);
    ASSERT_NE(motivos->NomeDataSet, nullptr);
    // The motives register must open on the motive of the rule, not on its first record.
    EXPECT_EQ(motivos->NomeDataSet->fieldValue(QStringLiteral("ID_MOTIVO_FINANC")).toInt(), 9602);
    // Closed in the reverse order of opening, the motives and then the rules, so that the
    // reconciliation screen is in front again for the keys that follow.
    motivos->close();
    QApplication::processEvents();
    regras->close();
    QApplication::processEvents();
    // Identification runs again over the lines already read. With the saved rule both now have a
    // motive, so the count goes from 1 to 2 without reading the file again.
    tela->btnPreencherMotivo->setFocus();
    QTest::keyClick(tela->btnPreencherMotivo, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(tela->lblQtdeMotivo->text(), QStringLiteral("2"));
    // Back to one identified line for the rest of the walk.
    naOutraEstacao(QStringLiteral("delete from TAB_CONVERTE_HISTORICO_CONTA where DS_HISTORICO = 'DEPOSITO'"));
    // Identifying again also takes back a motive whose rule is gone: the deposit loses its own and
    // the count returns to 1. The import and the divergence search below depend on the deposit
    // being unidentified.
    QTest::keyClick(tela->btnPreencherMotivo, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_EQ(tela->lblQtdeMotivo->text(), QStringLiteral("1"));

    // "Incluir Lançamentos Identificados": confirmed, one document.
    responde(platform::ui::Yes);
    tela->btnIncluirMovimentos->setFocus();
    QTest::keyClick(tela->btnIncluirMovimentos, Qt::Key_Space);
    QApplication::processEvents();
    // Just the fee line becomes a document, marked as coming from OFX. The deposit has no motive
    // and is left out.
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select count(*) from MOV_FINANCEIRO where"
                                                                                   " ST_ORIGEM_OFX = 'S' and ID_CONTA = 9501")),
              QStringLiteral("1"));
    EXPECT_EQ(tela->lblQtdeMovFinanc->text(), QStringLiteral("1"));

    // "Procurar Divergências": the deposit has no document.
    tela->btnProcurarDivergencia->setFocus();
    QTest::keyClick(tela->btnProcurarDivergencia, Qt::Key_Space);
    QApplication::processEvents();
    auto* divergencias = qobject_cast<TfrmProcurarDivergenciasArquivoOFX*>(mw->ActiveMDIChild());
    ASSERT_NE(divergencias, nullptr);
    EXPECT_EQ(divergencias->lblDivergenciaEncontrada->text(), QStringLiteral("Divergências encontradas: 1"));
    // The statement has one deposit and the database none, so the group's count differs by one.
    EXPECT_EQ(divergencias->grupos.value(QStringLiteral("QtdeDiferente")).toInt(), 1);
    EXPECT_EQ(divergencias->lblMovimentosCapturadosOFX->text(), QStringLiteral("1"));
    if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
        telas::fotoTela(*mw).save(QDir(outra).filePath(QStringLiteral("divergencias-ofx.png")));
    // "Pesquisar Movimentos Financeiros": the search preset for the line.
    platform::ui::Script::clearShown();
    divergencias->btnPesquisarMovimentoFinanceiro->setFocus();
    QTest::keyClick(divergencias->btnPesquisarMovimentoFinanceiro, Qt::Key_Space);
    QApplication::processEvents();
    auto* gestao = qobject_cast<TfrmSelecionarFormaPagto*>(mw->ActiveMDIChild());
    ASSERT_NE(gestao, nullptr);
    // The search arrives already filled from the divergent line: its date 20260306 shown as
    // 06/03/2026, its account, and its amount with both value limits switched on.
    EXPECT_TRUE(gestao->RadioButton2->isChecked());
    EXPECT_EQ(gestao->dtExtratoInicial->text(), QStringLiteral("06/03/2026"));
    EXPECT_EQ(gestao->RxDBLookupCombo5->currentData(), QVariant(9501));
    EXPECT_TRUE(gestao->ckbValorInicial->isChecked() && gestao->ckbValorFinal->isChecked());
    EXPECT_EQ(gestao->ceValorInicial->text(), QStringLiteral("300,00"));
    ASSERT_FALSE(platform::ui::Script::shown().empty());
    // The search runs by itself on opening and finds nothing, which confirms the divergence: no
    // document matches the deposit.
    EXPECT_EQ(platform::ui::Script::shown().back().text, QStringLiteral("Nada consta."));
    // Closed so that the divergences form is the active child again before its next button is
    // used.
    gestao->close();
    QApplication::processEvents();

    // "Fazer Transferência entre Contas": the transfer filled from the
    // group, the credit coming into the account.
    divergencias->btnIncluirTransferenciaConta->click();
    QApplication::processEvents();
    auto* transferencia = qobject_cast<TfrmTransferenciaEntreContaCorrente*>(mw->ActiveMDIChild());
    ASSERT_NE(transferencia, nullptr);
    // The line is a credit, so the statement's account is filled in as the destination; the origin
    // is not checked here. Amount, date and history come from the same line.
    EXPECT_EQ(transferencia->lkContaCorrenteDestino->currentData(), QVariant(9501));
    EXPECT_EQ(transferencia->ceValorTransferido->text(), QStringLiteral("300,00"));
    EXPECT_EQ(transferencia->dtTransferencia->text(), QStringLiteral("06/03/2026"));
    EXPECT_EQ(transferencia->edtHistorico->text(), QStringLiteral("DEPOSITO"));
}

// "Conversão do Histórico de Conta Corrente" over three rules: a payment
// rule, a credit rule and one without a type. Each rule made current is
// offered the motives of its own type (both without one), and the motive of
// a rule that has one can be looked up.
class ConverteHistoricoContaTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("converte-historico"); }
};

TEST_F(ConverteHistoricoContaTela, CadaRegraOfereceOsMotivosDoSeuTipo)
{
    // One motive of each type, so that finding 9801 or 9802 in the combo tells which types are
    // being offered.
    naOutraEstacao(QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                                  " values (9801, 'TARIFAS', 1, 1)"));
    naOutraEstacao(QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                                  " values (9802, 'DEPOSITOS', 1, 2)"));
    naOutraEstacao(QStringLiteral("insert into TAB_CONVERTE_HISTORICO_CONTA (ID_CONVERTE_HISTORICO_CONTA, CD_BANCO, DS_HISTORICO,"
                                  " ID_TP_MOV_FINANC, ID_MOTIVO_FINANC) values (9901, '001', 'A TARIFA', 1, 9801)"));
    naOutraEstacao(QStringLiteral("insert into TAB_CONVERTE_HISTORICO_CONTA (ID_CONVERTE_HISTORICO_CONTA, CD_BANCO, DS_HISTORICO,"
                                  " ID_TP_MOV_FINANC, ID_MOTIVO_FINANC) values (9902, '001', 'B DEPOSITO', 2, 9802)"));
    // Neither type nor motive: this rule must offer both motives and have nothing to look up.
    naOutraEstacao(QStringLiteral("insert into TAB_CONVERTE_HISTORICO_CONTA (ID_CONVERTE_HISTORICO_CONTA, CD_BANCO, DS_HISTORICO)"
                                  " values (9903, '001', 'C SEM TIPO')"));
    // Opened by its registered class name and not through a menu entry. The cast gives null when
    // the screen isn't opened or is of another class.
    auto* tela = qobject_cast<TfrmConverteHistoricoConta*>(mw->AbreTelaRegistrada(QStringLiteral("TfrmConverteHistoricoConta")));
    ASSERT_NE(tela, nullptr);
    QApplication::processEvents();
    ASSERT_NE(tela->NomeDataSet, nullptr);
    // Every rule, as a search of the register brings them.
    tela->NomeDataSet->close();
    tela->NomeDataSet->setSql(QStringLiteral("select * from TAB_CONVERTE_HISTORICO_CONTA order by ds_historico"));
    tela->NomeDataSet->open();
    QApplication::processEvents();
    ASSERT_EQ(tela->NomeDataSet->recordCount(), 3) << tela->NomeDataSet->sqlText().toStdString();
    // For each rule: whether 9801 is offered, whether 9802 is, and whether the lookup button is
    // enabled. A TARIFA comes again last to show that the list narrows once more after a rule
    // without a type had widened it.
    const struct {
        const char* historico;
        bool pagamento, deposito, consulta;
    } casos[] = {
        {"A TARIFA", true, false, true},
        {"B DEPOSITO", false, true, true},
        {"C SEM TIPO", true, true, false},
        {"A TARIFA", true, false, true},
    };
    for (const auto& c : casos) {
        // Adds the rule's history to any failure below, since the same checks run for four cases.
        SCOPED_TRACE(c.historico);
        // Moving the dataset is what makes the screen rebuild the motives. Asserted, because on
        // another row the checks below would test the wrong rule.
        ASSERT_TRUE(tela->NomeDataSet->locate(QStringLiteral("DS_HISTORICO"), QLatin1String(c.historico)));
        QApplication::processEvents();
        EXPECT_EQ(tela->lkMotivoMovimento->findData(9801) >= 0, c.pagamento);
        EXPECT_EQ(tela->lkMotivoMovimento->findData(9802) >= 0, c.deposito);
        EXPECT_EQ(tela->btnConsultarMotivoMovimento->isEnabled(), c.consulta);
    }
    // The last case left A TARIFA current, a rule that has a motive.
    EXPECT_EQ(tela->btnConsultarMotivoMovimento->toolTip(), QStringLiteral("Consultar o Motivo de Movimento"));

    // The table view: bank, history and the motive by its name.
    ASSERT_NE(tela->DBGrid1, nullptr);
    QAbstractItemModel* grade = tela->DBGrid1->model();
    ASSERT_NE(grade, nullptr);
    QStringList colunas;
    int colunaMotivo = -1;
    // Hidden columns are left out of the headings, but c stays the model's own column number,
    // which index() needs when the motive names are read.
    for (int c = 0; c < grade->columnCount(); ++c) {
        if (tela->DBGrid1->isColumnHidden(c))
            continue;
        colunas << grade->headerData(c, Qt::Horizontal).toString();
        if (colunas.last() == QStringLiteral("Motivo do Movimento"))
            colunaMotivo = c;
    }
    EXPECT_EQ(colunas, QStringList({QStringLiteral("Banco"), QStringLiteral("Histórico"), QStringLiteral("Motivo do Movimento")}));
    ASSERT_GE(colunaMotivo, 0);
    QStringList motivos;
    // The cells show names while the rules store ids: 9801 appears as TARIFAS and 9802 as
    // DEPOSITOS. The rule without a motive gives an empty cell, not an id or a zero.
    for (int r = 0; r < grade->rowCount(); ++r)
        motivos << grade->index(r, colunaMotivo).data().toString();
    EXPECT_EQ(motivos, QStringList({QStringLiteral("TARIFAS"), QStringLiteral("DEPOSITOS"), QString()}));
    // This pasta hides the fixture's member of the same name inside the if, so the picture goes
    // just to the folder named by the variable. ExibeTabela is called first to bring the table
    // view into the picture.
    if (const QString pasta = qEnvironmentVariable("ERP_TELAS_PNG"); !pasta.isEmpty() && QDir().mkpath(pasta)) {
        tela->ExibeTabela();
        QApplication::processEvents();
        telas::fotoTela(*mw).save(QDir(pasta).filePath(QStringLiteral("conversao-historico-tabela.png")));
    }
}

}  // namespace
