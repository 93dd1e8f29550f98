#include "people/UnAppForcaVendaProduto.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "products/UnPublicacaoAppProduto.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/Comitado.h"
#include "support/FakeWebServer.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

TEST(PublicacaoAppProduto, EstoqueAPublicarPorModo)
{
    struct Caso {
        const char *modo, *painel;
        qint64 limite, fixa, esperado;
    };
    for (const Caso& c : {Caso{"2", "1.234,50", 0, 0, 1234}, Caso{"1", "1.234,50", 9, 9, 0}, Caso{"3", "7,0000", 5, 0, 5},
                          Caso{"3", "3", 5, 0, 3}, Caso{"3", "-2,5", 5, 0, 0}, Caso{"4", "7", 5, 9, 9},
                          Caso{"", "7", 5, 9, 0}})
        EXPECT_EQ(products::EstoqueAPublicar(QLatin1String(c.modo), QLatin1String(c.painel), c.limite, c.fixa), c.esperado)
            << c.modo << " " << c.painel;
}

// Group 951 sent to the app (id 15), group 952 never sent; ICMS group 951
// sent ("G1"); product 951 ready for the app. The app answers on 127.0.0.1.
class PublicacaoApp : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        server_ = std::make_unique<testsupport::FakeWebServer>();
        shared::setSettingValue(QStringLiteral("AppForcaVendas/EnderecoBase"), server_->base() + QStringLiteral("/api"));
        testsupport::gravaComitado(
            {QStringLiteral("update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = 'S', DS_TOKEN_APP_FORCA_VENDA = 'tok-1'"),
             QStringLiteral("delete from MOV_NF_COMERCIO_ITEM where ID_PRODUTO = 951"),
             QStringLiteral("delete from CAD_PRODUTO where ID_PRODUTO = 951"),
             QStringLiteral("delete from TAB_GRUPO_PRODUTO where ID_GR_PRODUTO in (951, 952)"),
             QStringLiteral("delete from TAB_GRUPO_ICMS where ID_GRUPO_ICMS = 951"),
             QStringLiteral("insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO, ID_APP_FORCA_VENDA) values (951, 'Tubos', 15)"),
             QStringLiteral("insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO) values (952, 'Novos')"),
             QStringLiteral("insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS, ID_APP_FORCA_VENDA) values (951, 'Normal', 'G1')"),
             QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_LOJA_VIRTUAL, ID_GR_PRODUTO,"
                            " ID_GRUPO_ICMS, PO_ALIQUOTA_IPI, ID_ORIGEM_MERC, QT_NOVO_ESTOQUE_APP)"
                            " values (951, 'AB1', 'Tubo 1/2\"', 'UN ', 'S', 951, 951, 12.5, 0, 5)")});
    }
    void TearDown() override
    {
        shared::clearSettingValues();
        server_.reset();
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    static QString produto(const char* coluna)
    {
        return testsupport::leComitado(QStringLiteral("select %1 from CAD_PRODUTO where ID_PRODUTO = 951").arg(QLatin1String(coluna)));
    }
    // The message of a refused action.
    template <typename F>
    static QString recusa(F acao)
    {
        Script::clearShown();
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("<sem mensagem>") : Script::shown().back().text;
        }
        return QStringLiteral("<não recusou>");
    }
    std::unique_ptr<testsupport::FakeWebServer> server_;
};

TEST_F(PublicacaoApp, RecusasAntesDeQualquerChamada)
{
    testsupport::gravaComitado({QStringLiteral("update CAD_PRODUTO set ST_LOJA_VIRTUAL = 'N' where ID_PRODUTO = 951")});
    EXPECT_EQ(recusa([] { products::EnviaProdutoApp(951); }),
              QStringLiteral("Este produto não está disponível para a venda na Loja Virtual / APP de Vendas"));
    testsupport::gravaComitado(
        {QStringLiteral("update CAD_PRODUTO set ST_LOJA_VIRTUAL = 'S', ID_GR_PRODUTO = 952 where ID_PRODUTO = 951")});
    EXPECT_EQ(recusa([] { products::EnviaProdutoApp(951); }),
              QStringLiteral("Para atualizar o produto no APP precisa informar o Grupo do Produto e atualizar este grupo no APP"));
    EXPECT_EQ(recusa([] { products::ExcluiProdutoApp(951); }), QStringLiteral("Este registro não foi cadastrado no APP"));
    EXPECT_EQ(recusa([] { products::AtualizaEstoqueApp(951); }),
              QStringLiteral("Este produto não está cadastrado no APP de Vendas"));
    EXPECT_TRUE(server_->asked().isEmpty());
}

