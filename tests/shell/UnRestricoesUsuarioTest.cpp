/*
 * Checks how a user's flags become limits on the data he sees: a condition on the person register,
 * a refilled list of operation types, the product lookup statements and a filter on financial
 * documents. The suite setup seeds the users, people and operation types once, and tests add or
 * change rows where they need to. Generated conditions are compared as text, and several are also
 * run in a select so that the rows they let through are checked. The last test covers the rule
 * that a person belongs to one user only.
 */
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shell/UnRestricoesUsuario.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::db::Query;

// Every id of the statement, joined by ",".
QString ids(const QString& statement)
{
    auto& c = shared::mainConnection();
    Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(statement);
    q.open();
    QStringList lista;
    for (; !q.eof(); q.next())
        lista << q.field(0).asString();
    // No rows give an empty string, which equals the QString() expected for an empty list.
    return lista.join(QLatin1Char(','));
}

// Users: 10 a seller linked to person 77, 11 restricted without a person,
// 12 an administrator with no area, 13 with the purchase and financial
// areas, 14 with no area at all. People: 77 the seller, 1 his client, 2
// another seller's client, 3 a supplier. Operation types: 1 purchase,
// 2 commercial, 3 payables, 4 none.
class UnRestricoesUsuario : public testsupport::DatabaseSuite {
public:
    // Runs once for the suite, not before each test. Types 1 to 4 are the only ones left after the
    // delete, so "every type" can be written as 1,2,3,4. User 15 is in group -1 and has no area
    // flags set here.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        const char* statements[] = {
            "delete from TAB_NAT_OPERACAO",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ID_PESSOA, ST_RESTRICAO_CLI)"
            " values (10, 'Vendedor', 9, 'VEND', 77, 'S')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_CLI)"
            " values (11, 'Sem pessoa', 9, 'SEMP', 'S')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_COMPRA, ST_COMERCIAL)"
            " values (12, 'Admin', 1, 'ADM', 'N', 'N')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_COMPRA, ST_FINANCEIRO, ST_RH)"
            " values (13, 'Compras', 9, 'COMP', 'S', 'S', 'N')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_COMPRA, ST_COMERCIAL, ST_OPERACIONAL,"
            " ST_FINANCEIRO, ST_FATURAMENTO, ST_OS, ST_ADMINISTRATIVO, ST_RH)"
            " values (14, 'Nada', 9, 'NADA', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (15, 'Suporte', -1, 'SUP')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_CLIENTE) values (77, 'Vendedor', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_CLIENTE, ID_VENDEDOR) values (1, 'Cliente dele', 'S', 77)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_CLIENTE, ID_VENDEDOR) values (2, 'Cliente de outro', 'S', 78)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_CLIENTE) values (3, 'Fornecedor', 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ST_COMPRA) values (1, 2, 'C', 'Compra', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ST_COMERCIAL) values (2, 2, 'V', 'Venda', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ST_CONTA_PAGAR) values (3, 2, 'P', 'Pagar', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO) values (4, 2, 'X', 'Nenhuma')",
        };
        for (const char* sql : statements)
            testsupport::execute({QString::fromUtf8(sql)});
        shared::mainConnection().IBTransaction.commit();
    }
};

