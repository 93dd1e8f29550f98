#include "data/UnDmDezeridi.h"
#include "shared/UnDatas.h"
#include "data/UndmLookUp.h"
#include "people/UnRegrasTarefas.h"
#include "people/forms/UnRegistroOcorrencias.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::db::DataSet;

namespace {

// Persons 1 and 2, product 5; occurrences 101 (person 1, alert, 3 days
// ago), 102 (product 5, alert, 10 days ago), 103 (person 2, alert,
// yesterday), 104 (person 1, today). Group 20 holds only "Mesmo Produto"
// and "Consultar Produto" of the register.
class RegistroOcorrenciasTela : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        const QDate hoje = shared::hoje();
        auto dia = [&hoje](int d) { return hoje.addDays(d).toString(QStringLiteral("yyyy-MM-dd")); };
        QStringList sql = {
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (1, '1', 'Um', 'UM')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, '2', 'Dois', 'DOIS')",
            "insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (20, 'Balcao')",
            "insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) values (900, 'frmRegistroOcorrencias', "
            "'Ocorrências', 1)",
            "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE) values (901, 900, "
            "'BtnMesmoProduto', 'TBitBtn')",
            "insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE) values (902, 900, "
            "'BtnMesmaPessoa', 'TBitBtn')",
            "insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE) values (901, 20, 901)",
        };
        auto ocorrencia = [&](int id, const char* pessoa, const char* produto, const char* alerta, int d) {
            return QStringLiteral("insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PESSOA, ID_PRODUTO, ID_USUARIO, CT_ALERTA, "
                                  "CT_CONTATO, TX_OCORRENCIA, DT_REGISTRO) values (%1, %2, %3, 7, '%4', 'S', 'x', '%5')")
                .arg(id)
                .arg(QLatin1String(pessoa), QLatin1String(produto), QLatin1String(alerta), dia(d));
        };
        sql << ocorrencia(101, "1", "null", "S", -3) << ocorrencia(102, "null", "5", "S", -10)
            << ocorrencia(103, "2", "null", "S", -1) << ocorrencia(104, "1", "null", "N", 0);
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        shared::setLogUserSource([] { return 7; });
        people::forms::installOcorrenciasForms();
        DmDezeridi = new TDmDezeridi;
        people::InstalaRegrasTarefas(*DmDezeridi);
        dmLookUp = new TdmLookUp;
    }
    void TearDown() override
    {
        people::forms::IdPessoaAvisoAlerta = 0;
        people::forms::IdProdutoAvisoAlerta = 0;
        ScreenSuite::TearDown();
        shared::setLogUserSource({});
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
    TfrmRegistroOcorrencias* abreOcorrencias(int grupo = -1)
    {
        mostra();
        mw->grupousuario = grupo;
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
        auto* tela = qobject_cast<TfrmRegistroOcorrencias*>(abre(QStringLiteral("TfrmRegistroOcorrencias"), "FICHA"));
        QApplication::processEvents();
        return tela;
    }
    static QList<int> ids(TfrmRegistroOcorrencias* tela)
    {
        QList<int> out;
        DataSet& ds = *tela->dsPadrao->dataSet();
        ds.fetchAll();
        for (int r = 0; r < ds.recordCount(); ++r)
            out << ds.valueAt(r, ds.fieldIndex(QStringLiteral("ID_OCORRENCIA"))).toInt();
        return out;
    }
};

// Alerts asked by another screen: those of the product and of the person
// together, oldest first; the key goes back to 0 and the caller waits
// disabled until the register closes.
TEST_F(RegistroOcorrenciasTela, AlertsForACallerThatWaits)
{
    mostra();
    auto* chamador = new QWidget;
    chamador->setObjectName(QStringLiteral("frmNFComercio"));
    mw->AbreFilhoMDI(chamador);
    QApplication::processEvents();
    people::forms::IdPessoaAvisoAlerta = 1;
    people::forms::MostraAvisosAlertaProduto(5);
    EXPECT_EQ(people::forms::IdProdutoAvisoAlerta, 0);
    auto* tela = mw->findChild<TfrmRegistroOcorrencias*>();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(ids(tela), (QList<int>{102, 101}));
    EXPECT_FALSE(chamador->isEnabled());
    tela->close();
    testsupport::liberaFechadas();
    EXPECT_TRUE(chamador->isEnabled());
}

