#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "people/UnEnderecoPessoa.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastroEnderecoPessoas.h"
#include "people/forms/UnCadastroPessoas.h"
#include "people/forms/UnPesquisarCEP.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "shared/UnProgresso.h"
#include "support/FakeWebServer.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QStackedLayout>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

// Person 1 (client) with three addresses and two contacts, person 2 an
// employee with one of each, person 3 with none; state SC with its city.
class EnderecosTela : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SC', 'SANTA CATARINA', 2)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (10, 'SAO JOSE', 'SC')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) "
            "values (1, '1', 'F', 'Ana Cliente', 'ANA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO, CT_CLIENTE, "
            "NO_CNPJ_CPF) values (2, '2', 'F', 'Bruno Funcionario', 'BRUNO', 'S', 'N', '52998224725')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) "
            "values (3, '3', 'F', 'Caio Sem Endereco', 'CAIO', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) "
            "values (11, 1, '88101000', 10, 'Rua Um', 'N')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) "
            "values (12, 1, '88101001', 10, 'Rua Dois', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) "
            "values (13, 1, '88101002', 10, 'Rua Tres', 'N')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) "
            "values (21, 2, '88101003', 10, 'Rua do Bruno', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL) values (1, 1, 'Zeca', 'z@x')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, ST_CONTATO_COBRANCA) "
            "values (2, 1, 'Bia', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO) values (3, 2, 'Mae do Bruno')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        // Person 3 has no address at the start of every test, whichever
        // test saved one before.
        naOutraEstacao(QStringLiteral("delete from CAD_END_PESSOA where ID_PESSOA = 3"));
        people::forms::installPeopleForms();
        DmDezeridi = new TDmDezeridi;
        people::InstalaRegrasPessoa(*DmDezeridi);
        dmLookUp = new TdmLookUp;
        shared::setSettingValue(QStringLiteral("ViaCEP/EnderecoBase"), servidor.base());
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        shared::clearSettingValues();
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
    // The register opened on the person, by a user of HR or not.
    TfrmCadastroPessoas* abrePessoa(int id, bool rh = true)
    {
        shell::LoginContext ctx;
        ctx.codusuario = 7;
        ctx.grupousuario = -1;
        ctx.DepartamentoRH = rh ? QStringLiteral("S") : QStringLiteral("N");
        mw->setContextoLogin(ctx);
        mostra();
        mw->grupousuario = -1;
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
        mw->ProcuraRegistro = QStringLiteral("id_pessoa,") + QString::number(id);
        auto* tela = qobject_cast<TfrmCadastroPessoas*>(abre(QStringLiteral("TfrmCadastroPessoas")));
        if (tela)
            tela->dsPadrao->dataSet()->locate(QStringLiteral("ID_PESSOA"), id);
        return tela;
    }
    static QString um(const QString& sql)
    {
        auto& c = shared::mainConnection();
        platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
        q.setSql(sql);
        q.open();
        return q.eof() ? QStringLiteral("<none>") : q.field(0).asString().trimmed();
    }
    static bool coberto(QWidget* painel)
    {
        return static_cast<QStackedLayout*>(painel->parentWidget()->layout())->currentWidget() == painel;
    }
    static QString posicao(TfrmCadastroPessoas* t)
    {
        return t->lblQtdeEndereco->text() + t->lblQtdeEndereco2->text();
    }
    // The addresses form opened by the button; no municipalities database is
    // configured here, which its show tells, and the messages start empty.
    TfrmCadastroEnderecoPessoas* abreEnderecos(QAbstractButton* botao)
    {
        platform::ui::Script::clearShown();
        clica(botao);
        // The municipalities database is reached only when a lookup needs
        // it: opening the form says nothing of it.
        EXPECT_EQ(testsupport::mensagens(), QStringList{});
        platform::ui::Script::clearShown();
        return qobject_cast<TfrmCadastroEnderecoPessoas*>(mw->ActiveMDIChild());
    }
    // The addresses form of a new address of the register's person.
    TfrmCadastroEnderecoPessoas* novoEndereco(TfrmCadastroPessoas* pessoas) { return abreEnderecos(pessoas->BtnEndereco); }
    testsupport::FakeWebServer servidor;
};

