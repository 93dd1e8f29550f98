/*
 * Drives the financial documents, current accounts and motives screens as a user would, with keys,
 * clicks and queued dialog answers, and checks the outcome in the widgets, in the screen's dataset
 * and through a second database attachment. The fixture seeds people, motives and four documents
 * once per suite and commits them, while each test gets its own data modules and installed rules.
 * Saves made by a screen are committed too, so rows can outlive the test that wrote them, and
 * several tests put back what they changed. The account tests use a derived fixture that adds an
 * opener positioned by key. Throughout, answers to modal questions are queued first, then the
 * action is sent, then events run, and only then are results checked.
 */
#include "data/UnDmDezeridi.h"
#include "shared/UnDatas.h"
#include "data/UnDmFinanceiro.h"
#include "data/UndmLookUp.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/UnRegrasFinanceiro.h"
#include "finance/forms/FinanceForms.h"
#include "finance/forms/UnCadastroContasCorrentes.h"
#include "finance/forms/UnCadastroMotivoFinanceiro.h"
#include "finance/forms/UnDialogosDocumentoFinanceiro.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/StatementCount.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnWeb.h"
#include "shell/UnRestricoesUsuario.h"
#include "shell/forms/FormRegistry.h"
#include "shared/UnTexto.h"
#include "support/forms/GradeVisual.h"
#include "platform/workbook/Workbook.h"
#include "platform/core/Paths.h"
#include "shell/forms/UnCadastroPadrao.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QFileInfo>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;
using platform::ui::Script;

