/*
 * Drives the person register as a user would, clicking buttons found by object name, and checks
 * what comes out: addresses handed to the desktop, messages shown, and rows read back through a
 * second database attachment. The people are inserted and committed once for the suite. SetUp
 * gives each test new data modules, a main window and desktop hooks that record instead of opening
 * anything. Tests reach a person through abrePessoa, which empties the recorded addresses and
 * messages last, so later assertions see just the test's own clicks. Several tests then move the
 * open register to another person to check that the buttons follow the current record.
 */
#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "people/UnConsultaCNPJ.h"
#include "people/UnDocumentosPessoa.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastroPessoas.h"
#include "people/forms/UnDialogosPessoa.h"
#include "people/forms/UnInformacoesEmpresa.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/FakeWebServer.h"
#include "shared/UnProgresso.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QApplication>
#include <QTabWidget>
#include <QClipboard>
#include <gtest/gtest.h>

#include <memory>

using platform::db::DataSetState;

namespace {

// Persons: 51 our company (CNPJ, no billing address), 52 a company
// without CNPJ, 53 a client (CPF) whose delivery address has no
// coordinates, 54 a client whose delivery address has them.
class ConsultasPessoa : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("consultas-pessoa"); }

    // Tests address these rows by fixed ID. The links in TAB_PARAMETRO cover three situations:
    // plain web links, one with a <cnpj> placeholder (person 51 turns it into a path with
    // 11222333000181), and two with other schemes that must be refused.
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'SAO PAULO', 2)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'CAMPINAS', 'SP')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF) "
            "values (51, '51', 'J', 'Nossa Propria Ltda', 'PROPRIA', 'S', '11222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) "
            "values (52, '52', 'J', 'Padaria Sem Numero', 'PADARIA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, NO_CNPJ_CPF) "
            "values (53, '53', 'F', 'Ana Sem Mapa', 'ANA', 'S', '11144477735')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) "
            "values (54, '54', 'F', 'Beto Com Mapa', 'BETO', 'S')",
            // A number stored before it was checked: its last digit is wrong.
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, NO_CNPJ_CPF) "
            "values (55, '55', 'J', 'Numero Errado Ltda', 'ERRADO', 'S', '11222333000182')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA) "
            "values (531, 53, '13000000', 1, 'RUA A', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA, "
            "NO_LATITUDE_MAP) values (541, 54, '13000000', 1, 'RUA B', 'S', -22.9)",
            "update TAB_PARAMETRO set NM_LINK_CONSULTA_CPF = 'https://cpf.exemplo.br/consulta', "
            "NM_LINK_CONSULTA_CNPJ = 'https://cnpj.exemplo.br/<cnpj>/ver', "
            "NM_LINK_CONSULTA_IE = 'javascript:alert(1)', "
            "NM_LINK_CONSULTA_SUFRAMA = 'http://suframa.exemplo.br/', "
            "NM_LINK_CONSULTA_CCC = 'file:///etc/passwd', "
            "NM_LINK_CONSULTA_SIMEI = 'https://simei.exemplo.br/'",
        });
        // Other attachments see committed rows only, so without this the helper um() would not
        // find the people.
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installPeopleForms();
        // The data modules are global raw pointers owned by the fixture. This one has to exist
        // before InstalaRegrasPessoa, which receives it dereferenced.
        DmDezeridi = new TDmDezeridi;
        people::InstalaRegrasPessoa(*DmDezeridi);
        dmLookUp = new TdmLookUp;
        // Returning true reports the address as opened. Addresses are appended, so order and
        // repeats can be checked, while a copied text replaces the previous one. Both lambdas
        // capture this fixture, so they must not outlive it.
        shared::setDesktopHooks({[this](const QUrl& u) {
                                     abertas << u.toString();
                                     return true;
                                 },
                                 [this](const QString& t) { copiado = t; }});
        mostra();
        mw->grupousuario = -1;
    }
    // The base is torn down first, while both data modules still exist. Hooks, settings and the
    // registry address are process-wide, so they are reset here to keep one test's values out of
    // the next.
    void TearDown() override
    {
        ScreenSuite::TearDown();
        // Drops the lambdas that hold this fixture's address.
        shared::setDesktopHooks({});
        shared::clearSettingValues();
        people::setCompanyRegistryAddress(QString());
        delete dmLookUp;
        // Cleared after the delete so that the global does not keep pointing at freed memory.
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
    // Opens the register on the given person's record page. Returns null if the screen that opened
    // is of another class, which is why callers assert on the result. An ID that is not found is
    // recorded as a failure, but the screen is still returned.
    TfrmCadastroPessoas* abrePessoa(int id)
    {
        auto* tela = qobject_cast<TfrmCadastroPessoas*>(abre(QStringLiteral("TfrmCadastroPessoas"), "ULT50"));
        if (!tela)
            return nullptr;
        // Fetching the whole set first means the locate does not depend on how far down the list
        // the person is.
        tela->dsPadrao->dataSet()->fetchAll();
        EXPECT_TRUE(tela->dsPadrao->dataSet()->locate(QStringLiteral("ID_PESSOA"), id));
        tela->ExibeFicha();
        // Done after the screen is open and positioned, so anything shown or opened on the way
        // does not count against the test.
        platform::ui::Script::clearShown();
        abertas.clear();
        return tela;
    }
    // findChild matches type and name together, so a tool button must be asked for as
    // botao<QToolButton>; the default finds push buttons. A wrong name is reported with the name
    // itself, and null is returned.
    template <class B = QPushButton>
    static B* botao(QWidget* tela, const char* nome)
    {
        auto* b = tela->findChild<B*>(QLatin1String(nome));
        EXPECT_NE(b, nullptr) << nome;
        return b;
    }
    // Reads through another attachment, so a value found here was really committed and is not just
    // pending in the screen's transaction.
    static QString um(const QString& sql)
    {
        return testsupport::readFromSecondAttachment(testsupport::DatabaseSuite::databasePath(), sql);
    }

    // Addresses in the order they were opened, emptied by abrePessoa.
    QStringList abertas;
    // The last text copied. abrePessoa leaves it alone; it starts empty because googletest builds
    // a new fixture object for each test.
    QString copiado;
};