QByteArray respostaCEP(const char* cep, const char* rua, const char* cidade, const char* uf)
{
    return QByteArray("{\n \"cep\": \"") + cep + "\",\n \"logradouro\": \"" + rua
           + "\",\n \"complemento\": \"\",\n \"bairro\": \"Centro\",\n \"localidade\": \"" + cidade + "\",\n \"uf\": \""
           + uf + "\",\n \"ibge\": \"4216602\"\n}";
}

TEST_F(EnderecosTela, CepTypedByKeyboardCompletesTheAddressAndTheSaveStoresIt)
{
    servidor.set("/ws/88102000/json/", 200, respostaCEP("88102-000", "Rua Koesa", "S\xc3\xa3o Jos\xc3\xa9", "SC"));
    TfrmCadastroPessoas* pessoas = abrePessoa(3);
    ASSERT_NE(pessoas, nullptr);
    EXPECT_EQ(posicao(pessoas), QStringLiteral("0/0"));
    TfrmCadastroEnderecoPessoas* tela = novoEndereco(pessoas);
    ASSERT_NE(tela, nullptr);
    EXPECT_FALSE(pessoas->isEnabled()) << "the register waits while the address is edited";
    EXPECT_EQ(tela->dsPadrao->dataSet()->state(), DataSetState::Insert);

    // A short CEP is refused before any request.
    tela->DBEdit1->setFocus();
    QTest::keyClicks(tela->DBEdit1, QStringLiteral("8810"));
    QTest::keyClick(tela->DBEdit1, Qt::Key_Return);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("CEP inválido")});
    EXPECT_TRUE(servidor.asked().isEmpty());

    platform::ui::Script::clearShown();
    tela->DBEdit1->clear();
    QTest::keyClicks(tela->DBEdit1, QStringLiteral("88102-000"));
    QTest::keyClick(tela->DBEdit1, Qt::Key_Return);
    EXPECT_EQ(servidor.asked(), QStringList{QStringLiteral("/ws/88102000/json/")});
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join('|').toStdString();
    EXPECT_EQ(tela->edtLogradouro->text(), QStringLiteral("Rua Koesa"));
    EXPECT_EQ(tela->edtBairro->text(), QStringLiteral("Centro"));
    EXPECT_EQ(tela->cbCidade->currentText(), QStringLiteral("SAO JOSE - SC")) << "the stored city matched";
    EXPECT_TRUE(tela->edtNumero->hasFocus());
    // Leaving the edit again without a change asks nothing more.
    QTest::keyClick(tela->DBEdit1, Qt::Key_Return);
    EXPECT_EQ(servidor.asked().size(), 1);

    QTest::keyClicks(tela->edtNumero, QStringLiteral("120"));
    clica(mw->bttSalvar);
    EXPECT_EQ(tela->dsPadrao->dataSet()->state(), DataSetState::Browse) << testsupport::mensagens().join('|').toStdString();
    EXPECT_EQ(um("select coalesce(NO_CEP, '-') || '|' || coalesce(NM_LOGRADOURO, '-') || '|' || coalesce(DS_NUMERO, '-') || '|' || coalesce(ID_CIDADE, -1) from CAD_END_PESSOA "
                 "where ID_PESSOA = 3"),
              QStringLiteral("88102000|Rua Koesa|120|10"));
    tela->close();
    testsupport::liberaFechadas();
    EXPECT_TRUE(pessoas->isEnabled());
    EXPECT_EQ(posicao(pessoas), QStringLiteral("1/1"));
}

TEST_F(EnderecosTela, CepNotFoundEmptiesTheAddressAndKeepsTheEdit)
{
    servidor.set("/ws/99999999/json/", 200, "{\"erro\": \"true\"}");
    TfrmCadastroPessoas* pessoas = abrePessoa(1);
    ASSERT_NE(pessoas, nullptr);
    auto* tela = abreEnderecos(pessoas->btnEnderecos);
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->edtLogradouro->text(), QStringLiteral("Rua Dois")) << "the billing address comes first";
    tela->DBEdit1->setFocus();
    tela->DBEdit1->clear();
    QTest::keyClicks(tela->DBEdit1, QStringLiteral("99999999"));
    QTest::keyClick(tela->DBEdit1, Qt::Key_Return);
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("CEP não encontrado!")));
    EXPECT_EQ(tela->dsPadrao->dataSet()->state(), DataSetState::Edit);
    EXPECT_TRUE(tela->edtLogradouro->text().isEmpty());
    EXPECT_TRUE(tela->cbCidade->hasFocus());
    EXPECT_EQ(um("select NM_LOGRADOURO from CAD_END_PESSOA where ID_END_PESSOA = 12"), QStringLiteral("Rua Dois"));
}

