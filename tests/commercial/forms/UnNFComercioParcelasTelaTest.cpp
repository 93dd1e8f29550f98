/*
 * Drives the installments tab of the commercial document form by keys, clicks and scripted dialog
 * answers, then checks the form, its dataset and the database. Suite setup commits the shared
 * registers once; the per-test setup rebuilds document 500, which parcela() fills with
 * installments and abreNaAbaParcelas() opens on the fifth tab. Stored results are read through a
 * second database attachment, so a passing check also proves that the work was committed. Answers
 * to questions and dialogs have to be queued before the key, click or close that brings them up.
 * Process-wide state such as calculation steps, settings, registered forms and dmFinanceiro is put
 * back afterwards.
 */
#include "commercial/forms/UnConfirmarExcluirDocArmazenagem.h"
#include "commercial/UnCalculoOperacao.h"
#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnDuplicataMatricial.h"
#include "commercial/UnRegrasOperacao.h"
#include "commercial/forms/UnConsultarDesconto.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmFinanceiro.h"
#include "data/UnDmProdutos.h"
#include "finance/UnRegrasFinanceiro.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnWeb.h"
#include "shell/forms/FormRegistry.h"
#include "NFComercioTelaSuite.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QComboBox>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;
using platform::ui::Script;

namespace {

// Answers the pending-document dialog: both boxes ticked, then "Estou
// ciente e resolverei em breve".
void saiDoPendente()
{
    // The handler is queued for a dialog that opens later, so call this before the action that
    // opens it. The boxes are ticked before the click, and d.result() then passes on what the
    // button decided. Both returns have to be int: a bare QDialog::Rejected would give the lambda
    // two different return types.
    platform::ui::Script::queueDialog([](QDialog& d) {
        auto* p = qobject_cast<TfrmMensagemConfirmarSairOperacaoComercial*>(&d);
        if (!p)
            return int(QDialog::Rejected);
        p->ckbConcordo->setChecked(true);
        p->ckbComprometo->setChecked(true);
        p->btnOk->click();
        return d.result();
    });
}


// Uncommitted work of the main connection does not show up here, so a test that forgets to commit
// its preparation reads the old state.
QString leParcelas(const QString& sql)
{
    return testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(), sql);
}

// What another workstation sees of the document's installments.
QString parcelasGravadas(const char* colunas = "NO_DOCUMENTO")
{
    // The inner select sorts before list() joins the rows with a blank: installments 100/2 and
    // 100/1 come back as "100/1 100/2". The argument has to be one SQL expression, so several
    // columns are joined with ||. A null in one of them makes the whole expression null, and
    // list() then leaves that installment out of the text.
    return leParcelas(QStringLiteral("select list(c, ' ') from (select %1 as c from MOV_FINANCEIRO where ID_NF_COMERCIO = 500 "
                             "order by NO_DOCUMENTO)")
                  .arg(QLatin1String(colunas)));
}

