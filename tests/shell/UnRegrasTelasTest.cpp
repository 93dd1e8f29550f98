/*
 * Checks the login, key lookup, person role and monitor mark functions of the shell by calling
 * them directly with a transaction of the main connection. The suite setup lowers the cost of
 * password hashing before any test runs. Each test then writes or relies on a few rows and checks
 * both the matching case and the one that must be refused or come back empty.
 */
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shell/UnCadastroPadrao.h"
#include "shell/UnLogin.h"
#include "shell/UnMenuPrincipal.h"
#include "shell/UnSenha.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

// The rules the shell's screens call, run without a window against the
// suite's database.

namespace {

using platform::db::Transaction;

class RegrasTelasShell : public testsupport::DatabaseSuite {
public:
    // This static method hides the one of the base class, and GoogleTest calls only this one, so
    // the base setup has to be called here.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        shell::setPasswordHashCost(shell::PasswordHashCost::Minimum);
    }
};

TEST_F(RegrasTelasShell, TheLoginMatchesTheExactNameAndTheFirstPasswordNeverOverwritesOne)
{
    auto& c = shared::mainConnection();
    platform::db::exec(c.IBTransaction,
                       QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, DS_SENHA)"
                                      " values (7, 'Maria', 1, 'MARIA', :h)"),
                       {{"h", shell::hashPassword(QStringLiteral("segredo"))}});
    c.IBTransaction.commit();
    Transaction& tr = c.IBTransaction;

    const auto certo = shell::login::confereLogin(tr, QStringLiteral("MARIA"), QStringLiteral("segredo"));
    EXPECT_TRUE(certo.encontrado && certo.confere);
    EXPECT_EQ(certo.idUsuario, 7);
    EXPECT_EQ(certo.idGrupo, 1);
    // A password that differs only in case still finds the user but does not confirm him, so the
    // two flags have to be read separately.
    const auto senhaErrada = shell::login::confereLogin(tr, QStringLiteral("MARIA"), QStringLiteral("Segredo"));
    EXPECT_TRUE(senhaErrada.encontrado);
    EXPECT_FALSE(senhaErrada.confere);
    EXPECT_FALSE(shell::login::confereLogin(tr, QStringLiteral("maria"), QStringLiteral("segredo")).encontrado);

    // ADMIN has no password yet: the first one is stored once.
    EXPECT_TRUE(shell::login::gravaPrimeiraSenha(tr, 0, QStringLiteral("primeira")));
    // The second call returns false and leaves the stored password alone, as the login with the
    // first one shows.
    EXPECT_FALSE(shell::login::gravaPrimeiraSenha(tr, 0, QStringLiteral("outra")));
    EXPECT_TRUE(shell::login::confereLogin(tr, QStringLiteral("ADMIN"), QStringLiteral("primeira")).confere);
    // A change of password does overwrite.
    shell::login::gravaSenha(tr, 0, QStringLiteral("trocada"));
    EXPECT_TRUE(shell::login::confereLogin(tr, QStringLiteral("ADMIN"), QStringLiteral("trocada")).confere);
    EXPECT_FALSE(shell::login::confereLogin(tr, QStringLiteral("ADMIN"), QStringLiteral("primeira")).confere);
}

TEST_F(RegrasTelasShell, AKeyIsHeldOnlyByARowOfThatTable)
{
    Transaction& tr = shared::mainConnection().IBT_Gen;
    EXPECT_TRUE(shell::ChaveGravada(tr, QStringLiteral("SIS_GR_USUARIO"), QStringLiteral("ID_GR_USUARIO"), 1));
    EXPECT_FALSE(shell::ChaveGravada(tr, QStringLiteral("SIS_GR_USUARIO"), QStringLiteral("ID_GR_USUARIO"), 999));
    // The quotes are compared as plain text, so the value matches no group name. Spliced into the
    // statement, it would have made the condition true for other rows.
    EXPECT_FALSE(shell::ChaveGravada(tr, QStringLiteral("SIS_GR_USUARIO"), QStringLiteral("NM_GR_USUARIO"), QStringLiteral("x' or ''='")));
    // Table and column names cannot be bound as parameters, so a table name that carries extra SQL
    // has to end in an exception.
    EXPECT_THROW(shell::ChaveGravada(tr, QStringLiteral("SIS_GR_USUARIO where 1=1 --"), QStringLiteral("ID_GR_USUARIO"), 1),
                 platform::db::DatabaseError);
    // The column list gives way to an asterisk and the text after FROM is kept, parameter
    // included. The two spaces before t belong to the expected result. A statement without a from
    // gives an empty string.
    EXPECT_EQ(shell::SqlRefreshTodasColunas(QStringLiteral("select A, B FROM t where id = :id")),
              QStringLiteral("Select * from  t where id = :id"));
    EXPECT_EQ(shell::SqlRefreshTodasColunas(QStringLiteral("execute procedure p")), QString());
}

TEST_F(RegrasTelasShell, ThePersonsRolesAndTheMonitorsMarkReadAsStored)
{
    auto& c = shared::mainConnection();
    testsupport::execute({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_CLIENTE, CT_FORNECEDOR,"
                                         " CT_FUNCIONARIO) values (9001, '9001', 'Funcionária', 'N', 'N', 'S')")});
    c.IBTransaction.commit();
    const shell::PapeisPessoa p = shell::papeisPessoa(c.IBT_Gen, 9001);
    EXPECT_TRUE(p.funcionario);
    EXPECT_FALSE(p.cliente || p.fornecedor);
    // An unknown person gives a record with every role false, not an exception.
    const shell::PapeisPessoa nenhum = shell::papeisPessoa(c.IBT_Gen, 99);
    EXPECT_FALSE(nenhum.cliente || nenhum.fornecedor || nenhum.funcionario);

    shell::gravaMarcaMonitorComissao(c.IBT_Gen, true);
    // The mark is written through IBT_Gen and read through a second transaction. The test never
    // commits IBT_Gen itself, so the value is only visible here if the writing function commits.
    Transaction propria(&c.IBDezeridi);
    EXPECT_EQ(shell::marcaMonitorComissao(propria), QStringLiteral("S"));
    // Ending the reading transaction lets the next read start a new one. A snapshot left open
    // would go on showing S after the mark changed to N.
    propria.commit();
    shell::gravaMarcaMonitorComissao(c.IBT_Gen, false);
    EXPECT_EQ(shell::marcaMonitorComissao(propria), QStringLiteral("N"));
    propria.commit();
}

}  // namespace
