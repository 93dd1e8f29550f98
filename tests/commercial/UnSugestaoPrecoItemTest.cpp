/*
 * Checks the price suggestion of an item in two groups: plain tests of the margin, total and unit
 * cost arithmetic, and database tests of the product's cost update and of the price tables offered
 * to a user. The database tests share a fixture that recreates one product and one user before
 * each test. Dates are passed in as arguments, so the results do not depend on the day of the run,
 * and amounts are built from text through d, which avoids binary rounding.
 */
#include "Fixtures.h"
#include "shared/UnDatas.h"

#include "commercial/UnSugestaoPrecoItem.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"

#include <gtest/gtest.h>

using namespace commercial;
using platform::Decimal;
using platform::ui::Script;

namespace {

Decimal d(const char* t) { return Decimal::fromSql(QString::fromLatin1(t)); }

TEST(SugestaoPrecoItem, MarginsAndPricesFromMargins)
{
    // aplicado is the price charged and referencia the one it is measured against. The margin is
    // their difference as a percentage of the reference: (45 - 50) / 50 gives -10. A zero
    // reference gives 0 instead of a division.
    struct Caso {
        const char* aplicado;
        const char* referencia;
        const char* margem;
    };
    const Caso margens[] = {
        {"45", "50", "-10"},  // a discount
        {"60", "50", "20"},
        {"45", "0", "0"},     // no reference price
        {"10", "3", "233.3333"},
    };
    // Comparing the SQL text also fixes the number of places: 7 / 3 as a percentage has to come
    // out as 233.3333, with four decimals.
    for (const Caso& c : margens)
        EXPECT_EQ(MargemSobreReferencia(d(c.aplicado), d(c.referencia)).toSql(), QLatin1String(c.margem))
            << c.aplicado << " over " << c.referencia;

    // The reverse calculation: 50 plus 20% is 60. The third argument is the current price, which
    // counts just when the reference is zero; the 1 in the next line has no effect on the 45.
    EXPECT_EQ(AplicadoPelaMargem(d("50"), d("20"), d("45")), d("60"));
    EXPECT_EQ(AplicadoPelaMargem(d("50"), d("-10"), d("1")), d("45"));
    EXPECT_EQ(AplicadoPelaMargem(d("0"), d("20"), d("45")), d("45"));  // unchanged without a reference
}

TEST(SugestaoPrecoItem, LineValues)
{
    // The line total keeps four places, 3 x 12.3456 = 37.0368, and is not rounded to cents.
    EXPECT_EQ(TotalLinhaSugerida(d("3"), d("12.3456")), d("37.0368"));
    EXPECT_EQ(CustoRealUnitario(d("30"), d("4")), d("7.5"));
    EXPECT_EQ(CustoRealUnitario(d("30"), d("0")), Decimal());  // a line without quantity
    for (int situacao : {1, 6})
        EXPECT_FALSE(SugestaoPrecoSoInforma(situacao));
    for (int situacao : {2, 3, 4, 5, 7})
        EXPECT_TRUE(SugestaoPrecoSoInforma(situacao)) << situacao;
}

// Starts each test with product 5, at purchase 20, sale 50 and cost 8.5, and with user 9, who may
// use restricted price tables.
class SugestaoPrecoBanco : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::clearShown();
        // The price rows refer to both a table and a product, so they are emptied first. An entry
        // may carry a where clause, used here to remove user 9 and leave the other users.
        fixtures::limpa({"TAB_PRECO_TABELA", "TAB_TABELA_PRECO", "CAD_PRODUTO", "SIS_USUARIO where ID_USUARIO = 9"});
        fixtures::sql({
            "insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_PERMITIR_ACESSO_TAB_PRECO) values (9, 1, "
            "'PRECOS', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_COMPRA, VL_VENDA, VL_CUSTO) values (5, 'P', "
            "'UN', 20, 50, 8.5)",
        });
        fixtures::commit();
    }
};

