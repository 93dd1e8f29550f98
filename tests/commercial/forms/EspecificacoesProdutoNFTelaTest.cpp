/*
 * Drives the editor of one invoice line against a live test database, by key presses, clicks and
 * field edits. The fixture seeds and commits the rows, builds the form through the form registry
 * and hands it the line, status and page as properties before showing it. The tests then read the
 * result from widgets, from the recorded messages or back from the tables. One editor is held at a
 * time, and opening another destroys the one before.
 */
#include "commercial/forms/UnEspecificacoesProdutoNF.h"
#include "platform/core/Messages.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnCadastroPadrao.h"
#include "platform/db/DataSet.h"
#include "NFComercioTelaSuite.h"

#include <QLabel>
#include <QMdiArea>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The editor alone, on line 701 of operation 700 (type 70 lets taxes be
// changed; no IBS/CBS row; cost centre 5), without the operation form.
class EspecificacoesProdutoNFTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("especificacoes-produto"); }

    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        // Order matters: items go before their headers, and both before the cost centres,
        // operation type and product they refer to; the inserts run the other way round. The cost
        // group and the two people are not deleted, so they are written in forms that tolerate
        // rows already there. The line gets no CD_BENEF, DS_PEDIDO_CLIENTE or kit, and later tests
        // count on those being empty.
        testsupport::execute({
            "delete from MOV_NF_COMERCIO_ITEM", "delete from MOV_NF_COMERCIO", "delete from TAB_CENTRO_CUSTO",
            "delete from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = 70", "delete from CAD_PRODUTO where ID_PRODUTO = 70",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ALTERAR_IMPOSTOS,"
            " ST_CALCULAR_IMPOSTOS) values (70, '70', 'VENDA', 2, 'S', 'N')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (70, 'TRENA', 'UN')",
            "insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) select 1, 'GERAL' from RDB$DATABASE"
            " where not exists (select 1 from TAB_GRUPO_CUSTO where ID_GRUPO_CUSTO = 1)",
            "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO, CD_CENTRO_CUSTO) values (5, 'LOJA', 1, 'C5')",
            "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (70, 'EMPRESA', 'S') matching (ID_PESSOA)",
            "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA) values (71, 'CLIENTE', 'J') matching (ID_PESSOA)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, DT_EMISSAO, ID_ST_NF)"
            " values (700, 70, 71, 70, '2026-03-10', 1)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO, VL_UNITARIO,"
            " VL_TOTAL, PO_COMISSAO, ID_CENTRO_CUSTO, VL_FRETE_UNIT) values (701, 700, 70, 'TRENA', 1, 10, 10, 0, 5, 2)",
        });
        // Until this commit the rows are visible only inside the transaction that wrote them.
        shared::mainConnection().IBTransaction.commit();
        abreOperacoes();
    }
    void TearDown() override
    {
        // Destroyed here rather than with the fixture's members, which would happen only after the
        // base teardown; the editor was built on mw.
        editor.reset();
        // The launcher is shared state outside the fixture, so an empty one is put back to keep a
        // test's stub from leaking into the next.
        shared::setSearchLauncher(Busca::CentroCusto, {});
        NFComercioTelaSuite::TearDown();
    }

    TfrmEspecificacoesProdutoNF* abreEditor(int status, const QString& aba = QStringLiteral("TabSheet1"))
    {
        editor.reset(qobject_cast<TfrmEspecificacoesProdutoNF*>(shell::formFactory(QStringLiteral("TfrmEspecificacoesProdutoNF"))(mw.get())));
        editor->setProperty("iidNFComercioItem", 701);
        editor->setProperty("iidStNf", status);
        editor->setProperty("sAbaAtiva", aba);
        editor->show();
        // Runs the events queued by show(), so that callers look at a form that has settled.
        QApplication::processEvents();
        return editor.get();
    }
    // Texts of the messages shown so far, in order. The list grows until clearShown(), so a test
    // that compares it whole clears it just before the action.
    static QStringList avisos()
    {
        QStringList l;
        for (const auto& m : platform::ui::Script::shown())
            l << m.text;
        return l;
    }

    std::unique_ptr<TfrmEspecificacoesProdutoNF> editor;
};

