#include "commercial/UnItensOperacao.h"
#include "commercial/UnRegrasOperacao.h"
#include "commercial/forms/UnCalculoPrecoVenda.h"
#include "commercial/forms/UnEspecificacoesTexto.h"
#include "commercial/forms/UnNFComercio.h"
#include "platform/core/Messages.h"
#include "data/UnDmProdutos.h"
#include "data/UndmLookUp.h"
#include "products/UnRegrasProduto.h"
#include "products/forms/ProductsForms.h"
#include "shell/forms/UnCadastroPadrao.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/StatementCount.h"
#include "platform/ui/DataSetModel.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnSeleciona.h"
#include "NFComercioTelaSuite.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

QString leItens(const QString& sql)
{
    return testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(), sql);
}

// Document 500 (type 40 "Venda", recipient 2) of user 7; products 30 and 31
// priced by retail; no value mask (prices as typed).
class NFComercioItensTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("nf-comercio-itens"); }

    static void SetUpTestSuite()
    {
        NFComercioTelaSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO) "
            "values (1, '1', 'Nossa Empresa', 'EMPRESA', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO) "
            "values (2, '2', 'Cliente Um', 'CLIENTE', 'S', 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_TP_PRECO, "
            "VL_MULTIPLICADOR_PRECO) values (40, 'V', 'Venda', 2, 6, 1)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 40)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA) "
            "values (30, 'A30', 'ALICATE', 'ALICATE', 'UN', 12.5)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA) "
            "values (31, 'B31', 'BROCA', 'BROCA', 'UN', 3)",
            "update TAB_PARAMETRO set FM_MASCARA_VALOR = null",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        testsupport::execute({"delete from MOV_NF_COMERCIO_ITEM", "delete from MOV_NF_COMERCIO",
                              "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                              "ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE) "
                              "values (500, 1, 40, 2, 1, '2025-03-10', 2)"});
        shared::mainConnection().IBTransaction.commit();
        abreOperacoes();
    }

    // Document 500 opened on its page of products (Alt+2); null when either fails.
    TfrmNFComercio* abreNosProdutos()
    {
        mw->ProcuraRegistro = QStringLiteral("id_nf_comercio,500");
        auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
        if (!tela)
            return nullptr;
        QApplication::processEvents();
        tecla(tela->pc, Qt::Key_2, Qt::AltModifier);
        return tela->pc->currentIndex() == 1 ? tela : nullptr;
    }

};