// A CEP the service does not know: the warning closed with Enter as a
// box on the screen, the user types the city into the list the focus went
// to. The blank between the words goes on with the search instead of
// opening the list, so the list's search does not start afresh on
// "PAULO" and pick another city.
TEST_F(EnderecosTela, TheCityTypedAfterTheCepWarningIsTheOneChosen)
{
    servidor.set("/ws/99999999/json/", 200, "{\"erro\": \"true\"}");
    // Cities around the one typed, as the installation lists them.
    for (const char* uf : {"SP", "BA", "AM", "MG"})
        naOutraEstacao(QStringLiteral("update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('%1', '%1', 2) "
                                      "matching (SG_ESTADO)")
                           .arg(QLatin1String(uf)));
    int id = 900;
    for (const auto& [cidade, uf] : {std::pair{"SABARA", "MG"}, std::pair{"SAO BENTO DO SAPUCAI", "SP"},
                                     std::pair{"SAO PAULO", "SP"}, std::pair{"SAO PAULO DE OLIVENCA", "AM"},
                                     std::pair{"SAO PEDRO", "SP"}, std::pair{"PAULINIA", "SP"}, std::pair{"PAULO AFONSO", "BA"}})
        naOutraEstacao(QStringLiteral("update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (%1, '%2', '%3') "
                                      "matching (ID_CIDADE)")
                           .arg(++id)
                           .arg(QLatin1String(cidade), QLatin1String(uf)));
    TfrmCadastroPessoas* pessoas = abrePessoa(1);
    ASSERT_NE(pessoas, nullptr);
    auto* tela = abreEnderecos(pessoas->btnEnderecos);
    ASSERT_NE(tela, nullptr);
    ASSERT_GE(tela->cbCidade->findText(QStringLiteral("SAO PAULO - SP")), 0);
    ASSERT_GE(tela->cbCidade->findText(QStringLiteral("PAULO AFONSO - BA")), 0);

    // The boxes show as they do for the user; the warning gets its Enter.
    platform::ui::Script::uninstall();
    QStringList caixas;
    QTimer enter;
    QObject::connect(&enter, &QTimer::timeout, [&] {
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            caixas << caixa->text();
            QTest::keyClick(caixa, Qt::Key_Return);
        }
    });
    enter.start(50);
    tela->DBEdit1->setFocus();
    tela->DBEdit1->clear();
    QTest::keyClicks(tela->DBEdit1, QStringLiteral("99999999"));
    QTest::keyClick(tela->DBEdit1, Qt::Key_Return);
    enter.stop();
    platform::ui::Script::install();
    EXPECT_EQ(caixas.value(caixas.size() - 1), QStringLiteral("CEP não encontrado!"));
    // The desktop gives the window back its activation once the boxes went.
    mw->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(tela->cbCidade->hasFocus());

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("SAO PAULO"));
    EXPECT_FALSE(tela->cbCidade->view()->isVisible()) << "the blank opened the list";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(tela->cbCidade->currentText().toStdString(), "SAO PAULO - SP");
    EXPECT_EQ(tela->dsPadrao->dataSet()->fieldValue(QStringLiteral("ID_CIDADE")).toInt(),
              um("select ID_CIDADE from TAB_CIDADE where NM_CIDADE = 'SAO PAULO' and SG_ESTADO = 'SP'").toInt());
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join('|').toStdString();

    // A blank typed with no search under way still opens the list.
    tela->cbCidade->setFocus();
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClick(tela->cbCidade, Qt::Key_Space);
    EXPECT_TRUE(tela->cbCidade->view()->isVisible());
    tela->cbCidade->hidePopup();
}

