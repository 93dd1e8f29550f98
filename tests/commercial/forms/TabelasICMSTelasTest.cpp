#include "commercial/UnRegrasNatureza.h"
#include "commercial/UnValidacoesOperacao.h"
#include "data/UnDmDezeridi.h"
#include "fiscal/UnRegrasICMS.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "fiscal/forms/FiscalForms.h"
#include "products/forms/ProductsForms.h"
#include "fiscal/forms/UnTabelasICMS.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QDir>
#include <QTest>
#include <QToolButton>
#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

using platform::db::DataSetState;
using platform::ui::Script;

// A firm registers its ICMS group, a rule and the rule's application from
// the menu's screens, typing into their editors.
class TabelasICMSTelas : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("tabelas-icms-telas"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('RJ', 'Rio de Janeiro', 1)",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('MG', 'Minas Gerais', 1)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        products::forms::installProductsForms();
        fiscal::forms::installFiscalForms();
        DmDezeridi = new TDmDezeridi;
        fiscal::InstalaRegrasICMS(*DmDezeridi);
        fiscal::setServicosRegrasICMS({ValidaListaEstados, commercial::FValidarNatOperacoes});
        mostra();
        mw->resize(1366, 768);
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        fiscal::setServicosRegrasICMS({});
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
    template <class T>
    T* abreInclusao(const char* classe)
    {
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("INC");
        auto* tela = qobject_cast<T*>(abre(QLatin1String(classe), "INC"));
        if (tela)
            EXPECT_EQ(tela->dsPadrao->dataSet()->state(), DataSetState::Insert);
        return tela;
    }
    static void digita(QWidget* pai, const char* campo, const QString& texto)
    {
        auto* ed = pai->findChild<QLineEdit*>(QLatin1String(campo));
        ASSERT_NE(ed, nullptr) << campo;
        ed->setFocus();
        ed->selectAll();
        QTest::keyClicks(ed, texto);
        QTest::keyClick(ed, Qt::Key_Tab);
    }
    // Down arrow on the list until it shows the text, as a user would.
    static void escolhe(QComboBox* combo, const QString& texto)
    {
        ASSERT_GE(combo->findText(texto), 0) << texto.toStdString();
        combo->setFocus();
        for (int i = 0; i < combo->count() && combo->currentText() != texto; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentText(), texto);
    }
    void salva(QWidget* tela)
    {
        Script::clearShown();
        clica(mw->bttSalvar);
        EXPECT_EQ(static_cast<TfrmCadastroTabelaPessoas*>(tela)->dsPadrao->dataSet()->state(), DataSetState::Browse)
            << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    }
    static QString le(const char* sql) { return testsupport::readFromSecondAttachment(databasePath(), QString::fromUtf8(sql)); }
};

