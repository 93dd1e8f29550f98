// The classification and service registers' routines: the product group in
// the app, the ISSQN code, the extra attribute's caption, the
// picture code kept when the conversion fails and the users' list rebuild.

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "products/UnCadastrosClassificacao.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/Comitado.h"
#include "support/FakeSmtpServer.h"
#include "support/FakeWebServer.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// Everything that is not a digit is dropped and the rest keeps its order: "14.01" becomes 1401,
// and " 7-a9 " loses its blanks, hyphen and letter to become 79.
TEST(CadastrosClassificacao, CodigoISSQNSoComDigitos)
{
    EXPECT_EQ(products::SomenteDigitosISSQN(QStringLiteral("14.01")), QStringLiteral("1401"));
    EXPECT_EQ(products::SomenteDigitosISSQN(QStringLiteral(" 7-a9 ")), QStringLiteral("79"));
}

// Group 961 sent to the app under id 15 and renamed since; group 962 never
// sent. The app answers on 127.0.0.1.
class GrupoNoApp : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        // The server has to exist before the next statement, because the app's base address is
        // built from server_->base().
        server_ = std::make_unique<testsupport::FakeWebServer>();
        shared::setSettingValue(QStringLiteral("AppForcaVendas/EnderecoBase"), server_->base() + QStringLiteral("/api"));
        // The deletes come before the inserts so the ids 961 and 962 are free even if an earlier
        // run left them behind. Group 961 starts with app id 15 and status '3', while 962 is
        // inserted without either column.
        testsupport::gravaComitado(
            {QStringLiteral("update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = 'S', DS_TOKEN_APP_FORCA_VENDA = 'tok-1'"),
             QStringLiteral("delete from TAB_GRUPO_PRODUTO where ID_GR_PRODUTO in (961, 962)"),
             QStringLiteral("insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO, ID_APP_FORCA_VENDA, ST_SITUACAO_APP)"
                            " values (961, 'Conexões', 15, '3')"),
             QStringLiteral("insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO) values (962, 'Novos')")});
    }
    void TearDown() override
    {
        // The settings still hold the address of server_, so they are cleared before the server
        // goes away. The base TearDown comes last, mirroring SetUp.
        shared::clearSettingValues();
        server_.reset();
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    // The column name goes into the SQL text unquoted, so callers pass plain column names of
    // TAB_GRUPO_PRODUTO.
    static QString grupo(int id, const char* coluna)
    {
        return testsupport::leComitado(
            QStringLiteral("select %1 from TAB_GRUPO_PRODUTO where ID_GR_PRODUTO = %2").arg(QLatin1String(coluna)).arg(id));
    }
    // Owned by the fixture and rebuilt in SetUp, so the list of requests starts empty in each
    // test.
    std::unique_ptr<testsupport::FakeWebServer> server_;
};

TEST_F(GrupoNoApp, RenomeadoVaiSobOMesmoIdENuncaEnviadoNaoEhExcluido)
{
    // The path ends in 15, the app's id for the group, and not in 961, the local id.
    server_->set(QStringLiteral("/api/Categorias/15"), 200, R"({"success": true})");
    products::EnviaGrupoApp(961);
    ASSERT_EQ(server_->asked(), QStringList{QStringLiteral("/api/Categorias/15")});
    EXPECT_TRUE(server_->requests().first().startsWith("PUT "));
    // JSON may carry the accented letter as an escape or as raw UTF-8, and both forms are
    // accepted.
    EXPECT_TRUE(server_->requests().first().contains("Conex\\u00f5es") || server_->requests().first().contains("Conexões"));
    // The accepted PUT moves the status from '3' to '2'; the app id stays 15, so a later change
    // still reaches the same category.
    EXPECT_EQ(grupo(961, "ST_SITUACAO_APP"), QStringLiteral("2"));
    EXPECT_EQ(grupo(961, "ID_APP_FORCA_VENDA"), QStringLiteral("15"));

    // Emptied first so that back() can only return a message of the exclusion below.
    Script::clearShown();
    // A group without an app id is refused with a message followed by SilentAbort, which the
    // caller has to let through or catch.
    EXPECT_THROW(products::ExcluiGrupoApp(962), platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Este registro não foi cadastrado no APP"));
    // The single request is still the PUT made for 961, which shows that the exclusion stopped
    // before contacting the app.
    EXPECT_EQ(server_->asked().size(), 1);
}

TEST(CadastrosClassificacaoZPL, ConversaoQueFalhaMantemOCodigoAnterior)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("zpl-classificacao"));
    auto arquivo = [&](const char* nome) { return QDir(pasta).filePath(QString::fromLatin1(nome)); };
    // The same ca.pem identifies the server and is set as the accepted authority below; without
    // that match the conversion would fail before any reply was read.
    ASSERT_TRUE(testsupport::makeTestCertificate(arquivo("ca.pem"), arquivo("key.pem")));
    testsupport::FakeWebServer server(arquivo("ca.pem"), arquivo("key.pem"));
    shared::clearSettingValues();
    shared::setSettingValue(QStringLiteral("Web/CertificadosCA"), arquivo("ca.pem"));
    shared::setSettingValue(QStringLiteral("Web/ServicoEtiquetas"), server.base() + QStringLiteral("/"));
    QFile png(arquivo("epi.png"));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    // The explicit length 8 takes exactly the PNG signature. The body is no real image, which is
    // enough here because the reply comes from the fake server.
    png.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + "corpo");
    // Closing writes the buffered bytes to disk before CodigoZPLImagem reads the file by its path.
    png.close();

    QString erro;
    // Only the part between "^GFA," and "^FS" is expected back, so this reply yields "8,8,1,FF"
    // and replaces the earlier "4,4,1,00".
    server.set(QStringLiteral("/v1/graphics"), 200, "^XA^FO0,0^GFA,8,8,1,FF^FS^XZ");
    EXPECT_EQ(products::CodigoZPLImagem(arquivo("epi.png"), QStringLiteral("4,4,1,00"), &erro), QStringLiteral("8,8,1,FF"));
    EXPECT_TRUE(erro.isEmpty());

    // On a failed reply the second argument comes back unchanged and erro carries the status, so a
    // caller can store the result without losing the picture it had.
    server.set(QStringLiteral("/v1/graphics"), 500, "falhou", "Internal Server Error");
    EXPECT_EQ(products::CodigoZPLImagem(arquivo("epi.png"), QStringLiteral("4,4,1,00"), &erro), QStringLiteral("4,4,1,00"));
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro: 500"))) << erro.toStdString();

    // Unreachable: the same.
    shared::setSettingValue(QStringLiteral("Web/ServicoEtiquetas"), QString());
    // With no earlier code the result is empty too, so erro is what tells the caller that the
    // conversion failed.
    EXPECT_EQ(products::CodigoZPLImagem(arquivo("epi.png"), QString(), &erro), QString());
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro: ")));
    shared::clearSettingValues();
}

