#include "commercial/UnRegrasNatureza.h"
#include "commercial/forms/UnClasseOperacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnNaturezaOperacao.h"
#include "data/UnDmDezeridi.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QKeyEvent>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

// Types the text key by key as a keyboard would (accented letters too,
// which QTest's key tables lack).
void teclas(QWidget* w, const QString& texto)
{
    for (const QChar ch : texto) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &release);
    }
}

// The operation-class register opened from the menu's class name, with one
// operation type to see the classes from.
class ClasseOperacaoTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("classe"); }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({"delete from TAB_NAT_OPERACAO", "delete from TAB_CLASSE_OPERACAO",
                              "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (7, 'Antiga')",
                              "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, "
                              "ID_TP_MOV_ESTOQUE, ST_IMPRIME_NOTA, ST_NOTA_EMPRESA, ST_COMERCIAL, ST_ATIVA, ID_CLASSE_OPERACAO) "
                              "values (12, 'V', 'Venda', 2, 'N', 'N', 'S', 'S', null)"});
        shared::mainConnection().IBTransaction.commit();
        DmDezeridi = new TDmDezeridi;
        commercial::InstalaRegrasNatureza(*DmDezeridi);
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

    QString segunda(const QString& sql) const
    {
        return testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(), sql);
    }

    void ativa(QWidget* tela) const
    {
        mw->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(tela->parentWidget()));
        QCoreApplication::processEvents();
    }

    static void digita(QLineEdit* e, const QString& texto)
    {
        e->setFocus();
        e->selectAll();
        teclas(e, texto);
        QTest::keyClick(e, Qt::Key_Tab);
    }
};

