#include "shell/UnAtualizacao.h"
#include "support/SignedManifest.h"
#include "support/TestDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "support/Arquivos.h"

namespace {

// A program folder with its Exec ini and companion, a master folder on the
// "share" and an Update folder whose manifest lists the master's files.
class TrataArquivoExecTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        raiz_ = testsupport::workFolder(QStringLiteral("exec-ini"));
        for (const char* p : {"prog", "mestre", "Update", "desktop"})
            QDir(raiz_).mkpath(QString::fromLatin1(p));
        PastaExecutavel = path("prog");
        PastaUpdate = path("Update") + QLatin1Char('/');
        desktop_ = path("desktop");
        DefineChavePublicaAtualizacao(chaves_.publicKey);
    }
    void TearDown() override { DefineChavePublicaAtualizacao({}); }
    QString path(const char* nome) const { return QDir(raiz_).filePath(QString::fromLatin1(nome)); }
    void preparaExec(const QString& nomeExecutavel)
    {
        NomeExecutavel = nomeExecutavel;
        testsupport::gravaArquivo(ArquivoExecIni(), "[configuracao]\npastamestre=" + path("mestre").toUtf8() + "\n");
        testsupport::gravaArquivo(ArquivoExecCompanheiro(), "x");
    }
    QString raiz_, desktop_;
    testsupport::UpdateKeys chaves_;
};

TEST_F(TrataArquivoExecTest, MainProgramGetsLauncherAndOnlyVerifiedMasterFiles)
{
    preparaExec(QStringLiteral("DuraruzEdadeze4.exe"));
    EXPECT_EQ(ArquivoExecIni(), path("prog/Exec-DuraruzEdadeze4.ini"));
    testsupport::gravaArquivo(path("mestre/Bom.exe"), "bom");
    testsupport::gravaArquivo(path("mestre/Adulterado.exe"), "trocado no share");
    testsupport::gravaArquivo(path("mestre/NaoListado.exe"), "fora do manifesto");
    testsupport::gravaArquivo(path("mestre/Existente.exe"), "novo");
    testsupport::gravaArquivo(path("mestre/leiame.txt"), "texto");
    testsupport::gravaArquivo(path("Update/Existente.exe"), "antigo");
    // Links: one in the master folder, and one planted in the Update folder
    // under a listed name, pointing where a file does not exist yet.
    testsupport::gravaArquivo(path("fora.exe"), "bom");
    ASSERT_TRUE(QFile::link(path("fora.exe"), path("mestre/Ligado.exe")));
    testsupport::gravaArquivo(path("mestre/Plantado.exe"), "plantado");
    ASSERT_TRUE(QFile::link(path("autostart.desktop"), path("Update/Plantado.exe")));
    testsupport::gravaArquivo(path("Update/manifesto.sha256"),
          chaves_.sign("#versao 1\n" + testsupport::sha256Hex("bom") + "  Bom.exe\n" + testsupport::sha256Hex("original") + "  Adulterado.exe\n" + testsupport::sha256Hex("novo")
                       + "  Existente.exe\n" + testsupport::sha256Hex("texto") + "  leiame.txt\n" + testsupport::sha256Hex("bom") + "  Ligado.exe\n"
                       + testsupport::sha256Hex("plantado") + "  Plantado.exe\n"));

    TrataArquivoExec(desktop_);

    EXPECT_TRUE(QFileInfo::exists(desktop_ + QStringLiteral("/Novo DuraruzEdadeze4.desktop")));
    EXPECT_FALSE(QFileInfo::exists(ArquivoExecIni()));
    EXPECT_FALSE(QFileInfo::exists(ArquivoExecCompanheiro()));
    EXPECT_EQ(testsupport::conteudoArquivo(path("Update/Bom.exe")), QByteArray("bom"));
    EXPECT_FALSE(QFileInfo::exists(path("Update/Adulterado.exe")));  // hash differs from the manifest
    EXPECT_FALSE(QFileInfo::exists(path("Update/NaoListado.exe")));
    EXPECT_EQ(testsupport::conteudoArquivo(path("Update/Existente.exe")), QByteArray("antigo"));  // never replaced
    EXPECT_FALSE(QFileInfo::exists(path("Update/leiame.txt")));               // not a program file
    EXPECT_FALSE(QFileInfo::exists(path("Update/Ligado.exe")));               // a link is not copied
    EXPECT_FALSE(QFileInfo::exists(path("autostart.desktop")));               // nothing written through a link
    EXPECT_TRUE(QFileInfo(path("Update/Plantado.exe")).isSymLink());
    EXPECT_EQ(QDir(path("Update")).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4);  // no temporary left

    // The next start finds no Exec ini and does nothing more.
    QFile::remove(desktop_ + QStringLiteral("/Novo DuraruzEdadeze4.desktop"));
    TrataArquivoExec(desktop_);
    EXPECT_FALSE(QFileInfo::exists(desktop_ + QStringLiteral("/Novo DuraruzEdadeze4.desktop")));
}

TEST_F(TrataArquivoExecTest, WithoutASignedManifestNothingIsCopied)
{
    preparaExec(QStringLiteral("DuraruzEdadeze.exe"));
    testsupport::gravaArquivo(path("mestre/Bom.exe"), "bom");
    testsupport::gravaArquivo(path("Update/manifesto.sha256"), "#versao 1\n" + testsupport::sha256Hex("bom") + "  Bom.exe\n");
    TrataArquivoExec(desktop_);
    EXPECT_FALSE(QFileInfo::exists(path("Update/Bom.exe")));
    EXPECT_FALSE(QFileInfo::exists(ArquivoExecIni()));
    EXPECT_TRUE(QFileInfo::exists(desktop_ + QStringLiteral("/Novo DuraruzEdadeze.desktop")));
}

TEST_F(TrataArquivoExecTest, OtherProgramsCopyNothingAndCompanionGoesAnyway)
{
    // Another program of the system: launcher and clean-up, no master copy.
    preparaExec(QStringLiteral("OutroPrograma"));
    EXPECT_EQ(ArquivoExecIni(), path("prog/Exec-OutroPrograma.ini"));
    testsupport::gravaArquivo(path("mestre/Bom.exe"), "bom");
    testsupport::gravaArquivo(path("Update/manifesto.sha256"), chaves_.sign(testsupport::sha256Hex("bom") + "  Bom.exe\n"));
    TrataArquivoExec(desktop_);
    EXPECT_TRUE(QFileInfo::exists(desktop_ + QStringLiteral("/Novo OutroPrograma.desktop")));
    EXPECT_FALSE(QFileInfo::exists(path("Update/Bom.exe")));
    EXPECT_FALSE(QFileInfo::exists(ArquivoExecIni()));
    EXPECT_FALSE(QFileInfo::exists(ArquivoExecCompanheiro()));

    // Without an Exec ini only the companion is deleted.
    testsupport::gravaArquivo(ArquivoExecCompanheiro(), "x");
    TrataArquivoExec(desktop_);
    EXPECT_FALSE(QFileInfo::exists(ArquivoExecCompanheiro()));
    EXPECT_EQ(QDir(desktop_).entryList(QDir::Files).size(), 1);
}

}  // namespace
