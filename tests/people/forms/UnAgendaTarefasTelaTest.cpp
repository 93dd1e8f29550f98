#include "data/UnDmDezeridi.h"
#include "shared/UnDatas.h"
#include "data/UndmLookUp.h"
#include "people/UnRegrasTarefas.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnAgendaTarefas.h"
#include "people/forms/UnCadastrosTarefas.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The levels are named by the parameters; type 2 is renamed. Task 301 is
// pending for user 7 since yesterday.
class AgendaTarefasTela : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        const QString ontem = shared::hoje().addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
        testsupport::execute({
            QStringLiteral("update tab_parametro set DS_ACAO_TAREFA_1 = 'Contato', DS_ACAO_TAREFA_2 = 'Retorno'"),
            QStringLiteral("update fix_tp_tarefa set ds_tp_tarefa = 'Prospecção' where id_tp_tarefa = 2"),
            QStringLiteral("insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_ST_TAREFA, ID_USUARIO_AVISO, DT_AVISO, DH_CRIACAO, "
                           "ID_USUARIO_CRIACAO, ID_TP_TAREFA, ID_PRIORIDADE_TAREFA, ST_COMERCIAL, ST_OPERACIONAL, "
                           "ST_ADMINISTRATIVO, ST_FINANCEIRO, ST_COMPRAS) values (301, 'Ligar ao cliente', 1, 7, '%1', "
                           "'%1 10:00', 7, 1, 1, 'N', 'N', 'N', 'N', 'N')")
                .arg(ontem),
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        shared::setLogUserSource([] { return 7; });
        people::forms::installAgendaTarefasForms();
        people::forms::installTarefasRegisterForms();
        DmDezeridi = new TDmDezeridi;
        people::InstalaRegrasTarefas(*DmDezeridi);
        dmLookUp = new TdmLookUp;
        mostra();
        mw->grupousuario = -1;
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        shared::setLogUserSource({});
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
};

TEST_F(AgendaTarefasTela, RegistersTakeTheLevelAndTypeNamesFromTheParameters)
{
    auto* nivel1 = qobject_cast<TfrmAcaoTarefaNivel*>(abre(QStringLiteral("TfrmAcaoTarefa"), "FICHA"));
    ASSERT_NE(nivel1, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(nivel1->lblNome->text(), QStringLiteral("Contato:"));
    EXPECT_EQ(nivel1->ckExigirAcao->text(), QStringLiteral("Obrigatório informar o campo Retorno"));
    EXPECT_EQ(nivel1->ckUso[1]->text(), QStringLiteral("Prospecção"));

    auto* nivel2 = qobject_cast<TfrmAcaoTarefaNivel*>(abre(QStringLiteral("TfrmResultadoTarefa"), "FICHA"));
    ASSERT_NE(nivel2, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(nivel2->lblNome->text(), QStringLiteral("Retorno:"));

    auto* nivel4 = qobject_cast<TfrmAcaoTarefaNivel*>(abre(QStringLiteral("TfrmAcaoTarefa4"), "FICHA"));
    ASSERT_NE(nivel4, nullptr);
    EXPECT_EQ(nivel4->ckExigirAcao, nullptr) << "the last level requires nothing further";
}

TEST_F(AgendaTarefasTela, TaskTypesCannotBeAddedOrDeleted)
{
    ASSERT_NE(abre(QStringLiteral("TfrmCadastroTipoTarefa"), "FICHA"), nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(mw->bttIncluir->isEnabled());
    EXPECT_FALSE(mw->bttExcluir->isEnabled());
}

TEST_F(AgendaTarefasTela, AgendaShowsTheDueLegendAndStartsTheTask)
{
    mw->ProcuraRegistro = QStringLiteral("id_tarefa,301");
    auto* agenda = qobject_cast<TfrmAgendaTarefas*>(abre(QStringLiteral("TfrmAgendaTarefas"), "FICHA"));
    ASSERT_NE(agenda, nullptr);
    QApplication::processEvents();
    platform::db::DataSet& t = *agenda->dsPadrao->dataSet();
    ASSERT_EQ(inteiro(t, "ID_TAREFA"), 301);
    EXPECT_EQ(agenda->windowTitle(), QStringLiteral("Tarefas - Ligar ao cliente"));
    EXPECT_EQ(agenda->lblSituacao->text(), QStringLiteral("Aberta"));
    EXPECT_FALSE(agenda->lblLegenda->isHidden());
    EXPECT_EQ(agenda->lblLegenda->text(), QStringLiteral("EM ATRASO (1 dias)"));
    EXPECT_TRUE(agenda->lblLegenda->styleSheet().contains(QStringLiteral("red")));
    EXPECT_FALSE(agenda->BtnCancelarInicio->isEnabled());

    agenda->btnIniciar->click();
    QApplication::processEvents();
    EXPECT_EQ(t.state(), platform::db::DataSetState::Browse);
    EXPECT_EQ(inteiro(t, "ID_USUARIO_INICIO"), 7);
    EXPECT_EQ(inteiro(t, "ID_ST_TAREFA"), 2);
    EXPECT_EQ(agenda->lblSituacao->text(), QStringLiteral("Iniciada"));
    EXPECT_FALSE(agenda->btnIniciar->isEnabled());
    EXPECT_TRUE(agenda->BtnCancelarInicio->isEnabled());
}

}  // namespace
