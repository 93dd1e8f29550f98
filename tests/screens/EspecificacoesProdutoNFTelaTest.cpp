#include "commercial/Fixtures.h"
#include "commercial/forms/UnCadastrosIBSCBS.h"
#include "commercial/forms/UnEspecificacoesProdutoNF.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmDezeridi.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/core/Pending.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "shell/forms/UnPesquisa.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

// "Detalhes do Produto" on a new installation: an operation of a type that
// lets taxes be changed, its line opened from the items page with Alt+E,
// a tax value typed and saved with Esc, seen in the line; and the IBS/CBS
// registers from the menu. At 1366x768, by keyboard.
class EspecificacoesProdutoNFTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("especificacoes-produto-nf"); }

    void SetUp() override
    {
        ProgramaSuite::SetUp();
        pendentes_ = std::make_unique<platform::PendingSteps>(fixtures::passosNaoConstruidos());
    }
    void TearDown() override
    {
        ProgramaSuite::TearDown();
        pendentes_.reset();
    }

    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        if (alvo && QApplication::focusWidget() != alvo)
            alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(150);
        testsupport::esperaCliques();
    }
    static QString avisos()
    {
        QStringList l;
        for (const auto& m : platform::ui::Script::shown())
            l << m.text;
        return l.join(QLatin1Char('\n'));
    }
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }

    std::unique_ptr<platform::PendingSteps> pendentes_;
};