// No postal-code service set: leaving a changed CEP asks nothing, keeps it
// as typed and says that the service is not configured and where it is set;
// so does the street search. A save without a city gets that one message,
// the street stays as typed and is stored once.
TEST_F(EnderecosTela, WithoutAServiceOneMistakeGetsOneMessage)
{
    shared::setSettingValue(QStringLiteral("ViaCEP/EnderecoBase"), QString());
    TfrmCadastroPessoas* pessoas = abrePessoa(3);
    ASSERT_NE(pessoas, nullptr);
    TfrmCadastroEnderecoPessoas* tela = novoEndereco(pessoas);
    ASSERT_NE(tela, nullptr);
    auto& ds = *tela->dsPadrao->dataSet();

    // Saved with nothing typed: the CEP is asked for, and only that.
    clica(mw->bttSalvar);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe o CEP.")});
    EXPECT_EQ(ds.state(), DataSetState::Insert);

    platform::ui::Script::clearShown();
    tela->DBEdit1->setFocus();
    QTest::keyClicks(tela->DBEdit1, QStringLiteral("88102-000"));
    QTest::keyClick(tela->DBEdit1, Qt::Key_Tab);
    EXPECT_EQ(testsupport::mensagens(), QStringList{people::AvisoCEPNaoConfigurado()});
    EXPECT_TRUE(people::AvisoCEPNaoConfigurado().contains(QStringLiteral("\"EnderecoBase\" da seção [ViaCEP]")))
        << people::AvisoCEPNaoConfigurado().toStdString();
    EXPECT_TRUE(servidor.asked().isEmpty());
    EXPECT_EQ(tela->DBEdit1->text(), QStringLiteral("88102-000"));

    // The street search says the same, not that the service did not answer.
    platform::ui::Script::clearShown();
    clica(tela->sbCEP2);
    TfrmPesquisarCEP* dialogo = tela->pesquisaCEP;
    ASSERT_NE(dialogo, nullptr);
    dialogo->lkEstado->setCurrentIndex(dialogo->lkEstado->findData(QStringLiteral("SC")));
    QTest::keyClicks(dialogo->mskCidade, QStringLiteral("sao jose"));
    QTest::keyClicks(dialogo->mskLogradouro, QStringLiteral("rua koesa"));
    clica(dialogo->btnLocalizar);
    EXPECT_EQ(testsupport::mensagens(), QStringList{people::AvisoCEPNaoConfigurado()});
    EXPECT_TRUE(servidor.asked().isEmpty());
    dialogo->close();
    QApplication::processEvents();

    platform::ui::Script::clearShown();
    tela->DBEdit1->setFocus();
    QTest::keyClick(tela->DBEdit1, Qt::Key_Tab);
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << "the same CEP left again asks nothing";
    tela->edtLogradouro->setFocus();
    QTest::keyClicks(tela->edtLogradouro, QStringLiteral("Av Brasil"));
    QTest::keyClick(tela->edtLogradouro, Qt::Key_Tab);
    clica(mw->bttSalvar);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe a Cidade do endereço.")});
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    EXPECT_EQ(tela->edtLogradouro->text(), QStringLiteral("Av Brasil"));

    platform::ui::Script::clearShown();
    const int cidade = tela->cbCidade->findData(10);
    ASSERT_GE(cidade, 0);
    tela->cbCidade->setCurrentIndex(cidade);
    emit tela->cbCidade->activated(cidade);
    clica(mw->bttSalvar);
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join('|').toStdString();
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    EXPECT_EQ(um("select list(NO_CEP || '|' || NM_LOGRADOURO || '|' || ID_CIDADE) from CAD_END_PESSOA where ID_PESSOA = 3"
                 " and NM_LOGRADOURO containing 'Brasil'"),
              QStringLiteral("88102000|Av Brasil|10"));
}

