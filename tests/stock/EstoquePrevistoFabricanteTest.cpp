#include "EstoqueFixture.h"

#include "platform/workbook/Workbook.h"
#include "shared/UnSegredo.h"
#include "shared/UnWeb.h"
#include "stock/UnEstoquePrevistoFabricante.h"
#include "support/ArquivoFtpServer.h"
#include "support/PlainFtpServer.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace estoque;

namespace {

TEST(EstoquePrevistoFabricante, NamesAndAddresses)
{
    EXPECT_EQ(stock::NomeArquivoPrevisao(QStringLiteral(" 123 ")), QStringLiteral("Previsão do Estoque - 123.xls"));
    struct Caso {
        const char* servidor;
        int porta;
        const char* endereco;
    };
    for (const Caso& c : std::vector<Caso>{
             {"ftp.fabrica.com.br", 0, "ftp://ftp.fabrica.com.br:21/Previs%C3%A3o%20do%20Estoque%20-%20123.xls"},
             {"ftp.fabrica.com.br/", 2121, "ftp://ftp.fabrica.com.br:2121/Previs%C3%A3o%20do%20Estoque%20-%20123.xls"},
             {"FTPS://ftp.fabrica.com.br", 0, "ftps://ftp.fabrica.com.br:990/Previs%C3%A3o%20do%20Estoque%20-%20123.xls"},
             {"sftp://ftp.fabrica.com.br", 0, "sftp://ftp.fabrica.com.br:22/Previs%C3%A3o%20do%20Estoque%20-%20123.xls"},
             {"ftp.fabrica.com.br/../etc", 0, ""},
             {"user@ftp.fabrica.com.br", 0, ""},
             {"", 0, ""},
         }) {
        stock::ParametrosFtpFabricante p;
        p.servidor = QLatin1String(c.servidor);
        p.porta = c.porta;
        EXPECT_EQ(stock::EnderecoArquivoFabricante(p, stock::NomeArquivoPrevisao(QStringLiteral("123"))),
                  QLatin1String(c.endereco))
            << c.servidor;
    }
}

TEST(EstoquePrevistoFabricante, PlainFtpOnlyForTheServersTheInstallationNames)
{
    shared::clearSettingValues();
    stock::ParametrosFtpFabricante p;
    p.servidor = QStringLiteral("ftp.fabrica.com.br");
    EXPECT_FALSE(stock::OpcoesFtpFabricante(p).allowPlainFtp);
    shared::setSettingValue(QStringLiteral("FTP/ServidoresSemTLS"), QStringLiteral("outro.com.br; FTP.Fabrica.com.br"));
    EXPECT_TRUE(stock::OpcoesFtpFabricante(p).allowPlainFtp);
    p.servidor = QStringLiteral("ftps://ftp.fabrica.com.br");
    EXPECT_FALSE(stock::OpcoesFtpFabricante(p).allowPlainFtp);
    p.servidor = QStringLiteral("ftp.fabrica.com");
    EXPECT_FALSE(stock::OpcoesFtpFabricante(p).allowPlainFtp);
    shared::clearSettingValues();
}

// Manufacturer 951 (code 123) and 952; products 961 "A1" and 962 "B2".
// Manufacturer 951 has two rows from an earlier import, 952 one.
class ImportacaoEstoquePrevisto : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta_ = QDir(testsupport::workFolder(QStringLiteral("estoque-previsto")));
        shared::setArquivoChaveSegredos(pasta_.filePath(QStringLiteral("chave.key")));
        shared::clearSettingValues();
        for (const char* s : {
                 "delete from MOV_ESTOQUE_FAB",
                 "delete from CAD_PRODUTO where ID_PRODUTO in (961, 962)",
                 "delete from CAD_PESSOA where ID_PESSOA in (951, 952)",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CD_PESSOA, CT_FABRICA) values (951, 'Fab', 'Fab', '123', 'S')",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CD_PESSOA, CT_FABRICA) values (952, 'Out', 'Out', '124', 'S')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (961, 'A1', 'Arruela', 'UN')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (962, 'B2', 'Bucha', 'UN')",
                 "insert into MOV_ESTOQUE_FAB (ID_ESTOQUE_FAB, ID_PRODUTO, ID_FABRICA, DT_PREVISTA) values (-1, 961, 951, '2026-01-01')",
                 "insert into MOV_ESTOQUE_FAB (ID_ESTOQUE_FAB, ID_PRODUTO, ID_FABRICA, DT_PREVISTA) values (-2, 962, 951, '2026-01-02')",
                 "insert into MOV_ESTOQUE_FAB (ID_ESTOQUE_FAB, ID_PRODUTO, ID_FABRICA, DT_PREVISTA) values (-3, 961, 952, '2026-01-03')",
             })
            sql(QString::fromUtf8(s));
        commit();
    }
    void TearDown() override
    {
        shared::clearSettingValues();
        shared::setArquivoChaveSegredos(QString());
        DatabaseSuite::TearDown();
    }

    // A workbook of titles and the rows given (code, date, three quantities
    // as texts), saved as the manufacturer names it.
    QString planilha(const std::vector<std::vector<QString>>& linhasPlanilha, const QString& nome = QStringLiteral("p.xls"))
    {
        const QString caminho = pasta_.filePath(nome);
        QFile::remove(caminho);
        platform::workbook::Writer w(caminho);
        platform::workbook::Sheet& s = w.addSheet();
        const char* titulos[] = {"Código", "Data", "Produção", "Venda", "Estoque"};
        for (int c = 0; c < 5; ++c)
            s.writeText(0, c, QString::fromUtf8(titulos[c]));
        int r = 1;
        for (const auto& l : linhasPlanilha) {
            for (int c = 0; c < int(l.size()); ++c)
                s.writeText(r, c, l[size_t(c)]);
            ++r;
        }
        w.close();
        return caminho;
    }

    static QStringList linhasFabricante(int fabrica)
    {
        return linhas(QStringLiteral("select ID_PRODUTO, cast(DT_PREVISTA as varchar(10)), coalesce(cast(QT_PRODUCAO_PREV as varchar(20)), 'null'),"
                                     " coalesce(cast(QT_VENDA_PREV as varchar(20)), 'null'),"
                                     " coalesce(cast(QT_ESTOQUE_PREV as varchar(20)), 'null')"
                                     " from MOV_ESTOQUE_FAB where ID_FABRICA = %1 order by ID_ESTOQUE_FAB")
                          .arg(fabrica));
    }

    static stock::ResultadoImportacaoPrevisao importa(const QString& caminho, std::vector<bool> respostas = {},
                                                      QStringList* perguntados = nullptr)
    {
        return stock::CarregaPlanilhaEstoquePrevisto(shared::mainConnection().IBDezeridi, 951, caminho,
                                                     [&](const QString& codigo) {
                                                         if (perguntados)
                                                             *perguntados << codigo;
                                                         const bool r = !respostas.empty() && respostas.front();
                                                         if (!respostas.empty())
                                                             respostas.erase(respostas.begin());
                                                         return r;
                                                     });
    }

    QDir pasta_;
};

