/*
 * Drives the invoice screen through simulated keys, clicks and direct handler calls, then checks
 * the header dataset, the widgets and the log of person searches. The suite setup inserts the
 * people, operation type and channels once, while the setup before each test empties the invoice
 * table and installs a fake person search. That fake stands between screen and data: a search
 * records its kind and gets back a fixed id, which the screen writes to the header. The header
 * dataset is global, so a test that starts an invoice cancels it at the end. The last test needs
 * no invoice and works on the channel dialog alone.
 */
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnSelecionaCanalDivulgacao.h"
#include "data/UnDmDezeridi.h"
#include "data/UnDmProdutos.h"
#include "data/UndmLookUp.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "shell/forms/UnCadastroPadrao.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/UnDireitos.h"
#include "NFComercioTelaSuite.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

// Person 1 is our company, 2 a client, 3 a seller, 4 a carrier; the person
// search answers by kind. User 7 may use type 31 (an exit).
class NFComercioParticipantesTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("nf-comercio-participantes"); }

    // Runs once for the suite, after the base setup. These rows are shared by the tests, so a test
    // that changed or deleted one would affect those that run later.
    static void SetUpTestSuite()
    {
        NFComercioTelaSuite::SetUpTestSuite();
        // Each person carries exactly one category column, so an id found in the wrong header
        // field shows that the wrong kind of search was used. The two channels let the dialog test
        // tell a first choice (5) from a second (6).
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) "
            "values (1, '1', 'Nossa Empresa', 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) "
            "values (3, '3', 'Vendedor Um', 'VENDEDOR', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_TRANSPORT) "
            "values (4, '4', 'Transportes', 'TRANSP', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) "
            "values (2, '2', 'Cliente Um', 'CLIENTE', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_IMPRIME_NOTA) values (31, 'S', 'B Saida', 2, 'S')",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 31)",
            "insert into TAB_CANAL_DIVULGACAO (ID_CANAL_DIVULGACAO, DS_CANAL_DIVULGACAO, ST_ATIVO) values (5, 'JORNAL', 'S')",
            "insert into TAB_CANAL_DIVULGACAO (ID_CANAL_DIVULGACAO, DS_CANAL_DIVULGACAO, ST_ATIVO) values (6, 'RADIO', 'S')",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    // The search is replaced before the operations screen opens, so no test can reach the form
    // with another launcher in place.
    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        // Only the invoices are cleared between tests; the people, operation type and channels
        // from the suite setup stay.
        testsupport::execute({"delete from MOV_NF_COMERCIO"});
        shared::mainConnection().IBTransaction.commit();
        pesquisaPorTipo();
        abreOperacoes();
    }

    // The person search answers by kind.
    void pesquisaPorTipo()
    {
        // The lambda holds this fixture object, and each test gets a new one, so it has to be
        // installed again every time. The kind is logged before the answer is looked up; a kind
        // outside the table is still logged and answers 0, the default of QHash::value for int.
        shared::setPersonSearchLauncher([this](const QString& tipo) {
            pesquisados << tipo;
            const QHash<QString, int> pessoas{{QStringLiteral("R"), 2}, {QStringLiteral("E"), 1},
                                              {QStringLiteral("T"), 4}, {QStringLiteral("V"), 3}};
            return pessoas.value(tipo);
        });
    }

    // Opens the invoice screen and presses F2 on the operation type combo, which leaves the header
    // dataset in insert state. Returns null when the opened window is not the invoice form, so
    // callers assert the result before using it. The insert stays pending, and the caller has to
    // cancel it.
    TfrmNFComercio* novaOperacao()
    {
        auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
        if (!tela)
            return nullptr;
        QApplication::processEvents();
        tela->RxDBLookupCombo9->setFocus();
        tecla(tela->RxDBLookupCombo9, Qt::Key_F2);
        return tela;
    }

    // Reads the current header record rather than the screen, so a test can check the stored id
    // and the text shown in the combo separately.
    static int campo(const char* nome)
    {
        return dmProdutos->IBQ_NF_Comercio.fieldByName(QLatin1String(nome)).asInteger();
    }

    // Kinds asked of the fake search, in call order. Tests clear it midway when they only want the
    // searches made from that point on.
    QStringList pesquisados;
};

