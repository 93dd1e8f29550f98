/*
 * Checks how a person's photo is stored, replaced and deleted under a program folder, and which
 * web addresses and attached documents may be opened. Each test gets its own work folder with the
 * program folder inside it, so a file written one level too high still lands where the test can
 * look for it. Opened addresses go to a recording hook instead of the desktop, and messages are
 * captured by Script.
 */
#include "people/UnFotoPessoa.h"
#include "platform/core/Messages.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// ASSERT_TRUE returns from this helper only, so the calling test goes on after a failed open.
// Opening for writing truncates an existing file, which lets the refusal cases reuse one name.
void gravaArquivoFotoTeste(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

// A missing file and an empty one both give an empty array, so compare the result with bytes that
// are not empty.
QByteArray leArquivoFotoTeste(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The explicit lengths count raw bytes: 4 at the start, 8 of text and 2 at the end make 14; the
// second is 4 + 12 + 2 = 18. If the text changes, the length must follow.
const QByteArray kJpeg1("\xFF\xD8\xFF\xE0" "primeira" "\xFF\xD9", 14);
const QByteArray kJpeg2("\xFF\xD8\xFF\xE1" "segunda foto" "\xFF\xD9", 18);

class FotoPessoa : public ::testing::Test {
protected:
    void SetUp() override
    {
        Script::install();
        base_ = testsupport::workFolder(QStringLiteral("foto-pessoa-")
                                        + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        pasta_ = QDir(base_).filePath(QStringLiteral("programa"));
        QDir().mkpath(pasta_);
        abertos_.clear();
        // The hook captures this, so TearDown has to clear it before the fixture is destroyed.
        shared::setDesktopHooks({[this](const QUrl& url) {
                                     abertos_ << url.toString();
                                     return true;
                                 },
                                 {}});
    }
    void TearDown() override
    {
        shared::setDesktopHooks({});
        Script::uninstall();
    }
    QString arquivo(const QString& nome, const QByteArray& dados)
    {
        const QString caminho = QDir(base_).filePath(nome);
        gravaArquivoFotoTeste(caminho, dados);
        return caminho;
    }
    // Every file under the program folder, relative to it.
    QStringList arquivosPrograma() const
    {
        // Goes one folder level deep and lists files only, so an emptied Pessoas folder counts as
        // nothing.
        QStringList out;
        const QDir d(pasta_);
        for (const QString& sub : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QString& f : QDir(d.filePath(sub)).entryList(QDir::Files))
                out << sub + QLatin1Char('/') + f;
        for (const QString& f : d.entryList(QDir::Files))
            out << f;
        return out;
    }
    QString base_, pasta_;
    QStringList abertos_;
};

TEST_F(FotoPessoa, IncludeReplacesAndDeletes)
{
    // The folder is made when missing.
    ASSERT_EQ(people::IncluiFotoPessoa(QStringLiteral(" 123 "), pasta_, arquivo("a.jpg", kJpeg1)), people::ResultadoFoto::Gravada);
    // The code is trimmed and the stored extension is fixed: " 123 " with a.jpg gives 123.JPG, and
    // "123" with b.jpeg overwrites that same file.
    EXPECT_EQ(arquivosPrograma(), QStringList{"Pessoas/123.JPG"});
    EXPECT_EQ(leArquivoFotoTeste(QDir(pasta_).filePath("Pessoas/123.JPG")), kJpeg1);
    ASSERT_EQ(people::IncluiFotoPessoa(QStringLiteral("123"), pasta_, arquivo("b.jpeg", kJpeg2)), people::ResultadoFoto::Gravada);
    EXPECT_EQ(leArquivoFotoTeste(QDir(pasta_).filePath("Pessoas/123.JPG")), kJpeg2);

    people::ExcluiFotoPessoa(QStringLiteral("123"), pasta_);
    EXPECT_TRUE(arquivosPrograma().isEmpty());
    people::ExcluiFotoPessoa(QStringLiteral("123"), pasta_);  // missing: nothing happens
    EXPECT_TRUE(Script::shown().empty());
}

TEST_F(FotoPessoa, RefusedIncludesWriteNothing)
{
    // Bad codes come with valid JPEG bytes and bad bytes with a valid code, so each row has a
    // single reason to be refused.
    const struct {
        const char* codigo;
        QByteArray dados;
        people::ResultadoFoto esperado;
    } casos[] = {
        {"../x", kJpeg1, people::ResultadoFoto::SemNome},
        {"a/b", kJpeg1, people::ResultadoFoto::SemNome},
        {"..\\x", kJpeg1, people::ResultadoFoto::SemNome},
        {"", kJpeg1, people::ResultadoFoto::SemNome},
        {"77", QByteArray("\x89PNG\r\n\x1a\n...."), people::ResultadoFoto::NaoJPEG},
        {"77", QByteArray(), people::ResultadoFoto::NaoJPEG},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(people::IncluiFotoPessoa(QString::fromLatin1(c.codigo), pasta_, arquivo("escolhido", c.dados)), c.esperado)
            << c.codigo;
        EXPECT_TRUE(arquivosPrograma().isEmpty()) << c.codigo;
    }
    // This is where ../x would land if it were resolved from the program folder.
    EXPECT_FALSE(QFileInfo::exists(QDir(base_).filePath("x.JPG")));
    EXPECT_EQ(people::IncluiFotoPessoa(QStringLiteral("77"), pasta_, QDir(base_).filePath("falta.jpg")),
              people::ResultadoFoto::FalhaLeitura);

    // A delete under a code with path characters leaves the file it would name.
    QDir().mkpath(QDir(pasta_).filePath("Pessoas"));
    // Seen from Pessoas, ../x.JPG is this file. Pessoas is created first so that the path can
    // resolve.
    gravaArquivoFotoTeste(QDir(pasta_).filePath("x.JPG"), kJpeg1);
    people::ExcluiFotoPessoa(QStringLiteral("../x"), pasta_);
    EXPECT_TRUE(QFileInfo::exists(QDir(pasta_).filePath("x.JPG")));
}

TEST_F(FotoPessoa, OnlyWebAddressesAndPlainDocumentsOpen)
{
    const QString documento = arquivo("contrato.pdf", "%PDF");
    const QString programa = arquivo("programa.sh", "#!/bin/sh\n");
    QFile(programa).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_TRUE(people::AbreSitePessoa(QStringLiteral("www.firma.com.br")));
    EXPECT_TRUE(people::AbreSitePessoa(QStringLiteral("https://firma.com.br/contato?a=1")));
    for (const char* site : {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "ftp://firma.com.br", "  "})
        EXPECT_FALSE(people::AbreSitePessoa(QString::fromLatin1(site))) << site;

    EXPECT_TRUE(people::AbreDocumentoAnexo(documento));
    for (const QString& doc : {programa, base_, QDir(base_).filePath("falta.pdf"), QString()})
        EXPECT_FALSE(people::AbreDocumentoAnexo(doc)) << doc.toStdString();

    EXPECT_EQ(abertos_, (QStringList{"http://www.firma.com.br", "https://firma.com.br/contato?a=1",
                                     QUrl::fromLocalFile(documento).toString()}));
    // Five addresses and four documents are refused, with one message each; the three successful
    // openings add none.
    EXPECT_EQ(Script::shown().size(), 9u) << "each refusal is told";
}

}  // namespace
