// The document numbering register as the menu opens it, over DmDezeridi.

#include "data/UnDmDezeridi.h"
#include "data/UnRegrasNumeracao.h"
#include "data/forms/DataForms.h"
#include "data/forms/UnNumDocumento.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"
#include "support/forms/ScreenSuite.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class NumDocumentoTela : public testsupport::ScreenSuite {
protected:
    void SetUp() override
    {
        ScreenSuite::SetUp();
        data::forms::installDataForms();
        DmDezeridi = new TDmDezeridi;
        data::InstalaRegrasNumeracao(*DmDezeridi);
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete DmDezeridi;
        DmDezeridi = nullptr;
        shared::mainConnection().IBTransaction.rollback();
    }
    QString lido(const char* sql) const { return testsupport::readFromSecondAttachment(databasePath(), QString::fromUtf8(sql)); }
};

TEST_F(NumDocumentoTela, ProposesTheCompanyAndDropsTheSeriesOfKind8)
{
    naOutraEstacao(QStringLiteral("update TAB_PARAMETRO set ID_EMPRESA = 7001"));
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (7001, 'Loja', 'LOJA', 'S')"));
    naOutraEstacao(QStringLiteral("insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
                                  " ID_TP_DOCUMENTO) values (801, 'X8', 'Tipo oito', 1, 1, 8)"));
    mostra();
    // The name the main window read at show, configured.
    shared::categoryNames().NomeCategoriaNossaEmpresa = QStringLiteral("Filial");
    auto* tela = dynamic_cast<TfrmNumDocumento*>(abre(QStringLiteral("TfrmNumDocumento"), "FICHA"));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->IBQ_Num_Documento, &DmDezeridi->IBQ_Num_Documento);
    EXPECT_EQ(tela->lblEmpresa->text(), QStringLiteral("Filial"));
    EXPECT_EQ(tela->lkEmpresa->findData(7001), 0);

    mw->bttIncluirClick();
    auto& ds = DmDezeridi->IBQ_Num_Documento;
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_EMPRESA")).asInteger(), 7001);
    ds.setFieldValue(QStringLiteral("ID_MODELO_DOC"), 801);
    ds.setFieldValue(QStringLiteral("DS_SERIE_NF"), QStringLiteral("1"));
    ds.setFieldValue(QStringLiteral("NO_PROXIMO_NUM"), 10);
    mw->bttSalvarClick();
    shared::mainConnection().IBTransaction.commit();
    EXPECT_EQ(lido("select ID_EMPRESA || ':' || ID_MODELO_DOC || ':' || coalesce(DS_SERIE_NF, '<null>') || ':' || NO_PROXIMO_NUM"
                   " from TAB_NUM_DOCUMENTO where ID_EMPRESA = 7001"),
              QStringLiteral("7001:801:<null>:10"));
    shared::categoryNames().NomeCategoriaNossaEmpresa.clear();
}

// With no numbering saved yet, choosing the company or typing a number before
// Incluir begins the new row; the choice is kept and the row saves.
TEST_F(NumDocumentoTela, ChoosingOnTheEmptyRegisterBeginsANewRow)
{
    naOutraEstacao(QStringLiteral("delete from TAB_NUM_DOCUMENTO"));
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (7011, 'Loja A', 'LOJA A', 'S')"));
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (7012, 'Loja B', 'LOJA B', 'S')"));
    naOutraEstacao(QStringLiteral("insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
                                  " ID_TP_DOCUMENTO) values (811, 'X1', 'Modelo um', 1, 1, 1)"));
    mostra();
    auto* tela = dynamic_cast<TfrmNumDocumento*>(abre(QStringLiteral("TfrmNumDocumento"), "FICHA"));
    ASSERT_NE(tela, nullptr);
    auto& ds = DmDezeridi->IBQ_Num_Documento;
    ASSERT_EQ(ds.recordCount(), 0);

    const int loja = tela->lkEmpresa->findData(7012);
    ASSERT_GE(loja, 0);
    tela->lkEmpresa->setCurrentIndex(loja);
    emit tela->lkEmpresa->activated(loja);
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ds.state(), platform::db::DataSetState::Insert);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_EMPRESA")).asInteger(), 7012);
    EXPECT_EQ(tela->lkEmpresa->currentData().toInt(), 7012);

    const int modelo = tela->lkModeloDoc->findData(811);
    tela->lkModeloDoc->setCurrentIndex(modelo);
    emit tela->lkModeloDoc->activated(modelo);
    tela->edtProximoNumero->setFocus();
    QTest::keyClicks(tela->edtProximoNumero, QStringLiteral("25"));
    mw->bttSalvarClick();
    shared::mainConnection().IBTransaction.commit();
    EXPECT_EQ(lido("select ID_EMPRESA || ':' || ID_MODELO_DOC || ':' || NO_PROXIMO_NUM from TAB_NUM_DOCUMENTO where ID_EMPRESA = 7012"),
              QStringLiteral("7012:811:25"));
}

// "Código do Modelo" shows the code of the model chosen, at once, after
// Salvar and in the grid, without Atualizar; it takes no typing.
TEST_F(NumDocumentoTela, TheModelsCodeFollowsTheChoice)
{
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (7021, 'Loja C', 'LOJA C', 'S')"));
    naOutraEstacao(QStringLiteral("insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
                                  " ID_TP_DOCUMENTO) values (821, '55', 'NF-e teste', 1, 1, 1)"));
    naOutraEstacao(QStringLiteral("insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
                                  " ID_TP_DOCUMENTO) values (822, '65', 'NFC-e teste', 1, 1, 1)"));
    mostra();
    auto* tela = dynamic_cast<TfrmNumDocumento*>(abre(QStringLiteral("TfrmNumDocumento"), "FICHA"));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->edtCodigoModelo->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(tela->edtCodigoModelo->isReadOnly());
    mw->bttIncluirClick();
    auto& ds = DmDezeridi->IBQ_Num_Documento;
    const int empresa = tela->lkEmpresa->findData(7021);
    ASSERT_GE(empresa, 0);
    tela->lkEmpresa->setCurrentIndex(empresa);
    emit tela->lkEmpresa->activated(empresa);
    const int modelo = tela->lkModeloDoc->findData(821);
    ASSERT_GE(modelo, 0);
    tela->lkModeloDoc->setCurrentIndex(modelo);
    emit tela->lkModeloDoc->activated(modelo);
    EXPECT_EQ(tela->edtCodigoModelo->text(), QStringLiteral("55")) << "as the model is chosen";
    tela->edtProximoNumero->setFocus();
    QTest::keyClicks(tela->edtProximoNumero, QStringLiteral("1"));
    mw->bttSalvarClick();
    EXPECT_EQ(ds.state(), platform::db::DataSetState::Browse);
    EXPECT_EQ(tela->edtCodigoModelo->text(), QStringLiteral("55")) << "after Salvar";
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NMEMPRESA")).asString(), QStringLiteral("LOJA C"));

    // Another model chosen on the saved row.
    const int outro = tela->lkModeloDoc->findData(822);
    tela->lkModeloDoc->setCurrentIndex(outro);
    emit tela->lkModeloDoc->activated(outro);
    EXPECT_EQ(tela->edtCodigoModelo->text(), QStringLiteral("65"));
    mw->bttSalvarClick();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DS_MODELO_DOC")).asString(), QStringLiteral("NFC-e teste"));
    EXPECT_EQ(tela->edtCodigoModelo->text(), QStringLiteral("65"));
    shared::mainConnection().IBTransaction.commit();
}

}  // namespace
