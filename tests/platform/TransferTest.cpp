#include "platform/net/Transfer.h"
#include "support/PlainFtpServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(Transfer, ARemoteDeleteNeedsTLSBeforeTheLogin)
{
    testsupport::PlainFtpServer servidor;
    platform::net::UploadOptions opcoes;
    opcoes.user = QStringLiteral("envio");
    opcoes.password = QStringLiteral("segredo");
    opcoes.timeoutSeconds = 10;
    const platform::net::TransferResult r =
        platform::net::deleteRemoteFile(QStringLiteral("ftp://127.0.0.1:%1/Dados/teste.txt").arg(servidor.porta()), opcoes);
    servidor.para();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.notConnected) << r.error.toStdString();
    const QByteArray ouvido = servidor.ouvido().toUpper();
    EXPECT_TRUE(ouvido.contains("AUTH")) << ouvido.constData();
    for (const char* comando : {"USER", "PASS", "DELE", "SEGREDO"})
        EXPECT_FALSE(ouvido.contains(comando)) << comando << " went over a plain connection";
}

TEST(Transfer, ARemoteDeleteRefusesOtherAddressesAndNamesWithLineBreaks)
{
    platform::net::UploadOptions opcoes;
    opcoes.timeoutSeconds = 2;
    for (const char* endereco : {"http://127.0.0.1/x.txt", "file:///tmp/x.txt", "ftp://user@host/x.txt", "ftps://host/pasta/",
                                 "ftps://host/a%0D%0ADELE%20b.txt"}) {
        const platform::net::TransferResult r = platform::net::deleteRemoteFile(QString::fromLatin1(endereco), opcoes);
        EXPECT_FALSE(r.ok) << endereco;
        EXPECT_FALSE(r.error.isEmpty()) << endereco;
    }
}

}  // namespace

namespace {

TEST(Transfer, ARemoteDownloadRefusesOtherAddressesAndALinkedTarget)
{
    const QString pasta = QDir::temp().filePath(QStringLiteral("transfer-download-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(pasta);
    const QString alvo = QDir(pasta).filePath(QStringLiteral("alvo.xls"));
    platform::net::UploadOptions opcoes;
    opcoes.timeoutSeconds = 2;
    opcoes.allowPlainFtp = true;
    for (const char* endereco : {"http://127.0.0.1/x.xls", "file:///etc/passwd", "ftp://user@host/x.xls", "ftp://host/pasta/"}) {
        const platform::net::TransferResult r = platform::net::downloadRemoteFile(QString::fromLatin1(endereco), alvo, opcoes);
        EXPECT_FALSE(r.ok) << endereco;
        EXPECT_FALSE(r.error.isEmpty()) << endereco;
    }
    EXPECT_FALSE(QFile::exists(alvo));
    const QString link = QDir(pasta).filePath(QStringLiteral("link.xls"));
    ASSERT_TRUE(QFile::link(QDir(pasta).filePath(QStringLiteral("outro")), link));
    EXPECT_FALSE(platform::net::downloadRemoteFile(QStringLiteral("ftp://127.0.0.1:1/x.xls"), link, opcoes).ok);
    QDir(pasta).removeRecursively();
}

}  // namespace
