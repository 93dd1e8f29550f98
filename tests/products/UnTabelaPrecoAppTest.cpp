#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "products/UnTabelaPrecoApp.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnWeb.h"
#include "support/Comitado.h"
#include "support/FakeWebServer.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

const QByteArray kOk = R"({"success":true,"data":{"id":"T9"}})";
const QByteArray kApagado = R"({"success":true,"message":"ok"})";

// The app answers from 127.0.0.1; table N has products N+1 (in the app, its
// group too), N+2 (changed since it was sent) and N+3 (price 0).
class TabelaPrecoApp : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        shared::setLogUserSource([] { return 7; });
        server_ = std::make_unique<testsupport::FakeWebServer>();
        shared::setSettingValue(QStringLiteral("AppForcaVendas/EnderecoBase"), server_->base() + QStringLiteral("/api"));
        testsupport::gravaComitado({QStringLiteral("update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = 'S',"
                                                   " DS_TOKEN_APP_FORCA_VENDA = 'tok-123'")});
    }
    void TearDown() override
    {
        shared::clearSettingValues();
        server_.reset();
        shared::setLogUserSource({});
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    void tabela(int n, const QString& colunas = {}, const QString& valores = {})
    {
        const QString produto = QStringLiteral(
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE, ID_GR_PRODUTO,"
            " ID_APP_FORCA_VENDA, ST_SITUACAO_APP, VL_ATACADO, VL_MINIMO, VL_PROMOCAO, DT_INI_PROMOCAO)"
            " values (%1, 'P%1', 'P%1', 'P%1', 'UN', %2, 'A\"%1', '%3', 18.5, 15, 17.25, current_date)");
        testsupport::gravaComitado({
            QStringLiteral("insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO, ST_SITUACAO_APP,"
                           " QT_MINIMA_VENDA_ATACADO) values (%1, 'G', '1', 12)").arg(n),
            produto.arg(n + 1).arg(n).arg(1),
            produto.arg(n + 2).arg(n).arg(3),
            produto.arg(n + 3).arg(n).arg(1),
            QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA%2)"
                           " values (%1, 'Tabela \"%1\"', 'S'%3)").arg(n).arg(colunas, valores),
            QStringLiteral("insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO)"
                           " values (%1, %1, %2, 19.9, 'S')").arg(n).arg(n + 1),
            QStringLiteral("insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO)"
                           " values (%1, %2, %3, 10, 'S')").arg(n + 1).arg(n).arg(n + 2),
            QStringLiteral("insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO)"
                           " values (%1, %2, %3, 0, 'S')").arg(n + 2).arg(n).arg(n + 3),
        });
    }
    static QString le(const QString& sql) { return testsupport::leComitado(sql); }
    QStringList pedidos()
    {
        QStringList r;
        for (const QByteArray& p : server_->requests())
            r << QString::fromUtf8(p.left(p.indexOf(" HTTP/")));
        return r;
    }
    QStringList resumos;
    void atualiza(int n)
    {
        products::AtualizaTabelaApp(n, [this](const QString& s, bool semErro) {
            resumos << s + (semErro ? QStringLiteral(" [aviso]") : QStringLiteral(" [erro]"));
        });
    }
    std::unique_ptr<testsupport::FakeWebServer> server_;
};

