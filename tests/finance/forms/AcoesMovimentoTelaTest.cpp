/*
 * The action buttons of the financial movement screen are pressed here as a user would press them:
 * the walk to origin and generated documents, the authentication print, the account movement, the
 * cheque and the log. A test opens the screen on one document, queues a script for any dialog a
 * button will open, clicks, and then checks messages, rows shown, the output file or the committed
 * data seen by a second attachment. The dialog script has to be queued before the click, because
 * it runs while the click is being handled. Documents are seeded once for the suite, while data
 * modules, rules and the main window are set up for each test.
 */
#include "data/UnDmDezeridi.h"
#include "shared/UnDatas.h"
#include "data/UnDmFinanceiro.h"
#include "data/UndmLookUp.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/UnRegrasFinanceiro.h"
#include "finance/forms/FinanceForms.h"
#include "finance/forms/UnAutenticacaoDoc.h"
#include "finance/forms/UnCadastroCheque.h"
#include "finance/forms/UnMovimentoContas.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnWeb.h"
#include "shell/UnRestricoesUsuario.h"
#include "shell/forms/FerramentasAdministrador.h"
#include "shell/forms/UnRegistroAlteracoesDados.h"
#include "support/Comitado.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;
using platform::ui::Script;

namespace {

// Own company 1 (code 12), client 2 (bank 237, agency 12345, account
// 123456789012); receivable motive 1, payable motive 2; account 40 and its
// credit motive 7. Documents: 20 a receivable of 1.234,50 numbered 77,
// settled on 06/05/2026, no origin; 21 made from 20; 22 whose origin is
// gone; 23 a payable with 24 (payable) and 25 (receivable) made from it;
// 26 an open receivable.
class AcoesMovimentoTela : public testsupport::ScreenSuite {
protected:
    // Seeds the suite once and commits, so that the second attachment sees the same rows as the
    // screens.
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        QStringList sql{
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '12', 'MATRIZ "
                           "LTDA', 'MATRIZ', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, NO_CNPJ_CPF, CD_EDI_BANCO, "
                           "CD_EDI_AGENCIA, CD_EDI_CONTA) values (2, 'CLIENTE BOM', 'CLIENTE', 'S', '52998224725', '237', '12345', "
                           "'123456789012')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values (1, 'RECEITAS', 'R')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (1, 'VENDAS', 1, 2, 'N')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (2, 'ALUGUEL', 1, 1, 'N')"),
            QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N', ST_TITULAR_DIFERENTE_NF = 'N'"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (40, 'BANCO X', 1)"),
            QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (7, 'DEPOSITO', 2)"),
        };
        // An even type gets the receivable motive 1 and an odd one the payable motive 2. The
        // settlement date is passed as SQL text, either null or a date with its own quotes. An
        // origin of 0 stands for none, and ID_MOV_CONTA = 0 for no linked account movement. The
        // chained arg() calls fill the lowest marker left, so their order has to follow the
        // numbering; the amount fills both places of %5.
        auto documento = [&](int id, const char* numero, int tipo, int origem, const char* baixa, const char* valor) {
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, "
                                  "ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_DOC_ORIGEM, "
                                  "DT_BAIXA, ID_CONTA, ID_MOV_CONTA) values (%1, '%2', 2, 1, %3, %4, '2026-04-01', '2026-05-06', %5, %5, "
                                  "0, %6, %7, 40, 0)")
                       .arg(id)
                       .arg(QLatin1String(numero))
                       .arg(tipo % 2 == 0 ? 1 : 2)
                       .arg(tipo)
                       .arg(QLatin1String(valor))
                       .arg(origem)
                       .arg(QLatin1String(baixa));
        };
        documento(20, "77", 2, 0, "'2026-05-06'", "1234.50");
        documento(21, "77-1", 2, 20, "null", "10");
        // No document 999 exists, which makes this the case of a lost origin.
        documento(22, "77-2", 2, 999, "null", "10");
        documento(23, "P23", 1, 0, "null", "30");
        documento(24, "P23-1", 1, 23, "null", "15");
        documento(25, "R23-2", 2, 23, "null", "15");
        documento(26, "R26", 2, 0, "null", "40");
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    // The order matters: the rules are installed on dmFinanceiro and need it created first, and
    // the finance forms are registered before a test opens one by its class name. The fixed window
    // size keeps the pictures from foto() alike between runs.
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
        mostra();
        mw->resize(1366, 768);
    }

    // The base class goes first, so the screens are dealt with while the data modules they use
    // still exist; the modules then go in reverse order of creation. The restriction, the settings
    // and the user source are global: a restriction left behind would hide receivables from the
    // next test.
    void TearDown() override
    {
        ScreenSuite::TearDown();
        shell::userDataRestrictions().restricaoFinanceiro.clear();
        shared::clearSettingValues();
        shared::setLogUserSource({});
        delete dmLookUp;
        dmLookUp = nullptr;
        delete dmFinanceiro;
        dmFinanceiro = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
        shared::mainConnection().IBTransaction.rollback();
    }

    // Opens the screen and narrows it to one document. The cast gives null when the screen did not
    // open, so callers assert on the result and print avisos() to show why. Pending events run
    // first, so that work left over from opening does not come after the filter.
    TfrmMovimentoFinanceiro* abreNoDocumento(int id)
    {
        auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abre(QStringLiteral("TfrmMovimentoFinanceiro"), "FICHA"));
        QApplication::processEvents();
        if (tela)
            tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = ") + QString::number(id));
        return tela;
    }
    // Lists the documents shown, in the order of the dataset. The walk leaves the cursor at the
    // end, so a test filters again before it clicks a button that acts on the current document.
    static QList<int> ids(TfrmMovimentoFinanceiro* tela)
    {
        QList<int> r;
        auto* ds = tela->dsPadrao->dataSet();
        for (ds->first(); !ds->eof(); ds->next())
            r << ds->fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger();
        return r;
    }
    // Gives null when the screen has no button of that name.
    static QPushButton* botao(QWidget* tela, const char* nome) { return tela->findChild<QPushButton*>(QLatin1String(nome)); }
    // The messages shown so far, one per line, added to a failed check so that its cause can be
    // read in the test output.
    static std::string avisos() { return testsupport::mensagens().join(QLatin1Char('\n')).toStdString(); }
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    // Saves a picture of the whole window that holds the widget in the test's own folder, and a
    // second copy in the folder named by ERP_TEST_PNG_DIR when that variable is set. No check
    // depends on the picture.
    void foto(QWidget* tela, const char* nome) const
    {
        const QImage imagem = tela->window()->grab().toImage();
        imagem.save(QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
        const QString olhar = qEnvironmentVariable("ERP_TEST_PNG_DIR");
        if (!olhar.isEmpty())
            imagem.save(QDir(olhar).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
    }
};

TEST_F(AcoesMovimentoTela, OriginWalks)
{
    auto* tela = abreNoDocumento(20);
    ASSERT_NE(tela, nullptr) << avisos();
    // When there is no origin or it is gone, a message appears and the current document stays on
    // the screen. When it exists, the screen moves to it without a message, so 21 ends up showing
    // 20.
    const struct {
        const char* nome;
        int atual;
        const char* mensagem;  // empty: no message
        QList<int> mostrados;
    } casos[] = {
        {"no_origin", 20, "Não existe documento de origem deste documento", {20}},
        {"origin_shown", 21, "", {20}},
        {"origin_gone", 22, "Não foi encontrado o documento de origem deste documento", {22}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = ") + QString::number(c.atual));
        // Cleared after the filter, so that the last message can only come from the click. For
        // origin_shown it must then be an empty text.
        Script::clearShown();
        clica(botao(tela, "btnDocOrigem"));
        EXPECT_EQ(testsupport::ultimaMensagem(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(ids(tela), c.mostrados);
    }
}

TEST_F(AcoesMovimentoTela, GeneratedDocumentsKeepTheUsersRestriction)
{
    auto* tela = abreNoDocumento(23);
    ASSERT_NE(tela, nullptr) << avisos();
    clica(botao(tela, "btnDocGerados"));
    EXPECT_EQ(ids(tela), (QList<int>{24, 25}));
    // Nothing was made from 26, so the message appears and the screen keeps showing 26 instead of
    // an empty list.
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 26"));
    Script::clearShown();
    clica(botao(tela, "btnDocGerados"));
    EXPECT_EQ(testsupport::ultimaMensagem(), QStringLiteral("Não foi encontrado nenhum documento gerado a partir deste documento"));
    EXPECT_EQ(ids(tela), QList<int>{26});
    // Escape closes the screen. The wait and the two helper calls let the closing finish before
    // the restriction is changed, so that the next open starts afresh under it; tela is assigned
    // again below.
    tela->edHistorico->setFocus();
    QTest::keyClick(tela->edHistorico, Qt::Key_Escape);
    QTest::qWait(100);
    testsupport::esperaCliques();
    testsupport::liberaFechadas();

    // A user who sees only payables: the receivable made from 23 stays out.
    shell::userDataRestrictions().restricaoFinanceiro =
        shell::financialRestriction(QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"));
    tela = abreNoDocumento(23);
    ASSERT_NE(tela, nullptr) << avisos();
    clica(botao(tela, "btnDocGerados"));
    // Document 25 also came from 23 but is a receivable, so only 24 is left.
    EXPECT_EQ(ids(tela), QList<int>{24});
    // Nor does the walk to an origin reach a receivable.
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 24"));
    // The origin of 24 is the payable 23, which the restriction allows, so this walk still works.
    clica(botao(tela, "btnDocOrigem"));
    EXPECT_EQ(ids(tela), QList<int>{23});
}

TEST_F(AcoesMovimentoTela, AuthenticationLineWrittenToTheFileDevice)
{
    // A plain file takes the place of the printer port. It is created empty beforehand and closed
    // at the end of the block; a missing file is the error case at the end of this test.
    const QString dispositivo = QDir(pasta).filePath(QStringLiteral("lp0"));
    {
        QFile f(dispositivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Porta1 is the name shown to the user, in the dialog and in the error message, while Destino1
    // is where the text is really written.
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Porta1"), QStringLiteral("LPT1"));
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Destino1"), dispositivo);
    auto* tela = abreNoDocumento(20);
    ASSERT_NE(tela, nullptr) << avisos();
    QPushButton* autenticacao = botao(tela, "btnAutenticacao");
    ASSERT_TRUE(autenticacao->isEnabled());
    EXPECT_EQ(autenticacao->toolTip(), QStringLiteral("Imprime texto de autenticação no documento"));
    // Cancelled: nothing written.
    Script::queueDialog([](QDialog& d) {
        QTest::keyClick(d.findChild<QPushButton*>(QStringLiteral("btnCancelar")), Qt::Key_Space);
        return d.result();
    });
    clica(autenticacao);
    // The flag tells a cancelled dialog from a confirmed one; it turns true only after the second
    // click.
    EXPECT_FALSE(tela->ItImpressaoAutenticao);
    QString titulo, texto;
    // The title and the labels are collected inside the script, while the dialog is open. The
    // captured locals stay valid because the script runs during the click below.
    Script::queueDialog([&](QDialog& d) {
        titulo = d.windowTitle();
        for (QLabel* l : d.findChildren<QLabel*>())
            texto += l->text() + QLatin1Char('|');
        foto(&d, "autenticacao_documento");
        QTest::keyClick(d.findChild<QPushButton*>(QStringLiteral("btnConfirmar")), Qt::Key_Space);
        return d.result();
    });
    clica(autenticacao);
    EXPECT_TRUE(tela->ItImpressaoAutenticao);
    EXPECT_EQ(titulo, QStringLiteral("Autenticação de Documento"));
    EXPECT_TRUE(texto.contains(QStringLiteral("instalada na saída LPT1 e pronta para impressão"))) << texto.toStdString();
    QFile f(dispositivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString escrito = QString::fromLatin1(f.readAll());
    // Company code 12, document 77 and the amount in Brazilian format are fixed, while the date
    // and time depend on the run and are matched as digits. The pattern covers the whole content,
    // so the file holds exactly one line, ended by carriage return and line feed.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^12 \\(77\\) ENT R\\$ 1\\.234,50 \\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d\r\n$"))
                    .match(escrito)
                    .hasMatch())
        << escrito.toStdString() << avisos();

    // The port's output gone: the message names it.
    QFile::remove(dispositivo);
    Script::clearShown();
    Script::queueDialog([](QDialog& d) {
        QTest::keyClick(d.findChild<QPushButton*>(QStringLiteral("btnConfirmar")), Qt::Key_Space);
        return d.result();
    });
    clica(autenticacao);
    EXPECT_TRUE(testsupport::ultimaMensagem().startsWith(QStringLiteral("A autenticação não foi impressa na porta LPT1: ")))
        << avisos();
}

// A payment to confirm (type 3) settled: its account movement offers the
// debit motives and is written as a debit.
TEST_F(AcoesMovimentoTela, AccountMovementOfAPaymentToConfirmIsADebit)
{
    // The motive is written with update or insert, so an existing row 9 is no obstacle. Document
    // 29 is of type 3 and settled, with ID_MOV_CONTA = 0, so it is ready to receive a movement.
    testsupport::execute({
        QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (9, 'PAGAMENTO', 1)"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                       " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, DT_BAIXA, ID_CONTA, ID_MOV_CONTA)"
                       " values (29, 'P29', 2, 1, 2, 3, '2026-04-01', '2026-05-06', 60, 60, 0, '2026-05-06', 40, 0)"),
    });
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreNoDocumento(29);
    ASSERT_NE(tela, nullptr) << avisos();
    tela->PAba(5);
    QStringList oferecidos;
    Script::queueDialog([&](QDialog& d) {
        // The cast relies on this being the dialog that btnCriarMovConta opens; nothing checks it
        // at run time.
        auto& g = static_cast<TfrmGerarMovimentoContaCorrente&>(d);
        // Entries without a positive id are no motives and are skipped. The credit motive 7 exists
        // in the table too, so finding PAGAMENTO alone shows that the list is filtered by debit.
        for (int i = 0; i < g.LK_Motivo->count(); ++i)
            if (g.LK_Motivo->itemData(i).toInt() > 0)
                oferecidos << g.LK_Motivo->itemText(i);
        g.LK_Motivo->setCurrentIndex(g.LK_Motivo->findData(9));
        g.BtnGerarCopias->click();
        return d.result();
    });
    clica(tela->btnCriarMovConta);
    EXPECT_EQ(oferecidos, QStringList{QStringLiteral("PAGAMENTO")});
    // Document type 3 is not copied to the movement: it is saved as type 1, the debit, with motive
    // 9.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select id_tp_mov_conta || ';' || id_motivo_conta from mov_conta where id_mov_financ = 29")),
              QStringLiteral("1;9"))
        << avisos();
}

TEST_F(AcoesMovimentoTela, AccountMovementAndChequeFromTab5)
{
    auto* tela = abreNoDocumento(26);
    ASSERT_NE(tela, nullptr) << avisos();
    tela->PAba(5);
    // An open document makes no movement.
    Script::clearShown();
    // Document 26 has no settlement date. The click ends in a message and no row is written, so no
    // dialog needs to be queued here.
    clica(tela->btnCriarMovConta);
    EXPECT_EQ(testsupport::ultimaMensagem(), QStringLiteral("Informe a Data do Pagamento / Recebimento."));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from mov_conta where id_mov_financ = 26")), QStringLiteral("0"));

    // Document 20 is settled but has no movement yet, so creating is possible and consulting is
    // not. The movement saved below is committed, so a new test that needs 20 without one should
    // use a document of its own.
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 20"));
    tela->PAba(5);
    auto* vinculo = tela->findChild<QLabel*>(QStringLiteral("lblMovimentoConta"));
    EXPECT_EQ(vinculo->text(), QStringLiteral("Não existe um Movimento de Conta Corrente vinculado"));
    EXPECT_FALSE(tela->btnConsultarMovConta->isEnabled());
    EXPECT_EQ(tela->lblChequesVinculados->text(), QStringLiteral("Não existe nenhum cheque vinculado a este Movimento Financeiro"));
    foto(tela, "movimento_financeiro_aba5");
    QString rotulo, documento;
    Script::queueDialog([&](QDialog& d) {
        auto& g = static_cast<TfrmGerarMovimentoContaCorrente&>(d);
        // Label and number are read while the dialog is open and checked after the click. The
        // document is a receivable, hence the credit account, and its number 77 is already filled
        // in.
        rotulo = g.lblConta->text();
        documento = g.edDocumento->text();
        g.LK_Motivo->setCurrentIndex(g.LK_Motivo->findData(7));
        // This button supplies the settlement date, which is why both dates of the saved movement
        // are 06/05/2026 and not the day of the run.
        g.findChild<QPushButton*>(QStringLiteral("btnDataBaixa"))->click();
        g.BtnGerarCopias->click();
        return d.result();
    });
    clica(tela->btnCriarMovConta);
    EXPECT_EQ(rotulo, QStringLiteral("Conta Crédito"));
    EXPECT_EQ(documento, QStringLiteral("77"));
    const QString movimento = segundaEstacao(QStringLiteral("select id_mov_conta from mov_conta where id_mov_financ = 20"));
    // The second attachment gives the text <null> when there is no value. Stopping here keeps the
    // checks below from comparing one missing value with another.
    ASSERT_NE(movimento, QStringLiteral("<null>")) << avisos();
    // The link is kept on both sides: the movement holds the document's id and the document holds
    // the movement's.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select id_mov_conta from mov_financeiro where id_financeiro = 20")), movimento);
    // In order: account, amount, movement date, statement date, type 2 for credit, motive 7,
    // document number and the client. The number is trimmed so that padding in the column does not
    // matter.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select id_conta || ';' || vl_movimento || ';' || dt_movimento || ';' || dt_extrato || ';' "
                                            "|| id_tp_mov_conta || ';' || id_motivo_conta || ';' || trim(no_documento) || ';' || "
                                            "id_favorecido from mov_conta where id_mov_financ = 20"))
                  .toStdString(),
              "40;1234.50;2026-05-06;2026-05-06;2;7;77;2");
    // The financial screen shows the link.
    mw->activateWindow();
    // The screen takes up the new link when its window becomes active, so the events have to run
    // before the label is read. With a movement in place, creating is switched off and consulting
    // on.
    QApplication::processEvents();
    EXPECT_EQ(vinculo->text(), QStringLiteral("Existe um Movimento de Conta Corrente vinculado"));
    EXPECT_FALSE(tela->btnCriarMovConta->isEnabled());
    EXPECT_TRUE(tela->btnConsultarMovConta->isEnabled());

    // A cheque of the receivable: the client's bank data, cut to 4 and 10.
    clica(tela->btnCriarCheque);
    auto* cheques = mw->findChild<TfrmCadastroCheque*>();
    ASSERT_NE(cheques, nullptr) << avisos();
    platform::db::DataSet& q = dmFinanceiro->IBQ_CadastroCheque;
    // The cheque form opens with a new record that is filled in but not posted, so the values are
    // read from the dataset and not from the database.
    ASSERT_EQ(q.state(), DataSetState::Insert);
    EXPECT_EQ(q.fieldByName(QStringLiteral("CD_BANCO")).asInteger(), 237);
    // Agency 12345 is cut to its first four characters and account 123456789012 to its first ten.
    EXPECT_EQ(q.fieldByName(QStringLiteral("CD_AGENCIA")).asString(), QStringLiteral("1234"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("CD_CONTA")).asString(), QStringLiteral("1234567890"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID_PESSOA_RECEBIDO")).asInteger(), 2);
    EXPECT_EQ(q.fieldByName(QStringLiteral("DT_RECEBIMENTO")).asDate(), shared::hoje());
    EXPECT_EQ(q.fieldByName(QStringLiteral("NM_EMITENTE")).asString(), QStringLiteral("CLIENTE BOM"));
    // The cheque takes the full value of document 20 and points back to it through ID_FINANCEIRO.
    EXPECT_EQ(q.fieldByName(QStringLiteral("VL_CHEQUE")).asDecimal(), platform::Decimal::fromSql(QStringLiteral("1234.50")));
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger(), 20);
    // Drops the unposted record, so no cheque is saved and the dataset is not left in insert state
    // for TearDown.
    q.cancel();
}

TEST_F(AcoesMovimentoTela, LogOfTheDocument)
{
    // SetUp registers the finance forms only, and the log screen belongs to the administrator
    // tools, so they are installed here.
    shell::forms::installFerramentasAdministrador();
    auto* tela = abreNoDocumento(21);
    ASSERT_NE(tela, nullptr) << avisos();
    clica(botao(tela, "btnLog"));
    auto* log = mw->findChild<TfrmRegistroAlteracoesDados*>();
    ASSERT_NE(log, nullptr) << avisos();
    // The log opens on the document shown, and the range from 1900 to today keeps old changes from
    // being hidden by the dates.
    EXPECT_EQ(log->ceIDRegistro->value(), 21);
    EXPECT_EQ(log->dtInicial->date(), QDate(1900, 1, 1));
    EXPECT_EQ(log->dtFinal->date(), shared::hoje());
}

}  // namespace