// With the occurrences already open, the alerts asked by another screen
// turn the open form to them; the caller waits until it closes.
TEST_F(RegistroOcorrenciasTela, AlertsTurnTheOpenFormToThem)
{
    TfrmRegistroOcorrencias* tela = abreOcorrencias();
    ASSERT_NE(tela, nullptr);
    auto* chamador = new QWidget;
    chamador->setObjectName(QStringLiteral("frmMovimentoFinanceiro"));
    mw->AbreFilhoMDI(chamador);
    QApplication::processEvents();
    people::forms::MostraAvisosAlertaPessoa(2);
    EXPECT_EQ(mw->findChildren<TfrmRegistroOcorrencias*>().size(), 1);
    EXPECT_EQ(ids(tela), (QList<int>{103})) << "the person's alerts";
    EXPECT_EQ(people::forms::IdPessoaAvisoAlerta, 0);
    EXPECT_FALSE(chamador->isEnabled());
    tela->close();
    testsupport::liberaFechadas();
    EXPECT_TRUE(chamador->isEnabled());
}

// The delivery agenda's alerts of a client or a product, with the
// occurrences already open: the open form turns to them (it is not only
// brought forward on its old list), and the agenda stays usable.
TEST_F(RegistroOcorrenciasTela, TheAgendasAlertsTurnTheOpenFormToThem)
{
    TfrmRegistroOcorrencias* tela = abreOcorrencias();
    ASSERT_NE(tela, nullptr);
    auto* agenda = new QWidget;
    agenda->setObjectName(QStringLiteral("frmConsultarAgendaEntregas2"));
    mw->AbreFilhoMDI(agenda);
    QApplication::processEvents();
    people::forms::MostraAvisosAlertaPessoaProduto(1, 5);
    EXPECT_EQ(mw->findChildren<TfrmRegistroOcorrencias*>().size(), 1);
    EXPECT_EQ(ids(tela), (QList<int>{102, 101}));
    EXPECT_EQ(people::forms::IdPessoaAvisoAlerta, 0);
    EXPECT_EQ(people::forms::IdProdutoAvisoAlerta, 0);
    EXPECT_TRUE(agenda->isEnabled());
}

// "Mesma Pessoa" right after the people register handed its person lists
// that person's occurrences, the field empty; the next press takes the
// person of the field.
TEST_F(RegistroOcorrenciasTela, SamePersonFromTheRegisterThenFromTheField)
{
    TfrmRegistroOcorrencias* tela = abreOcorrencias();
    ASSERT_NE(tela, nullptr);
    tela->setProperty("bPessoasPesquisa", true);
    tela->setProperty("iIdPessoa", QStringLiteral("1"));
    tela->BtnMesmaPessoaClick();
    EXPECT_EQ(ids(tela), (QList<int>{104, 101}));
    tela->lkPessoas->setKeyValue(2);
    ASSERT_TRUE(tela->BtnMesmaPessoa->isEnabled());
    clica(tela->BtnMesmaPessoa);
    EXPECT_EQ(ids(tela), QList<int>{103});

    // A new occurrence typed here gets today and the user; no kind, no save.
    clica(mw->bttIncluir);
    DataSet& ds = *tela->dsPadrao->dataSet();
    EXPECT_EQ(ds.fieldValue(QStringLiteral("DT_REGISTRO")).toDate(), shared::hoje());
    ds.setFieldValue(QStringLiteral("TX_OCORRENCIA"), QStringLiteral("Ligou"));
    platform::ui::Script::clearShown();
    clica(mw->bttSalvar);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Selecione o Tipo de Ocorrência")});
    clica(mw->bttCancelar);
}

// A group without the right to "Mesma Pessoa" never gets it, whatever the
// person.
TEST_F(RegistroOcorrenciasTela, RightsOfTheListButtons)
{
    TfrmRegistroOcorrencias* tela = abreOcorrencias(20);
    ASSERT_NE(tela, nullptr);
    for (int pessoa : {1, 2}) {
        tela->lkPessoas->setKeyValue(pessoa);
        tela->HabilitaBotoes();
        EXPECT_FALSE(tela->BtnMesmaPessoa->isEnabled()) << pessoa;
    }
    EXPECT_FALSE(tela->BtnMesmoProduto->isEnabled()) << "no product";
}

}  // namespace
