/*
 * Opens the dialogs that act on one receivable, document 20, and checks both what their widgets
 * show and what they leave in the database. The first fixture writes the base rows once for the
 * suite and the document again before each test; the second adds the data modules and the main
 * window, so that the same dialogs are reached from the movement screen. Database checks read
 * through a second attachment, so a dialog's work counts only once it is committed. Where a dialog
 * is opened modally, the script that answers it is queued before the call or click that opens it.
 */
#include "data/UnDmDezeridi.h"
#include "shared/UnDatas.h"
#include "data/UnDmFinanceiro.h"
#include "data/UndmLookUp.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/UnRegrasFinanceiro.h"
#include "finance/forms/FinanceForms.h"
#include "finance/forms/UnCadastrosCentroCusto.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "finance/forms/UnDialogosDocumentoFinanceiro.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "shared/UnLog.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// Own company 1, client 2; receivable motive 1; accounts 40 (2 % fine, 3 %
// a month) and 41; cost centres 1 and 2. Document 20 an open receivable
// of 300,00 due 31/03/2026 on account 40.
class DialogosDocumento : public testsupport::ScreenSuite {
protected:
    // Runs once for the suite, after the base class has its database ready. Each row comes after
    // the rows whose ids it names: person 1 before the accounts that have it as holder, the motive
    // group before the motive, the cost group before its centres.
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        // The parameter row gets no fine and no interest of its own, so among the rows written
        // here only account 40 carries the 2 and 3 that the renegotiation tests expect to see.
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'MATRIZ LTDA', 'MATRIZ', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (2, 'CLIENTE BOM', 'CLIENTE', 'S')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values (1, 'RECEITAS', 'R')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (1, 'VENDAS', 1, 2, 'N')"),
            QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N', PO_MULTA = null, PO_JUROS = null,"
                           " VL_REEMISSAO_BOLETO = null"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, PO_MULTA, PO_JUROS) values (40, 'BANCO X', 1, 2, 3)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (41, 'CAIXA', 1)"),
            QStringLiteral("insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (1, 'GERAL')"),
            QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (1, 'VENDAS', 1)"),
            QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (2, 'FABRICA', 1)"),
        });
        // Committed, so that the second attachment can read these rows and a rollback in a test
        // does not take them away.
        shared::mainConnection().IBTransaction.commit();
    }

    // Deletes every financial document first, so the instalments and copies of the previous test
    // are gone and id 20 is free again. The document has no settlement date, which makes it open,
    // and its 300,00 stands in both amount columns.
    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({QStringLiteral("delete from MOV_FINANCEIRO"),
                              QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA,"
                                             " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA,"
                                             " ID_SITUACAO_COBRANCA, ID_CONTA, ID_TP_RATEIO) values (20, 'D20', 2, 1, 1, 2,"
                                             " '2026-03-01', '2026-03-31', 300, 300, 0, 40, -2)")});
        shared::mainConnection().IBTransaction.commit();
    }

    // Returns the result of a query as text, read outside the main connection. Changes still
    // pending in IBTransaction are not seen here, so an expected value also shows that the code
    // under test committed.
    static QString le(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }

    // A picture of the dialog for a look, when a folder is named.
    static void retrato(QWidget& w, const char* nome)
    {
        // Without the variable the method returns before touching the widget, so a normal run
        // writes no picture.
        const QString pasta = qEnvironmentVariable("ERP_PNG_DIALOGOS");
        if (pasta.isEmpty())
            return;
        // The dialogs are photographed without having been shown, so they are given their
        // preferred size before the grab.
        w.resize(w.sizeHint());
        w.grab().save(pasta + QStringLiteral("/") + QLatin1String(nome) + QStringLiteral(".png"));
    }
};

