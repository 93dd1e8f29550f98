#include "platform/core/SaidaBruta.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::printer;

namespace {

TEST(SaidaBruta, DestinationsAsTheSettingsWriteThem)
{
    struct Caso {
        const char* texto;
        DestinoBruto::Tipo tipo;
        const char* alvo;
    } casos[] = {
        {"cups:Epson_LX300", DestinoBruto::Tipo::FilaCups, "Epson_LX300"},
        {" CUPS: matricial ", DestinoBruto::Tipo::FilaCups, "matricial"},
        {"/dev/usb/lp0", DestinoBruto::Tipo::Dispositivo, "/dev/usb/lp0"},
        {"/dev/../dev/lp0", DestinoBruto::Tipo::Dispositivo, "/dev/lp0"},
        {"lp0", DestinoBruto::Tipo::Nenhum, ""},               // a relative path
        {"cups:", DestinoBruto::Tipo::Nenhum, ""},
        {"cups:-o raw", DestinoBruto::Tipo::Nenhum, ""},       // would read as an option
        {"cups:fila/outra", DestinoBruto::Tipo::Nenhum, ""},
        {"", DestinoBruto::Tipo::Nenhum, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const DestinoBruto d = interpretaDestino(QString::fromLatin1(c.texto));
        EXPECT_EQ(d.tipo, c.tipo);
        EXPECT_EQ(d.alvo, QString::fromLatin1(c.alvo));
    }
}

TEST(SaidaBruta, DeviceFileIsAppendedAndNeverCreated)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath(QStringLiteral("lp0"));
    const DestinoBruto d = interpretaDestino(caminho);

    EXPECT_FALSE(destinoDisponivel(d));
    EXPECT_THROW(enviaBruto(d, "x"), ErroSaidaBruta);
    EXPECT_FALSE(QFileInfo::exists(caminho));
    EXPECT_FALSE(destinoDisponivel(interpretaDestino(pasta.path())));  // a folder

    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(destinoDisponivel(d));
    enviaBruto(d, QByteArray("\x1B@ab\r\n", 6));
    enviaBruto(d, "\x0c");
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\x1B@ab\r\n\x0c", 7));
    EXPECT_THROW(enviaBruto(DestinoBruto{}, "x"), ErroSaidaBruta);
}

// The queue goes through `lp`: a stand-in on the PATH records what it got.
TEST(SaidaBruta, QueueGetsTheBytesRawThroughLp)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString lp = pasta.filePath(QStringLiteral("lp"));
    {
        QFile f(lp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args\"\ncat > \"$(dirname \"$0\")/dados\"\n"
                "[ \"$3\" = quebrada ] && { echo 'lp: fila parada' >&2; exit 1; }\nexit 0\n");
    }
    QFile::setPermissions(lp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", pasta.path().toLocal8Bit() + ':' + path);

    const DestinoBruto fila = interpretaDestino(QStringLiteral("cups:matricial"));
    EXPECT_TRUE(destinoDisponivel(fila));
    enviaBruto(fila, QByteArray("\x1B@\0z", 4));
    QFile args(pasta.filePath(QStringLiteral("args"))), dados(pasta.filePath(QStringLiteral("dados")));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    ASSERT_TRUE(dados.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readAll(), QByteArray("-s\n-d\nmatricial\n-o\nraw\n"));
    EXPECT_EQ(dados.readAll(), QByteArray("\x1B@\0z", 4));

    try {
        enviaBruto(interpretaDestino(QStringLiteral("cups:quebrada")), "x");
        ADD_FAILURE() << "no error";
    } catch (const ErroSaidaBruta& e) {
        EXPECT_NE(std::string(e.what()).find("fila parada"), std::string::npos) << e.what();
    }
    qputenv("PATH", path);
}

}  // namespace
