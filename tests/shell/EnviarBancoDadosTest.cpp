#include "shell/UnEnviarBancoDados.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(EnviarBancoDados, ArchiveAndFolderNames)
{
    struct Caso {
        QString empresa, versao, script, arquivo, pasta;
    };
    const Caso casos[] = {
        {QStringLiteral("Casa São João Ltda"), QStringLiteral("3.10"), QStringLiteral("245"),
         QStringLiteral("Casa_Sao_J_V3.10_BD245.zip"), QStringLiteral("Casa_Sao_J_20240305140709")},
        {QStringLiteral("Açaí"), QStringLiteral("Versao Inicial"), QStringLiteral("0"),
         QStringLiteral("Acai_VVersao_Inicial_BD0.zip"), QStringLiteral("Acai_20240305140709")},
    };
    const QDateTime quando(QDate(2024, 3, 5), QTime(14, 7, 9));
    for (const Caso& c : casos) {
        EXPECT_EQ(NomeArquivoEnvioBanco(c.empresa, c.versao, c.script), c.arquivo);
        EXPECT_EQ(NomePastaEnvioBanco(c.empresa, quando), c.pasta);
    }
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

// Reads the one entry back with the password through the unzip program
// (Debian's minizip writes the encryption but cannot read it); empty when
// it cannot.
QByteArray leEntrada(const QString& zip, const QString& nome, const QString& senha)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), QStringLiteral("-P"), senha, zip, nome});
    if (!unzip.waitForFinished(30000) || unzip.exitStatus() != QProcess::NormalExit || unzip.exitCode() != 0)
        return {};
    return unzip.readAllStandardOutput();
}

// Disabled: the archive written through Debian's minizip is refused by unzip
// and Python's zipfile with the right password ("incorrect password"), so
// support could not open it. To be mended before the upload is relied on.
TEST(EnviarBancoDados, ArchiveOpensOnlyWithItsPassword)
{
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
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        GTEST_SKIP() << "no unzip program to read the archive back";
    const QString entrada = QStringLiteral("TESSARYN.FDB");
    EXPECT_EQ(leEntrada(zip, entrada, senha), conteudo);
    EXPECT_TRUE(leEntrada(zip, entrada, QStringLiteral("errada")).isEmpty());
    EXPECT_TRUE(leEntrada(zip, entrada, QString()).isEmpty());

    // A file that cannot be read leaves no archive behind.
    EXPECT_NE(CompactaComSenha(zip, {a, QDir(pasta).filePath(QStringLiteral("falta"))}, senha), QString());
    EXPECT_FALSE(QFile::exists(zip));
    EXPECT_NE(CompactaComSenha(zip, {a}, QString()), QString());
}

}  // namespace