// Document 500 number 100 (type 40 "Venda", financial, motive 10; recipient
// 2; plan 1 of 3 x 30/60/90; payment type 51; account 20; 100.00 financial)
// of user 7. Payment type 52 is blocked for the commercial side; plan 7
// takes freight and taxes into the first installment.
class NFComercioParcelasTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("nf-comercio-parcelas"); }

    // Runs once for the suite. The rows inserted here are shared by the tests, so a test that
    // changes one of them has to put it back; SetUp rebuilds the document, its items and its
    // installments, not these registers.
    static void SetUpTestSuite()
    {
        NFComercioTelaSuite::SetUpTestSuite();
        // Payment types 51 and 52 are deleted before they are inserted, so rows already holding
        // those keys do not make the inserts fail. Plan 1 has both advance flags unset while plan
        // 7 has them at 'S', and the plan-change test depends on that difference.
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO) "
            "values (1, '1', 'Nossa Empresa', 'EMPRESA', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO) "
            "values (2, '2', 'Cliente Um', 'CLIENTE', 'S', 'N')",
            "update CAD_PESSOA set CT_CONTRIBUINTE_ICMS = 'N' where ID_PESSOA = 2",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
            "DS_HISTORICO) values (10, 'RECEBER', 1, 2, 'VENDA')",
            "delete from FIX_TP_PAGTO where ID_TP_PAGTO in (51, 52)",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (51, 'A PRAZO')",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_BLOQUEIO_COMERCIAL) values (52, 'CARTAO', 'S')",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (20, 'BANCO', 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ID_MOTIVO_FINANC, ST_FINANCEIRO, ST_ATIVA) values (40, 'V', 'Venda', 2, 10, 'S', 'S')",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 40)",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1, QT_PRAZO2, QT_PRAZO3) "
            "values (1, '30/60/90', 3, 30, 60, 90)",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1, ST_FRETE_ANTECIPADO, "
            "ST_IMPOSTO_ANTEC) values (7, 'ENTRADA', 1, 0, 'S', 'S')",
            "update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N'",
            // what the calculation behind "Gerar Parcelas" needs: addresses
            // and a product
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, PO_FCP) values ('SP', 'SAO PAULO', 1, 0)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (1, 1, '01000000', 1, 'RUA A', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (2, 2, '01000001', 1, 'RUA B', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (10, 'PRODUTO', 'UN')",
            "update CAD_PESSOA set CT_CATEGORIA = 'R' where ID_PESSOA = 2",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        // Installments and items go before the document they point to. The three amounts of the
        // new document are all 100 and its one item is worth 100 as well, so a calculation over
        // the lines arrives at the same total.
        testsupport::execute({"delete from MOV_FINANCEIRO", "delete from MOV_NF_COMERCIO_ITEM", "delete from MOV_NF_COMERCIO",
                              "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                              "ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE, NR_NOTA_FISCAL, "
                              "ID_PLANO_PAGTO, ID_TP_PAGTO, ID_CONTA, VL_FINANCEIRO, VL_TOTAL_NF, VL_LIQUIDO, "
                              "ST_INCLUIR_FRETE_PARC, ST_IMPOSTO_ANTEC, DT_SAIDA_ENTRADA) "
                              "values (500, 1, 40, 2, 1, '2025-03-12', 2, '100', 1, 51, 20, 100, 100, 100, 'N', 'N', "
                              "'2025-03-12')",
                              "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, "
                              "NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO, CT_REVENDEDOR) "
                              "values (50001, 500, 10, 'PRODUTO', 1, 1, 100, 100, 0, 'R')"});
        shared::mainConnection().IBTransaction.commit();
        // The current steps are copied before InstalaPassosCalculo() replaces them. In the
        // opposite order the copy would hold the installed steps, and TearDown would restore those
        // instead of the earlier ones.
        passosSalvos_ = commercial::passosCalculo();
        commercial::InstalaPassosCalculo();
        // parcelas() reads through the global dmFinanceiro, so the finance module is created here,
        // and its rules are installed on it before a test opens the form.
        abreOperacoes([] {
            dmFinanceiro = new TdmFinanceiro;
            finance::InstalaRegrasFinanceiro(*dmFinanceiro);
        });
    }

    // The base teardown runs first, while dmFinanceiro still exists. The module is deleted after
    // that and the global set to null, so no dangling address is left for the next test.
    void TearDown() override
    {
        NFComercioTelaSuite::TearDown();
        commercial::passosCalculo() = passosSalvos_;
        delete dmFinanceiro;
        dmFinanceiro = nullptr;
    }

    // Holds the process-wide calculation steps for the length of one test, as a copy rather than a
    // reference, since the original is overwritten.
    commercial::PassosCalculo passosSalvos_;

    // An installment of document 500 worth 50.00 in payment type 51;
    // `extra` sets more columns.
    static void parcela(int id, const char* numero, const char* extra = nullptr)
    {
        // The number and the extra columns are pasted into the SQL as they are, so text and dates
        // in `extra` need their own quotes. The due date is 2025-04-12 unless `extra` changes it.
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, ID_PESSOA, "
                                             "ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, "
                                             "VL_DOCUMENTO, ID_TP_PAGTO, NO_DOCUMENTO, ID_SITUACAO_COBRANCA) values "
                                             "(%1, 500, 2, 1, 10, 2, '2025-03-12', '2025-04-12', 50, 51, '%2', 0)")
                                  .arg(id)
                                  .arg(QLatin1String(numero))});
        // A second statement lets `extra` override what the insert has just set: "ID_TP_PAGTO =
        // 52" replaces the 51. One commit below then covers both steps.
        if (extra)
            testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set %1 where ID_FINANCEIRO = %2")
                                      .arg(QLatin1String(extra))
                                      .arg(id)});
        shared::mainConnection().IBTransaction.commit();
    }

    // Opens document 500 and shows "5.Pagamentos" with Alt+5.
    TfrmNFComercio* abreNaAbaParcelas()
    {
        // The record to show is left in the main window as "field,value" before the form is
        // created, so this line has to come before abre().
        mw->ProcuraRegistro = QStringLiteral("id_nf_comercio,500");
        // The cast gives null when the form did not open or is of another class. Callers assert on
        // the returned pointer before using it.
        auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
        if (!tela)
            return nullptr;
        // Events queued while the form opened are handled before Alt+5 is sent. Tabs count from
        // zero, so "5.Pagamentos" is index 4.
        QApplication::processEvents();
        tecla(tela->pc, Qt::Key_5, Qt::AltModifier);
        return tela;
    }

    // The messages shown so far, one to a line, for failure output: an unexpected refusal then
    // explains the failed check by itself.
    static std::string vistas() { return testsupport::mensagens().join(QLatin1Char('\n')).toStdString(); }
    // Looked up on each call because SetUp creates a new dmFinanceiro for every test; a reference
    // kept from one test to the next would point into a deleted module.
    static platform::db::DataSet& parcelas() { return dmFinanceiro->IBQ_Financeiro_NF; }
};

