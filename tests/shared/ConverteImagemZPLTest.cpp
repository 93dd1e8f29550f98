#include "shared/UnWeb.h"
#include "support/FakeSmtpServer.h"
#include "support/FakeWebServer.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testsupport::FakeWebServer;

namespace {

// The label-rendering service on 127.0.0.1 over TLS with a test authority.
class ConverteImagemZPLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = testsupport::workFolder(QStringLiteral("zpl"));
        ASSERT_TRUE(testsupport::makeTestCertificate(file("ca.pem"), file("key.pem")));
        server_ = std::make_unique<FakeWebServer>(file("ca.pem"), file("key.pem"));
        shared::clearSettingValues();
        shared::setSettingValue(QStringLiteral("Web/CertificadosCA"), file("ca.pem"));
        shared::setSettingValue(QStringLiteral("Web/ServicoEtiquetas"), server_->base() + QStringLiteral("/"));
        QFile png(file("etiqueta.png"));
        ASSERT_TRUE(png.open(QIODevice::WriteOnly));
        png.write(imagem());
    }
    void TearDown() override { shared::clearSettingValues(); }
    QString file(const char* name) const { return QDir(folder_).filePath(QString::fromLatin1(name)); }
    static QByteArray imagem() { return QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray("corpo-da-imagem\x00\x01", 17); }

    QString folder_;
    std::unique_ptr<FakeWebServer> server_;
};

TEST_F(ConverteImagemZPLTest, PostsTheFileAndStripsTheFrame)
{
    struct Caso {
        QByteArray resposta, esperado;
    };
    const Caso casos[] = {
        {"^XA^FO0,0^GFA,100,100,10,:Z64:abc^FS^XZ", "100,100,10,:Z64:abc"},
        {"^xa^fo0,0^gfa,8,8,1,FF^fs^xz", "8,8,1,FF"},  // letter case ignored
        // Only the first occurrence of each goes.
        {"^XA^FO0,0^GFA,1^FS2^FS3^XZ^XZ", "12^FS3^XZ"},
        {"dados", "dados"},
    };
    for (const Caso& c : casos) {
        server_->set(QStringLiteral("/v1/graphics"), 200, c.resposta);
        EXPECT_EQ(ConverteImagemZPL(file("etiqueta.png")), QString::fromLatin1(c.esperado)) << c.resposta.constData();
    }
    const QByteArray pedido = server_->requests().value(0);
    EXPECT_TRUE(pedido.startsWith("POST /v1/graphics HTTP/1.1")) << pedido.left(40).constData();
    EXPECT_TRUE(pedido.contains("multipart/form-data; boundary="));
    EXPECT_TRUE(pedido.contains("Content-Disposition: form-data; name=\"file\"; filename=\"etiqueta.png\""));
    EXPECT_TRUE(pedido.contains("Content-Type: image/png\r\n\r\n" + imagem() + "\r\n--"));
}

TEST_F(ConverteImagemZPLTest, ErrorsBecomeErrorTexts)
{
    server_->set(QStringLiteral("/v1/graphics"), 500, "^XA^FO0,0^GFA,x", "Internal Server Error");
    EXPECT_EQ(ConverteImagemZPL(file("etiqueta.png")), QStringLiteral("Erro: 500\nInternal Server Error"));

    // A missing file and a service not configured send nothing.
    const qsizetype pedidos = server_->asked().size();
    EXPECT_TRUE(ConverteImagemZPL(file("falta.png")).startsWith(QStringLiteral("Erro: ")));
    shared::setSettingValue(QStringLiteral("Web/ServicoEtiquetas"), QString());
    EXPECT_TRUE(ConverteImagemZPL(file("etiqueta.png")).startsWith(QStringLiteral("Erro: ")));
    EXPECT_EQ(server_->asked().size(), pedidos);

    // A certificate the workstation does not trust is refused.
    shared::setSettingValue(QStringLiteral("Web/ServicoEtiquetas"), server_->base());
    shared::setSettingValue(QStringLiteral("Web/CertificadosCA"), QString());
    EXPECT_TRUE(ConverteImagemZPL(file("etiqueta.png")).startsWith(QStringLiteral("Erro: ")));
}

}  // namespace
