#include "shared/UnWeb.h"
#include "commercial/UnRegrasNatureza.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnNaturezaOperacao.h"
#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/ProcessState.h"
#include "shared/UnLog.h"
#include "support/forms/GradeVisual.h"
#include "support/forms/ScreenSuite.h"
#include "NFComercioTelaSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

using testsupport::readValue;

// The operation-type register on type 12 ("Venda"), its images in a
// folder of the test.
class NaturezaOperacaoTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("natureza"); }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({"delete from TAB_NAT_OPERACAO",
                              "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, "
                              "ID_TP_MOV_ESTOQUE, ST_IMPRIME_NOTA, ST_NOTA_EMPRESA, ST_COMERCIAL, ST_ATIVA, CD_CFOP2) "
                              "values (12, 'V', 'Venda', 2, 'N', 'N', 'S', 'S', '6102')"});
        shared::mainConnection().IBTransaction.commit();
        // The images live in the shared data folder, beside the server ini.
        iniAntes = shared::serverIniSource();
        shared::setServerIniSource([this] { return pasta + QStringLiteral("/servidor.ini"); });
        imagens = pasta + QStringLiteral("/Imagens");
        DmDezeridi = new TDmDezeridi;
        commercial::InstalaRegrasNatureza(*DmDezeridi);
        commercial::forms::installCommercialForms();
        mostra();
        tela = qobject_cast<TfrmNaturezaOperacao*>(abre(QStringLiteral("TfrmNaturezaOperacao"), "FICHA"));
        ASSERT_TRUE(tela);
        // The record view opens on no row until the user asks for them.
        mw->bttMostrarTodosClick();
        ds = &DmDezeridi->IBQ_Nat_Operacao;
        ASSERT_TRUE(ds->locate(QStringLiteral("ID_NAT_OPERACAO"), 12));
    }

    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete DmDezeridi;
        DmDezeridi = nullptr;
        shared::setServerIniSource(iniAntes);
        shared::mainConnection().IBTransaction.rollback();
    }

    QString imagens;
    std::function<QString()> iniAntes;
    TfrmNaturezaOperacao* tela = nullptr;
    platform::db::DataSet* ds = nullptr;
};

// The register with the lookup module there, as the program has it.
class NaturezaOperacaoGradeTela : public NaturezaOperacaoTela {
protected:
    void SetUp() override
    {
        dmLookUp = new TdmLookUp;
        NaturezaOperacaoTela::SetUp();
    }
    void TearDown() override
    {
        NaturezaOperacaoTela::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
    }
};

// The register with an analytic account of the chart the accounting uses.
class NaturezaOperacaoContasTela : public NaturezaOperacaoGradeTela {
protected:
    void SetUp() override
    {
        testsupport::execute({"insert into TAB_PLANO_CONTA_CONTAB (ID_PLANO_CONTA_CONTAB, CD_NAT_CC, CD_IND_CTA, NO_NIVEL_CTA,"
                              " CD_CTA, NM_CTA) values (901, '01', 'A', 4, '1.1.01.001', 'CAIXA GERAL')"});
        shared::mainConnection().IBTransaction.commit();
        NaturezaOperacaoGradeTela::SetUp();
    }
};

// The accounting accounts of the type read by their code and name, not by
// a code alone.
TEST_F(NaturezaOperacaoContasTela, AccountListsShowTheCodeAndTheName)
{
    for (const char* coluna : {"lcID_PLANO_CONTA_CONTAB", "lcID_PLANO_CONTA_CONTAB_PRAZO"}) {
        SCOPED_TRACE(coluna);
        auto* contas = tela->findChild<QComboBox*>(QLatin1String(coluna));
        ASSERT_NE(contas, nullptr);
        const int i = contas->findData(901);
        ASSERT_GE(i, 0);
        EXPECT_EQ(contas->itemText(i).toStdString(), "1.1.01.001 - CAIXA GERAL");
    }
}