// Covers the whole keyboard path: F2 inserts, typing fills number, due date and value, F3 saves.
// The remaining columns are not typed, so the final check shows that they were filled from the
// document and its operation type.
TEST_F(NFComercioParcelasTela, InstallmentAddedByKeyboardIsStoredWithTheDocumentsValues)
{
    auto* tela = abreNaAbaParcelas();
    ASSERT_TRUE(tela);
    ASSERT_EQ(tela->pc->currentIndex(), 4);
    ASSERT_TRUE(tela->btnIncluirDuplicata->isEnabled());
    EXPECT_FALSE(tela->btnSalvarDuplicata->isEnabled());

    // F2: a new installment, its number focused; the buttons follow the edit.
    tecla(tela->pc, Qt::Key_F2);
    ASSERT_EQ(parcelas().state(), DataSetState::Insert) << vistas();
    EXPECT_EQ(QApplication::focusWidget(), tela->edtNoDocumento);
    EXPECT_FALSE(tela->btnIncluirDuplicata->isEnabled());
    EXPECT_TRUE(tela->btnSalvarDuplicata->isEnabled());
    // digita() also leaves the field it has typed into, which is why the due date has the focus
    // right afterwards and the next call can go straight on.
    digita(tela->edtNoDocumento, QStringLiteral("100/1"));
    EXPECT_EQ(QApplication::focusWidget(), tela->DBDateEdit3);
    digita(tela->DBDateEdit3, QStringLiteral("15/04/2025"));
    digita(tela->DBEdit40, QStringLiteral("250,00"));
    // The value is the settlement value while editing.
    EXPECT_EQ(parcelas().fieldByName(QStringLiteral("VL_BAIXA")).asDecimal(), platform::Decimal::fromInt64(250)) << vistas();
    EXPECT_EQ(tela->edtValorBaixa->text(), QStringLiteral("250,00")) << "an amount shows with its places";
    // Typing has moved the focus on, so F3 goes to whatever widget holds it now, as it would for a
    // user.
    tecla(QApplication::focusWidget(), Qt::Key_F3);
    ASSERT_EQ(parcelas().state(), DataSetState::Browse) << vistas();
    EXPECT_TRUE(tela->btnIncluirDuplicata->isEnabled());
    EXPECT_TRUE(tela->btnExcluirDuplicata->isEnabled());

    // Committed: another workstation sees it, with the header's payment
    // type, the operation type's motive and its kind, and the net value.
    EXPECT_EQ(parcelasGravadas("NO_DOCUMENTO || ':' || DT_VENCTO || ':' || VL_DOCUMENTO || ':' || ID_TP_PAGTO || ':' || "
                               "ID_MOTIVO_FINANC || ':' || ID_TP_MOV_FINANC || ':' || ID_PESSOA || ':' || VL_BAIXA"),
              QStringLiteral("100/1:2025-04-15:250.00:51:10:2:2:250.00"));
}

// The installment picked in the grid, by mouse or by keys, is the one the
// editors below show and save: a payment type set on the second changes the
// second only.
TEST_F(NFComercioParcelasTela, EditorsFollowTheInstallmentPickedInTheGrid)
{
    // The delete lets the insert succeed when type 53 is already there. It has to exist before the
    // form opens, because the payment type list is searched for it below.
    testsupport::execute({"delete from FIX_TP_PAGTO where ID_TP_PAGTO = 53",
                          "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (53, 'BOLETO')"});
    parcela(900, "100/1");
    parcela(901, "100/2");
    auto* tela = abreNaAbaParcelas();
    ASSERT_TRUE(tela);
    auto* grade = tela->RxDBGrid2;
    ASSERT_EQ(grade->model()->rowCount(), 2);
    EXPECT_EQ(tela->edtNoDocumento->text(), QStringLiteral("100/1"));
    // Centre of a row's first cell, in viewport coordinates. That is why the clicks below are sent
    // to grade->viewport() and not to the grid itself.
    auto centro = [&](int linha) { return grade->visualRect(grade->model()->index(linha, 0)).center(); };

    // The picks alternate, second row, first row, second row, so each step has to move the record;
    // a step that did nothing would leave the previous number in the editor and fail.
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, centro(1));
    EXPECT_EQ(tela->edtNoDocumento->text(), QStringLiteral("100/2")) << "click";
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, centro(0));
    EXPECT_EQ(tela->edtNoDocumento->text(), QStringLiteral("100/1")) << "double click";
    grade->setFocus();
    tecla(grade, Qt::Key_Down);
    EXPECT_EQ(tela->edtNoDocumento->text(), QStringLiteral("100/2")) << "keyboard";
    // Checks the dataset as well as the editor: saving works on the current record, so a grid that
    // moved just the display would change the wrong installment.
    EXPECT_EQ(parcelas().fieldByName(QStringLiteral("NO_DOCUMENTO")).asString(), QStringLiteral("100/2"));

    // The entry is found by its key, not by its caption or position; findData() gives -1 when the
    // key is not in the list.
    const int boleto = tela->cmbTipoPagtoParcela->findData(53);
    ASSERT_GE(boleto, 0);
    tela->cmbTipoPagtoParcela->setFocus();
    tela->cmbTipoPagtoParcela->setCurrentIndex(boleto);
    // Qt emits activated() for a choice made by the user, not for setCurrentIndex(), so the signal
    // is sent by hand to stand for the pick.
    emit tela->cmbTipoPagtoParcela->activated(boleto);
    tecla(QApplication::focusWidget(), Qt::Key_F3);
    EXPECT_EQ(parcelasGravadas("NO_DOCUMENTO || ':' || ID_TP_PAGTO"), QStringLiteral("100/1:51 100/2:53")) << vistas();
}

