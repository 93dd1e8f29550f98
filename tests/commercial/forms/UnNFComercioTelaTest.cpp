/*
 * Drives the commercial operation form and the phase configuration form against a real test
 * database, mostly by key events, and checks the results in the widgets, in the header dataset and
 * by SQL. The fixture seeds people and operation types once per suite and empties the documents
 * before each test; a test then inserts its own rows and commits them before it opens a form. The
 * form and the tests share one dataset, dmProdutos->IBQ_NF_Comercio, so a search or a move made by
 * one is seen by the other. A derived fixture adds group rights. Several saves are read back
 * through a second attachment, which sees only committed data.
 */
#include "commercial/UnRegrasOperacao.h"
#include "commercial/forms/UnAtualizacaoFaseProcesso.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/forms/Application.h"
#include "NFComercioTelaSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

using testsupport::readValue;

// The operation form on the template database: user 7 may use operation
// type 10 only; person 1 is our company, person 2 a client.
class NFComercioTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("nf-comercio"); }

    // Runs once for this suite and once more for the suite of the derived fixture, which inherits
    // it. The inserts are plain and use fixed keys, so they need a database from the base setup in
    // which those keys are free.
    static void SetUpTestSuite()
    {
        NFComercioTelaSuite::SetUpTestSuite();
        // Both types exist, but only type 10 is linked to user 7. Type 11 is there to show that
        // the form filters: were it offered, the type list would have three entries and not two.
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO) "
            "values (1, '1', 'Nossa Empresa', 'EMPRESA', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO) "
            "values (2, '2', 'Cliente Um', 'CLIENTE', 'S', 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_IMPRIME_NOTA) values (10, 'V', 'Venda', 2, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_IMPRIME_NOTA) values (11, 'C', 'Compra', 1, 'S')",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 10)",
        });
        // The rows must outlast this transaction, because every test of the suite builds on them
        // and some checks read from another attachment.
        shared::mainConnection().IBTransaction.commit();
    }

    // The tests insert documents under fixed keys such as 61 or 70 and count rows, so each must
    // start with empty tables. People and operation types are not reset here: a test that changes
    // them leaves the change to the next one unless it undoes it.
    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        testsupport::execute({"delete from MOV_NF_COMERCIO", "delete from MOV_ATUALIZACAO_FASE_DOC"});
        shared::mainConnection().IBTransaction.commit();
        // Comes after the commit, so that whatever the opening reads finds the emptied tables.
        abreOperacoes();
    }

    // Meant for keys that start an action, such as F2, Return, Space or Alt with a digit; plain
    // text goes through digita, which does not wait. Each call costs at least 300 ms, so the loop
    // over eight tabs in the first test takes 2.4 s or more.
    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(alvo, k, m);
        // A toolbar key clicks its button as a mouse would: the click lands
        // 100 ms later.
        QTest::qWait(300);
        testsupport::esperaCliques();
    }
    // Types into the box without clearing it first, so text already there is not removed by this
    // method. The closing Tab moves the focus away, so that the box is left the way a user leaves
    // it and the entry can reach the record.
    static void digita(QWidget* alvo, const QString& texto)
    {
        alvo->setFocus();
        QTest::keyClicks(alvo, texto);
        QTest::keyClick(alvo, Qt::Key_Tab);
    }
};

