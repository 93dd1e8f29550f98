#include "commercial/UnRegrasMotivosCanais.h"
#include "commercial/forms/UnCanalDivulgacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmDezeridi.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace canal_divulgacao_tela {

// The channels register opened as the menu opens it ("FICHA").
class CanalDivulgacaoTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("canal"); }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({"insert into TAB_CANAL_DIVULGACAO (ID_CANAL_DIVULGACAO, DS_CANAL_DIVULGACAO, ST_ATIVO)"
                              " values (9731, 'RADIO', 'S')"});
        shared::mainConnection().IBTransaction.commit();
        DmDezeridi = new TDmDezeridi;
        commercial::InstalaRegrasMotivosCanais(*DmDezeridi);
        commercial::forms::installCommercialForms();
        mostra();
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete DmDezeridi;
        DmDezeridi = nullptr;
        shared::mainConnection().IBTransaction.rollback();
    }
    QString segunda(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
};

TEST_F(CanalDivulgacaoTela, ANewChannelIsActiveAndSavedWithAGeneratedKey)
{
    auto* tela = qobject_cast<TfrmCanalDivulgacao*>(abre(QStringLiteral("TfrmCanalDivulgacao"), "FICHA"));
    ASSERT_TRUE(tela);
    platform::db::DataSet& ds = DmDezeridi->IBQ_CanalDivulgacao;
    clica(mw->bttIncluir);
    ASSERT_EQ(ds.state(), DataSetState::Insert);
    EXPECT_TRUE(tela->DBCheckBox1->isChecked());
    tela->DBEdit1->setFocus();
    QTest::keyClicks(tela->DBEdit1, QStringLiteral("JORNAL"));
    QTest::keyClick(tela->DBEdit1, Qt::Key_Tab);
    ASSERT_TRUE(tela->DBCheckBox1->hasFocus());
    QTest::keyClick(tela->DBCheckBox1, Qt::Key_Space);  // inactive
    clica(mw->bttSalvar);
    ASSERT_EQ(ds.state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    const int id = ds.fieldByName(QStringLiteral("ID_CANAL_DIVULGACAO")).asInteger();
    EXPECT_GT(id, 0);
    EXPECT_NE(id, 9731);
    EXPECT_EQ(segunda(QStringLiteral("select DS_CANAL_DIVULGACAO || '/' || ST_ATIVO from TAB_CANAL_DIVULGACAO"
                                     " where ID_CANAL_DIVULGACAO = %1")
                          .arg(id)),
              QStringLiteral("JORNAL/N"));
    // A channel without a name is not saved.
    clica(mw->bttIncluir);
    clica(mw->bttSalvar);
    EXPECT_NE(ds.state(), DataSetState::Browse);
    EXPECT_EQ(segunda(QStringLiteral("select count(*) from TAB_CANAL_DIVULGACAO")), QStringLiteral("2"));
}

}  // namespace canal_divulgacao_tela
