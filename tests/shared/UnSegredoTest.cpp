#include "shared/UnSegredo.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class Segredo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        shared::setArquivoChaveSegredos(pasta.filePath(QStringLiteral("chave.key")));
    }
    void TearDown() override { shared::setArquivoChaveSegredos(QString()); }

    QTemporaryDir pasta;
};

TEST_F(Segredo, GuardaCifradoELeComoDigitado)
{
    const QString texto = QStringLiteral("senha ção ' %_ \\");
    const QString a = shared::cifraSegredo(texto);
    const QString b = shared::cifraSegredo(texto);
    EXPECT_TRUE(shared::segredoCifrado(a));
    EXPECT_FALSE(a.contains(QLatin1String("senha")));
    EXPECT_NE(a, b);  // a fresh nonce each time
    EXPECT_EQ(shared::decifraSegredo(a), texto);
    EXPECT_EQ(shared::decifraSegredo(b), texto);
    // Empty stays empty, an encrypted text is not encrypted twice, a value
    // stored before encryption reads as stored.
    EXPECT_EQ(shared::cifraSegredo(QString()), QString());
    EXPECT_EQ(shared::cifraSegredo(a), a);
    EXPECT_EQ(shared::decifraSegredo(QStringLiteral("antiga")), QStringLiteral("antiga"));
    // The key file is the owner's only.
    const QFileInfo chave(shared::arquivoChaveSegredos());
    ASSERT_TRUE(chave.exists());
    EXPECT_EQ(chave.size(), 32);
    EXPECT_EQ(chave.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther), 0);
}

TEST_F(Segredo, OutraChaveOuTextoDanificadoSaoRecusadosComMensagem)
{
    const QString guardado = shared::cifraSegredo(QStringLiteral("ftp789"));
    // A character well inside the text (the last ones of base64 may carry
    // only padding bits).
    QString danificado = guardado;
    danificado[10] = danificado[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');

    QTemporaryDir outra;
    shared::setArquivoChaveSegredos(outra.filePath(QStringLiteral("chave.key")));
    // No key on this workstation: the message names the file, none is made.
    try {
        shared::decifraSegredo(guardado);
        ADD_FAILURE() << "read without a key";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(outra.filePath(QStringLiteral("chave.key"))));
    }
    EXPECT_FALSE(QFileInfo::exists(outra.filePath(QStringLiteral("chave.key"))));
    shared::cifraSegredo(QStringLiteral("x"));  // this installation's own key
    EXPECT_THROW(shared::decifraSegredo(guardado), std::runtime_error);

    shared::setArquivoChaveSegredos(pasta.filePath(QStringLiteral("chave.key")));
    EXPECT_EQ(shared::decifraSegredo(guardado), QStringLiteral("ftp789"));
    EXPECT_THROW(shared::decifraSegredo(danificado), std::runtime_error);
    EXPECT_THROW(shared::decifraSegredo(QStringLiteral("$enc1$abc")), std::runtime_error);
}

}  // namespace
