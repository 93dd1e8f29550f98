#include "EstoqueFixture.h"

#include "platform/db/Sql.h"
#include "stock/UnFuncoesEstoque.h"
#include "stock/UnPlanilhaPosicaoEstoque.h"
#include "stock/UnPosicaoEstoque.h"

#include <gtest/gtest.h>

using namespace estoque;
using stock::LinhaPosicaoEstoque;
using stock::ParametrosPosicaoEstoque;
using stock::PrecoCusto;
using stock::PrecoVenda;
using stock::SituacaoEstoque;

namespace {

const QDate kDiaPosicao(2025, 6, 30);

// Companies 901 and 902. Products: 971 "Arruela" 5 in 901 at 2,00 and 3 in
// 902 at 4,00 (location "A%1"); 972 "Bucha" 2 in and 2 out (stock 0,
// location "AB"); 973 "Cola" 4 out (stock -4); 974 "Disco" 6 in at cost 0;
// 975 "Esponja" never stocked (no daily row at all).
class PosicaoEstoqueSuite : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        limpa();
        for (const char* s : {
                 "delete from CAD_PRODUTO where ID_PRODUTO between 971 and 975",
                 "delete from CAD_PESSOA where ID_PESSOA in (901, 902)",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (901, 'Beta', 'Beta', 'S')",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (902, 'Alfa', 'Alfa', 'S')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_LOCAL, VL_COMPRA, VL_VENDA)"
                 " values (971, 'P1', 'Arruela', 'UN', 'A%1', 1.5, 5)",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_LOCAL, VL_COMPRA, VL_VENDA)"
                 " values (972, 'P2', 'Bucha', 'UN', 'AB', 1, 2)",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_COMPRA, VL_VENDA)"
                 " values (973, 'P3', 'Cola', 'UN', 7, 9)",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_COMPRA, VL_VENDA)"
                 " values (974, 'P4', 'Disco', 'UN', 1, 3)",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_COMPRA, VL_VENDA)"
                 " values (975, 'P5', 'Esponja', 'UN', 2, 4)",
             })
            sql(QString::fromUtf8(s));
        int n = 9700;
        const auto mov = [&n](int empresa, int tipo, int produto, const char* qt, const char* custo) {
            ++n;
            operacao(n, empresa, tipo, QDate(2025, 1, 10));
            linha(n, n, produto, qt, custo);
        };
        mov(901, 1, 971, "5", "10");
        mov(902, 1, 971, "3", "12");
        mov(901, 1, 972, "2", "2");
        mov(901, 2, 972, "2", "0");
        mov(901, 2, 973, "4", "0");
        mov(901, 1, 974, "6", "0");
        commit();
        stock::RecalculaEstoqueCustoMedio(0, kDiaPosicao);
    }

    // Product by product (the procedure) or in one pass over the daily
    // rows: the same figures.
    static QList<LinhaPosicaoEstoque> posicao(const ParametrosPosicaoEstoque& p, int limite = 300)
    {
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        QList<LinhaPosicaoEstoque> l;
        for (const LinhaPosicaoEstoque& x : stock::PosicaoEstoque(p, tr, limite))
            if (x.idProduto >= 971 && x.idProduto <= 975)
                l << x;
        return l;
    }
    static ParametrosPosicaoEstoque base()
    {
        ParametrosPosicaoEstoque p;
        p.data = kDiaPosicao;
        return p;
    }
    // product:stock|unit cost|cost total|unit sale|sale total|margin
    static QString f(platform::Decimal d) { return d.toBrazilian(2, false); }
    static QStringList resumo(const QList<LinhaPosicaoEstoque>& l)
    {
        QStringList s;
        for (const LinhaPosicaoEstoque& x : l)
            s << QStringLiteral("%1:%2|%3|%4|%5|%6|%7")
                     .arg(x.idProduto)
                     .arg(f(x.estoque), f(x.custoUnit), f(x.custoTotal), f(x.vendaUnit), f(x.vendaTotal), f(x.lucro));
        return s;
    }
};

