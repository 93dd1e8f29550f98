// The operation form's label dialogs reached through the program's own
// start-up on a new installation, from their buttons by keyboard, at
// 1366x768, printing to a device file configured for LPT1.
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "printing/UnEtiquetasTermicas.h"
#include "printing/UnEtiquetaEmbalagem.h"
#include "printing/forms/UnEtiquetaEmbalagem.h"
#include "printing/forms/UnEtiquetaEmbalagemMod2.h"
#include "printing/forms/UnEtiquetaTransporte.h"
#include "printing/forms/UnParImprimirEtiquetaProduto.h"
#include "printing/forms/UnParRelEtiquetaProduto.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnProgresso.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// Company 9101 ("AGRO VALE") selling to 9102; operation E-9101 with two
// lines: E1 x 3 and E2 x 1.
class EtiquetasOperacaoTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("etiquetas-operacao"); }

    // The base start-up runs first because the steps below use mw, pasta and usuario(). The rows
    // and port settings are then in place before the form is opened and document 9101 is searched.
    // A failed ASSERT here makes gtest skip the test body, so each test can use tela without
    // checking it again.
    void SetUp() override
    {
        ProgramaSuite::SetUp();
        // The deletes go from lines to document to operation to products and people, so rows left
        // by an earlier run neither block a delete nor collide with the fixed ids. The later
        // expectations come from these values: NO_VOLUMES 4 fills the volume dialogs, and
        // QT_PRODUTO 3 on the first line gives its label count.
        testsupport::execute({
            "delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 9101",
            "delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = 9101",
            "delete from TMP_NAT_OPERACAO_USUARIO where ID_NAT_OPERACAO = 9101",
            "delete from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = 9101",
            "delete from CAD_PRODUTO where ID_PRODUTO in (9101, 9102)",
            "delete from CAD_PESSOA where ID_PESSOA in (9101, 9102)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO) "
            "values (9101, '9101', 'Agro Vale Ltda', 'AGRO VALE', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO) "
            "values (9102, '9102', 'Cliente Etiqueta', 'CLIENTE ETIQUETA', 'S', 'N')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9101, 'E1', "
            "'RACAO BOVINOS 25KG', 'UN')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9102, 'E2', "
            "'SAL MINERAL', 'UN')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
            " values (9101, 'VE', 'Venda Etiqueta', 2)",
            QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 9101)")
                .arg(usuario()),
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
            " ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE)"
            " values (9101, 9101, 9101, 9102, 1, current_date, 'E', 9101, 2)",
            "update MOV_NF_COMERCIO set NO_VOLUMES = 4 where ID_NF_COMERCIO = 9101",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO,"
            " PO_COMISSAO, NO_ITEM) values (91011, 9101, 9101, 'RACAO BOVINOS 25KG', 3, 0, 1)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO,"
            " PO_COMISSAO, NO_ITEM) values (91012, 9101, 9102, 'SAL MINERAL', 1, 0, 2)",
        });
        // The commit comes before the form opens, so its queries find the rows whichever
        // transaction they run in.
        shared::mainConnection().IBTransaction.commit();
        // The device file is removed, not emptied, so every test starts without one. A test that
        // prints to LPT1 has to create it first, because the program reports a failed print when
        // the file is missing instead of creating it.
        lpt1 = QDir(pasta).filePath(QStringLiteral("lpt1"));
        QFile::remove(lpt1);
        // Porta and Destino belong together by their number: output for the port named in Porta1
        // lands in the file given by Destino1. Tests that need another printer add a pair numbered
        // 2 and leave this one alone.
        shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Porta1"), QStringLiteral("LPT1"));
        shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Destino1"), lpt1);
        Script::clearShown();
        QAction* operacoes = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Operações Comerciais"));
        ASSERT_NE(operacoes, nullptr);
        operacoes->trigger();
        QApplication::processEvents();
        // Qt gives a widget keyboard focus only while its window is active, so the main window is
        // activated when the application has no active window at all.
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        // The cast gives null when the active MDI child is some other form, and the assertion then
        // stops before any field is touched.
        tela = qobject_cast<TfrmNFComercio*>(mw->ActiveMDIChild());
        ASSERT_NE(tela, nullptr);
        // The document is loaded as a user would do it: series E, number 9101, then Return in the
        // number field. The check reads the dataset and not the screen, so it proves that the
        // record itself was found. On failure it prints the messages the program showed.
        tela->edtBuscaSerie->setFocus();
        QTest::keyClicks(tela->edtBuscaSerie, QStringLiteral("E"));
        tela->edtBuscaNumero->setFocus();
        QTest::keyClicks(tela->edtBuscaNumero, QStringLiteral("9101"));
        QTest::keyClick(tela->edtBuscaNumero, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 9101)
            << avisos().toStdString();
    }
    // The settings are cleared before the base class closes things down, so one test's ports and
    // output files don't carry over into the next.
    void TearDown() override
    {
        shared::clearSettingValues();
        ProgramaSuite::TearDown();
    }

    // Sends one key to a widget and lets its effects finish. The wait runs the event loop for 100
    // ms, so queued handlers have run and a dialog opened by the key can be looked up as soon as
    // this returns. A scripted answer must be queued before the call, since the question comes up
    // during it.
    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(100);
        testsupport::esperaCliques();
    }
    // Joins the recorded messages one per line, and gives an empty string when there are none.
    // Most callers stream it into an assertion so that a failure shows what the program told the
    // user.
    static QString avisos()
    {
        QStringList l;
        for (const auto& m : Script::shown())
            l << m.text;
        return l.join(QLatin1Char('\n'));
    }
    // Saves the picture in the test's folder, and again in the folder named by ERP_TELAS_PNG when
    // that variable is set and the folder exists or can be created. The results of the saves are
    // not checked, so a picture that can't be written doesn't fail the test.
    void foto(const QString& nome)
    {
        const QImage imagem = telas::fotoTela(*mw);
        imagem.save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            imagem.save(QDir(outra).filePath(nome + QStringLiteral(".png")));
    }
    // Returns all the bytes in the LPT1 file. A missing file and an empty one both give an empty
    // array, so a test that must tell them apart also asks QFile::exists.
    QByteArray enviado() const
    {
        QFile f(lpt1);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opens "Imprimir Etiqueta dos Produtos" from the products page.
    TfrmParImprimirEtiquetaProduto* abreEtiquetasProdutos()
    {
        // Alt+2 must bring up the page with index 1 before the button can be seen and pressed. The
        // checks here don't stop the test. The result is null when no dialog opened, and the
        // caller asserts on it.
        tecla(tela->pc, Qt::Key_2, Qt::AltModifier);
        EXPECT_EQ(tela->pc->currentIndex(), 1);
        EXPECT_TRUE(tela->btnImprimirEtiquetaProduto->isVisible());
        EXPECT_TRUE(tela->btnImprimirEtiquetaProduto->isEnabled());
        tecla(tela->btnImprimirEtiquetaProduto, Qt::Key_Space);
        auto* d = mw->findChild<TfrmParImprimirEtiquetaProduto*>();
        if (d) {
            d->activateWindow();
            QApplication::processEvents();
        }
        return d;
    }

    // Opens the packaging button's dialog from the products page.
    template <class Dialogo>
    Dialogo* abreEtiquetaEmbalagem()
    {
        // The template argument is the dialog class the caller expects for the operation's model:
        // Mod3 for 86, Mod2 for 53 and 101, and the plain one for the matrix model 9101. The
        // search is by type, so a different dialog opening gives null just as no dialog does.
        tecla(tela->pc, Qt::Key_2, Qt::AltModifier);
        // The tests change ID_MODELO_ETIQUETA_EMB after SetUp has already loaded the document, so
        // the button's state is brought up to date here before it is expected to be enabled.
        tela->HabilitaEtiquetaEmbalagem();
        EXPECT_TRUE(tela->btnImprimirEtiquetaEmbalagem->isEnabled());
        tecla(tela->btnImprimirEtiquetaEmbalagem, Qt::Key_Space);
        auto* d = mw->findChild<Dialogo*>();
        if (d) {
            d->activateWindow();
            QApplication::processEvents();
        }
        return d;
    }

    // Found through the main window in SetUp and only borrowed: the fixture never deletes it.
    TfrmNFComercio* tela = nullptr;
    QString lpt1;
};

