#include "commercial/Fixtures.h"
#include "commercial/UnTarefasOperacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnWeb.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::Icon;
using platform::ui::Script;

// A request that passes every check: a synchronised type with task type 3
// and creating user 9, a client known there, a printed operation.
commercial::DadosTarefaAuvo pedidoValido()
{
    commercial::DadosTarefaAuvo d;
    d.sincronizar = QStringLiteral("S");
    d.tipoTarefa = 3;
    d.usuarioTarefa = 9;
    d.codigoCliente = 55;
    d.situacao = 3;
    return d;
}

struct RespostaAuvo {
    bool recusou = false;
    QString texto;
    Icon icone = Icon::Information;
};

// The messages are caught by the script whatever an earlier suite of the
// same process left installed.
template <typename F>
RespostaAuvo respostaAuvo(F&& acao)
{
    const bool instalado = Script::installed();
    if (!instalado)
        Script::install();
    Script::clearShown();
    RespostaAuvo r;
    try {
        acao();
    } catch (const platform::SilentAbort&) {
        r.recusou = true;
    }
    if (!Script::shown().empty()) {
        r.texto = Script::shown().back().text;
        r.icone = Script::shown().back().icon;
    }
    if (!instalado)
        Script::uninstall();
    return r;
}

TEST(TarefaAuvo, RequestRefusalsInOrder)
{
    const QString naoHabilitada =
        QStringLiteral("Operação não realizada. Esta Natureza de Operação não está habilitada para integração com o Sistema Auvo.");
    const QString jaIncluida = QStringLiteral("Esta tarefa já foi incluída no Sistema Auvo. Clique no botão para consultar.");
    const QString sendoIncluida =
        QStringLiteral("Esta tarefa já está sendo incluída no Sistema Auvo. Aguarde alguns instantes e clique no botão para consultar.");
    const QString semCliente = QStringLiteral("Inclusão não realizada. Para fazer a inclusão da tarefa no Sistema Auvo é necessário que o "
                                              "cliente esteja cadastrado no Sistema Auvo.");
    const QString situacao = QStringLiteral("Operação não realizada. Para incluir uma tarefa no Sistema Auvo a situação do documento "
                                            "precisar ser IMPRESSO ou ARQUIVADO.");
    const QString semTipo = QStringLiteral("Operação não realizada. Para incluir uma tarefa no sistema Auvo precisa indicar o Código do "
                                           "Tipo de Tarefa na tabela de naturezas de operação, na aba de Ações Diversas.");
    const QString semUsuario = QStringLiteral("Operação não realizada. Para incluir uma tarefa no sistema Auvo precisa indicar o ID do "
                                              "Usuário que cria as Tarefas na tabela de naturezas de operação, na aba de Ações "
                                              "Diversas.");
    const struct {
        const char* nome;
        std::function<void(commercial::DadosTarefaAuvo&)> muda;
        QString mensagem;  // empty: accepted
        Icon icone;
    } casos[] = {
        {"accepted_printed", [](auto&) {}, QString(), Icon::Information},
        {"accepted_archived", [](auto& d) { d.situacao = 5; }, QString(), Icon::Information},
        // Each row breaks every later check too: the first one wins.
        {"type_not_synchronised",
         [](auto& d) {
             d.sincronizar = QStringLiteral("N");
             d.codigoInterno = 7;
             d.situacao = 2;
         },
         naoHabilitada, Icon::Error},
        {"empty_flag_is_not_S", [](auto& d) { d.sincronizar.clear(); }, naoHabilitada, Icon::Error},
        {"task_already_there",
         [](auto& d) {
             d.codigoInterno = 7;
             d.situacao = 2;
             d.tipoTarefa = 0;
         },
         jaIncluida, Icon::Warning},
        {"being_created",
         [](auto& d) {
             d.codigoInterno = 0;
             d.codigoCliente = 0;
             d.situacao = 2;
         },
         sendoIncluida, Icon::Warning},
        {"client_unknown_there",
         [](auto& d) {
             d.codigoCliente = 0;
             d.situacao = 2;
         },
         semCliente, Icon::Error},
        {"client_failed_there_too", [](auto& d) { d.codigoCliente = -1; }, semCliente, Icon::Error},
        {"failed_request_asked_again_without_client",
         [](auto& d) {
             d.codigoInterno = -1;
             d.codigoCliente = 0;
         },
         QString(), Icon::Information},
        {"calculated_operation",
         [](auto& d) {
             d.situacao = 2;
             d.tipoTarefa = 0;
         },
         situacao, Icon::Error},
        {"no_task_type",
         [](auto& d) {
             d.tipoTarefa = 0;
             d.usuarioTarefa = 0;
         },
         semTipo, Icon::Error},
        {"no_creating_user", [](auto& d) { d.usuarioTarefa = 0; }, semUsuario, Icon::Error},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        commercial::DadosTarefaAuvo d = pedidoValido();
        c.muda(d);
        const RespostaAuvo r = respostaAuvo([&] { commercial::VerificaInclusaoTarefaAuvo(d); });
        EXPECT_EQ(r.recusou, !c.mensagem.isEmpty());
        EXPECT_EQ(r.texto, c.mensagem);
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(r.icone, c.icone);
        }
    }
}