TEST_F(TabelaPrecoApp, InclusaoPublicaSoOsPrecosValidos)
{
    tabela(700);
    server_->set(QStringLiteral("/api/tabelas"), 200, kOk);
    server_->set(QStringLiteral("/api/tabelas/T9/precos/"), 200, kApagado);
    server_->set(QStringLiteral("/api/tabelas/T9/precos"), 200, R"({"success":"TRUE","data":{"id":55}})");
    atualiza(700);
    EXPECT_EQ(pedidos(), (QStringList{QStringLiteral("POST /api/tabelas"), QStringLiteral("DELETE /api/tabelas/T9/precos/"),
                                      QStringLiteral("POST /api/tabelas/T9/precos")}));
    const QList<QByteArray> r = server_->requests();
    ASSERT_EQ(r.size(), 3);
    EXPECT_TRUE(r[0].endsWith(R"({"nome":"Tabela \"700\""})")) << r[0].toStdString();
    EXPECT_TRUE(r[0].contains("Authorization: Bearer tok-123"));
    EXPECT_TRUE(r[2].endsWith(R"({"produto_id":"A\"701","preco_varejo":19.9,"preco_atacado":18.5,"qtd_minima_atacado":12,)"
                              R"("preco_promocional":17.25,"validade_promocao":"","preco_minimo":15})"))
        << r[2].toStdString();
    EXPECT_EQ(resumos, QStringList{QStringLiteral(
                           "Atualização dos preços no APP executada sem erros, com 1 preços atualizados.\r\n\r\nATENÇÃO: 2 "
                           "produtos desta tabela não foram atualizados no APP por não serem válidos para publicação. [aviso]")});
    EXPECT_EQ(le(QStringLiteral("select ST_SITUACAO_APP || ID_APP_FORCA_VENDA || DS_RETORNO_API_APP || DS_MENSAGEM_API_APP"
                                " from TAB_TABELA_PRECO where ID_TABELA_PRECO = 700")),
              QStringLiteral("1T9TrueIncluído com sucesso"));
    EXPECT_EQ(le(QStringLiteral("select ID_APP_FORCA_VENDA || DS_RETORNO_API_APP from TAB_PRECO_TABELA where ID_PRECO_TABELA = 700")),
              QStringLiteral("55True"));
    EXPECT_EQ(products::DescricaoSituacaoApp(QStringLiteral("1")), QStringLiteral("Incluído no APP"));
}

TEST_F(TabelaPrecoApp, PrecoRecusadoDizQuantosForamPublicadosEFicaNaLinha)
{
    tabela(790);
    server_->set(QStringLiteral("/api/tabelas"), 200, kOk);
    server_->set(QStringLiteral("/api/tabelas/T9/precos/"), 200, kApagado);
    server_->set(QStringLiteral("/api/tabelas/T9/precos"), 422, R"({"success":false,"message":"Produto inexistente"})");
    atualiza(790);
    EXPECT_EQ(resumos, QStringList{QStringLiteral(
                           "Ocorreu uma falha na atualização dos preços no APP e apenas 0 de 1 preços foram atualizados."
                           " Repita a operação e caso necessário solicite ajuda ao suporte da quorvel. [erro]")});
    EXPECT_EQ(le(QStringLiteral("select coalesce(ID_APP_FORCA_VENDA, '<nulo>') || DS_RETORNO_API_APP || DS_MENSAGEM_API_APP"
                                " from TAB_PRECO_TABELA where ID_PRECO_TABELA = 790")),
              QStringLiteral("FalseProduto inexistente"));
}

TEST_F(TabelaPrecoApp, TabelaVencidaInativaOuRestritaSoRemoveOsPrecosNoApp)
{
    struct Caso {
        int n;
        const char* colunas;
        const char* valores;
        const char* situacao;
    };
    const Caso casos[] = {
        {710, ", DT_VALIDADE_FINAL", ", dateadd(-1 day to current_date)", "1"},
        {720, ", ST_RESTRITO_USER_CREDENCIADO, ID_APP_FORCA_VENDA", ", 'S', 'T9'", "2"},
    };
    server_->set(QStringLiteral("/api/tabelas"), 200, kOk);
    server_->set(QStringLiteral("/api/tabelas/T9"), 200, R"({"success":true})");
    server_->set(QStringLiteral("/api/tabelas/T9/precos/"), 200, kApagado);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        tabela(c.n, QString::fromLatin1(c.colunas), QString::fromLatin1(c.valores));
        const int antes = int(server_->requests().size());
        atualiza(c.n);
        const QStringList feitos = pedidos().mid(antes);
        ASSERT_EQ(feitos.size(), 2);
        EXPECT_EQ(feitos[1], QStringLiteral("DELETE /api/tabelas/T9/precos/"));
        EXPECT_EQ(le(QStringLiteral("select ST_SITUACAO_APP from TAB_TABELA_PRECO where ID_TABELA_PRECO = %1").arg(c.n)),
                  QString::fromLatin1(c.situacao));
    }
    EXPECT_TRUE(resumos.isEmpty());
    // Inactive: the same.
    testsupport::gravaComitado({QStringLiteral("update TAB_TABELA_PRECO set ST_TABELA_ATIVA = 'N' where ID_TABELA_PRECO = 710")});
    atualiza(710);
    EXPECT_TRUE(resumos.isEmpty());
}