TEST_F(EspecificacoesProdutoNFTela, ATaxValueOverriddenFromTheLineByKeyboard)
{
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO)"
                       " values (9200, '9200', 'Nossa Empresa', 'EMPRESA', 'S', 'N')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO, TP_PESSOA,"
                       " CT_CONTRIBUINTE_ICMS) values (9201, '9201', 'Cliente Um', 'CLIENTE', 'S', 'N', 'J', 'S')"),
        QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_TP_PRECO,"
                       " VL_MULTIPLICADOR_PRECO, ST_ALTERAR_IMPOSTOS, ST_CALCULAR_IMPOSTOS) values (9401, '9401', 'Venda', 2, 6, 1, 'S', 'N')"),
        QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 9401)").arg(usuario()),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA)"
                       " values (9301, 'A30', 'ALICATE', 'ALICATE', 'UN', 12.5)"),
        QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                       " DT_EMISSAO, ID_TP_MOV_ESTOQUE) values (9501, 9200, 9401, 9201, 1, '2026-03-10', 2)"),
        QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM, QT_PRODUTO,"
                       " VL_UNITARIO, VL_TOTAL, PO_COMISSAO, VL_ICMS, PO_ALIQ_ICMS, CD_CFOP) values (9601, 9501, 9301, 'ALICATE', 1, 2,"
                       " 12.5, 25, 0, 4.5, 18, '5102')"),
        QStringLiteral("insert into MOV_NF_COMERCIO_IBS_CBS (ID_NF_COMERCIO_ITEM, ID_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, PO_ALIQUOTA_CBS,"
                       " VL_CBS, VL_BC_IBS_CBS) values (9601, 1, 0, 0.9, 0.23, 25)"),
    });
    shared::mainConnection().IBTransaction.commit();

    mw->ProcuraRegistro = QStringLiteral("id_nf_comercio,9501");
    auto* venda = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
    ASSERT_NE(venda, nullptr) << avisos().toStdString();
    QApplication::processEvents();
    tecla(venda->pc, Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(venda->pc->currentIndex(), 1) << avisos().toStdString();
    auto& linhas = dmProdutos->IBQ_NF_Comercio_Item;
    ASSERT_EQ(linhas.fieldByName(QStringLiteral("ID_NF_COMERCIO_ITEM")).asInteger(), 9601);

    bool aberto = false;
    QString titulo;
    platform::ui::Script::queueDialog([&](QDialog& d) {
        auto* editor = qobject_cast<TfrmEspecificacoesProdutoNF*>(&d);
        if (!editor)
            return int(QDialog::Rejected);
        aberto = true;
        titulo = editor->windowTitle();
        editor->show();
        QApplication::processEvents();
        const QRect tela = QApplication::primaryScreen()->geometry();
        EXPECT_LE(editor->frameGeometry().width(), tela.width());
        EXPECT_LE(editor->frameGeometry().height(), tela.height());
        // Every page at its first sub-page, photographed.
        const QStringList paginas{QStringLiteral("1-dados-gerais"), QStringLiteral("2-tributacao"), QStringLiteral("3-impostos"),
                                  QStringLiteral("4-tributacao-ibs-cbs"), QStringLiteral("5-impostos-ibs-cbs"),
                                  QStringLiteral("6-comercio-exterior")};
        for (int i = 0; i < editor->pcPrincipal->count(); ++i) {
            editor->pcPrincipal->setCurrentIndex(i);
            QApplication::processEvents();
            foto(QStringLiteral("detalhes-") + paginas.value(i));
        }
        for (int i = 0; i < editor->pcGeral->count(); ++i) {
            editor->pcPrincipal->setCurrentIndex(0);
            editor->pcGeral->setCurrentIndex(i);
            QApplication::processEvents();
            foto(QStringLiteral("detalhes-1-%1").arg(i));
        }
        editor->pcPrincipal->setCurrentIndex(4);
        editor->pcIBSCBS->setCurrentIndex(2);
        QApplication::processEvents();
        foto(QStringLiteral("detalhes-5-cbs"));
        // Page 3: "Valor ICMS" typed over, by keyboard.
        editor->pcPrincipal->setCurrentIndex(2);
        QApplication::processEvents();
        QLineEdit* icms = editor->campo(QStringLiteral("VL_ICMS"));
        EXPECT_FALSE(icms->isReadOnly());
        icms->setFocus();
        QTest::keyClick(icms, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(icms, QStringLiteral("7,25"));
        QTest::keyClick(icms, Qt::Key_Tab);
        foto(QStringLiteral("detalhes-3-alterado"));
        // Esc closes, saving.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        return d.result();
    });
    platform::ui::Script::clearShown();
    tecla(venda->RxDBGrid1, Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(aberto) << avisos().toStdString();
    EXPECT_EQ(titulo, QStringLiteral("Detalhes do Produto - ALICATE"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select VL_ICMS || '' from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 9601")),
              QStringLiteral("7.25"));
    // The line on the operation form shows the saved value.
    ASSERT_EQ(linhas.fieldByName(QStringLiteral("ID_NF_COMERCIO_ITEM")).asInteger(), 9601);
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("VL_ICMS")).asDecimal(), platform::Decimal::fromBrazilian(QStringLiteral("7,25")));
    foto(QStringLiteral("operacao-depois"));

    // "Criar Nova Aplicação das Regra para ICMS": the editor closes and the
    // ICMS applications register opens on a new row from page 2.
    platform::ui::Script::queueDialog([&](QDialog& d) {
        auto* editor = qobject_cast<TfrmEspecificacoesProdutoNF*>(&d);
        if (!editor)
            return int(QDialog::Rejected);
        editor->show();
        QApplication::processEvents();
        editor->pcPrincipal->setCurrentIndex(1);
        QApplication::processEvents();
        editor->btnNovaAplicacaoICMS->setFocus();
        QTest::keyClick(editor->btnNovaAplicacaoICMS, Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_FALSE(editor->isVisible());
        return d.result();
    });
    tecla(venda->RxDBGrid1, Qt::Key_E, Qt::AltModifier);
    QTest::qWait(100);
    QApplication::processEvents();
    QWidget* aplicacoes = mw->ActiveMDIChild();
    ASSERT_NE(aplicacoes, nullptr) << avisos().toStdString();
    EXPECT_STREQ(aplicacoes->metaObject()->className(), "TfrmTabelaRegrasGrupoICMS");
    platform::db::DataSet& regra = DmDezeridi->IBQ_Regra_Grupo;
    EXPECT_EQ(regra.state(), platform::db::DataSetState::Insert);
    EXPECT_EQ(regra.fieldByName(QStringLiteral("CD_NAT_OPERACAO")).asString(), QStringLiteral("9401"));
    EXPECT_EQ(regra.fieldByName(QStringLiteral("CT_CONTRIBUINTE_ICMS")).asString(), QStringLiteral("S"));
    EXPECT_EQ(regra.fieldByName(QStringLiteral("CT_CONSUMIDOR_REVENDEDOR")).asString(), QStringLiteral("R"));
    EXPECT_EQ(venda->AbrirDataSet, QStringLiteral("N"));
    foto(QStringLiteral("nova-aplicacao-icms"));
    regra.cancel();
    mw->mdiArea->activeSubWindow()->close();
    testsupport::liberaFechadas();
}

TEST_F(EspecificacoesProdutoNFTela, IbsCbsRegistersFromTheMenu)
{
    for (const auto& [entrada, classe] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Tabelas Auxiliares|CST do IBS e CBS", "TfrmCadastroCSTdoIBSCBS"},
             {"Tabelas Auxiliares|Classificação Tributária do IBS e CBS", "TfrmClassificacaoTributariaIBSCBS"},
             {"Tabelas Auxiliares|Aplicações das Regras de IBS e CBS", "TfrmTabelaRegrasGrupoIBSeCBS"}}) {
        QAction* a = mw->acaoMenu(QStringLiteral("Comércio"), QString::fromUtf8(entrada));
        ASSERT_NE(a, nullptr) << entrada;
        a->trigger();
        QApplication::processEvents();
        QWidget* tela = mw->ActiveMDIChild();
        ASSERT_NE(tela, nullptr) << entrada << avisos().toStdString();
        EXPECT_STREQ(tela->metaObject()->className(), classe);
        foto(QString::fromLatin1(classe));
        if (auto* cst = qobject_cast<TfrmCadastroCSTdoIBSCBS*>(tela)) {
            EXPECT_FALSE(mw->bttIncluir->isVisible());
            EXPECT_FALSE(mw->bttSalvar->isVisible());
            EXPECT_GE(cst->dsPadrao->dataSet()->recordCount(), 18);
        }
        if (auto* regras = qobject_cast<TfrmTabelaRegrasGrupoIBSeCBS*>(tela)) {
            EXPECT_FALSE(regras->edtPrioridade->isEnabled());
            EXPECT_EQ(regras->lkGrupo->itemText(0), QStringLiteral("<TODOS>"));
        }
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }

    // The classification register asked for one classification shows it alone.
    mw->ProcuraRegistro = QStringLiteral("ID_CLASS_TRIB_IBS_CBS,200003");
    auto* classificacoes = qobject_cast<TfrmClassificacaoTributariaIBSCBS*>(abre(QStringLiteral("TfrmClassificacaoTributariaIBSCBS")));
    ASSERT_NE(classificacoes, nullptr) << avisos().toStdString();
    EXPECT_EQ(classificacoes->dsPadrao->dataSet()->recordCount(), 1);
    EXPECT_EQ(classificacoes->dsPadrao->dataSet()->fieldByName(QStringLiteral("CD_CST_IBS_CBS")).asString(), QStringLiteral("200"));
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    // A rule typed in the rules register and saved with F3: natures framed,
    // the priority computed (the default issuer regime counts).
    testsupport::execute({QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                                         " ID_TP_MOV_ESTOQUE) values (9402, '7777', 'Venda ST', 2)")});
    shared::mainConnection().IBTransaction.commit();
    mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
    auto* regras = qobject_cast<TfrmTabelaRegrasGrupoIBSeCBS*>(abre(QStringLiteral("TfrmTabelaRegrasGrupoIBSeCBS"), "FICHA"));
    ASSERT_NE(regras, nullptr) << avisos().toStdString();
    auto* ds = regras->dsPadrao->dataSet();
    tecla(regras->edtNaturezas, Qt::Key_F2);
    ASSERT_EQ(ds->state(), platform::db::DataSetState::Insert) << avisos().toStdString();
    regras->edtNaturezas->setFocus();
    QTest::keyClicks(regras->edtNaturezas, QStringLiteral("7777; "));
    QTest::keyClick(regras->edtNaturezas, Qt::Key_Tab);
    regras->lkClassificacao->setFocus();
    const int i = regras->lkClassificacao->findText(QStringLiteral("410999"));
    ASSERT_GE(i, 0);
    for (int k = regras->lkClassificacao->currentIndex(); k < i; ++k)
        QTest::keyClick(regras->lkClassificacao, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_FALSE(regras->edtNomeClassificacao->text().isEmpty());
    foto(QStringLiteral("regras-ibs-cbs-nova"));
    platform::ui::Script::clearShown();
    tecla(regras->edtNaturezas, Qt::Key_F3);
    ASSERT_EQ(ds->state(), platform::db::DataSetState::Browse) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select CD_NAT_OPERACAO || '|' || NO_PRIORIDADE || '|' || ID_CLASS_TRIB_IBS_CBS || '|'"
                                            " || ID_REGIME_TRIB_EMIT from TAB_REGRA_IBS_CBS where CD_NAT_OPERACAO = ';7777;'")),
              QStringLiteral(";7777;|6|410999|-160"));
}

