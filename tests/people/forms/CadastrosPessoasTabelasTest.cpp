#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastroCidades.h"
#include "people/forms/UnCadastroFonesContatos.h"
#include "people/forms/UnCadastroPessoas.h"
#include "people/forms/UnCadastrosPessoasTabelas.h"
#include "people/forms/UnFotoPessoas.h"
#include "people/forms/UnVerificaDocumentosPessoa.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "shared/UnWeb.h"
#include "shell/forms/FerramentasAdministrador.h"
#include "shell/forms/UnRegistroAlteracoesDados.h"
#include "support/Comitado.h"
#include "support/forms/ScreenSuite.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Script;

namespace {

// Persons 1 (a 49-character name, code "1"), 2 (own company "Matriz", CPF),
// 3 (code "P/1"); contacts 5 and 6 of person 1, 7 of person 2; city 10
// Campinas; state SP; country 1.
class CadastrosPessoasTabelas : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (1, '1', "
            "'Comercial de Produtos Agricolas do Oeste Paulista', 'AGRO')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF) values (2, "
            "'2', 'Matriz Ltda', 'MATRIZ', 'S', '11144477735')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (3, 'P/1', 'Carla', 'CARLA')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE) values (5, 1, 'Joao', '1111')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO) values (6, 1, 'Maria')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO) values (7, 2, 'Outro')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (10, 'Campinas', 'SP')",
            "insert into FIX_ST_ESTADO (ID_ST_ESTADO, DS_ST_ESTADO) values (2, 'Estado')",
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (1, 'Brasil', 1058)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS) values ('SP', 'Sao Paulo', 2, 1)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installPeopleForms();
        people::forms::installPeopleRegisterForms();
        shell::forms::installFerramentasAdministrador();
        DmDezeridi = new TDmDezeridi;
        people::InstalaRegrasPessoa(*DmDezeridi);
        dmLookUp = new TdmLookUp;
        shared::setDesktopHooks({[this](const QUrl& u) {
                                     abertas << u;
                                     return true;
                                 },
                                 [this](const QString& t) { copiado = t; }});
        mostra();
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        shared::setDesktopHooks({});
        shared::setPersonSearchLauncher({});
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
    template <class T>
    T* abreTela(const char* classe, const char* modo, const QString& procura = {})
    {
        mw->it_sConfiguracaoAberturaTela = QString::fromLatin1(modo);
        mw->ProcuraRegistro = procura;
        return qobject_cast<T*>(abre(QLatin1String(classe), modo));
    }
    static QString um(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QStringList textos()
    {
        QStringList out;
        for (const auto& m : Script::shown())
            out << m.text;
        return out;
    }
    static bool visivel(QWidget* w) { return w->isVisibleTo(w->parentWidget()); }
    // The person the contacts form and the photo viewer read.
    static void pessoaAtual(int id)
    {
        DataSet& p = DmDezeridi->IBQ_Pessoas;
        p.close();
        p.setSql(QStringLiteral("select * from cad_pessoa where id_pessoa = ") + QString::number(id));
        p.open();
    }

    QList<QUrl> abertas;
    QString copiado;
};

// Each small register gives a new row a key above those stored (from the
// table's generator), and refuses a row without its required name.
TEST_F(CadastrosPessoasTabelas, SmallRegistersKeysAndRequiredNames)
{
    struct Caso {
        const char* classe;
        const char* tabela;
        const char* chave;
        const char* nome;
    };
    const Caso casos[] = {
        {"TfrmCadastroPais", "TAB_PAIS", "ID_PAIS", "NM_PAIS"},
        {"TfrmRegiaoVenda", "TAB_REGIAO_VENDA", "ID_REGIAO_VENDA", "NM_REGIAO_VENDA"},
        {"TfrmTabelaSituacao", "TAB_ST_PESSOA", "ID_ST_PESSOA", "DS_ST_PESSOA"},
        {"TfrmCadastrogrupoempresa", "TAB_GRUPO_EMPRESA", "ID_GRUPO_EMPRESA", "NM_GRUPO_EMPRESA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.classe);
        const int maior = um(QStringLiteral("select coalesce(max(%1), 0) from %2").arg(QLatin1String(c.chave), QLatin1String(c.tabela))).toInt();
        auto* tela = abreTela<TfrmCadastroTabelaPessoas>(c.classe, "INC");
        ASSERT_NE(tela, nullptr);
        DataSet* ds = tela->dsPadrao->dataSet();
        ASSERT_EQ(ds->state(), DataSetState::Insert);
        // Without the name the save is refused and nothing is stored.
        Script::clearShown();
        clica(mw->bttSalvar);
        EXPECT_NE(ds->state(), DataSetState::Browse);
        EXPECT_FALSE(Script::shown().empty());
        ds->setFieldValue(QLatin1String(c.nome), QStringLiteral("Nome d'Teste"));
        clica(mw->bttSalvar);
        EXPECT_EQ(ds->state(), DataSetState::Browse);
        EXPECT_GT(um(QStringLiteral("select %1 from %2 where %3 = 'Nome d''Teste'")
                         .arg(QLatin1String(c.chave), QLatin1String(c.tabela), QLatin1String(c.nome)))
                      .toInt(),
                  maior);
        tela->close();
        testsupport::liberaFechadas();
    }
}

// "Preencher Código do IBGE" fills the state's code from its
// abbreviation, and empties it for one that is no federative unit.
TEST_F(CadastrosPessoasTabelas, StateIbgeCode)
{
    auto* tela = abreTela<TfrmCadastroEstado>("TfrmCadastroEstado", "FICHA", QStringLiteral("sg_estado,SP"));
    ASSERT_NE(tela, nullptr);
    DataSet* ds = tela->dsPadrao->dataSet();
    ASSERT_EQ(ds->fieldByName(QStringLiteral("SG_ESTADO")).asString(), QStringLiteral("SP"));
    tela->btnMesmaPessoaClick();
    EXPECT_EQ(ds->state(), DataSetState::Edit);
    EXPECT_EQ(ds->fieldByName(QStringLiteral("CD_ESTADO")).asInteger(), 35);
    ds->setFieldValue(QStringLiteral("SG_ESTADO"), QStringLiteral("ZZ"));
    tela->btnMesmaPessoaClick();
    EXPECT_TRUE(ds->fieldByName(QStringLiteral("CD_ESTADO")).isNull());
    clica(mw->bttCancelar);
    // The state types and countries are listed for the choice.
    EXPECT_GE(tela->lkTipoEstado->findText(QStringLiteral("Estado")), 1);
    EXPECT_GE(tela->lkPais->findText(QStringLiteral("Brasil")), 1);
}

// The photo viewer: no code, a code with its file, a code that would
// leave the folder.
TEST_F(CadastrosPessoasTabelas, PhotoViewer)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("fotos"));
    QDir(pasta).mkpath(QStringLiteral("Pessoas"));
    QImage imagem(40, 30, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    ASSERT_TRUE(imagem.save(pasta + QStringLiteral("/Pessoas/1.JPG"), "JPG"));

    TfrmFotoPessoas semCodigo(QString(), pasta);
    EXPECT_EQ(semCodigo.windowTitle(), QStringLiteral("Foto da Pessoa"));
    EXPECT_FALSE(semCodigo.fotoCarregada);
    EXPECT_EQ(semCodigo.lblNaoDisponivel->text(), QStringLiteral("Foto Não Disponível"));

    TfrmFotoPessoas comFoto(QStringLiteral("1"), pasta);
    EXPECT_EQ(comFoto.windowTitle(), QStringLiteral("1.JPG"));
    EXPECT_TRUE(comFoto.fotoCarregada);
    EXPECT_TRUE(comFoto.lblNaoDisponivel->isHidden());

    TfrmFotoPessoas semArquivo(QStringLiteral("2"), pasta);
    EXPECT_EQ(semArquivo.windowTitle(), QStringLiteral("2.JPG"));
    EXPECT_FALSE(semArquivo.fotoCarregada);
    EXPECT_TRUE(TfrmFotoPessoas::arquivoFoto(QStringLiteral("../Pessoas/1"), pasta).isEmpty());
    EXPECT_TRUE(TfrmFotoPessoas::arquivoFoto(QStringLiteral("P/1"), pasta).isEmpty());

    // Opened through the registry it runs modally on the current person.
    pessoaAtual(3);
    QString titulo;
    Script::queueDialog([&](QDialog& d) {
        titulo = d.windowTitle();
        return 0;
    });
    abre(QStringLiteral("TfrmFotoPessoas"));
    EXPECT_EQ(titulo, QStringLiteral("P/1.JPG"));
}

// The persons who serve a city: the toolbar hides on their page, a city
// being edited is saved first, persons are added (a repeated one silently
// refused) and removed after the question.
TEST_F(CadastrosPessoasTabelas, CityWithServedPersons)
{
    auto* tela = abreTela<TfrmCadastroCidades>("TfrmCadastroCidades", "FICHA", QStringLiteral("id_cidade,10"));
    ASSERT_NE(tela, nullptr);
    DataSet* ds = tela->dsPadrao->dataSet();
    ASSERT_EQ(ds->fieldByName(QStringLiteral("NM_CIDADE")).asString(), QStringLiteral("Campinas"));
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cidades - Campinas"));
    ds->edit();
    ds->setFieldValue(QStringLiteral("NM_CIDADE"), QStringLiteral("Campinas'"));
    tela->pc->setCurrentIndex(2);
    EXPECT_EQ(ds->state(), DataSetState::Browse);
    EXPECT_EQ(um(QStringLiteral("select nm_cidade from tab_cidade where id_cidade = 10")), QStringLiteral("Campinas'"));
    EXPECT_FALSE(visivel(mw->bttSalvar));
    EXPECT_FALSE(visivel(mw->bttIncluir));

    int escolhida = 3;
    shared::setPersonSearchLauncher([&](const QString&) { return escolhida; });
    clica(tela->BitBtn3);
    escolhida = 1;
    clica(tela->BitBtn3);
    Script::clearShown();
    clica(tela->BitBtn3);  // person 1 again
    EXPECT_TRUE(Script::shown().empty());
    auto* modelo = tela->RxDBGrid1->model();
    ASSERT_EQ(modelo->rowCount(), 2);
    EXPECT_EQ(modelo->index(0, 1).data().toString(), QStringLiteral("AGRO"));
    EXPECT_EQ(modelo->index(1, 1).data().toString(), QStringLiteral("CARLA"));
    EXPECT_EQ(um(QStringLiteral("select count(*) from cad_pessoa_cidade where id_cidade = 10")), QStringLiteral("2"));

    // Removing asks first; No keeps the person.
    tela->RxDBGrid1->setCurrentIndex(modelo->index(0, 0));
    responde(platform::ui::No);
    clica(tela->BitBtn2);
    EXPECT_EQ(tela->RxDBGrid1->model()->rowCount(), 2);
    tela->RxDBGrid1->setCurrentIndex(tela->RxDBGrid1->model()->index(0, 0));
    responde(platform::ui::Yes);
    clica(tela->BitBtn2);
    ASSERT_EQ(tela->RxDBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(tela->RxDBGrid1->model()->index(0, 1).data().toString(), QStringLiteral("CARLA"));
    EXPECT_EQ(um(QStringLiteral("select id_pessoa from cad_pessoa_cidade where id_cidade = 10")), QStringLiteral("3"));

    tela->pc->setCurrentIndex(0);
    EXPECT_TRUE(visivel(mw->bttSalvar) || visivel(mw->bttIncluir));

    // "Pesquisar Código do IBGE" leaves the name on the clipboard; without
    // the page's setting it says so and opens nothing.
    Script::clearShown();
    clica(tela->btnMesmaPessoa);
    EXPECT_EQ(copiado, QStringLiteral("Campinas'"));
    EXPECT_TRUE(abertas.isEmpty());
    EXPECT_EQ(Script::shown().size(), 1u);
    shared::setSettingValue(QStringLiteral("Web/PesquisaMunicipiosIBGE"), QStringLiteral("https://municipios.example/busca"));
    clica(tela->btnMesmaPessoa);
    shared::clearSettingValues();
    ASSERT_EQ(abertas.size(), 1);
    EXPECT_EQ(abertas.front().toString(), QStringLiteral("https://municipios.example/busca"));
}

// The contacts form: the person's contacts only (also after "Todos"), the
// person's name copied in 40 characters, the document check, the mail
// address encoded after a save, and the change log of the contact.
TEST_F(CadastrosPessoasTabelas, ContactsForm)
{
    pessoaAtual(1);
    mw->mywhere = QStringLiteral(" and id_pessoa = 1");
    auto* tela = abreTela<TfrmCadastroFonesContatos>("TfrmCadastroFonesContatos", "FICHA",
                                                      QStringLiteral("id_contato_pessoa,5"));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Contatos - Comercial de Produtos Agricolas do Oeste Paulista"));
    DataSet* ds = tela->dsPadrao->dataSet();
    ASSERT_EQ(ds->fieldByName(QStringLiteral("ID_CONTATO_PESSOA")).asInteger(), 5);
    clica(mw->bttMostrarTodos);
    EXPECT_EQ(ds->recordCount(), 2) << "contacts 5 and 6 of person 1 only";
    ASSERT_TRUE(ds->locate(QStringLiteral("ID_CONTATO_PESSOA"), 5));

    tela->SpeedButton1Click();
    EXPECT_EQ(ds->state(), DataSetState::Edit);
    EXPECT_EQ(ds->fieldByName(QStringLiteral("NM_CONTATO")).asString(), QStringLiteral("Comercial de Produtos Agricolas do Oeste"));

    struct Caso {
        const char* nome;
        QLineEdit* edit;
        const char* texto;
        bool aceito;
        const char* mascara;
        const char* dita;
    };
    const Caso casos[] = {
        {"empty", tela->dbCPF_CNPJ, "", true, "", nullptr},
        {"12 characters", tela->dbCPF_CNPJ, "123456789012", false, "", "Número do CPF ou CNPJ incorreto."},
        {"CPF with its mask", tela->dbCPF_CNPJ, "529.982.247-25", true, "###.###.###-##;0; ", nullptr},
        {"wrong CNPJ of the recipient", tela->dbCPF_CNPJ_Recebedor, "11444777000162", false, "###.###.###-##;0; ",
         "Número do CNPJ incorreto !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Script::clearShown();
        c.edit->setText(QString::fromLatin1(c.texto));
        EXPECT_EQ(tela->documentoSaida(c.edit), c.aceito);
        EXPECT_EQ(ds->fieldDef(QStringLiteral("NO_CNPJ_CPF")).editMask, QString::fromLatin1(c.mascara));
        EXPECT_EQ(textos(), c.dita ? QStringList{QString::fromUtf8(c.dita)} : QStringList{});
    }
    // Entering the recipient's edit takes the mask off.
    tela->dbCPF_CNPJ_RecebedorEnter();
    EXPECT_TRUE(ds->fieldDef(QStringLiteral("NO_CNPJ_CPF")).editMask.isEmpty());

    // "Enviar Email" saves the contact first; the address stays an address.
    ds->setFieldValue(QStringLiteral("NO_CNPJ_CPF"), QVariant());
    ds->setFieldValue(QStringLiteral("NO_FONE"), QStringLiteral("2222"));
    ds->setFieldValue(QStringLiteral("NM_E_MAIL"), QStringLiteral("joao@agro.com.br"));
    // The contact's kind is one of the kinds a new database holds.
    EXPECT_TRUE(tela->lkTipoContato->isEnabled());
    EXPECT_EQ(tela->lkTipoContato->count(), 12) << "<Nenhum> and eleven kinds";
    const int financeiro = tela->lkTipoContato->findText(QStringLiteral("Financeiro / Cobrança"));
    ASSERT_GT(financeiro, 0);
    tela->lkTipoContato->setCurrentIndex(financeiro);
    emit tela->lkTipoContato->activated(financeiro);
    clica(tela->btnEnviaEmail);
    EXPECT_EQ(ds->state(), DataSetState::Browse);
    EXPECT_EQ(um(QStringLiteral("select id_tp_contato from cad_contato_pessoa where id_contato_pessoa = 5")), QStringLiteral("6"));
    EXPECT_EQ(um(QStringLiteral("select no_fone from cad_contato_pessoa where id_contato_pessoa = 5")), QStringLiteral("2222"));
    EXPECT_EQ(um(QStringLiteral("select nm_contato from cad_contato_pessoa where id_contato_pessoa = 5")),
              QStringLiteral("Comercial de Produtos Agricolas do Oeste"));
    ASSERT_EQ(abertas.size(), 1);
    EXPECT_EQ(abertas.front().toEncoded(), QByteArray("mailto:joao@agro.com.br"));
    EXPECT_EQ(TfrmCadastroFonesContatos::enderecoMailto(QStringLiteral("joao@agro.com.br; ana@agro.com.br")).toEncoded(),
              QByteArray("mailto:joao@agro.com.br,ana@agro.com.br"));
    EXPECT_EQ(TfrmCadastroFonesContatos::enderecoMailto(QStringLiteral("a b@x.com?bcc=c@d.com&body=x")).toEncoded(),
              QByteArray("mailto:a%20b@x.com%3Fbcc%3Dc@d.com%26body%3Dx"));

    // The phone's change is in the log, which opens on this contact.
    EXPECT_NE(um(QStringLiteral("select count(*) from mov_log_controle where id_log_registro = 5")), QStringLiteral("0"));
    clica(tela->btnConsultarLogEvento);
    auto* log = mw->findChild<TfrmRegistroAlteracoesDados*>();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->ceIDRegistro->value(), 5);
    EXPECT_EQ(log->lkTabela->currentData().toInt(), 4);
    EXPECT_EQ(log->dtInicial->date(), QDate(1900, 1, 1));
}

// The people register checks the CPF as the user leaves its edit: with
// duplicates forbidden another person's number is refused and stays out;
// the CNPJ edit takes letters (as capitals) and digits only.
TEST_F(CadastrosPessoasTabelas, PeopleRegisterChecksTheNumber)
{
    // The policy as the parameters screen saves it: committed (and put back
    // for the suite's other cases).
    const QString antes = testsupport::readValue(
        QStringLiteral("select coalesce(TP_TRATAMENTO_CNPJ_CPF, '') from tab_parametro where id_parametro = 1"));
    testsupport::gravaEmOutraConexao(
        {QStringLiteral("update tab_parametro set TP_TRATAMENTO_CNPJ_CPF = '4' where id_parametro = 1")});
    struct Restaura {
        QString valor;
        ~Restaura()
        {
            testsupport::gravaEmOutraConexao({QStringLiteral("update tab_parametro set TP_TRATAMENTO_CNPJ_CPF = %1 where id_parametro = 1")
                                                  .arg(valor.isEmpty() ? QStringLiteral("null") : platform::db::quotedSql(valor))});
        }
    } restaura{antes};
    auto* tela = abreTela<TfrmCadastroPessoas>("TfrmCadastroPessoas", "FICHA", QStringLiteral("id_pessoa,3"));
    ASSERT_NE(tela, nullptr);
    DataSet* ds = tela->dsPadrao->dataSet();
    ASSERT_EQ(ds->fieldByName(QStringLiteral("ID_PESSOA")).asInteger(), 3);
    auto* cpf = tela->findChild<QLineEdit*>(QStringLiteral("Documentação PF|NO_CNPJ_CPF"));
    ASSERT_NE(cpf, nullptr);
    ds->edit();
    ds->setFieldValue(QStringLiteral("NO_CNPJ_CPF"), QStringLiteral("111.444.777-35"));
    Script::clearShown();
    emit cpf->editingFinished();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Operação não permitida. Este CPF já está cadastrado no sistema.")});
    ds->setFieldValue(QStringLiteral("NO_CNPJ_CPF"), QStringLiteral("529.982.247-25"));
    Script::clearShown();
    emit cpf->editingFinished();
    EXPECT_TRUE(Script::shown().empty());
    EXPECT_EQ(ds->fieldByName(QStringLiteral("NO_CNPJ_CPF")).asString(), QStringLiteral("52998224725"));
    clica(mw->bttCancelar);

    QLineEdit cnpj;
    people::forms::filtroTeclasCNPJ(&cnpj);
    QTest::keyClicks(&cnpj, QStringLiteral("12.ab-3/4"));
    EXPECT_EQ(cnpj.text(), QStringLiteral("12AB34"));
}

}  // namespace