TEST_F(EtiquetasOperacaoTela, EtiquetasDosProdutosPeloTeclado)
{
    {
        // Creates the empty device file that the print needs. The inner block closes it before the
        // program writes to it.
        QFile f(lpt1);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The selected line (the first) in 40 x 40: labels 1 and 2 in one job,
    // the third alone.
    auto* d = abreEtiquetasProdutos();
    ASSERT_NE(d, nullptr) << avisos().toStdString();
    EXPECT_LE(d->frameGeometry().width(), 1366);
    EXPECT_LE(d->frameGeometry().height(), 768);
    foto(QStringLiteral("etiquetas-produtos"));
    // The dialog carries the id of the document it was opened for, which must be the one searched
    // in SetUp.
    EXPECT_EQ(d->property("idDocumentoEtiqueta").toInt(), 9101);
    EXPECT_EQ(d->cboEtiqueta->currentText(), QStringLiteral("40 X 40mm"));
    EXPECT_TRUE(d->rbProdutoSelecionado->isChecked());
    // The answer is queued before the key press because the confirmation question is asked while
    // tecla is still running.
    Script::queueAnswer(platform::ui::Yes);
    tecla(d->btnConfirmar, Qt::Key_Space);
    const QByteArray quarenta = enviado();
    // Three labels of E1, two to a job, make two jobs, each ending in P1. The position 410 is used
    // in both jobs and so counts 2, while position 70 is filled only in the full job and counts 1.
    // The absence of E2 shows that the second line was left out.
    EXPECT_EQ(quarenta.count("P1\r\n"), 2) << avisos().toStdString();
    EXPECT_EQ(quarenta.count("B410,175,0,1E,2,5,100,N,\"E1\"\r\n"), 2);
    EXPECT_EQ(quarenta.count("B70,175,4,1E,2,5,100,N,\"E1\"\r\n"), 1);
    EXPECT_FALSE(quarenta.contains("E2"));

    // All lines in 50 x 50, chosen by keys: one job per line.
    QFile::resize(lpt1, 0);
    // Down in the combo box moves on to the next size, and Down on a radio button moves to the
    // next one and checks it, so neither choice needs the mouse.
    tecla(d->cboEtiqueta, Qt::Key_Down);
    EXPECT_EQ(d->cboEtiqueta->currentText(), QStringLiteral("50 X 50mm"));
    tecla(d->rbProdutoSelecionado, Qt::Key_Down);
    EXPECT_TRUE(d->rbProdutoTodos->isChecked());
    Script::queueAnswer(platform::ui::Yes);
    tecla(d->btnConfirmar, Qt::Key_Space);
    // The expected bytes come from the program's own label function, so this checks which lines
    // are sent, their order, texts and quantities (3 of E1, then 1 of E2), not the EPL2 commands
    // themselves. Nothing may be sent before or after the two jobs, since the whole file is
    // compared.
    EXPECT_EQ(enviado(),
              printing::EtiquetaEPL2Produto(QStringLiteral("AGRO VALE"), QStringLiteral("RACAO BOVINOS 25KG"),
                                            QStringLiteral("E1"), 3)
                  + printing::EtiquetaEPL2Produto(QStringLiteral("AGRO VALE"), QStringLiteral("SAL MINERAL"),
                                                  QStringLiteral("E2"), 1));

    // Declined: nothing sent. The output gone: its message, nothing sent.
    QFile::resize(lpt1, 0);
    Script::queueAnswer(platform::ui::No);
    tecla(d->btnConfirmar, Qt::Key_Space);
    EXPECT_TRUE(enviado().isEmpty());
    // With the file gone the print must fail with a message that names the port, LPT1, and must
    // not create the file. The messages are cleared first so that the text found belongs to this
    // attempt.
    QFile::remove(lpt1);
    Script::clearShown();
    Script::queueAnswer(platform::ui::Yes);
    tecla(d->btnConfirmar, Qt::Key_Space);
    EXPECT_TRUE(avisos().contains(QStringLiteral("As etiquetas não foram impressas na porta LPT1"))) << avisos().toStdString();
    EXPECT_FALSE(QFile::exists(lpt1));
    tecla(d, Qt::Key_Escape);
    // A null result means that the dialog was destroyed on Escape, not just hidden, since
    // findChild also finds hidden children.
    EXPECT_EQ(mw->findChild<TfrmParImprimirEtiquetaProduto*>(), nullptr);
}

// The transport labels from the volumes' button: the volumes come in, the
// simplified model is chosen by keys and its preview opens.
TEST_F(EtiquetasOperacaoTela, EtiquetasDeTransportePeloTeclado)
{
    // The page is found by asking which one contains the button, so the test doesn't depend on the
    // order of the tabs. The index stays -1 when no page has it, and the assertion below stops
    // there.
    QPushButton* botao = tela->btnImprimirEtiquetaTransporte;
    int aba = -1;
    for (int i = 0; i < tela->pc->count(); ++i)
        if (tela->pc->widget(i)->isAncestorOf(botao))
            aba = i;
    ASSERT_GE(aba, 0);
    ASSERT_LT(aba, 9);
    // Alt+1 to Alt+9 reach the pages with index 0 to 8, so index 3 is Alt+4. The bound of 9 above
    // keeps the sum within the digit keys, as the code after Key_9 is not a digit.
    tecla(tela->pc, Qt::Key(Qt::Key_1 + aba), Qt::AltModifier);
    EXPECT_EQ(tela->pc->currentIndex(), aba);
    EXPECT_TRUE(botao->isVisible());
    tecla(botao, Qt::Key_Space);
    auto* d = mw->findChild<TfrmParametroEtiquetaTransporte*>();
    ASSERT_NE(d, nullptr) << avisos().toStdString();
    d->activateWindow();
    QApplication::processEvents();
    // The quantity is the document's NO_VOLUMES set in SetUp, not the sum of the line quantities,
    // which also happens to be 4 (3 + 1).
    EXPECT_EQ(d->edtQuantidade->value(), 4);
    EXPECT_LE(d->frameGeometry().height(), 768);
    foto(QStringLiteral("etiquetas-transporte"));
    tecla(d->rbCompleto, Qt::Key_Down);
    EXPECT_TRUE(d->rbSimplificado->isChecked());
    tecla(d->btnConfirmar, Qt::Key_Space);
    QWidget* preview = nullptr;
    // The preview is looked for among the application's top-level windows by its object name. The
    // visibility test passes over a preview that was closed but not yet destroyed.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("previewEtiquetaTransporte") && w->isVisible())
            preview = w;
    ASSERT_NE(preview, nullptr) << avisos().toStdString();
    preview->close();
    QApplication::processEvents();
    tecla(d, Qt::Key_Escape);
    EXPECT_EQ(mw->findChild<TfrmParametroEtiquetaTransporte*>(), nullptr);
}

// The packaging button with the type's model 86: the volume labels' dialog
// takes the document's volumes and opens its preview.
TEST_F(EtiquetasOperacaoTela, VolumesDaEmbalagemPeloTeclado)
{
    // The "update or insert ... matching" form works whether or not the database already has model
    // 86, and the operation is pointed at it afterwards. The commit has to come before the button
    // is pressed.
    testsupport::execute({
        "update or insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, "
        "QT_MAX_PARCELA, QT_MAX_SERVICO, QT_COPIAS, TP_IMPRESSORA, ID_TP_DOCUMENTO) values (86, 'EV86', "
        "'Etiqueta de volumes', 0, 0, 0, 1, 'L', 1) matching (ID_MODELO_DOC)",
        "update TAB_NAT_OPERACAO set ID_MODELO_ETIQUETA_EMB = 86 where ID_NAT_OPERACAO = 9101",
    });
    shared::mainConnection().IBTransaction.commit();
    auto* d = abreEtiquetaEmbalagem<TfrmParrelEtiquetaEmbalagemMod3>();
    ASSERT_NE(d, nullptr) << avisos().toStdString();
    EXPECT_EQ(d->mskQtdeVolumes->value(), 4);
    foto(QStringLiteral("etiquetas-volumes"));
    tecla(d->btnConfirmar, Qt::Key_Space);
    QWidget* preview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("previewEtiquetaVolumes") && w->isVisible())
            preview = w;
    ASSERT_NE(preview, nullptr) << avisos().toStdString();
    preview->close();
    QApplication::processEvents();
    tecla(d, Qt::Key_Escape);
    EXPECT_EQ(mw->findChild<TfrmParrelEtiquetaEmbalagemMod3*>(), nullptr);
}

