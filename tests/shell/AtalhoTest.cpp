#include "shared/UnShell.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

// The desktop launcher of a freshly installed copy: its name, and an Exec
// line that survives blanks and the characters the desktop-entry quoting
// treats specially.
TEST(AtalhoNovo, LauncherNamesAndQuotesTheProgram)
{
    const QString raiz = testsupport::workFolder(QStringLiteral("atalho"));
    const QString desktop = raiz + QStringLiteral("/Área de Trabalho");
    struct Caso {
        QString pasta, exec;
    };
    const Caso casos[] = {
        {QStringLiteral("/opt/Sistema"), QStringLiteral("Exec=\"/opt/Sistema/DuraruzEdadeze4.exe\"")},
        {QStringLiteral("/opt/Meu Sistema"), QStringLiteral("Exec=\"/opt/Meu Sistema/DuraruzEdadeze4.exe\"")},
        {QStringLiteral("/opt/a$b\"c`d"), QStringLiteral("Exec=\"/opt/a\\\\$b\\\\\"c\\\\`d/DuraruzEdadeze4.exe\"")},
        {QStringLiteral("/opt/100%"), QStringLiteral("Exec=\"/opt/100%%/DuraruzEdadeze4.exe\"")},
    };
    for (const Caso& c : casos) {
        const QString arquivo = CriaAtalhoNovo(QStringLiteral("DuraruzEdadeze4.exe"), c.pasta, desktop);
        ASSERT_EQ(arquivo, desktop + QStringLiteral("/Novo DuraruzEdadeze4.desktop"));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        EXPECT_EQ(linhas.first(), QStringLiteral("[Desktop Entry]"));
        EXPECT_TRUE(linhas.contains(QStringLiteral("Name=DuraruzEdadeze4")));
        EXPECT_TRUE(linhas.contains(c.exec)) << linhas.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(QFileInfo(arquivo).isExecutable());
    }
    // A name with a folder in it still lands on the desktop folder only.
    EXPECT_EQ(CriaAtalhoNovo(QStringLiteral("../../x.exe"), QStringLiteral("/opt"), desktop),
              desktop + QStringLiteral("/Novo x.desktop"));
}

}  // namespace