// Follows one document from the empty list through entry, saving, the tabs and the search to the
// closing of the window. The steps build on each other: the key read after the save is what the
// search must find again.
TEST_F(NFComercioTela, CreatesAnOperationWalksTheNineTabsAndFindsItByKeyboard)
{
    auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
    ASSERT_TRUE(tela);
    // Lets events queued by the opening run before the dataset and the menus are looked at.
    QApplication::processEvents();
    auto& nf = dmProdutos->IBQ_NF_Comercio;
    ASSERT_TRUE(nf.active());
    EXPECT_TRUE(nf.isEmpty()) << "the menu opens on an empty list";
    for (QMenu* m : mw->menusTopo())
        EXPECT_FALSE(m->menuAction()->isEnabled()) << "off while the operation is shown: " << m->title().toStdString();
    EXPECT_EQ(tela->pc->count(), 9);
    // Only the user's operation types are offered.
    EXPECT_EQ(tela->RxDBLookupCombo9->count(), 2);
    // The one offered type stands at index 1, after another entry at index 0. That is why a single
    // Down key is enough to choose it below.
    EXPECT_EQ(tela->RxDBLookupCombo9->itemText(1), QStringLiteral("Venda"));

    // F2 starts an operation in situation ABERTO.
    tela->RxDBLookupCombo9->setFocus();
    tecla(tela->RxDBLookupCombo9, Qt::Key_F2);
    // Stops here if F2 did nothing, since the entries below would otherwise be typed into no
    // record at all.
    ASSERT_EQ(nf.state(), DataSetState::Insert);
    EXPECT_EQ(nf.fieldByName(QStringLiteral("ID_ST_NF")).asInteger(), 1);

    // One Down in each list must reach operation type 10, company 1 and client 2, which the query
    // after the save confirms. A further person or type in the seed rows could shift these
    // choices.
    tecla(tela->RxDBLookupCombo9, Qt::Key_Down);
    tecla(tela->cmbEmpresa, Qt::Key_Down);
    tecla(tela->cmbDestinatario, Qt::Key_Down);
    digita(tela->edtSerie, QStringLiteral("A"));
    digita(tela->edtNumero, QStringLiteral("4321"));
    digita(tela->edtEmissao, QStringLiteral("15/03/2025"));
    digita(tela->edtEntradaSaida, QStringLiteral("15/03/2025"));
    // F3 saves. Only a successful save brings the dataset back to Browse; if it is refused, the
    // messages shown on screen become the text of the failure.
    tecla(tela->edtEntradaSaida, Qt::Key_F3);
    ASSERT_EQ(nf.state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    // Kept as text for two later comparisons: with the current generator value, which gen_id with
    // step 0 reads without advancing it, and with the key of the document the search finds.
    const QString id = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asString();
    // Filters by number, series, type, company and client at once, so a count of 1 shows that each
    // of these entries reached its own column. The two dates are not part of the check.
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from MOV_NF_COMERCIO where NR_NOTA_FISCAL = 4321 and DS_SERIE_NF = 'A' "
                                       "and ID_NAT_OPERACAO = 10 and ID_EMPRESA = 1 and ID_DESTINATARIO_REMETENTE = 2")),
              QStringLiteral("1"));
    // The key came from the header's generator.
    EXPECT_EQ(readValue(QStringLiteral("select gen_id(GEN_MOV_NF_COMERCIO_ID, 0) from RDB$DATABASE")), id);

    // Alt+2 ... Alt+9 and back to Alt+1: each tab shown, no tab step (the
    // toolbar is shown only on the first).
    for (int n = 2; n <= 9; ++n) {
        // The digit keys have consecutive codes, so for n = 2 the sum is Key_2 and the tab index
        // must be 1; for n = 9 it is Key_9 and index 8.
        tecla(tela->pc, Qt::Key(Qt::Key_0 + n), Qt::AltModifier);
        EXPECT_EQ(tela->pc->currentIndex(), n - 1);
        EXPECT_TRUE(mw->bttIncluir->isHidden()) << n;
    }
    // The loop ended on tab 9, so the labels are read while that tab is shown. The expected name
    // comes from the table itself, and only its key, 1, is fixed here.
    EXPECT_EQ(tela->DBEdit34->text(), readValue(QStringLiteral("select NM_ST_NF from FIX_ST_NF where ID_ST_NF = 1")));
    // The new document is neither returned nor under the integrity control.
    EXPECT_EQ(tela->lblSituacaoDevolucao->text(), QStringLiteral("NORMAL"));
    EXPECT_EQ(tela->lblVerificarIntegridade->text(), QStringLiteral("NÃO VERIFICAR"));
    // The administrative moves follow the group's rights (this one holds all).
    EXPECT_TRUE(tela->btnAlterarSituacaoAberto->isEnabled());
    EXPECT_TRUE(tela->btnAlterarSituacaoImpresso->isEnabled());
    // The way back matters as much as the way out: the toolbar hidden on the other tabs has to
    // return with the first one.
    tecla(tela->pc, Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(tela->pc->currentIndex(), 0);
    EXPECT_FALSE(mw->bttIncluir->isHidden());

    // The quick search, by number and series, finds it again; a number of
    // another document finds nothing.
    digita(tela->edtBuscaSerie, QStringLiteral("A"));
    // Typed without digita, because its closing Tab would leave the box before Return is pressed
    // there to start the search.
    tela->edtBuscaNumero->setFocus();
    QTest::keyClicks(tela->edtBuscaNumero, QStringLiteral("4321"));
    tecla(tela->edtBuscaNumero, Qt::Key_Return);
    // Asserted before the fields are read, so that the key below is surely that of the single row
    // found.
    ASSERT_EQ(nf.recordCount(), 1);
    EXPECT_EQ(nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asString(), id);
    // The form keeps the key of the shown document beside the dataset. Both must agree after a
    // search, because the shared dataset can later be moved by another screen and the form then
    // needs its own key to return.
    EXPECT_EQ(tela->controle().iIdNfComercio, id.toInt());

    // Letters never reach the number box.
    tela->edtBuscaNumero->clear();
    // The x is dropped and the 9 stays, so the search that follows asks for number 9. Only 4321
    // exists, and the list must come back empty.
    QTest::keyClicks(tela->edtBuscaNumero, QStringLiteral("x9"));
    EXPECT_EQ(tela->edtBuscaNumero->text(), QStringLiteral("9"));
    tecla(tela->edtBuscaNumero, Qt::Key_Return);
    EXPECT_TRUE(nf.isEmpty());

    // The menus were switched off while the form was open, so closing its window has to switch
    // each of them on again.
    mw->mdiArea->closeAllSubWindows();
    for (QMenu* m : mw->menusTopo())
        EXPECT_TRUE(m->menuAction()->isEnabled()) << "on again after the close: " << m->title().toStdString();
}

