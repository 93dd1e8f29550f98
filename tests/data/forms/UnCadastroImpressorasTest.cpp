#include "data/UnDmDezeridi.h"
#include "data/UnModelosDocumento.h"
#include "data/forms/DataForms.h"
#include "data/forms/UnCadastroImpressoras.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

// The chooser a test answers: the printer the user confirms, or nothing.
struct FilasTeste : data::FilasImpressao {
    std::optional<QString> resposta;
    QString mostrada;
    int vezes = 0;
    std::optional<QString> escolheImpressora(const QString& atual) override
    {
        ++vezes;
        mostrada = atual;
        return resposta;
    }
};

// Families 1 (matrix) and 2 (laser); models by description: "A Pedido"
// (matrix, 2 copies, top margin 3 lines), "B Nota" (laser, no copies) and
// "C Etiqueta" (no printer type).
class CadastroImpressoras : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into FIX_IMPRESSORA (ID_IMPRESSORA, NM_IMPRESSORA) values (1, 'MATRICIAL PADRAO')",
            "insert into FIX_IMPRESSORA (ID_IMPRESSORA, NM_IMPRESSORA) values (2, 'HP LASER')",
            "insert into FIX_TP_DOCUMENTO (ID_TP_DOCUMENTO, DS_TP_DOCUMENTO) values (1, 'Pedido')",
            "insert into FIX_TP_DOCUMENTO (ID_TP_DOCUMENTO, DS_TP_DOCUMENTO) values (4, 'Nota Fiscal')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, "
            "QT_MAX_SERVICO, ID_TP_DOCUMENTO, ID_IMPRESSORA, TP_IMPRESSORA, QT_COPIAS, VL_MARGEM_SUPERIOR, NM_IMPRESSORA) "
            "values (901, 'PED01', 'A Pedido', 20, 6, 5, 1, 1, 'M', 2, 3, 'Fila Balcao')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, "
            "ID_TP_DOCUMENTO, ID_IMPRESSORA, TP_IMPRESSORA, VL_MARGEM_SUPERIOR, VL_MARGEM_ESQUERDA) "
            "values (902, 'NF01', 'B Nota', 40, 12, 4, 2, 'L', 10, 5)",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, "
            "ID_TP_DOCUMENTO) values (903, 'ET01', 'C Etiqueta', 1, 1, 1)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        // The models start every test as the suite made them, whatever an
        // earlier test saved through the bar.
        naOutraEstacao(QStringLiteral("update FIX_MODELO_DOC set ID_IMPRESSORA = 1, TP_IMPRESSORA = 'M', QT_COPIAS = 2,"
                                      " VL_MARGEM_SUPERIOR = 3, NM_IMPRESSORA = 'Fila Balcao' where ID_MODELO_DOC = 901"));
        naOutraEstacao(QStringLiteral("update FIX_MODELO_DOC set ID_IMPRESSORA = 2, TP_IMPRESSORA = 'L', QT_COPIAS = null,"
                                      " VL_MARGEM_SUPERIOR = 10, VL_MARGEM_ESQUERDA = 5, NM_IMPRESSORA = null where ID_MODELO_DOC = 902"));
        data::forms::installDataForms();
        data::setFilasImpressao(&filas);
        DmDezeridi = new TDmDezeridi;
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        data::setFilasImpressao(nullptr);
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
    TfrmCadastroImpressoras* abreModelos()
    {
        mostra();
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
        auto* tela = qobject_cast<TfrmCadastroImpressoras*>(abre(QStringLiteral("TfrmCadastroImpressoras"), "FICHA"));
        // The record view opens without rows (its type, a calculated field,
        // reads empty) until "Todos" brings every model.
        if (tela) {
            EXPECT_TRUE(modelos().isEmpty());
            EXPECT_EQ(tela->edtTipoImpressora->text(), QString());
            EXPECT_TRUE(tela->GroupBox1->isHidden() && tela->GroupBox2->isHidden());
            clica(mw->bttMostrarTodos);
        }
        return tela;
    }
    platform::db::DataSet& modelos() { return DmDezeridi->IBQ_Modelo_Documento; }
    bool vaiPara(const char* codigo)
    {
        auto& m = modelos();
        for (m.first(); !m.eof(); m.next())
            if (m.fieldByName(QStringLiteral("CD_MODELO_DOC")).asString().trimmed() == QLatin1String(codigo))
                return true;
        return false;
    }
    static bool visivel(QWidget* w) { return w->isVisibleTo(w->window()); }
    QString naOutra(const char* coluna, int id) const
    {
        return testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select %1 from FIX_MODELO_DOC where ID_MODELO_DOC = %2")
                                .arg(QLatin1String(coluna))
                                .arg(id));
    }

    FilasTeste filas;
};