// The general progress as the label run drives it.
class ProgressoGravado : public shared::ProgressDisplay {
public:
    void show() override { ++mostrado; }
    // Keeps the title and the maximum, the two values the test compares with the steps, and
    // ignores the other arguments.
    void setUp(const QString&, const QString& t, const QString&, int, int maximo) override
    {
        titulo = t;
        ate = maximo;
    }
    void step() override { ++passos; }
    void close() override { fechado = true; }
    int mostrado = 0, ate = 0, passos = 0;
    bool fechado = false;
    QString titulo;
};

// Packaging model 101: the ZPL job of the current line goes to the output
// configured for the ZT231's share under the general progress; the lot typed
// is stored on the product.
TEST_F(EtiquetasOperacaoTela, EmbalagemZebraZT231PeloTeclado)
{
    // The output file must exist before printing, as with LPT1, so it is created empty here and
    // closed at the end of the block.
    const QString zt231 = QDir(pasta).filePath(QStringLiteral("zt231"));
    {
        QFile f(zt231);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    // In the C++ literal each backslash is doubled, so the setting holds the share path
    // \\localhost\ZebraZT231. It goes into pair 2, next to the LPT1 pair that SetUp made.
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Porta2"), QStringLiteral("\\\\localhost\\ZebraZT231"));
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Destino2"), zt231);
    testsupport::execute({
        "update TAB_NAT_OPERACAO set ID_MODELO_ETIQUETA_EMB = 101 where ID_NAT_OPERACAO = 9101",
        "update CAD_PRODUTO set DS_FINALIDADE = 'Alimentacao animal', NO_LOTE = 'L-0' where ID_PRODUTO = 9101",
    });
    shared::mainConnection().IBTransaction.commit();
    auto* d = abreEtiquetaEmbalagem<TfrmParrelEtiquetaEmbalagemMod2>();
    ASSERT_NE(d, nullptr) << avisos().toStdString();
    EXPECT_EQ(d->edtModeloEtiqueta->text(), QStringLiteral("ETIQUETA DE EMBALAGEM ZEBRA ZT231"));
    EXPECT_EQ(d->edtCodigoProduto->text(), QStringLiteral("E1"));
    EXPECT_EQ(d->edtNumeroLote->text(), QStringLiteral("L-0"));
    EXPECT_EQ(d->edtQtdeEtiqueta->value(), 3);
    EXPECT_TRUE(d->lblInformacao->isVisible());
    EXPECT_LE(d->frameGeometry().height(), 768);
    // Selecting the text first makes the typed lot replace L-0 instead of being added to it. Down
    // then steps the quantity from 3 to 2, which is what ^PQ2 at the end of the job has to show.
    d->edtNumeroLote->setFocus();
    d->edtNumeroLote->selectAll();
    QTest::keyClicks(d->edtNumeroLote, QStringLiteral("L-42"));
    tecla(d->edtQtdeEtiqueta, Qt::Key_Down);
    EXPECT_EQ(d->edtQtdeEtiqueta->value(), 2);
    foto(QStringLiteral("etiqueta-embalagem-zt231"));
    // The recorder is a local object, so the earlier display is put back straight after the print,
    // before any assertion can leave the function. Otherwise the program would keep a pointer to
    // an object that no longer exists.
    ProgressoGravado progresso;
    shared::ProgressDisplay* anterior = shared::progressDisplay(shared::ProgressKind::General);
    shared::setProgressDisplay(shared::ProgressKind::General, &progresso);
    tecla(d->btnConfirmar, Qt::Key_I, Qt::AltModifier);
    shared::setProgressDisplay(shared::ProgressKind::General, anterior);
    EXPECT_EQ(progresso.mostrado, 1);
    EXPECT_EQ(progresso.titulo, QStringLiteral("Imprimindo etiqueta dos produtos..."));
    // Progress counts product lines, not labels: one line gives a maximum of 1 and a single step,
    // although two labels are asked for.
    EXPECT_EQ(progresso.ate, 1);
    EXPECT_EQ(progresso.passos, 1);
    EXPECT_TRUE(progresso.fechado);
    QFile f(zt231);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray job = f.readAll();
    EXPECT_TRUE(job.startsWith("^XA^FWB\r\n^FT130,840^AD,30,10^FDRACAO BOVINOS 25KG^FS\r\n")) << job.toStdString()
                                                                                              << avisos().toStdString();
    EXPECT_TRUE(job.contains("^FT589,1140^AD,20,10^FDL-42^FS\r\n"));
    EXPECT_TRUE(job.endsWith("^PQ2\r\n^XZ\r\n"));
    // No Escape is sent here: this dialog closes itself after printing.
    EXPECT_EQ(mw->findChild<TfrmParrelEtiquetaEmbalagemMod2*>(), nullptr);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select NO_LOTE from CAD_PRODUTO where ID_PRODUTO = 9101")),
              QStringLiteral("L-42"));
}