// Builds the split dialog directly, without running it modally, and presses its buttons one by
// one. The settlement date filled in the first half is still there when the instalment is
// generated in the second.
TEST_F(DialogosDocumento, SplitTypedAndGenerated)
{
    TfrmParcelamentoMovimentoFinanceiro d(20);
    retrato(d, "parcelamento");
    EXPECT_EQ(d.ceValorTotal->text(), QStringLiteral("300,00"));
    EXPECT_EQ(d.deVencimento->text(), QStringLiteral("31/03/2026"));
    EXPECT_FALSE(d.BitBtn16->isEnabled());
    // This button fills the settlement date with today and then gives way to BitBtn16: the two
    // swap their enabled state.
    d.BitBtn6->click();
    EXPECT_EQ(d.deBaixa->text(), shared::hoje().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(d.BitBtn16->isEnabled());
    EXPECT_FALSE(d.BitBtn6->isEnabled());
    // The payment form is chosen by its key, -6, and not by its position in the list.
    d.lkFormaPagto->setCurrentIndex(d.lkFormaPagto->findData(-6));
    // isHidden is asked instead of isVisible because the dialog is never shown: a child of an
    // unshown window is not visible even when nothing hides it.
    EXPECT_FALSE(d.edtNumCheque->isHidden());
    EXPECT_FALSE(d.edtCodigoBanco->isHidden());

    // The limit is strict: a partial of 300,00 out of 300,00 is refused with a message, and the
    // same dialog can then go on with 100,00.
    d.ceValorParcial->setText(QStringLiteral("300,00"));
    d.btnGerarParcela->click();
    EXPECT_EQ(testsupport::mensagens().back(), QStringLiteral("O valor parcial deve ser menor que o valor total."));
    d.ceValorParcial->setText(QStringLiteral("100,00"));
    d.btnGerarParcela->click();
    // The new row names 20 as its origin and is already settled, because deBaixa was filled above.
    // The original stays as the other part and is renumbered from D20 to D20-2.
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_DOC_ORIGEM = 20 and DT_BAIXA is not null")),
              QStringLiteral("1"));
    EXPECT_EQ(le(QStringLiteral("select NO_DOCUMENTO from MOV_FINANCEIRO where ID_FINANCEIRO = 20")), QStringLiteral("D20-2"));
}

TEST_F(DialogosDocumento, RenegotiationShowsFineAndInterestOfTheNewDate)
{
    // The document is loaded by the caller and handed to the dialog, which here runs without the
    // steps that abre takes before opening it.
    const finance::DocumentoRenegociacao doc = finance::CarregaRenegociacao(shared::mainConnection().IBTransaction, 20);
    TfrmRenegociacao d(doc);
    retrato(d, "renegociacao");
    // With the due date still the document's own there are no days late, so the fine starts at
    // zero.
    EXPECT_EQ(d.edMulta->text(), QStringLiteral("0,00"));
    d.dtInicio->setText(QStringLiteral("10/04/2026"));
    // The handler is called by hand after the text is set, so that the figures are computed at
    // this point whatever signals the edit sends.
    d.dtInicioChange();
    // From 31/03 to 10/04 are 10 days. The fine is 2 % of 300,00 = 6,00, once; the interest is 3 %
    // a month for 10 of 30 days, so 1 % of 300,00 = 3,00. The updated amount is 300 + 6 + 3 =
    // 309,00.
    EXPECT_EQ(d.edAtraso->text(), QStringLiteral("10"));
    EXPECT_EQ(d.edMulta->text(), QStringLiteral("6,00"));
    EXPECT_EQ(d.lblMulta->text(), QStringLiteral("( 2,00 % )"));
    EXPECT_EQ(d.edJuros->text(), QStringLiteral("3,00"));
    EXPECT_EQ(d.lblJuros->text(), QStringLiteral("( 3,00 % a.m.)"));
    EXPECT_EQ(d.edValorAtualizado->text(), QStringLiteral("309,00"));
    EXPECT_EQ(d.lblDiaSemana->text(), QStringLiteral("Sexta-feira"));
    d.btnConfirmar->click();
    // Confirming writes the new due date and puts the updated amount, not the original 300, in
    // VL_BAIXA.
    EXPECT_EQ(le(QStringLiteral("select cast(DT_VENCTO as varchar(20)) || ' ' || VL_BAIXA from MOV_FINANCEIRO where ID_FINANCEIRO = 20")),
              QStringLiteral("2026-04-10 309.00"));
}