// Each consultation button opens its parameter's link with the person's
// document; a link that is not an http(s) address opens nothing.
TEST_F(ConsultasPessoa, ConsultationButtonsOpenOnlyWebLinks)
{
    // The refusal is this text followed by the link exactly as stored, so the two expected
    // messages below are built by appending it.
    const QString naoWeb = QStringLiteral("O link para consulta informado no cadastro de parâmetros não é um endereço "
                                          "da internet (http ou https): ");
    // Each row fills either aberta or mensagem, and the loop picks its checks by whether aberta is
    // empty.
    struct Caso {
        int pessoa;
        const char* botao;
        QString aberta;    // empty: nothing opens
        QString mensagem;  // the refusal, when nothing opens
    } casos[] = {
        {53, "btnConsultarCPF", "https://cpf.exemplo.br/consulta", {}},
        {53, "btnConsultarSuframa2", "http://suframa.exemplo.br/", {}},
        {51, "btnConsultarCNPJ", "https://cnpj.exemplo.br/11222333000181/ver", {}},
        {51, "btnConsultarSuframa", "http://suframa.exemplo.br/", {}},
        {51, "btnConsultarSimplesSIMEI", "https://simei.exemplo.br/", {}},
        {51, "btnConsultarIE", {}, naoWeb + "javascript:alert(1)"},
        {51, "btnConsultarCCC", {}, naoWeb + "file:///etc/passwd"},
    };
    // The register is opened again for each row, which also clears the records left by the
    // previous one. The trace puts the button's name into any failure.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        TfrmCadastroPessoas* tela = abrePessoa(c.pessoa);
        ASSERT_NE(tela, nullptr);
        clica(botao(tela, c.botao));
        if (c.aberta.isEmpty()) {
            EXPECT_TRUE(abertas.isEmpty()) << abertas.join(QLatin1Char(' ')).toStdString();
            // value(0) gives an empty string when nothing was shown, so a missing refusal fails
            // the comparison instead of indexing past the end.
            EXPECT_EQ(testsupport::mensagens().value(0), c.mensagem);
        } else {
            // Comparing the whole list also catches a button that opens its page twice.
            EXPECT_EQ(abertas, QStringList{c.aberta});
            EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join('|').toStdString();
        }
    }
}