// One table of cases covers the returned mark, the integrity mark and the class of the operation
// type. Each round prepares the type, finds the document on tab 1 and reads tab 9.
TEST_F(NFComercioTela, TabNineShowsTheMarksAndTheClassOfTheShownDocument)
{
    // Document 61 has both marks off, 62 has both on and is in situation 3, and 63 has no returned
    // mark at all, which must show like N. Class 90 is deleted first because SetUp does not empty
    // that table.
    testsupport::execute({
        "delete from TAB_CLASSE_OPERACAO where ID_CLASSE_OPERACAO = 90",
        "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (90, 'Revenda de Mercadorias')",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
        " DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, ST_DEVOLVIDO, ST_VERIFICAR_INTEGRIDADE_DOC)"
        " values (61, 1, 10, 2, 1, '2025-03-10', 'T', 61, 'N', 'N')",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
        " DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, ST_DEVOLVIDO, ST_VERIFICAR_INTEGRIDADE_DOC)"
        " values (62, 1, 10, 2, 3, '2025-03-10', 'T', 62, 'S', 'S')",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
        " DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, ST_DEVOLVIDO, ST_VERIFICAR_INTEGRIDADE_DOC)"
        " values (63, 1, 10, 2, 1, '2025-03-10', 'T', 63, null, 'S')",
    });
    shared::mainConnection().IBTransaction.commit();
    auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
    ASSERT_TRUE(tela);
    QApplication::processEvents();

    // One row holds the number to search for, the class to set beforehand and the texts expected
    // on tab 9. The texts are UTF-8 bytes, since some have accents, and are converted with
    // fromUtf8 when compared.
    struct Caso {
        int numero;
        const char* classe;  // the type's class key, null for none
        const char* devolucao;
        const char* botaoDevolucao;
        const char* integridade;
        bool alteraIntegridade;  // situation ABERTO only
        const char* classeMostrada;
    };
    // Rows 61 and 63 have different integrity marks but are both open, and the integrity button is
    // enabled for both. Row 62 has the same mark as 63 but another situation, and the button is
    // disabled. So it is the situation that decides, not the mark.
    const Caso casos[] = {
        {61, nullptr, "NORMAL", "Marcar como Devolvido", "NÃO VERIFICAR", true, ""},
        {62, "90", "DEVOLVIDO", "Desmarcar como Devolvido", "VERIFICAR", false, "Revenda de Mercadorias"},
        {63, "90", "NORMAL", "Marcar como Devolvido", "VERIFICAR", true, "Revenda de Mercadorias"},
    };
    // Two buttons serve the returned mark, and exactly one must be showing. isHidden tells whether
    // the widget itself was hidden, whatever the state of its parents. The EXPECT does not stop
    // the test, so if both were hidden the cancel button is returned.
    auto botaoVisivel = [tela] {
        EXPECT_NE(tela->btnAlterarDevolucao->isHidden(), tela->btnCancelarDevolucao->isHidden()) << "one at a time";
        return tela->btnAlterarDevolucao->isHidden() ? tela->btnCancelarDevolucao : tela->btnAlterarDevolucao;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        // The class belongs to the operation type and not to the document, so type 10 is changed
        // in every round before the search. The value goes in without quotes, which lets the word
        // null clear the column.
        testsupport::execute({QStringLiteral("update TAB_NAT_OPERACAO set ID_CLASSE_OPERACAO = %1 where ID_NAT_OPERACAO = 10")
                                  .arg(c.classe ? QLatin1String(c.classe) : QLatin1String("null"))});
        // Committed before the search so that the form reads the new class whichever transaction
        // it uses.
        shared::mainConnection().IBTransaction.commit();
        // The user finds the document on tab 1 and goes to tab 9.
        tecla(tela->pc, Qt::Key_1, Qt::AltModifier);
        // setText replaces what the previous round left in the boxes; typing with digita could add
        // to it, turning 61 into 6162. Only the Return that starts the search is sent as a key.
        tela->edtBuscaSerie->setText(QStringLiteral("T"));
        tela->edtBuscaNumero->setText(QString::number(c.numero));
        tecla(tela->edtBuscaNumero, Qt::Key_Return);
        ASSERT_EQ(dmProdutos->IBQ_NF_Comercio.recordCount(), 1);
        // Tab 9 is entered anew in each round, after the document has changed, so here its
        // contents may be filled on entering the tab. The step after the loop covers a change
        // while it is already shown.
        tecla(tela->pc, Qt::Key_9, Qt::AltModifier);
        ASSERT_EQ(tela->pc->currentIndex(), 8);
        EXPECT_EQ(tela->lblSituacaoDevolucao->text(), QString::fromUtf8(c.devolucao));
        QPushButton* devolucao = botaoVisivel();
        EXPECT_EQ(devolucao->text(), QString::fromUtf8(c.botaoDevolucao));
        EXPECT_TRUE(devolucao->isEnabled()) << "the group holds the returned marks";
        EXPECT_EQ(tela->lblVerificarIntegridade->text(), QString::fromUtf8(c.integridade));
        EXPECT_EQ(tela->btnAlterarIntegridade->isEnabled(), c.alteraIntegridade);
        EXPECT_EQ(tela->edtClasseOperacao->text(), QString::fromUtf8(c.classeMostrada));
        EXPECT_TRUE(tela->edtClasseOperacao->isReadOnly());
    }

    // Another document shown while the tab stays on screen: the marks follow it.
    tela->edtBuscaNumero->setText(QStringLiteral("62"));
    // Calls the search handler directly, so that tab 9 is never left. The last round showed 63, so
    // the returned mark must turn from NORMAL to DEVOLVIDO and the integrity button from enabled
    // to disabled, while VERIFICAR stays.
    tela->bttConsultaClick();
    ASSERT_EQ(tela->pc->currentIndex(), 8);
    EXPECT_EQ(tela->lblSituacaoDevolucao->text(), QStringLiteral("DEVOLVIDO"));
    EXPECT_EQ(botaoVisivel()->text(), QStringLiteral("Desmarcar como Devolvido"));
    EXPECT_EQ(tela->lblVerificarIntegridade->text(), QStringLiteral("VERIFICAR"));
    EXPECT_FALSE(tela->btnAlterarIntegridade->isEnabled());
}