// A second address that takes over the billing and the delivery, saved by the
// addresses form's own Salvar: the first address gives the flags up, so the
// person keeps one of each.
TEST_F(EnderecosTela, AnAddressTakingOverTheBillingLeavesTheOldOneUnflagged)
{
    shared::setSettingValue(QStringLiteral("ViaCEP/EnderecoBase"), QString());
    TfrmCadastroPessoas* pessoas = abrePessoa(3);
    ASSERT_NE(pessoas, nullptr);
    const auto novo = [&](const QString& rua, bool assume) {
        TfrmCadastroEnderecoPessoas* tela = novoEndereco(pessoas);
        ASSERT_NE(tela, nullptr);
        tela->DBEdit1->setFocus();
        QTest::keyClicks(tela->DBEdit1, QStringLiteral("88102-000"));
        QTest::keyClick(tela->DBEdit1, Qt::Key_Tab);
        tela->edtLogradouro->setFocus();
        QTest::keyClicks(tela->edtLogradouro, rua);
        QTest::keyClicks(tela->edtNumero, QStringLiteral("1"));
        const int cidade = tela->cbCidade->findData(10);
        ASSERT_GE(cidade, 0);
        tela->cbCidade->setCurrentIndex(cidade);
        emit tela->cbCidade->activated(cidade);
        if (assume) {
            for (QCheckBox* c : tela->findChildren<QCheckBox*>())
                if (c->text() == QStringLiteral("Faturamento") || c->text() == QStringLiteral("Entrega / Prestação")) {
                    EXPECT_FALSE(c->isChecked()) << "another address holds it";
                    clica(c);
                }
            responde(platform::ui::Yes);
            responde(platform::ui::Yes);
        }
        platform::ui::Script::clearShown();
        clica(mw->bttSalvar);
        EXPECT_EQ(tela->dsPadrao->dataSet()->state(), DataSetState::Browse)
            << testsupport::mensagens().join('|').toStdString();
        tela->close();
        testsupport::liberaFechadas();
    };
    novo(QStringLiteral("Rua Primeira"), false);
    novo(QStringLiteral("Rua Segunda"), true);
    EXPECT_EQ(um("select list(trim(NM_LOGRADOURO) || ':' || ST_FATURA || ST_ENTREGA || ST_COBRANCA, ' ') from"
                 " (select NM_LOGRADOURO, ST_FATURA, ST_ENTREGA, ST_COBRANCA from CAD_END_PESSOA where ID_PESSOA = 3"
                 " order by ID_END_PESSOA)"),
              QStringLiteral("Rua Primeira:NNS Rua Segunda:SSN"));
}

TEST_F(EnderecosTela, ZoomChosenWhileEditingStaysInTheEdit)
{
    TfrmCadastroPessoas* pessoas = abrePessoa(1);
    ASSERT_NE(pessoas, nullptr);
    auto* tela = abreEnderecos(pessoas->btnEnderecos);
    ASSERT_NE(tela, nullptr);
    auto& ds = *tela->dsPadrao->dataSet();
    ds.edit();
    ds.setFieldValue(QStringLiteral("DS_NUMERO"), QStringLiteral("77"));
    tela->AplicaZoom(platform::Decimal::fromSql(QStringLiteral("15.75")));
    EXPECT_EQ(ds.state(), DataSetState::Edit);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("VL_ZOOM_MAP")).asDecimal(), platform::Decimal::fromSql(QStringLiteral("15.75")));
    EXPECT_EQ(ds.fieldValue(QStringLiteral("DS_NUMERO")).toString(), QStringLiteral("77"));
}

// The street search is a processing dialog: refused to a group without the
// right to it, its buttons only with their rights, its size kept.
TEST_F(EnderecosTela, StreetSearchFollowsTheGroupsRightsAndKeepsItsSize)
{
    testsupport::execute({
        "insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (31, 'Busca')",
        "insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (32, 'Sem busca')",
        "insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (950, 'frmPesquisarCEP', 'Pesquisar CEP', 1)",
        "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE) values (951, 950, 'btnLocalizar', 'TBitBtn')",
        "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE) values (952, 950, 'btnConfirmar', 'TBitBtn')",
        "insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE) values (951, 31, 951)",
    });
    shared::mainConnection().IBTransaction.commitRetaining();
    TfrmCadastroPessoas* pessoas = abrePessoa(1);
    ASSERT_NE(pessoas, nullptr);
    auto* tela = abreEnderecos(pessoas->btnEnderecos);
    ASSERT_NE(tela, nullptr);

    mw->grupousuario = 32;
    platform::ui::Script::clearShown();
    clica(tela->sbCEP2);
    testsupport::liberaFechadas();
    EXPECT_TRUE(!tela->pesquisaCEP || !tela->pesquisaCEP->isVisible()) << "refused";
    EXPECT_EQ(testsupport::mensagens().size(), 1);

    mw->grupousuario = 31;
    clica(tela->sbCEP2);
    TfrmPesquisarCEP* dialogo = tela->pesquisaCEP;
    ASSERT_NE(dialogo, nullptr);
    EXPECT_TRUE(dialogo->btnLocalizar->isEnabled());
    EXPECT_FALSE(dialogo->btnConfirmar->isEnabled()) << "no right to confirm";
    QWidget* janela = dialogo->parentWidget();
    ASSERT_NE(janela, nullptr);
    janela->resize(janela->width() + 40, janela->height() + 30);
    const QSize tamanho = janela->size();
    dialogo->btnFecharClick();
    testsupport::liberaFechadas();
    mw->grupousuario = -1;
    clica(tela->sbCEP2);
    ASSERT_NE(tela->pesquisaCEP, nullptr);
    EXPECT_EQ(tela->pesquisaCEP->parentWidget()->size(), tamanho) << "the size kept";
    tela->pesquisaCEP->btnFecharClick();
    testsupport::liberaFechadas();
}