// "Validar CPF" and "Validar CNPJ" tell whether the number shown is right;
// an empty number says nothing.
TEST_F(ConsultasPessoa, ValidateButtonsCheckTheNumberShown)
{
    // Persons 51 and 55 differ only in the last check digit. For 112223330001 the first check
    // digit is 8 (weighted sum 102, remainder 3, 11 - 3) and the second is 1 (sum 120, remainder
    // 10, 11 - 10), so ...81 passes and ...82 fails. Person 52 has no number, hence the empty
    // list.
    const struct {
        int pessoa;
        const char* botao;
        QStringList mensagens;
    } casos[] = {
        {53, "btnValidarCPF", {QStringLiteral("CPF correto")}},
        {51, "btnValidarCNPJ", {QStringLiteral("CNPJ OK!")}},
        {55, "btnValidarCNPJ", {QStringLiteral("Número do CNPJ incorreto !")}},
        {52, "btnValidarCNPJ", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pessoa);
        TfrmCadastroPessoas* tela = abrePessoa(c.pessoa);
        ASSERT_NE(tela, nullptr);
        clica(botao(tela, c.botao));
        EXPECT_EQ(testsupport::mensagens(), c.mensagens);
    }
    // A CPF checked as a CNPJ has the wrong length.
    TfrmCadastroPessoas* tela = abrePessoa(53);
    ASSERT_NE(tela, nullptr);
    // The same number passes as a CPF in the table above, so what fails here is its being checked
    // as a CNPJ: 11 digits instead of 14. Opening person 53 just before emptied the messages left
    // by the loop.
    EXPECT_FALSE(people::ValidaDocumentoDigitado(2, QStringLiteral("11144477735"), true));
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Número do CNPJ incorreto !")});
}

// Without a CNPJ the name goes to the company-search page.
TEST_F(ConsultasPessoa, CNPJWithoutNumberSearchesByName)
{
    // Must be set before the click that uses it; TearDown clears it again.
    shared::setSettingValue(QStringLiteral("Web/PesquisaCNPJ"), QStringLiteral("https://busca.exemplo.br/"));
    TfrmCadastroPessoas* tela = abrePessoa(52);
    ASSERT_NE(tela, nullptr);
    clica(botao(tela, "btnConsultarCNPJ"));
    // The page is opened without the name in its address. The name travels by the clipboard hook
    // instead, for the user to paste.
    EXPECT_EQ(abertas, QStringList{QStringLiteral("https://busca.exemplo.br/")});
    EXPECT_EQ(copiado, QStringLiteral("Padaria Sem Numero"));
}

// The help buttons open their tutorial pages; the agreement image opens the
// agreement's page.
TEST_F(ConsultasPessoa, HelpButtonsOpenTheirPages)
{
    // Both settings hold a bare host. The expected addresses show what is added in front: http for
    // the tutorials and https for the agreement page.
    shared::setSettingValue(QStringLiteral("Web/Tutoriais"), QStringLiteral("ajuda.exemplo.br"));
    shared::setSettingValue(QStringLiteral("Web/Confaz"), QStringLiteral("www.confaz.exemplo.br"));
    TfrmCadastroPessoas* tela = abrePessoa(51);
    ASSERT_NE(tela, nullptr);
    for (const char* nome : {"btnTutorial1", "btnTutorial12", "btnTutorial19", "btnTutorial20"})
        clica(botao<QToolButton>(tela, nome));
    clica(botao<QToolButton>(tela, "Image23"));
    // The register is opened once, so the five clicks pile up in abertas in click order. The size
    // is asserted fatally because the lines below index the list.
    ASSERT_EQ(abertas.size(), 5) << abertas.join(' ').toStdString();
    // This one pins the complete address, host and folder included; the next three check just the
    // part that tells the pages apart.
    EXPECT_EQ(abertas[0], QStringLiteral("http://ajuda.exemplo.br/2024/11/tutorial-cadastro-de-pessoas.html?q=2a"));
    EXPECT_TRUE(abertas[1].endsWith(QStringLiteral("tutorial-cadastro-de-pessoas-i-nossa.html?q=3b")));
    EXPECT_TRUE(abertas[2].endsWith(QStringLiteral("tutorial-cadastro-de-pessoas-aba-3.html?q=4g")));
    EXPECT_TRUE(abertas[3].contains(QStringLiteral("aba-5-acoes")));
    EXPECT_EQ(abertas[4], QStringLiteral("https://www.confaz.exemplo.br/legislacao/convenios/2017/CV052_17"));
}

