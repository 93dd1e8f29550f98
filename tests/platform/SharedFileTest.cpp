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
    for (const auto& [name, routine] : routines) {
        for (const bool folder : {false, true}) {
            SCOPED_TRACE(std::string(name) + (folder ? " folder" : " file"));
            QTemporaryDir dir;
            ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("share/real")));
            ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("home")));
            const QString target = dir.filePath(QStringLiteral("home/.bashrc"));
            put(target, "mine");
            QString path;
            if (folder) {
                ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("home")), dir.filePath(QStringLiteral("share/log"))));
                path = dir.filePath(QStringLiteral("share/log/.bashrc"));
            } else {
                ASSERT_TRUE(QFile::link(target, dir.filePath(QStringLiteral("share/real/x.log"))));
                path = dir.filePath(QStringLiteral("share/real/x.log"));
            }
            QString error;
            EXPECT_FALSE(routine(path, &error));
            EXPECT_TRUE(error.contains(QStringLiteral("link simbólico"))) << error.toStdString();
            EXPECT_EQ(bytes(target), QByteArray("mine"));
            EXPECT_EQ(QDir(dir.filePath(QStringLiteral("home"))).entryList(QDir::Files | QDir::Hidden),
                      QStringList{QStringLiteral(".bashrc")});
        }
    }
}

}  // namespace