namespace {

// Own company 1, client 2, supplier 3; receivable motive 1 ("VENDAS"),
// payable motive 2 ("ALUGUEL"); documents 10 settled, 11 of operation 5,
// 12 a bank-collection receivable with a number, 13 an open payable.
class MovimentoFinanceiroTela : public testsupport::ScreenSuite {
protected:
    // gtest calls this once before the first test of a suite, and the derived accounts fixture
    // inherits it, so it runs for that suite as well. The rows have fixed keys, so each call needs
    // a database that does not hold them yet.
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        // The order follows the references: people and the motive group come first, then the
        // motives of group 1, then the documents, which point at persons 1 and 2 and at a motive.
        // New seed rows must go after the rows they name.
        QStringList sql{
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'MATRIZ LTDA', 'MATRIZ', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (2, 'CLIENTE BOM', 'CLIENTE', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) values (3, 'BANCO SA', 'BANCO', 'S')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values (1, 'RECEITAS', 'R')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (1, 'VENDAS', 1, 2, 'N')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (2, 'ALUGUEL', 1, 1, 'N')"),
            QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N', ST_TITULAR_DIFERENTE_NF = 'N'"),
        };
        // Appends one document of 50.00 for client 2 and company 1. `extra` adds column names and
        // `valores` their values, each starting with a comma and matching in number. For id 11 the
        // tail becomes `0, 5)`, and `%2` fills both the key and the number, giving 'D11'. Type 2
        // takes motive 1; any other type takes motive 2. The pieces go through chained `arg`
        // calls, so they must not contain a percent marker themselves.
        auto documento = [&](int id, int tipo, const QString& extra, const QString& valores) {
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, "
                                  "ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA%1) values "
                                  "(%2, 'D%2', 2, 1, %3, %4, '2026-04-01', '2026-05-06', 50, 50, 0%5)")
                       .arg(extra)
                       .arg(id)
                       .arg(tipo == 2 ? 1 : 2)
                       .arg(tipo)
                       .arg(valores);
        };
        documento(10, 2, QStringLiteral(", DT_BAIXA, DT_EXTRATO"), QStringLiteral(", '2026-05-06', '2026-05-06'"));
        documento(11, 2, QStringLiteral(", ID_NF_COMERCIO"), QStringLiteral(", 5"));
        documento(12, 2, QStringLiteral(", ID_TP_PAGTO, NO_DOC_COBRANCA"), QStringLiteral(", -2, '00012345'"));
        // With both extras empty the value list simply closes after the 0, which leaves a document
        // without settlement date, operation, payment form or collection number.
        documento(13, 1, QString(), QString());
        testsupport::execute(sql);
        // Committed so that other transactions and the second attachment can see the seed, and so
        // that the rollback in `TearDown` does not take it away.
        shared::mainConnection().IBTransaction.commit();
    }

    // The data modules are created and given their rules before the forms are installed and the
    // main window is shown, so a screen opened by a test finds the global pointers set. `TearDown`
    // undoes the same globals.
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
        // Addresses a screen wants opened are collected in `abertas` instead of reaching the
        // desktop, and the hook answers true. It captures this fixture, which gtest destroys after
        // the test, so `TearDown` must replace the hooks.
        shared::setDesktopHooks({[this](const QUrl& u) {
                                     abertas << u;
                                     return true;
                                 },
                                 {}});
        mostra();
        // A fixed window size keeps the layout and the saved pictures independent of the default
        // size of the machine running the tests.
        mw->resize(1366, 768);
    }

    // The base goes first, while the data modules still exist, so whatever it closes can still
    // reach them. The modules are then deleted in the reverse order of their creation, and each
    // global pointer is nulled so that no stale address is left for the next test.
    void TearDown() override
    {
        ScreenSuite::TearDown();
        // The restriction is shared by the whole process. Left in place after the payables-only
        // test, it would hide receivables from the tests that follow.
        shell::userDataRestrictions().restricaoFinanceiro.clear();
        shared::setDesktopHooks({});
        shared::setLogUserSource({});
        delete dmLookUp;
        dmLookUp = nullptr;
        delete dmFinanceiro;
        dmFinanceiro = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
        // Drops only what was left uncommitted. Rows committed by a test or by a screen's save
        // stay, which is why some tests restore names or delete rows themselves.
        shared::mainConnection().IBTransaction.rollback();
    }

    // Opens the documents screen in its record view and returns null when the opened widget is of
    // another type or there is none, so callers assert on the result before using it. Qt reports
    // no focus widget while no window of the application is active, and the key helpers depend on
    // focus, hence the activation of the main window when needed.
    TfrmMovimentoFinanceiro* abreMovimento()
    {
        auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abre(QStringLiteral("TfrmMovimentoFinanceiro"), "FICHA"));
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return tela;
    }

    // Sends one key to a widget and waits for what it sets off. Focus moves only when it is
    // elsewhere; the move makes the field being left handle its focus-out before the key arrives,
    // so a value typed there is in place when, for instance, F3 saves. The wait gives work queued
    // by the key time to run before the caller checks.
    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        if (alvo && QApplication::focusWidget() != alvo)
            alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(100);
        testsupport::esperaCliques();
    }
    // Replaces the content of a field as a user would: Ctrl+A selects the old text so that typing
    // overwrites it, and Tab leaves the field, which is when the screens convert and store the
    // value. Without the Tab, checks on the dataset or on computed amounts would come too early.
    // `alvo` must not be null.
    static void digita(QWidget* alvo, const QString& texto)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(alvo, texto);
        QTest::keyClick(alvo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Picks an entry by its text using keys alone, so the list reacts as it does to a user. Home
    // goes to the first entry, then Down is sent until the wanted index is reached; for an entry
    // at index 2 that is two presses. The loop is bounded by the count, so a list that does not
    // move ends in a failure and not in a hang. A failed ASSERT here returns from this helper
    // only; the calling test goes on.
    static void escolhe(QComboBox* lista, const QString& texto)
    {
        ASSERT_NE(lista, nullptr);
        const int alvo = lista->findText(texto);
        ASSERT_GE(alvo, 0) << texto.toStdString();
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        for (int i = 0; i < lista->count() && lista->currentIndex() != alvo; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, Qt::Key_Tab);
        QApplication::processEvents();
        // Compared after the Tab, so a choice that is undone on leaving the list fails as well.
        ASSERT_EQ(lista->currentIndex(), alvo);
    }
    // Reads through a separate attachment, which sees only committed data. An expected value found
    // here therefore proves that the save was committed, not merely posted in the screen's own
    // transaction.
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    // All messages shown so far in one text, streamed into assertions so that a failure tells what
    // the screen said.
    static std::string avisos() { return testsupport::mensagens().join(QLatin1Char('\n')).toStdString(); }
    // Grabs the top-level window that holds the screen, not the screen alone, and saves it as a
    // PNG. Nothing is compared with the picture, so it cannot make a test fail.
    void foto(QWidget* tela, const char* nome) const
    {
        const QImage imagem = tela->window()->grab().toImage();
        imagem.save(QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
        // Kept for a look when the environment names a folder.
        const QString olhar = qEnvironmentVariable("ERP_TEST_PNG_DIR");
        if (!olhar.isEmpty())
            imagem.save(QDir(olhar).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
    }

    // Addresses passed to the desktop hook, in order of arrival. gtest builds a new fixture object
    // for each test, so the list starts empty.
    QList<QUrl> abertas;
};

// Goes through the life of one receivable: insertion, amounts on the fourth tab, saving, finding
// it again and settling it. The steps build on each other, so the order of tabs and keys matters.
TEST_F(MovimentoFinanceiroTela, ReceivableEnteredSavedAndFoundByKeyboard)
{
    auto* tela = abreMovimento();
    ASSERT_NE(tela, nullptr) << avisos();
    auto* ds = tela->dsPadrao->dataSet();
    tecla(tela->edDocumento, Qt::Key_F2);
    ASSERT_EQ(ds->state(), DataSetState::Insert) << avisos();
    // A new document may search its person and motive.
    EXPECT_TRUE(tela->btnPesquisarPessoa->isEnabled());
    EXPECT_TRUE(tela->btnPesquisarMotivo->isEnabled());
    escolhe(tela->lkCredorDevedor, QStringLiteral("CLIENTE"));
    escolhe(tela->lkMotivo, QStringLiteral("VENDAS"));
    digita(tela->edDocumento, QStringLiteral("nf-77"));
    const QDate hoje = shared::hoje();
    // Gives a Wednesday 10 to 16 days ahead, so the due date cannot fall on a weekend whatever day
    // the test runs. If day ten is a Thursday, the loop adds six days. The window title below is
    // checked against this same date.
    QDate vencto = hoje.addDays(10);
    while (vencto.dayOfWeek() != 3)
        vencto = vencto.addDays(1);
    digita(tela->edEmissao, hoje.toString(QStringLiteral("dd/MM/yyyy")));
    digita(tela->edHistorico, QStringLiteral("Venda de balcao"));
    escolhe(tela->LkEmpresa, QStringLiteral("MATRIZ"));
    digita(tela->edValorDocumento, QStringLiteral("100,00"));
    digita(tela->edVencimento, vencto.toString(QStringLiteral("dd/MM/yyyy")));
    // Typed as "nf-77": the number is turned to capitals by the screen, and the row read back
    // later must hold the capitals too.
    EXPECT_EQ(tela->edDocumento->text(), QStringLiteral("NF-77"));
    // Alt+4 shows the deductions and additions.
    tecla(tela->edVencimento, Qt::Key_4, Qt::AltModifier);
    // Tab indexes start at 0 while the keys count from 1, so Alt+4 lands on index 3 and Alt+6 on
    // index 5.
    ASSERT_EQ(tela->pcAbas->currentIndex(), 3) << avisos();
    digita(tela->findChild<QLineEdit*>(QStringLiteral("VL_DESCONTO")), QStringLiteral("10,00"));
    digita(tela->findChild<QLineEdit*>(QStringLiteral("VL_MULTA")), QStringLiteral("2,00"));
    digita(tela->findChild<QLineEdit*>(QStringLiteral("VL_JUROS")), QStringLiteral("1,00"));
    // The exchange variation moves the paid amount as it is left, like the
    // other boxes.
    auto* pago = tela->findChild<QLineEdit*>(QStringLiteral("edValorPago4"));
    ASSERT_NE(pago, nullptr);
    // 100.00 less the discount of 10.00, plus the fine of 2.00 and the interest of 1.00, gives
    // 93.00.
    EXPECT_EQ(pago->text(), QStringLiteral("93,00"));
    auto* variacao = tela->findChild<QLineEdit*>(QStringLiteral("VL_VARIACAO_CAMBIAL"));
    variacao->selectAll();
    digita(variacao, QStringLiteral("5,00"));
    EXPECT_EQ(pago->text(), QStringLiteral("98,00"));
    // Going back to zero must return the amount to 93,00. This shows that the paid amount is
    // worked out again from all the boxes and is not moved by adding to its former value.
    variacao->selectAll();
    digita(variacao, QStringLiteral("0,00"));
    EXPECT_EQ(pago->text(), QStringLiteral("93,00"));
    // The key is sent from the interest box, so leaving the fourth tab happens from a field that
    // has focus there.
    tecla(tela->findChild<QLineEdit*>(QStringLiteral("VL_JUROS")), Qt::Key_6, Qt::AltModifier);
    ASSERT_EQ(tela->pcAbas->currentIndex(), 5) << avisos();
    // No cost centre is chosen as 0, stored as none (the tab saved the
    // document when it was shown).
    ASSERT_EQ(ds->state(), DataSetState::Browse) << avisos();
    // Since showing the tab left the document in Browse, it has to be put in edit again before a
    // field can be set.
    ds->edit();
    ds->setFieldValue(QStringLiteral("ID_CENTRO_CUSTO"), 0);
    // Clears the messages gathered so far, so that `avisos` in the next assertions speaks of this
    // save alone.
    Script::clearShown();
    tecla(tela->edHistorico, Qt::Key_F3);
    ASSERT_EQ(ds->state(), DataSetState::Browse) << avisos();
    const int id = ds->fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger();
    ASSERT_GT(id, 0);
    // The values are joined in one string: paid amount, movement type, cost centre, number. In SQL
    // a null operand would make the whole concatenation null, so `coalesce` turns a missing cost
    // centre into -1. The expected "-1" thus proves that the 0 was stored as null; a stored 0
    // would read "0".
    EXPECT_EQ(segundaEstacao(QStringLiteral("select VL_BAIXA || ' ' || ID_TP_MOV_FINANC || ' ' || coalesce(ID_CENTRO_CUSTO, -1) || ' ' "
                                            "|| NO_DOCUMENTO from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                                 .arg(id))
                  .toStdString(),
              "93.00 2 -1 NF-77");
    // Stamped as typed on this screen, and as changed once tab 6 saved it.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select trim(iif(DH_LOG_INC >= current_date - 1, 'inc', '-')) || ' '"
                                            " || trim(iif(DH_LOG >= DH_LOG_INC, 'alt', '-')) from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                                 .arg(id)),
              QStringLiteral("inc alt"));
    // Reductions hold the discount alone, 10,00. Additions are the fine and the interest, 2,00 +
    // 1,00. The exchange variation is back at zero and adds nothing.
    EXPECT_EQ(tela->edTotalReducoes->text(), QStringLiteral("10,00"));
    EXPECT_EQ(tela->edTotalAcrescimos->text(), QStringLiteral("3,00"));
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Movimentos Financeiros - Doc NF-77 - Vencto ") + vencto.toString(QStringLiteral("dd/MM/yyyy"))
                                        + QStringLiteral(" - R$ 93,00 - CLIENTE"));
    tecla(tela->edDocumento, Qt::Key_1, Qt::AltModifier);
    foto(tela, "movimento-financeiro");

    // Found again: "Todos" and the last record, by keys alone.
    tecla(tela->edHistorico, Qt::Key_F7);
    // F7 lists everything first, so the last record is sought among all the documents. The one
    // just entered is expected to close that list.
    tecla(tela->edHistorico, Qt::Key_End, Qt::AltModifier);
    EXPECT_EQ(ds->fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger(), id) << avisos();
    EXPECT_EQ(tela->edDocumento->text(), QStringLiteral("NF-77"));

    // Settled, the net amount stays and only the statement date stays open.
    ds->edit();
    // The date is written straight into the dataset, in place of the settlement dialog, and then
    // saved by key like any other change.
    ds->setFieldValue(QStringLiteral("DT_BAIXA"), hoje);
    tecla(tela->edHistorico, Qt::Key_F3);
    ASSERT_EQ(ds->state(), DataSetState::Browse) << avisos();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select VL_BAIXA || ' ' || DT_BAIXA from MOV_FINANCEIRO where ID_FINANCEIRO = %1").arg(id))
                  .toStdString(),
              "93.00 " + hoje.toString(Qt::ISODate).toStdString());
    EXPECT_TRUE(tela->binder()->isReadOnly(tela->edHistorico));
    EXPECT_FALSE(tela->binder()->isReadOnly(tela->edDataExtrato));
}

// The people register open when the movements screen opened is put back on
// the person it showed, and enabled, when the movements screen closes.
TEST_F(MovimentoFinanceiroTela, ClosingPutsThePeopleRegisterBackOnItsPerson)
{
    // Acts as the people register with a dataset of its own, limited to the three seeded people.
    // It is declared before the register that shows it and must outlive that use.
    platform::db::DataSet pessoas(&shared::mainConnection().IBDezeridi);
    pessoas.setSql(QStringLiteral("select * from cad_pessoa where id_pessoa in (1, 2, 3) order by id_pessoa"));
    pessoas.open();
    auto* cadastro = new TfrmCadastroPadrao(mw.get());
    cadastro->setObjectName(QStringLiteral("frmCadastroPessoas"));
    cadastro->dsPadrao->setDataSet(&pessoas);
    // Must come before the documents screen opens: person 2 is the position the screen is expected
    // to bring back. Moving to person 3 and disabling the register afterwards creates the two
    // differences that closing has to undo.
    ASSERT_TRUE(pessoas.locate(QStringLiteral("ID_PESSOA"), 2));
    auto* tela = abreMovimento();
    ASSERT_NE(tela, nullptr) << avisos();
    // Meanwhile the register moved and was held.
    ASSERT_TRUE(pessoas.locate(QStringLiteral("ID_PESSOA"), 3));
    cadastro->setEnabled(false);
    // The screen sits inside an MDI subwindow, so the parent is what gets closed. Both conditions
    // are checked only after the closed windows are released and pending events have run.
    tela->parentWidget()->close();
    testsupport::liberaFechadas();
    QApplication::processEvents();
    EXPECT_EQ(platform::db::inteiro(pessoas, "ID_PESSOA"), 2);
    EXPECT_TRUE(cadastro->isEnabled());
    // The data source lets go of the local dataset before the register is deleted, so that nothing
    // in the register still points at it.
    cadastro->dsPadrao->setDataSet(nullptr);
    delete cadastro;
}

// The toolbar's Excel button writes the documents the screen lists, with
// the grid's columns, from the record view and from the grid alike.
TEST_F(MovimentoFinanceiroTela, ExcelExportWritesTheListedDocuments)
{
    auto* tela = abreMovimento();
    ASSERT_NE(tela, nullptr) << avisos();
    // Three of the four seeded documents. Leaving out 13 lets the test tell an export of the
    // listed rows from an export of the whole table.
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro in (10, 11, 12)"));
    ASSERT_EQ(tela->dsPadrao->dataSet()->recordCount(), 3);
    // The record view has to be tried first: the screen opens in it, and `bttFichaClick` in the
    // second pass is what turns it into the grid.
    for (const bool tabela : {false, true}) {
        SCOPED_TRACE(tabela ? "Tabela" : "Ficha");
        if (tabela)
            mw->bttFichaClick();
        QApplication::processEvents();
        QString arquivo;
        // Queued before the click because the export dialog blocks until it is closed; the handler
        // runs while it is open. The path is set inside the handler and captured by reference, so
        // the checks after the click can use it.
        Script::queueDialog([&arquivo](QDialog& d) {
            auto* nome = d.findChild<QLineEdit*>(QStringLiteral("mskNomeArquivo"));
            nome->setText(QStringLiteral("Movimentos Financeiros Exportados"));
            arquivo = QDir(platform::programFolder()).filePath(QStringLiteral("Excel/Movimentos Financeiros Exportados.xlsx"));
            // The second pass writes to the name the first one already created, so the overwrite
            // question is to be expected there, and also in the first pass if a file was left by
            // an earlier run. The answer is queued only when the file exists; otherwise it would
            // stay pending and fail the check at the end of the pass.
            if (QFileInfo::exists(arquivo))
                Script::queueAnswer(platform::ui::Yes);  // "Regravar este arquivo?"
            QTest::keyClick(d.findChild<QPushButton*>(QStringLiteral("btnGerarArquivo")), Qt::Key_Space);
            return d.result();
        });
        mw->bttExcelClick();
        QApplication::processEvents();
        ASSERT_TRUE(QFileInfo::exists(arquivo)) << arquivo.toStdString() << avisos();
        const platform::workbook::SheetContents folha = platform::workbook::Reader(arquivo).sheet(0);
        ASSERT_NE(folha.cell(0, 0), nullptr);
        EXPECT_FALSE(folha.cell(0, 0)->text.isEmpty());
        // Row 0 is the heading, and rows 1 to 3 are documents 10, 11 and 12. Row 4 must be
        // missing, which catches both an extra document and a trailing line.
        for (int linha = 1; linha <= 3; ++linha)
            EXPECT_NE(folha.cell(linha, 0), nullptr) << linha;
        EXPECT_EQ(folha.cell(4, 0), nullptr);
        EXPECT_EQ(Script::pendingAnswers(), 0);
    }
}

// The documents' grid reads as the screen lists it: names where the rows
// keep keys, the company column under the firm's own name for its
// companies; reopened, it keeps that; an edit on the screen still saves.
TEST_F(MovimentoFinanceiroTela, GridShowsNamesInItsOrderAndEditsStillSave)
{
    // The firm's name for its companies is process-wide, so it is set only around the opening and
    // cleared at once, before any assertion can leave the test. The screen must keep "Filial" from
    // then on, even when its rows are read again.
    shared::categoryNames().NomeCategoriaNossaEmpresa = QStringLiteral("Filial");
    auto* tela = abreMovimento();
    shared::categoryNames().NomeCategoriaNossaEmpresa.clear();
    ASSERT_NE(tela, nullptr) << avisos();
    auto* ds = tela->dsPadrao->dataSet();
    QStringList ordem;
    for (const char* titulo : {
        "Credor/Devedor", "Motivo do Movimento", "Nº Documento", "Emissão", "Histórico", "Filial",
        "Tipo de Movimento", "Centro de Custo", "Vencimento", "Valor Documento", "Tipo de Cobrança", "Doc. Cobrança",
        "Data da Baixa", "Data Extrato", "IRRF", "PIS Retido", "COFINS Retido", "CSLL Retido", "Desconto", "Multa",
        "Valor Juros de Mora", "Valor Pago", "Forma de Pagto"})
        ordem << QString::fromUtf8(titulo);
    // Both descriptions are read from the catalogue tables and not written here, so the test
    // follows the text installed there. An empty text would match an empty cell, hence the
    // assertion that it is filled.
    const QString formaPagto = testsupport::readValue(QStringLiteral("select DS_TP_PAGTO from FIX_TP_PAGTO where ID_TP_PAGTO = -2"));
    ASSERT_FALSE(formaPagto.isEmpty());
    const QString recebimento =
        testsupport::readValue(QStringLiteral("select DS_TP_MOV_FINANC from FIX_TP_MOV_FINANC where ID_TP_MOV_FINANC = 2"));
    // Compares the grid's headings and the cells of its first row, so it must be called with
    // document 12 as the only row listed. The headings are joined into one string, so a missing,
    // extra or misplaced column fails in a single comparison that prints both orders.
    auto confere = [&](const char* quando) {
        const testsupport::GradeVisual g = testsupport::leGrade(tela->RxDBGrid1, 0);
        EXPECT_EQ(g.titulos.join(QStringLiteral(" | ")).toStdString(), ordem.join(QStringLiteral(" | ")).toStdString()) << quando;
        // The texts are what the keys stand for: person 2 shows its search name CLIENTE, not
        // "CLIENTE BOM", company 1 shows MATRIZ under "Filial", and the due date 2026-05-06 shows
        // as 06/05/2026.
        const struct {
            const char* titulo;
            QString texto;
        } casos[] = {
            {"Credor/Devedor", QStringLiteral("CLIENTE")}, {"Motivo do Movimento", QStringLiteral("VENDAS")},
            {"Filial", QStringLiteral("MATRIZ")},          {"Tipo de Movimento", recebimento},
            {"Forma de Pagto", formaPagto},                {"Nº Documento", QStringLiteral("D12")},
            {"Vencimento", QStringLiteral("06/05/2026")},
        };
        for (const auto& c : casos)
            EXPECT_EQ(g.celulas.value(QString::fromUtf8(c.titulo)).toStdString(), c.texto.toStdString()) << quando << ": " << c.titulo;
    };
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 12"));
    tela->ExibeTabela();
    QApplication::processEvents();
    confere("shown");
    EXPECT_TRUE(mw->pnlQtdeRegistros->text().trimmed().startsWith(QStringLiteral("1 "))) << mw->pnlQtdeRegistros->text().toStdString();
    bool rotulo = false;
    // The label is found through its buddy, the company list, and not by its text alone, since
    // another label could carry the same word.
    for (QLabel* l : tela->findChildren<QLabel*>())
        rotulo = rotulo || (l->buddy() == tela->LkEmpresa && l->text() == QLatin1String("Filial"));
    EXPECT_TRUE(rotulo) << "the company's label takes the firm's name";
    foto(tela, "movimento-financeiro-grade");

    tela->ExibeFicha();
    digita(tela->edHistorico, QStringLiteral("Revisado na tela"));
    tecla(tela->edHistorico, Qt::Key_F3);
    ASSERT_EQ(ds->state(), DataSetState::Browse) << avisos();
    // Besides the new history, person and amount are read back. The grid displays names where the
    // row holds keys, and this shows that saving left the key 2 in place.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select DS_HISTORICO || ' ' || ID_PESSOA || ' ' || VL_DOCUMENTO from MOV_FINANCEIRO "
                                            "where ID_FINANCEIRO = 12"))
                  .toStdString(),
              "Revisado na tela 2 50.00");
    // Read again (the dataset closed and reopened), the grid keeps its order.
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 12"));
    tela->ExibeTabela();
    QApplication::processEvents();
    confere("reopened");
}