TEST_F(TabelasICMSTelas, GrupoRegraEAplicacaoCadastradosPelasTelas)
{
    auto* grupo = abreInclusao<TfrmTabelaGrupoICMS>("TfrmTabelaGrupoICMS");
    ASSERT_NE(grupo, nullptr);
    digita(grupo, "DS_GRUPO_ICMS", QStringLiteral("Revenda geral"));
    salva(grupo);
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    auto* regra = abreInclusao<TfrmTabelaRegrasICMS>("TfrmTabelaRegrasICMS");
    ASSERT_NE(regra, nullptr);
    digita(regra, "DS_REGRA_ICMS", QStringLiteral("Interestadual 12"));
    escolhe(regra->lkTributacao, QStringLiteral("00 - Tributada integralmente"));
    digita(regra, "PO_ALIQ_ICMS", QStringLiteral("12,00"));
    digita(regra, "PO_REDUCAO_BC_ICMS", QStringLiteral("0"));
    salva(regra);
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    auto* aplicacao = abreInclusao<TfrmTabelaRegrasGrupoICMS>("TfrmTabelaRegrasGrupoICMS");
    ASSERT_NE(aplicacao, nullptr);
    escolhe(aplicacao->lkGrupo, QStringLiteral("Revenda geral"));
    escolhe(aplicacao->lkRegra, QStringLiteral("Interestadual 12"));
    digita(aplicacao, "CD_SG_ESTADO", QStringLiteral("rj;mg;"));
    salva(aplicacao);

    EXPECT_EQ(le("select g.DS_GRUPO_ICMS || '|' || r.DS_REGRA_ICMS || '|' || r.ID_TRIBUT_ICMS || '|' || r.PO_ALIQ_ICMS || '|' "
                 "|| a.CD_SG_ESTADO || '|' || a.CT_CONSUMIDOR_REVENDEDOR from TAB_REGRA_GRUPO a "
                 "join TAB_GRUPO_ICMS g on g.ID_GRUPO_ICMS = a.ID_GRUPO_ICMS join TAB_REGRA_ICMS r on r.ID_REGRA_ICMS = a.ID_REGRA_ICMS"),
              QStringLiteral("Revenda geral|Interestadual 12|0|12.00|RJ;MG;|T"));
    // The application's priority is computed from what it restricts.
    EXPECT_NE(le("select coalesce(NO_PRIORIDADE, 0) from TAB_REGRA_GRUPO"), QStringLiteral("0"));
    // The regimes left at "<TODOS>" are saved empty and shown as "<TODOS>" again.
    EXPECT_EQ(le("select coalesce(ID_REGIME_TRIBUT_EMIT, -999) from TAB_REGRA_GRUPO"), QStringLiteral("-999"));
    EXPECT_EQ(aplicacao->lkRegimeEmitente->currentText(), QStringLiteral("<TODOS>"));
    EXPECT_EQ(aplicacao->lkRegimeDestinatario->currentText(), QStringLiteral("<TODOS>"));
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    mw->ProcuraRegistro = QStringLiteral("ID_REGRA_GRUPO,") + le("select ID_REGRA_GRUPO from TAB_REGRA_GRUPO");
    aplicacao = qobject_cast<TfrmTabelaRegrasGrupoICMS*>(abre(QStringLiteral("TfrmTabelaRegrasGrupoICMS")));
    ASSERT_NE(aplicacao, nullptr);
    EXPECT_EQ(aplicacao->lkGrupo->currentText(), QStringLiteral("Revenda geral"));
    EXPECT_EQ(aplicacao->lkRegimeEmitente->currentText(), QStringLiteral("<TODOS>"));
    EXPECT_EQ(aplicacao->lkRegimeDestinatario->currentText(), QStringLiteral("<TODOS>"));
}

// The group's data and its sales-force app page: the toolbar serves only
// the data page, the caption names the group.
TEST_F(TabelasICMSTelas, GrupoComPaginaDoAppForaDaBarra)
{
    testsupport::execute({"insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS, ST_SITUACAO_APP) values (801, 'Bebidas', '1')"});
    shared::mainConnection().IBTransaction.commit();
    mw->ProcuraRegistro = QStringLiteral("ID_GRUPO_ICMS,801");
    auto* grupo = qobject_cast<TfrmTabelaGrupoICMS*>(abre(QStringLiteral("TfrmTabelaGrupoICMS")));
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->windowTitle(), QStringLiteral("Grupos de Produtos para ICMS - Bebidas"));
    ASSERT_EQ(grupo->pcFicha->count(), 2);
    EXPECT_EQ(grupo->pcFicha->tabText(0), QStringLiteral("1. Dados Gerais"));
    EXPECT_EQ(grupo->pcFicha->tabText(1), QStringLiteral("2. APP Força de Vendas"));
    EXPECT_TRUE(grupo->btnExcluirApp->isEnabled());
    EXPECT_FALSE(grupo->edtSituacaoApp->text().isEmpty());
    grupo->pcFicha->setCurrentIndex(1);
    EXPECT_TRUE(mw->bttIncluir->isHidden());
    EXPECT_TRUE(mw->bttSalvar->isHidden());
    grupo->pcFicha->setCurrentIndex(0);
    EXPECT_FALSE(mw->bttIncluir->isHidden());
}

