#include "data/UnDmDezeridi.h"
#include "shared/UnDatas.h"
#include "data/UndmLookUp.h"
#include "people/UnRegrasPessoa.h"
#include "people/UnSituacaoCreditoPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastroPessoas.h"
#include "people/forms/UnGerarCodigoPessoa.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using platform::db::DataSetState;

// Person 91 (code ZQ007) with a credit valid for five more days.
class CodigoEValidadeCadastro : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("codigo-validade"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, DT_VALIDADE_CREDITO) "
            "values (91, 'ZQ007', 'Noventa e um', 'NOVENTA', 'S', dateadd(5 day to current_date))",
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
        mw->ProcuraRegistro = QStringLiteral("ID_PESSOA,91");
        tela = qobject_cast<TfrmCadastroPessoas*>(abre(QStringLiteral("TfrmCadastroPessoas")));
        ASSERT_NE(tela, nullptr);
        ASSERT_EQ(DmDezeridi->IBQ_Pessoas.fieldValue(QStringLiteral("ID_PESSOA")).toInt(), 91);
    }
    void TearDown() override
    {
        people::setLegendaValidadeCredito(nullptr);
        ScreenSuite::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }

    TfrmCadastroPessoas* tela = nullptr;
};

TEST_F(CodigoEValidadeCadastro, GerarNovoCodigoPreencheOCodigoSemSalvar)
{
    ASSERT_NE(tela->btnGerarCodigo, nullptr);
    clica(tela->btnGerarCodigo);
    QApplication::processEvents();
    QPointer<TfrmGerarCodigoPessoa> dialogo = mw->findChild<TfrmGerarCodigoPessoa*>();
    ASSERT_FALSE(dialogo.isNull());
    dialogo->mskPrefixo->setText(QStringLiteral("ZQ"));
    clica(dialogo->btnConfirmar);
    QApplication::processEvents();
    EXPECT_EQ(DmDezeridi->IBQ_Pessoas.state(), DataSetState::Edit);
    EXPECT_EQ(tela->DBEdit1->text(), QStringLiteral("ZQ008"));
    auto& c = shared::mainConnection();
    platform::db::Transaction tr(&c.IBDezeridi);
    platform::db::Query q(&c.IBDezeridi, &tr);
    q.setSql(QStringLiteral("select CD_PESSOA from CAD_PESSOA where ID_PESSOA = 91"));
    q.open();
    EXPECT_EQ(q.field(0).asString().trimmed(), QStringLiteral("ZQ007"));
    q.close();
    tr.commit();
    DmDezeridi->IBQ_Pessoas.cancel();
}

TEST_F(CodigoEValidadeCadastro, ValidadeDoCreditoNoGrupoEAoSairDaData)
{
    // The legend's rule is the finance area's; here a stand-in that tells
    // the days left and colours by sign.
    people::setLegendaValidadeCredito([](const QDateTime& validade, const QDate& hoje) {
        people::ValidadeCredito v;
        if (validade.isNull())
            return v;
        const qint64 dias = hoje.daysTo(validade.date());
        v.texto = QStringLiteral("dias: %1").arg(dias);
        v.cor = dias >= 0 ? people::ValidadeCredito::Cor::Verde : people::ValidadeCredito::Cor::Vermelha;
        return v;
    });
    const QString grupo = QStringLiteral("(2C) Situação de Crédito");
    clica(tela->findChild<QToolButton*>(QStringLiteral("btn") + grupo));
    auto* rotulo = tela->findChild<QLabel*>(QStringLiteral("lblValidade"));
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), QStringLiteral("dias: 5"));
    EXPECT_TRUE(rotulo->styleSheet().contains(QStringLiteral("green")));

    clica(tela->findChild<QPushButton*>(QStringLiteral("btnAlterar ") + grupo));
    auto* data = tela->findChild<QLineEdit*>(grupo + QStringLiteral("|DT_VALIDADE_CREDITO"));
    ASSERT_NE(data, nullptr);
    const QString ontem = shared::hoje().addDays(-3).toString(QStringLiteral("dd/MM/yyyy"));
    data->setText(ontem);
    emit data->textEdited(ontem);
    emit data->editingFinished();
    EXPECT_EQ(rotulo->text(), QStringLiteral("dias: -3"));
    EXPECT_TRUE(rotulo->styleSheet().contains(QStringLiteral("red")));

    // Without the rule the legend is empty.
    people::setLegendaValidadeCredito(nullptr);
    clica(tela->findChild<QToolButton*>(QStringLiteral("btn") + grupo));
    EXPECT_EQ(rotulo->text(), QString());
    DmDezeridi->IBQ_Pessoas.cancel();
}

}  // namespace