// The own company's buttons serve only an own company; the transmitter
// settings need a billing address; the substitute registrations keep their
// count on the documentation page.
TEST_F(ConsultasPessoa, OwnCompanyButtons)
{
    // Person 53 is a client without the CT_EMPRESA mark, so the three buttons must be disabled.
    TfrmCadastroPessoas* tela = abrePessoa(53);
    ASSERT_NE(tela, nullptr);
    for (const char* nome : {"btnConfigUninfe", "btnInformacoesSPED", "btnInscricaoEstadualST"})
        EXPECT_FALSE(botao(tela, nome)->isEnabled()) << nome;
    // The register stays open and just moves to person 51: the buttons have to follow the current
    // record, not the one the screen was opened on.
    ASSERT_TRUE(tela->dsPadrao->dataSet()->locate(QStringLiteral("ID_PESSOA"), 51));
    for (const char* nome : {"btnConfigUninfe", "btnInformacoesSPED", "btnInscricaoEstadualST"})
        EXPECT_TRUE(botao(tela, nome)->isEnabled()) << nome;

    platform::ui::Script::clearShown();
    clica(botao(tela, "btnConfigUninfe"));
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe o Endereço de Faturamento da Zodurad")});
    // Person 51 starts without a billing address, which is what the refusal above is about.
    // ST_FATURA = 'S' marks this new address as one.
    testsupport::execute({"insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, "
                          "ST_FATURA) values (511, 51, '13000000', 1, 'RUA C', 'S')"});
    // Commits the address but keeps the transaction context, so the open register's dataset can go
    // on being used.
    shared::mainConnection().IBTransaction.commitRetaining();
    platform::ui::Script::clearShown();
    clica(botao(tela, "btnConfigUninfe"));
    // A different message from the same button shows that the address check was passed.
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema.")});

    auto* contador = tela->findChild<QLabel*>(QStringLiteral("lblQtdeInscricoesST"));
    ASSERT_NE(contador, nullptr);
    // The seed data holds no substitute registration, so the count starts at 0 and each change
    // below can be followed: 1 after the form, 2 after the direct insert.
    EXPECT_EQ(contador->text(), QStringLiteral("0"));
    clica(botao(tela, "btnInscricaoEstadualST"));
    auto* ie = mw->findChild<TfrmCadastroInscricaoEstadualEmpresa*>();
    ASSERT_NE(ie, nullptr);
    // The form must have taken the company from the register's current record, not from the person
    // it was opened on (53).
    EXPECT_EQ(ie->iidEmpresa, 51);
    clica(ie->btnIncluir);
    QTest::keyClicks(ie->edtInscricao, QStringLiteral("123456789"));
    clica(ie->btnSalvar);
    ie->close();
    testsupport::liberaFechadas();
    // The label is read once the form has been closed, without touching the register, so closing
    // the form is enough to refresh the count.
    EXPECT_EQ(contador->text(), QStringLiteral("1"));

    // One kept meanwhile from elsewhere: entering the legal-entity page counts again.
    testsupport::execute({"insert into TAB_IE_ST (ID_IE_ST, ID_NOSSA_EMPRESA, SG_ESTADO, NO_IE) values (5190, 51, 'RJ', '99999999')"});
    shared::mainConnection().IBTransaction.commitRetaining();
    // isVisible() is true only when the ancestors are shown as well, so the main window must be on
    // screen for the visibility check below.
    mw->show();
    TfrmCadastroPessoas::Grupo* pj = tela->grupo(QStringLiteral("Documentação PJ"));
    ASSERT_NE(pj, nullptr);
    // Goes to the first tab beforehand so that picking the group's tab is a real change;
    // QTabWidget signals nothing when the index stays the same.
    tela->pc->setCurrentIndex(0);
    QApplication::processEvents();
    // Finds the tab by the page it contains, so the test does not depend on the order of the tabs.
    for (int i = 0; i < tela->pc->count(); ++i)
        if (tela->pc->widget(i)->isAncestorOf(pj->pagina))
            tela->pc->setCurrentIndex(i);
    clica(tela->findChild<QToolButton*>(QStringLiteral("btn(2A) Documentação")));
    QApplication::processEvents();
    ASSERT_TRUE(pj->conteudo->isVisible());
    // One registration from the form plus row 5190, which the screen was not told about: reaching
    // 2 requires a new count from the database.
    EXPECT_EQ(contador->text(), QStringLiteral("2"));
    EXPECT_EQ(tela->ckNossaEmpresa->toolTip(), QStringLiteral("Habilitar/Desabilitar a Nossa Zodurad pela aba 5 Ações"));

    clica(botao(tela, "btnInformacoesSPED"));
    auto* efd = mw->findChild<TfrmInformacoesPessoaSPEDFiscal*>();
    ASSERT_NE(efd, nullptr);
    EXPECT_EQ(efd->iidNossaEmpresa, 51);
}

