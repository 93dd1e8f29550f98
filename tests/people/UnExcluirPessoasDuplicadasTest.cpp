#include "people/UnExcluirPessoasDuplicadas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "support/Comitado.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

QString fusaoLe(const QString& sql) { return testsupport::leComitado(sql); }

// 9801 the duplicate, 9802 the one kept, 9803 one of our companies, 9804 a
// client whose third commissioned is 9801. 9801's contact is its main
// e-mail; products 9801 (both supply it) and 9802 (only 9801); cities
// 9801 (both serve it) and 9802 (only 9801).
class ExcluirPessoasDuplicadas : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        testsupport::gravaComitado({
            QStringLiteral("delete from CAD_PESSOA_CIDADE where ID_PESSOA between 9801 and 9804"),
            QStringLiteral("delete from TAB_PRODUTO_FORNECEDOR where ID_FORNECEDOR between 9801 and 9804"),
            QStringLiteral("delete from CAD_CONTATO_PESSOA where ID_PESSOA between 9801 and 9804"),
            QStringLiteral("delete from CAD_PESSOA where ID_PESSOA between 9801 and 9804"),
            QStringLiteral("update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('ZX', 'TESTE', 2)"
                           " matching (SG_ESTADO)"),
            QStringLiteral("update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9801, 'A', 'ZX')"
                           " matching (ID_CIDADE)"),
            QStringLiteral("update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9802, 'B', 'ZX')"
                           " matching (ID_CIDADE)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9801, 'DUP', 'Dup', 'N')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9802, 'BOA', 'Boa', 'N')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9803, 'NOSSA', 'Nossa', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_COMISSIONADO3) values (9804, 'CLI', 'Cli', 9801)"),
            QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, ST_EMAIL_PRINCIPAL)"
                           " values (9801, 9801, 'Ana', 'S')"),
            QStringLiteral("insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR) values (9801, 9801, 9801)"),
            QStringLiteral("insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR) values (9802, 9801, 9802)"),
            QStringLiteral("insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR) values (9803, 9802, 9801)"),
            QStringLiteral("insert into CAD_PESSOA_CIDADE (ID_PESSOA_CIDADE, ID_PESSOA, ID_CIDADE) values (9801, 9801, 9801)"),
            QStringLiteral("insert into CAD_PESSOA_CIDADE (ID_PESSOA_CIDADE, ID_PESSOA, ID_CIDADE) values (9802, 9802, 9801)"),
            QStringLiteral("insert into CAD_PESSOA_CIDADE (ID_PESSOA_CIDADE, ID_PESSOA, ID_CIDADE) values (9803, 9801, 9802)"),
        });
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    static QString recusa(int excluida, int substituta)
    {
        Script::clearShown();
        try {
            people::ExcluiPessoaDuplicada(excluida, substituta);
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("<sem mensagem>") : Script::shown().back().text;
        }
        return QStringLiteral("<não recusou>");
    }
};

TEST_F(ExcluirPessoasDuplicadas, EscolhasRecusadasNadaMudam)
{
    EXPECT_EQ(recusa(0, 9802), QStringLiteral("Informe a Pessoa a ser Excluída"));
    EXPECT_EQ(recusa(9801, 0), QStringLiteral("Informe a Pessoa Substituta"));
    EXPECT_EQ(recusa(9801, 9801), QStringLiteral("A Pessoa Substituta deve ser diferente da Pessoa a ser Excluída"));
    EXPECT_EQ(recusa(9803, 9802), QStringLiteral("Não é permitida a exclusão de pessoas da categoria Nossa Zodurad"));
    EXPECT_EQ(fusaoLe(QStringLiteral("select count(*) from TAB_PRODUTO_FORNECEDOR where ID_FORNECEDOR = 9801")), QStringLiteral("2"));
    EXPECT_EQ(fusaoLe(QStringLiteral("select ST_EMAIL_PRINCIPAL from CAD_CONTATO_PESSOA where ID_CONTATO_PESSOA = 9801")),
              QStringLiteral("S"));
}

TEST_F(ExcluirPessoasDuplicadas, ReferenciasVaoParaASubstitutaEADuplicadaSai)
{
    QStringList tabelas;
    people::ExcluiPessoaDuplicada(9801, 9802, [&](int, const QString& t) { tabelas << t; });
    EXPECT_EQ(tabelas.size(), people::PassosExclusaoPessoaDuplicada());
    EXPECT_EQ(fusaoLe(QStringLiteral("select count(*) from CAD_PESSOA where ID_PESSOA = 9801")), QStringLiteral("0"));
    EXPECT_EQ(fusaoLe(QStringLiteral("select ID_PESSOA || ST_EMAIL_PRINCIPAL from CAD_CONTATO_PESSOA where ID_CONTATO_PESSOA = 9801")),
              QStringLiteral("9802N"));
    EXPECT_EQ(fusaoLe(QStringLiteral("select list(ID_PRODUTO_FORNECEDOR || ':' || ID_PRODUTO || ':' || ID_FORNECEDOR, ' ')"
                                     " from (select * from TAB_PRODUTO_FORNECEDOR where ID_FORNECEDOR between 9801 and 9804"
                                     " order by ID_PRODUTO_FORNECEDOR)")),
              QStringLiteral("9802:9801:9802 9803:9802:9802"));
    EXPECT_EQ(fusaoLe(QStringLiteral("select list(ID_CIDADE || ':' || ID_PESSOA, ' ') from (select * from CAD_PESSOA_CIDADE"
                                     " where ID_PESSOA between 9801 and 9804 order by ID_CIDADE)")),
              QStringLiteral("9801:9802 9802:9802"));
    EXPECT_EQ(fusaoLe(QStringLiteral("select ID_COMISSIONADO3 from CAD_PESSOA where ID_PESSOA = 9804")), QStringLiteral("9802"));
}

TEST_F(ExcluirPessoasDuplicadas, ReferenciaForaDaListaImpedeAExclusao)
{
    testsupport::gravaComitado({QStringLiteral("create table T_FUSAO_REF (ID_PESSOA integer references CAD_PESSOA (ID_PESSOA))")});
    testsupport::gravaComitado({QStringLiteral("insert into T_FUSAO_REF values (9801)")});
    EXPECT_EQ(recusa(9801, 9802),
              QStringLiteral("Não foi possível excluir a pessoa selecionada pois ainda existem dependências desta pessoa."));
    EXPECT_EQ(fusaoLe(QStringLiteral("select count(*) from CAD_PESSOA where ID_PESSOA = 9801")), QStringLiteral("1"));
    // The steps before the delete stay done.
    EXPECT_EQ(fusaoLe(QStringLiteral("select ID_PESSOA from CAD_CONTATO_PESSOA where ID_CONTATO_PESSOA = 9801")), QStringLiteral("9802"));
    testsupport::gravaComitado({QStringLiteral("drop table T_FUSAO_REF")});
}

}  // namespace
