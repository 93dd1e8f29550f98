// Every register published to the sales-force app keeps its app id after a
// failed delete, so "Excluir no APP" sends it again; the payment forms'
// buttons publish them.

#include "finance/UnRegrasPagamento.h"
#include "fiscal/UnCadastrosICMS.h"
#include "people/UnAppForcaVenda.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "products/UnCadastrosClassificacao.h"
#include "products/UnPublicacaoAppProduto.h"
#include "products/UnTabelaPrecoApp.h"
#include "shared/UnWeb.h"
#include "support/Comitado.h"
#include "support/FakeWebServer.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

class PublicacaoAppRegistros : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        server_ = std::make_unique<testsupport::FakeWebServer>();
        shared::setSettingValue(QStringLiteral("AppForcaVendas/EnderecoBase"), server_->base() + QStringLiteral("/api"));
        testsupport::gravaComitado({QStringLiteral("update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = 'S',"
                                                   " DS_TOKEN_APP_FORCA_VENDA = 'tok-1'")});
    }
    void TearDown() override
    {
        shared::clearSettingValues();
        server_.reset();
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    static QString desfecho(const char* tabela, const char* chave, int id)
    {
        return testsupport::leComitado(
            QStringLiteral("select coalesce(ST_SITUACAO_APP, '-') || '|' || coalesce(ID_APP_FORCA_VENDA, '<null>') || '|'"
                           " || coalesce(DS_RETORNO_API_APP, '-') || '|' || coalesce(DS_MENSAGEM_API_APP, '-')"
                           " from %1 where %2 = %3")
                .arg(QLatin1String(tabela), QLatin1String(chave))
                .arg(id));
    }
    std::unique_ptr<testsupport::FakeWebServer> server_;
};

TEST_F(PublicacaoAppRegistros, ExclusaoQueFalhaGuardaOIdEPodeSerRepetida)
{
    testsupport::gravaComitado({
        QStringLiteral("insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, ID_APP_FORCA_VENDA,"
                       " ST_SITUACAO_APP) values (146, 'A VISTA', 1, 'P146', '1')"),
        QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_APP_FORCA_VENDA, ST_SITUACAO_APP)"
                       " values (146, 'PIX', 'F146', '2')"),
        QStringLiteral("insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO, ID_APP_FORCA_VENDA, ST_SITUACAO_APP)"
                       " values (146, 'Tubos', 146, '1')"),
        QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ID_APP_FORCA_VENDA, ST_SITUACAO_APP)"
                       " values (146, 'Varejo', 'T146', '2')"),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE, ID_GR_PRODUTO,"
                       " ID_APP_FORCA_VENDA, ST_SITUACAO_APP) values (146, 'Tubo', 'P146', 'P146', 'UN', 146, 'R146', '1')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, ID_APP_FORCA_VENDA,"
                       " ST_SITUACAO_APP) values (146, 'C146', 'CLIENTE', 'CLI', 'J', 'C146', '2')"),
        QStringLiteral("insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS, ID_APP_FORCA_VENDA, ST_SITUACAO_APP)"
                       " values (146, 'Substituição', 'I146', '1')"),
    });
    struct Caso {
        const char* tabela;
        const char* chave;
        int id;
        const char* caminho;
        const char* idApp;
        void (*exclui)(int);
    };
    const Caso casos[] = {
        {"TAB_PLANO_PAGTO", "ID_PLANO_PAGTO", 146, "/api/planos-pagamento/P146", "P146", finance::ExcluiPlanoPagamentoApp},
        {"FIX_TP_PAGTO", "ID_TP_PAGTO", 146, "/api/formas-pagamento/F146", "F146", finance::ExcluiFormaPagamentoApp},
        {"TAB_GRUPO_PRODUTO", "ID_GR_PRODUTO", 146, "/api/Categorias/146", "146", products::ExcluiGrupoApp},
        {"TAB_TABELA_PRECO", "ID_TABELA_PRECO", 146, "/api/tabelas/T146", "T146", products::ExcluiTabelaApp},
        {"CAD_PRODUTO", "ID_PRODUTO", 146, "/api/produtos/R146", "R146", products::ExcluiProdutoApp},
        {"CAD_PESSOA", "ID_PESSOA", 146, "/api/clientes/C146", "C146", people::ExcluiPessoaApp},
        {"TAB_GRUPO_ICMS", "ID_GRUPO_ICMS", 146, "/api/grupos-icms/I146", "I146", fiscal::ExcluiGrupoICMSApp},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tabela);
        const QString caminho = QLatin1String(caso.caminho);
        server_->set(caminho, 409, R"({"success":false,"message":"Registro com pedidos no APP"})");
        EXPECT_NO_THROW(caso.exclui(caso.id)) << testsupport::ultimaMensagem().toStdString();
        EXPECT_EQ(desfecho(caso.tabela, caso.chave, caso.id),
                  QStringLiteral("7|%1|False|Registro com pedidos no APP").arg(QLatin1String(caso.idApp)));
        server_->set(caminho, 200, R"({"success":true})");
        EXPECT_NO_THROW(caso.exclui(caso.id)) << testsupport::ultimaMensagem().toStdString();
        EXPECT_EQ(desfecho(caso.tabela, caso.chave, caso.id), QStringLiteral("4|<null>|True|Registro apagado com sucesso"));
        EXPECT_EQ(server_->asked().count(caminho), 2);
        EXPECT_THROW(caso.exclui(caso.id), platform::SilentAbort);
        EXPECT_EQ(testsupport::ultimaMensagem(), QStringLiteral("Este registro já foi excluído no APP"));
    }
    EXPECT_EQ(server_->requests().size(), 2 * int(std::size(casos)));
}