TEST_F(EspecificacoesProdutoNFTela, PagesBlocksAndLocksAsLoaded)
{
    // One opening of the editor: the status and page name given, then the page index expected and
    // whether the tax fields and the general fields can be edited.
    struct Caso {
        int status;
        const char* aba;
        int pagina;
        bool impostos;
        bool geral;
    };
    // Page names match in any letter case, and their number is not the index: tabsheet2 opens page
    // 1 but TABSHEET3 opens page 3. Status 1 leaves everything editable, 6 locks the taxes only, 3
    // locks both groups.
    const Caso casos[] = {
        {1, "tabsheet2", 1, true, true},
        {6, "TABSHEET3", 3, false, true},
        {3, "TabSheet7", 0, false, false},
    };
    for (const Caso& c : casos) {
        TfrmEspecificacoesProdutoNF* e = abreEditor(c.status, QString::fromLatin1(c.aba));
        EXPECT_EQ(e->pcPrincipal->currentIndex(), c.pagina) << c.aba;
        EXPECT_EQ(!e->campo(QStringLiteral("VL_ICMS"))->isReadOnly(), c.impostos) << c.status;
        EXPECT_EQ(!e->campo(QStringLiteral("DS_PEDIDO_CLIENTE"))->isReadOnly(), c.geral) << c.status;
        // A locked tax field must also refuse focus, not just typing.
        EXPECT_EQ(e->campo(QStringLiteral("VL_ICMS"))->focusPolicy() == Qt::NoFocus, !c.impostos);
        // Without an IBS/CBS row every block is not allowed, its fields locked.
        for (QLabel* rotulo : e->rotulosBlocos)
            EXPECT_EQ(rotulo->text(), QStringLiteral("Bloco Não Permitido")) << rotulo->objectName().toStdString();
        EXPECT_TRUE(e->campo(QStringLiteral("VL_CBS"))->isReadOnly());
        EXPECT_EQ(e->dados.idCstIBS, 0);
        EXPECT_EQ(e->campo(QStringLiteral("CD_CENTRO_CUSTO"))->text(), QStringLiteral("C5"));
        // The close must be accepted before the next case opens its own editor.
        EXPECT_TRUE(e->fecha());
    }
    // The government block follows the header.
    testsupport::execute({"update MOV_NF_COMERCIO set ID_TP_ENTE_GOVERNAMENTAL = 1 where ID_NF_COMERCIO = 700"});
    shared::mainConnection().IBTransaction.commit();
    TfrmEspecificacoesProdutoNF* e = abreEditor(1);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Detalhes do Produto - TRENA"));
    EXPECT_EQ(e->blocos.value(QStringLiteral("GOV"))->text(), QStringLiteral("Bloco Obrigatório"));
    // Still not allowed, because the line has no IBS/CBS row; the header change reaches the GOV
    // block alone of these two.
    EXPECT_EQ(e->blocos.value(QStringLiteral("TRIB_CBS"))->text(), QStringLiteral("Bloco Não Permitido"));
}