// "Alterar Situação para Impresso" belongs to the groups granted its button
// of "Operações Comerciais": one without it (here the administrators, whose
// grant the firm withdrew) finds it disabled on an open document and on a
// calculated one, and the move refuses it even when reached; a group
// granted it moves the calculated document.
class NFComercioTelaDireitoSituacao : public NFComercioTela {
protected:
    // The base goes first because it empties the documents; documents 81 and 82 would be deleted
    // again if they were inserted before it.
    void SetUp() override
    {
        NFComercioTela::SetUp();
        // Runs before each test of this suite, so the catalogue rows use update or insert with a
        // matching key and are rewritten rather than duplicated. Group 2 starts without any grant,
        // and the log of document 81 is cleared because one test expects no entry there and the
        // other a single one.
        testsupport::execute({
            "update or insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (2, 'VENDAS') matching (ID_GR_USUARIO)",
            // The form and its two moves as the catalogue holds them (the
            // administrators granted each as it comes in).
            "update or insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) "
            "values (-70, 'frmNFComercio', 'Operações Comerciais', 1) matching (ID_FORM)",
            "update or insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) "
            "values (-71, -70, 'btnAlterarSituacaoAberto', 'TBitBtn', 'Alterar Situação para Aberto', 'S') matching (ID_COMPONENTE)",
            "update or insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO) "
            "values (-72, -70, 'btnAlterarSituacaoImpresso', 'TBitBtn', 'Alterar Situação para Impresso', 'S') "
            "matching (ID_COMPONENTE)",
            "delete from SIS_EVENTO_AUTORIZADO where ID_GR_USUARIO = 2",
            "delete from MOV_LOG_CONTROLE where ID_LOG_REGISTRO = 81",
            "update TAB_NAT_OPERACAO set ID_MODELO_DOC = 1 where ID_NAT_OPERACAO = 10",
            // An open document (number 82, shown first) and a calculated one.
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL) values (82, 1, 10, 2, 1, '2025-03-10', 'T', 82)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL) values (81, 1, 10, 2, 2, '2025-03-10', 'T', 81)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    // Undoes what the base SetUp does not reset: the grants of group 2, the document model of type
    // 10 and the grant that a test may have taken from group 1. The first statements are committed
    // by concede, which commits after its own insert.
    void TearDown() override
    {
        testsupport::execute({"delete from SIS_EVENTO_AUTORIZADO where ID_GR_USUARIO = 2",
                              "update TAB_NAT_OPERACAO set ID_MODELO_DOC = null where ID_NAT_OPERACAO = 10"});
        concede(1, "btnAlterarSituacaoImpresso");
        NFComercioTela::TearDown();
    }
    // Builds a subquery in parentheses, to be placed in a statement wherever a component key is
    // needed. It looks the key up by form name, application and button name, so the callers do not
    // depend on the number under which the catalogue holds the button.
    static QString componente(const char* nome)
    {
        return QStringLiteral("(select c.ID_COMPONENTE from SIS_COMPONENTE c join SIS_FORMULARIO f on f.ID_FORM = c.ID_FORM "
                              "where f.NM_FORM = 'frmNFComercio' and f.ID_APLICATIVO = 1 and c.NM_COMPONENTE = '%1')")
            .arg(QLatin1String(nome));
    }
    // Selects from RDB$DATABASE, which holds one row, so the insert adds one grant, or none when
    // the group already has it. Calling it twice for group 2 leaves one row. The new key is the
    // highest plus one, and coalesce makes it 1 on an empty table.
    static void concede(int grupo, const char* nome)
    {
        testsupport::execute({QStringLiteral("insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE) "
                                             "select (select coalesce(max(ID_EVENTO_AUTORIZADO), 0) + 1 from SIS_EVENTO_AUTORIZADO), %1, %2 "
                                             "from RDB$DATABASE where not exists (select 1 from SIS_EVENTO_AUTORIZADO where ID_GR_USUARIO = %1 "
                                             "and ID_COMPONENTE = %2)")
                                  .arg(grupo)
                                  .arg(componente(nome))});
        shared::mainConnection().IBTransaction.commit();
    }
    // Removing a grant that does not exist deletes no row and is no error. Both tests change the
    // grants before they open the form, and the commit makes the change visible to it.
    static void retira(int grupo, const char* nome)
    {
        testsupport::execute({QStringLiteral("delete from SIS_EVENTO_AUTORIZADO where ID_GR_USUARIO = %1 and ID_COMPONENTE = %2")
                                  .arg(grupo)
                                  .arg(componente(nome))});
        shared::mainConnection().IBTransaction.commit();
    }
    // The form opened by a user of the group, on the open document, then
    // on the calculated one, tab 9 shown.
    TfrmNFComercio* abreComoGrupo(int grupo)
    {
        // Set before the form is created, so that the rights it applies while opening are those of
        // this group.
        mw->grupousuario = grupo;
        auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
        // The callers assert on the result and print the messages shown, so a refused opening is
        // reported with its reason.
        if (!tela)
            return nullptr;
        QApplication::processEvents();
        // The order matters. Showing open document 82 first lets the form enable what an open
        // document allows; going on to calculated document 81 then shows whether a button the
        // group lacks was wrongly enabled on the way. 81 is left as the current document.
        for (const char* numero : {"82", "81"}) {
            tecla(tela->pc, Qt::Key_1, Qt::AltModifier);
            tela->edtBuscaSerie->setText(QStringLiteral("T"));
            tela->edtBuscaNumero->setText(QLatin1String(numero));
            tecla(tela->edtBuscaNumero, Qt::Key_Return);
        }
        tecla(tela->pc, Qt::Key_9, Qt::AltModifier);
        return tela;
    }
    // Reads the stored row and not the dataset, so a change made only on screen would not count as
    // a move.
    static QString situacao81() { return readValue(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = 81")); }
};

// Checks two barriers: the button is disabled, and the handler itself refuses. The second needs a
// direct call, since a disabled button does not react to a click.
TEST_F(NFComercioTelaDireitoSituacao, AGroupWithoutTheButtonCannotMoveTheDocumentToPrinted)
{
    retira(1, "btnAlterarSituacaoImpresso");
    TfrmNFComercio* tela = abreComoGrupo(1);
    ASSERT_TRUE(tela) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    // Makes sure the calculated document is the current one; otherwise the checks on 81 below
    // would say nothing about the move.
    ASSERT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 81);
    EXPECT_FALSE(tela->btnAlterarSituacaoImpresso->isEnabled()) << "the edit lock of the open document gave it back";
    // The other move, still granted, stays at hand.
    EXPECT_TRUE(tela->btnAlterarSituacaoAberto->isEnabled());

    // Empties the list of shown messages, because the comparison below expects the refusal and
    // nothing else.
    platform::ui::Script::clearShown();
    // Run through runGuarded, so that the refusal arrives as a shown message, where the next check
    // looks for it.
    shell::runGuarded([tela] { tela->btnSituacaoImpressoClick(); });
    EXPECT_EQ(testsupport::mensagens().join(QLatin1Char('\n')),
              QStringLiteral("Usuário sem permissão para Alterar Situação para Impresso."));
    // A refusal must leave no trace: the situation stays at 2 and no log entry is written for the
    // document.
    EXPECT_EQ(situacao81(), QStringLiteral("2"));
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_REGISTRO = 81")), QStringLiteral("0"));
}

// Here group 2 holds only the grant given in the first line, so one button must be enabled and the
// other disabled on the same document. The move has to bring the situation from 2 to 3 and leave a
// log entry under the document's key.
TEST_F(NFComercioTelaDireitoSituacao, AGroupGrantedTheButtonMovesTheCalculatedDocument)
{
    concede(2, "btnAlterarSituacaoImpresso");
    TfrmNFComercio* tela = abreComoGrupo(2);
    ASSERT_TRUE(tela) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(tela->btnAlterarSituacaoImpresso->isEnabled());
    EXPECT_FALSE(tela->btnAlterarSituacaoAberto->isEnabled());
    // Space presses the button that has the focus, so the focus is set first and the move runs as
    // it would from the keyboard.
    tela->btnAlterarSituacaoImpresso->setFocus();
    tecla(tela->btnAlterarSituacaoImpresso, Qt::Key_Space);
    EXPECT_EQ(situacao81(), QStringLiteral("3")) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(readValue(QStringLiteral("select ID_LOG_EVENTO from MOV_LOG_CONTROLE where ID_LOG_REGISTRO = 81")),
              QStringLiteral("37"));
}

// Tabs 6, 7 and 8 edit the service order, the print options, the
// conditions, the request, the scheduling and the additional texts of the
// document by keyboard; Alt+1 saves them with the header.
TEST_F(NFComercioTela, TabsSixSevenAndEightEditTheirColumnsByKeyboard)
{
    // Person 3 is an employee, which is what puts him in the technician lists. The document
    // already has a fiscal message, so that the end of the test can show that saving leaves this
    // read-only text as it was.
    testsupport::execute({
        "delete from CAD_PESSOA where ID_PESSOA = 3",
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO) "
        "values (3, '3', 'João Técnico', 'JOAO TECNICO', 'S')",
        "update TAB_PARAMETRO set DS_SOLICITANTE = 'Nº do Chamado', DS_MODO_SOLICITACAO = null",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
        " DT_EMISSAO, DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL, TX_MSG_FISCO) values (70, 1, 10, 2, 1, '2025-03-10',"
        " '2025-03-10', 'T', 70, 'DO FISCO')",
    });
    shared::mainConnection().IBTransaction.commit();
    // Has to be set before the form opens: it holds the key column and the value, separated by a
    // comma, and makes the form start on document 70 without a search.
    mw->ProcuraRegistro = QStringLiteral("id_nf_comercio,70");
    auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
    ASSERT_TRUE(tela);
    QApplication::processEvents();
    auto& nf = dmProdutos->IBQ_NF_Comercio;
    ASSERT_EQ(nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 70);
    // Presses Down until the wanted text is current, at most count() times, so a text that is not
    // in the list cannot make it loop forever. It only goes forward, and it reports nothing
    // itself: a choice not found shows up in the stored values compared at the end.
    const auto escolhe = [](QComboBox* lista, const QString& texto) {
        lista->setFocus();
        for (int i = 0; i < lista->count() && lista->currentText() != texto; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, Qt::Key_Tab);
    };

    // Tab 6: the technicians from the employees, the kinds of service of a
    // new database, hours, invoices and delivery.
    tecla(tela->pc, Qt::Key_6, Qt::AltModifier);
    ASSERT_EQ(tela->pc->currentIndex(), 5);
    // The lists show the search name, JOAO TECNICO, and not the accented full name. What is saved
    // is the person's key, 3.
    escolhe(tela->lkTecnicoOrcamento, QStringLiteral("JOAO TECNICO"));
    escolhe(tela->lkTecnicoConserto, QStringLiteral("JOAO TECNICO"));
    escolhe(tela->lkTipoOperacaoTecnica, QStringLiteral("CONSERTO"));
    // Entered with a decimal comma; the column must hold 2.5000 afterwards.
    digita(tela->edtHorasTrabalhadas, QStringLiteral("2,5"));
    digita(tela->edtNfPecas, QStringLiteral("123"));
    digita(tela->edtEmissaoNf, QStringLiteral("12/03/2025"));
    digita(tela->edtNfServicos, QStringLiteral("124"));
    digita(tela->edtDataEntrega, QStringLiteral("20/03/2025"));

    // Tab 7: two print options, the conditions, the request under the
    // firm's caption, the scheduling; the phase is shown only.
    tecla(tela->pc, Qt::Key_7, Qt::AltModifier);
    ASSERT_EQ(tela->pc->currentIndex(), 6) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    // One parameter was filled and the other set to null before the form opened. The first label
    // therefore takes the stored text, and the second falls back to its own caption.
    EXPECT_EQ(tela->lblSolicitante->text(), QStringLiteral("Nº do Chamado"));
    EXPECT_EQ(tela->lblModoSolicitacao->text(), QStringLiteral("Modo de Solicitação"));
    ASSERT_EQ(tela->opcoesImpressao.size(), 10);
    // Only two of the ten options are ticked. A third, CT_MOSTRAR_FOTO, is left alone and read
    // with them at the end, to show that ticking one option does not set another.
    for (const char* opcao : {"CT_GARANTIA", "ST_OMITIR_VL_PRODUTO"}) {
        QCheckBox* b = tela->opcoesImpressao.value(QLatin1String(opcao));
        ASSERT_TRUE(b) << opcao;
        b->setFocus();
        tecla(b, Qt::Key_Space);
    }
    digita(tela->edtPrazoEntrega, QStringLiteral("15 dias"));
    digita(tela->edtDiasValidade, QStringLiteral("30"));
    digita(tela->edtDiasGarantia, QStringLiteral("90"));
    digita(tela->edtSolicitante, QStringLiteral("4711"));
    escolhe(tela->lkModoSolicitacao, QStringLiteral("TELEFONE"));
    digita(tela->edtDataSolicitacao, QStringLiteral("11/03/2025"));
    tela->edtHoraSolicitacao->setFocus();
    // Selects the current contents so that the typed time replaces them. The setFocus inside
    // digita leaves the selection alone, because the box already has the focus.
    QTest::keyClick(tela->edtHoraSolicitacao, Qt::Key_A, Qt::ControlModifier);
    digita(tela->edtHoraSolicitacao, QStringLiteral("14:30"));
    tela->chkEmergencia->setFocus();
    tecla(tela->chkEmergencia, Qt::Key_Space);
    tela->chkAgendamento->setFocus();
    tecla(tela->chkAgendamento, Qt::Key_Space);
    digita(tela->edtDataAgendamento, QStringLiteral("21/03/2025"));
    digita(tela->edtObsAgendamento, QStringLiteral("Ligar antes"));
    EXPECT_TRUE(tela->edtMotivoFinalizacao->isReadOnly());

    // Tab 8: the printed information, loading and driver; the fiscal
    // message is read only.
    tecla(tela->pc, Qt::Key_8, Qt::AltModifier);
    ASSERT_EQ(tela->pc->currentIndex(), 7);
    EXPECT_TRUE(tela->DBMemo11->isReadOnly());
    digita(tela->DBMemoInfImpressao, QStringLiteral("Entregar cedo"));
    digita(tela->edtCarregamento, QStringLiteral("Equipe A"));
    digita(tela->edtMotorista, QStringLiteral("Jose"));

    // Pictures are saved only when the environment variable names a directory; when it is unset
    // the block is skipped. Tab indexes 5 to 7 give files numbered 6 to 8. The loop ends on index
    // 7, the tab that was open before, so the test goes on as if nothing had happened.
    const QString olhar = qEnvironmentVariable("ERP_TEST_PNG_DIR");
    if (!olhar.isEmpty()) {
        mw->resize(1366, 768);
        tela->parentWidget()->resize(1190, 640);  // the program's size of the window
        for (int aba : {5, 6, 7}) {
            tela->pc->setCurrentIndex(aba);
            QApplication::processEvents();
            mw->grab().save(QDir(olhar).filePath(QStringLiteral("nf-comercio-aba%1.png").arg(aba + 1)));
        }
    }

    // No save key is pressed in this test: returning to the first tab has to save the record, and
    // Browse shows that it did.
    tecla(tela->pc, Qt::Key_1, Qt::AltModifier);
    ASSERT_EQ(nf.state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    // In SQL, joining a null to a text gives null, so one empty column would blank the whole line
    // and fail the comparison. Dates typed day first must come back as year, month, day:
    // 12/03/2025 becomes 2025-03-12.
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  shared::mainConnection().IBDezeridi.databaseName(),
                  QStringLiteral("select mc.ID_TECNICO_ORCAMENTO || '|' || mc.ID_TECNICO_CONSERTO || '|' || t.DS_TP_OPERACAO || '|' "
                                 "|| mc.QT_HORAS_TRABALHADAS || '|' || mc.NO_NF_PECAS || '|' || mc.DT_EMISSAO_NF || '|' || "
                                 "mc.NO_NF_SERVICOS || '|' || mc.DT_ENTREGA from MOV_NF_COMERCIO mc left join FIX_TP_OPERACAO t "
                                 "on (t.ID_TP_OPERACAO = mc.ID_TP_OPERACAO) where mc.ID_NF_COMERCIO = 70")),
              QStringLiteral("3|3|CONSERTO|2.5000|123|2025-03-12|124|2025-03-20"));
    // The first three letters are the two ticked options and the one left alone, hence SSN. That
    // third column may be null, so coalesce turns it into N and keeps the rest of the line. The
    // time 14:30 comes back as 14:30:00.0000.
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  shared::mainConnection().IBDezeridi.databaseName(),
                  QStringLiteral("select mc.CT_GARANTIA || mc.ST_OMITIR_VL_PRODUTO || coalesce(mc.CT_MOSTRAR_FOTO, 'N') || '|' || "
                                 "mc.DS_PRAZO_ENTREGA || '|' || mc.QT_DIAS_VALIDADE || '|' || mc.QT_DIAS_GARANTIA || '|' || "
                                 "mc.NM_SOLICITANTE || '|' || s.DS_SOLICITACAO || '|' || mc.DT_SOLICITACAO || '|' || "
                                 "mc.HR_SOLICITACAO || '|' || mc.ST_EMERGENCIA || '|' || mc.ST_AGENDAMENTO || '|' || mc.DT_AGENDAMENTO || '|' || "
                                 "mc.DS_OBS_AGENDAMENTO from MOV_NF_COMERCIO mc left join FIX_SOLICITACAO s "
                                 "on (s.ID_SOLICITACAO = mc.ID_SOLICITACAO) where mc.ID_NF_COMERCIO = 70")),
              QStringLiteral("SSN|15 dias|30|90|4711|TELEFONE|2025-03-11|14:30:00.0000|S|S|2025-03-21|Ligar antes"));
    // The two long texts are cast to varchar so that they can be joined with the other columns. DO
    // FISCO was never typed, and must be the value inserted at the start.
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  shared::mainConnection().IBDezeridi.databaseName(),
                  QStringLiteral("select cast(TX_INFORMACAO_IMPRESSAO as varchar(100)) || '|' || DS_CARREGAMENTO || '|' || "
                                 "DS_MOTORISTA || '|' || cast(TX_MSG_FISCO as varchar(100)) from MOV_NF_COMERCIO "
                                 "where ID_NF_COMERCIO = 70")),
              QStringLiteral("Entregar cedo|Equipe A|Jose|DO FISCO"));
    // SetUp does not reset the parameters, so the changed caption would otherwise stay for the
    // tests that follow.
    testsupport::execute({"update TAB_PARAMETRO set DS_SOLICITANTE = null"});
    shared::mainConnection().IBTransaction.commit();
}