TEST_F(PosicaoEstoqueSuite, SituationsCompaniesAndPricesAgainstTheProcedures)
{
    struct Caso {
        const char* nome;
        int empresa;
        SituacaoEstoque situacao;
        PrecoCusto custo;
        PrecoVenda venda;
        QStringList esperado;
    };
    const Caso casos[] = {
        // All companies: 8 at (10 + 12) / 8 = 2.75 a unit.
        {"all companies, average cost", 0, SituacaoEstoque::ComEstoque, PrecoCusto::CustoMedio, PrecoVenda::Varejo,
         {"971:8,00|2,75|22,00|5,00|40,00|81,82", "973:-4,00|0,00|0,00|9,00|0,00|0,00",
          "974:6,00|0,00|0,00|3,00|18,00|0,00"}},
        {"one company", 901, SituacaoEstoque::Positivo, PrecoCusto::CustoMedio, PrecoVenda::Varejo,
         {"971:5,00|2,00|10,00|5,00|25,00|150,00", "974:6,00|0,00|0,00|3,00|18,00|0,00"}},
        // Stock 0 only under "Todos"; a negative stock totals 0, its unit prices print.
        {"all", 0, SituacaoEstoque::Todos, PrecoCusto::Compra, PrecoVenda::Varejo,
         {"971:8,00|1,50|12,00|5,00|40,00|233,33", "972:0,00|1,00|0,00|2,00|0,00|0,00",
          "973:-4,00|7,00|0,00|9,00|0,00|0,00", "974:6,00|1,00|6,00|3,00|18,00|200,00",
          "975:0,00|2,00|0,00|4,00|0,00|0,00"}},
        // Negative stocks under "Sem Estoque", with what they lack, and a
        // product never stocked.
        {"without stock", 0, SituacaoEstoque::SemEstoque, PrecoCusto::Compra, PrecoVenda::Nenhum,
         {"973:-4,00|7,00|0,00|0,00|0,00|0,00", "975:0,00|2,00|0,00|0,00|0,00|0,00"}},
        {"without stock in one company", 902, SituacaoEstoque::SemEstoque, PrecoCusto::Nenhum, PrecoVenda::Nenhum,
         {"972:0,00|0,00|0,00|0,00|0,00|0,00", "973:0,00|0,00|0,00|0,00|0,00|0,00", "974:0,00|0,00|0,00|0,00|0,00|0,00",
          "975:0,00|0,00|0,00|0,00|0,00|0,00"}},
        {"negative", 0, SituacaoEstoque::Negativo, PrecoCusto::Nenhum, PrecoVenda::Varejo,
         {"973:-4,00|0,00|0,00|9,00|0,00|0,00"}},
        // A price table chosen without a table: 0.
        {"price table without table", 0, SituacaoEstoque::Positivo, PrecoCusto::Compra, PrecoVenda::TabelaPreco,
         {"971:8,00|1,50|12,00|0,00|0,00|0,00", "974:6,00|1,00|6,00|0,00|0,00|0,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ParametrosPosicaoEstoque p = base();
        p.empresa = c.empresa;
        p.situacao = c.situacao;
        p.custo = c.custo;
        p.venda = c.venda;
        EXPECT_EQ(resumo(posicao(p)), c.esperado);
        EXPECT_EQ(resumo(posicao(p, 0)), c.esperado);
        // The stock agrees with the position procedure.
        if (c.situacao == SituacaoEstoque::Todos) {
            for (const LinhaPosicaoEstoque& l : posicao(p))
                EXPECT_EQ(l.estoque, stock::RetornaEstoqueProduto(c.empresa, l.idProduto, 4, kDiaPosicao));
        }
    }
}

TEST_F(PosicaoEstoqueSuite, TheLocationIsAStartNotAPattern)
{
    ParametrosPosicaoEstoque p = base();
    p.situacao = SituacaoEstoque::Todos;
    for (const auto& [local, esperado] : std::vector<std::pair<QString, QStringList>>{
             {QStringLiteral("A%"), {QStringLiteral("971")}},
             {QStringLiteral("a"), {QStringLiteral("971"), QStringLiteral("972")}},
             {QStringLiteral("_B"), {}},
         }) {
        SCOPED_TRACE(local.toStdString());
        p.local = local;
        QStringList ids;
        for (const LinhaPosicaoEstoque& l : posicao(p))
            ids << QString::number(l.idProduto);
        EXPECT_EQ(ids, esperado);
    }
}

TEST_F(PosicaoEstoqueSuite, TotalsCountOnlyPositiveStock)
{
    ParametrosPosicaoEstoque p = base();
    p.situacao = SituacaoEstoque::Todos;
    p.custo = PrecoCusto::Compra;
    stock::TotaisPosicaoEstoque t;
    for (const LinhaPosicaoEstoque& l : posicao(p))
        t.soma(l);
    EXPECT_EQ(f(t.estoque), "14,00");
    EXPECT_EQ(f(t.custo), "18,00");
    EXPECT_EQ(f(t.venda), "58,00");
    EXPECT_EQ(f(t.lucro()), "222,22");

    // A product with no sale price, or no cost, keeps its totals in the
    // cost and sale sums but stays out of the margin.
    LinhaPosicaoEstoque semVenda;
    semVenda.estoque = platform::Decimal::fromInt64(2);
    semVenda.custoTotal = platform::Decimal::fromInt64(100);
    LinhaPosicaoEstoque semCusto;
    semCusto.estoque = platform::Decimal::fromInt64(1);
    semCusto.vendaTotal = platform::Decimal::fromInt64(40);
    t.soma(semVenda);
    t.soma(semCusto);
    EXPECT_EQ(f(t.custo), "118,00");
    EXPECT_EQ(f(t.venda), "98,00");
    EXPECT_EQ(f(t.lucro()), "222,22");
}

TEST(PlanilhaPosicaoEstoque, TheAverageCostDividesTheValueByTheQuantityEvenWhenTheStockIsNegative)
{
    struct Caso {
        const char* nome;
        const char* estoque;
        const char* valor;
        const char* unitario;
    };
    for (const Caso& c : {Caso{"positive", "8", "22.00", "2.7500"}, Caso{"negative", "-4", "-12.00", "3.0000"},
                          Caso{"no value", "-4", "0", "0.0000"}, Caso{"no stock", "0", "5.00", "0.0000"}}) {
        SCOPED_TRACE(c.nome);
        ParametrosPosicaoEstoque p;
        p.custo = PrecoCusto::CustoMedio;
        p.venda = PrecoVenda::Nenhum;
        LinhaPosicaoEstoque l;
        l.idProduto = 1;
        l.estoque = *platform::Decimal::parseSql(QLatin1String(c.estoque));
        l.custoMedio = *platform::Decimal::parseSql(QLatin1String(c.valor));
        const platform::workbook::SheetPlan s =
            stock::PlanilhaPosicaoEstoque(p, {l}, {}, QStringLiteral("#,##0.000"), QStringLiteral("#,##0.0000"));
        const platform::workbook::PlannedCell* unitario = s.at(2, 21);  // U: "Custo Unit."
        ASSERT_NE(unitario, nullptr);
        EXPECT_EQ(unitario->number, *platform::Decimal::parseSql(QLatin1String(c.unitario)));
    }
}

}  // namespace
