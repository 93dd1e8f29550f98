#include "data/UnDmDezeridi.h"
#include "shared/UnDatas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "reports/UnTabelaRelatorio.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnSegredo.h"
#include "support/PlainFtpServer.h"
#include "support/TestDatabase.h"

#include <sodium.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>
#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Script;

namespace {

// The models dataset with its rules, saved by user 7, the secrets under a
// key of the test's own.
class TabelaRelatorio : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        ASSERT_TRUE(chaves.isValid());
        shared::setArquivoChaveSegredos(QDir(chaves.path()).filePath(QStringLiteral("chave.key")));
        shared::setLogUserSource([] { return 7; });
        Script::install();
        dm = std::make_unique<TDmDezeridi>();
        reports::InstalaRegrasTabelaRelatorio(*dm);
        dm->IBQ_TabelaRelatorio.open();
    }
    void TearDown() override
    {
        dm.reset();
        Script::uninstall();
        shared::setLogUserSource({});
        shared::setArquivoChaveSegredos(QString());
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    DataSet& ds() { return dm->IBQ_TabelaRelatorio; }
    void grava()
    {
        ds().post();
        ds().applyUpdates();
        shared::mainConnection().IBTransaction.commitRetaining();
    }
    QString guardado(const char* coluna)
    {
        return testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select %1 from tab_relatorio where id_relatorio = %2")
                                .arg(QLatin1String(coluna))
                                .arg(ds().fieldByName(QStringLiteral("ID_RELATORIO")).asInteger()));
    }

    QTemporaryDir chaves;
    std::unique_ptr<TDmDezeridi> dm;
};

