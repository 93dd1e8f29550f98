#include "shell/UnSenha.h"

#include <gtest/gtest.h>

namespace {

TEST(LoginSenha, SaltedArgon2idHashes)
{
    shell::setPasswordHashCost(shell::PasswordHashCost::Interactive);
    const QString a = shell::hashPassword(QStringLiteral("Segredo1"));
    shell::setPasswordHashCost(shell::PasswordHashCost::Minimum);
    const QString b = shell::hashPassword(QStringLiteral("Segredo1"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$"))) << "interactive limits: " << a.toStdString();
    EXPECT_LE(a.size(), 128) << "fits DS_SENHA";
    EXPECT_NE(a, b) << "each hash has its own salt";
    struct Row {
        const char* name;
        QString senha, hash;
        bool confere;
    } rows[] = {
        {"interactive", QStringLiteral("Segredo1"), a, true},
        {"minimum", QStringLiteral("Segredo1"), b, true},
        {"other_case", QStringLiteral("segredo1"), a, false},
        {"empty_password", QString(), a, false},
        {"no_hash", QStringLiteral("Segredo1"), QString(), false},
        {"plain_text_is_no_hash", QStringLiteral("Segredo1"), QStringLiteral("Segredo1"), false},
        {"accents", QStringLiteral("ação"), shell::hashPassword(QStringLiteral("ação")), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shell::verifyPassword(row.senha, row.hash), row.confere);
    }
}

}  // namespace