// Opening the screen, and each later activation, reads every list once
// (the combos that share a list and the grid's name columns alike) and the
// people register whole only once; the grid's names follow what another
// workstation renamed since.
TEST_F(MovimentoFinanceiroTela, AnActivationReadsEachListOnceAndTheGridNamesFollowIt)
{
    // No statement is sent twice (the recorder keeps each text once) and
    // one reads the people register whole.
    const auto confereLeituras = [](const platform::db::PlanRecorder& leituras, long long enviados, const char* quando) {
        // Counts statements that read the people table without any filter. The text is folded to
        // single spaces and lower case first, so line breaks or capitals in the SQL do not hide a
        // match.
        int pessoasInteiras = 0;
        for (const auto& st : leituras.statements()) {
            const QString sql = st.sql.simplified().toLower();
            if (sql.contains(QLatin1String("from cad_pessoa")) && !sql.contains(QLatin1String("where")))
                ++pessoasInteiras;
        }
        // The recorder holds distinct texts while the counter holds every statement sent, so the
        // two are equal only if nothing was repeated. With 12 sent and 11 distinct, one statement
        // went out twice.
        EXPECT_EQ(enviados, static_cast<long long>(leituras.statements().size())) << quando;
        EXPECT_EQ(pessoasInteiras, 1) << quando;
    };
    // Declared outside the block because the screen is used after the recorder is gone. The inner
    // block limits recording to the opening itself.
    TfrmMovimentoFinanceiro* tela = nullptr;
    {
        platform::db::PlanRecorder leituras;
        const long long antes = platform::db::statementsSent();
        tela = abreMovimento();
        ASSERT_NE(tela, nullptr) << avisos();
        confereLeituras(leituras, platform::db::statementsSent() - antes, "opening");
    }
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 12"));
    tela->ExibeTabela();
    QApplication::processEvents();
    // Captures the pointer by reference on purpose: the screen is closed and opened again further
    // down, and the same lambda must then read the new one.
    const auto credor = [&tela] { return testsupport::leGrade(tela->RxDBGrid1, 0).celulas.value(QStringLiteral("Credor/Devedor")); };
    EXPECT_EQ(credor().toStdString(), "CLIENTE");

    // The rename comes from another attachment, so this screen has no way to learn of it except by
    // reading the list again.
    naOutraEstacao(QStringLiteral("update CAD_PESSOA set NM_PESQUISA = 'CLIENTE RENOMEADO' where ID_PESSOA = 2"));
    // An empty window takes the activation away. Without it the screen would already be the active
    // one, and setting it active again would not be a change.
    auto* outra = mw->mdiArea->addSubWindow(new QWidget);
    outra->show();
    mw->mdiArea->setActiveSubWindow(outra);
    QApplication::processEvents();
    {
        platform::db::PlanRecorder leituras;
        const long long antes = platform::db::statementsSent();
        mw->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(tela->parentWidget()));
        QApplication::processEvents();
        EXPECT_FALSE(leituras.statements().empty()) << "the activation reads the lists again";
        confereLeituras(leituras, platform::db::statementsSent() - antes, "activation");
    }
    // Painted at once, so that the cells are drawn with the names just read before the grid is
    // examined.
    tela->RxDBGrid1->viewport()->repaint();
    EXPECT_EQ(credor().toStdString(), "CLIENTE RENOMEADO");
    EXPECT_GE(tela->lkCredorDevedor->findText(QStringLiteral("CLIENTE RENOMEADO")), 0);
    // The rename was made outside this test's transaction and is not undone by the rollback. The
    // rest of this test and the others expect "CLIENTE".
    naOutraEstacao(QStringLiteral("update CAD_PESSOA set NM_PESQUISA = 'CLIENTE' where ID_PESSOA = 2"));

    // Closed and opened again, the grid names as before.
    outra->close();
    // After Escape and the release of closed windows the old screen pointer is no longer valid, so
    // it is assigned again before its next use.
    tecla(tela->edHistorico, Qt::Key_Escape);
    testsupport::liberaFechadas();
    tela = abreMovimento();
    ASSERT_NE(tela, nullptr) << avisos();
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 12"));
    tela->ExibeTabela();
    QApplication::processEvents();
    EXPECT_EQ(credor().toStdString(), "CLIENTE");
}

