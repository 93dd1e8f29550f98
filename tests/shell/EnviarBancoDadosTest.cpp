#include "shell/UnEnviarBancoDados.h"
#include "shell/UnAtualizacao.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(EnviarBancoDados, ArchiveAndFolderNames)
{
    struct Caso {
        QString empresa, versao, script, arquivo;
    };
    const Caso casos[] = {
        {QStringLiteral("Casa São João Ltda"), QStringLiteral("3.10"), QStringLiteral("245"),
         QStringLiteral("Casa_Sao_J_V3.10_BD245.rar")},
        {QStringLiteral("Açaí"), QStringLiteral("Versao Inicial"), QStringLiteral("0"),
         QStringLiteral("Acai_VVersao_Inicial_BD0.rar")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NomeArquivoEnvioBanco(c.empresa, c.versao, c.script), c.arquivo);
    // The server folder is random: its link cannot be guessed from the firm
    // or the time.
    QSet<QString> pastas;
    for (int i = 0; i < 20; ++i) {
        const QString p = NomePastaEnvioBanco();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(p).hasMatch()) << p.toStdString();
        pastas.insert(p);
    }
    EXPECT_EQ(pastas.size(), 20);
}

// The program file goes with the database when the update folder holds it.
TEST(EnviarBancoDados, TheArchiveTakesTheUpdateFoldersProgramFile)
{
    const QString antes = PastaUpdate;
    const QString pasta = testsupport::workFolder(QStringLiteral("envio-update"));
    PastaUpdate = pasta + QLatin1Char('/');
    const QString copia = pasta + QStringLiteral("/TESSARYN.FDB");
    EXPECT_EQ(ArquivosEnvioBanco(copia), QStringList{copia});
    const QString programa = QDir(pasta).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    {
        QFile f(programa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("programa");
    }
    EXPECT_EQ(ArquivosEnvioBanco(copia), (QStringList{copia, programa}));
    PastaUpdate = antes;
}

TEST(EnviarBancoDados, OnlyEncryptedUploadAddresses)
{
    EXPECT_TRUE(EnderecoEnvioSeguro(QStringLiteral("ftps://ftp.example.com/Dados")));
    EXPECT_TRUE(EnderecoEnvioSeguro(QStringLiteral("sftp://host/Dados/")));
    for (const char* url : {"ftp://ftp.example.com/Dados", "http://host/x", "https://host/x", "ftps://", "Dados", ""})
        EXPECT_FALSE(EnderecoEnvioSeguro(QString::fromLatin1(url))) << url;
}

TEST(EnviarBancoDados, PasswordsAreFreshForEachUpload)
{
    QSet<QString> vistas;
    for (int i = 0; i < 50; ++i) {
        const QString s = GeraSenhaEnvio();
        EXPECT_GE(s.size(), 16);
        vistas.insert(s);
    }
    EXPECT_EQ(vistas.size(), 50);
}

// Reads the one entry back with the password through a common archive
// program (7-Zip, else bsdtar); the exit status and what came out.
struct Leitura {
    bool aberto = false;
    QByteArray dados;
};
Leitura leEntrada(const QString& zip, const QString& nome, const QString& senha)
{
    QProcess p;
    if (!QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
        p.start(QStringLiteral("7z"), {QStringLiteral("x"), QStringLiteral("-so"), QStringLiteral("-p") + senha, zip, nome});
    else
        p.start(QStringLiteral("bsdtar"), {QStringLiteral("-x"), QStringLiteral("-O"), QStringLiteral("--passphrase"), senha,
                                           QStringLiteral("-f"), zip, nome});
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAllStandardOutput()};
}

TEST(EnviarBancoDados, ArchiveOpensOnlyWithItsPassword)
{
    if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty()
        && QStandardPaths::findExecutable(QStringLiteral("bsdtar")).isEmpty())
        GTEST_SKIP() << "no 7z or bsdtar to read the archive back (scripts/setup installs them)";
    const QString pasta = testsupport::workFolder(QStringLiteral("pacote"));
    const QString a = QDir(pasta).filePath(QStringLiteral("TESSARYN.FDB"));
    QByteArray conteudo;
    for (int i = 0; i < 20000; ++i)
        conteudo += QByteArray::number(i * 7919) + ';';
    {
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    const QString zip = QDir(pasta).filePath(QStringLiteral("x.zip"));
    const QString senha = GeraSenhaEnvio();
    ASSERT_EQ(CompactaComSenha(zip, {a}, senha), QString());
    const QString entrada = QStringLiteral("TESSARYN.FDB");
    const Leitura certa = leEntrada(zip, entrada, senha);
    EXPECT_TRUE(certa.aberto);
    EXPECT_EQ(certa.dados, conteudo);
    EXPECT_FALSE(leEntrada(zip, entrada, QStringLiteral("errada")).aberto);
    EXPECT_NE(leEntrada(zip, entrada, QStringLiteral("errada")).dados, conteudo);
    {
        // The entry is AES (WinZip form: compression method 99 in the local header).
        QFile f(zip);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray cabecalho = f.read(30);
        EXPECT_EQ(quint8(cabecalho[8]) | (quint8(cabecalho[9]) << 8), 99);
        EXPECT_EQ(quint8(cabecalho[6]) & 1, 1);  // encrypted
    }

    // A file that cannot be read leaves no archive behind.
    EXPECT_NE(CompactaComSenha(zip, {a, QDir(pasta).filePath(QStringLiteral("falta"))}, senha), QString());
    EXPECT_FALSE(QFile::exists(zip));
    EXPECT_NE(CompactaComSenha(zip, {a}, QString()), QString());
}

}  // namespace
