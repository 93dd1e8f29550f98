#include "platform/net/Transfer.h"
#include "support/PlainFtpServer.h"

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