// The blocks of page 5 follow the groups the line's CST requires in the
// published table: a food of annex VII (CST 200) requires the tax and the
// reduction; choosing another classification brings its CST's groups.
TEST_F(EspecificacoesProdutoNFTela, TheBlocksFollowTheGroupsOfTheLinesSituation)
{
    testsupport::execute({"insert into MOV_NF_COMERCIO_IBS_CBS (ID_NF_COMERCIO_ITEM, ID_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS)"
                          " values (701, 200034, 200)"});
    shared::mainConnection().IBTransaction.commit();
    TfrmEspecificacoesProdutoNF* e = abreEditor(1);
    // Puts the ten labels into one string such as "TRIB_UF=S RED_UF=N", where S means mandatory
    // and N any other text. The labels are read at each call, so the same lambda serves after
    // every change.
    auto rotulos = [e] {
        QStringList r;
        for (const char* b : {"TRIB_UF", "RED_UF", "DIF_UF", "TRIB_MUN", "RED_MUN", "DIF_MUN", "TRIB_CBS", "RED_CBS", "DIF_CBS",
                              "AJUSTE"})
            r << QLatin1String(b) + QLatin1Char('=')
                     + (e->blocos.value(QLatin1String(b))->text() == QStringLiteral("Bloco Obrigatório") ? QLatin1Char('S')
                                                                                                       : QLatin1Char('N'));
        return r.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(e->campo(QStringLiteral("CST_CODIGO"))->text(), QStringLiteral("200"));
    EXPECT_EQ(rotulos(), "TRIB_UF=S RED_UF=S DIF_UF=N TRIB_MUN=S RED_MUN=S DIF_MUN=N TRIB_CBS=S RED_CBS=S DIF_CBS=N AJUSTE=N");
    struct Caso {
        int classificacao;
        const char* cst;
        const char* blocos;
    };
    // The cases run on the same open editor, so each starts from the blocks of the one before.
    // Going from 515 to 811 shows that nine blocks switch off and AJUSTE switches on; going on to
    // 000 shows the reverse for AJUSTE and the TRIB blocks.
    for (const Caso& c : {Caso{515001, "515", "TRIB_UF=S RED_UF=S DIF_UF=S TRIB_MUN=S RED_MUN=S DIF_MUN=S TRIB_CBS=S RED_CBS=S"
                                              " DIF_CBS=S AJUSTE=N"},
                          Caso{811001, "811", "TRIB_UF=N RED_UF=N DIF_UF=N TRIB_MUN=N RED_MUN=N DIF_MUN=N TRIB_CBS=N RED_CBS=N"
                                              " DIF_CBS=N AJUSTE=S"},
                          Caso{1, "000", "TRIB_UF=S RED_UF=N DIF_UF=N TRIB_MUN=S RED_MUN=N DIF_MUN=N TRIB_CBS=S RED_CBS=N"
                                         " DIF_CBS=N AJUSTE=N"}}) {
        SCOPED_TRACE(c.classificacao);
        QComboBox* lista = e->findChild<QComboBox*>(QStringLiteral("lkClassificacao"));
        ASSERT_TRUE(lista && lista->isEnabled());
        const int i = lista->findData(c.classificacao);
        // findData gives -1 for a missing classification, and selecting -1 would merely clear the
        // list.
        ASSERT_GE(i, 0);
        lista->setCurrentIndex(i);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit lista->activated(i);
        QApplication::processEvents();
        EXPECT_EQ(e->campo(QStringLiteral("CST_CODIGO"))->text(), QLatin1String(c.cst));
        EXPECT_EQ(rotulos(), c.blocos);
    }
    EXPECT_TRUE(e->fecha());
}

// Escape saves and closes, unless validation refuses. One bad field must then hold back the whole
// line, including the valid order text typed beside it.
TEST_F(EspecificacoesProdutoNFTela, AWrongBenefitCodeKeepsTheEditorOpenWithWhatWasTyped)
{
    TfrmEspecificacoesProdutoNF* e = abreEditor(1);
    e->campo(QStringLiteral("CD_BENEF"))->setText(QStringLiteral("ABC"));
    e->campo(QStringLiteral("DS_PEDIDO_CLIENTE"))->setText(QStringLiteral("P-9"));
    platform::ui::Script::clearShown();
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(avisos(), QStringList{QStringLiteral("Código de Benefício Fiscal inválido.")});
    // The column was seeded null, so coalesce returning the word 'null' proves that P-9 was not
    // written by the refused close.
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select coalesce(DS_PEDIDO_CLIENTE, 'null') from MOV_NF_COMERCIO_ITEM"
                                                      " where ID_NF_COMERCIO_ITEM = 701")),
              QStringLiteral("null"));
    // Only the code is corrected. P-9 is not typed again, so finding it saved below shows that the
    // editor kept it.
    e->campo(QStringLiteral("CD_BENEF"))->setText(QStringLiteral("SEM CBENEF"));
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_FALSE(e->isVisible());
    // In SQL, joining with a null gives null, so this text appears only if both columns were
    // saved.
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select DS_PEDIDO_CLIENTE || '|' || CD_BENEF from MOV_NF_COMERCIO_ITEM"
                                                      " where ID_NF_COMERCIO_ITEM = 701")),
              QStringLiteral("P-9|SEM CBENEF"));
}