// "6. Sintegra" writes into the register's person, which the register's
// Salvar stores; the next opening shows it.
TEST_F(ConsultasPessoa, SintegraTabSavedWithThePerson)
{
    TfrmCadastroPessoas* tela = abrePessoa(51);
    ASSERT_NE(tela, nullptr);
    // Saving takes two steps: the form's own save writes into the register's dataset, and the main
    // window's save posts that record. The states checked below, Edit and then Browse, mark the
    // two.
    clica(botao(tela, "btnInformacoesSPED"));
    auto* efd = mw->findChild<TfrmInformacoesPessoaSPEDFiscal*>();
    ASSERT_NE(efd, nullptr);
    ASSERT_NE(efd->edtPessoaSintegra, nullptr);
    EXPECT_TRUE(efd->edtPessoaSintegra->text().isEmpty());
    QTest::keyClicks(efd->edtPessoaSintegra, QStringLiteral("Carla Contadora"));
    QTest::keyClicks(efd->edtFoneSintegra, QStringLiteral("1933334444"));
    clica(efd->btnSalvar);
    // Releases the closed form, so that the later findChild for the same class finds the new
    // window and not this one.
    testsupport::liberaFechadas();
    auto& ds = *tela->dsPadrao->dataSet();
    // Edit shows that the values are pending in the person's record and not yet posted.
    EXPECT_EQ(ds.state(), DataSetState::Edit);
    clica(mw->bttSalvar);
    EXPECT_EQ(ds.state(), DataSetState::Browse) << testsupport::mensagens().join('|').toStdString();
    // Joining with || gives null if either column is null, so one comparison covers both fields.
    EXPECT_EQ(um(QStringLiteral("select NM_PESSOA_SINTEGRA || '/' || DS_FONE_SINTEGRA from CAD_PESSOA "
                                "where ID_PESSOA = 51")),
              QStringLiteral("Carla Contadora/1933334444"));

    // The second form must fill its edits from the saved person, since the first one and its edits
    // are gone.
    clica(botao(tela, "btnInformacoesSPED"));
    auto* outra = mw->findChild<TfrmInformacoesPessoaSPEDFiscal*>();
    ASSERT_NE(outra, nullptr);
    EXPECT_EQ(outra->edtPessoaSintegra->text(), QStringLiteral("Carla Contadora"));
    EXPECT_EQ(outra->edtFoneSintegra->text(), QStringLiteral("1933334444"));
    clica(outra->btnCancelar);
}

