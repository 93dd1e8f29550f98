/*
 * Checks how a product's prices, markups and prices by quantity follow one another, first as plain
 * calculations and then through the data module on a test database. The fixture seeds three
 * products, installs the product, code and price rules on a fresh module and loads the product
 * list. A test moves to a product, opens an edit, hands over values with poe so that the rules
 * derive the others, and saves through salva. What must be committed is read from a second
 * attachment; the rest comes from the dataset. The product under the cursor also decides which
 * product a new price by quantity belongs to.
 */
#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "products/UnPrecosProduto.h"
#include "products/UnRegrasCodigoProduto.h"
#include "products/UnRegrasProduto.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Script;
using testsupport::dec;

namespace {

using testsupport::readValue;

void sql(const QString& s) { testsupport::execute({s}); }

// The change is measured on the previous value: 8 to 10 is 2 / 8 = 25, and 10 to 8 is -20. A
// previous value of zero or less gives 0, so there is no division by zero and no misleading sign.
TEST(PercentualReajuste, SobreOValorAnterior)
{
    struct Caso {
        const char* anterior;
        const char* atual;
        const char* percentual;
    };
    const Caso casos[] = {{"0", "5", "0"},       {"-1", "5", "0"},      {"100", "110", "10"},
                          {"8", "10", "25"},     {"10", "8", "-20"},    {"3", "4", "33.3333"},
                          {"10", "10", "0"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.anterior) + " -> " + c.atual);
        EXPECT_EQ(products::CalculaPercentualReajuste(dec(c.anterior), dec(c.atual)), dec(c.percentual));
    }
}

// The discount is the distance from retail over retail, rounded to the decimals of the display
// mask: 10 / 30 is 33.33 with two places and 33 with none. An empty mask keeps four places.
TEST(DescontoPrecoQuantidade, ArredondadoAsCasasDaMascara)
{
    struct Caso {
        const char* varejo;
        const char* preco;
        const char* mascara;
        const char* desconto;
    };
    // Halves round up: 7.9 against 8 is 1.25, which one decimal turns into 1.3. A price above
    // retail gives a negative discount, a retail of 0 gives 0, and a mask with a negative section
    // still counts two places.
    const Caso casos[] = {
        {"100", "90", "#,##0.00", "10"},        {"30", "20", "#,##0.00", "33.33"},   {"30", "20", "#,##0.000", "33.333"},
        {"30", "20", "", "33.3333"},            {"30", "20", "#,##0", "33"},         {"8", "7.9", "#,##0.0", "1.3"},
        {"3", "2", "###,##0.00;-###,##0.00", "33.33"}, {"100", "110", "#,##0.00", "-10"}, {"0", "5", "#,##0.00", "0"},
        {"30", "10", "#,##0.00", "66.67"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.varejo) + " " + c.preco + " " + c.mascara);
        EXPECT_EQ(products::DescontoPrecoQuantidade(dec(c.varejo), dec(c.preco), QString::fromLatin1(c.mascara)), dec(c.desconto));
    }
}