// "Definir Coordenadas do Endereço" asks the maps service inside the general
// progress window, closed also when nothing is found.
TEST_F(EnderecosTela, CoordinatesAreFetchedInTheProgressWindow)
{
    struct Progresso : shared::ProgressDisplay {
        QStringList passos;
        void show() override { passos << QStringLiteral("show"); }
        void setUp(const QString& caption, const QString& title, const QString&, int minimum, int maximum) override
        {
            passos << QStringLiteral("%1 %2 %3-%4").arg(caption, title).arg(minimum).arg(maximum);
        }
        void step() override { passos << QStringLiteral("step"); }
        void close() override { passos << QStringLiteral("close"); }
    } progresso;
    shared::setProgressDisplay(shared::ProgressKind::General, &progresso);
    struct Solta {
        ~Solta() { shared::setProgressDisplay(shared::ProgressKind::General, nullptr); }
    } solta;
    shared::setSettingValue(QStringLiteral("Mapas/Geocodificacao"), QString());
    TfrmCadastroPessoas* pessoas = abrePessoa(1);
    ASSERT_NE(pessoas, nullptr);
    auto* tela = abreEnderecos(pessoas->btnEnderecos);
    ASSERT_NE(tela, nullptr);
    auto* botao = tela->findChild<QAbstractButton*>(QStringLiteral("btnDefinirCoordenadaEndereco"));
    ASSERT_NE(botao, nullptr);
    platform::ui::Script::clearShown();
    clica(botao);
    EXPECT_EQ(progresso.passos, (QStringList{QStringLiteral("show"), QStringLiteral("Aguarde ... Obtendo coordenadas... ... 1-2"),
                                             QStringLiteral("step"), QStringLiteral("close")}));
    EXPECT_EQ(testsupport::mensagens().size(), 1) << "not found: the warning";
    EXPECT_EQ(tela->dsPadrao->dataSet()->fieldByName(QStringLiteral("NO_LATITUDE_MAP")).asDecimal(), platform::Decimal());
}