// "3. Renegociar": the prior due date is kept before the dialog opens (a
// cancelled dialog keeps it too); situation 0 is shown by its name; the
// empty choice keeps the document's situation.
TEST_F(DialogosDocumento, RenegotiationKeepsThePriorDueDateAndTheSituation)
{
    // Situation 0 as a new database holds it (its key trigger reads 0 as no
    // key: written, then given 0), and another one.
    testsupport::execute({QStringLiteral("execute block as declare variable n integer; begin"
                                         " if (not exists(select 1 from TAB_SITUACAO_COBRANCA where ID_SITUACAO_COBRANCA = 0)) then begin"
                                         " insert into TAB_SITUACAO_COBRANCA (DS_SITUACAO_COBRANCA) values ('NORMAL')"
                                         " returning ID_SITUACAO_COBRANCA into :n;"
                                         " update TAB_SITUACAO_COBRANCA set ID_SITUACAO_COBRANCA = 0 where ID_SITUACAO_COBRANCA = :n; end end"),
                          QStringLiteral("update or insert into TAB_SITUACAO_COBRANCA (ID_SITUACAO_COBRANCA, DS_SITUACAO_COBRANCA)"
                                         " values (7, 'EM CARTORIO')")});
    shared::mainConnection().IBTransaction.commit();
    QString situacao, origemAberto;
    // The lambda runs while abre below is waiting for the dialog, and it fills the two local
    // strings by reference. The static_cast has no check, so the next dialog to open must be the
    // renegotiation.
    Script::queueDialog([&](QDialog& d) {
        auto& r = static_cast<TfrmRenegociacao&>(d);
        situacao = r.cbSituacao->currentText();
        // Read while the dialog is still open: the prior due date must already be committed by
        // then, not written on confirmation.
        origemAberto = le(QStringLiteral("select coalesce(cast(DT_VENCTO_ORIG as varchar(10)), '-') from MOV_FINANCEIRO"
                                         " where ID_FINANCEIRO = 20"));
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(TfrmRenegociacao::abre(20, nullptr));
    EXPECT_EQ(situacao, QStringLiteral("NORMAL"));
    EXPECT_EQ(origemAberto, QStringLiteral("2026-03-31"));
    EXPECT_EQ(le(QStringLiteral("select cast(DT_VENCTO_ORIG as varchar(10)) from MOV_FINANCEIRO where ID_FINANCEIRO = 20")),
              QStringLiteral("2026-03-31"));

    // The document gets situation 7, so the second round can tell "kept as it was" from a fall
    // back to 0.
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set ID_SITUACAO_COBRANCA = 7 where ID_FINANCEIRO = 20")});
    shared::mainConnection().IBTransaction.commit();
    Script::queueDialog([&](QDialog& d) {
        auto& r = static_cast<TfrmRenegociacao&>(d);
        situacao = r.cbSituacao->currentText();
        // An invalid QVariant finds the entry without a key, the empty choice. Confirming with it
        // must leave the 7 in the document.
        r.cbSituacao->setCurrentIndex(r.cbSituacao->findData(QVariant()));
        r.dtInicio->setText(QStringLiteral("10/04/2026"));
        r.dtInicioChange();
        r.btnConfirmar->click();
        // Hands back the result the confirm button set, so abre returns true only if the click
        // really accepted the dialog.
        return d.result();
    });
    EXPECT_TRUE(TfrmRenegociacao::abre(20, nullptr));
    EXPECT_EQ(situacao, QStringLiteral("EM CARTORIO"));
    // The due date moves to 10/04 while the kept one stays at 31/03, the date the document had
    // before either dialog was opened.
    EXPECT_EQ(le(QStringLiteral("select ID_SITUACAO_COBRANCA || ' ' || cast(DT_VENCTO as varchar(10)) || ' '"
                                " || cast(DT_VENCTO_ORIG as varchar(10)) from MOV_FINANCEIRO where ID_FINANCEIRO = 20")),
              QStringLiteral("7 2026-04-10 2026-03-31"));
}

// 11/04/2026 is a Saturday. The same exit handler runs twice, first with the parameter at 'N',
// where the date stays, then at 'S', where it moves to Monday 13/04.
TEST_F(DialogosDocumento, ANewDueDateOnASaturdayMovesToMondayWhenTheParameterAsks)
{
    const finance::DocumentoRenegociacao doc = finance::CarregaRenegociacao(shared::mainConnection().IBTransaction, 20);
    TfrmRenegociacao d(doc);
    d.dtInicio->setText(QStringLiteral("11/04/2026"));
    d.dtInicioExit();
    EXPECT_EQ(d.dtInicio->text(), QStringLiteral("11/04/2026"));
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'S'")});
    d.dtInicioExit();
    // SetUp does not restore the parameter row and the whole suite shares it, so it must go back
    // to 'N' and be committed here.
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N'")});
    shared::mainConnection().IBTransaction.commit();
    EXPECT_EQ(d.dtInicio->text(), QStringLiteral("13/04/2026"));
    // The days late follow the moved date: 31/03 to 13/04 gives 13, not the 11 of the Saturday
    // typed.
    EXPECT_EQ(d.edAtraso->text(), QStringLiteral("13"));
}

// Walks through the copy dialog's options and then generates. The number goes on from the
// original's, so two copies of D20 become D21 and D22.
TEST_F(DialogosDocumento, CopiesFromTheDialog)
{
    TfrmDuplicaLancamento d(20);
    retrato(d, "copia");
    EXPECT_TRUE(d.ckNumero->isChecked());
    EXPECT_FALSE(d.seDiasEmissao->isEnabled());
    EXPECT_EQ(d.lblPessoa->text(), QStringLiteral("Devedor"));
    d.rbMesmoDocumento->click();
    EXPECT_FALSE(d.ckVencimento->isChecked());
    // Back to the new-instalment option after the look at the other one, since the chosen option
    // decides what is generated.
    d.rbNovaParcela->click();
    d.seCopias->setValue(2);
    d.btnGerar->click();
    // The inner query sorts by id before the list is built, so the numbers come in the order the
    // copies were inserted.
    EXPECT_EQ(le(QStringLiteral("select list(NO_DOCUMENTO, ' ') from (select NO_DOCUMENTO from MOV_FINANCEIRO"
                                " where ID_DOC_ORIGEM = 20 order by ID_FINANCEIRO)")),
              QStringLiteral("D21 D22"));
}

// The launchers stand in for the search screens: each returns key 1 as if the user had picked it,
// and the person launcher also records the type it was asked for.
TEST_F(DialogosDocumento, CopyDialogSearchesAndTheFormsState)
{
    QString tipoPedido;
    shared::setPersonSearchLauncher([&](const QString& tipo) {
        tipoPedido = tipo;
        return 1;
    });
    shared::setSearchLauncher(Busca::MotivoFinanceiro, [] { return 1; });
    TfrmDuplicaLancamento d(20);
    d.show();
    d.lkMotivo->setCurrentIndex(0);
    d.btnPesquisaMotivo->click();
    EXPECT_EQ(d.lkMotivo->currentData().toInt(), 1);
    d.btnPesquisaPessoa->click();
    EXPECT_EQ(tipoPedido, QStringLiteral("R"));
    // Document 20 belongs to person 2, so a 1 here can only have come from the search.
    EXPECT_EQ(d.lkPessoa->currentData().toInt(), 1);
    // A person the movement form does not let change stays fixed here too.
    d.tomaEstadoFormulario(QStringLiteral("Devedor"), false, true);
    EXPECT_FALSE(d.lkPessoa->isEnabled());
    EXPECT_FALSE(d.btnPesquisaPessoa->isEnabled());
    // Only the person is fixed; the motive can still be searched.
    EXPECT_TRUE(d.btnPesquisaMotivo->isEnabled());
    // The person launcher holds a reference to a local string, so it must be taken out before the
    // test returns.
    shared::setPersonSearchLauncher({});
    shared::setSearchLauncher(Busca::MotivoFinanceiro, {});
}

// The amount and the percentage are computed from each other when the user leaves either one,
// always against the document's 300,00. The leave handlers are called directly, since setText
// moves no focus.
TEST_F(DialogosDocumento, ManualSplitProposesTheRestAndComputesEachOther)
{
    TfrmCentrosCusto_MovFinanceiro d(20, false);
    retrato(d, "centros_custo");
    d.btnIncluir->click();
    // With no share yet the rest is the whole document, so the new line starts at 300,00 and 100
    // %.
    EXPECT_EQ(d.edValor->text(), QStringLiteral("300,00"));
    EXPECT_EQ(d.edPercentual->text(), QStringLiteral("100,00"));
    d.lkCentroCusto->setCurrentIndex(d.lkCentroCusto->findData(1));
    d.edPercentual->setText(QStringLiteral("25"));
    // 25 % of 300,00 is 75,00.
    d.percentualSaiu();
    EXPECT_EQ(d.edValor->text(), QStringLiteral("75,00"));
    d.btnSalvar->click();
    EXPECT_EQ(d.grade->rowCount(), 1);
    EXPECT_EQ(d.lblValorTotal->text(), QStringLiteral("75,00"));
    d.btnIncluir->click();
    // The next line proposes what is left: 300,00 - 75,00 = 225,00.
    EXPECT_EQ(d.edValor->text(), QStringLiteral("225,00"));
    d.edValor->setText(QStringLiteral("150,00"));
    // 150,00 is 50 % of the document's 300,00; measured against the remaining 225,00 it would be
    // 66,67 %.
    d.valorSaiu();
    EXPECT_EQ(d.edPercentual->text(), QStringLiteral("50,00"));
}

// The movement screen reaches the dialogs: "2. Parcelar" on the current
// document, and tab 6 shows the shares its save rebuilt.
class DialogosMovimento : public DialogosDocumento {
protected:
    // The modules must exist before the rules are installed on them and before the window is
    // shown, because the screens work on these global pointers.
    void SetUp() override
    {
        DialogosDocumento::SetUp();
        shared::setLogUserSource([] { return 0; });
        DmDezeridi = new TDmDezeridi;
        dmFinanceiro = new TdmFinanceiro;
        finance::InstalaRegrasFinanceiro(*dmFinanceiro);
        finance::InstalaRegrasContaCorrente(*dmFinanceiro);
        finance::InstalaRegrasCadastrosFinanceiros(*dmFinanceiro);
        dmLookUp = new TdmLookUp;
        finance::forms::installFinanceForms();
        mostra();
        mw->resize(1366, 768);
    }

    // The base class tears down first, while the modules are still alive; they are then deleted in
    // the reverse of their creation and their pointers cleared. The rollback drops whatever a test
    // left uncommitted on the main connection.
    void TearDown() override
    {
        ScreenSuite::TearDown();
        shared::setLogUserSource({});
        delete dmLookUp;
        dmLookUp = nullptr;
        delete dmFinanceiro;
        dmFinanceiro = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
        shared::mainConnection().IBTransaction.rollback();
    }
};

// Starts the copy from page 2 of the movement form, so that ending on page 0 is a real change of
// page.
TEST_F(DialogosMovimento, CopiesFromTheFormReturnToItsGeneralPage)
{
    // Field name and key, set before the screen opens so that it comes up on document 20.
    mw->ProcuraRegistro = QStringLiteral("ID_FINANCEIRO,20");
    auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abre(QStringLiteral("TfrmMovimentoFinanceiro"), "FICHA"));
    ASSERT_NE(tela, nullptr);
    QApplication::processEvents();
    tela->pcAbas->setCurrentIndex(2);
    QString rotulo;
    Script::queueDialog([&](QDialog& d) {
        auto* c = qobject_cast<TfrmDuplicaLancamento*>(&d);
        // Another dialog is turned away instead of being cast blindly; nothing is copied then and
        // the checks below fail.
        if (!c)
            return int(QDialog::Rejected);
        rotulo = c->lblPessoa->text();
        c->seCopias->setValue(2);
        c->btnGerar->click();
        return int(QDialog::Accepted);
    });
    clica(tela->findChild<QPushButton*>(QStringLiteral("btnCopiar")));
    EXPECT_EQ(le(QStringLiteral("select list(NO_DOCUMENTO, ' ') from (select NO_DOCUMENTO from MOV_FINANCEIRO"
                                " where ID_DOC_ORIGEM = 20 order by ID_FINANCEIRO)")),
              QStringLiteral("D21 D22"));
    // Saved by the document's save: each copy has its insert log.
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 40 and ID_LOG_REGISTRO in"
                                " (select ID_FINANCEIRO from MOV_FINANCEIRO where ID_DOC_ORIGEM = 20)")),
              QStringLiteral("2"));
    EXPECT_EQ(tela->pcAbas->currentIndex(), 0);
    // An empty text would mean that the copy dialog never ran. The label found through its buddy
    // must then read the same on the form as it did in the dialog.
    EXPECT_FALSE(rotulo.isEmpty());
    for (QLabel* l : tela->findChildren<QLabel*>())
        if (l->buddy() == tela->lkCredorDevedor)
            EXPECT_EQ(l->text(), rotulo);
}