TEST_F(NFComercioItensTela, TwoItemsAddedThroughF2AndF3ByKeyboardOnly)
{
    QList<int> produtos{30, 31};
    shared::setProductSearchLauncher([&](bool, bool, int nat) {
        EXPECT_EQ(nat, 40);
        return produtos.isEmpty() ? 0 : produtos.takeFirst();
    });
    mw->ProcuraRegistro = QStringLiteral("id_nf_comercio,500");
    auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
    ASSERT_TRUE(tela);
    QApplication::processEvents();
    ASSERT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 500);

    // Alt+2 shows "2.Produtos"; F2 opens the lines when they are closed.
    tecla(tela->pc, Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(tela->pc->currentIndex(), 1);
    ASSERT_TRUE(tela->btnIncluirItem->isEnabled());
    auto& linhas = dmProdutos->IBQ_NF_Comercio_Item;

    // F2: a line with the product the search gives, the quantity focused.
    tecla(tela->pc, Qt::Key_F2);
    ASSERT_EQ(linhas.state(), DataSetState::Insert) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(QApplication::focusWidget(), tela->DBEdit16);
    digita(tela->DBEdit16, QStringLiteral("2"));
    tecla(tela->DBEdit17, Qt::Key_F3);
    ASSERT_EQ(linhas.state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();

    tecla(tela->RxDBGrid1, Qt::Key_F2);
    ASSERT_EQ(linhas.state(), DataSetState::Insert);
    digita(tela->DBEdit16, QStringLiteral("3"));
    tecla(tela->DBEdit17, Qt::Key_F3);
    ASSERT_EQ(linhas.state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(leItens(QStringLiteral("select list(ID_PRODUTO || ':' || QT_PRODUTO || ':' || VL_UNITARIO || ':' || VL_TOTAL, ' ') "
                                "from (select * from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 500 order by ID_PRODUTO)")),
              QStringLiteral("30:2.000:12.5000:25.00 31:3.000:3.0000:9.00"));
    // The lines are numbered in the order they were added.
    EXPECT_EQ(leItens(QStringLiteral("select list(ID_PRODUTO || ':' || NO_ITEM, ' ') from (select * from "
                                     "MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 500 order by ID_NF_COMERCIO_ITEM)")),
              QStringLiteral("30:1 31:2"));
    EXPECT_EQ(tela->lblItens->text(), QStringLiteral("Itens: 2")) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
}

// The lines grid shows each product's code for invoices beside its internal
// code, as the product holds it; a product without one shows none.
// Beside the line's product: "Consultar" opens the product register on the
// current line's product, "+" opens it on a new product.
TEST_F(NFComercioItensTela, TheLinesProductOpensInItsRegister)
{
    testsupport::execute({"insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, "
                          "NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (513, 500, 31, 'BROCA', 1, 1, 3, 3, 0)"});
    shared::mainConnection().IBTransaction.commit();
    products::forms::installProductsForms();
    products::InstalaRegrasProduto(*dmProdutos);
    const bool semLookUp = !dmLookUp;
    if (semLookUp)
        dmLookUp = new TdmLookUp;
    auto* tela = abreNosProdutos();
    ASSERT_TRUE(tela);
    ASSERT_EQ(dmProdutos->IBQ_NF_Comercio_Item.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 31);
    EXPECT_EQ(tela->btnConsultarProduto->toolTip(), QStringLiteral("Consultar Produto"));
    EXPECT_EQ(tela->Btn_Produto->toolTip(), QStringLiteral("Incluir um novo Produto"));

    tela->btnConsultarProduto->click();
    auto* cadastro = dynamic_cast<TfrmCadastroPadrao*>(mw->ActiveMDIChild());
    ASSERT_TRUE(cadastro && cadastro != static_cast<QWidget*>(tela)) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cadastro->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 31);
    EXPECT_EQ(cadastro->dsPadrao->dataSet()->state(), DataSetState::Browse);
    EXPECT_EQ(tela->AbrirDataSet, QStringLiteral("N"));

    QPointer<TfrmCadastroPadrao> consultado = cadastro;
    tela->AbrirDataSet.clear();
    tela->Btn_Produto->click();
    cadastro = dynamic_cast<TfrmCadastroPadrao*>(mw->ActiveMDIChild());
    ASSERT_TRUE(cadastro && cadastro != static_cast<QWidget*>(tela));
    testsupport::liberaFechadas();
    EXPECT_TRUE(consultado.isNull()) << "one product register at a time";
    EXPECT_EQ(cadastro->objectName(), QStringLiteral("frmCadastroProdutos"));
    EXPECT_EQ(cadastro->dsPadrao->dataSet()->state(), DataSetState::Insert) << "a new product, in place of the one consulted";
    EXPECT_EQ(tela->AbrirDataSet, QStringLiteral("N"));
    cadastro->dsPadrao->dataSet()->cancel();
    // The registers go before the data modules they read.
    for (QMdiSubWindow* sub : mw->mdiArea->subWindowList())
        if (sub->widget() != tela)
            sub->close();
    testsupport::liberaFechadas();
    if (semLookUp) {
        delete dmLookUp;
        dmLookUp = nullptr;
    }
}

// An equipment row typed on the technical tab keeps its description, model,
// serial number, voltage and accessories.
TEST_F(NFComercioItensTela, TheEquipmentsTextsAreTypedAndSavedOnTheTechnicalTab)
{
    testsupport::execute({"delete from MOV_NF_COMERCIO_SERIE",
                          "update or insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, CT_EQUIPAMENTO) "
                          "values (60, 'EQUIPAMENTOS', 'S') matching (ID_TP_PRODUTO)",
                          "update CAD_PRODUTO set ID_TP_PRODUTO = 60 where ID_PRODUTO = 30"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreNosProdutos();
    ASSERT_TRUE(tela);
    tela->pc->setCurrentIndex(5);
    QApplication::processEvents();
    ASSERT_TRUE(tela->bttIncluirSerie->isEnabled());
    tela->bttIncluirSerie->click();
    ASSERT_TRUE(platform::db::editando(tela->series().IBQ_NoSerie)) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    const int equipamento = tela->RxDBLookupCombo14->findData(30);
    ASSERT_GE(equipamento, 0);
    tela->RxDBLookupCombo14->setCurrentIndex(equipamento);
    emit tela->RxDBLookupCombo14->activated(equipamento);
    const std::pair<QLineEdit*, const char*> textos[] = {{tela->edtDescricaoEquipamento, "FURADEIRA DE BANCADA"},
                                                         {tela->edtModelo, "FB-13"},
                                                         {tela->edtNoSerie, "SN-1"},
                                                         {tela->edtVoltagem, "220V"},
                                                         {tela->edtAcessorios, "MANDRIL E CHAVE"}};
    for (const auto& [editor, texto] : textos)
        digita(editor, QString::fromLatin1(texto));
    tela->bttSalvarSerie->click();
    EXPECT_EQ(leItens(QStringLiteral("select DS_PRODUTO || '|' || NM_MODELO || '|' || NO_SERIE || '|' || trim(DS_VOLTAGEM) || '|' || "
                                     "DS_ACESSORIOS from MOV_NF_COMERCIO_SERIE where ID_NF_COMERCIO = 500")),
              QStringLiteral("FURADEIRA DE BANCADA|FB-13|SN-1|220V|MANDRIL E CHAVE"))
        << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
}

// A stored equipment row given another equipment takes that one's
// description: the old one would name a machine the row no longer holds.
TEST_F(NFComercioItensTela, AnotherEquipmentOnAStoredRowTakesItsDescription)
{
    testsupport::execute({"delete from MOV_NF_COMERCIO_SERIE",
                          "update or insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, CT_EQUIPAMENTO) "
                          "values (60, 'EQUIPAMENTOS', 'S') matching (ID_TP_PRODUTO)",
                          "update CAD_PRODUTO set ID_TP_PRODUTO = 60 where ID_PRODUTO in (30, 31)",
                          "insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, ID_PRODUTO, DS_PRODUTO) "
                          "values (1, 500, 30, 'ALICATE')"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreNosProdutos();
    ASSERT_TRUE(tela);
    tela->pc->setCurrentIndex(5);
    QApplication::processEvents();
    ASSERT_EQ(tela->series().IBQ_NoSerie.state(), DataSetState::Browse);
    const int equipamento = tela->RxDBLookupCombo14->findData(31);
    ASSERT_GE(equipamento, 0);
    tela->RxDBLookupCombo14->setCurrentIndex(equipamento);
    emit tela->RxDBLookupCombo14->activated(equipamento);
    EXPECT_EQ(tela->edtDescricaoEquipamento->text(), QStringLiteral("BROCA"));
    tela->bttSalvarSerie->click();
    EXPECT_EQ(leItens(QStringLiteral("select ID_PRODUTO || '|' || DS_PRODUTO from MOV_NF_COMERCIO_SERIE where "
                                     "ID_NF_COMERCIO = 500")),
              QStringLiteral("31|BROCA"))
        << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
}

// Before any equipment row is saved, "Alterar Defeito Reclamado" begins
// the row and takes the text, which is saved with the row once its
// equipment is chosen.
TEST_F(NFComercioItensTela, TheDefectIsTypedBeforeTheEquipmentRowIsSaved)
{
    testsupport::execute({"delete from MOV_NF_COMERCIO_SERIE",
                          "update or insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, CT_EQUIPAMENTO) "
                          "values (60, 'EQUIPAMENTOS', 'S') matching (ID_TP_PRODUTO)",
                          "update CAD_PRODUTO set ID_TP_PRODUTO = 60 where ID_PRODUTO = 30"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreNosProdutos();
    ASSERT_TRUE(tela);
    tela->pc->setCurrentIndex(5);
    QApplication::processEvents();
    bool mostrado = false;
    Script::queueDialog([&](QDialog& d) {
        mostrado = true;
        auto* dialogo = qobject_cast<TfrmEspecificacoesTexto*>(&d);
        if (!dialogo)
            return int(QDialog::Rejected);
        EXPECT_TRUE(dialogo->memo->isEnabled());
        dialogo->memo->setFocus();
        QTest::keyClicks(dialogo->memo, QStringLiteral("NAO LIGA"));
        dialogo->btnConfirmar->click();
        return d.result();
    });
    tela->btnDefeitoReclamado->click();
    QApplication::processEvents();
    ASSERT_TRUE(mostrado) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(tela->series().IBQ_NoSerie.state(), DataSetState::Insert);
    const int equipamento = tela->RxDBLookupCombo14->findData(30);
    ASSERT_GE(equipamento, 0);
    tela->RxDBLookupCombo14->setCurrentIndex(equipamento);
    emit tela->RxDBLookupCombo14->activated(equipamento);
    tela->bttSalvarSerie->click();
    EXPECT_EQ(leItens(QStringLiteral("select ID_PRODUTO || '|' || TX_DEFEITO_CLIENTE from MOV_NF_COMERCIO_SERIE where "
                                     "ID_NF_COMERCIO = 500")),
              QStringLiteral("30|NAO LIGA"))
        << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
}

// The equipment found by its internal code or by its maker's code, typed
// on those lookups: the row takes the product and the three lookups show
// it; only equipment is listed, and by maker's code only what has one.
TEST_F(NFComercioItensTela, TheEquipmentIsFoundByTypingItsInternalOrMakersCode)
{
    testsupport::execute({
        "delete from MOV_NF_COMERCIO_SERIE",
        "update or insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, CT_EQUIPAMENTO) "
        "values (60, 'EQUIPAMENTOS', 'S') matching (ID_TP_PRODUTO)",
        "update or insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, CT_EQUIPAMENTO) "
        "values (61, 'PECAS', 'N') matching (ID_TP_PRODUTO)",
        "update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, "
        "ID_TP_PRODUTO) values (33, 'E33', 'FAB-33', 'ESMERILHADEIRA', 'ESMERILHADEIRA', 'UN', 60) matching (ID_PRODUTO)",
        "update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, "
        "ID_TP_PRODUTO) values (34, 'F34', 'FB-34', 'FURADEIRA', 'FURADEIRA', 'UN', 60) matching (ID_PRODUTO)",
        "update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, ID_TP_PRODUTO) "
        "values (35, 'G35', 'GERADOR', 'GERADOR', 'UN', 60) matching (ID_PRODUTO)",
        "update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, "
        "ID_TP_PRODUTO) values (36, 'N36', 'FN-36', 'NIPLE', 'NIPLE', 'UN', 61) matching (ID_PRODUTO)",
    });
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreNosProdutos();
    ASSERT_TRUE(tela);
    tela->pc->setCurrentIndex(5);
    QApplication::processEvents();
    auto itens = [](const QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            if (!c->itemText(i).isEmpty())
                l << c->itemText(i);
        return l;
    };
    const QStringList codigos = itens(tela->lkCodigoEquipamento);
    for (const char* c : {"E33", "F34", "G35"})
        EXPECT_TRUE(codigos.contains(QLatin1String(c))) << c;
    EXPECT_FALSE(codigos.contains(QStringLiteral("N36"))) << "not equipment";
    EXPECT_EQ(itens(tela->lkCodigoFabricanteEquipamento), (QStringList{QStringLiteral("FAB-33"), QStringLiteral("FB-34")}));

    ASSERT_TRUE(tela->bttIncluirSerie->isEnabled());
    tela->bttIncluirSerie->click();
    ASSERT_TRUE(platform::db::editando(tela->series().IBQ_NoSerie));
    auto& serie = tela->series().IBQ_NoSerie;
    // Tab goes from the name to both codes, then down the fields.
    const QWidget* ordem[] = {tela->RxDBLookupCombo14, tela->lkCodigoEquipamento, tela->lkCodigoFabricanteEquipamento,
                              tela->edtDescricaoEquipamento, tela->edtModelo, tela->edtNoSerie};
    tela->RxDBLookupCombo14->setFocus();
    QApplication::processEvents();
    for (const QWidget* esperado : ordem) {
        EXPECT_EQ(QApplication::focusWidget(), esperado) << esperado->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Each code typed on its closed lookup, as a user picks a list entry.
    auto tecleCodigo = [](QComboBox* c, const char* texto) {
        c->setFocus();
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(c, QString::fromLatin1(texto));
        QApplication::processEvents();
    };
    struct Caso {
        QComboBox* lookup;
        const char* digitado;
        int produto;
        const char* nome;
        const char* codigo;
        const char* codigoFabricante;
    };
    const Caso casos[] = {
        {tela->lkCodigoEquipamento, "F3", 34, "FURADEIRA", "F34", "FB-34"},
        {tela->lkCodigoEquipamento, "G", 35, "GERADOR", "G35", ""},
        {tela->lkCodigoFabricanteEquipamento, "FA", 33, "ESMERILHADEIRA", "E33", "FAB-33"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        tecleCodigo(c.lookup, c.digitado);
        EXPECT_EQ(serie.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), c.produto);
        EXPECT_EQ(tela->RxDBLookupCombo14->currentText(), QLatin1String(c.nome));
        EXPECT_EQ(tela->lkCodigoEquipamento->currentText(), QLatin1String(c.codigo));
        EXPECT_EQ(tela->lkCodigoFabricanteEquipamento->currentText(), QLatin1String(c.codigoFabricante));
        EXPECT_EQ(tela->edtDescricaoEquipamento->text(), QLatin1String(c.nome)) << "the row filled from the product";
    }
    if (const QString olhar = qEnvironmentVariable("ERP_TEST_PNG_DIR"); !olhar.isEmpty()) {
        mw->resize(1366, 768);
        QApplication::processEvents();
        mw->grab().save(QDir(olhar).filePath(QStringLiteral("nf-comercio-equipamentos.png")));
    }
    tela->bttSalvarSerie->click();
    EXPECT_EQ(leItens(QStringLiteral("select ID_PRODUTO || '|' || DS_PRODUTO from MOV_NF_COMERCIO_SERIE where ID_NF_COMERCIO = 500")),
              QStringLiteral("33|ESMERILHADEIRA"))
        << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    // The grid names the equipment by its code, first, and not by its id.
    QApplication::processEvents();
    const QAbstractItemModel* grade = tela->gradeSerie->model();
    const QHeaderView* cabecalho = tela->gradeSerie->horizontalHeader();
    const int primeira = cabecalho->logicalIndex(0);
    EXPECT_EQ(grade->headerData(primeira, Qt::Horizontal).toString(), QStringLiteral("Código"));
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->index(0, primeira).data().toString(), QStringLiteral("E33"));
    for (int c = 0; c < grade->columnCount(); ++c)
        EXPECT_NE(grade->index(0, c).data().toString(), QStringLiteral("33")) << "no id on the grid";
}

TEST_F(NFComercioItensTela, TheLinesGridShowsTheProductsCodeForInvoices)
{
    testsupport::execute({
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA) "
        "values (32, 'C32', 'NF-32', 'CHAVE', 'CHAVE', 'UN', 8)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM, QT_PRODUTO, "
        "VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (511, 500, 32, 'CHAVE', 1, 1, 8, 8, 0)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM, QT_PRODUTO, "
        "VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (512, 500, 31, 'BROCA', 2, 1, 3, 3, 0)",
    });
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreNosProdutos();
    ASSERT_TRUE(tela);
    QApplication::processEvents();
    const QAbstractItemModel* grade = tela->RxDBGrid1->model();
    QStringList titulos;
    for (int c = 0; c < 4 && c < grade->columnCount(); ++c)
        titulos << grade->headerData(c, Qt::Horizontal).toString();
    ASSERT_EQ(titulos, (QStringList{QStringLiteral("Item"), QStringLiteral("Código Interno"), QStringLiteral("Código p/ NF"),
                                    QStringLiteral("Descrição p/ NF")}));
    ASSERT_EQ(grade->rowCount(), 2);
    QStringList linhas;
    for (int r = 0; r < grade->rowCount(); ++r)
        linhas << grade->index(r, 1).data().toString() + QLatin1Char('|') + grade->index(r, 2).data().toString();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("C32|NF-32"), QStringLiteral("B31|")}));
}

// Drawing and scrolling a long document's lines grid reads no product: the
// codes of the lines' products come with the lines, and a product a line
// takes afterwards is read once, on its first draw.
TEST_F(NFComercioItensTela, DrawingAndScrollingTheLinesGridReadsNoProductRows)
{
    QStringList linhas{
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA) "
        "values (40, 'E40', 'NF-40', 'ESQUADRO', 'ESQUADRO', 'UN', 8)",
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA) "
        "values (41, 'F41', 'NF-41', 'FITA', 'FITA', 'UN', 2)",
    };
    const int produtos[] = {30, 31, 40};
    for (int i = 0; i < 150; ++i)
        linhas << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, "
                                 "NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO) "
                                 "values (%1, 500, %2, 'ITEM', %3, 1, 1, 1, 0)")
                      .arg(600 + i)
                      .arg(produtos[i % 3])
                      .arg(i + 1);
    testsupport::execute(linhas);
    shared::mainConnection().IBTransaction.commit();
    mw->resize(1366, 768);
    platform::db::PlanRecorder planos;
    auto* tela = abreNosProdutos();
    ASSERT_TRUE(tela);
    QTableView* grade = tela->RxDBGrid1;
    QApplication::processEvents();
    ASSERT_EQ(grade->model()->rowCount(), 150);
    // The codes are read by the document's lines, not from the whole register.
    for (const auto& [st, tabelas] : planos.fullScans({QStringLiteral("CAD_PRODUTO"), QStringLiteral("MOV_NF_COMERCIO_ITEM")}))
        if (st.sql.contains(QLatin1String("cd_produto_fab"), Qt::CaseInsensitive)
            && st.sql.contains(QLatin1String("mov_nf_comercio_item"), Qt::CaseInsensitive))
            ADD_FAILURE() << st.sql.toStdString() << "\n" << st.plan.toStdString();
    if (const QString olhar = qEnvironmentVariable("ERP_TEST_PNG_DIR"); !olhar.isEmpty())
        mw->grab().save(QDir(olhar).filePath(QStringLiteral("nf-comercio-itens-grade.png")));

    const long long antes = platform::db::statementsSent();
    for (int vez = 0; vez < 3; ++vez) {
        grade->scrollToBottom();
        grade->viewport()->repaint();
        grade->verticalScrollBar()->setValue(grade->verticalScrollBar()->maximum() / 2);
        grade->viewport()->repaint();
        grade->scrollToTop();
        grade->viewport()->repaint();
    }
    EXPECT_LE(platform::db::statementsSent() - antes, 1);

    const auto codigos = [grade](int linha) {
        return grade->model()->index(linha, 1).data().toString() + QLatin1Char('|')
               + grade->model()->index(linha, 2).data().toString();
    };
    EXPECT_EQ(codigos(0), QStringLiteral("A30|"));
    EXPECT_EQ(codigos(148), QStringLiteral("B31|"));
    EXPECT_EQ(codigos(149), QStringLiteral("E40|NF-40"));

    // A line that takes a product the document did not have shows its codes.
    auto& itens = dmProdutos->IBQ_NF_Comercio_Item;
    itens.first();
    itens.edit();
    itens.setFieldValue(QStringLiteral("ID_PRODUTO"), 41);
    const long long antesDoNovo = platform::db::statementsSent();
    EXPECT_EQ(codigos(0), QStringLiteral("F41|NF-41"));
    grade->viewport()->repaint();
    EXPECT_EQ(codigos(0), QStringLiteral("F41|NF-41"));
    EXPECT_EQ(platform::db::statementsSent() - antesDoNovo, 1);
    itens.cancel();
}