TEST_F(SugestaoPrecoBanco, CostUpdateKeepsTwoPlacesAndTheFormerCost)
{
    const QDateTime agora(QDate(2026, 3, 10), QTime(14, 25, 37));
    EXPECT_TRUE(AtualizaCustoProduto(5, d("10.567"), 9, agora));
    // The cost 10.567 is stored as 10.57, the former 8.5 moves to VL_CUSTO_ANT, and the time loses
    // its seconds, from 14:25:37 to 14:25:00.
    EXPECT_EQ(fixtures::linhas("select VL_CUSTO, VL_CUSTO_ANT, ID_USUARIO_PC_CUSTO, DH_PRECO_CUSTO from CAD_PRODUTO"),
              QStringLiteral("10,57|8,5|9|10/03/2026 14:25:00"));
    EXPECT_FALSE(AtualizaCustoProduto(6, d("1"), 9, agora));  // no such product
    const PrecosReferenciaProduto p = LePrecosReferencia(shared::mainConnection().IBTransaction, 5);
    EXPECT_EQ(p.compra, d("20"));
    EXPECT_EQ(p.venda, d("50"));
    EXPECT_EQ(p.custo, d("10.57"));
}

TEST_F(SugestaoPrecoBanco, CostUpdateFailureIsRefusedAndChangesNothing)
{
    testsupport::execute({"create exception E_TESTE_CUSTO 'refused'"});
    // Makes any update of a product fail, to show that the database error reaches the caller as
    // SilentAbort with a message, and the cost stays at 8.5.
    testsupport::execute({"create trigger T_TESTE_CUSTO for CAD_PRODUTO before update as begin exception E_TESTE_CUSTO; end"});
    fixtures::commit();
    EXPECT_THROW(AtualizaCustoProduto(5, d("11"), 9, shared::agoraEmpresa()), platform::SilentAbort);
    testsupport::execute({"drop trigger T_TESTE_CUSTO", "drop exception E_TESTE_CUSTO"});
    fixtures::commit();
    // Has to be an ASSERT, since calling back() on an empty list is undefined. It stands after the
    // drops so that leaving the test here cannot leave the trigger behind.
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Ocorreu um problema na Atualização do Preço"));
    EXPECT_EQ(fixtures::le("select VL_CUSTO from CAD_PRODUTO"), QStringLiteral("8,5"));
}

TEST_F(SugestaoPrecoBanco, TablesOfferedForTheProduct)
{
    // Table 1 meets the conditions; the others miss one apiece for 10 March: 2 is inactive, 3
    // ended the day before, 4 is restricted, 5 has an inactive product line and 6 starts the day
    // after.
    fixtures::sql({
        "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA) values (1, 'B VAREJO', 'S')",
        "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA) values (2, 'A INATIVA', 'N')",
        "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA, DT_VALIDADE_FINAL) values (3, "
        "'C VENCIDA', 'S', '2026-03-09')",
        "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA, ST_RESTRITO_USER_CREDENCIADO) "
        "values (4, 'A RESTRITA', 'S', 'S')",
        "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA) values (5, 'D LINHA INATIVA', 'S')",
        "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA, DT_VALIDADE_INICIAL) values (6, "
        "'E FUTURA', 'S', '2026-03-11')",
    });
    // One arg call fills both %1 marks, so a price row has the same id as its table.
    for (int t : {1, 2, 3, 4, 6})
        fixtures::sql(QStringLiteral("insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, "
                                     "ST_ATIVO) values (%1, %1, 5, 10, 'S')")
                          .arg(t));
    fixtures::sql({"insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO) "
                   "values (5, 5, 5, 10, 'N')"});
    fixtures::commit();
    auto nomes = [](int usuario) {
        QStringList r;
        for (const auto& t : TabelasPrecoSugestao(shared::mainConnection().IBTransaction, 5, usuario, QDate(2026, 3, 10)))
            r << t.descricao;
        return r.join(QLatin1Char(','));
    };
    EXPECT_EQ(nomes(0), QStringLiteral("B VAREJO"));
    // The joined names check the order as well: table 4 comes before table 1, by description and
    // not by id.
    EXPECT_EQ(nomes(9), QStringLiteral("A RESTRITA,B VAREJO"));  // a user allowed restricted tables
}

}  // namespace