// Two different reasons, a settlement date and a payment type blocked for the commercial side,
// have to end in the same refusals. The form is opened once and serves both cases.
TEST_F(NFComercioParcelasTela, PaidOrBlockedInstallmentIsRefusedOnSaveAndOnDelete)
{
    struct Caso {
        const char* nome;
        const char* extra;
    };
    const Caso casos[] = {{"paid", "DT_BAIXA = '2025-03-20', VL_BAIXA = 50"}, {"blocked payment type", "ID_TP_PAGTO = 52"}};
    auto* tela = abreNaAbaParcelas();
    ASSERT_TRUE(tela);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        testsupport::execute({"delete from MOV_FINANCEIRO"});
        parcela(900, "100/1", c.extra);
        // The installment was replaced behind the open form, so the dataset is read again first
        // and the buttons are then set for the new record.
        tela->abreParcelas(true);
        tela->habilitaBotoesParcelas();
        // The message list is compared as a whole below, so anything shown while preparing the
        // case has to be dropped first.
        Script::clearShown();

        // Typing a new value and F3: refused, the edit cancelled.
        tela->DBEdit40->setFocus();
        digita(tela->DBEdit40, QStringLiteral("80,00"));
        // Typing is still allowed on a refused installment: the dataset enters Edit, and the rule
        // applies at the save. The refusal then brings it back to Browse.
        ASSERT_EQ(parcelas().state(), DataSetState::Edit);
        tecla(QApplication::focusWidget(), Qt::Key_F3);
        EXPECT_EQ(parcelas().state(), DataSetState::Browse);
        EXPECT_EQ(testsupport::mensagens(),
                  QStringList{QStringLiteral("Não permite alterar parcela baixada ou com forma de pagto bloqueada para o Comercial")});
        EXPECT_TRUE(tela->RxDBGrid2->isEnabled());

        // F5, Yes: refused too.
        Script::clearShown();
        // The confirmation comes before the rule is checked, so a Yes has to be waiting when F5
        // arrives. The expected list keeps that order: question first, refusal second.
        platform::ui::Script::queueAnswer(platform::ui::Yes);
        tecla(tela->RxDBGrid2, Qt::Key_F5);
        EXPECT_EQ(testsupport::mensagens(),
                  (QStringList{QStringLiteral("Excluir este registro ?"),
                               QStringLiteral("Não permite excluir parcela baixada ou com forma de pagto bloqueada para o "
                                              "Comercial")}));
        EXPECT_EQ(parcelasGravadas("NO_DOCUMENTO || ':' || VL_DOCUMENTO"), QStringLiteral("100/1:50.00"));
    }
}

// One settled and two open installments: 100/2 and 100/3 go, 100/1 stays. The stored rows and the
// open dataset are checked separately, so the form must also show the single one left.
TEST_F(NFComercioParcelasTela, DeletingAllInstallmentsKeepsTheSettledOne)
{
    parcela(900, "100/1", "DT_BAIXA = '2025-03-20', VL_BAIXA = 50");
    parcela(901, "100/2");
    parcela(902, "100/3");
    auto* tela = abreNaAbaParcelas();
    ASSERT_TRUE(tela);
    ASSERT_TRUE(tela->btnExcluirPagtos->isEnabled());
    responde(platform::ui::Yes);
    clica(tela->btnExcluirPagtos);
    EXPECT_EQ(parcelasGravadas(), QStringLiteral("100/1")) << vistas();
    EXPECT_EQ(parcelas().recordCount(), 1);
}