// The rule's pages, its "<NENHUM>" choices, the effective DIFAL rate typed
// only while it is used, and the keys the two codes accept.
TEST_F(TabelasICMSTelas, RegraEmPaginasComATaxaEfetivaEOsFiltrosDeTeclas)
{
    testsupport::execute({"update FIX_TRIBUT_ICMS set TX_TRIBUT_ICMS = 'Tributada integralmente pelo ICMS' "
                          "where ID_TRIBUT_ICMS = 0"});
    shared::mainConnection().IBTransaction.commit();
    auto* regra = abreInclusao<TfrmTabelaRegrasICMS>("TfrmTabelaRegrasICMS");
    ASSERT_NE(regra, nullptr);
    ASSERT_EQ(regra->pcRegra->count(), 3);
    EXPECT_EQ(regra->pcRegra->tabText(0), QStringLiteral("1. ICMS"));
    EXPECT_EQ(regra->pcRegra->tabText(1), QStringLiteral("2. Outros Impostos"));
    EXPECT_EQ(regra->pcRegra->tabText(2), QStringLiteral("3. Dados Adicionais"));
    for (QComboBox* c : {regra->lkCSOSN, regra->lkCSTIPI, regra->lkCSTPIS, regra->lkCSTCOFINS})
        EXPECT_EQ(c->itemText(0), QStringLiteral("<NENHUM>")) << c->objectName().toStdString();
    EXPECT_GT(regra->lkCSOSN->count(), 1);

    // The CST's explanation shows beside the choice.
    escolhe(regra->lkTributacao, QStringLiteral("00 - Tributada integralmente"));
    EXPECT_EQ(regra->edtExplicacaoCST->text(), QStringLiteral("Tributada integralmente pelo ICMS"));

    EXPECT_FALSE(regra->chkUsarAliquotaEfetiva->isChecked());
    EXPECT_TRUE(regra->edtAliquotaEfetiva->isReadOnly());
    EXPECT_EQ(regra->edtAliquotaEfetiva->focusPolicy(), Qt::NoFocus);
    clica(regra->chkUsarAliquotaEfetiva);
    EXPECT_FALSE(regra->edtAliquotaEfetiva->isReadOnly());
    EXPECT_EQ(regra->edtAliquotaEfetiva->focusPolicy(), Qt::StrongFocus);
    digita(regra, "PO_ICMS_UF_DEST", QStringLiteral("20,50"));
    clica(regra->chkUsarAliquotaEfetiva);
    EXPECT_TRUE(regra->edtAliquotaEfetiva->isReadOnly());

    // The benefit code is typed on page 3, beside the notice about it.
    EXPECT_TRUE(regra->pcRegra->widget(2)->isAncestorOf(regra->edtBeneficio));
    regra->pcRegra->setCurrentIndex(2);
    digita(regra, "CD_BENEF", QStringLiteral("pr800001"));
    EXPECT_EQ(regra->edtBeneficio->text(), QStringLiteral("PR800001"));
    regra->pcRegra->setCurrentIndex(1);
    regra->edtEnquadramentoIPI->setFocus();
    QTest::keyClicks(regra->edtEnquadramentoIPI, QStringLiteral("1a-2"));
    EXPECT_EQ(regra->edtEnquadramentoIPI->text(), QStringLiteral("12"));
    QTest::keyClick(regra->edtEnquadramentoIPI, Qt::Key_Backspace);
    EXPECT_EQ(regra->edtEnquadramentoIPI->text(), QStringLiteral("1"));
    // Pages 2 and 3 to look at, when asked for.
    const QString olhar = qEnvironmentVariable("ERP_TEST_PNG_DIR");
    if (!olhar.isEmpty())
        for (int pagina : {1, 2}) {
            regra->pcRegra->setCurrentIndex(pagina);
            QApplication::processEvents();
            mw->grab().save(QDir(olhar).filePath(QStringLiteral("regra-icms-pagina%1.png").arg(pagina + 1)));
        }
    regra->dsPadrao->dataSet()->cancel();

    // The grid: the short titles in their order.
    QStringList titulos;
    const QHeaderView* cabecalho = regra->DBGrid1->horizontalHeader();
    for (int visual = 0; visual < 18 && visual < cabecalho->count(); ++visual)
        titulos << regra->DBGrid1->model()->headerData(cabecalho->logicalIndex(visual), Qt::Horizontal).toString();
    EXPECT_EQ(titulos.mid(1), (QStringList{QStringLiteral("CST ICMS"), QStringLiteral("CSOSN"), QStringLiteral("ICMS"),
                                           QStringLiteral("Red. BC"), QStringLiteral("Diferimento"), QStringLiteral("ICMS/ST"),
                                           QStringLiteral("Red. BC ST"), QStringLiteral("Carga Média"), QStringLiteral("MVA"),
                                           QStringLiteral("BC Real ICMS/ST"), QStringLiteral("Alíquotas Efetivas p/ Difal"),
                                           QStringLiteral("ICMS Interno Efetivo"), QStringLiteral("Tem Convênio"),
                                           QStringLiteral("CST IPI"), QStringLiteral("Cod. Enquadramento IPI"),
                                           QStringLiteral("CST PIS"), QStringLiteral("CST COFINS")}));
}