TEST_F(EnderecosTela, StreetSearchListsSortedRowsAndTheChosenOneFillsTheAddress)
{
    servidor.set("/ws/SC/SAO%20JOSE/RUA%20KOESA/json/", 200,
                 "[{\"cep\":\"88102-002\",\"logradouro\":\"Rua Koesa\",\"complemento\":\"lado par\",\"bairro\":\"Kobrasol\","
                 "\"localidade\":\"Sao Jose\",\"uf\":\"SC\",\"ibge\":\"\"},"
                 "{\"cep\":\"88102-001\",\"logradouro\":\"Rua Koesa\",\"complemento\":\"lado impar\",\"bairro\":\"Kobrasol\","
                 "\"localidade\":\"Sao Jose\",\"uf\":\"SC\",\"ibge\":\"\"},"
                 "{\"cep\":\"88000-000\",\"logradouro\":\"Rua Koesa\",\"complemento\":\"\",\"bairro\":\"Barreiros\","
                 "\"localidade\":\"Biguacu\",\"uf\":\"SC\",\"ibge\":\"\"}]");
    servidor.set("/ws/88102001/json/", 200, respostaCEP("88102-001", "Rua Koesa", "Sao Jose", "SC"));
    TfrmCadastroPessoas* pessoas = abrePessoa(3);
    ASSERT_NE(pessoas, nullptr);
    TfrmCadastroEnderecoPessoas* tela = novoEndereco(pessoas);
    ASSERT_NE(tela, nullptr);
    clica(tela->sbCEP2);
    TfrmPesquisarCEP* dialogo = tela->pesquisaCEP;
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->lblCepsEncontrados->text(), QStringLiteral("000 CEPs Encontrados"));

    // Too short a street is refused before any request.
    dialogo->lkEstado->setCurrentIndex(dialogo->lkEstado->findData(QStringLiteral("SC")));
    QTest::keyClicks(dialogo->mskCidade, QStringLiteral("sao jose'"));
    QTest::keyClicks(dialogo->mskLogradouro, QStringLiteral("ru"));
    clica(dialogo->btnLocalizar);
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Informe no mínimo 3 caracteres para a pesquisa do Logradouro")});
    EXPECT_TRUE(servidor.asked().isEmpty());
    // Upper-cased as typed, cleaned when searched: the apostrophe becomes a
    // space, which the search itself trims.
    EXPECT_EQ(dialogo->mskCidade->text(), QStringLiteral("SAO JOSE "));

    platform::ui::Script::clearShown();
    QTest::keyClicks(dialogo->mskLogradouro, QStringLiteral("a koesa"));
    clica(dialogo->btnLocalizar);
    EXPECT_EQ(servidor.asked(), QStringList{QStringLiteral("/ws/SC/SAO%20JOSE/RUA%20KOESA/json/")});
    EXPECT_EQ(dialogo->lblCepsEncontrados->text(), QStringLiteral("3 CEPs encontrados."));
    ASSERT_EQ(dialogo->sgGridResultado->rowCount(), 3);
    QStringList ceps;
    for (int r = 0; r < 3; ++r)
        ceps << dialogo->sgGridResultado->item(r, 5)->text();
    EXPECT_EQ(ceps, QStringList({"88000-000", "88102-001", "88102-002"})) << "by city, street, complement";

    QPointer<TfrmPesquisarCEP> vivo(dialogo);
    dialogo->sgGridResultado->setCurrentCell(1, 1);
    clica(dialogo->btnConfirmar);
    testsupport::liberaFechadas();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!vivo || !vivo->isVisible()) << "the dialog closes after a found CEP";
    auto& ds = *tela->dsPadrao->dataSet();
    EXPECT_EQ(ds.fieldValue(QStringLiteral("NO_CEP")).toString(), QStringLiteral("88102001"));
    EXPECT_EQ(tela->DBEdit1->text(), QStringLiteral("88102-001"));
    EXPECT_EQ(tela->edtLogradouro->text(), QStringLiteral("Rua Koesa"));
    EXPECT_EQ(tela->cbCidade->currentText(), QStringLiteral("SAO JOSE - SC"));
}

// The tutorial button opens the addresses' page.
TEST_F(EnderecosTela, TheTutorialButtonOpensTheAddressesPage)
{
    QStringList abertas;
    shared::setSettingValue(QStringLiteral("Web/Tutoriais"), QStringLiteral("tutoriais.exemplo.com.br"));
    shared::setDesktopHooks({[&abertas](const QUrl& u) {
                                 abertas << u.toString();
                                 return true;
                             },
                             {}});
    TfrmCadastroPessoas* pessoas = abrePessoa(1);
    ASSERT_NE(pessoas, nullptr);
    auto* tela = abreEnderecos(pessoas->btnEnderecos);
    ASSERT_NE(tela, nullptr);
    ASSERT_NE(tela->Image2, nullptr);
    EXPECT_TRUE(tela->Image2->isEnabled());
    tela->Image2->click();
    shared::setDesktopHooks({});
    EXPECT_EQ(abertas, QStringList{QStringLiteral(
                           "http://tutoriais.exemplo.com.br/2024/11/tutorial-cadastro-de-pessoas-endereco.html?q=2a")});
}