// The rules register's grid shows a rule's group and issuer regime by name
// and its classification by code; the group's consult button follows the
// user's rights like every button the rights mark.
TEST_F(EspecificacoesProdutoNFTela, RulesGridShowsNamesAndTheGroupConsultFollowsTheRights)
{
    testsupport::execute({
        QStringLiteral("insert into TAB_GRUPO_IBS_CBS (ID_GRUPO_IBS_CBS, DS_GRUPO_IBS_CBS) values (9301, 'GRUPO DOS INSUMOS')"),
        QStringLiteral("insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, ID_GRUPO_IBS_CBS, ID_REGIME_TRIB_EMIT, ID_CLASS_TRIB_IBS_CBS,"
                       " NO_PRIORIDADE, ST_FIXAR_PRIORIDADE) values (9311, 9301, -160, 410999, 4, 'N')"),
        // Group 5 may open the register and include a group, not consult one.
        QStringLiteral("update or insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (5, 'Vendas')"),
        QStringLiteral("insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) select 99311,"
                       " 'frmTabelaRegrasGrupoIBSeCBS', 'Regras', 1 from RDB$DATABASE where not exists (select 1 from"
                       " SIS_FORMULARIO where NM_FORM = 'frmTabelaRegrasGrupoIBSeCBS' and ID_APLICATIVO = 1)"),
        QStringLiteral("insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, ST_ATIVO)"
                       " select 99312, ID_FORM, 'btnIncluirGrupo', 'TBitBtn', 'Incluir', 'S' from SIS_FORMULARIO"
                       " where NM_FORM = 'frmTabelaRegrasGrupoIBSeCBS' and ID_APLICATIVO = 1"),
        QStringLiteral("insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE) values (99313, 5, 99312)"),
    });
    shared::mainConnection().IBTransaction.commit();
    const int grupo = mw->grupousuario;
    const auto abreRegra = [&] {
        mw->ProcuraRegistro = QStringLiteral("ID_REGRA_IBS_CBS,9311");
        auto* regras = qobject_cast<TfrmTabelaRegrasGrupoIBSeCBS*>(abre(QStringLiteral("TfrmTabelaRegrasGrupoIBSeCBS"), "FICHA"));
        QApplication::processEvents();
        return regras;
    };

    auto* regras = abreRegra();
    ASSERT_NE(regras, nullptr) << avisos().toStdString();
    ASSERT_EQ(regras->dsPadrao->dataSet()->recordCount(), 1);
    EXPECT_EQ(regras->lkGrupo->currentText(), QStringLiteral("GRUPO DOS INSUMOS"));
    EXPECT_TRUE(regras->btnConsultarGrupo->isEnabled()) << "every right";
    QAbstractItemModel* grade = regras->DBGrid1->model();
    QStringList titulos, linha;
    for (int c = 0; c < grade->columnCount(); ++c) {
        titulos << grade->headerData(c, Qt::Horizontal).toString();
        linha << grade->data(grade->index(0, c)).toString();
    }
    const QString regime = testsupport::readValue(QStringLiteral("select DS_OPCAO_TABELA from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -160"));
    ASSERT_GE(titulos.size(), 6) << titulos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(linha[0], QStringLiteral("GRUPO DOS INSUMOS")) << titulos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(linha[1], regime);
    EXPECT_TRUE(linha.contains(QStringLiteral("410999"))) << linha.join(QLatin1Char('|')).toStdString();
    for (const char* id : {"9301", "-160", "9311"})
        EXPECT_FALSE(linha.contains(QLatin1String(id))) << id;
    regras->pc->setCurrentIndex(1);
    foto(QStringLiteral("regras-ibs-cbs-grade"));
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    // Without the consult right the button stays off on the rule's group,
    // and choosing another group does not turn it on.
    mw->grupousuario = 5;
    regras = abreRegra();
    ASSERT_NE(regras, nullptr) << avisos().toStdString();
    EXPECT_EQ(regras->lkGrupo->currentText(), QStringLiteral("GRUPO DOS INSUMOS"));
    EXPECT_FALSE(regras->btnConsultarGrupo->isEnabled());
    EXPECT_TRUE(regras->btnIncluirGrupo->isEnabled());
    regras->lkGrupo->setCurrentIndex(0);
    regras->lkGrupo->setCurrentIndex(regras->lkGrupo->findText(QStringLiteral("GRUPO DOS INSUMOS")));
    EXPECT_FALSE(regras->btnConsultarGrupo->isEnabled());
    regras->dsPadrao->dataSet()->cancel();
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    mw->grupousuario = grupo;
}