TEST_F(ImportacaoEstoquePrevisto, TheSheetReplacesOnlyThatManufacturersRows)
{
    QStringList perguntados;
    const stock::ResultadoImportacaoPrevisao r =
        importa(planilha({{" A1 ", "05/02/2026", "1.234,5", "10", "7,25"},
                          {"ZZ", "06/02/2026", "1", "1", "1"},
                          {"B2", "07/02/2026", "", "2", "3"},
                          {"A1", "05/02/2026", "1", "2", "3"}}),
                {true}, &perguntados);
    EXPECT_TRUE(r.sucesso) << r.mensagem.toStdString();
    EXPECT_EQ(r.mensagem, QStringLiteral("Importação realizada com sucesso"));
    EXPECT_EQ(perguntados, QStringList{QStringLiteral("ZZ")});
    // Two rows of one product and date are both kept.
    EXPECT_EQ(linhasFabricante(951), (QStringList{"961|2026-02-05|1234.5000|10.0000|7.2500", "962|2026-02-07|null|2.0000|3.0000",
                                                  "961|2026-02-05|1.0000|2.0000|3.0000"}));
    EXPECT_EQ(linhasFabricante(952).size(), 1);
}

TEST_F(ImportacaoEstoquePrevisto, AFailedSheetLeavesTheEarlierRows)
{
    struct Caso {
        const char* nome;
        std::vector<std::vector<QString>> linhas;
        std::vector<bool> respostas;
        const char* mensagem;
    };
    const std::vector<Caso> casos = {
        {"só títulos", {}, {}, "Ocorreram problemas na importação do arquivo. Erro: Produto  não encontrado"},
        {"parou no desconhecido", {{"A1", "05/02/2026", "1", "1", "1"}, {"ZZ", "05/02/2026", "1", "1", "1"}}, {false},
         "Ocorreram problemas na importação do arquivo. Erro: Produto ZZ não encontrado"},
        {"data ilegível", {{"A1", "05/02/2026", "1", "1", "1"}, {"B2", "31/02/2026", "1", "1", "1"}}, {},
         "Ocorreram problemas na importação do arquivo. Erro: a data \"31/02/2026\" da linha 3 não é uma data válida"},
        {"número ilegível", {{"A1", "05/02/2026", "1", "abc", "1"}}, {},
         "Ocorreram problemas na importação do arquivo. Erro: o valor \"abc\" da linha 2, coluna 4, não é um número válido"},
    };
    const QStringList antes = linhasFabricante(951);
    ASSERT_EQ(antes.size(), 2);
    for (const Caso& c : casos) {
        const stock::ResultadoImportacaoPrevisao r = importa(planilha(c.linhas), c.respostas);
        EXPECT_FALSE(r.sucesso) << c.nome;
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_EQ(linhasFabricante(951), antes) << c.nome;
    }
    QFile lixo(pasta_.filePath(QStringLiteral("lixo.xls")));
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.write("not a workbook");
    lixo.close();
    EXPECT_FALSE(importa(lixo.fileName()).sucesso);
    EXPECT_EQ(linhasFabricante(951), antes);
}

