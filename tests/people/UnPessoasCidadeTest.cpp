#include "people/UnPessoasCidade.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Cities 10 and 20 served by nobody yet; persons 1 "Zeca", 2 "Ana", 3
// "Mara". The additions commit, so each test has a city of its own.
class PessoasCidade : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (10, 'Campinas', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (20, 'Sorocaba', 'SP')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (1, '1', 'Zeca', 'ZECA')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, '2', 'Ana', 'ANA')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (3, '3', 'Mara', 'MARA')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    static QStringList nomes(int cidade)
    {
        QStringList out;
        for (const auto& p : people::PessoasQueAtendemCidade(cidade))
            out << QStringLiteral("%1:%2").arg(p.cdPessoa, p.nmPesquisa);
        return out;
    }
    static QString committed(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
};

TEST_F(PessoasCidade, AddListAndRemove)
{
    for (int p : {1, 2, 3})
        EXPECT_TRUE(people::IncluiPessoaCidade(10, p));
    EXPECT_EQ(nomes(10), (QStringList{"2:ANA", "3:MARA", "1:ZECA"})) << "by short name";
    // Each addition is committed, under the next key.
    EXPECT_EQ(committed(QStringLiteral("select count(*) from cad_pessoa_cidade where id_cidade = 10")), QStringLiteral("3"));
    EXPECT_EQ(committed(QStringLiteral("select max(id_pessoa_cidade) - min(id_pessoa_cidade) from cad_pessoa_cidade"
                                       " where id_cidade = 10")),
              QStringLiteral("2"));

    people::ExcluiPessoaCidade(10, 3);
    EXPECT_EQ(nomes(10), (QStringList{"2:ANA", "1:ZECA"}));
    EXPECT_EQ(committed(QStringLiteral("select count(*) from cad_pessoa_cidade where id_cidade = 10")), QStringLiteral("2"));
    EXPECT_TRUE(nomes(99).isEmpty());
}

// A refused addition (the person listed already, a person that does not
// exist) leaves no row and takes nothing else of the transaction with it.
TEST_F(PessoasCidade, RefusedAdditionChangesNothingElse)
{
    ASSERT_TRUE(people::IncluiPessoaCidade(20, 2));
    // Pending work of the same transaction, not committed yet.
    testsupport::execute({"update TAB_CIDADE set NM_CIDADE = 'Sorocaba Nova' where ID_CIDADE = 20"});
    EXPECT_FALSE(people::IncluiPessoaCidade(20, 2));
    EXPECT_FALSE(people::IncluiPessoaCidade(20, 77));
    EXPECT_EQ(nomes(20), QStringList{"2:ANA"});
    platform::db::Query q(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction);
    q.setSql(QStringLiteral("select nm_cidade from tab_cidade where id_cidade = 20"));
    q.open();
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("Sorocaba Nova"));
}

}  // namespace