// The condition is returned without a where, ready to be placed after one. For user 10, linked to
// person 77, it lets through client 1, whose seller is 77, and the non-clients 3 and 77; client 2
// belongs to seller 78 and drops out.
TEST_F(UnRestricoesUsuario, ClientRestrictionNarrowsThePersonRegister)
{
    auto& db = shared::mainConnection().IBDezeridi;
    const QString seller = MontaRestricaoCadPessoa(10, db);
    EXPECT_EQ(seller, QStringLiteral(" ((cad_pessoa.ID_VENDEDOR = 77) or (cad_pessoa.CT_CLIENTE <> 'S'))"));
    EXPECT_EQ(ids(QStringLiteral("select id_pessoa from cad_pessoa where ") + seller + QStringLiteral(" order by id_pessoa")),
              QStringLiteral("1,3,77"))
        << "his own client and every person who is no client";

    // With no person there is no seller to compare with, so only the non-client half of the
    // condition remains and client 1 disappears too.
    const QString noPerson = MontaRestricaoCadPessoa(11, db);
    EXPECT_EQ(noPerson, QStringLiteral("(cad_pessoa.CT_CLIENTE <> 'S')"));
    EXPECT_EQ(ids(QStringLiteral("select id_pessoa from cad_pessoa where ") + noPerson + QStringLiteral(" order by id_pessoa")),
              QStringLiteral("3,77"))
        << "a user without a person sees no clients";
    EXPECT_EQ(MontaRestricaoCadPessoa(999, db), noPerson) << "an unknown user is treated as one without a person";
}

// A type is listed when one of its area flags matches an area of the user. User 13 has purchase
// and financial, which gives type 1 through ST_COMPRA and type 3 through ST_CONTA_PAGAR. Type 4
// has no flag, so only groups 1 and -1 reach it.
TEST_F(UnRestricoesUsuario, OperationTypesFollowTheUsersAreas)
{
    const struct {
        const char* name;
        int usuario;
        QString expected;
    } rows[] = {
        {"administrator_gets_every_type_whatever_his_areas", 12, QStringLiteral("1,2,3,4")},
        {"support_group_gets_every_type_without_areas", 15, QStringLiteral("1,2,3,4")},
        {"purchase_and_financial_areas", 13, QStringLiteral("1,3")},
        {"no_area_gets_none", 14, QString()},
    };
    for (const auto& row : rows) {
        // Type 99 is not among the seeded types, so it can be in the result only if the refill
        // failed to clear the old rows.
        SCOPED_TRACE(row.name);
        // A stale row of a type he lost is dropped by the refill.
        testsupport::execute({QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 99)")
                                  .arg(row.usuario)});
        shared::mainConnection().IBTransaction.commit();
        AtualizaNaturezasUsuario(row.usuario);
        // Committed: another workstation sees the refilled list.
        EXPECT_EQ(testsupport::readFromSecondAttachment(
                      databasePath(), QStringLiteral("select list(id_nat_operacao) from (select id_nat_operacao from"
                                                     " tmp_nat_operacao_usuario where id_usuario = %1 order by 1)")
                                          .arg(row.usuario)),
                  row.expected);
    }
    // Run twice, as two workstations of one user do: the same rows.
    AtualizaNaturezasUsuario(13);
    // A second refill must replace the rows, not add to them; otherwise 1 and 3 would appear
    // twice.
    EXPECT_EQ(ids(QStringLiteral("select id_nat_operacao from tmp_nat_operacao_usuario where id_usuario = 13 order by 1")),
              QStringLiteral("1,3"));
}

// The lookup reads the stored list and does not work out the segments again: neither product has a
// segment, yet 501 appears because a row for it was inserted by hand.
TEST_F(UnRestricoesUsuario, ProductLookupsOfARestrictedUserReadHisList)
{
    testsupport::execute({
        QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_PRO_VENDA,"
                       " ST_RESTRICAO_PRO_SEG) values (20, 'Seg', 9, 'SEG', 'N', 'S')"),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (501, 'B', 'UN')"),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (502, 'A', 'UN')"),
        QStringLiteral("insert into CAD_PRODUTO_USUARIO (ID_USUARIO, ID_PRODUTO, ST_SITUACAO) values (20, 501, 'I')"),
    });
    shared::mainConnection().IBTransaction.commit();

    AplicaRestricaoProdutosLookUp(20);
    // The call leaves its result in a record shared by the whole shell, and this is a reference to
    // it, so the next call for another user changes what it shows.
    const auto& r = shell::userDataRestrictions();
    EXPECT_EQ(r.sqlProduto, r.sqlProdutoNF);
    // The text is a complete select with the product id as its first column, which is the one
    // ids() collects.
    EXPECT_EQ(ids(r.sqlProduto), QStringLiteral("501")) << "only the segment restriction still narrows to his list";

    // User 12 has no product restriction, so the same record now holds the full select. Product
    // 502 is named A and comes before 501, named B.
    AplicaRestricaoProdutosLookUp(12);
    // every product by name, the generic product -99 a new database carries among them
    EXPECT_EQ(ids(shell::userDataRestrictions().sqlProduto), QStringLiteral("502,501,-99")) << "every product, by name";
}