TEST_F(TabelaPrecoApp, InclusaoRecusadaNaoMexeNosPrecos)
{
    tabela(730);
    server_->set(QStringLiteral("/api/tabelas"), 422, R"({"success":false,"message":"Nome duplicado"})");
    atualiza(730);
    EXPECT_EQ(pedidos(), QStringList{QStringLiteral("POST /api/tabelas")});
    EXPECT_TRUE(resumos.isEmpty());
    EXPECT_EQ(le(QStringLiteral("select ST_SITUACAO_APP || '/' || coalesce(ID_APP_FORCA_VENDA, '') || '/' || DS_RETORNO_API_APP"
                                " || '/' || DS_MENSAGEM_API_APP from TAB_TABELA_PRECO where ID_TABELA_PRECO = 730")),
              QStringLiteral("5//False/Nome duplicado"));
}

TEST_F(TabelaPrecoApp, ExcluirNoAppPelaSituacao)
{
    tabela(740);
    tabela(750, QStringLiteral(", ST_SITUACAO_APP"), QStringLiteral(", '4'"));
    tabela(760, QStringLiteral(", ST_SITUACAO_APP, ID_APP_FORCA_VENDA"), QStringLiteral(", '1', 'T9'"));
    server_->set(QStringLiteral("/api/tabelas/T9"), 200, kApagado);
    struct Caso {
        int n;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{740, "Este registro não foi cadastrado no APP"}, Caso{750, "Este registro já foi excluído no APP"}}) {
        Script::clearShown();
        EXPECT_THROW(products::ExcluiTabelaApp(c.n), platform::SilentAbort);
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown()[0].text, QString::fromUtf8(c.mensagem));
    }
    EXPECT_TRUE(pedidos().isEmpty());
    products::ExcluiTabelaApp(760);
    EXPECT_EQ(pedidos(), QStringList{QStringLiteral("DELETE /api/tabelas/T9")});
    EXPECT_EQ(le(QStringLiteral("select ST_SITUACAO_APP || coalesce(ID_APP_FORCA_VENDA, '-') || DS_MENSAGEM_API_APP"
                                " from TAB_TABELA_PRECO where ID_TABELA_PRECO = 760")),
              QStringLiteral("4-Registro apagado com sucesso"));
}

TEST_F(TabelaPrecoApp, ExcluirTodosOsProdutosPerguntaComMilharesEGravaOLog)
{
    testsupport::gravaComitado(
        {QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO) values (770, 'Grande')"),
         QStringLiteral("execute block as declare i integer = 0; begin while (i < 1234) do begin"
                        " insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE)"
                        " values (20000 + :i, 'X', 'X' || :i, 'X' || :i, 'UN');"
                        " insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO)"
                        " values (20000 + :i, 770, 20000 + :i, 1); i = i + 1; end end")});
    Script::clearShown();
    Script::queueAnswer(platform::ui::No);
    EXPECT_THROW(products::ExcluiProdutosTabela(770), platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("Confirma a exclusão de todos os 1.234 produtos desta tabela de preços?"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from TAB_PRECO_TABELA where ID_TABELA_PRECO = 770")), QStringLiteral("1234"));
    Script::queueAnswer(platform::ui::Yes);
    products::ExcluiProdutosTabela(770);
    EXPECT_EQ(le(QStringLiteral("select count(*) from TAB_PRECO_TABELA where ID_TABELA_PRECO = 770")), QStringLiteral("0"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 55 and ID_LOG_REGISTRO = 770")),
              QStringLiteral("1"));
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Exclusão realizada com sucesso"));
}

}  // namespace
