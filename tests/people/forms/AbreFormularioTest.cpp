#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shell/forms/UnFormularios.h"
#include "support/forms/ScreenSuite.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

// Reopening the people register through AbreFormulario: plainly on a new
// person, or on one person, saving a pending edit of the old instance first.
class AbreFormularioPessoas : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("abre-formulario"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) "
            "values (31, '31', 'Ana Reaberta', 'ANA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) "
            "values (32, '32', 'Bia Reaberta', 'BIA', 'S')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installPeopleForms();
        DmDezeridi = new TDmDezeridi;
        people::InstalaRegrasPessoa(*DmDezeridi);
        dmLookUp = new TdmLookUp;
        mostra();
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
    static platform::db::DataSet& dados(QWidget* tela)
    {
        return *qobject_cast<TfrmCadastroPessoas*>(tela)->dsPadrao->dataSet();
    }
    static QString um(const QString& sql)
    {
        auto& c = shared::mainConnection();
        platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
        q.setSql(sql);
        q.open();
        return q.eof() ? QString() : q.field(0).asString();
    }

    const QString classe = QStringLiteral("TfrmCadastroPessoas");
};

TEST_F(AbreFormularioPessoas, ModeOneOpensOnANewPersonAndModeTwoOnTheRequestedOne)
{
    QPointer<QWidget> tela;
    AbreFormulario(classe, tela, 1);
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(dados(tela).state(), DataSetState::Insert);
    EXPECT_TRUE(mw->ProcuraRegistro.isEmpty());

    // The new person was never typed into: it goes without a save, and
    // the register comes back on person 32.
    dados(tela).cancel();
    QPointer<QWidget> antiga = tela;
    AbreFormulario(classe, tela, 2, QStringLiteral("ID_PESSOA"), 32);
    testsupport::liberaFechadas();
    EXPECT_TRUE(antiga.isNull() || antiga != tela);
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(dados(tela).state(), DataSetState::Browse);
    EXPECT_EQ(dados(tela).fieldByName(QStringLiteral("ID_PESSOA")).asInteger(), 32);
    EXPECT_TRUE(mw->ProcuraRegistro.isEmpty());

    // Mode 2 with key 0 (and any other mode) only closes the old instance.
    AbreFormulario(classe, tela, 2, QStringLiteral("ID_PESSOA"), 0);
    testsupport::liberaFechadas();
    EXPECT_EQ(tela, nullptr);
    EXPECT_EQ(mw->MDIChildCount(), 0);
}

TEST_F(AbreFormularioPessoas, APendingEditIsSavedBeforeTheRegisterReopens)
{
    QPointer<QWidget> tela;
    AbreFormulario(classe, tela, 2, QStringLiteral("ID_PESSOA"), 31);
    ASSERT_NE(tela, nullptr);
    auto& ds = dados(tela);
    ASSERT_EQ(ds.fieldByName(QStringLiteral("ID_PESSOA")).asInteger(), 31);
    ds.edit();
    ds.setFieldValue(QStringLiteral("NM_PESQUISA"), QStringLiteral("ANINHA"));

    AbreFormulario(classe, tela, 2, QStringLiteral("ID_PESSOA"), 32);
    testsupport::liberaFechadas();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(dados(tela).fieldByName(QStringLiteral("ID_PESSOA")).asInteger(), 32);
    EXPECT_EQ(um(QStringLiteral("select NM_PESQUISA from CAD_PESSOA where ID_PESSOA = 31")), QStringLiteral("ANINHA"));
    EXPECT_EQ(mw->MDIChildCount(), 1);
    EXPECT_TRUE(mw->ProcuraRegistro.isEmpty());
}

}  // namespace
