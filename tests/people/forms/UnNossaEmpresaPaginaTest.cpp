/*
 * Tests the page of the person register that holds our own company's fiscal settings, through the
 * form and a database. The fixture commits its seed rows once for the suite, and before each test
 * it builds the data modules and installs the person rules. abrePessoa() opens the register on one
 * person, the helpers click, type and choose as a user would, and um() reads the stored row
 * through a second connection. The tests share the two seeded persons, so what one test saves is
 * still there for the next.
 */
#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

// Serves as the key of tela->grupo() and as a part of object names: a field is called group, bar,
// column, and the page's button is "btn" plus this text. It must match the form letter for letter,
// or the lookups find nothing.
const QString kGrupo = QStringLiteral("(3E) Nossa empresa");

// Persons: 61 our company, 62 a client (not our company). Option rows of
// the tax-regime lists the page offers.
class NossaEmpresaPagina : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("nossa-empresa"); }

    // Runs once for the suite. The option rows use "update or insert", which matches on the
    // primary key, so rows the database already has are overwritten; the persons are plain inserts
    // and need ids 61 and 62 to be free. Person 61 has CT_EMPRESA 'S' and person 62 only
    // CT_CLIENTE, which decides whether the page is covered.
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)"
            " values (-158, 57, '1', 'Simples Nacional')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)"
            " values (-160, 57, '3', 'Regime Normal')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)"
            " values (-9901, 99, '2', 'Apuracao pelo SN')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF) "
            "values (61, '61', 'J', 'Nossa Industria Ltda', 'INDUSTRIA', 'S', '11222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) "
            "values (62, '62', 'F', 'Cliente Comum', 'COMUM', 'S')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installPeopleForms();
        DmDezeridi = new TDmDezeridi;
        people::InstalaRegrasPessoa(*DmDezeridi);
        dmLookUp = new TdmLookUp;
        // Replaces the desktop for the test: opening a link reports success and does nothing else,
        // and a text copied to the clipboard lands in copiado. The second hook captures this
        // fixture, so TearDown() has to take it out before the fixture dies.
        shared::setDesktopHooks({[](const QUrl&) { return true; }, [this](const QString& t) { copiado = t; }});
        mostra();
        mw->grupousuario = -1;
    }
    // Runs the base clean-up while the data modules still exist, then drops the hooks and deletes
    // the modules in the reverse order of their creation. The pointers are cleared so they do not
    // keep a deleted module's address.
    void TearDown() override
    {
        ScreenSuite::TearDown();
        shared::setDesktopHooks({});
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
    // Returns nullptr if the form could not be opened, so callers assert on the result. A person
    // not found only records a failure, because a gtest ASSERT cannot be used in a function that
    // returns a value.
    TfrmCadastroPessoas* abrePessoa(int id)
    {
        auto* tela = qobject_cast<TfrmCadastroPessoas*>(abre(QStringLiteral("TfrmCadastroPessoas"), "ULT50"));
        if (!tela)
            return nullptr;
        tela->dsPadrao->dataSet()->fetchAll();
        EXPECT_TRUE(tela->dsPadrao->dataSet()->locate(QStringLiteral("ID_PESSOA"), id));
        tela->ExibeFicha();
        platform::ui::Script::clearShown();
        return tela;
    }
    template <class W>
    static W* campo(QWidget* tela, const char* nome)
    {
        auto* w = tela->findChild<W*>(kGrupo + QLatin1Char('|') + QLatin1String(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // Shows the page "(3E)" as the user does: page 3, then its group button.
    static void mostraPagina(TfrmCadastroPessoas* tela)
    {
        tela->pc->setCurrentIndex(3);
        auto* botao = tela->findChild<QToolButton*>(QStringLiteral("btn") + kGrupo);
        ASSERT_NE(botao, nullptr);
        botao->click();
    }
    // The page stacks two widgets and shows one at a time: the cover (painel) or the fields. The
    // cast is unchecked and relies on the page having a stacked layout.
    static bool coberta(TfrmCadastroPessoas* tela)
    {
        TfrmCadastroPessoas::Grupo* g = tela->grupo(kGrupo);
        return static_cast<QStackedLayout*>(g->pagina->layout())->currentWidget() == g->painel;
    }
    // Sends key presses, with the old text selected so the first key replaces it. The Tab leaves
    // the field; editingFinished is also emitted by hand, so the check made on leaving runs even
    // where the Tab moves no focus.
    static void digita(QLineEdit* ed, const QString& texto)
    {
        ed->setFocus();
        ed->selectAll();
        QTest::keyClicks(ed, texto);
        QTest::keyClick(ed, Qt::Key_Tab);
        Q_EMIT ed->editingFinished();
    }
    // Chooses by the key stored in the item, not by its text. setCurrentIndex() does not emit
    // activated, which Qt sends for a user's choice, so it is emitted here. A key missing from the
    // list gives -1 and stops this helper before it changes the combo.
    static void escolhe(QComboBox* combo, int chave)
    {
        const int i = combo->findData(chave);
        ASSERT_GE(i, 0) << chave;
        combo->setCurrentIndex(i);
        Q_EMIT combo->activated(i);
    }
    // Runs the query on a second attachment. That one does not see what the form has posted but
    // not committed, so a match proves that the save was committed.
    static QString um(const QString& sql)
    {
        return testsupport::readFromSecondAttachment(testsupport::DatabaseSuite::databasePath(), sql);
    }

    QString copiado;
};

// The page's captions, hints and units are the ones the users know.
TEST_F(NossaEmpresaPagina, FieldsAndCaptions)
{
    TfrmCadastroPessoas* tela = abrePessoa(61);
    ASSERT_NE(tela, nullptr);
    QWidget* pagina = tela->grupo(kGrupo)->conteudo;
    QStringList textos;
    for (QLabel* l : pagina->findChildren<QLabel*>())
        textos << l->text();
    // The match is on the full text, so the spaces at both ends of the third caption and the
    // non-breaking space before "Nacional:" count.
    for (const char* t :
         {"Opções para Emissão de Documentos Fiscais", "Próximo NSU:", " Tributos Recolhidos pela Zodurad ",
          "Informações Comerciais", "Opções para NF-e (Comércio)", "Opções para NFS-e (Serviços)",
          "CNPJ ou CPF autorizado a acessar o XML da NF-e:", "Regime Especial Municipal:",
          "Regime Especial\u00a0Nacional:", "Situação Simples Nacional:", "Mensagem para Fisco:",
          "Código da Zodurad no Sistema Contábil:", "%", "% (p/ CSOSN 101)"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    const struct {
        const char* campo;
        const char* texto;
    } caixas[] = {
        {"ST_EMITENTE_NFE", "Zodurad Emitente de NF-e"},   {"ST_EMITENTE_NFSE", "Zodurad Emitente de NFS-e"},
        {"ST_EMITENTE_MDFE", "Zodurad Emitente de MDF-e"}, {"ST_EMITENTE_CTE", "Zodurad Emitente de CT-e"},
        {"ST_EMISSOR_NACIONAL_NFSE", "Emissor Nacional de NFS-e"}, {"CT_TRIBUTACAO_ICMS", "ICMS"},
        {"CT_TRIBUTACAO_IPI", "IPI"}, {"ST_CLAU_23_CONV_52_2017", "Cláusula 23 do Convênio ICMS 52/2017"},
        {"ST_REGIME_TRIBUT_SIMPLES_HIBRID", "Simples Híbrido"},
    };
    for (const auto& c : caixas) {
        auto* ck = campo<QCheckBox>(tela, c.campo);
        ASSERT_NE(ck, nullptr) << c.campo;
        EXPECT_EQ(ck->text(), QString::fromUtf8(c.texto)) << c.campo;
    }
    EXPECT_EQ(campo<QLineEdit>(tela, "NO_PROXIMO_NSU")->toolTip(), QStringLiteral("Número Sequencial Único"));
    EXPECT_EQ(campo<QCheckBox>(tela, "ST_CLAU_23_CONV_52_2017")->toolTip(),
              QStringLiteral("Indica se a empresa atende às condições desta cláusula"));
    EXPECT_EQ(tela->grupo(kGrupo)->btnAlterar->text(), QStringLiteral("Alterar Dados da Nossa Zodurad"));
    EXPECT_NE(pagina->findChild<QPushButton*>(QStringLiteral("btnConfigUninfe")), nullptr);
    EXPECT_NE(pagina->findChild<QPushButton*>(QStringLiteral("btnInformacoesSPED")), nullptr);
    // A new database offers the municipal special regimes the service
    // invoice states.
    auto* regime = campo<QComboBox>(tela, "ID_REGIME_ESPECIAL_TRIBUTACAO");
    ASSERT_NE(regime, nullptr);
    QStringList regimes;
    for (int i = 0; i < regime->count(); ++i)
        regimes << regime->itemText(i);
    // filter() looks for a part of the text, so an item may carry more than the name. Exactly one
    // hit is wanted: none means the regime is missing, two that it is listed twice.
    for (const char* r : {"Microempresa Municipal", "Estimativa", "Sociedade de Profissionais", "Cooperativa",
                          "Microempresário Individual (MEI)", "Microempresário e Empresa de Pequeno Porte (ME EPP)"})
        EXPECT_EQ(regimes.filter(QString::fromUtf8(r)).size(), 1) << r << " in " << regimes.join('|').toStdString();
}

// Locked until "Alterar Dados da Nossa Zodurad"; what is typed then is saved
// by Salvar and shown again after a refresh.
TEST_F(NossaEmpresaPagina, TypedSavedAndReadBack)
{
    TfrmCadastroPessoas* tela = abrePessoa(61);
    ASSERT_NE(tela, nullptr);
    mostraPagina(tela);
    EXPECT_FALSE(coberta(tela));
    auto* nsu = campo<QLineEdit>(tela, "NO_PROXIMO_NSU");
    auto* memo = campo<QPlainTextEdit>(tela, "TX_MSG_FISCO");
    ASSERT_TRUE(nsu && memo);
    EXPECT_TRUE(nsu->isReadOnly()) << "locked";
    EXPECT_EQ(memo->focusPolicy(), Qt::NoFocus) << "locked";

    clica(tela->grupo(kGrupo)->btnAlterar);
    EXPECT_FALSE(nsu->isReadOnly());
    digita(nsu, QStringLiteral("4521"));
    campo<QCheckBox>(tela, "ST_EMITENTE_NFE")->click();
    campo<QCheckBox>(tela, "CT_TRIBUTACAO_IPI")->click();
    campo<QCheckBox>(tela, "ST_CLAU_23_CONV_52_2017")->click();
    digita(campo<QLineEdit>(tela, "NO_CNPJ_CPF_XML_NFE"), QStringLiteral("11444777000161"));
    // The provider's municipal indicator the national DPS sends.
    digita(campo<QLineEdit>(tela, "NO_INDICADOR_MUNICIPAL_NFSE"), QStringLiteral("123456"));
    digita(campo<QLineEdit>(tela, "PO_INADIMPLENCIA_VENDAS"), QStringLiteral("2,5"));
    digita(campo<QLineEdit>(tela, "PO_CREDITO_ICMS"), QStringLiteral("1,25"));
    // SetUpTestSuite() adds -158 and -9901. It does not add -74001, so that choice has to come
    // with the database itself.
    escolhe(campo<QComboBox>(tela, "ID_REGIME_TRIBUTARIO"), -158);
    escolhe(campo<QComboBox>(tela, "ID_REGIME_ESPECIAL_TRIBUTACAO"), -74001);
    escolhe(campo<QComboBox>(tela, "ID_REGIME_APUR_TRIBUT_SIMP_NAC"), -9901);
    // digita() takes a line edit, and its closing Tab would go into a plain text edit as a
    // character. The memo is left when the next digita() moves the focus.
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("Linha um"));
    digita(campo<QLineEdit>(tela, "CD_EMPRESA_SISTEMA_CONTABIL"), QStringLiteral("EMP-7"));
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join('|').toStdString();

    auto& ds = *tela->dsPadrao->dataSet();
    EXPECT_EQ(ds.state(), DataSetState::Edit);
    clica(mw->bttSalvar);
    EXPECT_EQ(ds.state(), DataSetState::Browse) << testsupport::mensagens().join('|').toStdString();
    // One string compares the whole row at once. In SQL a null makes the whole concatenation null,
    // so a single column left unsaved fails the test. The three clicked boxes give "SSS", and the
    // percentages typed as "2,5" and "1,25" come back with two decimals as 2.50 and 1.25.
    EXPECT_EQ(um(QStringLiteral(
                  "select NO_PROXIMO_NSU || '/' || ST_EMITENTE_NFE || CT_TRIBUTACAO_IPI || ST_CLAU_23_CONV_52_2017 || '/' "
                  "|| NO_CNPJ_CPF_XML_NFE || '/' || PO_INADIMPLENCIA_VENDAS || '/' || PO_CREDITO_ICMS || '/' "
                  "|| ID_REGIME_TRIBUTARIO || '/' || ID_REGIME_ESPECIAL_TRIBUTACAO || '/' "
                  "|| ID_REGIME_APUR_TRIBUT_SIMP_NAC || '/' || TX_MSG_FISCO || '/' || CD_EMPRESA_SISTEMA_CONTABIL || '/' "
                  "|| NO_INDICADOR_MUNICIPAL_NFSE from CAD_PESSOA where ID_PESSOA = 61")),
              QStringLiteral("4521/SSS/11444777000161/2.50/1.25/-158/-74001/-9901/Linha um/EMP-7/123456"));

    clica(mw->bttAtualiza);
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_PESSOA"), 61));
    EXPECT_EQ(nsu->text(), QStringLiteral("4521"));
    EXPECT_TRUE(campo<QCheckBox>(tela, "ST_EMITENTE_NFE")->isChecked());
    EXPECT_FALSE(campo<QCheckBox>(tela, "ST_EMITENTE_NFSE")->isChecked());
    EXPECT_EQ(campo<QComboBox>(tela, "ID_REGIME_TRIBUTARIO")->currentData().toInt(), -158);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Linha um"));
    EXPECT_TRUE(nsu->isReadOnly()) << "locked again after the save";
}

// The number authorised to the XML is checked as a CNPJ as the user leaves
// it: a wrong one is refused and cleared, and nothing of it is saved.
TEST_F(NossaEmpresaPagina, AuthorisedXmlNumberIsChecked)
{
    TfrmCadastroPessoas* tela = abrePessoa(61);
    ASSERT_NE(tela, nullptr);
    mostraPagina(tela);
    clica(tela->grupo(kGrupo)->btnAlterar);
    auto* xml = campo<QLineEdit>(tela, "NO_CNPJ_CPF_XML_NFE");
    // The check digits of 114447770001 are 61, not 99. With the standard weights the first sum is
    // 214, which leaves 5 when divided by 11, and 11 - 5 = 6; the second is 230, which leaves 10,
    // and 11 - 10 = 1.
    digita(xml, QStringLiteral("11444777000199"));
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Número do CNPJ incorreto.")});
    EXPECT_TRUE(tela->dsPadrao->dataSet()->fieldValue(QStringLiteral("NO_CNPJ_CPF_XML_NFE")).isNull());
    EXPECT_TRUE(xml->text().isEmpty());
    // Saves after the refusal. Null is read as '-', so neither the wrong number nor a valid one
    // saved by an earlier test may remain for person 61.
    clica(mw->bttSalvar);
    EXPECT_EQ(um(QStringLiteral("select coalesce(NO_CNPJ_CPF_XML_NFE, '-') from CAD_PESSOA where ID_PESSOA = 61")),
              QStringLiteral("-"));
}

// A person outside the category sees the cover and cannot unlock the page;
// moving to our company uncovers it.
TEST_F(NossaEmpresaPagina, CoveredForPersonsOutsideTheCategory)
{
    TfrmCadastroPessoas* tela = abrePessoa(62);
    ASSERT_NE(tela, nullptr);
    mostraPagina(tela);
    EXPECT_TRUE(coberta(tela));
    EXPECT_EQ(tela->pnNossaEmpresa->property("text").toString(),
              QStringLiteral("Disponível apenas para pessoas da categoria Nossa Zodurad"));
    EXPECT_FALSE(tela->grupo(kGrupo)->btnAlterar->isEnabled());
    // The dataset is moved directly, without touching the page: the cover and the button have to
    // follow the current row by themselves.
    ASSERT_TRUE(tela->dsPadrao->dataSet()->locate(QStringLiteral("ID_PESSOA"), 61));
    EXPECT_FALSE(coberta(tela));
    EXPECT_TRUE(tela->grupo(kGrupo)->btnAlterar->isEnabled());
}

// "(4F)": the field-service code is typed only after its own button, for a
// person with an id; the outside key goes to the clipboard.
TEST_F(NossaEmpresaPagina, FieldServiceCodeButtons)
{
    TfrmCadastroPessoas* tela = abrePessoa(62);
    ASSERT_NE(tela, nullptr);
    auto* codigo = tela->findChild<QLineEdit*>(QStringLiteral("(4F) Integração|CD_INTERNO_AUVO"));
    auto* alterar = tela->findChild<QToolButton*>(QStringLiteral("btnAlterarCodigoSistemaAuvo"));
    auto* copiar = tela->findChild<QToolButton*>(QStringLiteral("btnCopiarCodigoExternoAuvo"));
    ASSERT_TRUE(codigo && alterar && copiar);
    EXPECT_EQ(alterar->toolTip(), QStringLiteral("Alterar Código Interno Auvo"));
    EXPECT_EQ(copiar->toolTip(), QStringLiteral("Copiar o código externo Auvo"));

    clica(copiar);
    EXPECT_EQ(copiado, QStringLiteral("62"));
    auto* externo = tela->findChild<QLineEdit*>(QStringLiteral("edtCodigoExternoAuvo"));
    ASSERT_NE(externo, nullptr);
    EXPECT_EQ(externo->selectedText(), QStringLiteral("62"));

    EXPECT_TRUE(codigo->isReadOnly());
    clica(alterar);
    EXPECT_FALSE(codigo->isReadOnly());
    digita(codigo, QStringLiteral("888"));
    clica(mw->bttSalvar);
    EXPECT_EQ(tela->dsPadrao->dataSet()->state(), DataSetState::Browse) << testsupport::mensagens().join('|').toStdString();
    EXPECT_EQ(um(QStringLiteral("select CD_INTERNO_AUVO from CAD_PESSOA where ID_PESSOA = 62")), QStringLiteral("888"));
    clica(mw->bttAtualiza);
    ASSERT_TRUE(tela->dsPadrao->dataSet()->locate(QStringLiteral("ID_PESSOA"), 62));
    EXPECT_EQ(codigo->text(), QStringLiteral("888"));
    EXPECT_TRUE(codigo->isReadOnly()) << "locked again";

    // A new person has no id yet: the button leaves the code as the insert
    // left it.
    clica(mw->bttIncluir);
    ASSERT_EQ(tela->dsPadrao->dataSet()->state(), DataSetState::Insert);
    // Locks the group by hand, so the click below starts from a locked field: if the field is
    // still read-only afterwards, the button did not unlock it.
    tela->Habilita(QStringLiteral("(4F) Integração"), false);
    clica(alterar);
    EXPECT_TRUE(codigo->isReadOnly());
    clica(mw->bttCancelar);
}

}  // namespace
