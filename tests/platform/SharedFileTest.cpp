#include "platform/core/Paths.h"
#include "platform/core/SharedFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(SharedFile, ReplacesKeepingThePermissionsAndAppendsWithAHeaderOnlyWhenNew)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(platform::writeFileNoFollow(file, "one"));
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    ASSERT_TRUE(platform::writeFileNoFollow(file, "two"));
    EXPECT_EQ(bytes(file), QByteArray("two"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.txt")}) << "no temporary left";

    const QString log = dir.filePath(QStringLiteral("b.log"));
    ASSERT_TRUE(platform::appendFileNoFollow(log, "1\n", nullptr, "header\n"));
    ASSERT_TRUE(platform::appendFileNoFollow(log, "2\n", nullptr, "header\n"));
    EXPECT_EQ(bytes(log), QByteArray("header\n1\n2\n"));

    QString error;
    EXPECT_FALSE(platform::writeFileNoFollow(dir.filePath(QStringLiteral("missing/c.txt")), "x", &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing/c.txt"))) << error.toStdString();
}

// A link in the file's place or in its folder's, for each routine: refused,
// its target untouched, nothing left behind in the target's folder.
TEST(SharedFile, ALinkInTheFilesOrTheFoldersPlaceIsRefused)
{
    const std::vector<std::pair<const char*, std::function<bool(const QString&, QString*)>>> routines = {
        {"write", [](const QString& p, QString* e) { return platform::writeFileNoFollow(p, "evil", e); }},
        {"append", [](const QString& p, QString* e) { return platform::appendFileNoFollow(p, "evil", e); }},
        {"replace",
         [](const QString& p, QString* e) {
             const QString temp = QFileInfo(p).dir().filePath(QStringLiteral(".temp"));
             QFile f(temp);
             if (!f.open(QIODevice::WriteOnly) || f.write("evil") != 4)
                 return true;
             f.close();
             const bool ok = platform::replaceNoFollow(temp, p, e);
             EXPECT_FALSE(QFile::exists(temp)) << "the refused temporary goes";
             return ok;
         }},
    };
    // The link in the file's place, in its folder's, or in a folder above
    // it under the share's root.
    enum Onde { Arquivo, Pasta, Acima };
    for (const auto& [name, routine] : routines) {
        for (const Onde onde : {Arquivo, Pasta, Acima}) {
            SCOPED_TRACE(std::string(name) + (onde == Arquivo ? " file" : onde == Pasta ? " folder" : " above"));
            QTemporaryDir dir;
            ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("share/real")));
            ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("home/sub")));
            const QString alvo = onde == Acima ? QStringLiteral("home/sub") : QStringLiteral("home");
            const QString target = dir.filePath(alvo + QStringLiteral("/.bashrc"));
            put(target, "mine");
            QString path;
            if (onde == Pasta) {
                ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("home")), dir.filePath(QStringLiteral("share/log"))));
                path = dir.filePath(QStringLiteral("share/log/.bashrc"));
            } else if (onde == Acima) {
                ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("home")), dir.filePath(QStringLiteral("share/up"))));
                path = dir.filePath(QStringLiteral("share/up/sub/.bashrc"));
                platform::setSharedRootSource([raiz = dir.filePath(QStringLiteral("share"))] { return QStringList{raiz}; });
            } else {
                ASSERT_TRUE(QFile::link(target, dir.filePath(QStringLiteral("share/real/x.log"))));
                path = dir.filePath(QStringLiteral("share/real/x.log"));
            }
            QString error;
            EXPECT_FALSE(routine(path, &error));
            platform::setSharedRootSource({});
            EXPECT_TRUE(error.contains(QStringLiteral("link simbólico"))) << error.toStdString();
            EXPECT_EQ(bytes(target), QByteArray("mine"));
            EXPECT_EQ(QDir(dir.filePath(alvo)).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral(".bashrc")});
        }
    }
}

// Under the share's root reached through a link of the administrator's, a
// file in a real folder is written.
TEST(SharedFile, TheRootMayBeALinkAndItsRealFoldersAreWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("share/real")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("share")), dir.filePath(QStringLiteral("montagem"))));
    platform::setSharedRootSource([raiz = dir.filePath(QStringLiteral("montagem/"))] { return QStringList{raiz}; });
    QString error;
    EXPECT_TRUE(platform::writeFileNoFollow(dir.filePath(QStringLiteral("montagem/real/x.log")), "ok", &error)) << error.toStdString();
    EXPECT_TRUE(platform::appendFileNoFollow(dir.filePath(QStringLiteral("montagem/y.log")), "ok", &error)) << error.toStdString();
    platform::setSharedRootSource({});
    EXPECT_EQ(bytes(dir.filePath(QStringLiteral("share/real/x.log"))), QByteArray("ok"));
    EXPECT_EQ(bytes(dir.filePath(QStringLiteral("share/y.log"))), QByteArray("ok"));
}

// A settings file that keeps a secret should be read by its owner only;
// one that keeps none is no concern of anyone's.
TEST(SharedFile, AReadableFileIsToldOfOnlyWhenItKeepsASecret)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("programa.ini"));
    EXPECT_EQ(platform::privateFileWarning(ini), QString());
    struct Caso {
        const char* conteudo;
        const char* chave;  // the secret key found, "" for none
    } casos[] = {
        {"[IniServidor]\nnomearquivo=/srv/dados/erp.ini\n", ""},
        {"[Suporte]\nEmailSuporte=s@firma.com.br\nSenhaEmail=\n", ""},  // an empty password keeps nothing
        {"[Segredos]\nArquivoChave=/home/u/chave.key\n", ""},          // where a key lies is no secret
        {"[Suporte]\nsenha=x\n", "Suporte/senha"},
        {"[Suporte]\nUsuarioEnvio=u\nSenhaEnvio=x\n", "Suporte/SenhaEnvio"},
        {"[MunicipiosIBGE]\nSenha=x\n", "MunicipiosIBGE/Senha"},
        {"[Mapas]\nChave=abc\n", "Mapas/Chave"},
        {"[Database]\nsenha=masterkey\n", "Database/senha"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.conteudo);
        QFile::remove(ini);
        put(ini, caso.conteudo);
        EXPECT_EQ(platform::secretKeyOf(ini), QString::fromLatin1(caso.chave));
        for (const auto& [modo, legivel] : std::vector<std::pair<mode_t, bool>>{{0600, false}, {0400, false}, {0640, true}, {0604, true}}) {
            SCOPED_TRACE(modo);
            ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), modo), 0);
            const QString aviso = platform::privateFileWarning(ini);
            const bool avisa = legivel && *caso.chave;
            EXPECT_EQ(!aviso.isEmpty(), avisa) << aviso.toStdString();
            if (avisa) {
                const QString chave = QString::fromLatin1(caso.chave);
                EXPECT_TRUE(aviso.contains(QStringLiteral("chave %1 da seção [%2]").arg(chave.section(QLatin1Char('/'), 1), chave.section(QLatin1Char('/'), 0, 0))))
                    << aviso.toStdString();
                EXPECT_TRUE(aviso.contains(QStringLiteral("chmod 600 \"") + ini + QLatin1Char('"'))) << aviso.toStdString();
            }
        }
    }
}

}  // namespace