// Checks which editors each kind of document locks, with one representative per group. Changing a
// lock means changing both the table and the comment beside its row.
TEST_F(MovimentoFinanceiroTela, LocksByState)
{
    auto* tela = abreMovimento();
    ASSERT_NE(tela, nullptr) << avisos();
    // Each flag stands for several controls: `pessoa` also covers the principal, `formaPagto` also
    // the account and the collection number, and `historico` also the settlement buttons, in
    // reverse. For document 12 this means that history and person stay open, payment form, account
    // and number are locked, and settling is allowed.
    const struct {
        int id;
        bool historico;  // locked
        bool pessoa;
        bool formaPagto;
        bool extrato;
    } casos[] = {
        {10, true, true, true, false},    // settled: all but the statement date
        {11, false, true, false, false},  // an operation's: person, number, emission, company, principal
        {12, false, false, true, false},  // numbered boleto: payment forms, accounts, number, line
        {13, false, false, false, false},
    };
    for (const auto& c : casos) {
        tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = %1").arg(c.id));
        auto* b = tela->binder();
        EXPECT_EQ(b->isReadOnly(tela->edHistorico), c.historico) << c.id;
        EXPECT_EQ(b->isReadOnly(tela->lkCredorDevedor), c.pessoa) << c.id;
        EXPECT_EQ(b->isReadOnly(tela->edValorDocumento), c.pessoa) << c.id;
        EXPECT_EQ(b->isReadOnly(tela->lkFormaPagto), c.formaPagto) << c.id;
        EXPECT_EQ(b->isReadOnly(tela->lkConta5), c.formaPagto) << c.id;
        EXPECT_EQ(b->isReadOnly(tela->edNossoNumero), c.formaPagto) << c.id;
        EXPECT_EQ(b->isReadOnly(tela->edDataExtrato), c.extrato) << c.id;
        for (QPushButton* baixa : tela->botoesBaixa)
            EXPECT_EQ(baixa->isEnabled(), !c.historico) << c.id;
    }
    // The bank-collection document shows its number and line on tab 3.
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 12"));
    // The tab has to be shown first, because Qt reports a widget as not visible while its page is
    // hidden.
    tecla(tela->edHistorico, Qt::Key_3, Qt::AltModifier);
    EXPECT_TRUE(tela->edNossoNumero->isVisible());
    EXPECT_FALSE(tela->edNumero->isVisible());
    EXPECT_EQ(tela->BitBtn4->text(), QStringLiteral("Detalhes da Cobrança Bancária"));

    // Alt+4 on an empty list does nothing.
    tela->FiltraMovimentos(QStringLiteral(" where 1 = 0"));
    // Starts from a known tab, so that staying at index 0 shows that the key had no effect.
    tela->pcAbas->setCurrentIndex(0);
    tecla(tela->pcAbas, Qt::Key_4, Qt::AltModifier);
    EXPECT_EQ(tela->pcAbas->currentIndex(), 0);
}

// "Copiar Valor (1)" beside the principal, the cost-centre consult buttons
// and split dialog, and the settlement-cancel buttons following the date.
TEST_F(MovimentoFinanceiroTela, PrincipalCopiadoRateioTravadoECancelamentoSegueAData)
{
    auto* tela = abreMovimento();
    ASSERT_NE(tela, nullptr) << avisos();
    ASSERT_NE(tela->btnCopiarValor1, nullptr);
    EXPECT_EQ(tela->btnCopiarValor1->text(), QStringLiteral("Copiar Valor (1)"));

    // An open payable: the clipboard's amount becomes the principal and the
    // paid amount follows; a text without a number changes nothing.
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 13"));
    platform::db::DataSet& d = *tela->dsPadrao->dataSet();
    // Every tab's amount and settlement-date captions are the payable's.
    const QList<QLabel*> valores = tela->findChildren<QLabel*>(QStringLiteral("lbl_VL_BAIXA"));
    // Asserted before the loop, since a loop over an empty list would check nothing and pass.
    ASSERT_GE(valores.size(), 3);
    for (QLabel* l : valores)
        EXPECT_EQ(l->text(), QStringLiteral("Valor a Pagar"));
    for (QLabel* l : tela->findChildren<QLabel*>(QStringLiteral("lbl_DT_BAIXA")))
        EXPECT_EQ(l->text(), QStringLiteral("Data do Pagamento"));
    EXPECT_TRUE(tela->btnCopiarValor1->isEnabled());
    // Currency sign, thousands point and decimal comma are all accepted: "R$ 1.234,56" becomes
    // 1234.56. The document has no deductions, so the paid amount takes the same value.
    QApplication::clipboard()->setText(QStringLiteral("R$ 1.234,56"));
    tela->btnCopiarValor1->click();
    // Compared as decimals built from SQL text, so neither the screen's number format nor binary
    // rounding plays a part.
    EXPECT_EQ(d.fieldByName(QStringLiteral("VL_DOCUMENTO")).asDecimal(), platform::Decimal::fromSql(QStringLiteral("1234.56")));
    EXPECT_EQ(d.fieldByName(QStringLiteral("VL_BAIXA")).asDecimal(), platform::Decimal::fromSql(QStringLiteral("1234.56")));
    EXPECT_EQ(tela->edValorDocumento->text(), QStringLiteral("1.234,56"));
    QApplication::clipboard()->setText(QStringLiteral("sem valor"));
    tela->btnCopiarValor1->click();
    EXPECT_EQ(d.fieldByName(QStringLiteral("VL_DOCUMENTO")).asDecimal(), platform::Decimal::fromSql(QStringLiteral("1234.56")));

    // The settlement date written on the open document (as the settlement
    // dialog does) enables the three cancel buttons; cleared, disables them.
    for (QPushButton* b : tela->botoesCancelaBaixa)
        EXPECT_FALSE(b->isEnabled());
    // Only the field is written, not saved. The buttons follow the value held in the dataset,
    // after pending events have run.
    d.setFieldValue(QStringLiteral("DT_BAIXA"), QDate(2026, 5, 6));
    QApplication::processEvents();
    for (QPushButton* b : tela->botoesCancelaBaixa)
        EXPECT_TRUE(b->isEnabled()) << b->toolTip().toStdString();
    d.setFieldValue(QStringLiteral("DT_BAIXA"), QVariant());
    QApplication::processEvents();
    for (QPushButton* b : tela->botoesCancelaBaixa)
        EXPECT_FALSE(b->isEnabled()) << b->toolTip().toStdString();
    // Throws away the copied 1234.56 and the date changes. Document 13 must keep its 50.00 and
    // stay open, because other tests count on both.
    d.cancel();

    // The consult buttons only while their combos hold a choice.
    EXPECT_FALSE(tela->btnConsultarCentroCusto->isEnabled());
    EXPECT_FALSE(tela->btnConsultarTipoRateio->isEnabled());
    tela->lkTipoRateio->setCurrentIndex(-1);
    EXPECT_FALSE(tela->btnConsultarTipoRateio->isEnabled());

    // An operation's document: the principal and its copy locked, the split
    // dialog read-only; asked to change the shares, it is editable.
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 11"));
    EXPECT_FALSE(tela->btnCopiarValor1->isEnabled());
    // Opens the split dialog and tells whether it came up read-only, meaning that all six controls
    // are disabled; a single enabled one gives false. The handler runs while `abreRateioManual` is
    // waiting, so capturing the local by reference is valid. It returns Rejected, so the document
    // is left without changes.
    const auto dialogo = [&](bool alterar) {
        bool somenteLeitura = false;
        Script::queueDialog([&](QDialog& q) {
            auto& r = static_cast<TfrmCentrosCusto_MovFinanceiro&>(q);
            somenteLeitura = !r.btnSalvar->isEnabled() && !r.btnIncluir->isEnabled() && !r.btnExcluir->isEnabled() &&
                             !r.edValor->isEnabled() && !r.edPercentual->isEnabled() && !r.grade->isEnabled();
            return QDialog::Rejected;
        });
        tela->abreRateioManual(alterar);
        return somenteLeitura;
    };
    // Three cases: the operation's document as it stands is read-only, the same document opened to
    // alter the shares is not, and the open payable is editable without being asked.
    EXPECT_TRUE(dialogo(false)) << avisos();
    EXPECT_FALSE(dialogo(true)) << avisos();
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 13"));
    EXPECT_FALSE(dialogo(false)) << avisos();
}