// Products 1 (retail 10, base 8, cost 5, two prices by quantity), 2 (retail
// 0, base 8, cost 5, one price by quantity with discount 5) and 3 (base 50,
// markups: wholesale 1.5, retail 1.8, minimum 0; cost 10 of which 8 before).
class PrecosProduto : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // Rows that belong to a product are deleted before the products, so a foreign key between
        // them would not stop the clean-up.
        for (const char* t : {"TAB_PRODUTO_FORNECEDOR", "CAD_PRODUTO_PRECO_QTD", "CAD_PRODUTO", "MOV_LOG_CONTROLE"})
            sql(QStringLiteral("delete from ") + QLatin1String(t));
        for (const char* s : {
                 "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE, VL_VENDA, VL_PRECO_BASE, "
                 "VL_CUSTO, ST_VENDA) values (1, 'Parafuso', 'P1', 'P1', 'UN', 10, 8, 5, 'N')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE, VL_VENDA, VL_PRECO_BASE, "
                 "VL_CUSTO, ST_VENDA) values (2, 'Porca', 'P2', 'P2', 'UN', 0, 8, 5, 'N')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE, VL_PRECO_BASE, "
                 "VL_MARKUP_ATACADO, VL_MARKUP_VAREJO, VL_MARKUP_MINIMO, VL_CUSTO, VL_CUSTO_ANT, ST_VENDA) "
                 "values (3, 'Arruela', 'P3', 'P3', 'UN', 50, 1.5, 1.8, 0, 10, 8, 'N')",
                 "insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA, PO_DESCONTO, VL_MARKUP) "
                 "values (1, 1, 10, 9, 10, 1.125)",
                 "insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA, PO_DESCONTO, VL_MARKUP) "
                 "values (2, 1, 50, 10, 0, 1.25)",
                 "insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA, PO_DESCONTO, VL_MARKUP) "
                 "values (3, 2, 5, 9.5, 5, 1.25)",
             })
            sql(QString::fromUtf8(s));
        // Makes the seeded rows visible to the second attachment and keeps them through a rollback
        // during a test.
        shared::mainConnection().IBTransaction.commit();
        // User 0 is what the history must store and show as ADMINISTRADOR. The sum in
        // HistoricoDeCadaPrecoAlterado also relies on it being 0.
        shared::setLogUserSource([] { return 0; });
        Script::install();
        dm = std::make_unique<TdmProdutos>();
        // The global has to follow the fixture's module, as a new one is built for each test;
        // TearDown clears it before that module is destroyed.
        dmProdutos = dm.get();
        // All three sets of rules go in before the dataset is opened, so they are in place for
        // everything a test does to it.
        products::InstalaRegrasProduto(*dm);
        products::InstalaRegrasCodigoProduto(*dm);
        products::InstalaRegrasPrecosProduto(*dm);
        dm->IBQ_Produto.open();
        dm->IBQ_Produto.fetchAll();
    }

    void TearDown() override
    {
        // Cleared first so that the global never points to a destroyed module. The module then
        // goes before Script and the log user it was set up with.
        dmProdutos = nullptr;
        dm.reset();
        Script::uninstall();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    // Leaves the cursor on the product, which later edits and new prices by quantity depend on. If
    // it is missing the test is marked as failed, but only this helper returns.
    void vaiPara(int id)
    {
        auto& p = dm->IBQ_Produto;
        for (p.first(); !p.eof(); p.next())
            if (p.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger() == id)
                return;
        FAIL() << "product " << id;
    }
    // Writes through setFieldValue, so the derivations run at once, as for a typed value. It does
    // not open an edit; the caller must have called edit or insert.
    void poe(const char* campo, const char* valor)
    {
        dm->IBQ_Produto.setFieldValue(QString::fromLatin1(campo), QVariant::fromValue(dec(valor)));
    }
    // Reads the value held in the dataset, saved or not. A price that was left out of the seed
    // compares as 0 in the cases below.
    Decimal valor(const char* campo) { return dm->IBQ_Produto.fieldByName(QString::fromLatin1(campo)).asDecimal(); }
    // Turns the silent refusal of a save into false, so that ASSERT_TRUE can report it. Any other
    // exception passes through and fails the test with its own message.
    bool salva()
    {
        try {
            products::SalvaProduto(*dm);
            return true;
        } catch (const platform::SilentAbort&) {
            return false;
        }
    }

    std::unique_ptr<TdmProdutos> dm;
};

