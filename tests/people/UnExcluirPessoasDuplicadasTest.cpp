/*
 * Checks the merge of a duplicate person into the one that is kept: refused choices change
 * nothing, references move to the substitute, and the duplicate is then deleted. Before each test
 * the fixture commits a small web of people, contacts, suppliers and cities under ids from 9801
 * on. Checks read committed data, because the merge commits its own work. Two tests also compare
 * the merge's column lists with the database catalogue, so that a new person column cannot be
 * forgotten unnoticed.
 */
#include "people/UnExcluirPessoasDuplicadas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/Comitado.h"
#include "support/TestDatabase.h"

#include <QSet>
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
    // The rows are rebuilt before each test because a merge consumes them. Dependent rows are
    // deleted before the people, and the state and cities use "update or insert" so that a
    // repeated run does not collide with rows already there.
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
    // Returns the message behind a refusal, or a marker when the abort was silent or the merge
    // went through. A merge that is not refused really takes place, so the rows are changed after
    // that.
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
    // Id 0 stands for a person who has not been chosen.
    EXPECT_EQ(recusa(0, 9802), QStringLiteral("Informe a Pessoa a ser Excluída"));
    EXPECT_EQ(recusa(9801, 0), QStringLiteral("Informe a Pessoa Substituta"));
    EXPECT_EQ(recusa(9801, 9801), QStringLiteral("A Pessoa Substituta deve ser diferente da Pessoa a ser Excluída"));
    // Person 9803 is marked as a company of ours and may not be the one deleted, even with a valid
    // substitute.
    EXPECT_EQ(recusa(9803, 9802), QStringLiteral("Não é permitida a exclusão de pessoas da categoria Nossa Zodurad"));
    // The duplicate still has both of its supplier rows and its main e-mail flag, so the refusals
    // came before any change was committed.
    EXPECT_EQ(fusaoLe(QStringLiteral("select count(*) from TAB_PRODUTO_FORNECEDOR where ID_FORNECEDOR = 9801")), QStringLiteral("2"));
    EXPECT_EQ(fusaoLe(QStringLiteral("select ST_EMAIL_PRINCIPAL from CAD_CONTATO_PESSOA where ID_CONTATO_PESSOA = 9801")),
              QStringLiteral("S"));
}

TEST_F(ExcluirPessoasDuplicadas, ReferenciasVaoParaASubstitutaEADuplicadaSai)
{
    QStringList tabelas;
    // The callback runs once per step with a table name, and the number of calls must equal the
    // announced number of steps, as a progress display would need.
    people::ExcluiPessoaDuplicada(9801, 9802, [&](int, const QString& t) { tabelas << t; });
    EXPECT_EQ(tabelas.size(), people::PassosExclusaoPessoaDuplicada());
    EXPECT_EQ(fusaoLe(QStringLiteral("select count(*) from CAD_PESSOA where ID_PESSOA = 9801")), QStringLiteral("0"));
    // The contact moves to 9802 but loses its main e-mail flag, so a merge cannot bring the kept
    // person a second main address.
    EXPECT_EQ(fusaoLe(QStringLiteral("select ID_PESSOA || ST_EMAIL_PRINCIPAL from CAD_CONTATO_PESSOA where ID_CONTATO_PESSOA = 9801")),
              QStringLiteral("9802N"));
    // Row 9801 would have repeated the link between product 9801 and supplier 9802, so it is
    // dropped. Row 9803 has no counterpart and is re-pointed. The inner query sorts the rows to
    // give the list a fixed order.
    EXPECT_EQ(fusaoLe(QStringLiteral("select list(ID_PRODUTO_FORNECEDOR || ':' || ID_PRODUTO || ':' || ID_FORNECEDOR, ' ')"
                                     " from (select * from TAB_PRODUTO_FORNECEDOR where ID_FORNECEDOR between 9801 and 9804"
                                     " order by ID_PRODUTO_FORNECEDOR)")),
              QStringLiteral("9802:9801:9802 9803:9802:9802"));
    // The cities follow the same rule: 9801 was served by both and stays once, while 9802 passes
    // to the kept person.
    EXPECT_EQ(fusaoLe(QStringLiteral("select list(ID_CIDADE || ':' || ID_PESSOA, ' ') from (select * from CAD_PESSOA_CIDADE"
                                     " where ID_PESSOA between 9801 and 9804 order by ID_CIDADE)")),
              QStringLiteral("9801:9802 9802:9802"));
    EXPECT_EQ(fusaoLe(QStringLiteral("select ID_COMISSIONADO3 from CAD_PESSOA where ID_PESSOA = 9804")), QStringLiteral("9802"));
}

