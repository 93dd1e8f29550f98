#include "shell/UnConfiguracaoBanco.h"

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

}  // namespace