// The registers behind the document's editors: each consult button follows
// its column, opens its register on the document's key, and the history
// is suggested from the motive.
TEST_F(MovimentoFinanceiroTela, RegistersOfTheEditorsFollowTheDocument)
{
    // Gives motive 2 a history of its own, so that the suggestion can be told from the motive's
    // description "ALUGUEL". Committed, it stays for later tests.
    testsupport::execute({QStringLiteral("update TAB_MOTIVO_FINANC set DS_HISTORICO = 'ALUGUEL DO MES' where ID_MOTIVO_FINANC = 2")});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreMovimento();
    ASSERT_NE(tela, nullptr) << avisos();
    // Document 11 carries the operation key 5 and nothing for the other button, so the two consult
    // buttons must differ on the same record.
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 11"));
    EXPECT_TRUE(tela->btnConsultarOperacao->isEnabled());
    EXPECT_FALSE(tela->btnConsultarCTe->isEnabled());
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 13"));
    for (QPushButton* b : {tela->btnConsultarPessoa, tela->btnConsultarMotivo, tela->btnConsultarEmpresa, tela->btnPesquisarPessoa,
                           tela->btnPesquisarMotivo, tela->btnSugerirHistorico, tela->btnIncluirConta, tela->btnIncluirFormaPagto})
        EXPECT_TRUE(b->isEnabled()) << b->toolTip().toStdString();
    // The open payable has no operation and no account, so there is nothing for these buttons to
    // act on, while the inclusion buttons above do not need a value.
    for (QPushButton* b : {tela->btnConsultarOperacao, tela->btnConsultarConta, tela->btnApagarAviso})
        EXPECT_FALSE(b->isEnabled()) << b->toolTip().toStdString();
    EXPECT_EQ(tela->btnConsultarMotivo->toolTip(), QStringLiteral("Consultar Motivo do Movimento"));
    tela->PAba(3);
    // Tab 3 shows the amount to pay and the receipt's number, for reading.
    auto* total = tela->findChild<QLineEdit*>(QStringLiteral("edValorTotal3"));
    auto* recibo = tela->findChild<QLineEdit*>(QStringLiteral("edNumeroRecibo"));
    ASSERT_NE(total, nullptr);
    ASSERT_NE(recibo, nullptr);
    EXPECT_EQ(total->text(), QStringLiteral("50,00"));
    EXPECT_EQ(recibo->text(), QStringLiteral("13"));
    // Several tabs hold a label with this same object name, so the search starts from the third
    // tab's page. Searched from the screen, it could return another tab's label.
    auto* rotuloTotal = tela->findChild<QWidget*>(QStringLiteral("TabSheet3"))->findChild<QLabel*>(QStringLiteral("lbl_VL_BAIXA"));
    ASSERT_NE(rotuloTotal, nullptr);
    EXPECT_EQ(rotuloTotal->text(), QStringLiteral("Valor a Pagar"));
    EXPECT_TRUE(tela->binder()->isReadOnly(total));
    EXPECT_TRUE(tela->binder()->isReadOnly(recibo));
    foto(tela, "movimento-financeiro-cobranca");
    tela->PAba(2);
    foto(tela, "movimento-financeiro-adicionais");
    // The loop only takes pictures; the first tab is selected again afterwards because the history
    // field used next is there.
    for (int aba : {4, 5, 6}) {
        tela->PAba(aba);
        foto(tela, QStringLiteral("movimento-financeiro-aba%1").arg(aba).toLatin1().constData());
    }
    tela->PAba(1);

    // Document 13 is of motive 2, so its history becomes the text stored in the motive at the
    // start of this test.
    tela->btnSugerirHistorico->click();
    EXPECT_EQ(tela->edHistorico->text(), QStringLiteral("ALUGUEL DO MES"));
    // Saved, the document's person has an alert: it is offered (declined here).
    testsupport::execute({QStringLiteral("insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PESSOA, CT_ALERTA, TX_OCORRENCIA) values "
                                         "(90, 2, 'S', 'COBRAR NO BALCAO')")});
    shared::mainConnection().IBTransaction.commit();
    // The alert question comes up during the save, so the answer has to be waiting before F3 is
    // pressed.
    Script::clearShown();
    Script::queueAnswer(platform::ui::No);
    tecla(tela->edHistorico, Qt::Key_F3);
    ASSERT_EQ(tela->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos();
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Existem 1 Avisos de Alerta para CLIENTE. Mostrar os Avisos?")))
        << avisos();
    // Person 2 owns all the seeded documents. An alert left behind would raise the same question
    // on the saves of other tests, which queue no answer for it.
    testsupport::execute({QStringLiteral("delete from MOV_OCORRENCIA where ID_OCORRENCIA = 90")});
    shared::mainConnection().IBTransaction.commit();

    // The register opened by the button becomes the active window, and it must stand on motive 2,
    // the one of the document shown, not on its first record.
    tela->btnConsultarMotivo->click();
    QApplication::processEvents();
    auto* motivos = qobject_cast<TfrmCadastroMotivoFinanceiro*>(mw->ActiveMDIChild());
    ASSERT_NE(motivos, nullptr) << avisos();
    EXPECT_EQ(motivos->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_MOTIVO_FINANC")).asInteger(), 2);
}

// A login limited to payables must not reach a receivable by listing everything or by any of the
// menu choices tried here. The restriction is set before the screen opens.
TEST_F(MovimentoFinanceiroTela, PayablesOnlyUserSeesNoReceivable)
{
    shell::userDataRestrictions().restricaoFinanceiro =
        shell::financialRestriction(QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"));
    auto* tela = abreMovimento();
    ASSERT_NE(tela, nullptr) << avisos();
    auto* ds = tela->dsPadrao->dataSet();
    // Walks the whole dataset from the first row and collects the keys in order. It moves the
    // cursor and leaves it at the end, so nothing after it may count on the current record.
    auto ids = [&] {
        QList<int> r;
        for (ds->first(); !ds->eof(); ds->next())
            r << ds->fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger();
        return r;
    };
    // Of the four seeded documents only 13 is a payable, so the full list shrinks to that one.
    tecla(tela->edHistorico, Qt::Key_F7);
    EXPECT_EQ(ids(), QList<int>{13});
    // One menu choice gives an empty list and the next gives 13 again, so a choice is combined
    // with the login's restriction and does not replace it.
    tela->OpcaoMenu(-1, 2);
    EXPECT_TRUE(ids().isEmpty());
    tela->OpcaoMenu(2, 1);
    EXPECT_EQ(ids(), QList<int>{13});
    // Closed, the dataset keeps only the login's own restriction.
    tecla(tela->edHistorico, Qt::Key_Escape);
    testsupport::liberaFechadas();
    // The dataset belongs to the data module and outlives the screen. A filter of the screen left
    // on it would narrow what the next user of the dataset sees.
    EXPECT_EQ(dmFinanceiro->IBQ_Financeiro.rowRestriction(), shell::userDataRestrictions().restricaoFinanceiro);
}

// --- current accounts ------------------------------------------------------------------------

class ContasCorrentesTela : public MovimentoFinanceiroTela {
protected:
    // Opens the accounts register on one account. The key travels in `ProcuraRegistro` as column
    // and value, for example "ID_CONTA,37", and must be set before the form is created. Key 0
    // belongs to none of the accounts inserted here; the test that passes it lists all of them
    // with F7 afterwards.
    TfrmCadastroContasCorrentes* abreContas(int idConta)
    {
        mw->ProcuraRegistro = QStringLiteral("ID_CONTA,") + QString::number(idConta);
        auto* tela = qobject_cast<TfrmCadastroContasCorrentes*>(abre(QStringLiteral("TfrmCadastroContasCorrentes"), "FICHA"));
        QApplication::processEvents();
        return tela;
    }
};

// Moves over four accounts, each of a different collection model, and checks how captions, lists,
// locks and key handling follow the current one.
TEST_F(ContasCorrentesTela, ModelsCaptionsListsAndKeys)
{
    testsupport::execute({
        QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ST_IMPRIME_BOLETO, "
                       "NM_INTERNET_BANKING) values (20, 'CONTA BANCO', 1, '001', 20, 'E', 'file:///etc/passwd')"),
        QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ST_IMPRIME_BOLETO, "
                       "NM_INTERNET_BANKING) values (8, 'SICREDI', 1, '748', 8, 'E', 'https://sicredi.example')"),
        QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ST_IMPRIME_BOLETO) "
                       "values (16, 'SICREDI 240', 1, '748', 16, 'E')"),
        QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ST_IMPRIME_BOLETO, "
                       "NO_PROXIMO_NUM) values (1, 'BRASIL', 1, '001', 1, 'E', 12345678)"),
    });
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreContas(0);
    ASSERT_NE(tela, nullptr) << avisos();
    auto* ds = tela->dsPadrao->dataSet();
    tecla(tela->edBanco, Qt::Key_F7);
    // Moves to an account and lets the screen react. The ASSERT leaves this lambda only, so after
    // a failure the test goes on with the previous record.
    auto vaiPara = [&](int id) {
        ASSERT_TRUE(ds->locate(QStringLiteral("ID_CONTA"), id));
        QApplication::processEvents();
    };
    // Gives the codes offered in the first instruction list. Index 0 is skipped, and the code is
    // what stands before the first space of an entry. They are sorted as text, so the result does
    // not depend on the order of the list.
    auto instrucoes = [&] {
        QStringList t;
        for (int i = 1; i < tela->lkInstrucao1->count(); ++i)
            t << tela->lkInstrucao1->itemText(i).section(QLatin1Char(' '), 0, 0);
        t.sort();
        return t;
    };

    // Model 20: the bank prints, and the choice is locked.
    vaiPara(20);
    // The account was inserted with 'E'. Reaching it is enough for the field to read 'B', with no
    // key pressed.
    EXPECT_EQ(ds->fieldByName(QStringLiteral("ST_IMPRIME_BOLETO")).asString(), QStringLiteral("B"));
    EXPECT_TRUE(tela->binder->isReadOnly(tela->lkImprime));
    EXPECT_FALSE(tela->edProximoNumero->isEnabled());
    // Only an http or https address reaches the desktop.
    tela->AbrirWebSiteClick();
    EXPECT_TRUE(abertas.isEmpty());
    tecla(tela->edBanco, Qt::Key_F6);

    // Model 8, then model 1: the wallet caption comes back.
    vaiPara(8);
    EXPECT_EQ(tela->rotuloDe(tela->edCarteira)->text(), QStringLiteral("Tipo de Carteira"));
    EXPECT_EQ(instrucoes(), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("8"), QStringLiteral("9")}));
    tela->AbrirWebSiteClick();
    // Compared with the whole list: exactly one address was passed on, so the one of account 20
    // was not added late either.
    EXPECT_EQ(abertas, QList<QUrl>{QUrl(QStringLiteral("https://sicredi.example"))});
    vaiPara(16);
    EXPECT_EQ(instrucoes(), (QStringList{QStringLiteral("0"), QStringLiteral("6")}));
    vaiPara(1);
    // Reached right after two accounts of other models, which shows that the caption is set again
    // for each record and does not keep the text of an earlier one.
    EXPECT_EQ(tela->rotuloDe(tela->edCarteira)->text(), QStringLiteral("Código da Carteira"));
    EXPECT_EQ(tela->dica("CD_CONVENIO_LIDER")->text(), QStringLiteral("(N,7)"));
    EXPECT_TRUE(tela->binder->isReadOnly(tela->lkImprime) == false);

    // Backspace in the variable part, past six characters.
    tela->paginas->setCurrentIndex(2);
    QApplication::processEvents();
    tela->edProximoNumero->setFocus();
    ASSERT_TRUE(tela->edProximoNumero->isEnabled());
    ASSERT_FALSE(tela->edProximoNumero->isReadOnly());
    // Puts the cursor at the end without selecting anything; with a selection, the 9 would replace
    // the number and not be added to it. The field already holds eight digits and refuses the
    // ninth, yet Backspace still works and leaves 1234567.
    tela->edProximoNumero->end(false);
    QTest::keyClick(tela->edProximoNumero, Qt::Key_9);
    EXPECT_EQ(tela->edProximoNumero->text(), QStringLiteral("12345678"));
    QTest::keyClick(tela->edProximoNumero, Qt::Key_Backspace);
    EXPECT_EQ(tela->edProximoNumero->text(), QStringLiteral("1234567"));

    // Twelve digits of leading agreement keep seven for model 1.
    tela->paginas->setCurrentIndex(1);
    digita(tela->edConvenioLider, QStringLiteral("123456789012"));
    Script::clearShown();
    tecla(tela->edConvenioLider, Qt::Key_F3);
    ASSERT_EQ(ds->state(), DataSetState::Browse) << avisos();
    // Two different roads lead to the same digits: the first value is what is kept of the twelve
    // typed, the second is the next number after the Backspace above. Both were saved by the same
    // F3.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select trim(CD_CONVENIO_LIDER) || ' ' || NO_PROXIMO_NUM from CAD_CONTA where ID_CONTA = 1")),
              QStringLiteral("1234567 1234567"));
    foto(tela, "contas-correntes");
    // Each group of fields under its heading.
    QStringList textos;
    for (QLabel* l : tela->findChildren<QLabel*>())
        textos << l->text();
    for (const char* secao : {"Informações Bancárias", "Informações Contábeis", "Parâmetros para Cobrança", "Instruções Codificadas",
                              "Motivo para Crédito no Lançamento em Conta Corrente", "Informações para Fluxo de Caixa",
                              "Parâmetros para Impressão", "Parâmetros para Cálculo", "Nosso Número",
                              "Motivo para Débito no Lançamento em Conta Corrente"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(secao))) << secao;
    for (int i = 0; i < 3; ++i) {
        tela->paginas->setCurrentIndex(i);
        QApplication::processEvents();
        foto(tela, QStringLiteral("contas-correntes-%1").arg(i + 1).toLatin1().constData());
    }
}

