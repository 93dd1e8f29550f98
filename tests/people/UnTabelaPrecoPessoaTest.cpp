#include "data/UnDmProdutos.h"
#include "people/UnTabelaPrecoPessoa.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

QString valor(const QString& sql)
{
    auto& c = shared::mainConnection();
    platform::db::Transaction tr(&c.IBDezeridi);
    platform::db::Query q(&c.IBDezeridi, &tr);
    q.setSql(sql);
    q.open();
    const QString v = q.eof() ? QString() : q.field(0).asString();
    q.close();
    tr.commit();
    return v;
}

// Clients 10 and 11 share table 60; client 12 has table 61 alone (with a
// product price, which the database will not let go); client 13 has none.
class TabelaPrecoPessoa : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        auto& c = shared::mainConnection();
        testsupport::execute({
            "delete from TAB_PRECO_TABELA",
            "update CAD_PESSOA set ID_TABELA_PRECO = null",
            "delete from CAD_PESSOA where ID_PESSOA between 10 and 13",
            "delete from TAB_TABELA_PRECO where ID_TABELA_PRECO between 60 and 62",
            "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA) values (60, 'COMPARTILHADA', 'S')",
            "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA) values (61, 'SO DO DOZE', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ID_TABELA_PRECO) values (10, 'C10', 'Dez', 'DEZ', 60)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ID_TABELA_PRECO) values (11, 'C11', 'Onze', 'ONZE', 60)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ID_TABELA_PRECO) values (12, 'C12', 'Doze', 'DOZE', 61)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (13, 'C13', 'Treze Comercio', 'TREZE')",
        }, &c.IBDezeridi);
        c.IBTransaction.commit();
    }
    void TearDown() override
    {
        shared::mainConnection().IBTransaction.rollback();
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
};

TEST_F(TabelaPrecoPessoa, CriarComTabelaJaVinculadaSoAvisa)
{
    EXPECT_THROW(people::VerificaCriarTabelaPrecoPessoa(60), platform::SilentAbort);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text,
              QStringLiteral("Não permite criar uma nova tabela quando já existe uma tabela vinculada à pessoa"));
    Script::clearShown();
    EXPECT_NO_THROW(people::VerificaCriarTabelaPrecoPessoa(0));
    EXPECT_TRUE(Script::shown().empty());
}

TEST_F(TabelaPrecoPessoa, CicloDeVidaDaTabelaDoCliente)
{
    // Created: the new table starts with the client's short name.
    TdmProdutos dm;
    people::IniciaTabelaPrecoPessoa(dm, QStringLiteral("TREZE"));
    auto& tabela = dm.IBQ_Tabela_Preco;
    ASSERT_EQ(tabela.state(), platform::db::DataSetState::Insert);
    EXPECT_EQ(tabela.fieldByName(QStringLiteral("DS_TABELA_PRECO")).asString(), QStringLiteral("TREZE"));
    // What the creation screen then does: key, store, and the client linked.
    tabela.setFieldValue(QStringLiteral("ID_TABELA_PRECO"), 62);
    tabela.post();
    tabela.applyUpdates();
    auto& c = shared::mainConnection();
    testsupport::execute({"update CAD_PESSOA set ID_TABELA_PRECO = 62 where ID_PESSOA = 13"}, &c.IBDezeridi);
    c.IBTransaction.commit();

    // Removed: answered No, nothing changes.
    Script::queueAnswer(platform::ui::No);
    EXPECT_FALSE(people::ExcluiTabelaPrecoPessoa(13, 62, c.IBDezeridi));
    EXPECT_EQ(valor("select ID_TABELA_PRECO from CAD_PESSOA where ID_PESSOA = 13"), QStringLiteral("62"));

    // Answered Yes: the client's own table goes with its link.
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_TRUE(people::ExcluiTabelaPrecoPessoa(13, 62, c.IBDezeridi));
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Confirma a exclusão desta Tabela de Preços?"));
    EXPECT_EQ(valor("select ID_TABELA_PRECO from CAD_PESSOA where ID_PESSOA = 13"), QString());
    EXPECT_EQ(valor("select count(*) from TAB_TABELA_PRECO where ID_TABELA_PRECO = 62"), QStringLiteral("0"));
}

TEST_F(TabelaPrecoPessoa, TabelaCompartilhadaSoDesvinculaOCliente)
{
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_TRUE(people::ExcluiTabelaPrecoPessoa(10, 60, shared::mainConnection().IBDezeridi));
    EXPECT_EQ(valor("select ID_TABELA_PRECO from CAD_PESSOA where ID_PESSOA = 10"), QString());
    EXPECT_EQ(valor("select ID_TABELA_PRECO from CAD_PESSOA where ID_PESSOA = 11"), QStringLiteral("60"));
    EXPECT_EQ(valor("select count(*) from TAB_TABELA_PRECO where ID_TABELA_PRECO = 60"), QStringLiteral("1"));
}

TEST_F(TabelaPrecoPessoa, TabelaPadraoDaEmpresaSoDesvinculaOCliente)
{
    auto& c = shared::mainConnection();
    const QString padrao = valor("select first 1 coalesce(ID_TABELA_PRECO, 0) from TAB_PARAMETRO");
    testsupport::execute({"update TAB_PARAMETRO set ID_TABELA_PRECO = 61"}, &c.IBDezeridi);
    c.IBTransaction.commit();
    ASSERT_NE(valor("select count(*) from TAB_PARAMETRO where ID_TABELA_PRECO = 61"), QStringLiteral("0"));
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_TRUE(people::ExcluiTabelaPrecoPessoa(12, 61, c.IBDezeridi));
    EXPECT_EQ(valor("select ID_TABELA_PRECO from CAD_PESSOA where ID_PESSOA = 12"), QString());
    EXPECT_EQ(valor("select count(*) from TAB_TABELA_PRECO where ID_TABELA_PRECO = 61"), QStringLiteral("1"));
    EXPECT_EQ(valor("select count(*) from TAB_PARAMETRO where ID_TABELA_PRECO = 61"),
              valor("select count(*) from TAB_PARAMETRO"));
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set ID_TABELA_PRECO = %1")
                              .arg(padrao.isEmpty() || padrao == QLatin1String("0") ? QStringLiteral("null") : padrao)},
                         &c.IBDezeridi);
    c.IBTransaction.commit();
}

TEST_F(TabelaPrecoPessoa, ExclusaoRecusadaPeloBancoNaoDeixaMeioFeito)
{
    // A trigger stands for whatever keeps the table in the database.
    auto& c = shared::mainConnection();
    testsupport::execute({"create exception E_TABELA_EM_USO 'tabela em uso'",
                          "create trigger TR_TESTE_TABELA_EM_USO for TAB_TABELA_PRECO before delete as "
                          "begin if (old.ID_TABELA_PRECO = 61) then exception E_TABELA_EM_USO; end"},
                         &c.IBDezeridi);
    c.IBTransaction.commit();
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_ANY_THROW(people::ExcluiTabelaPrecoPessoa(12, 61, c.IBDezeridi));
    c.IBTransaction.commit();
    EXPECT_EQ(valor("select ID_TABELA_PRECO from CAD_PESSOA where ID_PESSOA = 12"), QStringLiteral("61"));
    EXPECT_EQ(valor("select count(*) from TAB_TABELA_PRECO where ID_TABELA_PRECO = 61"), QStringLiteral("1"));
    testsupport::execute({"drop trigger TR_TESTE_TABELA_EM_USO", "drop exception E_TABELA_EM_USO"}, &c.IBDezeridi);
    c.IBTransaction.commit();
}

}  // namespace