// The grid reads as the first tab lists the type, the stock movement by its
// name; an edit saved on the screen, read again, the grid keeps that.
TEST_F(NaturezaOperacaoGradeTela, GridShowsTheMovementByNameInItsOrderAndEditsStillSave)
{
    mw->resize(1366, 768);
    QStringList ordem;
    for (const char* titulo : {"Nome Interno", "Código Interno", "Tipo de Movimento de Estoque", "Ativa", "CFOP", "2º CFOP",
                               "3º CFOP (Serviços)", "4º CFOP", "5º CFOP", "Descrição da Natureza de Operação"})
        ordem << QString::fromUtf8(titulo);
    const QString saida = readValue(QStringLiteral("select DS_TP_MOV_ESTOQUE from FIX_TP_MOV_ESTOQUE where ID_TP_MOV_ESTOQUE = 2"));
    ASSERT_FALSE(saida.isEmpty());
    auto confere = [&](const char* quando, const QString& nome) {
        tela->ExibeTabela();
        QApplication::processEvents();
        const testsupport::GradeVisual g = testsupport::leGrade(tela->DBGrid1, ds->currentRow());
        EXPECT_EQ(g.titulos.join(QStringLiteral(" | ")).toStdString(), ordem.join(QStringLiteral(" | ")).toStdString()) << quando;
        const struct {
            const char* titulo;
            QString texto;
        } casos[] = {{"Nome Interno", nome}, {"Código Interno", QStringLiteral("V")},
                     {"Tipo de Movimento de Estoque", saida}, {"2º CFOP", QString()}};
        for (const auto& c : casos)
            EXPECT_EQ(g.celulas.value(QString::fromUtf8(c.titulo)).toStdString(), c.texto.toStdString()) << quando << ": " << c.titulo;
    };
    ds->edit();
    ds->setFieldValue(QStringLiteral("CD_CFOP2"), QVariant());  // no CFOP table in the fixture
    tela->edtNome->setFocus();
    tela->edtNome->selectAll();
    QTest::keyClicks(tela->edtNome, QStringLiteral("Venda Balcao"));
    clica(mw->bttSalvar);
    ASSERT_EQ(ds->state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(),
                                                    QStringLiteral("select NM_NATUREZA_INTERNO || ' ' || ID_TP_MOV_ESTOQUE "
                                                                   "from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = 12")),
              QStringLiteral("Venda Balcao 2"));
    confere("saved", QStringLiteral("Venda Balcao"));
    if (const QString olhar = qEnvironmentVariable("ERP_TEST_PNG_DIR"); !olhar.isEmpty())
        tela->window()->grab().save(QDir(olhar).filePath(QStringLiteral("naturezas-grade.png")));
    // Read again (closed and reopened).
    mw->bttMostrarTodosClick();
    ASSERT_TRUE(ds->locate(QStringLiteral("ID_NAT_OPERACAO"), 12));
    confere("reopened", QStringLiteral("Venda Balcao"));
}

TEST_F(NaturezaOperacaoTela, DuplicationCopiesEverythingButTheKeyAndCancelLeavesNothing)
{
    platform::ui::Script::clearShown();
    clica(tela->btnDuplicar);
    ASSERT_EQ(ds->state(), DataSetState::Insert);
    EXPECT_TRUE(ds->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).isNull());
    EXPECT_EQ(ds->fieldByName(QStringLiteral("NM_NATUREZA_INTERNO")).asString(), QStringLiteral("Venda"));
    EXPECT_EQ(ds->fieldByName(QStringLiteral("CD_CFOP2")).asString(), QStringLiteral("6102"));
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Duplicação Realizada com Sucesso!")));
    mw->bttCancelarClick();
    EXPECT_EQ(ds->state(), DataSetState::Browse);
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from TAB_NAT_OPERACAO")), QStringLiteral("1"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(),
                                                    QStringLiteral("select count(*) from TAB_NAT_OPERACAO")),
              QStringLiteral("1"));
}

TEST_F(NaturezaOperacaoTela, SavingTheDuplicateUnchangedIsRefusedForItsName)
{
    clica(tela->btnDuplicar);
    platform::ui::Script::clearShown();
    clica(mw->bttSalvar);
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Já existe uma Natureza de Operação com mesma Descrição Interna.")))
        << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_NE(ds->state(), DataSetState::Browse) << "a refused save leaves the row in edit";
}