// Coming back to the screen reads its lists again (a technician registered
// meanwhile is offered, the choice stays) and shows the document last shown
// again after another screen moved the shared header.
TEST_F(NFComercioTela, ActivationReloadsTheListsAndReturnsToTheLastDocument)
{
    // Person 4 is removed first, since the test begins by showing that she is not in the list. Two
    // documents are needed so that the shared header has somewhere else to be moved to.
    testsupport::execute({
        "delete from CAD_PESSOA where ID_PESSOA = 4",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
        " DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL) values (71, 1, 10, 2, 1, '2025-03-10', 'T', 71)",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
        " DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL) values (72, 1, 10, 2, 1, '2025-03-10', 'T', 72)",
    });
    shared::mainConnection().IBTransaction.commit();
    auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
    ASSERT_TRUE(tela);
    QApplication::processEvents();
    auto& nf = dmProdutos->IBQ_NF_Comercio;
    // Every document of the user's types, the highest number first: 72 shown.
    tecla(tela->edtBuscaNumero, Qt::Key_Return);
    ASSERT_EQ(nf.recordCount(), 2);
    ASSERT_EQ(tela->controle().iIdNfComercio, 72);
    ASSERT_EQ(nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 72);
    // findText gives -1 for a text that is not there. Without this check before the insert,
    // finding the name later would not prove that the list was read again.
    ASSERT_LT(tela->lkTecnicoConserto->findText(QStringLiteral("MARIA TECNICA")), 0);

    testsupport::execute({"insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO) "
                          "values (4, '4', 'Maria Técnica', 'MARIA TECNICA', 'S')"});
    shared::mainConnection().IBTransaction.commit();
    // The parent of the form is its window in the MDI area, and the signal has to carry exactly
    // that window for the form to recognise its own activation.
    auto* propria = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
    ASSERT_TRUE(propria);
    // This window is never added to the area. It only has to be different from the form's own
    // window, so no second screen needs to be opened.
    QMdiSubWindow outra;
    emit mw->mdiArea->subWindowActivated(&outra);
    nf.locate(QStringLiteral("ID_NF_COMERCIO"), 71);  // the other screen moves the shared header
    // This one signal must do both things: read the technician list again and bring the header
    // from 71 back to 72, the key that the form remembered.
    emit mw->mdiArea->subWindowActivated(propria);
    EXPECT_GE(tela->lkTecnicoConserto->findText(QStringLiteral("MARIA TECNICA")), 0);
    EXPECT_EQ(nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 72);
    // People are not deleted between tests, so the technician added here is removed again.
    testsupport::execute({"delete from CAD_PESSOA where ID_PESSOA = 4"});
    shared::mainConnection().IBTransaction.commit();
}