// Each case breaks one rule on saving, and the refusal must leave the account in edit with the
// exact message shown.
TEST_F(ContasCorrentesTela, SaveRefusals)
{
    testsupport::execute({
        QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO) values (5, 'CAIXA', 1, "
                       "'104', 13)"),
        QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO) values (6, 'UNIPRIME', 1, "
                       "'099', 21)"),
        QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_GRUPO_CONTA) values (7, 'OUTRO', 2, '001', -1)"),
    });
    shared::mainConnection().IBTransaction.commit();
    // A 0 means that the instruction is left as it is. Account 5 has no instruction at all,
    // account 6 gets a second one beside a first that forbids it, and account 7 has client 2 as
    // holder where its group asks for one of the own companies.
    const struct {
        int conta;
        int instrucao1;
        int instrucao2;
        const char* mensagem;
    } casos[] = {
        {5, 0, 0, "Não foi informada a Instrução Codificada na aba 2.Cobrança Bancária. Por favor selecione uma das opções disponíveis."},
        {6, 155, 158, "Para este modelo de cobrança (UniPrime), caso a 1ª instrução de cobrança seja Protestar, Negativar, Protesto "
                      "Falimentar ou Decurso de Prazo, não pode haver a 2ª instrução de cobrança. Desabilite esta 2ª Instrução."},
        {7, 0, 0, "Para este Grupo de Contas o Titular da Conta deve ser uma das Nossas Empresas"},
    };
    for (const auto& c : casos) {
        // The comma expression sets the key to look for and then opens the form, in that order,
        // within the cast's argument.
        auto* tela = qobject_cast<TfrmCadastroContasCorrentes*>(
            (mw->ProcuraRegistro = QStringLiteral("ID_CONTA,") + QString::number(c.conta),
             abre(QStringLiteral("TfrmCadastroContasCorrentes"), "FICHA")));
        ASSERT_NE(tela, nullptr) << avisos();
        QApplication::processEvents();
        auto* ds = tela->dsPadrao->dataSet();
        // The table holds codes, but the helper chooses by text, so the code is first looked up in
        // the list and turned into the entry's caption.
        if (c.instrucao1)
            escolhe(tela->lkInstrucao1, tela->lkInstrucao1->itemText(tela->lkInstrucao1->findData(c.instrucao1)));
        if (c.instrucao2)
            escolhe(tela->lkInstrucao2, tela->lkInstrucao2->itemText(tela->lkInstrucao2->findData(c.instrucao2)));
        // Changing the name puts the dataset in edit, so F3 has something to save in the cases
        // that choose no instruction as well.
        digita(tela->findChild<QLineEdit*>(QStringLiteral("NM_CONTA")), QStringLiteral("ALTERADA"));
        ASSERT_EQ(ds->state(), DataSetState::Edit) << c.conta << " " << ds->recordCount() << " " << avisos();
        Script::clearShown();
        tecla(tela->edBanco, Qt::Key_F3);
        EXPECT_EQ(ds->state(), DataSetState::Edit) << c.conta;
        EXPECT_TRUE(testsupport::mensagens().contains(QString::fromUtf8(c.mensagem))) << c.conta << avisos();
        // The refused edit is given up before the screen is closed, and closed windows are
        // released, so the next case opens a new screen on its own account.
        tecla(tela->edBanco, Qt::Key_F6);
        tecla(tela->edBanco, Qt::Key_Escape);
        testsupport::liberaFechadas();
    }
}

// A folder of the bank's files longer than its column is refused where it
// is typed, naming the field and its limit; it is never cut (a cut folder
// names the one above it, where the bank's file would go without a word),
// and the account keeps its folder. One that fits is kept whole.
TEST_F(ContasCorrentesTela, AFolderLongerThanItsColumnIsRefusedNeverCut)
{
    // The folder the account starts with, stored in all four columns. It has to fit them and leave
    // room for the name added below.
    const QString antiga = testsupport::workFolder(QStringLiteral("remessas"));
    testsupport::execute({QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, DS_DIRETORIO_ENVIO,"
                                         " DS_DIRETORIO_RECEB, DS_DIR_DEPOSITO_ENVIO, DS_DIR_DEPOSITO_RECEBTO)"
                                         " values (35, 'PASTAS', 1, '001', '%1', '%1', '%1', '%1')")
                              .arg(antiga)});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreContas(35);
    ASSERT_NE(tela, nullptr) << avisos();
    auto* ds = tela->dsPadrao->dataSet();
    // A folder of `tamanho` characters under the work folder.
    const auto pasta = [&](int tamanho) {
        const QString base = antiga + QStringLiteral("/cobranca-");
        // Pads the name with x up to the length asked for. With a base of 40 characters, a length
        // of 105 takes 65 of them. The base must be shorter than `tamanho`, otherwise no padding
        // is added and the length is wrong.
        return base + QString(tamanho - base.size(), QLatin1Char('x'));
    };
    const struct {
        const char* coluna;
        const char* rotulo;
    } campos[] = {{"DS_DIRETORIO_ENVIO", "Pasta de Remessa"},
                  {"DS_DIRETORIO_RECEB", "Pasta de Retorno"},
                  {"DS_DIR_DEPOSITO_ENVIO", "Pasta de Remessa"},
                  {"DS_DIR_DEPOSITO_RECEBTO", "Pasta de Retorno"}};
    for (const auto& c : campos) {
        SCOPED_TRACE(c.coluna);
        auto* ed = tela->findChild<QLineEdit*>(QString::fromLatin1(c.coluna));
        ASSERT_NE(ed, nullptr);
        // The four fields are spread over the pages, so the page holding this one is brought to
        // the front before it is typed into.
        for (int i = 0; i < tela->paginas->count(); ++i)
            if (tela->paginas->widget(i)->isAncestorOf(ed))
                tela->paginas->setCurrentIndex(i);
        const QString longa = pasta(105);
        Script::clearShown();
        digita(ed, longa);
        EXPECT_EQ(ed->text(), longa) << "the typed folder is not cut";
        EXPECT_TRUE(testsupport::mensagens().join(QLatin1Char('\n'))
                        .contains(QStringLiteral("O campo \"%1\" aceita no máximo 100 caracteres, e o caminho informado tem 105")
                                      .arg(QString::fromUtf8(c.rotulo))))
            << avisos();
        // The box still shows the long text while the dataset keeps the old folder, so what is
        // displayed and what would be saved differ at this point.
        EXPECT_EQ(txt(*ds, c.coluna), antiga);
        // Saving refuses it again: the account keeps its folder.
        Script::clearShown();
        tecla(tela->edBanco, Qt::Key_F3);
        EXPECT_NE(ds->state(), DataSetState::Browse) << avisos();
        EXPECT_FALSE(testsupport::mensagens().isEmpty());
        // Read by column name, since each pass works on a single column, and the other attachment
        // must still find the old folder after the refused save.
        EXPECT_EQ(segundaEstacao(QStringLiteral("select %1 from CAD_CONTA where ID_CONTA = 35").arg(QLatin1String(c.coluna))), antiga);

        // One of 100 characters fits, whole.
        const QString cabe = pasta(100);
        Script::clearShown();
        // Exactly at the limit of 100. Typing it over the refused text also shows that the field
        // recovers, and the save returns the dataset to Browse, ready for the next column.
        digita(ed, cabe);
        tecla(tela->edBanco, Qt::Key_F3);
        EXPECT_EQ(ds->state(), DataSetState::Browse) << avisos();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select %1 from CAD_CONTA where ID_CONTA = 35").arg(QLatin1String(c.coluna))), cabe);
    }
    tecla(tela->edBanco, Qt::Key_Escape);
    testsupport::liberaFechadas();
}