TEST_F(CadastroImpressoras, AbreNaFichaSemIncluirNemExcluirECamposSomenteLeitura)
{
    TfrmCadastroImpressoras* tela = abreModelos();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle().left(21), QStringLiteral("Modelos de Documentos"));
    EXPECT_EQ(tela->pc->currentIndex(), 0);
    EXPECT_EQ(tela->dsPadrao->dataSet(), &modelos());
    EXPECT_EQ(modelos().state(), DataSetState::Browse);
    // A second opening brings the same register to the front.
    EXPECT_EQ(abre(QStringLiteral("TfrmCadastroImpressoras"), "FICHA"), tela);

    // Ordered by description: the matrix order model first, with its names.
    ASSERT_TRUE(vaiPara("PED01"));
    EXPECT_EQ(tela->edtTpDocumento->text(), QStringLiteral("Pedido"));
    EXPECT_EQ(tela->edtTipoImpressora->text(), QStringLiteral("Matricial"));
    EXPECT_EQ(tela->RxDBLookupCombo1->currentText(), QStringLiteral("MATRICIAL PADRAO"));
    EXPECT_EQ(tela->edtMaxServico->text(), QStringLiteral("5"));
    for (QLineEdit* e : {tela->edtTpDocumento, tela->edtCodigo, tela->edtTipoImpressora, tela->edtMaxItem,
                         tela->edtMaxServico, tela->edtMaxParcela})
        EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    EXPECT_FALSE(tela->edtDescricao->isReadOnly());
    EXPECT_FALSE(visivel(tela->DBEdit8));

    // The toolbar offers neither insertion nor deletion here...
    for (QToolButton* b : {mw->bttIncluir, mw->bttExcluir}) {
        EXPECT_FALSE(b->isVisibleTo(b->parentWidget())) << b->objectName().toStdString();
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    EXPECT_TRUE(mw->bttSalvar->isVisibleTo(mw->bttSalvar->parentWidget()));
    // ... not even after an edit moves the buttons by the state.
    tela->SpinButton1.acima->click();
    EXPECT_EQ(modelos().state(), DataSetState::Edit);
    EXPECT_FALSE(mw->bttIncluir->isEnabled());
    EXPECT_FALSE(mw->bttExcluir->isEnabled());
    clica(mw->bttCancelar);
    EXPECT_EQ(modelos().state(), DataSetState::Browse);
    EXPECT_EQ(naOutra("QT_COPIAS", 901), QStringLiteral("2"));
}

