/*
 * Rebuilds the product lists of restricted users in the test database and reads them back as text.
 * Before each database test the fixture empties the lists and products, seeds four products and
 * five users, and commits. A test then calls AtualizaProdutosUsuario with a user id, a flag of N
 * or S and the database, checks the returned code and compares the stored rows. Tests that edit
 * rows directly commit them before calling the routine again.
 */
#include "shared/MainConnection.h"
#include "shell/UnProdutosUsuario.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::db::Query;

// Flattens a result set into one string, columns joined by a colon and rows by a comma: the rows
// (1, I) and (3, I) become 1:I,3:I. No rows give an empty string, which compares equal to
// QString().
QString rows(const QString& statement)
{
    auto& c = shared::mainConnection();
    Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(statement);
    q.open();
    QStringList lista;
    for (; !q.eof(); q.next()) {
        QStringList cols;
        for (int i = 0; i < q.fieldCount(); ++i)
            cols << q.field(i).asString();
        lista << cols.join(QLatin1Char(':'));
    }
    return lista.join(QLatin1Char(','));
}

// The order by on the product id keeps the text the same whatever order the rows were inserted in.
QString listaDe(int usuario)
{
    return rows(QStringLiteral("select id_produto, st_situacao from cad_produto_usuario where id_usuario = %1 order by 1").arg(usuario));
}

void sqlProdutos(const QString& statement) { testsupport::execute({statement}); }
void commit() { shared::mainConnection().IBTransaction.commit(); }

// Products: 1 segment 2 for sale, 2 segment 3 for sale, 3 segment 2 not for
// sale, 4 no segment for sale. Users: 30 segment 2 restricted by segments,
// 31 restricted to products for sale, 32 both, 33 unrestricted with a stale
// list, 34 restricted by segments with no segment of his own.
class UnProdutosUsuario : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        sqlProdutos(QStringLiteral("delete from CAD_PRODUTO_USUARIO"));
        sqlProdutos(QStringLiteral("delete from CAD_PRODUTO"));
        // Users below 30 stay in the table, so a run over every user meets them too.
        sqlProdutos(QStringLiteral("delete from SIS_USUARIO where ID_USUARIO >= 30"));
        // Neighbouring literals without a comma between them are one statement. A comma added
        // after the first half of a user insert would split it into two broken ones.
        for (const char* s : {
                 "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CT_OUTROS_2, ST_VENDA) values (1, 'a', 'UN', 'S', 'S')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CT_OUTROS_3, ST_VENDA) values (2, 'b', 'UN', 'S', 'S')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CT_OUTROS_2, ST_VENDA) values (3, 'c', 'UN', 'S', 'N')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA) values (4, 'd', 'UN', 'S')",
                 "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_PRO_SEG, CT_OUTROS_2)"
                 " values (30, 'seg', 9, 'SEG', 'S', 'S')",
                 "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_PRO_VENDA)"
                 " values (31, 'venda', 9, 'VENDA', 'S')",
                 "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_PRO_SEG,"
                 " ST_RESTRICAO_PRO_VENDA, CT_OUTROS_2) values (32, 'ambos', 9, 'AMBOS', 'S', 'S', 'S')",
                 "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_PRO_SEG,"
                 " ST_RESTRICAO_PRO_VENDA) values (33, 'livre', 9, 'LIVRE', 'N', 'N')",
                 "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_PRO_SEG,"
                 " CT_OUTROS_2, CT_OUTROS_3, CT_OUTROS_9) values (34, 'semseg', 9, 'SEMSEG', 'S', 'N', 'N', 'N')",
                 "insert into CAD_PRODUTO_USUARIO (ID_USUARIO, ID_PRODUTO, ST_SITUACAO) values (33, 1, 'I')",
             })
            sqlProdutos(QString::fromUtf8(s));
        commit();
    }
};