// Packaging model 53 (seeded): the dialog opens its A4 page in a preview
// and stores the lot and the date typed on the line's product.
TEST_F(EtiquetasOperacaoTela, EmbalagemA4PeloTeclado)
{
    // The lot and the date get known starting values, so L-53 and the January date read back at
    // the end can only come from what is typed in the dialog.
    testsupport::execute({
        "update TAB_NAT_OPERACAO set ID_MODELO_ETIQUETA_EMB = 53 where ID_NAT_OPERACAO = 9101",
        "update CAD_PRODUTO set DS_FINALIDADE = 'Alimentacao animal', NO_LOTE = 'L-0', DT_FABRICACAO = null "
        "where ID_PRODUTO = 9101",
    });
    shared::mainConnection().IBTransaction.commit();
    auto* d = abreEtiquetaEmbalagem<TfrmParrelEtiquetaEmbalagemMod2>();
    ASSERT_NE(d, nullptr) << avisos().toStdString();
    EXPECT_EQ(d->edtModeloEtiqueta->text(), QStringLiteral("ETIQUETA DE EMBALAGEM DO PRODUTO (1 POR PÁGINA)"));
    EXPECT_EQ(d->edtNumeroLote->text(), QStringLiteral("L-0"));
    EXPECT_EQ(d->edtQtdeEtiqueta->value(), 3);
    EXPECT_FALSE(d->rbTodosProdutos->isEnabled());
    EXPECT_LE(d->frameGeometry().height(), 768);
    tecla(d, Qt::Key_L, Qt::AltModifier);
    // The typed keys go to the field that Alt+L is meant to reach, so the test stops here if the
    // focus went elsewhere.
    ASSERT_EQ(QApplication::focusWidget(), d->edtNumeroLote);
    d->edtNumeroLote->selectAll();
    QTest::keyClicks(d->edtNumeroLote, QStringLiteral("L-53"));
    // Alt+B reaches the manufacturing date: Alt+F is "Fechar" alone.
    tecla(d, Qt::Key_B, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), d->dtfabricacao);
    // The digits are typed without separators: 15, 01 and 2026 fill the day, month and year
    // sections in turn.
    QTest::keyClicks(d->dtfabricacao, QStringLiteral("15012026"));
    foto(QStringLiteral("etiqueta-embalagem-a4"));
    tecla(d->btnConfirmar, Qt::Key_I, Qt::AltModifier);
    QWidget* preview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("previewEtiquetaEmbalagem") && w->isVisible())
            preview = w;
    ASSERT_NE(preview, nullptr) << avisos().toStdString();
    QApplication::processEvents();
    const QImage imagem = preview->grab().toImage();
    imagem.save(QDir(pasta).filePath(QStringLiteral("etiqueta-embalagem-a4-preview.png")));
    if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
        imagem.save(QDir(outra).filePath(QStringLiteral("etiqueta-embalagem-a4-preview.png")));
    preview->close();
    QApplication::processEvents();
    EXPECT_EQ(mw->findChild<TfrmParrelEtiquetaEmbalagemMod2*>(), nullptr);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select NO_LOTE from CAD_PRODUTO where ID_PRODUTO = 9101")),
              QStringLiteral("L-53"));
    // Casting the date to text in the database gives year-month-day, so 15012026 typed in the
    // dialog must read back as 2026-01-15 whatever format the screen uses.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select cast(DT_FABRICACAO as varchar(10)) from CAD_PRODUTO where ID_PRODUTO = 9101")),
              QStringLiteral("2026-01-15"));
}