// "Duplicatas" prints the installment last clicked in the grid, by the
// type's matrix model 1, to the output configured for its port.
TEST_F(NFComercioParcelasTela, DuplicataOfTheClickedInstallmentGoesToThePort)
{
    // The folder and the file in it are removed when this object goes out of scope, so it has to
    // outlive the printing and the reading.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString saida = pasta.filePath(QStringLiteral("lpt1"));
    {
        // The output file exists, empty, before anything is printed. The inner block closes it, so
        // the test does not hold it open while the form writes.
        QFile f(saida);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The output is found in steps: operation type 40 names model 1, the model names LPT1 as its
    // printer, Porta1 matches that name, and Destino1, with the same index, gives the file to
    // write.
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Porta1"), QStringLiteral("LPT1"));
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Destino1"), saida);
    testsupport::execute({"delete from FIX_MODELO_DUP", "delete from FIX_IMPRESSORA where ID_IMPRESSORA = 93",
                          "insert into FIX_IMPRESSORA (ID_IMPRESSORA, NM_IMPRESSORA, CD_RESET, CD_10CPI, CD_6LPI) values "
                          "(93, 'EPSON', '27;64', '27;80;18', '27;50')",
                          "insert into FIX_MODELO_DUP (ID_MODELO_DUP, CD_MODELO_DUP, DS_MODELO_DUP, NM_IMPRESSORA, "
                          "ID_IMPRESSORA, VL_MARGEM_SUPERIOR) values (1, 'DUP1A', 'Duplicata 1', 'LPT1', 93, 0)",
                          "update TAB_NAT_OPERACAO set ID_MODELO_DUP = 1 where ID_NAT_OPERACAO = 40",
                          "update MOV_NF_COMERCIO set ID_END_FATURAMENTO = 2, ID_ST_NF = 2 where ID_NF_COMERCIO = 500"});
    shared::mainConnection().IBTransaction.commit();
    // Fills the hook that the print button relies on; it is emptied again at the end, so later
    // tests do not print.
    commercial::InstalaDuplicataMatricial();
    parcela(900, "100/1");
    parcela(901, "100/2");
    auto* tela = abreNaAbaParcelas();
    ASSERT_TRUE(tela);
    const QModelIndex segunda = tela->RxDBGrid2->model()->index(1, 0);
    QTest::mouseClick(tela->RxDBGrid2->viewport(), Qt::LeftButton, {}, tela->RxDBGrid2->visualRect(segunda).center());
    EXPECT_EQ(tela->parcela, QStringLiteral("100/2"));
    // Enabled by hand, so the test covers what is printed and not the rule that enables the
    // button.
    tela->btnImprimirDuplicata->setEnabled(true);
    clica(tela->btnImprimirDuplicata);
    QFile f(saida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray impresso = f.readAll();
    // The control codes are stored as decimal numbers, so '27;64' arrives as the bytes 1B and @.
    // The literal is split before the 2 because a hex escape takes all the digits that follow it:
    // "\x1B2" would be read as one escape and not as two characters.
    EXPECT_TRUE(impresso.startsWith("\x1B@ \x1B" "2")) << vistas();  // the EPSON reset, its last byte included
    EXPECT_TRUE(impresso.contains("100/2")) << vistas();
    EXPECT_FALSE(impresso.contains("100/1"));
    commercial::imprimeDuplicataMatricial() = {};
    shared::clearSettingValues();
    // Type 40 belongs to the suite's shared rows, so its model is taken away again. The changes
    // made to document 500 need no undoing, as SetUp creates it anew.
    testsupport::execute({"update TAB_NAT_OPERACAO set ID_MODELO_DUP = null where ID_NAT_OPERACAO = 40"});
    shared::mainConnection().IBTransaction.commit();
}

// Goes from the stored plan to another one and back. The change marks depend on the comparison
// with the stored plan and not on the list having been touched, so returning to plan 1 clears
// them.
TEST_F(NFComercioParcelasTela, ChoosingAnotherPlanTakesItsFlagsAndMarksTheChange)
{
    auto* tela = abreNaAbaParcelas();
    ASSERT_TRUE(tela);
    auto& nf = dmProdutos->IBQ_NF_Comercio;
    tela->RxDBLookupCombo5->setFocus();
    ASSERT_EQ(tela->RxDBLookupCombo5->currentData().toInt(), 1);

    // Down: plan 7 ("ENTRADA"), which takes freight and taxes in the first.
    tecla(tela->RxDBLookupCombo5, Qt::Key_Down);
    ASSERT_EQ(nf.fieldByName(QStringLiteral("ID_PLANO_PAGTO")).asInteger(), 7) << vistas();
    EXPECT_EQ(nf.fieldByName(QStringLiteral("ST_INCLUIR_FRETE_PARC")).asString(), QStringLiteral("S"));
    EXPECT_EQ(nf.fieldByName(QStringLiteral("ST_IMPOSTO_ANTEC")).asString(), QStringLiteral("S"));
    EXPECT_TRUE(tela->CheckBoxIncluirFrete->isChecked());
    EXPECT_TRUE(tela->CheckBoxImpostoAntec->isChecked());
    // With freight and taxes taken into the first installment, its value can no longer be typed;
    // the field opens again once the flags are off.
    EXPECT_TRUE(tela->edtValorPrimeiraParc->isReadOnly());
    EXPECT_TRUE(tela->Mudou_Plano_Pagto);
    EXPECT_TRUE(tela->bAvisoParcela);

    // Up: the stored plan again, whose flags are off; no change marked.
    tecla(tela->RxDBLookupCombo5, Qt::Key_Up);
    EXPECT_EQ(nf.fieldByName(QStringLiteral("ID_PLANO_PAGTO")).asInteger(), 1);
    EXPECT_EQ(nf.fieldByName(QStringLiteral("ST_INCLUIR_FRETE_PARC")).asString(), QStringLiteral("N"));
    EXPECT_EQ(nf.fieldByName(QStringLiteral("ST_IMPOSTO_ANTEC")).asString(), QStringLiteral("N"));
    EXPECT_FALSE(tela->edtValorPrimeiraParc->isReadOnly());
    EXPECT_FALSE(tela->Mudou_Plano_Pagto);
    EXPECT_FALSE(tela->bAvisoParcela);
}

// A plan saved in the register the "Incluir" button opens is in the list
// once the sale screen is active again, without closing it.
TEST_F(NFComercioParcelasTela, APlanSavedMeanwhileIsInTheListWhenTheScreenIsActiveAgain)
{
    auto* tela = abreNaAbaParcelas();
    ASSERT_TRUE(tela);
    ASSERT_LT(tela->RxDBLookupCombo5->findData(77), 0);
    // The plan goes when the test ends: the other tests walk the list
    // without it.
    const auto semPlano = qScopeGuard([this] { naOutraEstacao(QStringLiteral("delete from TAB_PLANO_PAGTO where ID_PLANO_PAGTO = 77")); });
    {
        // A connection of its own plays the other workstation. Transaction and query are declared
        // after the database they point to, so they are destroyed before it, and the commit comes
        // before the disconnect so that the plan is really stored.
        platform::db::Database outra;
        outra.setDatabaseName(databasePath());
        outra.setOptions({});
        platform::db::Transaction tr(&outra);
        platform::db::Query q(&outra, &tr);
        q.setSql(QStringLiteral("insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1) "
                                "values (77, '90 DIAS', 1, 90)"));
        q.exec();
        tr.commit();
        outra.disconnect();
    }
    // The register's window was the active one; closed, the sale's is again.
    auto* propria = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
    ASSERT_TRUE(propria);
    // A bare window that is never shown stands for the register. The two signals are emitted by
    // hand in the order a user would cause: the other window becomes active, then the sale's own
    // window again.
    QMdiSubWindow cadastro;
    emit mw->mdiArea->subWindowActivated(&cadastro);
    emit mw->mdiArea->subWindowActivated(propria);
    EXPECT_GE(tela->RxDBLookupCombo5->findData(77), 0);
    // The document's own plan stays chosen.
    EXPECT_EQ(tela->RxDBLookupCombo5->currentData().toInt(), 1);
}

// The part after the slash is kept and the part before it follows the document: 100/1 becomes
// 105/1. The settled 100/3 keeps its number, and it comes first in the result because the numbers
// are sorted as text.
TEST_F(NFComercioParcelasTela, LeavingTheDocumentNumberRenumbersTheInstallments)
{
    parcela(900, "100/1");
    parcela(901, "100/2");
    parcela(902, "100/3", "DT_BAIXA = '2025-03-20', VL_BAIXA = 50");
    auto* tela = abreNaAbaParcelas();
    ASSERT_TRUE(tela);
    tecla(tela->pc, Qt::Key_1, Qt::AltModifier);
    ASSERT_EQ(tela->pc->currentIndex(), 0);
    tela->edtNumero->setFocus();
    Script::clearShown();
    // Leaving the field is what starts the renumbering, and digita() does that once it has typed.
    digita(tela->edtNumero, QStringLiteral("105"));
    EXPECT_EQ(parcelasGravadas(), QStringLiteral("100/3 105/1 105/2")) << vistas();
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("As parcelas baixadas ou com forma de pagto bloqueada para o Comercial mantiveram o "
                                         "número: 100/3")});

    // Leaving it again without a change names no installment.
    Script::clearShown();
    tela->edtNumero->setFocus();
    tecla(tela->edtNumero, Qt::Key_Tab);
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << vistas();
    EXPECT_EQ(parcelasGravadas(), QStringLiteral("100/3 105/1 105/2"));
}