// The line's product list reads a page of the register, never the whole of
// it: opening the page shows each line's product, typing a name offers the
// products it starts with (capitals or not), and choosing one by keyboard
// gives the line that product.
TEST_F(NFComercioItensTela, TheProductListFindsTheNameTypedAndShowsEachLinesProduct)
{
    testsupport::execute({
        "execute block as declare i integer = 0; begin while (i < 80) do begin"
        " insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA)"
        " values (1000 + :i, 'M' || :i, 'MARTELO ' || lpad(:i, 3, '0'), 'MARTELO', 'UN', 5); i = i + 1; end end",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM, QT_PRODUTO, "
        "VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (521, 500, 1079, 'MARTELO', 1, 1, 5, 5, 0)",
    });
    shared::mainConnection().IBTransaction.commit();
    platform::db::PlanRecorder planos;
    auto* tela = abreNosProdutos();
    ASSERT_TRUE(tela);
    QComboBox* lista = tela->RxDBLookupCombo11;
    // A page of names and the line's own product (the last by name).
    EXPECT_LE(lista->count(), 1 + 50 + 1);
    EXPECT_EQ(lista->currentText(), QStringLiteral("MARTELO 079"));
    for (const auto& [st, tabelas] : planos.fullScans({QStringLiteral("CAD_PRODUTO")}))
        ADD_FAILURE() << st.sql.toStdString() << "\n" << st.plan.toStdString();

    // A new line (the product search, where the type opens it, closed
    // without a choice): the name typed in small letters finds the product.
    shared::setProductSearchLauncher([](bool, bool, int) { return 0; });
    tecla(tela->RxDBGrid1, Qt::Key_F2);
    auto& linhas = dmProdutos->IBQ_NF_Comercio_Item;
    ASSERT_EQ(linhas.state(), DataSetState::Insert) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    lista->setFocus();
    QTest::keyClick(lista->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(lista->lineEdit(), QStringLiteral("bro"));
    // The list is read again once the typing pauses.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista->findText(QStringLiteral("ALICATE")) < 0; }, 5000));
    EXPECT_GE(lista->findText(QStringLiteral("BROCA")), 0);
    EXPECT_EQ(lista->lineEdit()->text(), QStringLiteral("bro"));
    QAbstractItemView* sugestoes = lista->lineEdit()->completer()->popup();
    ASSERT_TRUE(sugestoes->isVisible());
    QSignalSpy escolhas(lista, &QComboBox::activated);
    QTest::keyClick(sugestoes, Qt::Key_Down);
    QTest::keyClick(sugestoes, Qt::Key_Return);
    QTest::qWait(100);
    EXPECT_EQ(escolhas.size(), 1);
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 31);
    EXPECT_EQ(lista->currentText(), QStringLiteral("BROCA"));

    // A name typed and left without a choice gives way to the line's product.
    QTest::keyClick(lista->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(lista->lineEdit(), QStringLiteral("mart"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista->findText(QStringLiteral("MARTELO 000")) >= 0; }, 5000));
    // Only the names typed are offered, not the line's own product.
    const QAbstractItemModel* oferecidos = lista->lineEdit()->completer()->model();
    EXPECT_EQ(oferecidos->rowCount(), 50);
    EXPECT_EQ(oferecidos->index(0, 0).data().toString(), QStringLiteral("MARTELO 000"));
    tecla(lista->lineEdit()->completer()->popup(), Qt::Key_Escape);
    // Leaving the name (the offscreen platform leaves no focus to move once
    // the popup closes, so the edit's end is told as leaving it tells it).
    emit lista->lineEdit()->editingFinished();
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 31);
    EXPECT_EQ(lista->currentText(), QStringLiteral("BROCA"));
    linhas.cancel();
}