// The bank's fees of a collection account are booked under a debit motive
// of its own, chosen among the debit motives on "2.Cobrança Bancária".
TEST_F(ContasCorrentesTela, MotivoDebitoDaTarifaDeCobranca)
{
    // Uses `update or insert` for the motives, so the test works whether or not keys 7 and 8 are
    // already there, and leaves them with known types: 7 of type 2 and 8 of type 1.
    testsupport::execute({
        QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (7, 'COBRANCA', 2)"),
        QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (8, 'TARIFAS', 1)"),
        QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MOTIVO_CONTA_COBRANCA)"
                       " values (33, 'BRADESCO', 1, '237', 7)"),
    });
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreContas(33);
    ASSERT_NE(tela, nullptr) << avisos();
    ASSERT_NE(tela->lkMotivoTarifa, nullptr);
    // The list must offer motive 8 and leave out 7, for which `findData` gives -1. Type 1 is thus
    // the debit side that the fee list accepts.
    EXPECT_GE(tela->lkMotivoTarifa->findData(8), 0);
    EXPECT_EQ(tela->lkMotivoTarifa->findData(7), -1);
    tela->paginas->setCurrentIndex(1);
    escolhe(tela->lkMotivoTarifa, tela->lkMotivoTarifa->itemText(tela->lkMotivoTarifa->findData(8)));
    Script::clearShown();
    tecla(tela->edBanco, Qt::Key_F3);
    EXPECT_EQ(tela->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos();
    // The choice lands in its own column; the collection motive 7 given at insertion is held in
    // another one.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_MOTIVO_CONTA_TARIFA from CAD_CONTA where ID_CONTA = 33")), QStringLiteral("8"));
}

// The holder's and the bank's consult buttons need the group's right as well
// as a chosen person, on the first record and on the next.
TEST_F(ContasCorrentesTela, ConsultButtonsFollowTheGroupsRight)
{
    // Builds a user group that may use every catalogued component of the register except the two
    // consult buttons. The block adds form and buttons only where they are missing, and the grants
    // are then selected from the catalogue, so they must run after it.
    testsupport::execute({
        QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (37, 'COM TITULAR', 1)"),
        // The register and two of its buttons in the catalogue, when the
        // installation has not put them there.
        QStringLiteral(
            "execute block as declare variable F integer; begin "
            "select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmCadastroContasCorrentes' and ID_APLICATIVO = 1 into :F; "
            "if (F is null) then begin F = 916200; insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) "
            "values (:F, 'frmCadastroContasCorrentes', 'Contas Correntes', 1); end "
            "if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'cpfConsulta')) then "
            "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) "
            "values (916201, :F, 'cpfConsulta', 'cpfConsulta', 'Consulta', 'S'); "
            "if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarTitular')) then "
            "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) "
            "values (916202, :F, 'btnConsultarTitular', 'TBitBtn', 'Consultar o Titular da Conta', 'S'); "
            "if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConsultarBanco')) then "
            "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) "
            "values (916203, :F, 'btnConsultarBanco', 'TBitBtn', 'Consultar o Banco', 'S'); end"),
        QStringLiteral("insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (9162, 'SEM CONSULTAS')"),
        QStringLiteral("insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE) select"
                       " gen_id(GEN_SIS_EVENTO_AUTORIZADO_ID, 1), 9162, c.ID_COMPONENTE from SIS_COMPONENTE c"
                       " join SIS_FORMULARIO f on (f.ID_FORM = c.ID_FORM) where f.NM_FORM = 'frmCadastroContasCorrentes'"
                       " and f.ID_APLICATIVO = 1 and c.NM_COMPONENTE not in ('btnConsultarTitular', 'btnConsultarBanco')"),
    });
    shared::mainConnection().IBTransaction.commit();
    // The rights are read on the general transaction: it sees the grant.
    if (shared::mainConnection().IBT_Gen.active())
        shared::mainConnection().IBT_Gen.commit();
    // The current group is kept to be restored at the end, since the loop changes it on the main
    // window.
    const int grupo = mw->grupousuario;
    for (const int g : {9162, grupo}) {
        SCOPED_TRACE(g);
        mw->grupousuario = g;
        auto* tela = abreContas(37);
        ASSERT_NE(tela, nullptr) << avisos();
        // Makes sure that the screen stands on account 37, whose holder is filled. On another
        // record a disabled button could be due to an empty holder and not to the right.
        ASSERT_EQ(platform::db::inteiro(*tela->dsPadrao->dataSet(), "ID_CONTA"), 37) << avisos();
        // The holder is chosen in both passes, so only the group's right can make the difference.
        EXPECT_EQ(tela->btnConsultarTitular->isEnabled(), g != 9162);
        // Binding only for the restricted group. The account has no bank chosen, so for the other
        // group the right alone does not decide the button's state.
        EXPECT_FALSE(tela->btnConsultarBanco->isEnabled() && g == 9162);
        // Closed before the next pass, so that the register is built again under the other group.
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }
    mw->grupousuario = grupo;
}