// Every column of the catalogue that holds a person's key, by foreign key
// to CAD_PESSOA or by a name that says so, is re-pointed by the merge or
// named as left by it.
QStringList colunasPessoaDoCatalogo()
{
    // These are prefixes, not whole names: ID_COMISSIONADO also covers ID_COMISSIONADO3, and
    // ID_TRANSPORTADOR covers ID_TRANSPORTADORA. A person column with a new kind of name and no
    // foreign key is seen only once its prefix is added here.
    static const char* const nomes[] = {
        "ID_PESSOA",     "ID_CLIENTE",     "ID_CLI_FOR",      "ID_FORNECEDOR",  "ID_TRANSPORTADOR", "ID_PROPRIETARIO",
        "ID_CONDUTOR",   "ID_MOTORISTA",   "ID_VENDEDOR",     "ID_EMPRESA",     "ID_NOSSA_EMPRESA", "ID_TITULAR",
        "ID_FAVORECIDO", "ID_REPRESENTANTE", "ID_COMISSIONADO", "ID_DESTINATARIO", "ID_REMETENTE",   "ID_TECNICO",
        "ID_COBRADOR",   "ID_FABRICA",     "ID_RESPONSAVEL",  "ID_UNIDADE",     "ID_ATENDIDO",      "ID_CONTROLADORA",
        "ID_CONTABILISTA", "ID_ESCRITORIO", "ID_TOMADOR",     "ID_OPERADOR",    "ID_CONSUMIDOR",    "ID_BANCO",
    };
    QStringList condicoes;
    for (const char* n : nomes)
        condicoes << QStringLiteral("rf.rdb$field_name starting with '%1'").arg(QLatin1String(n));
    auto& c = shared::mainConnection();
    platform::db::Transaction tr(&c.IBDezeridi);
    QStringList r;
    // Views and system tables are left out. A column qualifies by prefix or by foreign key; for
    // the latter the query goes from the table's constraint to the key it references, keeps those
    // on CAD_PESSOA, and takes the column from the index segments. Names are trimmed because the
    // catalogue pads them with blanks. Each result reads TABLE.COLUMN.
    for (platform::db::Rows q = platform::db::open(
             tr, QStringLiteral("select trim(rf.rdb$relation_name) || '.' || trim(rf.rdb$field_name) from rdb$relation_fields rf"
                                " join rdb$relations t on t.rdb$relation_name = rf.rdb$relation_name"
                                " where coalesce(t.rdb$system_flag, 0) = 0 and t.rdb$view_blr is null and (%1"
                                " or exists (select 1 from rdb$relation_constraints rc"
                                " join rdb$ref_constraints ref on ref.rdb$constraint_name = rc.rdb$constraint_name"
                                " join rdb$relation_constraints pk on pk.rdb$constraint_name = ref.rdb$const_name_uq"
                                " join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name"
                                " where rc.rdb$relation_name = rf.rdb$relation_name and s.rdb$field_name = rf.rdb$field_name"
                                " and pk.rdb$relation_name = 'CAD_PESSOA')) order by 1")
                        .arg(condicoes.join(QStringLiteral(" or "))));
         !q.eof(); q.next())
        r << q[0].asString();
    // The cursor lives in the loop header, so it is already gone when the transaction ends.
    tr.commit();
    return r;
}

TEST_F(ExcluirPessoasDuplicadas, ListaCobreTodaColunaDePessoaDoCatalogo)
{
    const QStringList catalogo = colunasPessoaDoCatalogo();
    // Guards against a catalogue query that finds little or nothing, which would let the loop
    // below pass without checking much.
    ASSERT_GT(catalogo.size(), 50);
    const QStringList fusao = people::ColunasFusaoPessoa();
    const QStringList fora = people::ColunasForaDaFusaoPessoa();
    // Gathers the missing columns first, so one failure names them all. Each belongs either in the
    // merge list or in the list of columns left out on purpose.
    QStringList faltam;
    for (const QString& coluna : catalogo)
        if (!fusao.contains(coluna) && !fora.contains(coluna))
            faltam << coluna;
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join(QLatin1Char(' ')).toStdString();
    // The two lists must not overlap: a column is either re-pointed or left alone.
    for (const QString& coluna : fusao)
        EXPECT_FALSE(fora.contains(coluna)) << coluna.toStdString();
}