// The tutorial image of tab 3F opens the operation type's page.
TEST_F(NaturezaOperacaoTela, TheTutorialOfTab3FOpensTheOperationTypesPage)
{
    QStringList abertas;
    shared::setSettingValue(QStringLiteral("Web/Tutoriais"), QStringLiteral("tutoriais.exemplo.com.br"));
    shared::setDesktopHooks({[&abertas](const QUrl& u) {
                                 abertas << u.toString();
                                 return true;
                             },
                             {}});
    auto* tutorial = tela->findChild<QToolButton*>(QStringLiteral("imgTutorial"));
    ASSERT_NE(tutorial, nullptr);
    tutorial->click();
    shared::setDesktopHooks({});
    EXPECT_EQ(abertas, QStringList{QStringLiteral(
                           "https://tutoriais.exemplo.com.br/2025/11/tutorial-preenchimento-das-informacoes.html")});
}

// A second type with the internal code of one the register does not show:
// the save says which type holds it and goes on only when told to.
TEST_F(NaturezaOperacaoTela, ARepeatedInternalCodeIsSavedOnlyWhenTheUserSaysSo)
{
    clica(tela->btnDuplicar);
    ASSERT_EQ(ds->state(), DataSetState::Insert);
    ds->setFieldValue(QStringLiteral("CD_CFOP2"), QVariant());  // no CFOP table in the fixture
    ds->setFieldValue(QStringLiteral("NM_NATUREZA_INTERNO"), QStringLiteral("Venda a prazo"));
    const QString pergunta = QStringLiteral("Já existe uma Natureza de Operação com o Código Interno V: \"Venda\".\r"
                                            "Deseja gravar outra com o mesmo código?");
    const auto tipos = [] {
        return testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(),
                                                     QStringLiteral("select count(*) from TAB_NAT_OPERACAO where CD_INTERNO = 'V'"));
    };
    platform::ui::Script::clearShown();
    platform::ui::Script::queueAnswer(platform::ui::No);
    clica(mw->bttSalvar);
    EXPECT_TRUE(testsupport::mensagens().contains(pergunta)) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ds->state(), DataSetState::Insert) << "the refused save keeps what was typed";
    EXPECT_EQ(ds->fieldByName(QStringLiteral("NM_NATUREZA_INTERNO")).asString(), QStringLiteral("Venda a prazo"));
    EXPECT_EQ(tipos(), QStringLiteral("1"));

    platform::ui::Script::clearShown();
    platform::ui::Script::queueAnswer(platform::ui::Yes);
    clica(mw->bttSalvar);
    EXPECT_EQ(ds->state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(tipos(), QStringLiteral("2"));
    // Saved again unchanged, the code is not asked about again.
    platform::ui::Script::clearShown();
    ds->edit();
    ds->setFieldValue(QStringLiteral("NM_NATUREZA_INTERNO"), QStringLiteral("Venda a prazo 30 dias"));
    clica(mw->bttSalvar);
    EXPECT_FALSE(testsupport::mensagens().contains(pergunta));
    EXPECT_EQ(ds->state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
}

TEST_F(NaturezaOperacaoTela, LeavingCfop4FillsOnlyTheEmptyOnes)
{
    tela->pcNatureza->setCurrentIndex(3);
    tela->edtCfop[3]->setFocus();
    QTest::keyClicks(tela->edtCfop[3], QStringLiteral("51a02"));
    QTest::keyClick(tela->edtCfop[3], Qt::Key_Tab);
    EXPECT_EQ(ds->fieldByName(QStringLiteral("CD_CFOP4")).asString(), QStringLiteral("5102")) << "digits only";
    EXPECT_EQ(ds->fieldByName(QStringLiteral("CD_CFOP")).asString(), QStringLiteral("5102"));
    EXPECT_EQ(ds->fieldByName(QStringLiteral("CD_CFOP5")).asString(), QStringLiteral("5102"));
    EXPECT_EQ(ds->fieldByName(QStringLiteral("CD_CFOP2")).asString(), QStringLiteral("6102"));
    EXPECT_EQ(ds->fieldByName(QStringLiteral("CD_CFOP3")).asString().trimmed(), QString());
}

TEST_F(NaturezaOperacaoTela, HeaderImageIsWrittenAsCabIdJpgUnderImagens)
{
    const QString origem = pasta + QStringLiteral("/foto.jpg");
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(origem, "JPG"));
    tela->gravaImagem(commercial::ImagemNatureza::Cabecalho, origem);
    EXPECT_TRUE(QFile::exists(imagens + QStringLiteral("/Cab12.JPG")));
    EXPECT_FALSE(tela->imgCabecalho->pixmap().isNull());
    // in the shared data folder, where the prints read it
    EXPECT_EQ(shared::serverIniFolder(), pasta + QLatin1Char('/'));
    tela->removeImagem(commercial::ImagemNatureza::Cabecalho);
    EXPECT_FALSE(QFile::exists(imagens + QStringLiteral("/Cab12.JPG")));
    EXPECT_TRUE(tela->imgCabecalho->pixmap().isNull());
}