TEST_F(ClasseOperacaoTela, CreatedRenamedAndDeletedThroughTheToolbar)
{
    auto* tela = qobject_cast<TfrmClasseOperacao*>(abre(QStringLiteral("TfrmClasseOperacao"), "FICHA"));
    ASSERT_TRUE(tela);
    platform::db::DataSet& ds = DmDezeridi->IBQ_Classe_Operacao;

    clica(mw->bttIncluir);
    ASSERT_EQ(ds.state(), DataSetState::Insert);
    digita(tela->DBEdit1, QStringLiteral("Vendas Balcão"));
    clica(mw->bttSalvar);
    ASSERT_EQ(ds.state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    const int id = ds.fieldByName(QStringLiteral("ID_CLASSE_OPERACAO")).asInteger();
    EXPECT_GT(id, 7) << "the generator starts above the classes already stored";
    const QString onde = QStringLiteral(" from TAB_CLASSE_OPERACAO where ID_CLASSE_OPERACAO = ") + QString::number(id);
    EXPECT_EQ(segunda(QStringLiteral("select DS_CLASSE_OPERACAO") + onde), QStringLiteral("Vendas Balcão"));

    digita(tela->DBEdit1, QStringLiteral("Vendas Loja"));
    ASSERT_EQ(ds.state(), DataSetState::Edit);
    clica(mw->bttSalvar);
    EXPECT_EQ(segunda(QStringLiteral("select DS_CLASSE_OPERACAO") + onde), QStringLiteral("Vendas Loja"));

    responde(platform::ui::No);
    clica(mw->bttExcluir);
    EXPECT_EQ(segunda(QStringLiteral("select count(*)") + onde), QStringLiteral("1")) << "No keeps the class";
    responde(platform::ui::Yes);
    clica(mw->bttExcluir);
    EXPECT_EQ(segunda(QStringLiteral("select count(*)") + onde), QStringLiteral("0"));
    EXPECT_EQ(segunda(QStringLiteral("select count(*) from TAB_CLASSE_OPERACAO")), QStringLiteral("1"))
        << "only the chosen class goes";
}

TEST_F(ClasseOperacaoTela, OpenedFromTheOperationTypeRegisterAndShownThereOnTheWayBack)
{
    auto* natureza = qobject_cast<TfrmNaturezaOperacao*>(abre(QStringLiteral("TfrmNaturezaOperacao"), "FICHA"));
    ASSERT_TRUE(natureza);
    mw->bttMostrarTodosClick();
    platform::db::DataSet& nat = DmDezeridi->IBQ_Nat_Operacao;
    ASSERT_TRUE(nat.locate(QStringLiteral("ID_NAT_OPERACAO"), 12));

    clica(natureza->btnClasse);
    auto* classe = qobject_cast<TfrmClasseOperacao*>(mw->ActiveMDIChild());
    ASSERT_TRUE(classe) << "the button opens the class register";
    clica(mw->bttIncluir);
    digita(classe->DBEdit1, QStringLiteral("Atacado"));
    clica(mw->bttSalvar);
    const int id = DmDezeridi->IBQ_Classe_Operacao.fieldByName(QStringLiteral("ID_CLASSE_OPERACAO")).asInteger();
    ASSERT_GT(id, 0);

    // A second click brings the open register forward instead of another one.
    ativa(natureza);
    clica(natureza->btnClasse);
    EXPECT_EQ(mw->ActiveMDIChild(), classe);

    ativa(natureza);
    const int pos = natureza->cmbClasse->findData(id);
    ASSERT_GE(pos, 0) << "the new class is listed on the operation-type register";
    EXPECT_EQ(natureza->cmbClasse->itemText(pos), QStringLiteral("Atacado"));
    EXPECT_GE(natureza->cmbClasse->findText(QStringLiteral("Antiga")), 0);

    ASSERT_TRUE(nat.locate(QStringLiteral("ID_NAT_OPERACAO"), 12));
    natureza->cmbClasse->setCurrentIndex(pos);
    emit natureza->cmbClasse->activated(pos);
    clica(mw->bttSalvar);
    EXPECT_EQ(segunda(QStringLiteral("select ID_CLASSE_OPERACAO from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = 12")),
              QString::number(id));
}

// The database keeps a type's class pointing at a class: the class register
// refuses to delete a class a type uses, and the type register refuses a
// class deleted meanwhile by another workstation, each saying why.
TEST_F(ClasseOperacaoTela, AClassInUseStaysAndATypeTakesOnlyAnExistingClass)
{
    testsupport::execute({"update TAB_NAT_OPERACAO set ID_CLASSE_OPERACAO = 7 where ID_NAT_OPERACAO = 12",
                          "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (8, 'Nova')"});
    shared::mainConnection().IBTransaction.commit();

    auto* classe = qobject_cast<TfrmClasseOperacao*>(abre(QStringLiteral("TfrmClasseOperacao"), "FICHA"));
    ASSERT_TRUE(classe);
    mw->bttMostrarTodosClick();
    ASSERT_TRUE(DmDezeridi->IBQ_Classe_Operacao.locate(QStringLiteral("ID_CLASSE_OPERACAO"), 7));
    platform::ui::Script::clearShown();
    responde(platform::ui::Yes);
    clica(mw->bttExcluir);
    EXPECT_TRUE(testsupport::mensagens().contains(
        QStringLiteral("Exclusão não permitida. Este registro já foi utilizado em algum outro cadastro e por isso "
                       "não pode ser excluído.")))
        << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(segunda(QStringLiteral("select count(*) from TAB_CLASSE_OPERACAO where ID_CLASSE_OPERACAO = 7")),
              QStringLiteral("1"));

    auto* natureza = qobject_cast<TfrmNaturezaOperacao*>(abre(QStringLiteral("TfrmNaturezaOperacao"), "FICHA"));
    ASSERT_TRUE(natureza);
    mw->bttMostrarTodosClick();
    platform::db::DataSet& nat = DmDezeridi->IBQ_Nat_Operacao;
    ASSERT_TRUE(nat.locate(QStringLiteral("ID_NAT_OPERACAO"), 12));
    const int pos = natureza->cmbClasse->findData(8);
    ASSERT_GE(pos, 0);
    natureza->cmbClasse->setCurrentIndex(pos);
    emit natureza->cmbClasse->activated(pos);
    naOutraEstacao(QStringLiteral("delete from TAB_CLASSE_OPERACAO where ID_CLASSE_OPERACAO = 8"));
    platform::ui::Script::clearShown();
    clica(mw->bttSalvar);
    EXPECT_EQ(testsupport::mensagens(), QStringList{commercial::kClasseOperacaoInexistente});
    EXPECT_EQ(nat.state(), DataSetState::Edit) << "the row stays for another class";
    EXPECT_EQ(segunda(QStringLiteral("select ID_CLASSE_OPERACAO from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = 12")),
              QStringLiteral("7"));
    nat.cancel();
}

}  // namespace
