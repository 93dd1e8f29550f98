#include "platform/net/Smtp.h"
#include "support/FakeSmtpServer.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace platform::net;
using testsupport::FakeSmtpsServer;

namespace {

class SmtpTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new QString(testsupport::workFolder(QStringLiteral("smtp")));
        ASSERT_TRUE(testsupport::makeTestCertificate(cert(), key())) << "openssl could not make the test certificate";
    }
    static QString cert() { return QDir(*folder_).filePath(QStringLiteral("cert.pem")); }
    static QString key() { return QDir(*folder_).filePath(QStringLiteral("key.pem")); }

    static MailMessage report()
    {
        return {QStringLiteral("suporte@example.com"), QStringLiteral("suporte@example.com"),
                {QStringLiteral("suporte@example.com")}, QStringLiteral("Avisos do Sistema - EMP - v1 - Padaria São João"),
                QStringLiteral("Zodurad: Padaria\rLinha 2\r")};
    }

    static inline QString* folder_ = nullptr;
};

TEST_F(SmtpTest, SendsOverVerifiedTlsWithLoginSenderRecipientAndBody)
{
    FakeSmtpsServer server(cert(), key());
    SmtpAccount account{QStringLiteral("127.0.0.1:%1").arg(server.port), QStringLiteral("suporte@example.com"),
                        QStringLiteral("s3cr3t"), cert()};
    const SmtpResult result = sendMail(account, report());
    server.finish();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(server.auth, QByteArray("\0suporte@example.com\0s3cr3t", 27));
    EXPECT_EQ(server.mailFrom, "<suporte@example.com>");
    EXPECT_EQ(server.rcpt, QList<QByteArray>{"<suporte@example.com>"});
    EXPECT_TRUE(server.data.contains("Subject: =?UTF-8?B?"));
    const qsizetype body = server.data.indexOf("\r\n\r\n");
    ASSERT_GT(body, 0);
    EXPECT_EQ(QByteArray::fromBase64(server.data.mid(body + 4).replace("\r\n", "")), "Zodurad: Padaria\r\nLinha 2\r\n");
}

TEST_F(SmtpTest, RefusesAServerItCannotVerify)
{
    FakeSmtpsServer server(cert(), key());
    // No private authority given: the self-signed certificate is not trusted.
    SmtpAccount account{QStringLiteral("127.0.0.1:%1").arg(server.port), QStringLiteral("suporte@example.com"),
                        QStringLiteral("s3cr3t"), QString(), 5};
    const SmtpResult result = sendMail(account, report());
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
}

TEST(SmtpCompose, HeadersAndBodyTravelAsUtf8)
{
    MailMessage m{QStringLiteral("a@b.com"), QStringLiteral("a@b.com"), {QStringLiteral("a@b.com")},
                  QStringLiteral("Aviso - São Paulo"), QStringLiteral("um\rdois")};
    const QByteArray mail = composeMail(m, QDateTime(QDate(2026, 12, 13), QTime(10, 5, 0), QTimeZone(-3 * 3600)));
    EXPECT_TRUE(mail.startsWith("Date: Sun, 13 Dec 2026 10:05:00 -0300\r\nTo: a@b.com\r\nFrom: a@b.com\r\n"));
    EXPECT_TRUE(mail.contains("Subject: =?UTF-8?B?" + QStringLiteral("Aviso - São Paulo").toUtf8().toBase64() + "?=\r\n"));
    EXPECT_TRUE(mail.contains("\r\n\r\n" + QByteArray("um\r\ndois").toBase64() + "\r\n"));
}

}  // namespace
