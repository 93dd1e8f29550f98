#include "shell/UnConfiguracaoBanco.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Startup, ConnectionStringRule)
{
    struct Row {
        const char* name;
        QString servidor, path, nome, expected;
    } rows[] = {
        {"server", QStringLiteral("srv01"), QStringLiteral("C:\\Dados\\"), QStringLiteral("Base.FDB"), QStringLiteral("srv01:C:\\Dados\\Base.FDB")},
        {"local", QString(), QStringLiteral("C:\\Dados\\"), QStringLiteral("Base.FDB"), QStringLiteral("C:\\Dados\\Base.FDB")},
        {"linux_server", QStringLiteral("localhost"), QStringLiteral("/srv/dados/"), QStringLiteral("erp.fdb"), QStringLiteral("localhost:/srv/dados/erp.fdb")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MontaStringConexao(row.servidor, row.path, row.nome), row.expected);
    }
    DadosServidor local{QString(), QStringLiteral("/srv/dados"), QStringLiteral("erp.fdb"), {}, {}};
    EXPECT_EQ(StringConexaoLocal(local), QStringLiteral("/srv/dados/erp.fdb")) << "a local folder may lack its separator";
}

// Without "usuario" in the server ini the workstation's ISC_USER is the
// account; without either a server is refused at login, never reached as
// its administrator by default.
TEST(Startup, TheDatabaseUserComesFromTheIniOrTheWorkstationNeverSysdbaByDefault)
{
    struct Row {
        const char* name;
        const char* servidor;
        const char* usuario;  // nullptr: no key
        const char* iscUser;  // nullptr: unset
        QString expectedUser;
        bool refused;
    } rows[] = {
        {"ini user", "srv01", "ERP", nullptr, QStringLiteral("ERP"), false},
        {"workstation user", "srv01", nullptr, "CAIXA1", QStringLiteral("CAIXA1"), false},
        {"workstation wins", "srv01", "ERP", "CAIXA1", QStringLiteral("CAIXA1"), false},
        {"neither: refused", "srv01", nullptr, nullptr, QString(), true},
        {"blank key: refused", "srv01", "  ", nullptr, QString(), true},
        {"SYSDBA asked for", "srv01", "SYSDBA", nullptr, QStringLiteral("SYSDBA"), false},
        {"embedded engine", "", nullptr, nullptr, QStringLiteral("SYSDBA"), false},
    };
    const QByteArray antes = qgetenv("ISC_USER");
    const bool tinha = qEnvironmentVariableIsSet("ISC_USER");
    QTemporaryDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString ini = dir.filePath(QStringLiteral("servidor.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[Database]\nservidor=") + row.servidor + "\npath=/srv/\nname=erp.fdb\n"
                + (row.usuario ? QByteArray("usuario=") + row.usuario + "\n" : QByteArray()));
        f.close();
        if (row.iscUser)
            qputenv("ISC_USER", row.iscUser);
        else
            qunsetenv("ISC_USER");
        const DadosServidor dados = LeIniServidor(ini);
        EXPECT_EQ(RecusaSemUsuario(dados).isEmpty(), !row.refused);
        if (!row.refused)
            EXPECT_EQ(OpcoesConexao(dados).user, row.expectedUser);
        else
            EXPECT_TRUE(RecusaSemUsuario(dados).contains(QStringLiteral("ISC_USER")));
    }
    if (tinha)
        qputenv("ISC_USER", antes);
    else
        qunsetenv("ISC_USER");
}

// The pages of the engine's cache: the embedded engine gets a larger cache
// than its own unless the ini says otherwise; a server keeps its own unless
// asked; nothing beyond the ceiling.
TEST(Startup, ThePageCacheComesFromTheIniOrTheEngine)
{
    struct Row {
        const char* name;
        const char* servidor;
        const char* paginas;  // nullptr: no key
        int expected;
    } rows[] = {
        {"embedded default", "", nullptr, platform::db::kEmbeddedPageBuffers},
        {"server default", "srv01", nullptr, 0},
        {"server asks", "srv01", "8192", 8192},
        {"embedded asks", "", "4096", 4096},
        {"engine's own", "", "0", 0},
        {"not a number", "", "muitas", platform::db::kEmbeddedPageBuffers},
        {"negative", "srv01", "-5", 0},
        {"beyond the ceiling", "srv01", "10000000", platform::db::kMaxPageBuffers},
    };
    QTemporaryDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString ini = dir.filePath(QStringLiteral("servidor.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[Database]\nservidor=") + row.servidor + "\npath=/srv/\nname=erp.fdb\nusuario=ERP\n"
                + (row.paginas ? QByteArray("paginas_cache=") + row.paginas + "\n" : QByteArray()));
        f.close();
        EXPECT_EQ(OpcoesConexao(LeIniServidor(ini)).pageBuffers, row.expected);
    }
}

}  // namespace