TEST_F(NFComercioParcelasTela, AltGGeneratesTheInstallmentsOfThePlan)
{
    auto* tela = abreNaAbaParcelas();
    ASSERT_TRUE(tela);
    ASSERT_TRUE(tela->btnGerarParc->isEnabled());
    // The plan's installments fall due in the past, so the client is asked
    // about its overdue ones: no history wanted.
    Script::queueAnswer(platform::ui::No);
    tecla(tela->RxDBGrid2, Qt::Key_G, Qt::AltModifier);
    // 100.00 in three parts gives 33.33 twice, and the last one takes the remainder: 100.00 -
    // 66.66 = 33.34. The due dates are 30, 60 and 90 days after the emission of 2025-03-12: April
    // 11, May 11 and June 10. Generated numbers end in letters, unlike the ones parcela() inserts.
    EXPECT_EQ(parcelasGravadas("NO_DOCUMENTO || ':' || VL_DOCUMENTO || ':' || DT_VENCTO"),
              QStringLiteral("100/A:33.33:2025-04-11 100/B:33.33:2025-05-11 100/C:33.34:2025-06-10"))
        << vistas();
    EXPECT_EQ(parcelas().recordCount(), 3);
}

TEST_F(NFComercioParcelasTela, RefusedGenerationKeepsTheOldInstallments)
{
    parcela(900, "100/1", "DT_BAIXA = '2025-03-20', VL_BAIXA = 50");
    parcela(901, "100/2");
    auto* tela = abreNaAbaParcelas();
    ASSERT_TRUE(tela);
    Script::clearShown();
    tecla(tela->RxDBGrid2, Qt::Key_G, Qt::AltModifier);
    // (the emission date in the past is told first)
    ASSERT_FALSE(testsupport::mensagens().isEmpty());
    EXPECT_TRUE(testsupport::mensagens().back().startsWith(QStringLiteral("Existem parcelas baixadas")));
    EXPECT_EQ(parcelasGravadas(), QStringLiteral("100/1 100/2"));
    // Nothing left pending on the transaction for a later commit either.
    shared::mainConnection().IBTransaction.commitRetaining();
    EXPECT_EQ(parcelasGravadas(), QStringLiteral("100/1 100/2"));
}