// The weighing ticket, the vehicle and the product code of the deleted
// person reach the one kept: no column of the catalogue keeps its id.
TEST_F(ExcluirPessoasDuplicadas, NenhumaColunaGuardaAPessoaExcluida)
{
    // The fixture does not clear these four tables, so the test does it before and after. The
    // ticket is deleted before the vehicle it names and inserted after it. Company 9803 takes no
    // part in the merge and only fills the company columns.
    testsupport::gravaComitado({
        QStringLiteral("delete from MOV_PESAGEM where ID_PESAGEM = 9801"),
        QStringLiteral("delete from CAD_VEICULO where ID_VEICULO = 9801"),
        QStringLiteral("delete from CAD_PRODUTO_CODIGO where ID_PRODUTO_CODIGO = 9801"),
        QStringLiteral("delete from CAD_PESSOA_CONTABIL where ID_PESSOA between 9801 and 9804"),
        QStringLiteral("insert into CAD_VEICULO (ID_VEICULO, DS_PLACA_VEICULO, ID_PROPRIETARIO, ID_CONDUTOR)"
                       " values (9801, 'ABC1234', 9801, 9801)"),
        QStringLiteral("insert into MOV_PESAGEM (ID_PESAGEM, ID_EMPRESA, ID_VEICULO, NM_CONDUTOR, ID_TRANSPORTADORA,"
                       " ID_CLIENTE_FORNECEDOR, ID_PRODUTO, DT_ENTRADA, HR_ENTRADA)"
                       " values (9801, 9803, 9801, 'Motorista', 9801, 9801, 9801, current_date, '08:00')"),
        QStringLiteral("insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, CT_CATEGORIA, CD_PRODUTO, ID_PROPRIETARIO)"
                       " values (9801, 9801, 'F', 'DUP-1', 9801)"),
        QStringLiteral("insert into CAD_PESSOA_CONTABIL (ID_PESSOA_CONTABIL, ID_PESSOA, ID_EMPRESA) values (9801, 9801, 9803)"),
    });
    // The progress callback is optional.
    people::ExcluiPessoaDuplicada(9801, 9802);
    EXPECT_EQ(fusaoLe(QStringLiteral("select count(*) from CAD_PESSOA where ID_PESSOA = 9801")), QStringLiteral("0"));
    EXPECT_EQ(fusaoLe(QStringLiteral("select ID_CLIENTE_FORNECEDOR || ':' || ID_TRANSPORTADORA from MOV_PESAGEM where ID_PESAGEM = 9801")),
              QStringLiteral("9802:9802"));
    EXPECT_EQ(fusaoLe(QStringLiteral("select ID_PROPRIETARIO || ':' || ID_CONDUTOR from CAD_VEICULO where ID_VEICULO = 9801")),
              QStringLiteral("9802:9802"));
    EXPECT_EQ(fusaoLe(QStringLiteral("select ID_PESSOA from CAD_PESSOA_CONTABIL where ID_PESSOA_CONTABIL = 9801")), QStringLiteral("9802"));
    const QStringList fora = people::ColunasForaDaFusaoPessoa();
    // Looks for id 9801 in every person column of the catalogue, apart from those the merge leaves
    // out by design. This also covers tables that the checks above do not mention.
    for (const QString& coluna : colunasPessoaDoCatalogo()) {
        if (fora.contains(coluna))
            continue;
        // Splits "MOV_PESAGEM.ID_EMPRESA" at the dot into the table and the column for the count.
        const QString tabela = coluna.section(QLatin1Char('.'), 0, 0), campo = coluna.section(QLatin1Char('.'), 1);
        EXPECT_EQ(fusaoLe(QStringLiteral("select count(*) from %1 where %2 = 9801").arg(tabela, campo)), QStringLiteral("0"))
            << coluna.toStdString();
    }
    testsupport::gravaComitado({QStringLiteral("delete from MOV_PESAGEM where ID_PESAGEM = 9801"),
                                QStringLiteral("delete from CAD_VEICULO where ID_VEICULO = 9801"),
                                QStringLiteral("delete from CAD_PRODUTO_CODIGO where ID_PRODUTO_CODIGO = 9801"),
                                QStringLiteral("delete from CAD_PESSOA_CONTABIL where ID_PESSOA between 9801 and 9804")});
}

TEST_F(ExcluirPessoasDuplicadas, ReferenciaForaDaListaImpedeAExclusao)
{
    // The table is created and committed on its own, because Firebird lets a new table be used
    // only after the statement creating it is committed.
    testsupport::gravaComitado({QStringLiteral("create table T_FUSAO_REF (ID_PESSOA integer references CAD_PESSOA (ID_PESSOA))")});
    testsupport::gravaComitado({QStringLiteral("insert into T_FUSAO_REF values (9801)")});
    // The merge does not know this table, so its row still points to 9801 and the foreign key
    // blocks the final delete. The user gets a message about remaining dependencies instead of a
    // database error.
    EXPECT_EQ(recusa(9801, 9802),
              QStringLiteral("Não foi possível excluir a pessoa selecionada pois ainda existem dependências desta pessoa."));
    // The person survives, but the contact check that follows finds 9802: the moves were committed
    // apart from the delete, so a failed merge is not undone as a whole.
    EXPECT_EQ(fusaoLe(QStringLiteral("select count(*) from CAD_PESSOA where ID_PESSOA = 9801")), QStringLiteral("1"));
    // The steps before the delete stay done.
    EXPECT_EQ(fusaoLe(QStringLiteral("select ID_PESSOA from CAD_CONTATO_PESSOA where ID_CONTATO_PESSOA = 9801")), QStringLiteral("9802"));
    // The checks above are non-fatal, so the drop runs even if one fails. Left behind, the table
    // would show up in the catalogue tests as a column missing from both lists, and its row would
    // keep 9801 from being deleted.
    testsupport::gravaComitado({QStringLiteral("drop table T_FUSAO_REF")});
}

}  // namespace
