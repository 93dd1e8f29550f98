/*
 * Drives the financial management screen through key and button events on one seeded database. The
 * fixture swaps the hooks that open documents and workbooks for recorders, so opening a file
 * becomes a list entry the test can compare. Its helpers mark rows, move to a document, pick an
 * action page and scope, and turn the visible report preview into text by way of a saved PDF. The
 * test runs receipt, bordereau, workbook, remittance and attachments in that order, and the order
 * matters: the marks set for the receipt are still there for the bordereau and the workbook.
 */
#include "finance/forms/UnSelecionarFormaPagto.h"
#include "shared/UnDatas.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/ui/ReportPreview.h"
#include "platform/workbook/Workbook.h"
#include "screens/Programa.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnWeb.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace gestao_relatorios_tela {

// "3E. Relatórios" and the instruction remittance of "3D" on a new
// installation's database, reached from the menu and used by keyboard at
// 1366x768: a grouped receipt and a documents bordereau read back from
// their PDFs, the documents workbook, and a remittance file.
class GestaoRelatoriosTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("gestao-relatorios"); }

    // Local file paths handed to the desktop hook, in order of opening. toLocalFile drops the file
    // scheme, so entries compare directly with paths built by QDir.
    QStringList abertos;
    QStringList planilhas;

    // The base class sets up first, then the recorders go in. Both lambdas capture this, so they
    // must not outlive the fixture; TearDown replaces them before the base class tears down.
    void SetUp() override
    {
        ProgramaSuite::SetUp();
        shared::setDesktopHooks({[this](const QUrl& u) {
                                     abertos << u.toLocalFile();
                                     return true;
                                 },
                                 {}});
        shared::setWorkbookOpener([this](const QString& p) { planilhas << p; });
    }
    void TearDown() override
    {
        shared::setDesktopHooks({});
        shared::setWorkbookOpener({});
        ProgramaSuite::TearDown();
    }

    // Sends the key to the given widget, whether or not it has the focus, then waits 50 ms so that
    // work the screen puts off to a timer or the event queue is done before the next check.
    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(alvo, k, m);
        QTest::qWait(50);
        QApplication::processEvents();
    }

    // A button pressed by Space once it has the focus.
    static void aperta(QAbstractButton* b)
    {
        b->setFocus();
        tecla(b, Qt::Key_Space);
        testsupport::esperaCliques();
    }

    // The rows of these documents marked with Space, walking the grid by arrows.
    static void marca(TfrmSelecionarFormaPagto* tela, const QList<int>& ids)
    {
        // Alt+2 brings up the result page and Ctrl+Home the first row, so the walk starts at the
        // top wherever the grid was. Nothing is unmarked here: a second call adds to the marks of
        // the first.
        tecla(tela, Qt::Key_2, Qt::AltModifier);
        EXPECT_EQ(tela->pc->currentIndex(), 1);
        tela->DBGrid1->setFocus();
        tecla(tela->DBGrid1, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < tela->mt.recordCount(); ++i) {
            if (ids.contains(tela->idFinanceiroAtual()))
                tecla(tela->DBGrid1, Qt::Key_Space);
            tecla(tela->DBGrid1, Qt::Key_Down);
        }
    }

    static void vaiPara(TfrmSelecionarFormaPagto* tela, int id)
    {
        // Same start as marca, but the walk stops on the wanted document. Without a match it ends
        // after recordCount steps and reports nothing, so a wrong id shows up in the checks that
        // follow.
        tecla(tela, Qt::Key_2, Qt::AltModifier);
        EXPECT_EQ(tela->pc->currentIndex(), 1);
        tela->DBGrid1->setFocus();
        tecla(tela->DBGrid1, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < tela->mt.recordCount() && tela->idFinanceiroAtual() != id; ++i)
            tecla(tela->DBGrid1, Qt::Key_Down);
    }

    // "3. Ações" by its mnemonic, the sub-page by the arrows of its tab bar,
    // the scope by its radio button.
    void acoes(TfrmSelecionarFormaPagto* tela, const QString& pagina, int opcao)
    {
        // The ASSERTs in this helper leave the helper and not the test that called it, since a
        // fatal GoogleTest failure returns from the current function.
        tecla(tela, Qt::Key_3, Qt::AltModifier);
        ASSERT_EQ(tela->pc->currentIndex(), 2);
        QTabBar* barra = tela->pcAcoes->tabBar();
        barra->setFocus();
        // As many Left keys as there are tabs reach the first one from any starting tab. The next
        // loop then goes right until the caption matches, and the count stops it when no tab has
        // that caption.
        for (int i = 0; i < tela->pcAcoes->count(); ++i)
            tecla(barra, Qt::Key_Left);
        for (int i = 0; i < tela->pcAcoes->count() && tela->pcAcoes->tabText(tela->pcAcoes->currentIndex()) != pagina; ++i)
            tecla(barra, Qt::Key_Right);
        ASSERT_EQ(tela->pcAcoes->tabText(tela->pcAcoes->currentIndex()), pagina);
        // Space on a focused radio button checks it. A disabled scope would stay unchecked and
        // fail the assertion below.
        tela->rbOpcao[opcao]->setFocus();
        tecla(tela->rbOpcao[opcao], Qt::Key_Space);
        ASSERT_TRUE(tela->rbOpcao[opcao]->isChecked());
    }

    // The report shown last, saved as PDF through its preview's button; its text.
    QString textoPrevia(const char* nome)
    {
        // Hidden previews are skipped, because a closed one may still be among the top-level
        // widgets. If several are visible, the last in the list is taken.
        platform::ui::ReportPreview* previa = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<platform::ui::ReportPreview*>(w); p && p->isVisible())
                previa = p;
        if (!previa) {
            // ADD_FAILURE and an empty text instead of ASSERT, which can't be used in a function
            // that returns a value. The caller's text checks then fail as well.
            ADD_FAILURE() << "no preview; " << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
            return {};
        }
        const QString pdf = QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".pdf"));
        // Queued before the click, because the save dialog is answered while the click is still
        // running. The handler refers to the local pdf, which lives until this function returns. A
        // dialog of another kind is rejected.
        platform::ui::Script::queueDialog([&pdf](QDialog& d) {
            auto* arquivo = qobject_cast<QFileDialog*>(&d);
            if (!arquivo)
                return int(QDialog::Rejected);
            arquivo->selectFile(pdf);
            return int(QDialog::Accepted);
        });
        auto* salvar = previa->findChild<QToolButton*>(QStringLiteral("btnSalvarPdf"));
        if (!salvar) {
            ADD_FAILURE() << "no save button";
            return {};
        }
        salvar->click();
        QApplication::processEvents();
        // Closed so that the next call finds the next report's preview and not this one.
        previa->close();
        QApplication::processEvents();
        // Back to the main window, as the user is when the preview closes.
        mw->activateWindow();
        QApplication::processEvents();
        return testsupport::pdfText(pdf);
    }
};