TEST_F(PublicacaoApp, InclusaoEstoqueEExclusaoNoApp)
{
    server_->set(QStringLiteral("/api/produtos"), 200, R"({"success": "TRUE", "data": {"id": 77}})");
    products::EnviaProdutoApp(951);
    ASSERT_EQ(server_->requests().size(), 1);
    const QByteArray pedido = server_->requests().first();
    EXPECT_TRUE(pedido.contains("multipart/form-data; boundary="));
    EXPECT_TRUE(pedido.contains("name=\"ipi\"\r\n\r\n12.5\r\n"));
    EXPECT_TRUE(pedido.contains("name=\"tipo_unidade\"\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nUN\r\n"));
    EXPECT_TRUE(pedido.contains("name=\"categorias[]\"\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n15\r\n"));
    EXPECT_EQ(produto("ID_APP_FORCA_VENDA"), QStringLiteral("77"));
    EXPECT_EQ(produto("ST_SITUACAO_APP"), QStringLiteral("1"));
    EXPECT_EQ(produto("DS_MENSAGEM_API_APP"), QStringLiteral("Incluído com sucesso"));

    // The stock: accepted, then refused (the published quantity is lost).
    server_->set(QStringLiteral("/api/produtos/77/estoque"), 200, R"({"success": true})");
    products::AtualizaEstoqueApp(951);
    EXPECT_TRUE(server_->requests().last().endsWith("{\"estoque\":5}"));
    EXPECT_EQ(produto("QT_ESTOQUE_PUBLICADO_APP"), QStringLiteral("5"));
    server_->set(QStringLiteral("/api/produtos/77/estoque"), 500, R"({"success": false, "message": "Falhou"})");
    products::AtualizaEstoqueApp(951);
    EXPECT_EQ(produto("QT_ESTOQUE_PUBLICADO_APP"), QStringLiteral("<null>"));
    EXPECT_EQ(produto("DS_MENSAGEM_API_ESTOQUE_APP"), QStringLiteral("Falhou"));
    EXPECT_EQ(produto("ST_SITUACAO_APP"), QStringLiteral("1"));

    // A failed delete (the app no longer holds it) leaves the product out
    // of the app: its next publication is an insert.
    server_->set(QStringLiteral("/api/produtos/77"), 404, R"({"success": false, "message": "Não existe"})");
    products::ExcluiProdutoApp(951);
    EXPECT_EQ(produto("ST_SITUACAO_APP"), QStringLiteral("7"));
    EXPECT_EQ(produto("ID_APP_FORCA_VENDA"), QStringLiteral("<null>"));
    EXPECT_EQ(produto("DS_RETORNO_API_APP"), QStringLiteral("False"));
    EXPECT_EQ(produto("DS_MENSAGEM_API_APP"), QStringLiteral("Não existe"));
}

TEST_F(PublicacaoApp, CategoriaEEntradasPrevistas)
{
    server_->set(QStringLiteral("/api/Categorias"), 200, R"({"success": true, "data": {"id": 31}})");
    EXPECT_EQ(people::IncluiCategoriaAppForcaVenda(952, QStringLiteral("Tubo 1/2\" c\\ rosca")), QStringLiteral("OK"));
    EXPECT_TRUE(server_->requests().last().endsWith(R"({"nome":"Tubo 1/2\" c\\ rosca"})"));
    EXPECT_EQ(people::RetornaIdAppCategoria(952), QStringLiteral("31"));
    // An id that is no number is kept as the app gave it, so the next
    // publication of the group is an update.
    server_->set(QStringLiteral("/api/Categorias"), 200, R"({"success": true, "data": {"id": "cat-7f"}})");
    EXPECT_EQ(people::IncluiCategoriaAppForcaVenda(952, QStringLiteral("Tubos")), QStringLiteral("OK"));
    EXPECT_EQ(people::RetornaIdAppCategoria(952), QStringLiteral("cat-7f"));

    testsupport::gravaComitado(
        {QStringLiteral("delete from MOV_NF_COMERCIO where ID_NF_COMERCIO in (951, 952)"),
         QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                        " ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE, DS_PRAZO_ENTREGA) values (951, 1, 1, 1, 1, current_date, 3, '15 dias')"),
         QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                        " ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE, DS_PRAZO_ENTREGA) values (952, 1, 1, 1, 1, current_date, 3, '30 dias')"),
         QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
                        " QT_PRODUTO) values (951, 951, 951, 'P', 0, 10)"),
         QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
                        " QT_PRODUTO) values (952, 952, 951, 'P', 0, 2.456)")});
    const QString texto = people::RetornaEntradaPrevistaProduto(951);
    testsupport::gravaComitado({QStringLiteral("delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO in (951, 952)"),
                                QStringLiteral("delete from MOV_NF_COMERCIO where ID_NF_COMERCIO in (951, 952)")});
    EXPECT_EQ(texto.split(QStringLiteral("; ")),
              (QStringList{"Entrada prevista de 10 UN em 15 dias", "Entrada prevista de 2,46 UN em 30 dias;"}));
}

}  // namespace