// The grid shows its columns in its own order: a double click finds the
// line's editor by the column's field, wherever the grid put it.
TEST_F(NFComercioItensTela, DoubleClickOnAColumnGoesToThatFieldsEditor)
{
    testsupport::execute({"insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, "
                          "NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (521, 500, 30, 'ALICATE', 1, 3, "
                          "12.5, 37.5, 0)"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreNosProdutos();
    ASSERT_TRUE(tela);
    QApplication::processEvents();
    auto* modelo = qobject_cast<platform::ui::DataSetModel*>(tela->RxDBGrid1->model());
    ASSERT_TRUE(modelo);
    const struct {
        const char* campo;
        QLineEdit* editor;
    } casos[] = {{"QT_PRODUTO", tela->DBEdit16}, {"VL_UNITARIO", tela->DBEdit17}};
    for (const auto& caso : casos) {
        int coluna = -1;
        for (int c = 0; c < modelo->columnCount(); ++c)
            if (modelo->columnName(c).compare(QLatin1String(caso.campo), Qt::CaseInsensitive) == 0)
                coluna = c;
        ASSERT_GE(coluna, 0) << caso.campo;
        tela->DBEdit16->clearFocus();
        tela->DBEdit17->clearFocus();
        const QModelIndex celula = modelo->index(0, coluna);
        tela->RxDBGrid1->setCurrentIndex(celula);
        emit tela->RxDBGrid1->doubleClicked(celula);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), caso.editor) << caso.campo;
    }
}