TEST_F(NFComercioParticipantesTela, ThePartiesChosenThroughTheirSearchesByKeyboard)
{
    TfrmNFComercio* tela = novaOperacao();
    ASSERT_TRUE(tela);
    auto& nf = dmProdutos->IBQ_NF_Comercio;
    ASSERT_EQ(nf.state(), DataSetState::Insert);
    // Type 31 is the one type inserted for this suite and granted to user 7, so a single Down has
    // to land on it.
    tecla(tela->RxDBLookupCombo9, Qt::Key_Down);
    ASSERT_EQ(campo("ID_NAT_OPERACAO"), 31);

    // Alt+R: the recipient, and the focus on to the operation type's search.
    tecla(tela->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(campo("ID_DESTINATARIO_REMETENTE"), 2);
    EXPECT_EQ(tela->cmbDestinatario->currentText(), QStringLiteral("CLIENTE"));
    // The next shortcuts are sent to whichever widget has the focus, so this position matters:
    // they must work from there and not just from the combo where Alt+R was pressed.
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(tela->btnPesquisarNaturezaOperacao));
    // Alt+E, Alt+T, Alt+V: our company, the carrier, the seller.
    for (Qt::Key k : {Qt::Key_E, Qt::Key_T, Qt::Key_V})
        tecla(QApplication::focusWidget(), k, Qt::AltModifier);
    // The log still holds the R from the first shortcut, so the full sequence is R, E, T, V, with
    // each search made exactly once.
    EXPECT_EQ(pesquisados, (QStringList{QStringLiteral("R"), QStringLiteral("E"), QStringLiteral("T"), QStringLiteral("V")}));
    EXPECT_EQ(campo("ID_EMPRESA"), 1);
    EXPECT_EQ(tela->cmbEmpresa->currentText(), QStringLiteral("EMPRESA"));
    EXPECT_TRUE(tela->BitBtn4->isEnabled()) << "our company's register beside it";
    EXPECT_EQ(campo("ID_TRANSPORTADORA"), 4);
    EXPECT_EQ(tela->RxDBLookupCombo6->currentText(), QStringLiteral("TRANSP"));
    EXPECT_EQ(campo("ID_VENDEDOR"), 3);
    EXPECT_EQ(tela->dblVendedor->currentText(), QStringLiteral("VENDEDOR"));
    // The search button itself, by Space.
    pesquisados.clear();
    tela->btnPesquisaPessoa->setFocus();
    tecla(tela->btnPesquisaPessoa, Qt::Key_Space);
    // The list was emptied just before, so a single R proves that Space triggered one search and
    // did not repeat it.
    EXPECT_EQ(pesquisados, QStringList{QStringLiteral("R")});
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();

    // ERP_PNG_DIR: the pages with the searches and shortcuts, as PNG files.
    if (const QByteArray pasta = qgetenv("ERP_PNG_DIR"); !pasta.isEmpty()) {
        mw->resize(1366, 768);
        for (QWidget* w = tela->parentWidget(); w; w = w->parentWidget())
            if (qobject_cast<QMdiSubWindow*>(w))
                w->setGeometry(0, 0, 1210, 650);  // the sub-window at the form's designed size
        for (int pagina : {0, 1, 4, 5, 6}) {
            tela->pc->setCurrentIndex(pagina);
            // Lets the page switch be laid out and painted before the window is grabbed. File
            // names count from one: index 0 gives nf-participantes-1.png and index 6 gives
            // nf-participantes-7.png.
            QApplication::processEvents();
            mw->grab().save(QDir(QString::fromLocal8Bit(pasta)).filePath(QStringLiteral("nf-participantes-%1.png").arg(pagina + 1)));
        }
    }
    // Drops the pending insert, since the dataset outlives this test and the next one expects to
    // start its own.
    nf.cancel();
}