// A data folder whose picture folder is spelt in capitals keeps one folder:
// the footer goes where the prints look for it.
TEST_F(NaturezaOperacaoTela, TheFooterGoesIntoTheFolderThePrintsRead)
{
    ASSERT_TRUE(QDir().mkpath(pasta + QStringLiteral("/IMAGENS")));
    const QString origem = pasta + QStringLiteral("/rodape.jpg");
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(origem, "JPG"));
    tela->gravaImagem(commercial::ImagemNatureza::Rodape, origem);
    EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("/IMAGENS/Rod12.JPG")));
    EXPECT_FALSE(QFileInfo::exists(imagens));
    QDir(pasta + QStringLiteral("/IMAGENS")).removeRecursively();
}

}  // namespace

namespace {

TEST_F(NaturezaOperacaoTela, ChangingTabSavesTheEditedRowAndTheToolbarStaysWhole)
{
    tela->pcRegras->setCurrentIndex(3);
    ds->edit();
    ds->setFieldValue(QStringLiteral("CD_CFOP2"), QVariant());  // no CFOP table in the fixture
    ds->setFieldValue(QStringLiteral("NM_NATUREZA_INTERNO"), QStringLiteral("Venda a prazo"));
    tela->pcNatureza->setCurrentIndex(1);
    EXPECT_EQ(ds->state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(),
                                                    QStringLiteral("select NM_NATUREZA_INTERNO from TAB_NAT_OPERACAO")),
              QStringLiteral("Venda a prazo"));
    EXPECT_EQ(tela->pcRegras->currentIndex(), 0) << "tab 2 opens on 2A";
    // The flags of tab 2 are saved where they are typed: the whole toolbar
    // stays, and F3 saves.
    EXPECT_FALSE(mw->bttSalvar->isHidden());
    EXPECT_FALSE(mw->bttIncluir->isHidden());
    EXPECT_FALSE(mw->bttCancelar->isHidden());
    auto* iss = qobject_cast<QCheckBox*>(tela->campo(QStringLiteral("ST_TRIB_ISS")));
    ASSERT_TRUE(iss);
    iss->setFocus();
    QTest::keyClick(iss, Qt::Key_Space);
    ASSERT_EQ(ds->state(), DataSetState::Edit);
    QTest::keyClick(iss, Qt::Key_F3);
    QTest::qWait(300);
    testsupport::esperaCliques();
    EXPECT_EQ(ds->state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(),
                                                    QStringLiteral("select ST_TRIB_ISS from TAB_NAT_OPERACAO")),
              QStringLiteral("S"));
    tela->pcNatureza->setCurrentIndex(0);
    EXPECT_FALSE(mw->bttSalvar->isHidden());
    EXPECT_FALSE(mw->bttIncluir->isHidden());

    // A sub-tab of tab 1 saves too.
    ds->edit();
    ds->setFieldValue(QStringLiteral("NM_NATUREZA_INTERNO"), QStringLiteral("Venda à vista"));
    tela->pcCadastro->setCurrentIndex(2);
    EXPECT_EQ(ds->state(), DataSetState::Browse);
    EXPECT_EQ(testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(),
                                                    QStringLiteral("select NM_NATUREZA_INTERNO from TAB_NAT_OPERACAO")),
              QStringLiteral("Venda à vista"));
}