TEST_F(EspecificacoesProdutoNFTela, CommandsOnTheEditor)
{
    // A cost-centre search closed without a choice keeps the centre.
    shared::setSearchLauncher(Busca::CentroCusto, [] { return 0; });
    TfrmEspecificacoesProdutoNF* e = abreEditor(1);
    QTest::keyClick(e, Qt::Key_U, Qt::AltModifier);
    QApplication::processEvents();
    // The launcher returned 0, which must not replace the 5 loaded from the line.
    EXPECT_EQ(e->iidCentroCusto, 5);
    EXPECT_EQ(e->campo(QStringLiteral("NM_CENTRO_CUSTO"))->text(), QStringLiteral("LOJA"));

    // "Novo Kit" proposes the next kit; the kit's total follows its quantities.
    e->btnNovoKit->click();
    // The seeded line belongs to no kit, so the first number proposed is 1.
    EXPECT_EQ(e->campo(QStringLiteral("NO_KIT"))->text(), QStringLiteral("1"));
    EXPECT_EQ(e->campo(QStringLiteral("QT_KIT"))->text(), QStringLiteral("1"));

    // Unit freight: allowed on an open operation, refused on one in editing.
    e->btnAlterarFrete->click();
    // Nothing has cleared the messages in this test, so this also covers the search and the kit
    // steps above.
    EXPECT_TRUE(avisos().isEmpty());
    EXPECT_TRUE(e->chkFreteIncluso->isChecked());
    EXPECT_TRUE(e->it_bAlterarComissao);
    EXPECT_TRUE(e->fecha());
    // Opening this editor destroys the first one, so e must not be used from here on.
    TfrmEspecificacoesProdutoNF* e6 = abreEditor(6);
    e6->chkFreteIncluso->setChecked(false);
    platform::ui::Script::clearShown();
    e6->btnAlterarFrete->click();
    EXPECT_EQ(avisos(), QStringList{QStringLiteral("Alteração não permitida. Esta alteração irá alterar o valor total deste documento.")});
    EXPECT_FALSE(e6->it_bAlterarComissao);

    // The delivery term moves the predicted date from the emission.
    e6->btnPrazoMais->click();
    e6->btnPrazoMais->click();
    // Two steps up from the seeded emission of 10 March 2026 give 12 March; the step down
    // afterwards leaves a term of 1 day.
    EXPECT_EQ(e6->campo(QStringLiteral("DT_MOV_PREVISTO"))->text(), QStringLiteral("12/03/2026"));
    e6->btnPrazoMenos->click();
    EXPECT_EQ(e6->campo(QStringLiteral("QT_DIAS_PRAZO_ENTREGA"))->text(), QStringLiteral("1"));
}

TEST_F(EspecificacoesProdutoNFTela, ConsultsCloseTheEditorAndOpenTheRegisters)
{
    // A line without IBS/CBS data: the CST register asked for id 0 shows
    // nothing; the classification register opens unfiltered.
    TfrmEspecificacoesProdutoNF* e = abreEditor(1);
    e->btnConsultarCST->click();
    EXPECT_FALSE(e->isVisible());
    // The register opens after the click has returned, so the test waits and runs pending events
    // before asking for the active window.
    QTest::qWait(50);
    QApplication::processEvents();
    auto* cst = qobject_cast<TfrmCadastroPadrao*>(mw->ActiveMDIChild());
    ASSERT_NE(cst, nullptr) << avisos().join(QLatin1Char('\n')).toStdString();
    // The cast reaches only the common base form, so the class name tells which register was
    // opened.
    EXPECT_STREQ(cst->metaObject()->className(), "TfrmCadastroCSTdoIBSCBS");
    // All rows are fetched first so that the count covers the whole result.
    cst->dsPadrao->dataSet()->fetchAll();
    EXPECT_EQ(cst->dsPadrao->dataSet()->recordCount(), 0);
    // The first register is closed and released so that the next lookup of the active window
    // cannot find it again.
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    e = abreEditor(1);
    e->btnConsultarClassificacao->click();
    QTest::qWait(50);
    QApplication::processEvents();
    auto* classificacoes = qobject_cast<TfrmCadastroPadrao*>(mw->ActiveMDIChild());
    ASSERT_NE(classificacoes, nullptr);
    EXPECT_STREQ(classificacoes->metaObject()->className(), "TfrmClassificacaoTributariaIBSCBS");
    classificacoes->dsPadrao->dataSet()->fetchAll();
    // A lower bound rather than an exact count, so rows added to the table do not break the test;
    // a filtered opening would fall short.
    EXPECT_GE(classificacoes->dsPadrao->dataSet()->recordCount(), 11);
    // The register must open for viewing, with no insert or edit started.
    EXPECT_EQ(classificacoes->dsPadrao->dataSet()->state(), platform::db::DataSetState::Browse);
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
}

}  // namespace