TEST_F(ImportacaoEstoquePrevisto, SettingsKeepThePasswordEncrypted)
{
    stock::ParametrosFtpFabricante p;
    p.servidor = QStringLiteral(" ftp.fabrica.com.br ");
    p.conta = QStringLiteral(" previsao ");
    p.senha = QStringLiteral(" s3cr3t-Ç ");
    p.porta = 0;
    auto& db = shared::mainConnection().IBDezeridi;
    stock::GravaParametrosFTP(db, p);
    const QString guardada = valor(QStringLiteral("select DS_SENHA_FTP_FAB from TAB_PARAMETRO"));
    EXPECT_TRUE(shared::segredoCifrado(guardada)) << guardada.toStdString();
    EXPECT_FALSE(guardada.contains(QStringLiteral("s3cr3t")));
    const stock::ParametrosFtpFabricante lido = stock::CarregaParametrosFTP(db);
    EXPECT_EQ(lido.servidor, QStringLiteral("ftp.fabrica.com.br"));
    EXPECT_EQ(lido.conta, QStringLiteral("previsao"));
    EXPECT_EQ(lido.senha, QStringLiteral("s3cr3t-Ç"));
    EXPECT_EQ(lido.porta, 0);
}

// Without the installation's leave the login waits for TLS: a server
// without it never hears the account or the password.
TEST_F(ImportacaoEstoquePrevisto, ADownloadNeedsTLSBeforeTheLogin)
{
    testsupport::PlainFtpServer servidor;
    stock::ParametrosFtpFabricante p{QStringLiteral("127.0.0.1"), QStringLiteral("previsao"), QStringLiteral("segredo-9"),
                                     servidor.porta()};
    const QString anterior = planilha({{"A1", "05/02/2026", "1", "1", "1"}}, stock::NomeArquivoPrevisao(QStringLiteral("123")));
    QString caminho;
    const platform::net::TransferResult r = stock::BaixaPlanilhaPrevisao(p, QStringLiteral("123"), pasta_.path(), &caminho);
    servidor.para();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.notConnected) << r.error.toStdString();
    EXPECT_TRUE(caminho.isEmpty());
    const QByteArray ouvido = servidor.ouvido().toUpper();
    EXPECT_TRUE(ouvido.contains("AUTH")) << ouvido.constData();
    for (const char* comando : {"USER", "PASS", "RETR", "SEGREDO"})
        EXPECT_FALSE(ouvido.contains(comando)) << comando << " went over a plain connection";
    // The earlier copy was removed before the attempt: nothing stale is read.
    EXPECT_FALSE(QFile::exists(anterior));
}

// With the installation's leave for 127.0.0.1 the workbook of code 123
// comes down by its name and loads; a wrong password fails the test of
// the connection and is told nowhere.
TEST_F(ImportacaoEstoquePrevisto, TheManufacturersWorkbookComesDownAndLoads)
{
    const QString origem = planilha({{"B2", "10/03/2026", "5", "6", "7"}}, QStringLiteral("origem.xlsx"));
    QFile f(origem);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray conteudo = f.readAll();
    testsupport::ArquivoFtpServer servidor("previsao", "segredo-9", {{QStringLiteral("Previsão do Estoque - 123.xls").toUtf8(), conteudo}});
    shared::setSettingValue(QStringLiteral("FTP/ServidoresSemTLS"), QStringLiteral("127.0.0.1"));
    stock::ParametrosFtpFabricante p{QStringLiteral("127.0.0.1"), QStringLiteral("previsao"), QStringLiteral("errada-77"),
                                     servidor.porta()};
    const platform::net::TransferResult falha = stock::TestaConexaoFTP(p);
    EXPECT_FALSE(falha.ok);
    EXPECT_FALSE(falha.error.contains(QStringLiteral("errada-77"))) << falha.error.toStdString();

    p.senha = QStringLiteral("segredo-9");
    EXPECT_TRUE(stock::TestaConexaoFTP(p).ok);
    QString caminho;
    const QString destino = pasta_.filePath(QStringLiteral("Downloads"));
    const platform::net::TransferResult r = stock::BaixaPlanilhaPrevisao(p, QStringLiteral("123"), destino, &caminho);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(caminho, QDir(destino).filePath(QStringLiteral("Previsão do Estoque - 123.xls")));
    const stock::ResultadoImportacaoPrevisao i = importa(caminho);
    EXPECT_TRUE(i.sucesso) << i.mensagem.toStdString();
    EXPECT_EQ(linhasFabricante(951), QStringList{"962|2026-03-10|5.0000|6.0000|7.0000"});

    // Another manufacturer's workbook is not on the server: nothing arrives.
    EXPECT_FALSE(stock::BaixaPlanilhaPrevisao(p, QStringLiteral("124"), destino, &caminho).ok);
    servidor.para();
    EXPECT_TRUE(servidor.ouvido().contains(QStringLiteral("RETR Previsão do Estoque - 123.xls\n").toUtf8()))
        << servidor.ouvido().constData();
}

}  // namespace