// Needs no database, since the filter is built from the record and two column names alone.
TEST(UnRestricoesUsuarioFiltro, FinancialFilterFromTheRecord)
{
    // Sets only the two fields the cases vary; the rest keep what the record's own construction
    // gives them.
    auto record = [](TOpcoesAcessoFinanceiroUsuario tipo, bool categoria) {
        TRestricaoAcessoFinanceiroUsuario r;
        r.TipoAcessoFinanceiro = tipo;
        r.bSomenteCategoriaLiberado = categoria;
        return r;
    };
    // The movement type comes first and the category second, joined by "and" only when both are
    // present. Complete access without the category gives an empty string, which a caller must not
    // place after a where. No access gives 0 = 1, which is valid SQL that matches no row.
    const struct {
        const char* name;
        TRestricaoAcessoFinanceiroUsuario r;
        QString expected;
    } rows[] = {
        {"complete", record(opCompleto, false), QString()},
        {"payables", record(opSomentePagar, false), QStringLiteral("mf.id_tp_mov_financ = 1")},
        {"receivables", record(opSomenteReceber, false), QStringLiteral("mf.id_tp_mov_financ = 2")},
        {"none", record(opSemAcesso, false), QStringLiteral("0 = 1")},
        {"category_alone_has_no_and", record(opCompleto, true), QStringLiteral("mm.st_liberado = 'S'")},
        {"payables_and_category", record(opSomentePagar, true), QStringLiteral("mf.id_tp_mov_financ = 1 and mm.st_liberado = 'S'")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MontaFiltroRestricaoFinanceira(row.r, QStringLiteral("mf.id_tp_mov_financ"), QStringLiteral("mm.st_liberado")),
                  row.expected);
    }
    // The column names become part of the SQL text, so one holding a condition is refused with an
    // exception.
    EXPECT_THROW(MontaFiltroRestricaoFinanceira(record(opSomentePagar, false), QStringLiteral("1=1 or x"), QStringLiteral("c")),
                 std::exception)
        << "a column name is no place for a condition";
}