// An apply the database refuses (a trigger here) leaves the type unsaved on
// the screen, in edit with what was typed and Salvar and Cancelar on; the
// next Salvar posts it again, checks included, and writes it.
TEST_F(NaturezaOperacaoTela, ASaveTheDatabaseRefusesLooksUnsavedAndTheNextSaveWritesIt)
{
    naOutraEstacao(QStringLiteral("create exception E_NATUREZA_RECUSADA 'Natureza recusada pelo banco'"));
    naOutraEstacao(QStringLiteral("create trigger TAB_NAT_OPERACAO_RECUSA for TAB_NAT_OPERACAO before update as "
                                  "begin if (new.NM_NATUREZA_INTERNO = 'Recusada') then exception E_NATUREZA_RECUSADA; end"));
    int verificacoes = 0;
    const auto antesGravar = ds->BeforePost;
    ds->BeforePost = [&](platform::db::DataSet& d) {
        ++verificacoes;
        antesGravar(d);
    };
    ds->edit();
    ds->setFieldValue(QStringLiteral("CD_CFOP2"), QVariant());  // no CFOP table in the fixture
    tela->edtNome->setFocus();
    tela->edtNome->selectAll();
    QTest::keyClicks(tela->edtNome, QStringLiteral("Recusada"));
    platform::ui::Script::clearShown();

    clica(mw->bttSalvar);
    EXPECT_TRUE(testsupport::mensagens().join(QLatin1Char('|')).contains(QStringLiteral("Natureza recusada pelo banco")))
        << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ds->state(), DataSetState::Edit) << "the row shows unsaved";
    EXPECT_EQ(ds->fieldByName(QStringLiteral("NM_NATUREZA_INTERNO")).asString(), QStringLiteral("Recusada"));
    EXPECT_EQ(tela->edtNome->text(), QStringLiteral("Recusada"));
    EXPECT_TRUE(mw->bttSalvar->isEnabled());
    EXPECT_TRUE(mw->bttCancelar->isEnabled());
    EXPECT_EQ(verificacoes, 1);

    naOutraEstacao(QStringLiteral("drop trigger TAB_NAT_OPERACAO_RECUSA"));
    clica(mw->bttSalvar);
    EXPECT_EQ(ds->state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(verificacoes, 2) << "the next save runs its checks again";
    EXPECT_FALSE(ds->updatesPending());
    EXPECT_FALSE(mw->bttSalvar->isEnabled());
    EXPECT_EQ(testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(),
                                                    QStringLiteral("select NM_NATUREZA_INTERNO from TAB_NAT_OPERACAO")),
              QStringLiteral("Recusada"));
    ds->BeforePost = antesGravar;
}

// A type of another one's document shows "Imprimir Documento" unticked and
// off, and is stored so: its operations are not held to a print model.
TEST_F(NaturezaOperacaoTela, PrintingOfATypeWithoutItsOwnDocumentIsStoredAsShown)
{
    naOutraEstacao(QStringLiteral("update TAB_NAT_OPERACAO set ST_IMPRIME_NOTA = 'S'"));
    ds->refresh();
    ASSERT_TRUE(ds->locate(QStringLiteral("ID_NAT_OPERACAO"), 12));
    tela->pcNatureza->setCurrentIndex(3);  // "4. Opções para Impressão"
    QApplication::processEvents();
    EXPECT_FALSE(tela->chkImprimeNota->isChecked());
    EXPECT_FALSE(tela->chkImprimeNota->isEnabled());
    ds->edit();
    ds->setFieldValue(QStringLiteral("CD_CFOP2"), QVariant());  // no CFOP table in the fixture
    auto* nome = tela->edtNome;
    tela->pcNatureza->setCurrentIndex(0);
    nome->setFocus();
    nome->selectAll();
    QTest::keyClicks(nome, QStringLiteral("Entrada de terceiros"));
    QTest::keyClick(nome, Qt::Key_F3);
    QTest::qWait(300);
    testsupport::esperaCliques();
    ASSERT_EQ(ds->state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(),
                                                    QStringLiteral("select ST_NOTA_EMPRESA || ST_IMPRIME_NOTA from TAB_NAT_OPERACAO")),
              QStringLiteral("NN"));
    EXPECT_FALSE(tela->chkImprimeNota->isChecked());
}

