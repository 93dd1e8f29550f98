/*
 * Checks the internal mail screen as seen by different users: writing, reading and printing by
 * keyboard, which messages each list shows, and who may change or delete one. Three users and
 * three messages are committed once for the suite, and the expectations follow from who sent each
 * message, who received it and whether it was read. abreCorreio switches the current user before
 * opening the screen, so a test can play sender and receiver in turn, closing the first screen in
 * between. Results are read from the screen's dataset, from its grid and, where a commit matters,
 * through a second database attachment.
 */
#include "data/UnDmDezeridi.h"
#include "shared/UnDatas.h"
#include "data/UndmLookUp.h"
#include "people/UnRegrasTarefas.h"
#include "people/forms/UnCorreioInterno.h"
#include "people/forms/UnRegistroOcorrencias.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

// Users 7 ANA, 8 BETO and 9 CAIO. Messages: 201 Ana to Beto unread, 202
// Beto to Ana read, 203 Ana to herself unread.
class CorreioInternoTela : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        const QString hoje = shared::hoje().toString(QStringLiteral("yyyy-MM-dd"));
        QStringList sql = {
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (7, 'Ana', 1, 'ANA')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (8, 'Beto', 1, 'BETO')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (9, 'Caio', 1, 'CAIO')",
        };
        // Builds one insert. arg() replaces every occurrence of a marker, so the ID also ends up
        // in the subject and the text: 201 gives 'Assunto 201' and 'Texto 201'. A read message
        // gets today's date and 11:00 as its reception; an unread one gets null in both columns.
        auto mensagem = [&](int id, int de, int para, bool lida) {
            return QStringLiteral("insert into SIS_COMUNICACAO (ID_COMUNICACAO, DT_COMUNICACAO, HO_COMUNICACAO, ID_REMETENTE, "
                                  "ID_DESTINATARIO, DS_ASSUNTO, DS_COMUNICACAO, DT_RECEB, HO_RECEB) "
                                  "values (%1, '%2', '10:00', %3, %4, 'Assunto %1', 'Texto %1', %5, %6)")
                .arg(id)
                .arg(hoje)
                .arg(de)
                .arg(para)
                .arg(lida ? QStringLiteral("'%1'").arg(hoje) : QStringLiteral("null"),
                     lida ? QStringLiteral("'11:00'") : QStringLiteral("null"));
        };
        sql << mensagem(201, 7, 8, false) << mensagem(202, 8, 7, true) << mensagem(203, 7, 7, false);
        testsupport::execute(sql);
        // Makes the users and messages visible to other attachments as well.
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        // The lambda reads usuario each time it is asked, so changing the member is enough to
        // change the user. It captures this fixture, hence the reset in TearDown.
        shared::setLogUserSource([this] { return usuario; });
        people::forms::installOcorrenciasForms();
        // Created before InstalaRegrasTarefas, which receives the module dereferenced.
        DmDezeridi = new TDmDezeridi;
        people::InstalaRegrasTarefas(*DmDezeridi);
        dmLookUp = new TdmLookUp;
    }
    void TearDown() override
    {
        // The base goes first, while the data modules its screens use still exist.
        ScreenSuite::TearDown();
        shared::setLogUserSource({});
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
    TfrmCorreioInterno* abreCorreio(int quem)
    {
        // The user is kept in two places, the log source and the main window. Both are set before
        // the screen opens, since its first list already depends on who is asking.
        usuario = quem;
        mw->codusuario = quem;
        mostra();
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
        auto* tela = qobject_cast<TfrmCorreioInterno*>(abre(QStringLiteral("TfrmCorreioInterno"), "FICHA"));
        QApplication::processEvents();
        // Keyboard focus needs an active window, so the main window is activated when the
        // application has none.
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return tela;
    }
    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // Focuses the target, sends the key and then lets the event loop run, so work the key has
        // queued is done before the caller checks anything.
        alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(100);
        testsupport::esperaCliques();
    }
    static QList<int> ids(TfrmCorreioInterno* tela)
    {
        QList<int> out;
        DataSet& ds = *tela->dsPadrao->dataSet();
        // Without this the count could cover only the rows fetched so far, and a message could
        // seem to be missing from the list.
        ds.fetchAll();
        for (int r = 0; r < ds.recordCount(); ++r) {
            // The fixture's messages (another test of the suite writes its own).
            const int id = ds.valueAt(r, ds.fieldIndex(QStringLiteral("ID_COMUNICACAO"))).toInt();
            if (id >= 201 && id <= 203)
                out << id;
        }
        // Sorted so that the expected lists do not depend on the order in which the screen shows
        // the messages.
        std::sort(out.begin(), out.end());
        return out;
    }
    // The grid's text of the message's row.
    static QString textoNaGrade(TfrmCorreioInterno* tela, int id)
    {
        // The column is found by its heading, so it may be moved in the grid. Rows are matched by
        // position, dataset row r being grid row r. The "?" returned for a message not in the list
        // differs from the empty text of a blanked one.
        QAbstractItemModel* m = tela->DBGrid1->model();
        DataSet& ds = *tela->dsPadrao->dataSet();
        int coluna = -1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("Conteúdo da Mensagem"))
                coluna = c;
        for (int r = 0; r < ds.recordCount(); ++r)
            if (ds.valueAt(r, ds.fieldIndex(QStringLiteral("ID_COMUNICACAO"))).toInt() == id)
                return m->data(m->index(r, coluna), Qt::DisplayRole).toString();
        return QStringLiteral("?");
    }
    int usuario = 7;
};