TEST_F(TabelaRelatorio, ANewModelStartsInactiveAndIsStampedAtItsFirstSave)
{
    ds().insert();
    EXPECT_EQ(txt(ds(), "ST_ATIVO"), QStringLiteral("N"));
    EXPECT_EQ(ds().fieldByName(QStringLiteral("HO_PUBLICACAO")).asTime(), QTime(0, 0));
    EXPECT_EQ(inteiro(ds(), "QT_MESES_PUBLICACAO"), 0);
    EXPECT_EQ(inteiro(ds(), "ID_TP_RELATORIO"), 1);
    poe(ds(), "NM_RELATORIO", QStringLiteral("Vendas do Mês"));
    poe(ds(), "DS_PASTA_SALVAR", QStringLiteral("C:\\Planilhas"));
    grava();
    EXPECT_GT(inteiro(ds(), "ID_RELATORIO"), 0);
    EXPECT_EQ(guardado("ID_USUARIO"), QStringLiteral("7"));
    EXPECT_EQ(guardado("DT_CRIACAO"), shared::hoje().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(guardado("DS_PASTA_SALVAR"), QStringLiteral("C:\\Planilhas\\"));

    // An edit keeps the creator and date, and a folder closed already.
    shared::setLogUserSource([] { return 8; });
    ds().edit();
    poe(ds(), "DT_CRIACAO", QDate(2020, 1, 1));
    grava();
    EXPECT_EQ(guardado("ID_USUARIO"), QStringLiteral("7"));
    EXPECT_EQ(guardado("DT_CRIACAO"), QStringLiteral("01/01/2020"));
    EXPECT_EQ(guardado("DS_PASTA_SALVAR"), QStringLiteral("C:\\Planilhas\\"));
}

TEST_F(TabelaRelatorio, TheFtpPasswordIsStoredEncryptedAndReadAsTyped)
{
    ds().insert();
    poe(ds(), "NM_RELATORIO", QStringLiteral("Publicada"));
    poe(ds(), "DS_SERVIDOR_FTP", QStringLiteral(" ftp.exemplo.com.br "));
    poe(ds(), "DS_SENHA_FTP", QStringLiteral("s3nh@ secreta"));
    grava();
    const QString cifrada = guardado("DS_SENHA_FTP");
    EXPECT_TRUE(shared::segredoCifrado(cifrada)) << cifrada.toStdString();
    EXPECT_FALSE(cifrada.contains(QStringLiteral("s3nh@")));
    EXPECT_EQ(reports::ConfiguracaoFtpDoModelo(ds()).senha, QStringLiteral("s3nh@ secreta"));
    EXPECT_EQ(reports::ConfiguracaoFtpDoModelo(ds()).servidor, QStringLiteral("ftp.exemplo.com.br"));
    // Saving again keeps the stored form; a value stored before encryption
    // is read as it was.
    ds().edit();
    poe(ds(), "NM_RELATORIO", QStringLiteral("Publicada 2"));
    grava();
    EXPECT_EQ(guardado("DS_SENHA_FTP"), cifrada);
    EXPECT_EQ(shared::decifraSegredo(QStringLiteral("antiga")), QStringLiteral("antiga"));
    // One that would not fit its column once encrypted is refused.
    ds().edit();
    poe(ds(), "DS_SENHA_FTP", QString(200, QLatin1Char('x')));
    EXPECT_THROW(ds().post(), platform::SilentAbort);
    ds().cancel();
}

// The outside publisher reads the stored password as the reports README
// says, with libsodium alone and a copy of the installation's key file:
// "$enc1$", then base64 of the 24-byte nonce followed by the secretbox of
// the password's UTF-8 bytes.
TEST_F(TabelaRelatorio, ThePublisherReadsTheStoredPasswordByTheDocumentedForm)
{
    ds().insert();
    poe(ds(), "NM_RELATORIO", QStringLiteral("Publicada por fora"));
    poe(ds(), "DS_SENHA_FTP", QStringLiteral("senhá-do-ftp"));
    grava();
    const QString guardada = guardado("DS_SENHA_FTP");
    ASSERT_TRUE(guardada.startsWith(QStringLiteral("$enc1$")));
    const QByteArray dados = QByteArray::fromBase64(guardada.mid(6).toLatin1());
    QFile arquivoChave(shared::arquivoChaveSegredos());
    ASSERT_TRUE(arquivoChave.open(QIODevice::ReadOnly));
    const QByteArray chave = arquivoChave.readAll();
    ASSERT_EQ(chave.size(), qsizetype(crypto_secretbox_KEYBYTES));
    ASSERT_GT(dados.size(), qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES));
    QByteArray claro(dados.size() - qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES), '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(dados.constData());
    ASSERT_EQ(crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(claro.data()), nonce + crypto_secretbox_NONCEBYTES,
                                         static_cast<unsigned long long>(dados.size() - qsizetype(crypto_secretbox_NONCEBYTES)), nonce,
                                         reinterpret_cast<const unsigned char*>(chave.constData())),
              0);
    EXPECT_EQ(QString::fromUtf8(claro), QStringLiteral("senhá-do-ftp"));
}

TEST_F(TabelaRelatorio, TheMonthsSpinNeverGoesBelowZero)
{
    ds().insert();
    poe(ds(), "NM_RELATORIO", QStringLiteral("Meses"));
    grava();
    reports::AvancaMesesPublicacao(ds(), -1);
    EXPECT_EQ(ds().state(), DataSetState::Browse);
    EXPECT_EQ(inteiro(ds(), "QT_MESES_PUBLICACAO"), 0);
    const int passos[] = {+1, +1, +1, -1};
    for (int p : passos)
        reports::AvancaMesesPublicacao(ds(), p);
    EXPECT_EQ(ds().state(), DataSetState::Edit);
    EXPECT_EQ(inteiro(ds(), "QT_MESES_PUBLICACAO"), 2);
}