// The application's priority is typed only when fixed; "Consultar" needs a
// group or a rule and opens its register on it.
TEST_F(TabelasICMSTelas, AplicacaoComPrioridadeFixadaEConsultas)
{
    testsupport::execute({"insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (811, 'Grupo consultado')",
                          "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS) values (812, "
                          "'Regra consultada', 0)"});
    shared::mainConnection().IBTransaction.commit();
    auto* aplicacao = abreInclusao<TfrmTabelaRegrasGrupoICMS>("TfrmTabelaRegrasGrupoICMS");
    ASSERT_NE(aplicacao, nullptr);
    EXPECT_EQ(aplicacao->lkGrupo->itemText(0), QStringLiteral("<TODOS>"));
    EXPECT_EQ(aplicacao->lkRegimeEmitente->itemText(0), QStringLiteral("<TODOS>"));
    EXPECT_EQ(aplicacao->lkRegimeDestinatario->itemText(0), QStringLiteral("<TODOS>"));
    EXPECT_TRUE(aplicacao->btnDuplicar->isEnabled());

    EXPECT_FALSE(aplicacao->edtPrioridade->isEnabled());
    clica(aplicacao->chkFixarPrioridade);
    EXPECT_TRUE(aplicacao->edtPrioridade->isEnabled());
    clica(aplicacao->chkFixarPrioridade);
    EXPECT_FALSE(aplicacao->edtPrioridade->isEnabled());

    EXPECT_FALSE(aplicacao->btnConsultarGrupo->isEnabled());
    EXPECT_FALSE(aplicacao->btnConsultarRegra->isEnabled());
    escolhe(aplicacao->lkGrupo, QStringLiteral("Grupo consultado"));
    escolhe(aplicacao->lkRegra, QStringLiteral("Regra consultada"));
    EXPECT_TRUE(aplicacao->btnConsultarGrupo->isEnabled());
    EXPECT_TRUE(aplicacao->btnConsultarRegra->isEnabled());
    clica(aplicacao->btnConsultarRegra);
    auto* regra = mw->findChild<TfrmTabelaRegrasICMS*>();
    ASSERT_NE(regra, nullptr) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(regra->dsPadrao->dataSet()->fieldValue(QStringLiteral("ID_REGRA_ICMS")).toInt(), 812);
}

}  // namespace