// The classification register shows the published table; the toolbar's
// search narrows it (the situation 515 has one classification) and "Abrir
// Link" hands the row's address to the desktop.
TEST_F(EspecificacoesProdutoNFTela, TheClassificationRegisterShowsFiltersAndOpensThePublishedRows)
{
    QList<QUrl> abertos;
    shared::setDesktopHooks({[&abertos](const QUrl& u) {
        abertos << u;
        return true;
    }});
    mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Tabelas Auxiliares|Classificação Tributária do IBS e CBS"))->trigger();
    QApplication::processEvents();
    auto* tela = qobject_cast<TfrmClassificacaoTributariaIBSCBS*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr) << avisos().toStdString();
    platform::db::DataSet* ds = tela->dsPadrao->dataSet();
    ds->fetchAll();
    EXPECT_EQ(ds->recordCount(), 173);

    platform::ui::Script::queueDialog([](QDialog& d) {
        auto* pesquisa = qobject_cast<TfrmPesquisa*>(&d);
        if (!pesquisa)
            return int(QDialog::Rejected);
        pesquisa->show();
        QApplication::processEvents();
        pesquisa->cb1->setCurrentIndex(pesquisa->cb1->findText(QStringLiteral("CST")));
        QApplication::processEvents();
        auto* texto = pesquisa->findChild<QLineEdit*>(QStringLiteral("me1"));
        if (!texto)
            return int(QDialog::Rejected);
        QTest::keyClicks(texto, QStringLiteral("515"));
        pesquisa->bttPesquisar->click();
        return pesquisa->result();
    });
    mw->bttPesquisa->click();
    QApplication::processEvents();
    ds->fetchAll();
    ASSERT_EQ(ds->recordCount(), 1) << avisos().toStdString();
    EXPECT_EQ(ds->fieldByName(QStringLiteral("CD_CLASS_TRIB_IBS_CBS")).asString().trimmed(), QStringLiteral("515001"));
    EXPECT_EQ(ds->fieldByName(QStringLiteral("DS_TIPO_ALIQUOTA")).asString(), QStringLiteral("Padrão"));

    tela->btnAbrirLink->click();
    EXPECT_EQ(abertos, QList<QUrl>{QUrl(QStringLiteral("https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art138"))});
    shared::setDesktopHooks({});
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
}

}  // namespace