// Saves the same choices in two rounds, each with a new form. The first round replaces a
// configuration written by hand; the second shows that the saved one is read back and that saving
// it again changes nothing.
TEST_F(NFComercioTela, PhaseConfigurationSavedThroughTheForm)
{
    // The configuration starts with one row, phase 902 for event -148. Its key, 50, is written by
    // hand and serves as the lower limit for the keys that saving creates, which the last check
    // compares.
    testsupport::execute({"delete from FIX_SITUACAO_ORCAMENTO where ID_SITUACAO_ORCAMENTO in (901, 902, 903)",
                          "insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values (901, 'Fase A')",
                          "insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values (902, 'Fase B')",
                          "insert into MOV_ATUALIZACAO_FASE_DOC (ID_ATUALIZACAO_FASE_DOC, ID_NAT_OPERACAO, ID_EVENTO_FASE, "
                          "ID_SITUACAO_ORCAMENTO) values (50, 10, -148, 902)"});
    shared::mainConnection().IBTransaction.commit();
    for (int vez = 0; vez < 2; ++vez) {
        auto* tela = new TfrmAtualizacaoFaseProcesso;
        // The type must be set before carrega, which loads the configuration of that type.
        tela->iidNatOperacao = 10;
        tela->carrega();
        ASSERT_EQ(tela->fases.size(), 13u);
        // The stored configuration shows; "<NENHUM>" where there is none.
        EXPECT_EQ(tela->fases[3]->currentText(), vez == 0 ? QStringLiteral("Fase B") : QStringLiteral("<NENHUM>"));
        // The position in the list goes with the event: index 0 is event -145, index 3 is -148 and
        // index 9 is -154. So the row inserted by hand shows at index 3 in the first round, and
        // the choice saved for index 0 shows in the second.
        EXPECT_EQ(tela->fases[0]->currentText(), vez == 0 ? QStringLiteral("<NENHUM>") : QStringLiteral("Fase A"));
        // Index 0 of a list is the entry for no phase. Choosing it must remove the row of event
        // -148, which is why the stored result below no longer has it.
        tela->fases[3]->setCurrentIndex(0);
        tela->fases[0]->setCurrentIndex(tela->fases[0]->findText(QStringLiteral("Fase A")));
        tela->fases[9]->setCurrentIndex(tela->fases[9]->findText(QStringLiteral("Fase B")));
        if (vez == 0) {
            // A phase registered meanwhile is offered when the form is active
            // again, and the choices made stay.
            testsupport::execute({"insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values "
                                  "(903, 'Fase C')"});
            shared::mainConnection().IBTransaction.commit();
            // Called directly, since this form is never shown and so is not activated. The choices
            // are not saved yet at this point, so the refill itself has to keep them.
            tela->AtualizaListaFases();
            EXPECT_GE(tela->fases[5]->findText(QStringLiteral("Fase C")), 0);
            EXPECT_EQ(tela->fases[0]->currentText(), QStringLiteral("Fase A"));
            EXPECT_EQ(tela->fases[9]->currentText(), QStringLiteral("Fase B"));
        }
        tela->btnConfirmarClick();
        // The form has no parent and belongs to the test, so confirming must not delete it as
        // well.
        delete tela;
        // The inner select puts the higher event first, so -145 comes before -154 in the joined
        // text. The expected text is the same in both rounds: a second save must replace the rows
        // and not add to them.
        EXPECT_EQ(testsupport::readFromSecondAttachment(
                      shared::mainConnection().IBDezeridi.databaseName(),
                      QStringLiteral("select list(ID_EVENTO_FASE || ':' || ID_SITUACAO_ORCAMENTO, ',') from "
                                     "(select * from MOV_ATUALIZACAO_FASE_DOC where ID_NAT_OPERACAO = 10 order by ID_EVENTO_FASE desc)")),
                  QStringLiteral("-145:901,-154:902"))
            << vez;
    }
    // The keys keep growing above the one written by hand.
    EXPECT_GT(readValue(QStringLiteral("select min(ID_ATUALIZACAO_FASE_DOC) from MOV_ATUALIZACAO_FASE_DOC")).toInt(), 50);
}

}  // namespace