// The department "Venda" (who may use the type) and the special kind
// "Venda" (what the sales statistics count) stand in boxes of their own.
TEST_F(NaturezaOperacaoTela, TheTwoVendaBoxesAreToldApartByTheirGroups)
{
    const struct {
        const char* coluna;
        const char* grupo;
    } casos[] = {{"ST_COMERCIAL", "Departamentos que podem ter acesso"}, {"ST_ESTAT_VENDA", "Tipos Especiais"}};
    for (const auto& c : casos) {
        auto* caixa = qobject_cast<QCheckBox*>(tela->campo(QLatin1String(c.coluna)));
        ASSERT_TRUE(caixa) << c.coluna;
        EXPECT_EQ(caixa->text(), QStringLiteral("Venda"));
        auto* grupo = qobject_cast<QGroupBox*>(caixa->parentWidget());
        ASSERT_TRUE(grupo) << c.coluna;
        EXPECT_EQ(grupo->title(), QString::fromUtf8(c.grupo));
    }
    tela->pcNatureza->setCurrentIndex(0);
    tela->pcCadastro->setCurrentIndex(0);
    mw->resize(1366, 768);
    QApplication::processEvents();
    const QString olhar = qEnvironmentVariable("ERP_TEST_PNG_DIR");
    if (!olhar.isEmpty())
        mw->grab().save(QDir(olhar).filePath(QStringLiteral("natureza-1a.png")));
}

TEST_F(NaturezaOperacaoTela, WithoutStockMovementTypeTheTabChangeIsRefused)
{
    tela->pcNatureza->setCurrentIndex(0);
    tela->pcCadastro->setCurrentIndex(1);
    ds->edit();
    ds->setFieldValue(QStringLiteral("NM_NATUREZA_INTERNO"), QStringLiteral("Sem movimento"));
    ds->setFieldValue(QStringLiteral("ID_TP_MOV_ESTOQUE"), QVariant());
    platform::ui::Script::clearShown();
    tela->pcNatureza->setCurrentIndex(4);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Tipo de Movimento de Estoque é Obrigatório")});
    EXPECT_EQ(tela->pcNatureza->currentIndex(), 0);
    EXPECT_EQ(tela->pcCadastro->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(tela->cmbMovEstoque));
    EXPECT_FALSE(mw->bttSalvar->isHidden());
    EXPECT_EQ(ds->state(), DataSetState::Edit) << "nothing saved, nothing lost";
    EXPECT_EQ(ds->fieldByName(QStringLiteral("NM_NATUREZA_INTERNO")).asString(), QStringLiteral("Sem movimento"));
    EXPECT_EQ(readValue(QStringLiteral("select NM_NATUREZA_INTERNO from TAB_NAT_OPERACAO")), QStringLiteral("Venda"));
}

TEST_F(NaturezaOperacaoTela, TheGridHidesTheBottomPanelAndTheRecordViewShowsTabOne)
{
    tela->pcNatureza->setCurrentIndex(4);
    mw->bttFichaClick();  // to the grid
    ASSERT_EQ(tela->pc->currentIndex(), 1);
    EXPECT_TRUE(tela->pnlRodape->isHidden());
    EXPECT_FALSE(mw->bttIncluir->isHidden());
    mw->bttFichaClick();  // back to the record view
    ASSERT_EQ(tela->pc->currentIndex(), 0);
    EXPECT_FALSE(tela->pnlRodape->isHidden());
    EXPECT_EQ(tela->pcNatureza->currentIndex(), 0);
    EXPECT_FALSE(mw->bttSalvar->isHidden());
}

}  // namespace