TEST_F(NFComercioItensTela, AltVSuggestsTheUnitPriceAndSavesTheLine)
{
    testsupport::execute({"insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, "
                          "NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (501, 500, 30, 'ALICATE', 1, 3, "
                          "12.5, 37.5, 0)"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreNosProdutos();
    ASSERT_TRUE(tela);
    QString margemVarejo;
    platform::ui::Script::queueDialog([&](QDialog& d) {
        auto* dialogo = qobject_cast<TfrmCalculoPrecoVenda*>(&d);
        if (!dialogo)
            return int(QDialog::Rejected);
        dialogo->CurrencyEdit13->setText(QStringLiteral("12,3456"));
        emit dialogo->CurrencyEdit13->editingFinished();
        margemVarejo = dialogo->margens[TfrmCalculoPrecoVenda::Varejo]->text();
        dialogo->btnConfirmar->click();
        return dialogo->result();
    });
    tecla(tela->pc, Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(margemVarejo, QStringLiteral("-1,24")) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(leItens(QStringLiteral("select VL_UNITARIO || ':' || VL_TOTAL from MOV_NF_COMERCIO_ITEM where "
                                     "ID_NF_COMERCIO_ITEM = 501")),
              QStringLiteral("12.3456:37.04"));
}

TEST_F(NFComercioItensTela, QuickInclusionTakesThreeScansAndATypedTotalByKeyboardOnly)
{
    testsupport::execute({"delete from CAD_PRODUTO_CODIGO",
                          "insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, CT_CATEGORIA, CD_PRODUTO) "
                          "values (1, 30, 'B', '7890030')",
                          "insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, CT_CATEGORIA, CD_PRODUTO) "
                          "values (2, 31, 'B', '7890031')"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreNosProdutos();
    ASSERT_TRUE(tela);

    // F11: the quantity; F12: the code; a scanner types the code and Enter.
    tecla(tela->pc, Qt::Key_F11);
    ASSERT_EQ(QApplication::focusWidget(), tela->MaskEdit2);
    QTest::keyClick(tela->MaskEdit2, Qt::Key_Backspace);
    QTest::keyClicks(tela->MaskEdit2, QStringLiteral("6"));
    tecla(tela->MaskEdit2, Qt::Key_F12);
    ASSERT_EQ(QApplication::focusWidget(), tela->Edit3);
    for (const char* codigo : {"7890030", "7890031", "7890030"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(codigo));
        tecla(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), tela->Edit3) << codigo;
        EXPECT_TRUE(tela->Edit3->text().isEmpty());
    }
    EXPECT_EQ(leItens(QStringLiteral("select list(ID_PRODUTO || ':' || QT_PRODUTO || ':' || VL_TOTAL, ' ') "
                                "from (select * from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 500 order by ID_PRODUTO)")),
              QStringLiteral("30:7.000:87.50 31:1.000:3.00"))
        << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(tela->lblItens->text(), QStringLiteral("Itens: 2"));

    // An unknown code is refused; the code edit is ready again.
    QTest::keyClicks(tela->Edit3, QStringLiteral("NADA"));
    tecla(tela->Edit3, Qt::Key_Return);
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Produto não Cadastrado !")));
    EXPECT_EQ(QApplication::focusWidget(), tela->Edit3);

    // On the line of product 31 a total of 100.00 is typed and Enter saves it.
    ASSERT_TRUE(dmProdutos->IBQ_NF_Comercio_Item.locate(QStringLiteral("ID_PRODUTO"), 31));
    QApplication::processEvents();
    tela->DBEdit16->setFocus();
    QTest::keyClick(tela->DBEdit16, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(tela->DBEdit16, QStringLiteral("6"));
    tecla(tela->DBEdit16, Qt::Key_Tab);
    tecla(tela->DBEdit17, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->DBEdit18) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-");
    QTest::keyClick(tela->DBEdit18, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(tela->DBEdit18, QStringLiteral("100,00"));
    tecla(tela->DBEdit18, Qt::Key_Return);
    EXPECT_EQ(leItens(QStringLiteral("select QT_PRODUTO || ':' || VL_UNITARIO || ':' || VL_TOTAL from MOV_NF_COMERCIO_ITEM "
                                "where ID_NF_COMERCIO = 500 and ID_PRODUTO = 31")),
              QStringLiteral("6.000:16.6670:100.00"))
        << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dmProdutos->IBQ_NF_Comercio_Item.state(), DataSetState::Browse);
}

}  // namespace

TEST_F(NFComercioItensTela, AltPSearchesWithTheTypesFlagsAndLineButtonsFollowSituationAndState)
{
    testsupport::execute({"update TAB_NAT_OPERACAO set ST_APENAS_PROD_DISP_COMPRA = 'S' where ID_NAT_OPERACAO = 40"});
    shared::mainConnection().IBTransaction.commit();
    int chamadas = 0;
    shared::setProductSearchLauncher([&](bool venda, bool compra, int nat) {
        ++chamadas;
        EXPECT_FALSE(venda);
        EXPECT_TRUE(compra);
        EXPECT_EQ(nat, 40);
        return 31;
    });
    auto* tela = abreNosProdutos();
    ASSERT_TRUE(tela);
    auto& linhas = dmProdutos->IBQ_NF_Comercio_Item;
    // Open document, no lines, browsing: a line may be added, none deleted.
    EXPECT_TRUE(tela->btnIncluirItem->isEnabled());
    EXPECT_FALSE(tela->btnExcluirItem->isEnabled());

    tecla(tela->pc, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(chamadas, 1);
    ASSERT_EQ(linhas.state(), DataSetState::Insert);
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 31);
    EXPECT_EQ(tela->lblUnidade->text(), QStringLiteral("UN"));
    EXPECT_EQ(tela->iIdItemNF, 31);
    // Editing: save and delete are offered.
    EXPECT_TRUE(tela->btnSalvarItem->isEnabled());
    EXPECT_TRUE(tela->btnExcluirItem->isEnabled());
    tecla(tela->pc, Qt::Key_F3);
    ASSERT_EQ(linhas.state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(tela->btnExcluirItem->isEnabled());

    // A printed document: no line button, and the search is refused.
    auto& nf = dmProdutos->IBQ_NF_Comercio;
    testsupport::execute({"update MOV_NF_COMERCIO set ID_ST_NF = 3 where ID_NF_COMERCIO = 500"});
    shared::mainConnection().IBTransaction.commit();
    nf.refresh();
    linhas.first();
    tela->HabilitaBotoesSituacao();
    tela->dsPadrao1StateChange();
    for (QPushButton* b : {tela->btnIncluirItem, tela->btnSalvarItem, tela->btnExcluirItem, tela->bttIncluirSerie,
                           tela->btnIncluirProdutoDetalheTecnico})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    tecla(tela->pc, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(chamadas, 1);
    EXPECT_TRUE(testsupport::mensagens().join(QLatin1Char('\n')).contains(QStringLiteral("Para incluir um produto")));
}

// "Dados do Produto": the marks that keep the unit price, the commission and
// the CFOP from the calculation, the line's commission, CSOSN, CFOP and use
// are typed on the tab and saved with the line; the taxes the calculation
// gave are shown and cannot be typed.
TEST_F(NFComercioItensTela, TheLinesFixingMarksAndFiscalCodesAreTypedOnTheTabAndSaved)
{
    testsupport::execute({"update MOV_NF_COMERCIO set VL_PRODUTOS = 25 where ID_NF_COMERCIO = 500",
                          "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, "
                          "NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO, CD_SITUACAO_TRIBUTARIA, PO_ALIQ_ICMS, "
                          "ST_MANTER_PRECO, ST_MANTER_COMISSAO, ST_FIXAR_CFOP) values (531, 500, 30, 'ALICATE', 1, 2, 12.5, "
                          "25, 0, '000', 18, 'N', 'N', 'N')"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreNosProdutos();
    ASSERT_TRUE(tela);
    QApplication::processEvents();

    EXPECT_EQ(tela->DBEdit36->text(), QStringLiteral("000"));
    EXPECT_TRUE(tela->DBEdit22->isReadOnly());
    EXPECT_TRUE(tela->DBEdit36->isReadOnly());
    EXPECT_TRUE(tela->DBEdit24->isReadOnly());
    // the IPI rate beside the list too
    EXPECT_TRUE(tela->DBEdit23->isReadOnly());
    EXPECT_TRUE(tela->DBEdit22->text().startsWith(QStringLiteral("18"))) << tela->DBEdit22->text().toStdString();
    EXPECT_TRUE(tela->DBEdit49->text().startsWith(QStringLiteral("25"))) << tela->DBEdit49->text().toStdString();

    // The grid's CFOP column leads to its editor.
    auto* modelo = qobject_cast<platform::ui::DataSetModel*>(tela->RxDBGrid1->model());
    ASSERT_TRUE(modelo);
    int colunaCfop = -1;
    for (int c = 0; c < modelo->columnCount(); ++c)
        if (modelo->columnName(c).compare(QLatin1String("CD_CFOP"), Qt::CaseInsensitive) == 0)
            colunaCfop = c;
    ASSERT_GE(colunaCfop, 0);
    const QModelIndex celula = modelo->index(0, colunaCfop);
    tela->RxDBGrid1->setCurrentIndex(celula);
    emit tela->RxDBGrid1->doubleClicked(celula);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(tela->DBEdit90));
    digita(tela->DBEdit90, QStringLiteral("5102"));

    EXPECT_TRUE(tela->DBEdit50->isReadOnly());  // the calculation gives the CSOSN too
    tela->DBEdit33->setFocus();
    digita(tela->DBEdit33, QStringLiteral("3,5"));
    for (QCheckBox* marca : {tela->mskManterValorUnitario, tela->ckbManterComissao, tela->ckbFixarCFOP}) {
        ASSERT_TRUE(marca->isEnabled()) << marca->objectName().toStdString();
        marca->setFocus();
        tecla(marca, Qt::Key_Space);
    }
    tela->RxDBLookupCombo21->setFocus();
    tecla(tela->RxDBLookupCombo21, Qt::Key_R);
    ASSERT_EQ(tela->RxDBLookupCombo21->currentText(), QStringLiteral("Revenda"));
    tecla(tela->DBEdit17, Qt::Key_F3);
    ASSERT_EQ(dmProdutos->IBQ_NF_Comercio_Item.state(), DataSetState::Browse)
        << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(leItens(QStringLiteral("select ST_MANTER_PRECO || ST_MANTER_COMISSAO || ST_FIXAR_CFOP || ':' || CD_CFOP || ':' "
                                     "|| coalesce(CD_CSOSN, '') || ':' || PO_COMISSAO || ':' || CT_REVENDEDOR || ':' || VL_UNITARIO "
                                     "from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 531")),
              QStringLiteral("SSS:5102::3.50:R:12.5000"));
}

// A type that does not calculate taxes hands the line's CST, CSOSN, ICMS
// rate and IPI value to the user; one that pays no commission locks the
// line's commission; without a duplicata model, a suggestion kind or
// storage the tabs' buttons are off.
TEST_F(NFComercioItensTela, TheOperationTypeShapesTheLinesEditorsAndButtons)
{
    testsupport::execute({"update TAB_NAT_OPERACAO set ST_CALCULAR_IMPOSTOS = 'N', ST_COMISSAO = 'N', ID_MODELO_DUP = null,"
                          " ID_SUGERIR_COMISSAO = 0, ST_ATUALIZA_ESTOQUE_ARMAZENAGEM = 'N' where ID_NAT_OPERACAO = 40",
                          "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, "
                          "NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (532, 500, 30, 'ALICATE', 1, 2, "
                          "12.5, 25, 0)"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreNosProdutos();
    const auto volta = [] {
        testsupport::execute({"update TAB_NAT_OPERACAO set ST_CALCULAR_IMPOSTOS = null, ST_COMISSAO = null,"
                              " ID_SUGERIR_COMISSAO = null, ST_ATUALIZA_ESTOQUE_ARMAZENAGEM = null where ID_NAT_OPERACAO = 40"});
        shared::mainConnection().IBTransaction.commit();
    };
    if (!tela)
        volta();
    ASSERT_TRUE(tela);
    QApplication::processEvents();
    for (QLineEdit* e : {tela->DBEdit36, tela->DBEdit50, tela->DBEdit22, tela->DBEdit24, tela->DBEdit23})
        EXPECT_FALSE(e->isReadOnly()) << e->objectName().toStdString();
    EXPECT_TRUE(tela->DBEdit33->isReadOnly());
    EXPECT_FALSE(tela->btnSugerirComissao->isEnabled());
    EXPECT_FALSE(tela->btnDetalhesArmazenagem->isEnabled());
    EXPECT_FALSE(tela->btnImprimirDuplicata->isEnabled());
    // A sale with stock movement: neither pending button of tab 9 is offered.
    EXPECT_TRUE(tela->btnCriarPendencia->isHidden());
    EXPECT_TRUE(tela->btnCancelarPendencia->isHidden());
    const std::pair<QLineEdit*, const char*> digitados[] = {
        {tela->DBEdit36, "0A4-0"}, {tela->DBEdit50, "400"}, {tela->DBEdit22, "7"}, {tela->DBEdit24, "1,5"}};
    for (const auto& [e, texto] : digitados) {
        e->setFocus();
        digita(e, QString::fromLatin1(texto));
    }
    // the CST took the digits alone
    EXPECT_EQ(tela->DBEdit36->text(), QStringLiteral("040"));
    tecla(tela->DBEdit17, Qt::Key_F3);
    EXPECT_EQ(dmProdutos->IBQ_NF_Comercio_Item.state(), DataSetState::Browse)
        << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    volta();
    EXPECT_EQ(leItens(QStringLiteral("select CD_SITUACAO_TRIBUTARIA || ':' || CD_CSOSN || ':' || PO_ALIQ_ICMS || ':' || VL_IPI "
                                     "from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 532")),
              QStringLiteral("040:400:7.00:1.50"));
}

// "Cancelar E/S Pendente" of a pending exit: the document moves no stock
// (6) and that type is the one the form holds for the next Calcular.
TEST_F(NFComercioItensTela, CancellingThePendingExitIsTheTypeTheFormKeeps)
{
    testsupport::execute({"update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 4, ID_ST_NF = 2 where ID_NF_COMERCIO = 500"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreNosProdutos();
    ASSERT_TRUE(tela);
    tela->pc->setCurrentIndex(8);
    QApplication::processEvents();
    ASSERT_TRUE(tela->btnCancelarPendencia->isVisible());
    ASSERT_TRUE(tela->btnCancelarPendencia->isEnabled());
    Script::queueAnswer(platform::ui::Yes);
    tela->btnCancelarPendencia->click();
    QApplication::processEvents();
    EXPECT_EQ(leItens(QStringLiteral("select ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO where ID_NF_COMERCIO = 500")),
              QStringLiteral("6"))
        << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(tela->it_iID_TP_MOV_ESTOQUE_CONTROLE_ALTERACAO, 6);
}

// A gross or net weight typed over the one the document holds is kept by the
// calculation ("Manter Peso Informado" ticked); passing through the weight
// without changing it marks nothing.
TEST_F(NFComercioItensTela, ATypedWeightIsKeptByTheCalculationAndAnUnchangedOneIsNot)
{
    testsupport::execute({"update MOV_NF_COMERCIO set VL_TOTAL_PESO_BRUT = 10, VL_TOTAL_PESO_LIQ = 9, CT_CALCULAR_PESO = 'N' "
                          "where ID_NF_COMERCIO = 500"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreNosProdutos();
    ASSERT_TRUE(tela);
    tecla(tela->pc, Qt::Key_1, Qt::AltModifier);
    ASSERT_EQ(tela->pc->currentIndex(), 0);
    auto& nf = dmProdutos->IBQ_NF_Comercio;
    const struct {
        const char* editor;
        const char* digitado;  // null: entered and left as it is
        const char* marca;
    } casos[] = {{"DBEdit59", nullptr, "N"}, {"DBEdit69", nullptr, "N"}, {"DBEdit59", "12,5", "S"}, {"DBEdit69", "8", "S"}};
    for (const auto& caso : casos) {
        auto* e = tela->findChild<QLineEdit*>(QLatin1String(caso.editor));
        ASSERT_TRUE(e) << caso.editor << " " << [&] {
            QStringList nomes;
            for (auto* l : tela->findChildren<QLineEdit*>())
                if (l->objectName().contains(QLatin1String("PESO")) || l->objectName().startsWith(QLatin1String("DBEdit")))
                    nomes << l->objectName();
            return nomes.join(QLatin1Char(',')).toStdString();
        }();
        // Each case starts from the stored header (weights 10 and 9, not kept).
        if (nf.state() != DataSetState::Browse)
            nf.cancel();
        QApplication::processEvents();
        ASSERT_EQ(nf.fieldByName(QStringLiteral("CT_CALCULAR_PESO")).asString(), QStringLiteral("N"));
        e->setFocus();
        QApplication::processEvents();
        if (caso.digitado)
            digita(e, QLatin1String(caso.digitado));
        else
            QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(nf.fieldByName(QStringLiteral("CT_CALCULAR_PESO")).asString(), QLatin1String(caso.marca))
            << caso.editor << " " << (caso.digitado ? caso.digitado : "-");
        EXPECT_EQ(tela->chkManterPeso->isChecked(), QLatin1String(caso.marca) == QLatin1String("S")) << caso.editor;
    }
}
