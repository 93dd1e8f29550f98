#include "NFComercioTelaSuite.h"

#include "commercial/forms/UnNFComercio.h"
#include "shared/UnWeb.h"
#include "support/Comitado.h"
#include "shell/forms/FormRegistry.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTabWidget>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// Type 12 synchronised with the field-service system (task type 3, user
// 9); client 2 known there (55). Operation 80 printed, with one agenda
// task; operation 81 calculated.
class NFComercioTarefasTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("nf-comercio-tarefas"); }

    static void SetUpTestSuite()
    {
        NFComercioTelaSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO) "
            "values (1, '1', 'Nossa Empresa', 'EMPRESA', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO, CD_INTERNO_AUVO) "
            "values (2, '2', 'Cliente Um', 'CLIENTE', 'S', 'N', 55)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_SINCRONIZAR_SISTEMA_AUVO, CD_TIPO_TAREFA_AUVO, CD_USUARIO_CRIA_TAREFA_AUVO) values (12, 'OS', 'Ordem de Servico', 2, "
            "'S', 3, 9)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 12)",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        testsupport::execute({"delete from TAB_TAREFA", "delete from MOV_NF_COMERCIO",
                              "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, "
                              "ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL) values (80, 1, 12, 2, 3, '2025-03-12', '2025-03-12', "
                              "'1', 321)",
                              "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, "
                              "ID_ST_NF, DT_EMISSAO) values (81, 1, 12, 2, 2, '2025-03-12')",
                              "insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_NF_COMERCIO, ID_TP_TAREFA, ID_ST_TAREFA) values (1, "
                              "'Visita', 80, 1, 1)"});
        shared::mainConnection().IBTransaction.commit();
        abreOperacoes();
        shared::setSettingValue(QStringLiteral("AtendimentoExterno/Site"), QStringLiteral("https://campo.example/"));
        shared::setDesktopHooks({[this](const QUrl& u) {
                                     abertas << u;
                                     return true;
                                 },
                                 {}});
        shell::registerForm(QStringLiteral("TfrmAgendaTarefas"), [](QWidget* pai) {
            auto* w = new QWidget(pai);
            w->setObjectName(QStringLiteral("frmAgendaTarefas"));
            agenda() = w;
            return w;
        });
    }
    void TearDown() override
    {
        shell::unregisterForm(QStringLiteral("TfrmAgendaTarefas"));
        if (agenda())
            delete agenda().data();
        shared::setDesktopHooks({});
        shared::clearSettingValues();
        NFComercioTelaSuite::TearDown();
    }
    static QPointer<QWidget>& agenda()
    {
        static QPointer<QWidget> w;
        return w;
    }
    TfrmNFComercio* abreDocumento(int id)
    {
        mw->ProcuraRegistro = QStringLiteral("id_nf_comercio,") + QString::number(id);
        auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
        QApplication::processEvents();
        return tela;
    }
    void foto(QWidget* tela, const char* nome) const
    {
        const QImage imagem = tela->window()->grab().toImage();
        imagem.save(QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
        const QString olhar = qEnvironmentVariable("ERP_TEST_PNG_DIR");
        if (!olhar.isEmpty())
            imagem.save(QDir(olhar).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
    }
    QString segunda(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    QList<QUrl> abertas;
};

TEST_F(NFComercioTarefasTela, CalculatedOperationAsksNoTask)
{
    auto* tela = abreDocumento(81);
    ASSERT_TRUE(tela);
    tela->pc->setCurrentIndex(8);
    QApplication::processEvents();
    EXPECT_EQ(tela->lblStatusTarefaAuvo->text(), QStringLiteral("<Sem Tarefa>"));
    EXPECT_TRUE(tela->DBEdit76->isReadOnly());
    // A calculated operation cannot ask for a task: nothing written.
    Script::clearShown();
    clica(tela->btnIncluirTarefaSistemaAuvo);
    EXPECT_EQ(testsupport::ultimaMensagem(), QStringLiteral("Operação não realizada. Para incluir uma tarefa no Sistema Auvo a situação "
                                                            "do documento precisar ser IMPRESSO ou ARQUIVADO."));
    EXPECT_EQ(segunda(QStringLiteral("select coalesce(cd_interno_auvo, -9) from mov_nf_comercio where id_nf_comercio = 81")),
              QStringLiteral("-9"));
    EXPECT_EQ(tela->btnImprimirTarefa->toolTip(), QStringLiteral("Imprimir Relatório das Tarefas"));
    // Without agenda tasks "Consultar" and "Imprimir (2)" do nothing.
    Script::clearShown();
    clica(tela->btnConsultarTarefas);
    clica(tela->btnImprimirTarefa);
    EXPECT_FALSE(agenda());
    EXPECT_TRUE(Script::shown().empty()) << testsupport::ultimaMensagem().toStdString();
}

TEST_F(NFComercioTarefasTela, RequestAndConsultFromTab9)
{
    auto* tela = abreDocumento(80);
    ASSERT_TRUE(tela);
    tela->pc->setCurrentIndex(8);
    QApplication::processEvents();
    Script::clearShown();
    clica(tela->btnIncluirTarefaSistemaAuvo);
    EXPECT_EQ(testsupport::ultimaMensagem(), QStringLiteral("Uma tarefa será incluída automaticamente no Sistema Auvo. Aguarde alguns "
                                                            "instantes e clique no botão para consultar."));
    EXPECT_EQ(segunda(QStringLiteral("select cd_interno_auvo || ';' || cd_status_tarefa_auvo from mov_nf_comercio where "
                                     "id_nf_comercio = 80")),
              QStringLiteral("0;0"));
    EXPECT_EQ(tela->lblStatusTarefaAuvo->text(), QStringLiteral("0. Sendo Criada"));
    // While it is created the consultation refuses; once the synchroniser
    // wrote the id, the page opens.
    Script::clearShown();
    clica(tela->btnConsultarSistemaAuvo);
    EXPECT_EQ(testsupport::ultimaMensagem(),
              QStringLiteral("Esta tarefa está sendo criada no sistema Auvo. Aguarde alguns instantes e tente novamente."));
    EXPECT_TRUE(abertas.isEmpty());
    testsupport::execute({"update MOV_NF_COMERCIO set CD_INTERNO_AUVO = 4321, CD_STATUS_TAREFA_AUVO = 2 where ID_NF_COMERCIO = 80"});
    shared::mainConnection().IBTransaction.commit();
    Script::clearShown();
    clica(tela->btnConsultarSistemaAuvo);
    EXPECT_TRUE(Script::shown().empty()) << testsupport::ultimaMensagem().toStdString();
    ASSERT_EQ(abertas.size(), 1);
    EXPECT_EQ(abertas[0], QUrl(QStringLiteral("https://campo.example/relatorioTarefas/DetalheTarefa/4321")));
    EXPECT_EQ(tela->lblStatusTarefaAuvo->text(), QStringLiteral("2. Em Deslocamento"));
    // "Alterar Código Interno Auvo" opens the code until another page shows.
    clica(tela->btnAlterarCodigoSistemaAuvo);
    EXPECT_FALSE(tela->DBEdit76->isReadOnly());
    foto(tela, "nf_comercio_aba9_auvo");
    tela->pc->setCurrentIndex(6);
    QApplication::processEvents();
    EXPECT_TRUE(tela->DBEdit76->isReadOnly());
    foto(tela, "nf_comercio_aba7_tarefas");
}

// The agenda's buttons of tab 7 open the real agenda: tests/screens/AberturasTelaTest.cpp.

}  // namespace

// Excluir on the toolbar deletes an open operation with its tasks and its
// log row in one commit; a task of another operation stays.
TEST_F(NFComercioTarefasTela, ExcluirTakesTheOpenOperationsTasksAndLogsIt)
{
    testsupport::execute({"insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, "
                          "ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF) values (82, 1, 12, 2, 1, "
                          "'2025-03-12', '2025-03-12', '1', 322, 50)",
                          "insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_NF_COMERCIO, ID_TP_TAREFA, ID_ST_TAREFA) values (2, "
                          "'Ligar', 82, 1, 1)",
                          "delete from MOV_LOG_CONTROLE"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreDocumento(82);
    ASSERT_TRUE(tela);
    ASSERT_TRUE(mw->bttExcluir->isEnabled());
    responde(platform::ui::Yes);
    clica(mw->bttExcluir);
    EXPECT_EQ(segunda(QStringLiteral("select count(*) from MOV_NF_COMERCIO where ID_NF_COMERCIO = 82")), QStringLiteral("0"));
    EXPECT_EQ(segunda(QStringLiteral("select list(ID_TAREFA) from TAB_TAREFA")), QStringLiteral("1"));
    EXPECT_EQ(segunda(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 11 and ID_LOG_REGISTRO = 82")),
              QStringLiteral("1"));
}

// "Todos (F7)" keeps a restricted seller to his own documents, whatever
// condition another screen left in the main window.
TEST_F(NFComercioTarefasTela, TodosKeepsTheSellersRestriction)
{
    testsupport::execute({"update MOV_NF_COMERCIO set ID_VENDEDOR = 1 where ID_NF_COMERCIO = 80",
                          "update MOV_NF_COMERCIO set ID_VENDEDOR = 2 where ID_NF_COMERCIO = 81",
                          "update or insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ID_PESSOA, "
                          "ST_RESTRICAO_NF) values (7, 'VENDEDOR', 1, 'VENDEDOR', 2, 'S') matching (ID_USUARIO)"});
    shared::mainConnection().IBTransaction.commit();
    mw->mywhere = QStringLiteral(" and ID_PESSOA = 1");  // left by a register of people
    auto* tela = abreDocumento(0);
    ASSERT_TRUE(tela);
    auto& cab = dmProdutos->IBQ_NF_Comercio;
    clica(mw->bttMostrarTodos);
    QStringList vistos;
    for (cab.first(); !cab.eof(); cab.next())
        vistos << cab.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asString();
    EXPECT_EQ(vistos, QStringList{QStringLiteral("81")});
    testsupport::execute({"update SIS_USUARIO set ST_RESTRICAO_NF = 'N' where ID_USUARIO = 7"});
    shared::mainConnection().IBTransaction.commit();
}
