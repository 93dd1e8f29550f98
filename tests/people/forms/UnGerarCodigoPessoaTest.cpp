#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastroPessoas.h"
#include "people/forms/UnGerarCodigoPessoa.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

// The code dialog over the people register: the proposal enters the
// register's row, which stays unsaved.
class GerarCodigoPessoa : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("gerar-codigo"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (41, 'AB007', 'Ana', 'ANA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (42, '9', 'Bia', 'BIA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (43, '10', 'Caio', 'CAIO', 'S')",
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
    static QString gravado(int id)
    {
        auto& c = shared::mainConnection();
        platform::db::Transaction tr(&c.IBDezeridi);
        platform::db::Query q(&c.IBDezeridi, &tr);
        q.setSql(QStringLiteral("select CD_PESSOA from CAD_PESSOA where ID_PESSOA = %1").arg(id));
        q.open();
        const QString v = q.field(0).asString();
        q.close();
        tr.commit();
        return v;
    }
};

TEST_F(GerarCodigoPessoa, OCodigoEntraNaPessoaSemSalvar)
{
    mw->ProcuraRegistro = QStringLiteral("ID_PESSOA,41");
    QWidget* cadastro = abre(QStringLiteral("TfrmCadastroPessoas"));
    ASSERT_NE(cadastro, nullptr);
    auto& pessoas = DmDezeridi->IBQ_Pessoas;
    // The register may open on a new person: that one goes untyped.
    if (pessoas.state() == DataSetState::Insert)
        pessoas.cancel();
    ASSERT_TRUE(pessoas.locate(QStringLiteral("ID_PESSOA"), 41));

    struct {
        const char* digitado;
        const char* esperado;
    } casos[] = {{"ab", "AB008"}, {"", "11"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        QPointer<QWidget> dialogo = abre(QStringLiteral("TfrmGerarCodigoPessoa"));
        auto* tela = qobject_cast<TfrmGerarCodigoPessoa*>(dialogo.data());
        ASSERT_NE(tela, nullptr);
        tela->mskPrefixo->setText(QString::fromLatin1(c.digitado));
        clica(tela->btnConfirmar);
        QApplication::processEvents();
        EXPECT_EQ(pessoas.state(), DataSetState::Edit);
        EXPECT_EQ(pessoas.fieldByName(QStringLiteral("CD_PESSOA")).asString(), QString::fromLatin1(c.esperado));
        EXPECT_EQ(gravado(41), QStringLiteral("AB007"));
    }
    pessoas.cancel();
}

// Opened from the register by keyboard on a new person: the dialog stands over the register
// inside the main window, Enter takes the code and closes it, and what is
// typed next lands in the register's name.
TEST_F(GerarCodigoPessoa, DialogOverTheRegisterClosesAndGivesTheFocusBack)
{
    mw->ProcuraRegistro = QStringLiteral("ID_PESSOA,41");
    auto* cadastro = qobject_cast<TfrmCadastroPessoas*>(abre(QStringLiteral("TfrmCadastroPessoas")));
    ASSERT_NE(cadastro, nullptr);
    auto& pessoas = DmDezeridi->IBQ_Pessoas;
    if (pessoas.state() == DataSetState::Insert)
        pessoas.cancel();
    mw->bttIncluirClick();
    ASSERT_EQ(pessoas.state(), DataSetState::Insert);
    mw->resize(1366, 768);
    QApplication::processEvents();

    cadastro->btnGerarCodigo->setFocus();
    QTest::keyClick(cadastro->btnGerarCodigo, Qt::Key_Space);
    testsupport::esperaCliques();
    QPointer<TfrmGerarCodigoPessoa> dialogo = qobject_cast<TfrmGerarCodigoPessoa*>(mw->ActiveMDIChild());
    ASSERT_NE(dialogo.data(), nullptr);
    QWidget* janela = dialogo->parentWidget();
    const QRect area = mw->mdiArea->viewport()->rect();
    EXPECT_TRUE(area.contains(janela->geometry())) << "whole inside the main window";
    const QRect registro = cadastro->parentWidget()->geometry();
    EXPECT_TRUE(registro.contains(janela->geometry().center())) << "over its register";

    QTest::keyClicks(dialogo->mskPrefixo, QStringLiteral("ab"));
    // Tab to the button and Enter, as on any button of the system.
    QTest::keyClick(dialogo->mskPrefixo, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dialogo->btnConfirmar);
    QTest::keyClick(dialogo->btnConfirmar, Qt::Key_Return);
    testsupport::esperaCliques();
    testsupport::liberaFechadas();
    EXPECT_TRUE(!dialogo || !dialogo->isVisible()) << "closed once the code is taken";
    EXPECT_EQ(pessoas.fieldByName(QStringLiteral("CD_PESSOA")).asString(), QStringLiteral("AB008"));
    EXPECT_EQ(mw->ActiveMDIChild(), cadastro);
    ASSERT_EQ(QApplication::focusWidget(), cadastro->DBEdit2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ana Nova"));
    EXPECT_EQ(cadastro->DBEdit2->text(), QStringLiteral("Ana Nova"));
    pessoas.cancel();
}

}  // namespace