// The field-service buttons: no request without coordinates; a request
// marks the code 0 and a second one only repeats the wait; once the outside
// process wrote the client's code the consultation opens its page there.
TEST_F(ConsultasPessoa, FieldServiceButtons)
{
    // A local server stands for the outside site and answers the client page for code 777. It
    // lives until the test ends, so it can still be asked in the last lines.
    testsupport::FakeWebServer servidor;
    servidor.set(QStringLiteral("/gerenciarClientes/cliente/777"), 200, "cliente 777");
    // The setting ends with a slash, yet the address expected further down has a single one before
    // the path.
    shared::setSettingValue(QStringLiteral("AtendimentoExterno/Site"), servidor.base() + QStringLiteral("/"));

    TfrmCadastroPessoas* tela = abrePessoa(53);
    ASSERT_NE(tela, nullptr);
    clica(botao(tela, "btnIncluirSistemaAuvo"));
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Para fazer a inclusão no Sistema Auvo é necessário que sejam informadas as "
                                         "coordenadas GPS (latitude e Longitude) do endereço de entrega.")});
    // Turns a null code into -99, which tells "never requested" apart from 0, the mark of a
    // request, and from an empty result.
    EXPECT_EQ(um(QStringLiteral("select coalesce(CD_INTERNO_AUVO, -99) from CAD_PESSOA where ID_PESSOA = 53")),
              QStringLiteral("-99"));

    // Person 54 has a latitude on the delivery address, so the same button now gets past the
    // coordinates check.
    ASSERT_TRUE(tela->dsPadrao->dataSet()->locate(QStringLiteral("ID_PESSOA"), 54));
    auto* externo = tela->findChild<QLineEdit*>(QStringLiteral("edtCodigoExternoAuvo"));
    ASSERT_NE(externo, nullptr);
    EXPECT_EQ(externo->text(), QStringLiteral("54"));
    platform::ui::Script::clearShown();
    clica(botao(tela, "btnIncluirSistemaAuvo"));
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Este cliente será incluído automaticamente no Sistema Auvo. Aguarde alguns "
                                         "instantes e clique no botão para consultar.")});
    // The request is checked twice: here as committed in the database, and next in the open
    // register, which must show it without being reopened.
    EXPECT_EQ(um(QStringLiteral("select CD_INTERNO_AUVO from CAD_PESSOA where ID_PESSOA = 54")), QStringLiteral("0"));
    EXPECT_EQ(tela->dsPadrao->dataSet()->fieldValue(QStringLiteral("CD_INTERNO_AUVO")).toString(), QStringLiteral("0"))
        << "the register shows the request";

    platform::ui::Script::clearShown();
    // The code is now 0, so this click has to recognise the pending request and answer with the
    // other message.
    clica(botao(tela, "btnIncluirSistemaAuvo"));
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Este cliente já está sendo incluído no Sistema Auvo. Aguarde alguns "
                                         "instantes e clique no botão para consultar.")});

    // The outside process includes the client meanwhile.
    naOutraEstacao(QStringLiteral("update CAD_PESSOA set CD_INTERNO_AUVO = 777 where ID_PESSOA = 54"));
    platform::ui::Script::clearShown();
    abertas.clear();
    // The test does not refresh the register after the change made elsewhere, so the button itself
    // has to come up with 777.
    clica(botao(tela, "btnConsultarSistemaAuvo"));
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join('|').toStdString();
    ASSERT_EQ(abertas, QStringList{servidor.base() + QStringLiteral("/gerenciarClientes/cliente/777")});
    // Makes a real request to the local server, whose list of asked paths confirms it on the next
    // line. The fatal comparison above guarantees that abertas[0] exists.
    EXPECT_TRUE(VerificaURLAcessivel(abertas[0]));
    EXPECT_TRUE(servidor.asked().contains(QStringLiteral("/gerenciarClientes/cliente/777")));
}