// The packaging button with a matrix packaging model: the default label
// of the current line goes to the model's port LPT3.
TEST_F(EtiquetasOperacaoTela, EmbalagemMatricialPeloTeclado)
{
    // LPT3 gets a file of its own in pair 2 while LPT1 stays configured, so finding the job in
    // this file shows that the model's port was used.
    const QString lpt3 = QDir(pasta).filePath(QStringLiteral("lpt3"));
    {
        QFile f(lpt3);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Porta2"), QStringLiteral("LPT3"));
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Destino2"), lpt3);
    // The printer codes are decimal byte values separated by semicolons: '27;64;' stands for ESC
    // and @, and '14;' for byte 0x0E. The client gets two delivery addresses, and the one the
    // document doesn't use has the lower id, 9100. Code that just took the first address would
    // print Campinas.
    testsupport::execute({
        "update or insert into FIX_IMPRESSORA (ID_IMPRESSORA, NM_IMPRESSORA, CD_RESET, CD_EXPANDIDO, "
        "CD_DESEXPANDIDO, CD_NEGRITO, CD_DESNEGRITO) values (9101, 'EPSON EMBALAGEM', '27;64;', '14;', '20;', "
        "'27;69;', '27;70;') matching (ID_IMPRESSORA)",
        "update or insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, "
        "QT_MAX_PARCELA, QT_MAX_SERVICO, QT_COPIAS, TP_IMPRESSORA, ID_TP_DOCUMENTO, NM_IMPRESSORA, ID_IMPRESSORA, "
        "VL_MARGEM_SUPERIOR) values (9101, 'EMB', 'Embalagem', 0, 0, 0, 1, 'M', 1, 'Epson na LPT3', 9101, 1) "
        "matching (ID_MODELO_DOC)",
        "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9101, 'Jundiaí', 'SP') "
        "matching (ID_CIDADE)",
        "delete from CAD_END_PESSOA where ID_PESSOA = 9102",
        "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, "
        "ST_ENTREGA) values (9101, 9102, '13200000', 9101, 'Rua A', 'S', 'S')",
        // The client's first delivery address is not the document's.
        "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9102, 'Campinas', 'SP') "
        "matching (ID_CIDADE)",
        "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, "
        "ST_ENTREGA) values (9100, 9102, '13000000', 9102, 'Rua B', 'N', 'S')",
        "update MOV_NF_COMERCIO set ID_END_ENTREGA = 9101 where ID_NF_COMERCIO = 9101",
        "update TAB_NAT_OPERACAO set ID_MODELO_ETIQUETA_EMB = 9101 where ID_NAT_OPERACAO = 9101",
    });
    shared::mainConnection().IBTransaction.commit();
    auto* d = abreEtiquetaEmbalagem<TfrmParrelEtiquetaEmbalagem>();
    ASSERT_NE(d, nullptr) << avisos().toStdString();
    EXPECT_EQ(d->mskReferencia->text(), QStringLiteral("RACAO BOVINOS 25KG"));
    EXPECT_EQ(d->edtQuantidade->text(), QStringLiteral("3"));
    EXPECT_LE(d->frameGeometry().height(), 768);
    d->mskCor->setFocus();
    QTest::keyClicks(d->mskCor, QStringLiteral("Verde"));
    tecla(d->chkFragil, Qt::Key_Space);
    EXPECT_TRUE(d->chkFragil->isChecked());
    foto(QStringLiteral("etiqueta-embalagem"));
    tecla(d->btnConfirmar, Qt::Key_Space);
    QFile f(lpt3);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // This local variable hides the fixture's enviado() on purpose of place: that method reads the
    // LPT1 file, and this job is in the LPT3 one.
    const QByteArray enviado = f.readAll();
    // The job opens with the reset code 27, 64 and then the expanded-type code 14 before the
    // company name. The literal is split after \x0e because the A of AGRO is itself a hexadecimal
    // digit and would be read as part of the escape.
    EXPECT_TRUE(enviado.startsWith("\x1b@\r\n\x0e" "AGRO VALE")) << enviado.toStdString() << avisos().toStdString();
    EXPECT_TRUE(enviado.contains("  PARA: CLIENTE ETIQUETA"));
    // The accent of Jundiaí is dropped in the printed text, and the city is that of address 9101,
    // which the document names in ID_END_ENTREGA.
    EXPECT_TRUE(enviado.contains("CIDADE: Jundiai - SP"));
    // The number is padded to six digits and grouped, so 9101 becomes 009.101.
    EXPECT_TRUE(enviado.contains("N.F.  : 009.101   Emissao:"));
    EXPECT_TRUE(enviado.contains("COR   : Verde\r\n"));
    EXPECT_TRUE(enviado.contains(" F R A G I L "));
    tecla(d, Qt::Key_Escape);
}

// "Etiqueta de Produto" from the menu and from the product register's
// button, walked by keys; the EPL2 model sends its job to LPT1.
class EtiquetaProdutoTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("etiqueta-produto"); }
    // Prepares the product and the LPT1 file but opens no screen, since each test reaches it in
    // its own way. The file is created empty here because printing needs it to exist.
    void SetUp() override
    {
        ProgramaSuite::SetUp();
        // The short name and the invoice description differ, so the test can tell which of them
        // the screen puts in its text box. CD_LOCAL is read back when the screen is opened from
        // the product register.
        testsupport::execute({
            "delete from CAD_PRODUTO where ID_PRODUTO = 9151",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, CD_LOCAL) values "
            "(9151, 'EP-1', 'SEMENTE MILHO', 'SEMENTE DE MILHO HIBRIDO 20 KG', 'UN', 'B-3')",
        });
        shared::mainConnection().IBTransaction.commit();
        lpt1 = QDir(pasta).filePath(QStringLiteral("lpt1-produto"));
        QFile f(lpt1);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Porta1"), QStringLiteral("LPT1"));
        shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Destino1"), lpt1);
    }
    void TearDown() override
    {
        shared::clearSettingValues();
        ProgramaSuite::TearDown();
    }
    QString lpt1;
    static QString avisos()
    {
        QStringList l;
        for (const auto& m : Script::shown())
            l << m.text;
        return l.join(QLatin1Char('\n'));
    }
};