TEST(TabelaRelatorioPaginas, PagesFollowTheTypeAndTheEditorsTheChoices)
{
    struct Caso {
        const char* name;
        int tipo;
        bool inserindo;
        bool valida, dados, publicacao, opcoes;
    };
    const Caso casos[] = {
        {"configurable", 1, false, true, true, true, false},
        {"configurable being inserted", 1, true, true, true, false, false},
        {"fixed sheet", 2, false, true, false, false, true},
        {"unknown type", 0, false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.name);
        const reports::PaginasModelo p = reports::PaginasDoModelo(c.tipo, c.inserindo);
        EXPECT_EQ(p.valida, c.valida);
        EXPECT_EQ(p.dadosGerais, c.dados);
        EXPECT_EQ(p.publicacao, c.publicacao);
        EXPECT_EQ(p.opcoesPublicacao, c.opcoes);
    }

    const reports::EdicaoPublicacao pasta = reports::EdicaoDaPublicacao(QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_TRUE(pasta.hora && !pasta.cronometro && pasta.pasta && !pasta.ftp);
    const reports::EdicaoPublicacao ftp = reports::EdicaoDaPublicacao(QStringLiteral("2"), QStringLiteral("2"));
    EXPECT_TRUE(!ftp.hora && ftp.cronometro && !ftp.pasta && ftp.ftp);
    const reports::EdicaoPublicacao nada = reports::EdicaoDaPublicacao(QString(), QString());
    EXPECT_FALSE(nada.agendamentoDefinido || nada.destinoDefinido);
}

TEST(TabelaRelatorioFtp, TheFolderAddressIsBuiltFromAHostNameOnly)
{
    struct Caso {
        const char* name;
        QString servidor;
        int porta;
        QString pasta;
        QString endereco;
    };
    const Caso casos[] = {
        {"plain", QStringLiteral(" ftp.exemplo.com "), 21, QStringLiteral(" Planilhas/2026 "), QStringLiteral("ftp://ftp.exemplo.com:21/Planilhas/2026/")},
        {"no folder, no port", QStringLiteral("host"), 0, QString(), QStringLiteral("ftp://host/")},
        {"implicit tls kept", QStringLiteral("ftps://host"), 990, QStringLiteral("\\a b\\"), QStringLiteral("ftps://host:990/a%20b/")},
        {"a path in the server", QStringLiteral("host/outra"), 21, QString(), QString()},
        {"a login in the server", QStringLiteral("eu@host"), 21, QString(), QString()},
        {"a folder going up", QStringLiteral("host"), 21, QStringLiteral("../etc"), QString()},
        {"empty", QString(), 21, QString(), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.name);
        reports::ConfiguracaoFtp config;
        config.servidor = c.servidor;
        config.porta = c.porta;
        config.pasta = c.pasta;
        EXPECT_EQ(reports::EnderecoPastaFtp(config), c.endereco);
    }
}

TEST(TabelaRelatorioFtp, APlainServerIsNotSentTheLoginNorAFile)
{
    Script::install();
    testsupport::PlainFtpServer servidor;
    reports::ConfiguracaoFtp config;
    config.servidor = QStringLiteral("127.0.0.1");
    config.porta = servidor.porta();
    config.usuario = QStringLiteral("publica");
    config.senha = QStringLiteral("segredo");
    config.pasta = QStringLiteral("Planilhas");
    config.timeoutSeconds = 10;
    EXPECT_FALSE(reports::TestaConexaoFTP(config));
    servidor.para();
    ASSERT_EQ(Script::shown().size(), 1u);
    const QString texto = Script::shown().front().text;
    EXPECT_TRUE(texto.startsWith(QStringLiteral("ERRO: "))) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral("\rNão foi possível conectar ao FTP. Verifique sua conexão com a internet ou se as "
                                              "configurações foram informadas corretamente")))
        << texto.toStdString();
    const QByteArray ouvido = servidor.ouvido().toUpper();
    for (const char* comando : {"USER", "PASS", "STOR", "DELE", "SEGREDO"})
        EXPECT_FALSE(ouvido.contains(comando)) << comando;
    Script::uninstall();
}

}  // namespace