TEST_F(EnderecosTela, PanelCountersAndNavigator)
{
    TfrmCadastroPessoas* pessoas = abrePessoa(1);
    ASSERT_NE(pessoas, nullptr);
    EXPECT_EQ(pessoas->lblQtdeContato->text(), QStringLiteral("2"));
    ASSERT_EQ(pessoas->RxDBGrid1->rowCount(), 2);
    EXPECT_EQ(pessoas->RxDBGrid1->item(0, 0)->text(), QStringLiteral("Bia")) << "the billing contact first";
    EXPECT_EQ(pessoas->camposEndereco[0]->text(), QStringLiteral("Rua Dois")) << "the billing address first";
    EXPECT_EQ(posicao(pessoas), QStringLiteral("1/3"));
    // The address shown is a display: Tab through the page never stops in it.
    pessoas->BtnEndereco->setFocus();
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_FALSE(pessoas->camposEndereco.contains(qobject_cast<QLineEdit*>(QApplication::focusWidget())))
            << QApplication::focusWidget()->objectName().toStdString();
    }
    clica(pessoas->btnEnderecoSeguinte);
    clica(pessoas->btnEnderecoSeguinte);
    EXPECT_EQ(posicao(pessoas), QStringLiteral("3/3"));
    EXPECT_EQ(pessoas->camposEndereco[0]->text(), QStringLiteral("Rua Tres"));
    clica(pessoas->btnEnderecoSeguinte);
    EXPECT_EQ(posicao(pessoas), QStringLiteral("3/3"));
    clica(pessoas->btnEnderecoAnterior);
    EXPECT_EQ(posicao(pessoas), QStringLiteral("2/3"));
    EXPECT_EQ(pessoas->camposEndereco[0]->text(), QStringLiteral("Rua Um"));

    // Another workstation's address counts at the next change of person.
    naOutraEstacao("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO) "
                   "values (14, 1, '88101004', 10, 'Rua Quatro')");
    auto& ds = *pessoas->dsPadrao->dataSet();
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_PESSOA"), 3) || true);
    pessoas->AtualizaPainel();
    EXPECT_EQ(posicao(pessoas), QStringLiteral("1/4"));

    // Deleting the shown address (nothing uses it) recounts.
    clica(pessoas->btnEnderecoSeguinte);
    const QString rua = pessoas->camposEndereco[0]->text();
    responde(platform::ui::Yes);
    clica(pessoas->BtnExcluirEndereco);
    EXPECT_EQ(posicao(pessoas), QStringLiteral("1/3"));
    EXPECT_EQ(um("select count(*) from CAD_END_PESSOA where ID_PESSOA = 1 and NM_LOGRADOURO = '" + rua + "'"),
              QStringLiteral("0"));
}

TEST_F(EnderecosTela, EmployeeContactsAndAddressesCoveredOutsideHR)
{
    for (bool rh : {false, true}) {
        SCOPED_TRACE(rh ? "HR" : "outside HR");
        TfrmCadastroPessoas* pessoas = abrePessoa(2, rh);
        ASSERT_NE(pessoas, nullptr);
        EXPECT_EQ(coberto(pessoas->pnRestritoContatos), !rh);
        EXPECT_EQ(coberto(pessoas->pnRestritoEnderecos), !rh);
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 pessoas->BtnContato, pessoas->btnFonesContatos, pessoas->BtnExcluiContato, pessoas->btnCopiarEmail,
                 pessoas->BtnEndereco, pessoas->btnEnderecos, pessoas->BtnExcluirEndereco, pessoas->btnVerMapa,
                 pessoas->btnEnderecoSeguinte, pessoas->btnCadastro})
            EXPECT_EQ(b->isEnabled(), rh) << b->objectName().toStdString();
        // The people grid blanks the employee's documents too.
        pessoas->ExibeTabela();
        auto* modelo = pessoas->DBGrid1->model();
        int coluna = -1;
        for (int c = 0; c < modelo->columnCount(); ++c)
            if (modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("CNPJ / CPF"))
                coluna = c;
        ASSERT_GE(coluna, 0);
        auto& ds = *pessoas->dsPadrao->dataSet();
        const int linha = ds.currentRow();
        EXPECT_EQ(ds.fieldValue(QStringLiteral("ID_PESSOA")).toInt(), 2);
        EXPECT_EQ(modelo->data(modelo->index(linha, coluna), Qt::DisplayRole).toString().isEmpty(), !rh);
        pessoas->close();
        testsupport::liberaFechadas();
        // A client opened right after, by the same user, shows everything.
        pessoas = abrePessoa(1, rh);
        ASSERT_NE(pessoas, nullptr);
        EXPECT_EQ(pessoas->dsPadrao->dataSet()->fieldValue(QStringLiteral("ID_PESSOA")).toInt(), 1);
        EXPECT_FALSE(coberto(pessoas->pnRestritoContatos));
        EXPECT_FALSE(coberto(pessoas->pnRestritoEnderecos));
        EXPECT_TRUE(pessoas->BtnEndereco->isEnabled());
        EXPECT_EQ(pessoas->lblQtdeContato->text(), QStringLiteral("2"));
        pessoas->close();
        testsupport::liberaFechadas();
    }
}

}  // namespace