class TarefaAuvoConsulta : public ::testing::Test {
protected:
    void SetUp() override { shared::clearSettingValues(); }
    void TearDown() override { shared::clearSettingValues(); }
};

TEST_F(TarefaAuvoConsulta, ConsultsByCode)
{
    shared::setSettingValue(QStringLiteral("AtendimentoExterno/Site"), QStringLiteral("https://campo.example/app"));
    const struct {
        const char* nome;
        QVariant codigo;
        const char* retorno;
        bool recusou;
        const char* mensagem;
        const char* endereco;
    } casos[] = {
        {"no_task", QVariant(), "", true, "Não existe nenhuma tarefa no sistema Auvo vinculada a esta operação.", ""},
        {"being_created", 0, "", true, "Esta tarefa está sendo criada no sistema Auvo. Aguarde alguns instantes e tente novamente.", ""},
        {"failed_with_reason", -1, "Cliente sem endereço", true,
         "Esta tarefa não foi incluída no Sistema Auvo.\rMotivo: \rCliente sem endereço", ""},
        {"task_without_answer", 42, "", false, "", "https://campo.example/app/relatorioTarefas/DetalheTarefa/42"},
        {"task_with_answer", 43, "Tarefa aberta", false, "Último retorno do Sistema Auvo: \rTarefa aberta",
         "https://campo.example/app/relatorioTarefas/DetalheTarefa/43"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QString endereco;
        const RespostaAuvo r =
            respostaAuvo([&] { endereco = commercial::ConsultaTarefaAuvo(c.codigo, QString::fromUtf8(c.retorno)); });
        EXPECT_EQ(r.recusou, c.recusou);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(endereco, QString::fromUtf8(c.endereco));
    }
}

TEST_F(TarefaAuvoConsulta, PageOnlyForAPositiveIdUnderAWebSite)
{
    shared::setSettingValue(QStringLiteral("AtendimentoExterno/Site"), QStringLiteral("https://campo.example/"));
    EXPECT_EQ(commercial::EnderecoTarefaAuvo(7), QStringLiteral("https://campo.example/relatorioTarefas/DetalheTarefa/7"));
    EXPECT_EQ(commercial::EnderecoTarefaAuvo(QStringLiteral("7")), QStringLiteral("https://campo.example/relatorioTarefas/DetalheTarefa/7"));
    for (const QVariant& v : {QVariant(), QVariant(0), QVariant(-1), QVariant(QStringLiteral("7/../../x")), QVariant(QStringLiteral("7?a=b"))})
        EXPECT_EQ(commercial::EnderecoTarefaAuvo(v), QString()) << v.toString().toStdString();
    for (const char* site : {"", "file:///etc/", "javascript:alert(1)//"}) {
        shared::setSettingValue(QStringLiteral("AtendimentoExterno/Site"), QLatin1String(site));
        EXPECT_EQ(commercial::EnderecoTarefaAuvo(7), QString()) << site;
    }
    // A task there but no site set: told, nothing opened.
    const RespostaAuvo r = respostaAuvo([] { commercial::ConsultaTarefaAuvo(7, QString()); });
    EXPECT_TRUE(r.recusou);
    EXPECT_EQ(r.texto, QStringLiteral("Não foi informado o endereço do Sistema Auvo nas configurações"));
}

TEST(TarefaAuvo, StatusTexts)
{
    EXPECT_EQ(commercial::TextoStatusTarefaAuvo(QVariant()), QStringLiteral("<Sem Tarefa>"));
    EXPECT_EQ(commercial::TextoStatusTarefaAuvo(0), QStringLiteral("0. Sendo Criada"));
    EXPECT_EQ(commercial::TextoStatusTarefaAuvo(5), QStringLiteral("5. Tarefa Finalizada"));
}

// Type 1 synchronised (task type 3, user 9), type 2 not; client 2 known
// to the field-service system (55), client 3 not. Operation 100 printed,
// with two agenda tasks.
class TarefaAuvoBanco : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"TAB_TAREFA", "MOV_NF_COMERCIO", "TAB_NAT_OPERACAO", "CAD_PESSOA"});
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_POTENCIAL) values (1, 'EMPRESA', 'EMPRESA', null)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CD_INTERNO_AUVO) values (2, 'CLIENTE', 'CLIENTE', 55)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (3, 'OUTRO', 'OUTRO')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, "
            "ST_SINCRONIZAR_SISTEMA_AUVO, CD_TIPO_TAREFA_AUVO, CD_USUARIO_CRIA_TAREFA_AUVO) values (1, 2, 'OS', 'Ordem', 'S', 3, 9)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, "
            "ST_SINCRONIZAR_SISTEMA_AUVO) values (2, 2, 'VEN', 'Venda', 'N')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, "
            "ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL) values (100, 1, 2, 1, 2, 3, '2026-03-01', '1', 321)",
            "insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_NF_COMERCIO, ID_TP_TAREFA, ID_ST_TAREFA, DH_CRIACAO) values (1, 'Visita', 100, "
            "1, 1, '2026-03-02 10:00')",
            "insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_NF_COMERCIO, ID_TP_TAREFA, ID_ST_TAREFA, DH_CRIACAO) values (2, 'Retorno', "
            "100, 1, 1, '2026-03-05 10:00')",
        });
        fixtures::commit();
    }
};