// Adds nothing to the base; it only gives the tests below a suite name of their own.
class CadastrosClassificacaoBanco : public testsupport::DatabaseSuite {};

TEST_F(CadastrosClassificacaoBanco, RotuloDaEspecificacaoAdicionalVemDoParametro)
{
    // The function reads through the same transaction that execute writes to, so it sees the
    // updates without a commit and the final rollback discards them.
    auto& tr = shared::mainConnection().IBTransaction;
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set DS_ESPECIFICACAO_ADICIONAL = null")});
    EXPECT_EQ(products::RotuloEspecificacaoAdicional(tr, QStringLiteral("Padrão")), QStringLiteral("Padrão"));
    // A null caption falls back to the default passed in, while a filled one wins and is trimmed:
    // ' Voltagem ' gives "Voltagem".
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set DS_ESPECIFICACAO_ADICIONAL = ' Voltagem '")});
    EXPECT_EQ(products::RotuloEspecificacaoAdicional(tr, QStringLiteral("Padrão")), QStringLiteral("Voltagem"));
    tr.rollback();
}

TEST_F(CadastrosClassificacaoBanco, UnidadeDeConversaoDoProdutoSubstituto)
{
    auto& tr = shared::mainConnection().IBTransaction;
    testsupport::execute({QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (981, 'Caixa', 'CX ')")});
    // Both units are trimmed before being joined: 'CX ' and " UN " give "(CX / UN)". Product 0
    // means no substitute, so only the given unit appears.
    EXPECT_EQ(products::RotuloUnidadeConversao(tr, 981, QStringLiteral(" UN ")), QStringLiteral("(CX / UN)"));
    EXPECT_EQ(products::RotuloUnidadeConversao(tr, 0, QStringLiteral("UN ")), QStringLiteral("(UN)"));
    tr.rollback();
}

// The rebuild's sentences: a list left half-way is reported until forced.
TEST_F(CadastrosClassificacaoBanco, ListaDeProdutosInterrompidaPedeAForca)
{
    // The leftover row names product 972, which is not for sale (ST_VENDA 'N'), while 971 is for
    // sale and missing from the list. A real rebuild must therefore change the contents visibly.
    testsupport::gravaComitado(
        {QStringLiteral("delete from CAD_PRODUTO_USUARIO where ID_USUARIO = 41"),
         QStringLiteral("delete from SIS_USUARIO where ID_USUARIO = 41"),
         QStringLiteral("delete from CAD_PRODUTO where ID_PRODUTO in (971, 972)"),
         QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA) values (971, 'a', 'UN', 'S')"),
         QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA) values (972, 'b', 'UN', 'N')"),
         QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_PRO_VENDA)"
                        " values (41, 'venda', 9, 'VENDA41', 'S')"),
         QStringLiteral("insert into CAD_PRODUTO_USUARIO (ID_USUARIO, ID_PRODUTO, ST_SITUACAO) values (41, 972, 'A')")});
    const QString aviso = QStringLiteral("ATENÇÃO: Não foi possível atualizar as restrições de acesso por produto. Se for "
                                         "necessário, marque a opção Forçar a atualização e execute novamente este processo.");
    // Each row becomes its product id followed by its status, such as 972A, so one text shows
    // both.
    const QString lista = QStringLiteral("select list(ID_PRODUTO || ST_SITUACAO) from CAD_PRODUTO_USUARIO where ID_USUARIO = 41");
    // Without the force the existing row blocks the rebuild: the warning is returned and 972A is
    // left untouched.
    EXPECT_EQ(products::AtualizaListaProdutos(41, false), aviso);
    EXPECT_EQ(testsupport::leComitado(lista), QStringLiteral("972A"));
    // The forced run discards the old row and builds the list again from the products, leaving 971
    // with status 'I' and no trace of 972.
    EXPECT_EQ(products::AtualizaListaProdutos(41, true), QStringLiteral("Processamento concluído com sucesso"));
    EXPECT_EQ(testsupport::leComitado(lista), QStringLiteral("971I"));
}

}  // namespace