// Quick registration from the register: the company is inserted, saved
// and filled from the registry served on 127.0.0.1.
TEST_F(ConsultasPessoa, QuickRegistrationThroughTheRegister)
{
    // Only one number is set up on this server. The second half of the test relies on that to look
    // up a company the registry does not have.
    testsupport::FakeWebServer registro;
    registro.set(QStringLiteral("/cnpj/60701190000104"), 200, R"({
      "razao_social": "MERCADO DO BAIRRO LTDA",
      "estabelecimento": {
        "nome_fantasia": "MERCADINHO",
        "situacao_cadastral": "Ativa",
        "tipo_logradouro": "RUA", "logradouro": "DAS PALMEIRAS", "numero": "10", "bairro": "CENTRO",
        "cep": "13010000", "estado": {"sigla": "SP"}, "cidade": {"nome": "Campinas", "ibge_id": 3509502},
        "inscricoes_estaduais": []
      }
    })");
    people::setCompanyRegistryAddress(registro.base());

    TfrmCadastroPessoas* tela = abrePessoa(53);
    ASSERT_NE(tela, nullptr);
    clica(tela->btnInclusaoRapidaPessoa);
    auto* rapido = mw->findChild<TfrmCadastroRapidoPessoa*>();
    ASSERT_NE(rapido, nullptr);
    // Typed with punctuation on purpose: the path asked from the registry and the stored number
    // must both be the bare digits 60701190000104.
    QTest::keyClicks(rapido->edtCNPJCPF, QStringLiteral("60.701.190/0001-04"));
    // Both boxes are set explicitly, so the test does not depend on how the form initialises them.
    rapido->chkCliente->setChecked(true);
    rapido->chkVerMapa->setChecked(false);
    platform::ui::Script::clearShown();
    clica(rapido->btnIncluirPessoa);
    testsupport::liberaFechadas();
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join('|').toStdString();
    EXPECT_TRUE(registro.asked().contains(QStringLiteral("/cnpj/60701190000104")));

    auto& ds = *tela->dsPadrao->dataSet();
    // The register must end up on the new person with nothing pending, since the following lines
    // read the current record.
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    EXPECT_EQ(ds.fieldValue(QStringLiteral("NO_CNPJ_CPF")).toString().trimmed(), QStringLiteral("60701190000104"));
    // The ID is given when the person is inserted, so it is taken from the register and then used
    // to read the same row through the second attachment.
    const QString id = ds.fieldValue(QStringLiteral("ID_PESSOA")).toString();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(um(QStringLiteral("select TP_PESSOA || '/' || CT_CLIENTE || '/' || NM_PESSOA from CAD_PESSOA "
                                "where ID_PESSOA = ") + id),
              QStringLiteral("J/S/MERCADO DO BAIRRO LTDA"));
    EXPECT_EQ(ds.fieldValue(QStringLiteral("NM_PESSOA")).toString(), QStringLiteral("MERCADO DO BAIRRO LTDA"))
        << "the register shows the registry's name";

    // A company the registry does not know: the person keeps the provisional
    // name from the clipboard; the lookup ran in the general progress window,
    // closed at the end; the register's name edit has the focus.
    struct Progresso : shared::ProgressDisplay {
        // Records the calls in order, with setUp reduced to its title and range, as in "Capturando
        // dados da empresa... 1-2".
        QStringList passos;
        void show() override { passos << QStringLiteral("show"); }
        void setUp(const QString&, const QString& title, const QString&, int minimum, int maximum) override
        {
            passos << QStringLiteral("%1 %2-%3").arg(title).arg(minimum).arg(maximum);
        }
        void step() override { passos << QStringLiteral("step"); }
        void close() override { passos << QStringLiteral("close"); }
    } progresso;
    // Registered by the address of a local object, so it has to be unregistered before that object
    // goes out of scope.
    shared::setProgressDisplay(shared::ProgressKind::General, &progresso);
    // Unregisters the display however the test ends, including the early return of a failed
    // ASSERT. It is declared after progresso, so it is destroyed first, while the display still
    // exists.
    struct Solta {
        ~Solta() { shared::setProgressDisplay(shared::ProgressKind::General, nullptr); }
    } solta;
    // 62 characters long, while the stored name is expected to be the first 50, which end exactly
    // after "Bebidas". The local name hides the fixture's member here, and the text goes to the
    // real clipboard, not through the hook.
    const QString copiado = QStringLiteral("Padaria Pao Quente Comercio de Alimentos e Bebidas Limitada ME");
    QApplication::clipboard()->setText(copiado);
    mw->show();
    // focusWidget() answers only for the active window, so the focus check at the end needs the
    // main window shown and activated.
    QApplication::setActiveWindow(mw.get());
    clica(tela->btnInclusaoRapidaPessoa);
    rapido = mw->findChild<TfrmCadastroRapidoPessoa*>();
    ASSERT_NE(rapido, nullptr);
    rapido->edtCNPJCPF->setText(QStringLiteral("11444777000161"));
    rapido->chkCliente->setChecked(true);
    rapido->chkVerMapa->setChecked(false);
    platform::ui::Script::clearShown();
    clica(rapido->btnIncluirPessoa);
    testsupport::liberaFechadas();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Não foi possível capturar os dados com este CNPJ.")});
    // The person is kept although the lookup failed, and is found by its number because the
    // register's ID is not known beforehand.
    EXPECT_EQ(um(QStringLiteral("select NM_PESSOA from CAD_PESSOA where NO_CNPJ_CPF = '11444777000161'")), copiado.left(50));
    // The exact list matters: the window is closed after a failed lookup too, and no step is
    // reported in between.
    EXPECT_EQ(progresso.passos, (QStringList{QStringLiteral("show"), QStringLiteral("Capturando dados da empresa... 1-2"),
                                             QStringLiteral("close")}));
    EXPECT_EQ(QApplication::focusWidget(), tela->DBEdit2);
}

}  // namespace