// The holder and the bank are consulted on the people register at the chosen
// person; nothing chosen asks for one; the account-motive register, not there
// yet, says it is not available.
TEST_F(ContasCorrentesTela, HolderAndBankOpenThePeopleRegister)
{
    QString aberta;
    QString procura;
    // Puts a plain widget in place of the people register and notes which form was asked for and
    // with which search text. The text is read at creation, the moment at which a real form would
    // need it. The lambda refers to locals of this test, so the form has to be unregistered before
    // the test ends.
    shell::registerForm(QStringLiteral("TfrmCadastroPessoas"), [&](QWidget* parent) -> QWidget* {
        aberta = QStringLiteral("TfrmCadastroPessoas");
        procura = mw->ProcuraRegistro;
        return new QWidget(parent);
    });
    // The account has a bank code, '001', but no person chosen as its bank, and the button needs
    // the person.
    testsupport::execute({QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO) values (31, 'SEM BANCO', 1, '001')")});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreContas(31);
    ASSERT_NE(tela, nullptr) << avisos();
    Script::clearShown();
    tela->btnConsultarBanco->setEnabled(true);  // as a stale state would leave it
    clica(tela->btnConsultarBanco);
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Selecione o Banco que deseja consultar!"))) << avisos();
    // Shows that the message stands in place of the opening: no form was created by the click on
    // the bank button.
    EXPECT_TRUE(aberta.isEmpty());
    clica(tela->btnConsultarTitular);
    EXPECT_EQ(aberta, QStringLiteral("TfrmCadastroPessoas"));
    // The search text carries the holder's key, 1, so the register would open at that person.
    EXPECT_EQ(procura, QStringLiteral("id_pessoa, 1"));
    // The motive buttons open the motives register.
    shell::registerForm(QStringLiteral("TfrmMotivoMovimentoConta"), [&](QWidget* parent) -> QWidget* {
        aberta = QStringLiteral("TfrmMotivoMovimentoConta");
        return new QWidget(parent);
    });
    // The factory for the motives form is registered just before this click, and `aberta` is
    // overwritten by it, so the expected name can only come from this button.
    clica(tela->findChild<QPushButton*>(QStringLiteral("btnIncluirMotivoDebito")));
    EXPECT_EQ(aberta, QStringLiteral("TfrmMotivoMovimentoConta")) << avisos();
    tecla(tela->edBanco, Qt::Key_Escape);
    testsupport::liberaFechadas();
    // Both factories capture locals by reference. Left registered, they would be called later with
    // references to variables that no longer exist.
    shell::unregisterForm(QStringLiteral("TfrmCadastroPessoas"));
    shell::unregisterForm(QStringLiteral("TfrmMotivoMovimentoConta"));
}

// --- motives ---------------------------------------------------------------------------------

TEST_F(MovimentoFinanceiroTela, MotiveHistoryAndTransferRefusals)
{
    // Works on a single new motive that is not saved: every F3 below is refused, so the row stays
    // in insert and serves all the cases.
    auto* tela = qobject_cast<TfrmCadastroMotivoFinanceiro*>(abre(QStringLiteral("TfrmCadastroMotivoFinanceiro"), "FICHA"));
    ASSERT_NE(tela, nullptr) << avisos();
    QApplication::processEvents();
    auto* ds = tela->dsPadrao->dataSet();
    tecla(tela->edDescricao, Qt::Key_F2);
    ASSERT_EQ(ds->state(), DataSetState::Insert) << avisos();
    digita(tela->edDescricao, QStringLiteral("TRANSF SAIDA"));
    // Leaving the description fills the still empty history with the same text.
    EXPECT_EQ(ds->fieldByName(QStringLiteral("DS_HISTORICO")).asString(), QStringLiteral("TRANSF SAIDA"));
    escolhe(tela->lkGrupo, QStringLiteral("RECEITAS"));
    // The group RECEITAS was seeded with the accounting code 'R', and the label shows that code
    // with its meaning as soon as the group is chosen.
    EXPECT_EQ(tela->lblGrupoContabil->text(), QStringLiteral("R - Conta de Resultado"));
    // Ticking the same-holder flag ticks the transfer flag; unticking the
    // transfer flag clears it again.
    tela->paginas->setCurrentIndex(2);
    QApplication::processEvents();
    tecla(tela->ckMesmoTitular, Qt::Key_Space);
    EXPECT_EQ(ds->fieldByName(QStringLiteral("CT_TRANSFERENCIA")).asString(), QStringLiteral("S"));
    tecla(tela->ckTransferencia, Qt::Key_Space);
    EXPECT_EQ(ds->fieldByName(QStringLiteral("CT_TRANSFERENCIA_MESMO_TITULAR")).asString(), QStringLiteral("N"));
    // Ticks the transfer flag once more, because unticking it was only part of the check above.
    // The refusals that follow concern transfers, so the flag must be on.
    tecla(tela->ckTransferencia, Qt::Key_Space);

    // The suggestions are the seeded motives. Motive 2 is a payment, so it fails as the
    // counterpart of a payment; motive 1 is a receipt but not a transfer, so it gets past that
    // rule and fails the next one. The same motive 1 is refused for a receipt, which takes no
    // suggestion at all.
    const struct {
        int tipo;
        QVariant sugestao;
        const char* mensagem;
    } casos[] = {
        {3, QVariant(), "A opção de Transferência Financeira permite apenas os tipos de movimento Pagamento e Recebimento"},
        {1, QVariant(), "A opção de Pagamento por Transferência Financeira exige que seja informada a sugestão para o Motivo do Movimento"},
        {1, 2, "A opção de Pagamento por Transferência Financeira exige que a sugestão para o Motivo do Movimento seja do tipo Recebimento"},
        {1, 1, "A opção de Pagamento por Transferência Financeira exige que a sugestão para o Motivo do Movimento também seja do tipo "
               "Transferência Financeira"},
        {2, 1, "A opção de Recebimento por Transferência Financeira não permite que seja informada a sugestão para o Motivo do Movimento"},
    };
    for (const auto& c : casos) {
        ds->setFieldValue(QStringLiteral("ID_TP_MOV_FINANC"), c.tipo);
        ds->setFieldValue(QStringLiteral("ID_MOTIVO_MOVIMENTO_DUP"), c.sugestao);
        // The two fields were set directly in the dataset, so the editors are brought up to date
        // before the save is tried.
        tela->binder->refresh();
        Script::clearShown();
        tecla(tela->edDescricao, Qt::Key_F3);
        // Still in insert after F3 means that nothing was saved, and the next case can change the
        // same row.
        EXPECT_EQ(ds->state(), DataSetState::Insert) << c.mensagem;
        EXPECT_TRUE(testsupport::mensagens().contains(QString::fromUtf8(c.mensagem))) << avisos();
    }
    foto(tela, "motivos");
    tela->paginas->setCurrentIndex(1);
    QApplication::processEvents();
    foto(tela, "motivos-sugestoes");
}

// The motives' table view names its columns as the firm reads them.
TEST_F(MovimentoFinanceiroTela, MotivesTableViewNamesItsColumns)
{
    auto* tela = qobject_cast<TfrmCadastroMotivoFinanceiro*>(abre(QStringLiteral("TfrmCadastroMotivoFinanceiro"), "FICHA"));
    ASSERT_NE(tela, nullptr) << avisos();
    QApplication::processEvents();
    tela->ExibeTabela();
    QApplication::processEvents();
    const testsupport::GradeVisual g = testsupport::leGrade(tela->DBGrid1, 0);
    // Checks only that these headings are present, not their order or what other columns there
    // are.
    for (const char* titulo : {"Histórico", "Avisar Duplicidade", "Exportar Contabilidade", "Exigir Vinculada", "Usar no Vendedor",
                               "Mostrar no Fechamento", "Categoria Liberado", "Despesas Cambiais", "Transferência Financeira",
                               "Mesma Titularidade"})
        EXPECT_TRUE(g.titulos.contains(QString::fromUtf8(titulo))) << titulo << " in " << g.titulos.join(QStringLiteral(" | ")).toStdString();
    // The record view's suggestions page heads what a new document of the
    // motive takes and what its copies take.
    auto* sugestoes = tela->findChild<QWidget*>(QStringLiteral("TabSheet2"));
    // The headings are then looked for inside this page alone, so the same words elsewhere on the
    // screen would not count.
    ASSERT_NE(sugestoes, nullptr);
    QStringList rotulos;
    for (QLabel* l : sugestoes->findChildren<QLabel*>())
        rotulos << l->text();
    for (const char* secao : {"Sugestão para Inclusão do Movimento Financeiro", "Sugestão para Duplicação do Movimento Financeiro"})
        EXPECT_TRUE(rotulos.contains(QString::fromUtf8(secao))) << secao;
}

// A group saved from "Incluir novo Grupo de Motivo" while a motive is being
// typed is offered in the motive's list on coming back, and what was typed
// stays.
TEST_F(MovimentoFinanceiroTela, GroupIncludedFromTheMotiveIsOfferedAtOnce)
{
    auto* tela = qobject_cast<TfrmCadastroMotivoFinanceiro*>(abre(QStringLiteral("TfrmCadastroMotivoFinanceiro"), "FICHA"));
    ASSERT_NE(tela, nullptr) << avisos();
    QApplication::processEvents();
    auto* ds = tela->dsPadrao->dataSet();
    tecla(tela->edDescricao, Qt::Key_F2);
    ASSERT_EQ(ds->state(), DataSetState::Insert) << avisos();
    digita(tela->edDescricao, QStringLiteral("TARIFAS"));
    // The group must be missing beforehand; otherwise finding it at the end would not show that
    // the list was read again.
    ASSERT_LT(tela->lkGrupo->findText(QStringLiteral("DESPESAS BANCARIAS")), 0);

    // The group register opens beside the motive, which stays in insert behind it with its typed
    // text not yet saved.
    clica(tela->findChild<QPushButton*>(QStringLiteral("btnIncluirGrupo")));
    auto* grupos = qobject_cast<TfrmCadastroGruposMotivo*>(mw->ActiveMDIChild());
    ASSERT_NE(grupos, nullptr) << avisos();
    auto* nome = grupos->findChild<QLineEdit*>(QStringLiteral("NM_GRUPO_MOTIVO"));
    ASSERT_NE(nome, nullptr);
    tecla(nome, Qt::Key_F2);
    digita(nome, QStringLiteral("DESPESAS BANCARIAS"));
    tecla(nome, Qt::Key_F3);
    // Confirms the commit before going back, so a group missing from the list later points at the
    // refresh and not at the save.
    ASSERT_EQ(segundaEstacao(QStringLiteral("select count(*) from TAB_GRUPO_MOTIVO where NM_GRUPO_MOTIVO = 'DESPESAS BANCARIAS'")),
              QStringLiteral("1"))
        << avisos();
    // Closes the group register. Once closed windows are released, `grupos` and `nome` must not be
    // used any more.
    tecla(nome, Qt::Key_Escape);
    testsupport::liberaFechadas();
    QApplication::processEvents();

    // Compared by pointer: the same motive screen has to come back to the front, not a new one, or
    // the insert in progress would be lost.
    ASSERT_EQ(mw->ActiveMDIChild(), tela);
    EXPECT_GE(tela->lkGrupo->findText(QStringLiteral("DESPESAS BANCARIAS")), 0);
    EXPECT_EQ(ds->state(), DataSetState::Insert);
    EXPECT_EQ(tela->edDescricao->text(), QStringLiteral("TARIFAS"));
    // Goes one step beyond finding the text: the new group can also be chosen by keys.
    escolhe(tela->lkGrupo, QStringLiteral("DESPESAS BANCARIAS"));
}

}  // namespace

namespace {

TEST_F(MovimentoFinanceiroTela, MotiveAccountDeletedOnlyWhenConfirmed)
{
    // One accounting entry for motive 1 and company 1, committed so that the screen and the second
    // attachment both start from it.
    testsupport::execute({QStringLiteral("insert into CAD_MOTIVO_CONTABIL (ID_MOTIVO_CONTABIL, ID_EMPRESA, ID_MOTIVO_FINANC, "
                                         "CD_CONTA_CONTABIL) values (40, 1, 1, '1.1.01')")});
    shared::mainConnection().IBTransaction.commit();
    mw->ProcuraRegistro = QStringLiteral("ID_MOTIVO_FINANC,1");
    auto* tela = qobject_cast<TfrmCadastroMotivoFinanceiro*>(abre(QStringLiteral("TfrmCadastroMotivoFinanceiro"), "FICHA"));
    ASSERT_NE(tela, nullptr) << avisos();
    QApplication::processEvents();
    // Alt+4 brings the page with index 3 to the front, where the accounts of the motive are
    // listed.
    tecla(tela->edDescricao, Qt::Key_4, Qt::AltModifier);
    ASSERT_EQ(tela->paginas->currentIndex(), 3);
    ASSERT_TRUE(tela->btnExcluirConta->isEnabled());
    const QString conta = QStringLiteral("select count(*) from CAD_MOTIVO_CONTABIL where ID_MOTIVO_CONTABIL = 40");
    // The answer is queued before the call, because the question is asked inside it. No must leave
    // the row as it is, and only the Yes that follows removes it.
    responde(platform::ui::No);
    tela->btnExcluirContaClick();
    EXPECT_EQ(segundaEstacao(conta), QStringLiteral("1"));
    responde(platform::ui::Yes);
    tela->btnExcluirContaClick();
    // Seen from the other attachment, the row is already gone, so the deletion is committed by the
    // button itself without an F3.
    EXPECT_EQ(segundaEstacao(conta), QStringLiteral("0"));
    // The deleted entry was the one inserted above for this motive; with no entry left, there is
    // nothing for the button to delete.
    EXPECT_FALSE(tela->btnExcluirConta->isEnabled());
}

}  // namespace
