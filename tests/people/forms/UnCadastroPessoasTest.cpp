#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/ui/FieldBinder.h"
#include "shell/forms/FormRegistry.h"
#include "support/forms/ScreenSuite.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class CadastroPessoasSuite : public testsupport::ScreenSuite {
protected:
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installPeopleForms();
        DmDezeridi = new TDmDezeridi;
        people::InstalaRegrasPessoa(*DmDezeridi);
        dmLookUp = new TdmLookUp;
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
    int conta(const QString& where)
    {
        platform::db::Query q(&db(), &tr());
        q.setSql(QStringLiteral("select count(*) from cad_pessoa where ") + where);
        q.open();
        return q.fields(0).asInteger();
    }
};

// A lookup list fills a combo with its key as item data and its shown column
// as text; the catalogue's lists open on the template database.
TEST_F(CadastroPessoasSuite, LookupListBindsToCombo)
{
    naOutraEstacao(QStringLiteral("update or insert into fix_potencial (id_potencial, ds_potencial) values (91, 'Alto')"));
    const auto& d = dmLookUp->descricao(QStringLiteral("IBQ_Potencial"));
    auto& ds = dmLookUp->Reabre(QStringLiteral("IBQ_Potencial"));
    QComboBox combo;
    for (ds.first(); !ds.eof(); ds.next())
        combo.addItem(ds.fieldByName(d.exibe).asString(), ds.fieldByName(d.chave).value());
    const int i = combo.findData(91);
    ASSERT_GE(i, 0);
    EXPECT_EQ(combo.itemText(i), QStringLiteral("Alto"));
    for (const char* nome : {"IBQ_Pessoas", "IBQ_Vendedor", "IBQ_Situacao", "IBQ_Tipo_Frete", "IBQ_PlanoPagamento",
                             "IBQ_CST_COFINS_SAI", "IBQ_Estado", "IBQ_Cidades"})
        EXPECT_NO_THROW(dmLookUp->Reabre(QString::fromLatin1(nome))) << nome;
}

TEST_F(CadastroPessoasSuite, PessoaDigitadaESalvaPelaBarra)
{
    mostra();
    auto* tela = qobject_cast<TfrmCadastroPessoas*>(abre(QStringLiteral("TfrmCadastroPessoas"), "FICHA"));
    ASSERT_NE(tela, nullptr);
    clica(mw->bttIncluir);
    QTest::keyClicks(tela->DBEdit2, QStringLiteral("Maria da Silva"));
    QTest::keyClicks(tela->DBEdit3, QStringLiteral("Maria"));
    clica(mw->bttSalvar);
    EXPECT_EQ(conta(QStringLiteral("nm_pessoa = 'Maria da Silva'")), 1) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
}

}  // namespace