TEST_F(NFComercioParcelasTela, ClosingWithAChangeInProgressAsksWhatToDoWithIt)
{
    using platform::ui::Cancel;
    using platform::ui::No;
    using platform::ui::Yes;
    // One row for each way the closing can go. The value read afterwards and whether the form went
    // away are checked separately, since a refused save and a cancel both leave the stored value
    // alone and the form open.
    struct Caso {
        const char* nome;
        bool cabecalho;       // the change: "Nosso Pedido" on tab 1, else the installment's value on tab 5
        int resposta;         // to "Salvar alterações ?"
        const char* preparo;  // a statement that makes the save refused
        const char* gravado;  // what another workstation reads afterwards
        bool fechada;
    };
    // No where clause is needed: the loop leaves installment 900 as the one row in the table
    // before this runs.
    const char* parcelaPaga = "update MOV_FINANCEIRO set DT_BAIXA = '2025-03-20', VL_BAIXA = 50";
    // A header without this date is refused on saving, which is how the last case gets its
    // refusal.
    const char* semDataSaida = "update MOV_NF_COMERCIO set DT_SAIDA_ENTRADA = null";
    const Caso casos[] = {
        {"installment_yes_saves", false, Yes, nullptr, "80.00", true},
        {"installment_no_drops", false, No, nullptr, "50.00", true},
        {"installment_cancel_keeps_the_form", false, Cancel, nullptr, "50.00", false},
        {"installment_refused_keeps_the_form", false, Yes, parcelaPaga, "50.00", false},
        {"header_yes_saves", true, Yes, nullptr, "P-77", true},
        {"header_no_drops", true, No, nullptr, "-", true},
        {"header_cancel_keeps_the_form", true, Cancel, nullptr, "-", false},
        {"header_refused_keeps_the_form", true, Yes, semDataSaida, "-", false},
    };
    // The question is asked only where the parameters say so.
    const QString confirmaAntes = leParcelas(QStringLiteral("select coalesce(ST_CONFIRMA_SAIR, 'N') from TAB_PARAMETRO"));
    naOutraEstacao(QStringLiteral("update TAB_PARAMETRO set ST_CONFIRMA_SAIR = 'S'"));
    // The destructor restores the parameter on every way out of the test, including the early
    // return of a failed ASSERT. It is declared after confirmaAntes, which it uses by reference,
    // and is therefore destroyed before it.
    struct Restaura {
        std::function<void()> f;
        ~Restaura() { f(); }
    } restaura{[&] { naOutraEstacao(QStringLiteral("update TAB_PARAMETRO set ST_CONFIRMA_SAIR = '%1'").arg(confirmaAntes)); }};

    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // An earlier case may have saved its change or cleared the date, so both columns and the
        // installment start afresh each time.
        testsupport::execute({"delete from MOV_FINANCEIRO",
                              "update MOV_NF_COMERCIO set DS_NOSSO_PEDIDO = null, DT_SAIDA_ENTRADA = '2025-03-12'"});
        parcela(900, "100/1");
        // Runs after parcela(), because one of the statements updates that row, and before the
        // form opens, so the form already reads the prepared state.
        if (c.preparo) {
            testsupport::execute({QString::fromLatin1(c.preparo)});
            shared::mainConnection().IBTransaction.commit();
        }
        // The guarded pointer becomes null when the form is destroyed; that is how the test tells
        // a closed form from one that stayed.
        QPointer<TfrmNFComercio> tela = abreNaAbaParcelas();
        ASSERT_TRUE(tela);
        auto* janela = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
        ASSERT_TRUE(janela);
        // The dataset that carries the change: the document's for a header case, the installments'
        // otherwise. The checks below then need no further branching on the state.
        platform::db::DataSet& alterado = c.cabecalho ? dmProdutos->IBQ_NF_Comercio : parcelas();
        if (c.cabecalho) {
            tecla(tela->pc, Qt::Key_1, Qt::AltModifier);
            tela->edtNossoPedido->setFocus();
            digita(tela->edtNossoPedido, QStringLiteral("P-77"));
        } else {
            tela->DBEdit40->setFocus();
            digita(tela->DBEdit40, QStringLiteral("80,00"));
        }
        ASSERT_EQ(alterado.state(), DataSetState::Edit) << vistas();

        Script::clearShown();
        // Both the dialog and the answer have to be waiting before close(), which brings them up
        // while it runs.
        saiDoPendente();  // "DOCUMENTO PENDENTE": leave anyway
        responde(c.resposta);
        janela->close();
        // Lets closed forms really be destroyed; without it tela could still be set although the
        // window had been closed.
        testsupport::liberaFechadas();
        // Exactly one: neither closed without asking nor asked twice for the same change.
        EXPECT_EQ(testsupport::mensagens().count(QStringLiteral("Salvar alterações ?")), 1) << vistas();
        EXPECT_EQ(tela.isNull(), c.fechada) << vistas();
        EXPECT_EQ(leParcelas(c.cabecalho ? QStringLiteral("select coalesce(DS_NOSSO_PEDIDO, '-') from MOV_NF_COMERCIO"
                                                          " where ID_NF_COMERCIO = 500")
                                         : QStringLiteral("select cast(VL_DOCUMENTO as varchar(20)) from MOV_FINANCEIRO"
                                                          " where ID_FINANCEIRO = 900")),
                  QString::fromLatin1(c.gravado));
        if (!tela.isNull()) {
            if (c.resposta == Cancel)
                EXPECT_EQ(alterado.state(), DataSetState::Edit) << "the change is still there to finish";
            // Ends an edit that is still open, so the second close does not ask about saving
            // again. The state is tested first because a refused installment save has already
            // cancelled its edit. The form has to be gone before the next case opens its own.
            if (alterado.state() != DataSetState::Browse)
                alterado.cancel();
            saiDoPendente();
            janela->close();
            testsupport::liberaFechadas();
            ASSERT_TRUE(tela.isNull()) << vistas();
        }
    }
}