TEST_F(TarefaAuvoBanco, SettingsRead)
{
    const commercial::DadosTarefaAuvo d = commercial::LeDadosTarefaAuvo(1, 2, QVariant(), 3);
    EXPECT_EQ(d.sincronizar, QStringLiteral("S"));
    EXPECT_EQ(d.tipoTarefa, 3);
    EXPECT_EQ(d.usuarioTarefa, 9);
    EXPECT_EQ(d.codigoCliente, 55);
    EXPECT_EQ(commercial::LeDadosTarefaAuvo(2, 3, QVariant(), 3).codigoCliente, 0);
    EXPECT_EQ(commercial::LeDadosTarefaAuvo(2, 3, QVariant(), 3).sincronizar, QStringLiteral("N"));
}

TEST_F(TarefaAuvoBanco, PrintMarksOnlyAnOperationWithoutRequest)
{
    fixtures::sql({"insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, "
                   "ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO, CD_INTERNO_AUVO, CD_STATUS_TAREFA_AUVO) values (101, 1, 2, 1, 2, 3, "
                   "'2026-03-01', -1, 4)"});
    fixtures::commit();
    commercial::MarcaTarefaAuvoImpressao(100);
    commercial::MarcaTarefaAuvoImpressao(101);
    const auto segunda = [this](int id) {
        return testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select coalesce(cd_interno_auvo, 'null') || ';' || coalesce(cd_status_tarefa_auvo, 'null') "
                                           "from mov_nf_comercio where id_nf_comercio = %1")
                                .arg(id));
    };
    EXPECT_EQ(segunda(100), QStringLiteral("0;0"));
    EXPECT_EQ(segunda(101), QStringLiteral("-1;4"));
}

}  // namespace