// User 30 gets products 1 and 3 because the segment rule ignores the sale mark, user 31 gets 1, 2
// and 4, and user 32 only product 1, which passes both rules. User 34 gets nothing, not even
// product 4, which has no segment either.
TEST_F(UnProdutosUsuario, EachRestrictionGivesItsList)
{
    auto& db = shared::mainConnection().IBDezeridi;
    const struct {
        const char* name;
        int usuario;
        QString expected;
    } cases[] = {
        {"segments", 30, QStringLiteral("1:I,3:I")},
        {"for_sale", 31, QStringLiteral("1:I,2:I,4:I")},
        {"both", 32, QStringLiteral("1:I")},
        {"unrestricted_has_no_rows", 33, QString()},
        {"segments_without_any_segment_of_his", 34, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AtualizaProdutosUsuario(c.usuario, QStringLiteral("N"), db), QStringLiteral("OK"));
        EXPECT_EQ(listaDe(c.usuario), c.expected);
        // Committed as it goes: another workstation sees the same list.
        EXPECT_EQ(testsupport::readFromSecondAttachment(
                      databasePath(), QStringLiteral("select count(*) from cad_produto_usuario where id_usuario = %1").arg(c.usuario)),
                  QString::number(c.expected.isEmpty() ? 0 : c.expected.count(QLatin1Char(',')) + 1));
    }
    EXPECT_TRUE(VerificaRestricaoProdutosUsuario(30, db));
    EXPECT_TRUE(VerificaRestricaoProdutosUsuario(31, db));
    EXPECT_FALSE(VerificaRestricaoProdutosUsuario(33, db));
    // An id with no user row reads as unrestricted, not as an error.
    EXPECT_FALSE(VerificaRestricaoProdutosUsuario(999, db));
}

TEST_F(UnProdutosUsuario, RebuildKeepsAddsAndRemoves)
{
    auto& db = shared::mainConnection().IBDezeridi;
    ASSERT_EQ(AtualizaProdutosUsuario(31, QStringLiteral("N"), db), QStringLiteral("OK"));
    // Product 2 leaves the sale, product 3 enters it.
    sqlProdutos(QStringLiteral("update CAD_PRODUTO set ST_VENDA = 'N' where ID_PRODUTO = 2"));
    sqlProdutos(QStringLiteral("update CAD_PRODUTO set ST_VENDA = 'S' where ID_PRODUTO = 3"));
    commit();
    EXPECT_EQ(AtualizaProdutosUsuario(31, QStringLiteral("N"), db), QStringLiteral("OK"));
    EXPECT_EQ(listaDe(31), QStringLiteral("1:M,3:I,4:M"));
}

TEST_F(UnProdutosUsuario, InterruptedRebuildNeedsTheForce)
{
    auto& db = shared::mainConnection().IBDezeridi;
    ASSERT_EQ(AtualizaProdutosUsuario(30, QStringLiteral("N"), db), QStringLiteral("OK"));
    // A run that stopped after marking: one row still "A", one stale row.
    sqlProdutos(QStringLiteral("update CAD_PRODUTO_USUARIO set ST_SITUACAO = 'A' where ID_USUARIO = 30 and ID_PRODUTO = 1"));
    // Product 4 has no segment, so it does not belong in the list of user 30 and only a completed
    // rebuild removes it.
    sqlProdutos(QStringLiteral("insert into CAD_PRODUTO_USUARIO (ID_USUARIO, ID_PRODUTO, ST_SITUACAO) values (30, 4, 'A')"));
    commit();

    // Without the force, a leftover A row makes the routine return E2 before it changes any of
    // this user's rows.
    EXPECT_EQ(AtualizaProdutosUsuario(30, QStringLiteral("N"), db), QStringLiteral("E2"));
    EXPECT_EQ(listaDe(30), QStringLiteral("1:A,3:I,4:A")) << "left as it was";

    EXPECT_EQ(AtualizaProdutosUsuario(30, QStringLiteral("S"), db), QStringLiteral("OK"));
    EXPECT_EQ(listaDe(30), QStringLiteral("1:M,3:M"));
}

TEST_F(UnProdutosUsuario, EveryUserInOneRunTheLastErrorCounts)
{
    auto& db = shared::mainConnection().IBDezeridi;
    sqlProdutos(QStringLiteral("insert into CAD_PRODUTO_USUARIO (ID_USUARIO, ID_PRODUTO, ST_SITUACAO) values (31, 4, 'A')"));
    commit();
    // User id 0 stands for all users. One blocked user decides the returned code but does not stop
    // the rest.
    EXPECT_EQ(AtualizaProdutosUsuario(0, QStringLiteral("N"), db), QStringLiteral("E2"))
        << "user 31 is skipped, the others are rebuilt";
    // Users 33 and 34 are absent because they have no rows left: the stale row of 33 was removed
    // in the same run.
    EXPECT_EQ(rows(QStringLiteral("select id_usuario, count(*) from cad_produto_usuario group by 1 order by 1")),
              QStringLiteral("30:2,31:1,32:1"));
    EXPECT_EQ(listaDe(31), QStringLiteral("4:A"));
}

// This check needs no database. It has its own suite name because GoogleTest does not allow TEST
// and TEST_F to share one.
TEST(UnProdutosUsuarioTexto, Refusal)
{
    EXPECT_EQ(MensagemRestricaoProdutos(),
              QStringLiteral("Acesso negado. O seu usuário tem restrições de acesso ao cadastro de produtos que impedem a utilização desta rotina."));
}

}  // namespace