TEST_F(EtiquetaProdutoTela, PeloMenuEPeloCadastroDeProdutos)
{
    QAction* entrada = mw->acaoMenu(QStringLiteral("Produtos e Serviços"), QStringLiteral("Etiqueta de Produto"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    auto* t = qobject_cast<TfrmParRelEtiquetaProduto*>(mw->ActiveMDIChild());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), t->SpinEdt_QtdeEtiqueta);
    // Ctrl+A selects the quantity already there, so the 3 replaces it. The same 3 comes back as P3
    // in the EPL2 job.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    t->Lk_CDInterno->setFocus();
    QTest::keyClicks(t->Lk_CDInterno, QStringLiteral("EP-1"));
    // Leaving the code field with Tab is what brings in the product, whose invoice description
    // must then be in the text box.
    QTest::keyClick(t->Lk_CDInterno, Qt::Key_Tab);
    EXPECT_EQ(t->Memo1->toPlainText(), QStringLiteral("SEMENTE DE MILHO HIBRIDO 20 KG"));
    t->lkEtiquetas->setFocus();
    // Steps down until the entry's data is the wanted model. The second condition ends the loop on
    // the last entry, so a model missing from the list fails the assertion below instead of
    // looping forever.
    while (t->lkEtiquetas->currentData().toInt() != printing::kEtiquetaEPL2
           && t->lkEtiquetas->currentIndex() < t->lkEtiquetas->count() - 1)
        QTest::keyClick(t->lkEtiquetas, Qt::Key_Down);
    ASSERT_EQ(t->lkEtiquetas->currentData().toInt(), printing::kEtiquetaEPL2);
    const QImage imagem = telas::fotoTela(*mw);
    imagem.save(QDir(pasta).filePath(QStringLiteral("etiqueta-produto.png")));
    if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
        imagem.save(QDir(outra).filePath(QStringLiteral("etiqueta-produto-tela.png")));
    t->btnConfirmar->setFocus();
    QTest::keyClick(t->btnConfirmar, Qt::Key_Space);
    QApplication::processEvents();
    QFile f(lpt1);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray job = f.readAll();
    EXPECT_TRUE(job.contains("B120,300,0,1A,3,3,100,N,\"EP-1\"\r\nP3\r\n")) << job.toStdString();

    // The label sheet with the photo and the shelf cards open their
    // preview (the photo missing: an empty box, nothing told).
    for (const int modelo : {printing::kEtiquetaFoto, printing::kEtiquetaPrateleira}) {
        // The wanted model may be on either side of the current one. The first loop goes up until
        // it finds the model or reaches the top, and the second then goes down, so every entry can
        // be reached.
        t->lkEtiquetas->setFocus();
        while (t->lkEtiquetas->currentData().toInt() != modelo && t->lkEtiquetas->currentIndex() > 0)
            QTest::keyClick(t->lkEtiquetas, Qt::Key_Up);
        while (t->lkEtiquetas->currentData().toInt() != modelo
               && t->lkEtiquetas->currentIndex() < t->lkEtiquetas->count() - 1)
            QTest::keyClick(t->lkEtiquetas, Qt::Key_Down);
        ASSERT_EQ(t->lkEtiquetas->currentData().toInt(), modelo);
        // Clearing the messages for each model means that the check for no messages below covers
        // this print alone.
        Script::clearShown();
        t->btnConfirmar->setFocus();
        QTest::keyClick(t->btnConfirmar, Qt::Key_Space);
        QApplication::processEvents();
        QWidget* preview = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("previewEtiquetaProduto") && w->isVisible())
                preview = w;
        ASSERT_NE(preview, nullptr) << modelo;
        EXPECT_TRUE(Script::shown().empty());
        const QImage tela = preview->grab().toImage();
        const QString nome = QStringLiteral("etiqueta-produto-preview%1.png").arg(-modelo);
        tela.save(QDir(pasta).filePath(nome));
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            tela.save(QDir(outra).filePath(nome));
        preview->close();
        QApplication::processEvents();
    }
    // The form sits inside an MDI subwindow, so its parent is closed, not just the form. With this
    // one gone, the search by type further down finds the screen opened from the register.
    t->parentWidget()->close();
    QApplication::processEvents();

    // The product register's button opens it on the register's product.
    QWidget* produtos = mw->AbreRegistro(QStringLiteral("TfrmCadastroProdutos"), QStringLiteral("id_produto"), 9151, false);
    ASSERT_NE(produtos, nullptr);
    QApplication::processEvents();
    auto* botao = produtos->findChild<QPushButton*>(QStringLiteral("btnImprimirEtiqueta"));
    ASSERT_NE(botao, nullptr);
    auto* abas = produtos->findChild<QTabWidget*>();
    // A widget on a hidden page can't take the focus, so the page that holds the button is brought
    // to the front first. Nothing is done when the register has no tabs.
    if (abas)
        for (int i = 0; i < abas->count(); ++i)
            if (abas->widget(i)->isAncestorOf(botao))
                abas->setCurrentIndex(i);
    QApplication::processEvents();
    botao->setFocus();
    QTest::keyClick(botao, Qt::Key_Space);
    QApplication::processEvents();
    auto* t2 = mw->findChild<TfrmParRelEtiquetaProduto*>();
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2->mskCodigoProduto->text(), QStringLiteral("EP-1"));
    EXPECT_EQ(t2->mskLocal->text(), QStringLiteral("B-3"));
}