TEST_F(PublicacaoAppRegistros, FormaDePagamentoIncluidaAlteradaERecusada)
{
    testsupport::gravaComitado({QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_USO_VENDEDOR)"
                                               " values (147, 'Cartão \"débito\"', 'S')"),
                                QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_USO_VENDEDOR)"
                                               " values (148, 'INTERNA', 'N')")});
    EXPECT_THROW(finance::ExcluiFormaPagamentoApp(147), platform::SilentAbort);
    EXPECT_EQ(testsupport::ultimaMensagem(), QStringLiteral("Este registro não foi cadastrado no APP"));

    server_->set(QStringLiteral("/api/formas-pagamento"), 201, R"({"success":true,"data":{"id":"F7"}})");
    finance::AtualizaFormaPagamentoApp(147);
    EXPECT_EQ(desfecho("FIX_TP_PAGTO", "ID_TP_PAGTO", 147), QStringLiteral("1|F7|True|Incluído com sucesso"));
    EXPECT_TRUE(server_->requests().last().endsWith(R"({"nome":"Cartão \"débito\""})"));

    server_->set(QStringLiteral("/api/formas-pagamento/F7"), 200, R"({"success":true})");
    finance::AtualizaFormaPagamentoApp(147);
    EXPECT_TRUE(server_->requests().last().startsWith("PUT /api/formas-pagamento/F7 "));
    EXPECT_EQ(desfecho("FIX_TP_PAGTO", "ID_TP_PAGTO", 147), QStringLiteral("2|F7|True|Atualizado com sucesso"));

    const qsizetype antes = server_->requests().size();
    EXPECT_THROW(finance::AtualizaFormaPagamentoApp(148), platform::SilentAbort);
    EXPECT_EQ(testsupport::ultimaMensagem(), QStringLiteral("Esta forma de pagamento não está disponível para venda"));
    testsupport::gravaComitado({QStringLiteral("update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = 'N'")});
    EXPECT_THROW(finance::AtualizaFormaPagamentoApp(147), platform::SilentAbort);
    EXPECT_EQ(testsupport::ultimaMensagem(), QStringLiteral("O APP Força de Vendas precisa estar habilitado"));
    EXPECT_EQ(server_->requests().size(), antes);
}

}  // namespace
