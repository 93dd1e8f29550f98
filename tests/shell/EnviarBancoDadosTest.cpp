#include "shell/UnEnviarBancoDados.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <unzip.h>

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

// Reads the one entry back with the password; empty when it cannot.
QByteArray leEntrada(const QString& zip, const char* nome, const char* senha)
{
    unzFile uf = unzOpen64(QFile::encodeName(zip).constData());
    if (!uf)
        return {};
    QByteArray dados;
    if (unzLocateFile(uf, nome, 0) == UNZ_OK && unzOpenCurrentFilePassword(uf, senha) == UNZ_OK) {
        char bloco[4096];
        int n = 0;
        while ((n = unzReadCurrentFile(uf, bloco, sizeof bloco)) > 0)
            dados.append(bloco, n);
        // A wrong password shows as a CRC error at the close.
        if (n < 0 || unzCloseCurrentFile(uf) != UNZ_OK)
            dados.clear();
    }
    unzClose(uf);
    return dados;
}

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
    EXPECT_EQ(leEntrada(zip, "TESSARYN.FDB", senha.toUtf8().constData()), conteudo);
    EXPECT_TRUE(leEntrada(zip, "TESSARYN.FDB", "errada").isEmpty());
    EXPECT_TRUE(leEntrada(zip, "TESSARYN.FDB", nullptr).isEmpty());

    // A file that cannot be read leaves no archive behind.
    EXPECT_NE(CompactaComSenha(zip, {a, QDir(pasta).filePath(QStringLiteral("falta"))}, senha), QString());
    EXPECT_FALSE(QFile::exists(zip));
    EXPECT_NE(CompactaComSenha(zip, {a}, QString()), QString());
}

}  // namespace