TEST_F(GestaoRelatoriosTela, ReceiptBordereauWorkbookAndRemittanceByKeyboard)
{
    // This folder goes into the account's DS_DIRETORIO_ENVIO below, and the .REM and .LOG files
    // are looked for in it later.
    const QString remessas = QDir(pasta).filePath(QStringLiteral("remessas"));
    for (const QString& sql : {
             // The firm's name, which the receipt's letterhead needs.
             QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values"
                            " (1, 'FIRMA DA INSTALACAO', 'FIRMA', 'S') matching (ID_PESSOA)"),
             QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF) values"
                            " (9001, 'CLIENTE BOM LTDA', 'CLIENTE BOM', '44555666000199')"),
             QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9002, 'FORNECEDOR UM',"
                            " 'FORNECEDOR UM')"),
             QStringLiteral("update or insert into FIX_MODELO_COB_BANCO (ID_MODELO_COB_BANCO, CD_BANCO, DS_MODELO_COB_BANCO)"
                            " values (9, '341', 'ITAU CNAB 400')"),
             QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, CD_CONTA, DV_CONTA,"
                            " ID_MODELO_COB_BANCO, CD_CARTEIRA, NO_PROX_REMESSA, DS_DIRETORIO_ENVIO) values (9401, 'ITAU COBRANCA',"
                            " 1, '341', '0123', '4567', '8', 9, '109', 7, '")
                 + remessas + QStringLiteral("')"),
         })
        naOutraEstacao(sql);
    // The strings are pieces of SQL put in unquoted, which is why null and current_date can stand
    // beside numbers, and why the last field of 9304 brings its own quotes.
    const struct {
        int id, pessoa, tipo;
        const char *valor, *baixa, *conta, *arquivo, *cobranca;
    } documentos[] = {
        {9301, 9001, 2, "150", "current_date", "null", "null", "null"},
        {9302, 9001, 2, "50", "current_date", "null", "null", "null"},
        {9303, 9002, 1, "500", "null", "null", "null", "null"},
        {9304, 9001, 2, "1234.56", "null", "9401", "3", "'109/12345678-9'"},
    };
    // Each single arg call fills the lowest marker left, in all its places: 9301 goes into the id
    // and into 'NF 9301'. The last call fills %4 to %8 together, and %4 is used twice, so document
    // value and VL_BAIXA are equal.
    for (const auto& d : documentos)
        naOutraEstacao(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_TP_MOV_FINANC, VL_DOCUMENTO, VL_BAIXA,"
                                      " DT_BAIXA, ID_CONTA, NO_EDI_ARQUIVO_COB, NO_DOC_COBRANCA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                      " DT_EMISSAO, DT_VENCTO, ID_SITUACAO_COBRANCA, NO_DOCUMENTO, ST_EDI_GERAR_ARQUIVO)"
                                      " values (%1, %2, %3, %4, %4, %5, %6, %7, %8, 1, 1, current_date, current_date + 10, 0,"
                                      " 'NF %1', 'N')")
                           .arg(d.id)
                           .arg(d.pessoa)
                           .arg(d.tipo)
                           .arg(QLatin1String(d.valor), QLatin1String(d.baixa), QLatin1String(d.conta), QLatin1String(d.arquivo),
                                QLatin1String(d.cobranca)));

    QAction* entrada = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Gestão Financeira"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    // setFocus gives a widget the application's focus only in an active window, so the main window
    // is activated when none is.
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* tela = qobject_cast<TfrmSelecionarFormaPagto*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr);
    EXPECT_FALSE(tela->BitBtn4->isEnabled()) << "no search yet";
    tela->edtNoDoc->setFocus();
    tecla(tela->edtNoDoc, Qt::Key_Return);
    // No filter was typed, so the four seeded documents are the whole result.
    ASSERT_EQ(tela->mt.recordCount(), 4) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(tela->BitBtn4->isEnabled());
    foto("1-resultado");

    // The grouped receipt of the two receivables paid today.
    platform::ui::Script::clearShown();
    // Both belong to person 9001, as a grouped receipt requires, and 150 + 50 gives the 200,00 and
    // the "Duzentos" looked for in the text.
    marca(tela, {9301, 9302});
    acoes(tela, QStringLiteral("3E. Relatórios"), 1);
    foto("2-relatorios");
    aperta(tela->BitBtn1);
    // Checked before the preview is looked for, so a refusal is reported with its own message.
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    const QString recibo = textoPrevia("recibo");
    for (const char* esperado : {"RECIBO", "200,00", "Recebemos de CLIENTE BOM LTDA", "44.555.666/0001-99", "Duzentos",
                                 "referente aos documentos abaixo:", "NF 9301", "150,00", "NF 9302", "50,00", "Motivo Pagto"})
        EXPECT_TRUE(recibo.contains(QString::fromUtf8(esperado))) << esperado << "\n" << recibo.toStdString();
    // marca and vaiPara walk mt row by row; with the scope's filter still on they could not reach
    // 9303 or 9304.
    EXPECT_EQ(tela->mt.recordCount(), 4) << "the scope's filter is gone";

    // With the payable marked too the receipt is refused; the bordereau
    // shows 200,00 received against 500,00 paid.
    marca(tela, {9303});
    acoes(tela, QStringLiteral("3E. Relatórios"), 1);
    platform::ui::Script::clearShown();
    aperta(tela->BitBtn1);
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Todos os documentos do Recibo Agrupado devem ser do mesmo Credor / Devedor")});
    aperta(tela->btnGerarBorderoDoc);
    const QString bordero = textoPrevia("bordero");
    for (const char* esperado : {"Borderô de Documentos", "DETALHES DOS DOCUMENTOS:", "CLIENTE BOM", "FORNECEDOR UM", "NF 9303",
                                 "RESUMO DOS DOCUMENTOS", "REC =", "PAG =", "300,00 (D)", "Vistos"})
        EXPECT_TRUE(bordero.contains(QString::fromUtf8(esperado))) << esperado << "\n" << bordero.toStdString();
    EXPECT_FALSE(bordero.contains(QStringLiteral("RAC =")));

    // The workbook: a blank name is refused, then the file is written and opened.
    tela->mskNomePlanilha->setFocus();
    tela->mskNomePlanilha->selectAll();
    // Space replaces the selected text, leaving a name that is blank but not empty; the screen has
    // to refuse that too.
    tecla(tela->mskNomePlanilha, Qt::Key_Space);
    platform::ui::Script::clearShown();
    aperta(tela->BitBtn6);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe o nome da planilha a ser gerada.")});
    EXPECT_TRUE(planilhas.isEmpty());
    tela->mskNomePlanilha->setFocus();
    tela->mskNomePlanilha->selectAll();
    QTest::keyClicks(tela->mskNomePlanilha, QStringLiteral("Docs Tela 119"));
    aperta(tela->BitBtn6);
    // The workbook goes to a path derived from the program folder and not to the test's own
    // folder, hence its removal further down.
    const QString planilha = shared::workbookPath(platform::programFolder(), QStringLiteral("Docs Tela 119"));
    ASSERT_EQ(planilhas, QStringList{planilha}) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    {
        // The inner block ends the reader's life before the file is removed, as an open file can't
        // be deleted on some platforms.
        platform::workbook::Reader livro(planilha);
        EXPECT_EQ(livro.sheetNames(), (QStringList{QStringLiteral("Movimentos"), QStringLiteral("Resumos")}));
        EXPECT_EQ(livro.sheet(0).rowCount(), 4) << "the three marked documents under the headings";
    }
    QFile::remove(planilha);

    // The remittance of the registered title: action 02 for the current row.
    vaiPara(tela, 9304);
    acoes(tela, QStringLiteral("3D. Cobrança Bancária"), 0);
    tela->cbAcaoSolicitadaBancoCobranca->setFocus();
    tecla(tela->cbAcaoSolicitadaBancoCobranca, Qt::Key_Down);
    EXPECT_EQ(tela->cbAcaoSolicitadaBancoCobranca->currentText(), QStringLiteral("02 = Baixar o título"));
    foto("3-cobranca");
    platform::ui::Script::clearShown();
    // The answer is queued first because the question comes up while the button press is being
    // handled.
    responde(platform::ui::Yes);
    aperta(tela->btnGerarArquivoRemessa);
    // CH, day and month, then the account's NO_PROX_REMESSA of 7 as two digits: on 5 March the
    // name is CH050307.
    const QString nome = QStringLiteral("CH") + shared::hoje().toString(QStringLiteral("ddMM")) + QStringLiteral("07");
    const QStringList mensagens = testsupport::mensagens();
    // Two messages are expected, the question and the result. The size is asserted because both
    // are indexed below.
    ASSERT_EQ(mensagens.size(), 2) << mensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(mensagens[0].toStdString(), std::string("Confirma a remessa de instruções de 1 registros com o valor total de R$ 1.234,56?"));
    EXPECT_TRUE(mensagens[1].startsWith(QStringLiteral("Arquivo de remessa gerado com sucesso.\rArquivo gerado: ")));
    EXPECT_TRUE(mensagens[1].contains(nome + QStringLiteral(".REM")));
    EXPECT_TRUE(abertos.contains(QDir(remessas).filePath(nome + QStringLiteral(".LOG")))) << abertos.join(QLatin1Char(' ')).toStdString();
    QFile rem(QDir(remessas).filePath(nome + QStringLiteral(".REM")));
    ASSERT_TRUE(rem.open(QIODevice::ReadOnly));
    // split yields an empty last piece when the file ends with a newline, so in that case four
    // pieces mean three records; the title is the second.
    const QList<QByteArray> linhas = rem.readAll().split('\n');
    ASSERT_EQ(linhas.size(), 4);
    // Offsets count from 0: the action chosen on the screen is at 108 and 109. From 62 come the
    // eight digits of '109/12345678-9', without the leading 109 and the final 9.
    EXPECT_EQ(linhas[1].mid(108, 2), QByteArray("02"));
    EXPECT_EQ(linhas[1].mid(62, 8), QByteArray("12345678"));
    // The account's counter moves from 7 to 8, so the next remittance gets another name.
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select no_prox_remessa from cad_conta where id_conta = 9401")),
              QStringLiteral("8"));
    // The result shows the title with the remittance's number.
    vaiPara(tela, 9304);
    EXPECT_EQ(tela->mt.value(QStringLiteral("NO_EDI_ARQUIVO_COB")).toInt(), 7);

    // The current row's attachments: a document opens, a program does not run.
    const QString documento = QDir(pasta).filePath(QStringLiteral("boleto 9304.pdf"));
    // Both attachments are named .pdf, but this one holds a shell script and gets execute
    // permission below. The name alone therefore can't decide whether it is opened.
    const QString programa = QDir(pasta).filePath(QStringLiteral("comprovante.pdf"));
    for (const auto& [arquivo, conteudo] : {std::pair{documento, QByteArray("%PDF-1.4\n")},
                                            std::pair{programa, QByteArray("#!/bin/sh\ntouch executado\n")}}) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Changed from outside the screen, and no new search follows: vaiPara merely moves back to the
    // row before the buttons are pressed.
    naOutraEstacao(QStringLiteral("update MOV_FINANCEIRO set DS_DOC_PAGAR_RECEBER = '%1', DS_DOC_PAGO_RECEBIDO = '%2'"
                                  " where ID_FINANCEIRO = 9304")
                       .arg(documento, programa));
    vaiPara(tela, 9304);
    // Earlier steps left entries such as the .LOG here; cleared, the list holds just what the two
    // attachment buttons open.
    abertos.clear();
    platform::ui::Script::clearShown();
    aperta(tela->btnDocumentoAnexo);
    EXPECT_EQ(abertos, QStringList{documento}) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    aperta(tela->btnComprovante);
    // Still the one entry from the first button: the refused attachment never reached the desktop
    // hook.
    EXPECT_EQ(abertos.size(), 1);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("O anexo não é um documento e não será aberto: ") + programa});
    EXPECT_FALSE(QFileInfo::exists(QDir(pasta).filePath(QStringLiteral("executado"))));
}

}  // namespace gestao_relatorios_tela