// A message written by Ana to Beto, read and printed by Beto, all by
// keyboard.
TEST_F(CorreioInternoTela, SentReadAndPrintedByKeyboard)
{
    TfrmCorreioInterno* tela = abreCorreio(7);
    ASSERT_NE(tela, nullptr);
    // F2 starts a new message, as the Insert state shows, and the sender is filled in from the
    // current user.
    tecla(tela->edtAssunto, Qt::Key_F2);
    DataSet& ds = *tela->dsPadrao->dataSet();
    ASSERT_EQ(ds.state(), DataSetState::Insert);
    EXPECT_EQ(tela->edtRemetente->text(), QStringLiteral("ANA"));
    tela->lkDestinatario->setFocus();
    // Starts at the top of the list and steps down to user 8. The loop is bounded by the number of
    // entries, so a missing user ends in the failed assertion below and not in an endless loop.
    QTest::keyClick(tela->lkDestinatario, Qt::Key_Home);
    for (int i = 0; i < tela->lkDestinatario->count() && tela->lkDestinatario->currentData() != QVariant(8); ++i)
        QTest::keyClick(tela->lkDestinatario, Qt::Key_Down);
    ASSERT_EQ(tela->lkDestinatario->currentData(), QVariant(8));
    QTest::keyClick(tela->lkDestinatario, Qt::Key_Tab);
    tela->edtAssunto->setFocus();
    QTest::keyClicks(tela->edtAssunto, QStringLiteral("Reuniao de sexta"));
    QTest::keyClick(tela->edtAssunto, Qt::Key_Tab);
    ASSERT_TRUE(tela->DBMemo1->isVisible()) << "the writer sees the text box";
    tela->DBMemo1->setFocus();
    QTest::keyClicks(tela->DBMemo1, QStringLiteral("Trazer o balanco do mes"));
    // F3 saves; a refused save would leave the dataset in Insert, and the messages shown are
    // printed to say why.
    tecla(tela->DBMemo1, Qt::Key_F3);
    ASSERT_EQ(ds.state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    // Finding the message through another attachment proves it was committed. Its ID is also
    // needed to locate it as the receiver.
    const QString id = testsupport::readFromSecondAttachment(
        databasePath(), QStringLiteral("select id_comunicacao from sis_comunicacao where ds_assunto = 'Reuniao de sexta'"));
    ASSERT_FALSE(id.isEmpty());
    tela->close();
    testsupport::liberaFechadas();
    // The old main window is destroyed before the new one is built; with the assignment alone,
    // both would exist for a moment. The new window needs its settings file and group again.
    mw.reset();
    mw = std::make_unique<TfrmMenuPrincipal>();
    mw->setArquivoIniPrograma(programaIni());
    mw->grupousuario = -1;

    // Beto: the unread list, the text hidden until he reads it.
    tela = abreCorreio(8);
    ASSERT_NE(tela, nullptr);
    // A new reference, because ds belonged to the writer's screen, which is gone.
    DataSet& caixa = *tela->dsPadrao->dataSet();
    ASSERT_TRUE(caixa.locate(QStringLiteral("ID_COMUNICACAO"), id.toInt()));
    QApplication::processEvents();
    EXPECT_FALSE(tela->DBMemo1->isVisible());
    // Text and printing both stay closed to the receiver until he uses the read button; the same
    // widgets are checked again afterwards.
    EXPECT_FALSE(tela->btnImprimir->isEnabled());
    ASSERT_TRUE(tela->btnLerMensagem->isEnabled());
    // Space presses the focused button, which keeps the test on the keyboard.
    tecla(tela->btnLerMensagem, Qt::Key_Space);
    EXPECT_FALSE(testsupport::readFromSecondAttachment(
                     databasePath(), QStringLiteral("select dt_receb from sis_comunicacao where id_comunicacao = ") + id)
                     .isEmpty())
        << "the reading is committed";
    EXPECT_TRUE(tela->DBMemo1->isVisible());
    EXPECT_FALSE(tela->btnLerMensagem->isEnabled());
    EXPECT_FALSE(tela->edtDataLeitura->text().isEmpty());
    ASSERT_TRUE(tela->btnImprimir->isEnabled());

    tecla(tela->btnImprimir, Qt::Key_Space);
    platform::ui::ReportPreview* preview = nullptr;
    // The preview is a window of its own and not a child of the screen, so it is looked up among
    // the top-level widgets by object name.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("previewCorreioInterno"))
            preview = qobject_cast<platform::ui::ReportPreview*>(w);
    ASSERT_NE(preview, nullptr);
    const QString pdf = pasta + QStringLiteral("/mensagem.pdf");
    // Goes through a PDF so that the printed text can be searched. "Mensagem Lida em:" must be
    // there because the message was read just before.
    preview->saveTo(pdf);
    const QString texto = testsupport::pdfText(pdf);
    for (const char* esperado : {"Correio Interno", "Reuniao de sexta", "Trazer o balanco do mes", "ANA", "BETO",
                                 "Mensagem Lida em:"})
        EXPECT_TRUE(texto.contains(QLatin1String(esperado))) << esperado << "\n" << texto.toStdString();
    preview->close();
    // Closing a widget does not by itself delete it, so the test disposes of the preview.
    delete preview;
}

// Each user lists only his own messages, by the list buttons, "Todos" and
// the grid; the grid leaves blank a text its reader may not see yet.
TEST_F(CorreioInternoTela, EachUserSeesOnlyHisMessages)
{
    struct Caso {
        int usuario;
        QList<int> naoLidas, recebidas, enviadas, todos;
    } casos[] = {
        {9, {}, {}, {}, {}},
        {8, {201}, {201}, {202}, {201, 202}},
        {7, {203}, {202, 203}, {201, 203}, {201, 202, 203}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usuario);
        TfrmCorreioInterno* tela = abreCorreio(c.usuario);
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(ids(tela), c.naoLidas) << "the first list: unread";
        clica(tela->btnRecebidas);
        EXPECT_EQ(ids(tela), c.recebidas);
        clica(tela->btnEnviadas);
        EXPECT_EQ(ids(tela), c.enviadas);
        clica(mw->bttMostrarTodos);
        EXPECT_EQ(ids(tela), c.todos);
        // ids() has just fetched everything, so both counts are complete. The comparison covers
        // messages written by other tests too, which ids() leaves out.
        EXPECT_EQ(tela->DBGrid1->model()->rowCount(), tela->dsPadrao->dataSet()->recordCount());
        if (c.usuario == 8) {
            // The same message 201 is blank for its receiver and readable for its sender, user 7,
            // in the check below.
            EXPECT_EQ(textoNaGrade(tela, 201), QString()) << "unread, received";
            EXPECT_EQ(textoNaGrade(tela, 202), QStringLiteral("Texto 202")) << "his own";
        }
        if (c.usuario == 7)
            EXPECT_EQ(textoNaGrade(tela, 201), QStringLiteral("Texto 201"));
        // Closed and released before the next user opens the screen, so no window of the previous
        // user remains.
        tela->close();
        testsupport::liberaFechadas();
    }
}

// Only the sender of an unread message may change or delete it: typing in
// a received message's subject is undone at once.
TEST_F(CorreioInternoTela, OnlyTheSenderOfAnUnreadMessageChangesIt)
{
    TfrmCorreioInterno* tela = abreCorreio(8);
    ASSERT_NE(tela, nullptr);
    DataSet& ds = *tela->dsPadrao->dataSet();
    // The screen opens on the unread list, which lacks 202, so all messages are listed before
    // either one is located.
    clica(mw->bttMostrarTodos);
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_COMUNICACAO"), 201));
    QApplication::processEvents();
    EXPECT_FALSE(mw->bttExcluir->isEnabled());
    tela->edtAssunto->setFocus();
    QTest::keyClicks(tela->edtAssunto, QStringLiteral("x"));
    QApplication::processEvents();
    // The typed letter must leave no trace: the dataset is back in Browse and the subject has its
    // stored text.
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    EXPECT_EQ(ds.fieldValue(QStringLiteral("DS_ASSUNTO")).toString(), QStringLiteral("Assunto 201"));
    // User 8 wrote this one, so being the sender is not enough once the receiver has read it.
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_COMUNICACAO"), 202));
    QApplication::processEvents();
    EXPECT_FALSE(mw->bttExcluir->isEnabled()) << "his own, but read";
    tela->close();
    testsupport::liberaFechadas();

    // Ana, the sender of the unread 201: she may change and delete it.
    tela = abreCorreio(7);
    ASSERT_NE(tela, nullptr);
    DataSet& dela = *tela->dsPadrao->dataSet();
    clica(mw->bttMostrarTodos);
    ASSERT_TRUE(dela.locate(QStringLiteral("ID_COMUNICACAO"), 201));
    QApplication::processEvents();
    EXPECT_TRUE(mw->bttExcluir->isEnabled());
    tela->edtAssunto->setFocus();
    QTest::keyClicks(tela->edtAssunto, QStringLiteral("x"));
    QApplication::processEvents();
    // The same keystroke that was undone for the receiver now puts the record into Edit.
    EXPECT_EQ(dela.state(), DataSetState::Edit);
    // Discards the typed letter, so the screen closes with nothing pending and message 201 keeps
    // the subject that other tests may compare.
    clica(mw->bttCancelar);
    tela->close();
    testsupport::liberaFechadas();
}

}  // namespace