// "Desconto" (Alt+V on "5.Pagamentos") and "Detalhes do Desconto" on
// "1.Dados Gerais" open the discount dialog on the shown document; when the
// dialog spread the discount over the lines, the document is calculated.
TEST_F(NFComercioParcelasTela, DiscountButtonsOpenTheDialogOnTheDocument)
{
    // Shared between the test and the dialog handler: the handler counts openings and notes the
    // document it was given, while the test sets distribui to choose what the dialog reports back.
    struct Aberto {
        int vezes = 0;
        int id = 0;
        bool distribui = false;
    } aberto;
    shell::registerForm(QStringLiteral("TfrmConsultarDesconto"), [](QWidget* pai) -> QWidget* { return new TfrmConsultarDesconto(pai); });
    // Each call prepares one opening of the dialog, so it is repeated before each button. The
    // struct is captured by reference and has to outlive the handler.
    auto respondeDialogo = [&aberto] {
        Script::queueDialog([&aberto](QDialog& d) {
            auto* desconto = qobject_cast<TfrmConsultarDesconto*>(&d);
            // A fatal ASSERT cannot be used in a lambda that returns a value, so the check is not
            // fatal and the pointer is tested again before each use.
            EXPECT_NE(desconto, nullptr);
            ++aberto.vezes;
            aberto.id = desconto ? desconto->idNfComercio : 0;
            if (desconto)
                desconto->itDistribuirProduto = aberto.distribui;
            return int(QDialog::Accepted);
        });
    };
    auto* tela = abreNaAbaParcelas();
    ASSERT_TRUE(tela);
    ASSERT_TRUE(tela->btnDesconto->isEnabled());
    auto situacao = [] {
        return testsupport::readFromSecondAttachment(databasePath(),
                                                     QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = 500"));
    };
    const QString antes = situacao();

    // First round, with distribui still false: the dialog is accepted but nothing was spread, so
    // no calculation may run. The absence of messages and the unchanged status show that.
    respondeDialogo();
    tecla(tela->RxDBGrid2, Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(aberto.vezes, 1) << vistas();
    EXPECT_EQ(aberto.id, 500);
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << vistas();
    EXPECT_EQ(situacao(), antes);

    // From the first tab; the dialog spread the discount, so Calcular runs
    // (and says so, by its result or its refusal).
    tecla(tela->pc, Qt::Key_1, Qt::AltModifier);
    aberto.distribui = true;
    respondeDialogo();
    // The calculation asks about the client's overdue installments.
    Script::queueAnswer(platform::ui::No);
    clica(tela->btnDetalhesDesconto);
    EXPECT_EQ(aberto.vezes, 2) << vistas();
    EXPECT_TRUE(tela->itDistribuirProduto);
    // Either outcome counts: a successful calculation changes the status, a refused one leaves a
    // message. Neither happening would mean that it never ran.
    EXPECT_TRUE(situacao() != antes || !testsupport::mensagens().isEmpty());
    // The form registry outlives the test, so the factory is taken out again; the same goes for
    // the finance window in the test below.
    shell::unregisterForm(QStringLiteral("TfrmConsultarDesconto"));
}

}  // namespace


namespace {

// "Consultar no Financeiro": the movements' window opened from the
// operation is marked as such, and when it goes the operation shows what
// changed there.
TEST_F(NFComercioParcelasTela, TheOperationShowsWhatChangedInTheFinanceWindow)
{
    parcela(5001, "500/1");
    shell::registerForm(QStringLiteral("TfrmMovimentoFinanceiro"),
                        [](QWidget* pai) -> QWidget* { return new TfrmMovimentoFinanceiro(pai); });
    auto* tela = abreNaAbaParcelas();
    ASSERT_TRUE(tela);
    ASSERT_EQ(parcelas().fieldByName(QStringLiteral("VL_DOCUMENTO")).asDecimal(), platform::Decimal::fromInt64(50));
    clica(tela->BitBtn1);
    QApplication::processEvents();
    TfrmMovimentoFinanceiro* financeiro = nullptr;
    // The click returns nothing, so the new window is looked for among the open ones by its class.
    for (QMdiSubWindow* sub : mw->mdiArea->subWindowList())
        if (auto* f = qobject_cast<TfrmMovimentoFinanceiro*>(sub->widget()))
            financeiro = f;
    ASSERT_NE(financeiro, nullptr) << vistas();
    EXPECT_TRUE(financeiro->bOperacaoComercial);
    // Changed from outside while the finance window is open: the operation's dataset still holds
    // the 50 it has read, so the 70 checked at the end can come only from reading the row again.
    naOutraEstacao(QStringLiteral("update MOV_FINANCEIRO set VL_DOCUMENTO = 70 where ID_FINANCEIRO = 5001"));
    // The surrounding subwindow is closed, not the form inside it. subWindowList() returns a list
    // of its own, so closing a window does not disturb the loop.
    for (QMdiSubWindow* sub : mw->mdiArea->subWindowList())
        if (sub->widget() == financeiro)
            sub->close();
    // The closed window is destroyed first, and the events this leaves behind are handled next, so
    // the operation has had its chance to refresh before the value is compared.
    testsupport::liberaFechadas();
    QApplication::processEvents();
    EXPECT_EQ(parcelas().fieldByName(QStringLiteral("VL_DOCUMENTO")).asDecimal(), platform::Decimal::fromInt64(70)) << vistas();
    shell::unregisterForm(QStringLiteral("TfrmMovimentoFinanceiro"));
}

}  // namespace