// Beside the parties: consulting opens the people register on the header's
// person, including opens it on a new person with the role's category
// ticked; without a person the consult opens nothing.
TEST_F(NFComercioParticipantesTela, TheRegisterButtonsBesideThePartiesOpenThePeopleRegister)
{
    people::forms::installPeopleForms();
    pesquisaPorTipo();  // the people screens install their own search
    // Remembers which data modules were absent, so that only those created here are deleted at the
    // end and an existing one is left alone.
    const bool semDezeridi = !DmDezeridi, semLookUp = !dmLookUp;
    if (semDezeridi) {
        DmDezeridi = new TDmDezeridi;
        people::InstalaRegrasPessoa(*DmDezeridi);
    }
    if (semLookUp)
        dmLookUp = new TdmLookUp;
    TfrmNFComercio* tela = novaOperacao();
    ASSERT_TRUE(tela);
    auto& nf = dmProdutos->IBQ_NF_Comercio;
    tecla(tela->RxDBLookupCombo9, Qt::Key_Down);
    tela->btnPesquisaTransportadorClick();
    ASSERT_EQ(campo("ID_TRANSPORTADORA"), 4);
    EXPECT_EQ(tela->btnConsultarTransportador->toolTip(), QStringLiteral("Consultar Transportador "));

    // Looks up the active child window afresh on each call, so it has to be called again after
    // every click. Gives null when that window is not a register form.
    auto pessoas = [this] { return dynamic_cast<TfrmCadastroPadrao*>(mw->ActiveMDIChild()); };
    // The invoice window is already counted here, so later checks compare against this figure and
    // not against zero.
    const int abertas = mw->MDIChildCount();
    tela->btnConsultarVendedor->click();
    EXPECT_EQ(mw->MDIChildCount(), abertas) << "no seller on the header";
    tela->btnConsultarTransportador->click();
    TfrmCadastroPadrao* cadastro = pessoas();
    // A non-null result is not enough: the active window must also differ from the invoice form,
    // otherwise no register came to the front.
    ASSERT_TRUE(cadastro && cadastro != static_cast<QWidget*>(tela));
    EXPECT_EQ(cadastro->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_PESSOA")).asInteger(), 4);
    EXPECT_EQ(tela->AbrirDataSet, QStringLiteral("N"));
    // The seller chosen: its register, located on the seller, in the same
    // people register's window.
    tela->btnPesquisaVendedorClick();
    ASSERT_TRUE(tela->btnConsultarVendedor->isEnabled());
    tela->btnConsultarVendedor->click();
    cadastro = pessoas();
    ASSERT_TRUE(cadastro && cadastro != static_cast<QWidget*>(tela));
    EXPECT_EQ(cadastro->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_PESSOA")).asInteger(), 3);
    // Two consults have succeeded by now, carrier 4 and then seller 3, yet the count has grown by
    // one, so the second reused the first one's window.
    EXPECT_EQ(mw->MDIChildCount(), abertas + 1) << "one people register at a time";

    // Pairs an include button with the category column that must already be ticked on the new
    // person it opens.
    struct Caso {
        QPushButton* botao;
        const char* categoria;
    } casos[] = {{tela->btnIncluirTransportador, "CT_TRANSPORT"}, {tela->btnIncluirVendedor, "CT_REPRESENT"},
                 {tela->btnIncluirEmpresa, "CT_EMPRESA"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.categoria);
        c.botao->click();
        cadastro = pessoas();
        ASSERT_TRUE(cadastro && cadastro != static_cast<QWidget*>(tela));
        auto* ds = cadastro->dsPadrao->dataSet();
        EXPECT_EQ(ds->state(), DataSetState::Insert);
        EXPECT_EQ(ds->fieldByName(QLatin1String(c.categoria)).asString(), QStringLiteral("S"));
        // Abandons the new person so that the next button starts from a dataset that is not
        // already inserting; no person is added to the shared rows.
        ds->cancel();
    }
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    // The registers go before the data modules they read.
    for (QMdiSubWindow* sub : mw->mdiArea->subWindowList())
        if (sub->widget() != tela)
            sub->close();
    testsupport::liberaFechadas();
    nf.cancel();
    if (semLookUp) {
        delete dmLookUp;
        // Back to null as well as deleted, because the check at the top of this test decides by
        // the pointer whether a module has to be created.
        dmLookUp = nullptr;
    }
    if (semDezeridi) {
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
}

// "Consultar Vendedor " is enabled only while the header shows a seller and
// the user's group holds the button.
TEST_F(NFComercioParticipantesTela, TheSellersRegisterButtonOnlyWithASellerAndTheRight)
{
    TfrmNFComercio* tela = novaOperacao();
    ASSERT_TRUE(tela);
    auto& nf = dmProdutos->IBQ_NF_Comercio;
    tecla(tela->RxDBLookupCombo9, Qt::Key_Down);
    EXPECT_FALSE(tela->btnConsultarVendedor->isEnabled()) << "no seller yet";
    // An empty choice may appear either as the combo's text or as its placeholder, so the
    // placeholder is read only when the text is empty.
    EXPECT_EQ(tela->dblVendedor->currentText().isEmpty() ? tela->dblVendedor->placeholderText()
                                                         : tela->dblVendedor->currentText(),
              QStringLiteral("<NENHUM>"));
    tecla(tela->RxDBLookupCombo9, Qt::Key_V, Qt::AltModifier);
    ASSERT_EQ(campo("ID_VENDEDOR"), 3);
    EXPECT_TRUE(tela->btnConsultarVendedor->isEnabled());
    ASSERT_EQ(shell::TagComponente(tela->btnConsultarVendedor), 1) << "the administrator holds every button";
    // Takes away the right while seller 3 stays on the header, so the tag is the only condition
    // that changes. The change handler is then called by hand to work out the enabled state again.
    shell::setTagComponente(tela->btnConsultarVendedor, 0);
    tela->dblVendedorChange();
    EXPECT_FALSE(tela->btnConsultarVendedor->isEnabled()) << "without the group's right";
    shell::setTagComponente(tela->btnConsultarVendedor, 1);
    tela->dblVendedorChange();
    EXPECT_TRUE(tela->btnConsultarVendedor->isEnabled());
    // Nothing shown any more: no seller to consult.
    nf.cancel();
    QApplication::processEvents();
    EXPECT_FALSE(tela->btnConsultarVendedor->isEnabled());
}

TEST_F(NFComercioParticipantesTela, EachSearchOnlyInItsSituations)
{
    TfrmNFComercio* tela = novaOperacao();
    ASSERT_TRUE(tela);
    auto& nf = dmProdutos->IBQ_NF_Comercio;
    struct Caso {
        int situacao;
        const char* tipos;  // the kinds searched by R, E, T, V in that order
    };
    // The same four handlers run in every case, and the situation decides which of them reach the
    // search. In situation 0 the log becomes R, E and joins to "RE"; in 6 only the last two get
    // through, giving "TV"; in 3 nothing is searched.
    const Caso casos[] = {{0, "RE"}, {1, "RETV"}, {6, "TV"}, {3, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        pesquisados.clear();
        // Set straight on the pending insert, so no invoice has to be saved in each situation.
        nf.setFieldValue(QStringLiteral("ID_ST_NF"), c.situacao);
        // Calling the handlers directly bypasses the buttons' enabled state, so the refusal has to
        // come from the handler itself.
        tela->btnPesquisaPessoaClick();
        tela->btnPesquisaNossaEmpresaClick();
        tela->btnPesquisaTransportadorClick();
        tela->btnPesquisaVendedorClick();
        EXPECT_EQ(pesquisados.join(QString()), QString::fromLatin1(c.tipos));
    }
    nf.cancel();
}

TEST_F(NFComercioParticipantesTela, TheAccountsRegisterOnlyWithItsRightMark)
{
    TfrmNFComercio* tela = novaOperacao();
    ASSERT_TRUE(tela);
    // The items are added by hand with their ids as data, -1 for no account and 5 for a real one.
    // Selecting through findData keeps the test independent of their positions.
    tela->cmbContaCobranca->addItem(QStringLiteral("<NENHUMA>"), -1);
    tela->cmbContaCobranca->addItem(QStringLiteral("BANCO 1"), 5);
    ASSERT_EQ(shell::TagComponente(tela->BitBtn9), 1) << "the administrator holds every button";
    tela->cmbContaCobranca->setCurrentIndex(tela->cmbContaCobranca->findData(5));
    EXPECT_TRUE(tela->BitBtn9->isEnabled());
    tela->cmbContaCobranca->setCurrentIndex(tela->cmbContaCobranca->findData(-1));
    EXPECT_FALSE(tela->BitBtn9->isEnabled()) << "<NENHUMA>";
    // The tag is changed while <NENHUMA> is selected, so that going back to account 5 is a real
    // change of index; Qt sends no change signal when the same index is set again.
    shell::setTagComponente(tela->BitBtn9, 0);
    tela->cmbContaCobranca->setCurrentIndex(tela->cmbContaCobranca->findData(5));
    EXPECT_FALSE(tela->BitBtn9->isEnabled()) << "without the group's right";
    dmProdutos->IBQ_NF_Comercio.cancel();
}

TEST_F(NFComercioParticipantesTela, TheChannelDialogRequiresAChannelOnlyWhenTheTypeDoes)
{
    {
        // Required: Esc and Confirmar without a channel keep it up.
        TfrmSelecionaCanalDivulgacao d(-141);
        d.show();
        QApplication::processEvents();
        // Forgets messages shown earlier, so the count below covers this dialog alone.
        platform::ui::Script::clearShown();
        tecla(d.lkCanalDivulgacao, Qt::Key_Escape);
        clica(d.btnConfirmar);
        EXPECT_TRUE(d.isVisible());
        // Two copies of the message, one for Esc and one for the confirm button, show that each
        // attempt was refused separately.
        EXPECT_EQ(testsupport::mensagens(), QStringList(2, QStringLiteral("Informe o Canal de Divulgação.")));
        d.lkCanalDivulgacao->setFocus();
        tecla(d.lkCanalDivulgacao, Qt::Key_Down);
        // The first Down reaches JORNAL (5) and the second RADIO (6), so the result of 6 shows
        // that the dialog returns the highlighted channel and not simply the first.
        tecla(d.lkCanalDivulgacao, Qt::Key_Down);
        clica(d.btnConfirmar);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.canal, 6);
    }
    {
        // Optional: Esc leaves without a channel.
        TfrmSelecionaCanalDivulgacao d(-140);
        d.show();
        QApplication::processEvents();
        platform::ui::Script::clearShown();
        // Selects a channel before Esc, so the 0 checked below shows that leaving this way
        // discards a choice already made.
        tecla(d.lkCanalDivulgacao, Qt::Key_Down);
        tecla(d.lkCanalDivulgacao, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.canal, 0);
        EXPECT_TRUE(testsupport::mensagens().isEmpty());
    }
}

}  // namespace