// ST_FINANCEIRO opens the payables and ST_FATURAMENTO the receivables; both together give complete
// access. With neither, the category flag is ignored: the last case sets it to S and still expects
// somenteCategoria to be false.
TEST_F(UnRestricoesUsuario, FinancialRestrictionFromTheUsersFlags)
{
    const struct {
        const char* name;
        const char *financeiro, *faturamento, *categoria;
        TOpcoesAcessoFinanceiroUsuario tipo;
        bool somenteCategoria, temRestricao;
        QString texto;
        QString filtro;
    } rows[] = {
        {"complete", "S", "S", "N", opCompleto, false, false, QString(), QString()},
        {"complete_category", "S", "S", "S", opCompleto, true, true,
         QStringLiteral(" Acesso autorizado apenas aos motivos da Categoria Liberado."), QStringLiteral("mf.ST_LIBERADO = 'S'")},
        {"receivables_only", "N", "S", "N", opSomenteReceber, false, true,
         QStringLiteral(" Acesso autorizado apenas às Contas a Receber."), QStringLiteral("mf.ID_TP_MOV_FINANC = 2")},
        {"payables_only", "S", "N", "N", opSomentePagar, false, true,
         QStringLiteral(" Acesso autorizado apenas às Contas a Pagar."), QStringLiteral("mf.ID_TP_MOV_FINANC = 1")},
        {"none_whatever_the_category", "N", "N", "S", opSemAcesso, false, true,
         QStringLiteral(" Acesso não autorizado aos movimentos financeiros."), QStringLiteral("0 = 1")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Every case rewrites the same user 14, so each one sets all three flags and depends on
        // nothing from the case before.
        testsupport::execute({QStringLiteral("update SIS_USUARIO set ST_FINANCEIRO = '%1', ST_FATURAMENTO = '%2',"
                                             " ST_CATEGORIA_LIBERADO = '%3' where ID_USUARIO = 14")
                                  .arg(QLatin1String(row.financeiro), QLatin1String(row.faturamento), QLatin1String(row.categoria))});
        shared::mainConnection().IBTransaction.commit();
        TRestricaoAcessoFinanceiroUsuario r;
        // Old text is put in first to prove that the loader replaces it. The complete case expects
        // an empty text, and a loader that only wrote on a restriction would leave this one
        // standing.
        r.sTextoRestricao = QStringLiteral("left over");
        CarregaRestricaoFinanceiraUsuario(14, r);
        EXPECT_EQ(r.TipoAcessoFinanceiro, row.tipo);
        EXPECT_EQ(r.bSomenteCategoriaLiberado, row.somenteCategoria);
        EXPECT_EQ(r.bTemRestricao, row.temRestricao);
        EXPECT_EQ(r.sTextoRestricao, row.texto);
        const QString filtro = MontaFiltroRestricaoFinanceira(r, QStringLiteral("mf.ID_TP_MOV_FINANC"), QStringLiteral("mf.ST_LIBERADO"));
        EXPECT_EQ(filtro, row.filtro);
        // The condition runs on the financial documents as it stands.
        if (!filtro.isEmpty()) {
            // The select reads mov_financeiro alone, so the category column is swapped for another
            // column of that table: mf.ST_LIBERADO = 'S' runs as mf.ST_IMPRIMIR_BOLETO = 'S'. The
            // replace works on a copy. An empty filter is skipped because it would leave a where
            // with nothing after it.
            EXPECT_NO_THROW(ids(QStringLiteral("select mf.id_financeiro from mov_financeiro mf where ")
                                + QString(filtro).replace(QStringLiteral("mf.ST_LIBERADO"), QStringLiteral("mf.ST_IMPRIMIR_BOLETO"))));
        }
    }
}

// The first argument is the user being saved, 0 for a new one, and the second is the person.
// Person 77 already belongs to user 10, so only user 10 may keep it.
TEST_F(UnRestricoesUsuario, OnePersonOneUser)
{
    // The messages shown are recorded in static state, so whatever earlier code left there has to
    // be cleared before counting.
    platform::ui::Script::clearShown();
    EXPECT_NO_THROW(ValidaPessoaUsuarioUnica(10, 77)) << "the user himself";
    EXPECT_NO_THROW(ValidaPessoaUsuarioUnica(0, 3)) << "a person without a user";
    EXPECT_TRUE(platform::ui::Script::shown().empty());
    EXPECT_THROW(ValidaPessoaUsuarioUnica(0, 77), platform::SilentAbort) << "a new user for a taken person";
    // An existing user is refused in the same way as a new one when the person is taken.
    EXPECT_THROW(ValidaPessoaUsuarioUnica(11, 77), platform::SilentAbort);
    // Each refusal shows one message before it aborts, two in all. The assert stops the test here
    // because front() on an empty list is undefined.
    ASSERT_EQ(platform::ui::Script::shown().size(), 2u);
    EXPECT_EQ(platform::ui::Script::shown().front().text, QStringLiteral("Este usuário já está cadastrado"));
}

}  // namespace