// Splits document 20 through the form's own button, then edits the same document through the data
// module and saves it by the form.
TEST_F(DialogosMovimento, SplitFromTheActionAndSharesOnTabSix)
{
    mw->ProcuraRegistro = QStringLiteral("ID_FINANCEIRO,20");
    auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abre(QStringLiteral("TfrmMovimentoFinanceiro"), "FICHA"));
    ASSERT_NE(tela, nullptr);
    QApplication::processEvents();
    Script::queueDialog([](QDialog& d) {
        auto* p = qobject_cast<TfrmParcelamentoMovimentoFinanceiro*>(&d);
        if (!p)
            return int(QDialog::Rejected);
        p->ceValorParcial->setText(QStringLiteral("120,00"));
        p->btnGerarParcela->click();
        return int(QDialog::Accepted);
    });
    clica(tela->findChild<QPushButton*>(QStringLiteral("btnParcelar")));
    // 120,00 of 300,00 goes to the new instalment D20-1; the original keeps 300 - 120 = 180 and
    // becomes D20-2.
    EXPECT_EQ(le(QStringLiteral("select NO_DOCUMENTO || ' ' || VL_BAIXA from MOV_FINANCEIRO where ID_DOC_ORIGEM = 20")),
              QStringLiteral("D20-1 120.00"));
    EXPECT_EQ(le(QStringLiteral("select NO_DOCUMENTO || ' ' || VL_BAIXA from MOV_FINANCEIRO where ID_FINANCEIRO = 20")),
              QStringLiteral("D20-2 180.00"));

    // Type -1 with its cost centre: the save leaves one share of the whole amount, shown on tab 6.
    auto& ds = dmFinanceiro->IBQ_Financeiro;
    // The edit below acts on the current row, so the data set is first placed on document 20 again
    // after the split.
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_FINANCEIRO"), 20));
    ds.edit();
    ds.setFieldValue(QStringLiteral("ID_TP_RATEIO"), -1);
    ds.setFieldValue(QStringLiteral("ID_CENTRO_CUSTO"), 2);
    tela->salvaRegistro();
    EXPECT_EQ(le(QStringLiteral("select ID_CENTRO_CUSTO || ':' || VL_RATEIO from MOV_FINANCEIRO_CENTRO_CUSTO where ID_FINANCEIRO = 20")),
              QStringLiteral("2:180.00"));
    // Asserted, not just expected: item() returns null for a row that is not there. The one row
    // shows centre 2 by its name and the 180,00 left by the split.
    ASSERT_EQ(tela->gradeRateios->rowCount(), 1);
    EXPECT_EQ(tela->gradeRateios->item(0, 0)->text(), QStringLiteral("FABRICA"));
    EXPECT_EQ(tela->gradeRateios->item(0, 1)->text(), QStringLiteral("180,00"));
}

}  // namespace