// The derivations follow each value handed to the product's fields, in an
// edit only.
TEST_F(PrecosProduto, MarkupsEPrecosSeguemUmAoOutro)
{
    struct Caso {
        const char* nome;
        bool inserindo;
        // Order is part of the case: with the base set to 0 first, the markup or price that
        // follows finds nothing to be derived from.
        std::vector<std::pair<const char*, const char*>> digitado;  // in order
        std::vector<std::pair<const char*, const char*>> esperado;
    };
    // With base 50, markup 1.8 gives 90 and price 75 gives back markup 1.5. Changing the wholesale
    // markup to 1.25 gives 62.5 and also fills retail from its own markup, 90. Markup 1.33335 is
    // first rounded to 1.3334, so the price is 66.67 and not 66.6675.
    const Caso casos[] = {
        {"retail markup 1.8 on base 50 gives 90", false, {{"VL_MARKUP_VAREJO", "1.8"}}, {{"VL_VENDA", "90"}}},
        {"retail 75 on base 50 gives markup 1.5", false, {{"VL_VENDA", "75"}}, {{"VL_MARKUP_VAREJO", "1.5"}}},
        {"wholesale markup 1.25", false, {{"VL_MARKUP_ATACADO", "1.25"}}, {{"VL_ATACADO", "62.5"}, {"VL_VENDA", "90"}}},
        {"a markup enters with four decimals", false, {{"VL_MARKUP_VAREJO", "1.33335"}}, {{"VL_VENDA", "66.67"}}},
        {"minimum markup 0 stays when a minimum is typed", false, {{"VL_MINIMO", "60"}},
         {{"VL_MARKUP_MINIMO", "0"}, {"VL_MINIMO", "60"}}},
        {"minimum markup 1.2 follows the minimum", false, {{"VL_MARKUP_MINIMO", "1.2"}, {"VL_MINIMO", "65"}},
         {{"VL_MARKUP_MINIMO", "1.3"}, {"VL_MINIMO", "65"}}},
        {"base 40 re-prices by the markups", false, {{"VL_PRECO_BASE", "40"}},
         {{"VL_ATACADO", "60"}, {"VL_VENDA", "72"}, {"VL_MARKUP_VAREJO", "1.8"}, {"VL_MARKUP_ATACADO", "1.5"}}},
        {"base 0: no markup to price", false, {{"VL_PRECO_BASE", "0"}, {"VL_MARKUP_VAREJO", "2"}}, {{"VL_VENDA", "0"}}},
        {"base 0: no price to markup", false, {{"VL_PRECO_BASE", "0"}, {"VL_VENDA", "75"}}, {{"VL_MARKUP_VAREJO", "1.8"}}},
        {"nothing while inserting", true,
         {{"VL_PRECO_BASE", "50"}, {"VL_MARKUP_VAREJO", "1.8"}, {"VL_ATACADO", "60"}},
         {{"VL_VENDA", "0"}, {"VL_MARKUP_ATACADO", "0"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts again from the stored product 3, since the one before may have left the
        // cursor elsewhere after its insert.
        vaiPara(3);
        if (c.inserindo)
            dm->IBQ_Produto.insert();
        else
            dm->IBQ_Produto.edit();
        for (const auto& [campo, v] : c.digitado)
            poe(campo, v);
        // Checked after all values are in, so a derivation that wrote back over a typed value
        // would show here.
        for (const auto& [campo, v] : c.esperado)
            EXPECT_EQ(valor(campo), dec(v)) << campo;
        // Drops the typed and derived values, so no case builds on another and product 3 keeps its
        // seeded markups.
        dm->IBQ_Produto.cancel();
    }
}

// Each of the seven prices changed alone keeps its previous value, time and
// user; the others stay unmarked; the tab shows the change.
TEST_F(PrecosProduto, HistoricoDeCadaPrecoAlterado)
{
    // The panel is the position of the price in the result of AlteracoesPrecos, so the table also
    // fixes the order of the seven entries.
    struct Caso {
        const char* preco;
        const char* anterior;
        const char* usuario;
        const char* data;
        int painel;
    };
    const Caso casos[] = {
        {"VL_COMPRA", "VL_COMPRA_ANT", "ID_USUARIO_PC_COMPRA", "DH_PRECO_COMPRA", 0},
        {"VL_CUSTO", "VL_CUSTO_ANT", "ID_USUARIO_PC_CUSTO", "DH_PRECO_CUSTO", 1},
        {"VL_MINIMO", "VL_MINIMO_ANT", "ID_USUARIO_PC_MINIMO", "DH_PRECO_MINIMO", 2},
        {"VL_MAXIMO", "VL_MAXIMO_ANT", "ID_USUARIO_PC_MAXIMO", "DH_PRECO_MAXIMO", 3},
        {"VL_ATACADO", "VL_ATACADO_ANT", "ID_USUARIO_PC_ATACADO", "DH_PRECO_ATACADO", 4},
        {"VL_VENDA", "VL_VENDA_ANT", "ID_USUARIO_PC_VAREJO", "DH_PRECO_VAREJO", 5},
        {"VL_PRECO_BASE", "VL_PRECO_BASE_ANT", "ID_USUARIO_PC_BASE", "DH_PRECO_BASE", 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.preco);
        // Brings all prices to 100 and empties the history before each case. The markups are set
        // to 0 on purpose: with 1.8 in place, a new base would re-price retail too and more than
        // one price would be marked.
        sql(QStringLiteral("update CAD_PRODUTO set VL_COMPRA = 100, VL_CUSTO = 100, VL_MINIMO = 100, VL_MAXIMO = 100, "
                           "VL_ATACADO = 100, VL_VENDA = 100, VL_PRECO_BASE = 100, VL_MARKUP_ATACADO = 0, VL_MARKUP_VAREJO = 0, "
                           "VL_MARKUP_MINIMO = 0, VL_COMPRA_ANT = null, VL_CUSTO_ANT = null, VL_MINIMO_ANT = null, "
                           "VL_MAXIMO_ANT = null, VL_ATACADO_ANT = null, VL_VENDA_ANT = null, VL_PRECO_BASE_ANT = null, "
                           "ID_USUARIO_PC_COMPRA = null, ID_USUARIO_PC_CUSTO = null, ID_USUARIO_PC_MINIMO = null, "
                           "ID_USUARIO_PC_MAXIMO = null, ID_USUARIO_PC_ATACADO = null, ID_USUARIO_PC_VAREJO = null, "
                           "ID_USUARIO_PC_BASE = null, DH_PRECO_COMPRA = null, DH_PRECO_CUSTO = null, DH_PRECO_MINIMO = null, "
                           "DH_PRECO_MAXIMO = null, DH_PRECO_ATACADO = null, DH_PRECO_VAREJO = null, DH_PRECO_BASE = null "
                           "where ID_PRODUTO = 3"));
        // The reset went past the dataset by plain SQL, so it is committed and the list reopened;
        // otherwise the edit would start from the old values.
        shared::mainConnection().IBTransaction.commit();
        dm->IBQ_Produto.close();
        dm->IBQ_Produto.open();
        dm->IBQ_Produto.fetchAll();
        vaiPara(3);
        dm->IBQ_Produto.edit();
        // From 100 to 110, the 10% expected below.
        poe(c.preco, "110");
        ASSERT_TRUE(salva());
        // In the sum below a missing user counts as 1 and the saved user is 0, so 6 means that six
        // prices are unmarked and exactly one is marked.
        const QString onde = QStringLiteral(" from CAD_PRODUTO where ID_PRODUTO = 3");
        // In SQL a null makes the whole concatenation null, so a missing previous value or user
        // fails this comparison as well. The value shows the four decimals of its column.
        EXPECT_EQ(testsupport::readFromSecondAttachment(
                      databasePath(), QStringLiteral("select %1 || '|' || %2 || '|' || iif(%3 is null, 'sem', 'com')")
                                          .arg(QLatin1String(c.anterior), QLatin1String(c.usuario), QLatin1String(c.data))
                                          + onde),
                  QStringLiteral("100.0000|0|com"));
        // Only this price is marked.
        EXPECT_EQ(readValue(QStringLiteral("select coalesce(ID_USUARIO_PC_COMPRA, 1) + coalesce(ID_USUARIO_PC_CUSTO, 1) + "
                                           "coalesce(ID_USUARIO_PC_MINIMO, 1) + coalesce(ID_USUARIO_PC_MAXIMO, 1) + "
                                           "coalesce(ID_USUARIO_PC_ATACADO, 1) + coalesce(ID_USUARIO_PC_VAREJO, 1) + "
                                           "coalesce(ID_USUARIO_PC_BASE, 1)")
                            + onde),
                  QStringLiteral("6"));
        const auto alteracoes = products::AlteracoesPrecos(dm->IBQ_Produto);
        // Stops before the loop, which indexes seven entries directly.
        ASSERT_EQ(alteracoes.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            const bool este = i == c.painel;
            // The price that changed shows (110 - 100) / 100; the others have no previous value
            // and show 0.
            EXPECT_EQ(alteracoes[size_t(i)].percentual, este ? dec("10") : Decimal()) << i;
            EXPECT_EQ(alteracoes[size_t(i)].usuario, este ? QStringLiteral("ADMINISTRADOR") : QString()) << i;
            // Only the length is checked, because the text depends on when the save happened; an
            // unmarked price has none.
            EXPECT_EQ(alteracoes[size_t(i)].dataHora.size(), este ? 16 : 0) << i;
        }
        EXPECT_EQ(alteracoes[size_t(c.painel)].coluna, QLatin1String(c.preco));
    }
}

// "Manter o preço de custo atual": the cost that went from 8 to 10 becomes
// its own previous value, refreshed with user and time; its change shows 0.
TEST_F(PrecosProduto, ManterCustoAtualConfirmaOCusto)
{
    vaiPara(3);
    // Entry 1 is the cost: (10 - 8) / 8 gives 25.
    EXPECT_EQ(products::AlteracoesPrecos(dm->IBQ_Produto)[1].percentual, dec("25"));
    // This only prepares the change and leaves the product in edit; nothing is stored until salva
    // below.
    ASSERT_TRUE(products::ManterPrecoCustoAtual(dm->IBQ_Produto));
    EXPECT_EQ(dm->IBQ_Produto.state(), DataSetState::Edit);
    ASSERT_TRUE(salva());
    // The cost stays at 10, so an ordinary comparison of old and new would mark nothing; user and
    // time must be written all the same. A time within the last minute counts as just now.
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select VL_CUSTO_ANT || '|' || VL_CUSTO || '|' || ID_USUARIO_PC_CUSTO || '|' || "
                                                 "iif(DH_PRECO_CUSTO > dateadd(-1 minute to current_timestamp), 'agora', 'antes') "
                                                 "from CAD_PRODUTO where ID_PRODUTO = 3")),
              QStringLiteral("10.0000|10.0000|0|agora"));
    const auto alteracoes = products::AlteracoesPrecos(dm->IBQ_Produto);
    // The previous cost is now 10 as well, so the change is 0 while the user who confirmed it is
    // still shown.
    EXPECT_EQ(alteracoes[1].percentual, Decimal());
    EXPECT_EQ(alteracoes[1].usuario, QStringLiteral("ADMINISTRADOR"));
}

