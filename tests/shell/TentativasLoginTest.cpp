#include "platform/db/Connection.h"
#include "shared/MainConnection.h"
#include "shell/UnSenha.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class TentativasLoginTest : public testsupport::DatabaseSuite {
protected:
    platform::db::Database& banco() { return shared::mainConnection().IBDezeridi; }
    static QString contagem(const QString& nome)
    {
        return testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select count(*) from SIS_TENTATIVA_LOGIN where NM_ACESSO = '") + nome
                                + QLatin1Char('\''));
    }
};

TEST_F(TentativasLoginTest, TheLimitHoldsAcrossARestartUntilTheWindowPasses)
{
    const shell::LimiteLogin limite{3, 15};
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(shell::loginBloqueado(banco(), QStringLiteral("MARIA"), limite));
        shell::registraFalhaLogin(banco(), QStringLiteral("MARIA"), limite);
    }
    EXPECT_FALSE(shell::loginBloqueado(banco(), QStringLiteral("MARIA"), limite));
    shell::registraFalhaLogin(banco(), QStringLiteral("MARIA"), limite);
    EXPECT_TRUE(shell::loginBloqueado(banco(), QStringLiteral("MARIA"), limite));

    // A restart: a new attachment, as the next run of the program opens.
    {
        platform::db::Database outra;
        outra.setDatabaseName(databasePath());
        outra.setOptions({});
        EXPECT_TRUE(shell::loginBloqueado(outra, QStringLiteral("MARIA"), limite));
        EXPECT_FALSE(shell::loginBloqueado(outra, QStringLiteral("maria"), limite)) << "names are counted as typed";
        EXPECT_FALSE(shell::loginBloqueado(outra, QStringLiteral("JOSE"), limite));
        outra.disconnect();
    }

    // Failures older than the window no longer count, and the next failure
    // clears them away.
    testsupport::execute({QStringLiteral("update SIS_TENTATIVA_LOGIN set DH_TENTATIVA = dateadd(-20 minute to current_timestamp)"),
                          QStringLiteral("commit")});
    EXPECT_FALSE(shell::loginBloqueado(banco(), QStringLiteral("MARIA"), limite));
    shell::registraFalhaLogin(banco(), QStringLiteral("MARIA"), limite);
    EXPECT_EQ(contagem(QStringLiteral("MARIA")), QStringLiteral("1"));

    // A successful login clears the name; a name longer than the column
    // still counts.
    shell::limpaFalhasLogin(banco(), QStringLiteral("MARIA"));
    EXPECT_EQ(contagem(QStringLiteral("MARIA")), QStringLiteral("0"));
    const QString longo(200, QLatin1Char('x'));
    for (int i = 0; i < 3; ++i)
        shell::registraFalhaLogin(banco(), longo, limite);
    EXPECT_TRUE(shell::loginBloqueado(banco(), longo, limite));
    EXPECT_TRUE(shell::textoLoginBloqueado(limite).contains(QStringLiteral("15 minutos")));
}

}  // namespace