// The screen by the user's group: a group without it is refused with the
// screen's name, a group that holds only its Fechar opens it and cannot print.
TEST_F(EtiquetaProdutoTela, OGrupoDoUsuarioDecideATelaEOImprimir)
{
    // The form and its two buttons are registered only where they are missing, so the test works
    // on a database with or without them. Group 9151 gets no authorisation at all, and group 9152
    // gets a single one, for btnFechar.
    testsupport::execute({
        "execute block as declare variable F integer; begin "
        "select ID_FORM from SIS_FORMULARIO where NM_FORM = 'frmParRelEtiquetaProduto' and ID_APLICATIVO = 1 into :F; "
        "if (F is null) then begin F = 915100; insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) "
        "values (:F, 'frmParRelEtiquetaProduto', 'Etiqueta de Produto', 1); end "
        "if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnFechar')) then "
        "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) "
        "values (915101, :F, 'btnFechar', 'TBitBtn', 'Fechar', 'S'); "
        "if (not exists (select 1 from SIS_COMPONENTE where ID_FORM = :F and NM_COMPONENTE = 'btnConfirmar')) then "
        "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) "
        "values (915102, :F, 'btnConfirmar', 'TBitBtn', 'Imprimir', 'S'); end",
        "insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (9151, 'SEM ETIQUETAS')",
        "insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (9152, 'SO FECHAR')",
        "insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE) select 915100, 9152, "
        "c.ID_COMPONENTE from SIS_COMPONENTE c join SIS_FORMULARIO f on (f.ID_FORM = c.ID_FORM) where f.NM_FORM = "
        "'frmParRelEtiquetaProduto' and f.ID_APLICATIVO = 1 and c.NM_COMPONENTE = 'btnFechar'",
    });
    shared::mainConnection().IBTransaction.commit();
    // The user's own group is kept so that it can be put back before the windows are closed and
    // the test rows removed.
    const int grupo = mw->grupousuario;
    QAction* entrada = mw->acaoMenu(QStringLiteral("Produtos e Serviços"), QStringLiteral("Etiqueta de Produto"));
    ASSERT_NE(entrada, nullptr);

    mw->grupousuario = 9151;
    Script::clearShown();
    entrada->trigger();
    QApplication::processEvents();
    // Forms already closed are released first, so the search below can't find one that is merely
    // waiting to be destroyed.
    testsupport::liberaFechadas();
    EXPECT_EQ(mw->findChild<TfrmParRelEtiquetaProduto*>(), nullptr);
    // The whole text is compared, so the refusal must be the one message shown, with the screen's
    // caption and not its internal name.
    EXPECT_EQ(avisos(), QStringLiteral("Usuário sem permissão para acessar Etiqueta de Produto"));

    mw->grupousuario = 9152;
    Script::clearShown();
    entrada->trigger();
    QApplication::processEvents();
    auto* t = mw->findChild<TfrmParRelEtiquetaProduto*>();
    ASSERT_NE(t, nullptr) << avisos().toStdString();
    EXPECT_FALSE(t->btnConfirmar->isEnabled());
    EXPECT_TRUE(t->btnFechar->isEnabled());
    mw->grupousuario = grupo;
    fechaTudo();
    // Authorisations go before the groups and components they point to, and components before
    // their form. The ids 915100 to 915102 are used only when the block above had to insert the
    // rows, so registrations that already existed under other ids stay.
    testsupport::execute({
        "delete from SIS_EVENTO_AUTORIZADO where ID_GR_USUARIO in (9151, 9152)",
        "delete from SIS_GR_USUARIO where ID_GR_USUARIO in (9151, 9152)",
        "delete from SIS_COMPONENTE where ID_COMPONENTE in (915101, 915102)",
        "delete from SIS_FORMULARIO where ID_FORM = 915100",
    });
    shared::mainConnection().IBTransaction.commit();
}

}  // namespace
