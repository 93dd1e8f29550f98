/*
 * Checks how a product's cost and prices are worked out, first as a pure calculation and then on
 * database rows. The Custeio tests pass figures to CalculaCusteio and compare each stage exactly,
 * as decimals. The Composicao tests put component, supply and service lines under product 500 and
 * check the totals, shares, renumbering, stored prices and duplicate checks. SetUp rebuilds those
 * products for each test, and TearDown rolls back what is still uncommitted.
 */
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "products/UnPrecificacaoProduto.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Decimal;
using products::Custeio;
using products::EntradaCusteio;
using products::ListaComposicao;

namespace {

// Builds the decimal from its text, so a value like 1.005 or 66.6667 is exact and can be compared
// for equality without a tolerance.
Decimal dc(const char* s) { return Decimal::fromSql(QString::fromLatin1(s)); }

// --- the stages, as a pure function -------------------------------------------------------------

struct CasoCusteio {
    const char* nome;
    EntradaCusteio e;
    // From here on come the expected results, kept as decimal texts that the test turns into
    // numbers with dc.
    const char* markup;
    const char* calculado;
    const char* margemCalculado;
    const char* porcentagemCalculado;
    const char* novoVarejo;
    const char* novoAtacado;
    const char* reajusteBase;
    bool atualizaVarejo;
    bool atualizaAtacado;
};

// Fills one input for the calculation. Only the first tax and the first other cost are set; the
// remaining entries keep their defaults. The three current prices may be omitted and then count as
// "0".
EntradaCusteio entradaCusteioTeste(const char* c1, const char* imposto, const char* outros, const char* fixo, const char* margem,
                       const char* margemAtacado, const char* base = "0", const char* atacado = "0",
                       const char* varejo = "0")
{
    EntradaCusteio e;
    e.componentes = dc(c1);
    // Percentages go in as whole numbers: "10" stands for 10 %.
    e.impostos[0] = dc(imposto);
    e.outrosCustos[0] = dc(outros);
    e.custoFixo = dc(fixo);
    e.margem = dc(margem);
    e.margemAtacado = dc(margemAtacado);
    e.precoBase = dc(base);
    e.atacado = dc(atacado);
    e.varejo = dc(varejo);
    return e;
}

TEST(Custeio, EstagiosDePrecoPorCaso)
{
    // Wholesale uses the same costs with its own margin. In the first case 10 + 5 + 5 + 20 = 40,
    // so the price is 40 / 0.60 = 66.6667. In the last, retail adds up to 50 + 20 + 10 + 20 = 100
    // and leaves nothing to divide by, while wholesale adds up to 90 and gives 40 / 0.10 = 400.
    // With the retail price at 0, the margin shown there is the bare cost, -40.
    const CasoCusteio casos[] = {
        // 10 + 5 + 5 + 30 = 50: markup 2; cost 40 gives 80, margin 80 - 16 - 40 = 24 (30 %).
        {"exemplo", entradaCusteioTeste("40", "10", "5", "5", "30", "20", "40", "60", "70"), "2", "80", "24", "30", "80", "66.6667",
         "0", true, true},
        // Nothing composed: price 0, its percentage 0, the base price falls by 100 %.
        {"sem composicao", entradaCusteioTeste("0", "10", "5", "5", "30", "20", "10"), "0", "0", "0", "0", "0", "0", "-100", false,
         false},
        // Retail percentages reach 100: no markup and no new retail price; wholesale still has one.
        {"percentuais 100", entradaCusteioTeste("40", "50", "20", "10", "20", "10"), "0", "0", "-40", "0", "0", "400", "0", false,
         true},
    };
    for (const CasoCusteio& c : casos) {
        // Adds the case's name to a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.nome);
        const Custeio r = products::CalculaCusteio(c.e);
        EXPECT_EQ(r.markup, dc(c.markup));
        EXPECT_EQ(r.calculado.preco, dc(c.calculado));
        EXPECT_EQ(r.calculado.margem, dc(c.margemCalculado));
        EXPECT_EQ(r.calculado.porcentagem, dc(c.porcentagemCalculado));
        EXPECT_EQ(r.novoVarejo, dc(c.novoVarejo));
        EXPECT_EQ(r.novoAtacado, dc(c.novoAtacado));
        EXPECT_EQ(r.reajusteBase, dc(c.reajusteBase));
        EXPECT_EQ(r.atualizaVarejo, c.atualizaVarejo);
        EXPECT_EQ(r.atualizaAtacado, c.atualizaAtacado);
    }
}

// The adjustment is a percentage of the current price, so a current price of 0 is replaced by 1 to
// keep the division possible.
TEST(Custeio, PrecoAtualZeroContaComoUm)
{
    const Custeio r = products::CalculaCusteio(entradaCusteioTeste("40", "10", "5", "5", "30", "20"));
    EXPECT_EQ(r.atacadoAtual, Decimal(1));
    EXPECT_EQ(r.varejoAtual, Decimal(1));
    EXPECT_EQ(r.novoAtacado, dc("66.6667"));
    EXPECT_EQ(r.reajusteAtacado, dc("6566.67"));  // (66.6667 - 1) / 1 x 100
    EXPECT_EQ(r.reajusteVarejo, dc("7900"));       // truncated 79.00 / 1 x 100
    // The caption uses a decimal comma and two places, so 66.6667 is shown as 66,67.
    EXPECT_EQ(products::LegendaVariacao(Decimal(1), dc("66.6667")), QStringLiteral("de 1,00 para 66,67"));
}

// --- on the database ----------------------------------------------------------------------------

// Product 500 composed of 501 (base price 1.005, net weight 2) and 502
// (base price 4, no weight), consuming 503, with services 510 (value 3).
class Composicao : public testsupport::DatabaseSuite {
protected:
    // The composition lines are deleted before the products they refer to, and the service before
    // its group. Product 500 starts with base price 5 and cost 9, which the price test relies on.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        platform::ui::Script::install();
        shared::setLogUserSource([] { return 7; });
        // Some steps commit: each test starts from the same rows.
        testsupport::execute({
            QStringLiteral("delete from TAB_PRODUTO_MATERIA_PRIMA"),
            QStringLiteral("delete from TAB_PRODUTO_INSUMO"),
            QStringLiteral("delete from TAB_PRODUTO_MAO_OBRA"),
            QStringLiteral("delete from TAB_SERVICO where ID_SERVICO = 510"),
            QStringLiteral("delete from TAB_GRUPO_SERVICO where ID_GRUPO_SERVICO = 90"),
            QStringLiteral("delete from CAD_PRODUTO where ID_PRODUTO between 500 and 503"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE,"
                           " VL_PRECO_BASE, VL_CUSTO) values (500, 'Mesa', 'M500', 'M500', 'UN', 5, 9)"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE,"
                           " VL_PRECO_BASE, PESO_LIQUIDO) values (501, 'Tampo', 'T501', 'T501', 'UN', 1.005, 2)"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE,"
                           " VL_PRECO_BASE) values (502, 'Pé', 'P502', 'P502', 'UN', 4)"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE,"
                           " VL_PRECO_BASE) values (503, 'Cola', 'C503', 'C503', 'UN', 2)"),
        });
    }
    // The rollback drops the lines a test inserted without committing, before the base suite
    // closes down.
    void TearDown() override
    {
        shared::setLogUserSource({});
        platform::ui::Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    // Inserts one composition line for product 500 into any of the three lists, whose tables
    // differ in their key, member and quantity columns. The call to arg with four texts fills %1
    // to %4 together; each later call fills the lowest number left, so their order must follow the
    // VALUES list: id, member, quantity, item. The quantity is pasted in as it is and needs a
    // decimal point.
    static void linha(const char* tabela, const char* chave, const char* membro, const char* qt, int id, int item,
                      int produtoMembro, const char* quantidade)
    {
        testsupport::execute({QStringLiteral("insert into %1 (%2, ID_PRODUTO, %3, %4, NO_ITEM) values (%5, 500, %6, %7, %8)")
                                  .arg(QLatin1String(tabela), QLatin1String(chave), QLatin1String(membro), QLatin1String(qt))
                                  .arg(id)
                                  .arg(produtoMembro)
                                  .arg(QLatin1String(quantidade))
                                  .arg(item)});
    }
    // Shortcut for the component list; the other lists are filled through linha directly.
    static void componente(int id, int item, int membro, const char* qt)
    {
        linha("TAB_PRODUTO_MATERIA_PRIMA", "ID_PRODUTO_MATERIA_PRIMA", "ID_MATERIA_PRIMA", "QT_UTILIZADA", id, item, membro, qt);
    }
    static QString le(const QString& sql) { return testsupport::readValue(sql); }
    platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
};

// Each line is rounded to two places before it is added to the total, but its share is computed
// from the unrounded value.
TEST_F(Composicao, LinhaArredondadaNoTotalESuasParticipacoes)
{
    componente(9001, 1, 501, "2.5");  // 2.5 x 1.005 = 2.5125, counted 2.51
    componente(9002, 2, 502, "1");    // 4, no weight
    linha("TAB_PRODUTO_INSUMO", "ID_PRODUTO_INSUMO", "ID_INSUMO", "QT_UTILIZADO", 9101, 1, 503, "1.5");  // 3
    const products::TotaisComposicao t = products::LeTotaisComposicao(tr(), 500);
    // 2.51 + 4 = 6.51.
    EXPECT_EQ(t.componentes, dc("6.51"));
    EXPECT_EQ(t.insumos, dc("3"));
    // A list without lines adds up to zero rather than to null.
    EXPECT_EQ(t.servicos, Decimal());
    // Only 501 has a weight: 2.5 x 2 = 5. The missing weight of 502 counts as zero and doesn't
    // spoil the sum.
    EXPECT_EQ(t.pesoComponentes, dc("5"));
    products::GravaParticipacoes(tr(), 500, t);
    // Shares of the unrounded line total in the rounded whole (9.51).
    EXPECT_EQ(le(QStringLiteral("select PO_MATERIA_PRIMA || '' from TAB_PRODUTO_MATERIA_PRIMA where ID_PRODUTO_MATERIA_PRIMA = 9001")),
              QStringLiteral("26.4196"));
    EXPECT_EQ(le(QStringLiteral("select PO_PESO || '' from TAB_PRODUTO_MATERIA_PRIMA where ID_PRODUTO_MATERIA_PRIMA = 9001")),
              QStringLiteral("100.0000"));
    EXPECT_EQ(le(QStringLiteral("select PO_PESO || '' from TAB_PRODUTO_MATERIA_PRIMA where ID_PRODUTO_MATERIA_PRIMA = 9002")),
              QStringLiteral("0.0000"));
}

// Removes the second of four lines from each list. Components and supplies close the gap in their
// item numbers; services keep theirs.
TEST_F(Composicao, ExcluirRenumeraComponentesEInsumosMasNaoServicos)
{
    for (int i = 1; i <= 4; ++i) {
        componente(9000 + i, i, 501, "1");
        linha("TAB_PRODUTO_INSUMO", "ID_PRODUTO_INSUMO", "ID_INSUMO", "QT_UTILIZADO", 9100 + i, i, 503, "1");
    }
    // The service has to exist before the lines that name it, and its group before the service.
    testsupport::execute({QStringLiteral("insert into TAB_GRUPO_SERVICO (ID_GRUPO_SERVICO, NM_GRUPO_SERVICO) values (90, 'G')"),
                          QStringLiteral("insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF,"
                                         " ID_GRUPO_SERVICO, DS_UNIDADE, VL_SERVICO) values (510, 'S1', 'Montagem', 'M', 90,"
                                         " 'HR', 3)")});
    for (int i = 1; i <= 4; ++i)
        linha("TAB_PRODUTO_MAO_OBRA", "ID_PRODUTO_MAO_OBRA", "ID_SERVICO", "QT_UTILIZADO", 9200 + i, i, 510, "1");
    products::ExcluiLinhaComposicao(tr(), ListaComposicao::Componentes, 500, 9002);
    products::ExcluiLinhaComposicao(tr(), ListaComposicao::Insumos, 500, 9102);
    products::ExcluiLinhaComposicao(tr(), ListaComposicao::Servicos, 500, 9202);
    // Returns the lines as "key:item" pairs in key order, so one comparison shows both which lines
    // remain and how they are numbered.
    auto numeros = [](const char* tabela, const char* chave) {
        return testsupport::readValue(
            QStringLiteral("select list(%2 || ':' || NO_ITEM) from (select %2, NO_ITEM from %1 where ID_PRODUTO = 500"
                           " order by %2)")
                .arg(QLatin1String(tabela), QLatin1String(chave)));
    };
    EXPECT_EQ(numeros("TAB_PRODUTO_MATERIA_PRIMA", "ID_PRODUTO_MATERIA_PRIMA"), QStringLiteral("9001:1,9003:2,9004:3"));
    EXPECT_EQ(numeros("TAB_PRODUTO_INSUMO", "ID_PRODUTO_INSUMO"), QStringLiteral("9101:1,9103:2,9104:3"));
    // Numbers 3 and 4 are unchanged, so item 2 stays free.
    EXPECT_EQ(numeros("TAB_PRODUTO_MAO_OBRA", "ID_PRODUTO_MAO_OBRA"), QStringLiteral("9201:1,9203:3,9204:4"));
}

TEST_F(Composicao, AtualizarPrecoBaseGravaOPrecoBaseComAnteriorEUsuario)
{
    // The former 5 goes to VL_PRECO_BASE_ANT and user 7 comes from the log's user source set in
    // SetUp. VL_CUSTO must remain 9, as only the base price is written. The time comes from the
    // running clock, so the query checks just that it was filled in.
    products::GravaPrecoCusteio(500, products::PrecoAtualizado::Base, dc("6.51"));
    EXPECT_EQ(le(QStringLiteral("select VL_PRECO_BASE || '/' || VL_PRECO_BASE_ANT || '/' || ID_USUARIO_PC_BASE || '/'"
                                " || VL_CUSTO || '/' || iif(DH_PRECO_BASE is null, 'sem', 'com') from CAD_PRODUTO"
                                " where ID_PRODUTO = 500")),
              QStringLiteral("6.5100/5.0000/7/9.0000/com"));
    // Product 500 had no retail price, so coalesce lets a null former price compare as 0.
    products::GravaPrecoCusteio(500, products::PrecoAtualizado::Varejo, dc("12.5"));
    EXPECT_EQ(le(QStringLiteral("select VL_VENDA || '/' || coalesce(VL_VENDA_ANT, 0) || '/' || ID_USUARIO_PC_VAREJO"
                                " from CAD_PRODUTO where ID_PRODUTO = 500")),
              QStringLiteral("12.5000/0.0000/7"));
}

TEST_F(Composicao, NumeroRepetidoRecusadoEMembroRepetidoSoAvisa)
{
    componente(9001, 1, 501, "1");
    EXPECT_TRUE(products::NumeroItemRepetido(tr(), ListaComposicao::Componentes, 500, 1, 0));
    EXPECT_FALSE(products::NumeroItemRepetido(tr(), ListaComposicao::Componentes, 500, 1, 9001));
    EXPECT_TRUE(products::MembroRepetido(tr(), ListaComposicao::Componentes, 500, 501, 0));
    // Each list is searched on its own: product 501 is a component here, which doesn't make it a
    // repeated supply.
    EXPECT_FALSE(products::MembroRepetido(tr(), ListaComposicao::Insumos, 500, 501, 0));
    // With item 1 in use, the next number offered is 2.
    EXPECT_EQ(products::Fc_NrItemLista(ListaComposicao::Componentes, 500), 2);
}

}  // namespace