TEST_F(CadastroImpressoras, CaixaDeParametrosSegueOTipoDaImpressora)
{
    TfrmCadastroImpressoras* tela = abreModelos();
    ASSERT_NE(tela, nullptr);
    struct Caso {
        const char* codigo;
        bool matricial;
        bool laser;
        const char* tipo;
        const char* margemSuperior;
    };
    const Caso casos[] = {
        {"NF01", false, true, "Laser / DeskJet", "10"},
        {"PED01", true, false, "Matricial", "3"},
        {"ET01", false, false, "", ""},
        {"NF01", false, true, "Laser / DeskJet", "10"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        ASSERT_TRUE(vaiPara(c.codigo));
        EXPECT_EQ(visivel(tela->GroupBox1), c.matricial);
        EXPECT_EQ(visivel(tela->GroupBox2), c.laser);
        EXPECT_EQ(tela->edtTipoImpressora->text(), QString::fromLatin1(c.tipo));
        // Both boxes edit the same top margin.
        EXPECT_EQ(tela->edtMargemSuperiorMatricial->text(), QString::fromLatin1(c.margemSuperior));
        EXPECT_EQ(tela->edtMargemSuperiorLaser->text(), QString::fromLatin1(c.margemSuperior));
    }

    // On the grid the boxes stay as they were; a double click opens the
    // record view with the box of that row's type.
    clica(mw->bttFicha);
    ASSERT_EQ(tela->pc->currentIndex(), 1);
    ASSERT_TRUE(vaiPara("PED01"));
    EXPECT_FALSE(tela->GroupBox2->isHidden());
    EXPECT_TRUE(tela->GroupBox1->isHidden());
    tela->DBGrid1DblClick();
    EXPECT_EQ(tela->pc->currentIndex(), 0);
    EXPECT_TRUE(visivel(tela->GroupBox1));
    EXPECT_FALSE(visivel(tela->GroupBox2));
}

TEST_F(CadastroImpressoras, GradeMostraAsColunasDoRegistroSobSeusTitulos)
{
    TfrmCadastroImpressoras* tela = abreModelos();
    ASSERT_NE(tela, nullptr);
    QStringList titulos;
    auto* cabecalho = tela->DBGrid1->horizontalHeader();
    for (int v = 0; v < cabecalho->count(); ++v) {
        const int col = cabecalho->logicalIndex(v);
        if (!tela->DBGrid1->isColumnHidden(col))
            titulos << tela->DBGrid1->model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Código"), QStringLiteral("Modelo"), QStringLiteral("Qtde. Itens"),
                                    QStringLiteral("Qtde. Parcelas"), QStringLiteral("Impressora")}));
    EXPECT_EQ(tela->DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(CadastroImpressoras, ImpressoraCopiasEMargensGravadasPelaBarra)
{
    TfrmCadastroImpressoras* tela = abreModelos();
    ASSERT_NE(tela, nullptr);

    // A cancelled chooser changes nothing.
    ASSERT_TRUE(vaiPara("PED01"));
    tela->btnPesquisarImpressora->click();
    EXPECT_EQ(filas.vezes, 1);
    EXPECT_EQ(filas.mostrada, QStringLiteral("Fila Balcao"));
    EXPECT_EQ(modelos().state(), DataSetState::Browse);
    EXPECT_EQ(tela->edtImpressora->text(), QStringLiteral("Fila Balcao"));

    // A confirmed one edits the model and shows the name at once.
    filas.resposta = QStringLiteral("Fila Escritorio");
    tela->btnPesquisarImpressora->click();
    EXPECT_EQ(modelos().state(), DataSetState::Edit);
    EXPECT_EQ(tela->edtImpressora->text(), QStringLiteral("Fila Escritorio"));
    // Copies 2 -> 4 -> 3; the matrix top margin 3 -> 2.
    tela->SpinButton1.acima->click();
    tela->SpinButton1.acima->click();
    tela->SpinButton1.abaixo->click();
    tela->SpinButton5.abaixo->click();
    EXPECT_EQ(tela->edtCopias->text(), QStringLiteral("3"));
    EXPECT_EQ(tela->edtMargemSuperiorMatricial->text(), QStringLiteral("2"));
    // The family from its list.
    tela->RxDBLookupCombo1->setCurrentIndex(tela->RxDBLookupCombo1->findText(QStringLiteral("HP LASER")));
    emit tela->RxDBLookupCombo1->activated(tela->RxDBLookupCombo1->currentIndex());
    // Nothing stored before the save.
    EXPECT_EQ(naOutra("NM_IMPRESSORA", 901), QStringLiteral("Fila Balcao"));
    clica(mw->bttSalvar);
    EXPECT_EQ(modelos().state(), DataSetState::Browse);
    EXPECT_EQ(naOutra("NM_IMPRESSORA", 901), QStringLiteral("Fila Escritorio"));
    EXPECT_EQ(naOutra("QT_COPIAS", 901), QStringLiteral("3"));
    EXPECT_EQ(naOutra("VL_MARGEM_SUPERIOR", 901), QStringLiteral("2"));
    EXPECT_EQ(naOutra("ID_IMPRESSORA", 901), QStringLiteral("2"));

    // The laser model: empty copies step up to 1, the left margin goes
    // below zero without a bound; a typed top margin counts before its arrow.
    ASSERT_TRUE(vaiPara("NF01"));
    tela->SpinButton1.acima->click();
    for (int i = 0; i < 6; ++i)
        tela->SpinButton4.abaixo->click();
    tela->edtMargemSuperiorLaser->setFocus();
    tela->edtMargemSuperiorLaser->setText(QStringLiteral("20"));
    emit tela->edtMargemSuperiorLaser->textEdited(QStringLiteral("20"));
    tela->SpinButton3.acima->click();
    EXPECT_EQ(tela->edtMargemSuperiorLaser->text(), QStringLiteral("21"));
    clica(mw->bttSalvar);
    EXPECT_EQ(naOutra("QT_COPIAS", 902), QStringLiteral("1"));
    EXPECT_EQ(naOutra("VL_MARGEM_ESQUERDA", 902), QStringLiteral("-1"));
    EXPECT_EQ(naOutra("VL_MARGEM_SUPERIOR", 902), QStringLiteral("21"));
    EXPECT_EQ(naOutra("NM_IMPRESSORA", 902), QString());
}

// The system's chooser runs the print dialog through the dialog gate: a
// cancelled dialog, or one left on the file output, chooses nothing.
TEST_F(CadastroImpressoras, FilasDoSistemaPeloDialogoDeImpressao)
{
    data::forms::FilasImpressaoSistema sistema;
    bool eraDialogoDeImpressao = false;
    platform::ui::Script::queueDialog([&](QDialog& d) {
        eraDialogoDeImpressao = dynamic_cast<QPrintDialog*>(&d) != nullptr;
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(sistema.escolheImpressora(QStringLiteral("Fila Inexistente")), std::nullopt);
    EXPECT_TRUE(eraDialogoDeImpressao);

    platform::ui::Script::queueDialog([](QDialog& d) {
        auto& dialogo = static_cast<QPrintDialog&>(d);
        dialogo.printer()->setOutputFormat(QPrinter::PdfFormat);
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(sistema.escolheImpressora(QString()), std::nullopt);
    EXPECT_EQ(platform::ui::Script::pendingAnswers(), 0);
}

}  // namespace

namespace {

// The duplicata models: the same register over FIX_MODELO_DUP, without
// document kind, limits or copies.
TEST_F(CadastroImpressoras, ModelosDeDuplicatasEditaOsModelosEntregues)
{
    testsupport::execute({
        "delete from FIX_MODELO_DUP",
        "insert into FIX_MODELO_DUP (ID_MODELO_DUP, CD_MODELO_DUP, DS_MODELO_DUP, NM_IMPRESSORA, ID_IMPRESSORA, "
        "VL_MARGEM_SUPERIOR, TP_IMPRESSORA) values (1, 'DUP1', 'A Duplicata matricial', 'LPT1', 1, 2, 'M')",
        "insert into FIX_MODELO_DUP (ID_MODELO_DUP, CD_MODELO_DUP, DS_MODELO_DUP, VL_MARGEM_SUPERIOR, VL_MARGEM_ESQUERDA, "
        "TP_IMPRESSORA) values (7, 'DUP7', 'B Duplicata A4', 0, 0, 'L')",
    });
    shared::mainConnection().IBTransaction.commit();
    mostra();
    auto* tela = qobject_cast<TfrmCadastroModeloDuplicata*>(abre(QStringLiteral("TfrmCadastroModeloDuplicata"), "FICHA"));
    ASSERT_NE(tela, nullptr);
    clica(mw->bttMostrarTodos);
    auto& dup = DmDezeridi->IBQ_Modelo_Duplicata;
    EXPECT_EQ(tela->windowTitle().left(21), QStringLiteral("Modelos de Duplicatas"));
    EXPECT_EQ(tela->dsPadrao->dataSet(), &dup);
    ASSERT_EQ(dup.recordCount(), 2);
    dup.first();
    EXPECT_EQ(tela->edtCodigo->text().trimmed(), QStringLiteral("DUP1"));
    EXPECT_TRUE(tela->edtCodigo->isReadOnly());
    EXPECT_EQ(tela->edtTipoImpressora->text(), QStringLiteral("Matricial"));
    EXPECT_EQ(tela->RxDBLookupCombo1->currentText(), QStringLiteral("MATRICIAL PADRAO"));
    EXPECT_TRUE(visivel(tela->GroupBox1));
    EXPECT_FALSE(visivel(tela->GroupBox2));
    for (QWidget* w : std::initializer_list<QWidget*>{tela->edtTpDocumento, tela->edtMaxItem, tela->edtCopias,
                                                      tela->SpinButton1.acima})
        EXPECT_FALSE(visivel(w)) << w->objectName().toStdString();
    for (QToolButton* b : {mw->bttIncluir, mw->bttExcluir})
        EXPECT_FALSE(b->isVisibleTo(b->parentWidget())) << b->objectName().toStdString();

    // The printer and the top margin in lines, saved by the toolbar.
    filas.resposta = QStringLiteral("Matricial Expedicao");
    tela->btnPesquisarImpressora->click();
    tela->SpinButton5.acima->click();
    clica(mw->bttSalvar);
    EXPECT_EQ(dup.state(), DataSetState::Browse);
    const auto naBase = [this](const char* coluna) {
        return testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select %1 from FIX_MODELO_DUP where ID_MODELO_DUP = 1").arg(QLatin1String(coluna)));
    };
    EXPECT_EQ(naBase("NM_IMPRESSORA"), QStringLiteral("Matricial Expedicao"));
    EXPECT_EQ(naBase("VL_MARGEM_SUPERIOR"), QStringLiteral("3"));

    // The A4 model shows the laser box, with both margins.
    dup.next();
    EXPECT_FALSE(visivel(tela->GroupBox1));
    EXPECT_TRUE(visivel(tela->GroupBox2));
    EXPECT_EQ(tela->GroupBox2->title(), QStringLiteral("Parametros para Impressora Lazer / Deskjet"));
}

}  // namespace