// A new cost of a product without retail price re-prices its rows by the
// base price with discount 0 instead of failing on a division by zero.
TEST_F(PrecosProduto, CustoComVarejoZeroZeraODesconto)
{
    vaiPara(2);
    dm->IBQ_Produto.edit();
    // The cost is what sets off the re-pricing; base 8 and retail 0 stay as seeded.
    poe("VL_CUSTO", "6");
    ASSERT_TRUE(salva());
    // Row 3 had price 9.5 and discount 5. Its markup of 1.25 on base 8 gives 10, and the discount,
    // which would be divided by retail 0, becomes 0.
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select PC_VENDA || '/' || PO_DESCONTO from CAD_PRODUTO_PRECO_QTD "
                                                 "where ID_PRODUTO_PRECO_QTD = 3")),
              QStringLiteral("10.0000/0.00"));
}

// The recalculations of a price by quantity with the worked figures: retail
// 100 and base 40, then without retail and without base price.
TEST_F(PrecosProduto, PrecoPorQuantidadeRecalcula)
{
    // Says which of the three fields was typed, and so which recalculation runs to fill in the
    // other two.
    enum Campo { Preco, Desconto, Markup };
    struct Caso {
        const char* nome;
        const char* varejo;
        const char* base;
        Campo campo;
        // Price and discount are handed over as decimals and the markup as a double, matching how
        // each field is read back.
        QVariant digitado;
        const char* preco;
        const char* desconto;
        double markup;
    };
    // With retail 100 and base 40, price 90 gives discount 10 and markup 90 / 40 = 2.25; discount
    // 15 gives 85 and 2.125; markup 2 gives 80 and discount 20. Where the divisor is 0 the result
    // is 0, and a price that falls to 0 against retail 100 is a discount of 100.
    const Caso casos[] = {
        {"price 90", "100", "40", Preco, QVariant::fromValue(dec("90")), "90", "10", 2.25},
        {"discount 15", "100", "40", Desconto, QVariant::fromValue(dec("15")), "85", "15", 2.125},
        {"markup 2", "100", "40", Markup, 2.0, "80", "20", 2.0},
        {"price 70 over base 30: markup to six decimals", "100", "30", Preco, QVariant::fromValue(dec("70")), "70", "30", 2.333333},
        {"no retail: discount 0", "0", "40", Preco, QVariant::fromValue(dec("90")), "90", "0", 2.25},
        {"no retail: a discount gives price 0", "0", "40", Desconto, QVariant::fromValue(dec("15")), "0", "15", 0.0},
        {"no base: markup 0", "100", "0", Preco, QVariant::fromValue(dec("90")), "90", "10", 0.0},
        {"no base: a markup gives price 0", "100", "0", Markup, 2.0, "0", "100", 2.0},
    };
    auto& ds = dm->IBQ_ProdutoPrecoQtd;
    ds.open();
    // Two decimals, used for the discount when it is derived; the recalculation by discount takes
    // no mask because there the discount is the input.
    const QString mascara = QStringLiteral("###,##0.00");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh row for each case, so no figure is left over from the one before.
        ds.insert();
        const Decimal pv = dec(c.varejo), pb = dec(c.base);
        // The recalculation is called explicitly after the typed field is set, because it reads
        // that field from the current row.
        switch (c.campo) {
        case Preco:
            ds.setFieldValue(QStringLiteral("PC_VENDA"), c.digitado);
            products::RecalculaPorPreco(ds, pv, pb, mascara);
            break;
        case Desconto:
            ds.setFieldValue(QStringLiteral("PO_DESCONTO"), c.digitado);
            products::RecalculaPorDesconto(ds, pv, pb);
            break;
        case Markup:
            ds.setFieldValue(QStringLiteral("VL_MARKUP"), c.digitado);
            products::RecalculaPorMarkup(ds, pv, pb, mascara);
            break;
        }
        EXPECT_EQ(ds.fieldByName(QStringLiteral("PC_VENDA")).asDecimal(), dec(c.preco));
        EXPECT_EQ(ds.fieldByName(QStringLiteral("PO_DESCONTO")).asDecimal(), dec(c.desconto));
        // The comparison allows only the last few bits of a double to differ, so 70 / 30 passes
        // only when rounded to 2.333333.
        EXPECT_DOUBLE_EQ(ds.fieldByName(QStringLiteral("VL_MARKUP")).asDouble(), c.markup);
        // The row was there only to hold the figures and is never saved.
        ds.cancel();
    }
}

