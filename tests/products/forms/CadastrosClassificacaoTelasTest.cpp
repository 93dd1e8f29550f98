#include "data/UnDmDezeridi.h"
#include "data/UnDmProdutos.h"
#include "data/UnDmServicos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "products/UnRegrasServicos.h"
#include "products/UnRegrasTipoGrupoProduto.h"
#include "products/forms/ProductsForms.h"
#include "products/forms/UnCadastrosClassificacao.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresProduto.h"
#include "shared/UnWeb.h"
#include "support/Comitado.h"
#include "support/FakeSmtpServer.h"
#include "support/FakeWebServer.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using platform::db::DataSetState;
using platform::ui::Script;

class CadastrosClassificacaoTelas : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("classificacao-telas"); }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        products::forms::installProductsForms();
        DmDezeridi = new TDmDezeridi;
        DmServicos = new TDmServicos;
        products::InstalaRegrasServicos(*DmServicos);
        dmProdutos = new TdmProdutos;
        products::InstalaRegrasTipoGrupoProduto(*dmProdutos);
        mostra();
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete dmProdutos;
        dmProdutos = nullptr;
        delete DmServicos;
        DmServicos = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
        shared::clearSettingValues();
    }
};

TEST_F(CadastrosClassificacaoTelas, NovoServicoDescricaoCodigoISSQNEPadroes)
{
    auto* tela = qobject_cast<TfrmCadastroServicos*>(abre(QStringLiteral("TfrmCadastroServicos"), "INC"));
    ASSERT_NE(tela, nullptr);
    auto& ds = DmServicos->IBQ_Servicos;
    ASSERT_EQ(ds.state(), DataSetState::Insert);
    // "Tomador" in both municipality choices, no retention.
    for (const char* nome : {"CD_TP_PRESTADOR_SERVICO", "CD_TP_INCIDENCIA_IMPOSTO"})
        EXPECT_EQ(tela->findChild<QComboBox*>(QLatin1String(nome))->currentText(), QStringLiteral("Tomador")) << nome;
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ST_RETENCAO_PIS")).asString(), QStringLiteral("N"));

    tela->DBEdit1->setFocus();
    QTest::keyClicks(tela->DBEdit1, QStringLiteral("Instalacao"));
    QTest::keyClick(tela->DBEdit1, Qt::Key_Return);  // leaving the name
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DS_SERVICO_NF")).asString(), QStringLiteral("Instalacao"));
    QTest::keyClicks(tela->DBEdit7, QStringLiteral("14.01"));
    EXPECT_EQ(tela->DBEdit7->text(), QStringLiteral("1401"));

    // An existing description is never overwritten.
    tela->DBEdit1->setFocus();
    QTest::keyClicks(tela->DBEdit1, QStringLiteral(" eletrica"));
    QTest::keyClick(tela->DBEdit1, Qt::Key_Return);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DS_SERVICO_NF")).asString(), QStringLiteral("Instalacao"));
    ds.cancel();
}

TEST_F(CadastrosClassificacaoTelas, UnidadeDeMedidaComCodigoRepetidoRecusada)
{
    testsupport::execute({"delete from TAB_UNID_MEDIDA where ID_UNID_MEDIDA > 0",
                          "insert into TAB_UNID_MEDIDA (ID_UNID_MEDIDA, CD_UNID_MEDIDA, DS_UNID_MEDIDA) values (901, 'CX', 'Caixa')"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = qobject_cast<TfrmCadastroUnidadeMedida*>(abre(QStringLiteral("TfrmCadastroUnidadeMedida"), "INC"));
    ASSERT_NE(tela, nullptr);
    auto* codigo = tela->findChild<QLineEdit*>(QStringLiteral("CD_UNID_MEDIDA"));
    auto* descricao = tela->findChild<QLineEdit*>(QStringLiteral("DS_UNID_MEDIDA"));
    ASSERT_NE(codigo, nullptr);
    ASSERT_NE(descricao, nullptr);
    codigo->setFocus();
    QTest::keyClicks(codigo, QStringLiteral("cx"));
    descricao->setFocus();
    QTest::keyClicks(descricao, QStringLiteral("Caixa de novo"));
    platform::ui::Script::clearShown();
    clica(mw->bttSalvar);
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Já existe uma Unidade de Medida com o código CX.")))
        << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from TAB_UNID_MEDIDA where CD_UNID_MEDIDA = 'CX'")),
              QStringLiteral("1"));
    // Another code goes through.
    codigo->selectAll();
    QTest::keyClicks(codigo, QStringLiteral("FD"));
    clica(mw->bttSalvar);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from TAB_UNID_MEDIDA where ID_UNID_MEDIDA > 0")),
              QStringLiteral("2"));
}