namespace {

// The operation screen and the operation-type register open side by side,
// as administrator 7, over type 50 ("VENDA", code 101).
class NaturezaNaTelaOperacao : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("natureza-operacao"); }

    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        testsupport::execute({"delete from TMP_NAT_OPERACAO_USUARIO", "delete from TAB_NAT_OPERACAO",
                              "insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (7, 1, 'ANA')",
                              "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, "
                              "ID_TP_MOV_ESTOQUE, ST_IMPRIME_NOTA, ST_NOTA_EMPRESA, ST_COMERCIAL, ST_ATIVA) "
                              "values (50, '101', 'VENDA', 2, 'N', 'N', 'S', 'S')",
                              "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 50)"});
        shared::mainConnection().IBTransaction.commit();
        abreOperacoes([] {
            DmDezeridi = new TDmDezeridi;
            commercial::InstalaRegrasNatureza(*DmDezeridi);
        });
    }

    void TearDown() override
    {
        NFComercioTelaSuite::TearDown();
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }

    static QStringList itens(const QComboBox* c)
    {
        QStringList r;
        for (int i = 1; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
};

TEST_F(NaturezaNaTelaOperacao, ATypeSavedOrDeletedInItsRegisterShowsInTheOpenOperationScreen)
{
    mw->resize(1366, 768);
    auto* operacao = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
    ASSERT_TRUE(operacao);
    QApplication::processEvents();
    EXPECT_EQ(itens(operacao->RxDBLookupCombo9), QStringList{QStringLiteral("VENDA")});
    // The quick search's choice stays through the reload.
    operacao->cmbBuscaNatureza->setCurrentIndex(operacao->cmbBuscaNatureza->findData(50));

    auto* registro = qobject_cast<TfrmNaturezaOperacao*>(abre(QStringLiteral("TfrmNaturezaOperacao"), "FICHA"));
    ASSERT_TRUE(registro);
    mw->bttIncluirClick();
    auto* ds = &DmDezeridi->IBQ_Nat_Operacao;
    ASSERT_EQ(ds->state(), DataSetState::Insert);
    QTest::keyClicks(registro->edtNome, QStringLiteral("TROCA"));
    QTest::keyClick(registro->edtNome, Qt::Key_Tab);
    QTest::keyClicks(registro->edtCodigo, QStringLiteral("090"));
    QTest::keyClick(registro->edtCodigo, Qt::Key_Tab);
    ds->setFieldValue(QStringLiteral("ST_IMPRIME_NOTA"), QStringLiteral("N"));  // no print model to ask for
    ds->setFieldValue(QStringLiteral("ST_COMERCIAL"), QStringLiteral("S"));
    ds->setFieldValue(QStringLiteral("ID_TP_MOV_ESTOQUE"), 2);
    clica(mw->bttSalvar);
    ASSERT_EQ(ds->state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    const int nova = ds->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger();
    QTest::qWait(50);

    // No restart: both lists by name and by code hold the new type, the
    // choice made before stays.
    EXPECT_EQ(itens(operacao->RxDBLookupCombo9), (QStringList{QStringLiteral("TROCA"), QStringLiteral("VENDA")}));
    EXPECT_EQ(itens(operacao->cmbNaturezaCodigo),
              (QStringList{QStringLiteral("090 - TROCA"), QStringLiteral("101 - VENDA")}));
    EXPECT_EQ(operacao->cmbBuscaNatureza->currentData().toInt(), 50);
    EXPECT_GE(operacao->cmbBuscaNatureza->findData(nova), 0);

    // Deleted, it goes from the lists.
    responde(platform::ui::Yes);
    clica(mw->bttExcluir);
    QTest::qWait(50);
    EXPECT_EQ(testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(),
                                                    QStringLiteral("select count(*) from TAB_NAT_OPERACAO")),
              QStringLiteral("1"));
    EXPECT_EQ(itens(operacao->RxDBLookupCombo9), QStringList{QStringLiteral("VENDA")});
    EXPECT_EQ(operacao->cmbNaturezaCodigo->findData(nova), -1);
    EXPECT_EQ(operacao->cmbBuscaNatureza->currentData().toInt(), 50);
}

}  // namespace