// A saved row takes its key from the generator (above the stored ones) and
// is committed; a refused one writes nothing; a delete and the clean-up of
// empty rows commit at once.
TEST_F(PrecosProduto, GravaExcluiELimpaPrecosPorQuantidade)
{
    auto& ds = dm->IBQ_ProdutoPrecoQtd;
    ds.open();
    // Chooses the product before the insert, which takes its ID_PRODUTO from the current product
    // row.
    vaiPara(1);
    ds.insert();
    // Product and shop flag are filled in by the insert itself, before anything is typed.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 1);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ST_LOJA_VIRTUAL")).asString(), QStringLiteral("N"));
    ds.setFieldValue(QStringLiteral("QT_MINIMA"), 100);
    ds.setFieldValue(QStringLiteral("PC_VENDA"), QVariant::fromValue(dec("8.5")));
    products::SalvaPrecoQuantidade(*dm);
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    // Read after the save, when the row has its key. The seeded rows use 1 to 3, so a generator
    // that started lower would collide with them.
    const int chave = ds.fieldByName(QStringLiteral("ID_PRODUTO_PRECO_QTD")).asInteger();
    EXPECT_GT(chave, 3);
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select ID_PRODUTO || '|' || QT_MINIMA || '|' || PC_VENDA || '|' || ST_LOJA_VIRTUAL "
                                                 "from CAD_PRODUTO_PRECO_QTD where ID_PRODUTO_PRECO_QTD = %1")
                                      .arg(chave)),
              QStringLiteral("1|100|8.5000|N"));

    // A row without its product is refused by the database: nothing stays.
    ds.insert();
    // Overwrites the product that the insert had just filled in, to make the database refuse the
    // row.
    ds.setFieldValue(QStringLiteral("ID_PRODUTO"), QVariant());
    ds.setFieldValue(QStringLiteral("QT_MINIMA"), 7);
    // Accepts any exception type, since what matters is that the save does not pass silently.
    EXPECT_ANY_THROW(products::SalvaPrecoQuantidade(*dm));
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select count(*) from CAD_PRODUTO_PRECO_QTD where QT_MINIMA = 7")),
              QStringLiteral("0"));
    // The refusal may leave the insert open or already posted to the cache. Both are undone, or
    // the refused row would be sent again with the next save.
    if (ds.state() != DataSetState::Browse)
        ds.cancel();
    ds.cancelUpdates();

    // Works by key and not on the dataset, so the row shown there may be out of date until the
    // list is reopened.
    products::ExcluiPrecoQuantidade(chave);
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select count(*) from CAD_PRODUTO_PRECO_QTD where ID_PRODUTO_PRECO_QTD = %1").arg(chave)),
              QStringLiteral("0"));

    // Rows 50 to 52 have neither quantity nor price. Row 51 shows that the shop flag alone does
    // not make a row worth keeping, and row 52 belongs to another product.
    sql(QStringLiteral("insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO) values (50, 1)"));
    sql(QStringLiteral("insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, ST_LOJA_VIRTUAL) values (51, 1, 'S')"));
    sql(QStringLiteral("insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO) values (52, 2)"));
    // Removes 50 and 51. Rows 1 and 2 of the same product have figures and stay, and so does 52,
    // as the clean-up is limited to the product given.
    EXPECT_EQ(products::RemovePrecosQuantidadeVazios(1), 2);
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select list(ID_PRODUTO_PRECO_QTD, ';') from (select ID_PRODUTO_PRECO_QTD from "
                                                 "CAD_PRODUTO_PRECO_QTD order by 1)")),
              QStringLiteral("1;2;3;52"));
    // A key given by hand moves the generator past it.
    ds.close();
    // Reopened so that the dataset drops its old rows and reads the ones inserted and deleted by
    // SQL.
    ds.open();
    ds.insert();
    // A minimum quantity is enough for this save; the product is again taken from the current row,
    // still product 1.
    ds.setFieldValue(QStringLiteral("QT_MINIMA"), 3);
    products::SalvaPrecoQuantidade(*dm);
    // Key 52 was written by plain SQL and did not come from the generator, so the new key has to
    // take the stored maximum into account.
    EXPECT_GT(ds.fieldByName(QStringLiteral("ID_PRODUTO_PRECO_QTD")).asInteger(), 52);
}

}  // namespace