// The product groups keep the app's side on a page of its own, where the
// record toolbar is hidden; back on "1. Dados Gerais" it shows again.
TEST_F(CadastrosClassificacaoTelas, GrupoDeProdutoTemAPaginaDoAppSemABarra)
{
    auto* tela = qobject_cast<TfrmCadastroGrupoProduto*>(abre(QStringLiteral("TfrmCadastroGrupoProduto")));
    ASSERT_NE(tela, nullptr);
    QTabWidget* pc = tela->findChild<QTabWidget*>();
    ASSERT_NE(pc, nullptr);
    const int app = pc->indexOf(tela->TabSheet3);
    ASSERT_GE(app, 0);
    EXPECT_EQ(pc->tabText(0), QStringLiteral("1. Dados Gerais"));
    EXPECT_EQ(pc->tabText(app), QStringLiteral("2. APP Força de Vendas"));
    EXPECT_TRUE(tela->TabSheet3->isAncestorOf(tela->btnAtualizarMensagemAPI));
    EXPECT_TRUE(tela->TabSheet3->isAncestorOf(tela->btnExcluirGrupoAPI));
    ASSERT_TRUE(mw->bttSalvar->isVisibleTo(mw->bttSalvar->parentWidget()));
    pc->setCurrentIndex(app);
    QApplication::processEvents();
    EXPECT_FALSE(mw->bttSalvar->isVisibleTo(mw->bttSalvar->parentWidget()));
    EXPECT_FALSE(mw->bttIncluir->isVisibleTo(mw->bttIncluir->parentWidget()));
    pc->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_TRUE(mw->bttSalvar->isVisibleTo(mw->bttSalvar->parentWidget()));
    EXPECT_TRUE(mw->bttIncluir->isVisibleTo(mw->bttIncluir->parentWidget()));
}

TEST_F(CadastrosClassificacaoTelas, EspecificacaoAdicionalTomaONomeDoParametro)
{
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set DS_ESPECIFICACAO_ADICIONAL = 'Acabamento'")});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = qobject_cast<TfrmCadastroEspecificacaoAdicional*>(abre(QStringLiteral("TfrmCadastroEspecificacaoAdicional")));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->lblNome->text(), QStringLiteral("Acabamento:"));
    EXPECT_EQ(tela->NomeDataSet->fieldDef(QStringLiteral("NM_ESPECIFICACAO_ADICIONAL")).displayLabel, QStringLiteral("Acabamento"));
}

// The picture of an entry: written under its name into the share's
// pictures folder (beside the server ini), converted on 127.0.0.1; an
// error answer keeps the code the entry had.
TEST_F(CadastrosClassificacaoTelas, ImagemDoEPIErroNaConversaoMantemOCodigo)
{
    const QString iniServidor = pasta + QStringLiteral("/Base.ini");
    shared::setServerIniSource([iniServidor] { return iniServidor; });
    const QString ca = pasta + QStringLiteral("/ca.pem"), chave = pasta + QStringLiteral("/key.pem");
    ASSERT_TRUE(testsupport::makeTestCertificate(ca, chave));
    testsupport::FakeWebServer server(ca, chave);
    shared::setSettingValue(QStringLiteral("Web/CertificadosCA"), ca);
    shared::setSettingValue(QStringLiteral("Web/ServicoEtiquetas"), server.base() + QStringLiteral("/"));
    testsupport::execute({QStringLiteral("insert into TAB_EPI (ID_EPI, NM_EPI, TX_CODIGO_IMAGEM_ZPL) values (5, 'Luva', 'ANTIGO')")});
    shared::mainConnection().IBTransaction.commit();
    mw->ProcuraRegistro = QStringLiteral("ID_EPI,5");
    auto* tela = qobject_cast<TfrmCadastroEPI*>(abre(QStringLiteral("TfrmCadastroEPI")));
    ASSERT_NE(tela, nullptr);
    QImage imagem(62, 62, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    const QString escolhida = pasta + QStringLiteral("/luva.jpg");
    ASSERT_TRUE(imagem.save(escolhida, "JPG"));

    server.set(QStringLiteral("/v1/graphics"), 500, "falhou", "Internal Server Error");
    Script::clearShown();
    EXPECT_THROW(tela->GravaImagem(escolhida), platform::SilentAbort);
    EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("/Imagens/EPIs/Luva.jpg")));
    EXPECT_EQ(dmProdutos->IBQ_EPI.fieldByName(QStringLiteral("TX_CODIGO_IMAGEM_ZPL")).asString(), QStringLiteral("ANTIGO"));
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_TRUE(Script::shown().back().text.contains(QStringLiteral("Erro: 500")));
    dmProdutos->IBQ_EPI.cancel();

    server.set(QStringLiteral("/v1/graphics"), 200, "^XA^FO0,0^GFA,8,8,1,FF^FS^XZ");
    tela->GravaImagem(escolhida);
    EXPECT_EQ(dmProdutos->IBQ_EPI.state(), DataSetState::Browse);
    EXPECT_EQ(testsupport::leComitado(QStringLiteral("select TX_CODIGO_IMAGEM_ZPL from TAB_EPI where ID_EPI = 5")),
              QStringLiteral("8,8,1,FF"));
    EXPECT_FALSE(tela->imgImagem->pixmap().isNull());
}

}  // namespace
