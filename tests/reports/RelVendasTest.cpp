#include "platform/db/Sql.h"
#include "reports/UnRelVendas.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "VendasFixture.h"

#include <gtest/gtest.h>

using testsupport::dec;
namespace vds = reports::vendas;

namespace rel_vendas {

class RelVendasBanco : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute(testvendas::FixtureVendas());
        shared::mainConnection().IBTransaction.commit();
    }

protected:
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    static vds::FiltroVendas marco()
    {
        vds::FiltroVendas f;
        f.inicial = QDate(2026, 3, 1);
        f.final = QDate(2026, 3, 31);
        f.codusuario = 77;
        return f;
    }
    // "group|name|quantity|value|sales" per row.
    static QStringList linhas(vds::AgrupamentoVendas a, const vds::FiltroVendas& f)
    {
        QStringList r;
        for (const vds::LinhaVendas& l : vds::LeResumoVendas(tr(), a, f))
            r << QStringLiteral("%1|%2|%3|%4|%5").arg(l.grupo, l.nome, l.quantidade.toSql(), l.valor.toSql()).arg(l.vendas);
        return r;
    }
};

TEST_F(RelVendasBanco, TotalsPerGroup)
{
    using A = vds::AgrupamentoVendas;
    struct Caso {
        const char* nome;
        A agrupamento;
        std::function<void(vds::FiltroVendas&)> ajuste;
        QStringList esperado;
    } casos[] = {
        // Customers without region (3 and 4) form one group.
        {"regiao", A::Regiao, [](auto&) {},
         {"|MILHO A|1|50|1", "|OUTRO|1|20|1", "SUL|MILHO A|5|1164|4", "SUL|SERVICO|1|7|1", "SUL|SOJA B|1|36|1"}},
        {"regiao_estado_ZZ", A::Regiao, [](auto& f) { f.estado = QStringLiteral("ZZ"); },
         {"SUL|MILHO A|5|1164|4", "SUL|SERVICO|1|7|1", "SUL|SOJA B|1|36|1"}},
        {"regiao_produto", A::Regiao, [](auto& f) { f.produto = 2; }, {"SUL|SOJA B|1|36|1"}},
        // Documents without city under an empty state.
        {"estado", A::Estado, [](auto&) {},
         {"|MILHO A|1|50|1", "|OUTRO|1|20|1", "ZZ|MILHO A|5|1164|4", "ZZ|SERVICO|1|7|1", "ZZ|SOJA B|1|36|1"}},
        // Documents without plan in one group; the plan of value 0 too.
        {"plano", A::PlanoPagamento, [](auto&) {},
         {"||0|70|2", "|30 DIAS|0|1100|2", "|A VISTA|0|117|3", "|ZERO|0|0|1"}},
        // Value descending; operations without seller in one line.
        {"vendedor", A::Vendedor, [](auto& f) { f.ordem = vds::OrdemVendas::Valor; },
         {"|CAIO|0|1000|2", "|ANA|0|207|3", "|BIA|0|60|2", "||0|20|1"}},
        {"vendedor_qtde", A::Vendedor, [](auto& f) { f.ordem = vds::OrdemVendas::Quantidade; },
         {"|ANA|0|207|3", "|BIA|0|60|2", "|CAIO|0|1000|2", "||0|20|1"}},
        {"vendedor_restrito", A::Vendedor, [](auto& f) { f.vendedorRestrito = 11; }, {"|BIA|0|60|2"}},
        {"usuario_sem_tipos", A::Vendedor, [](auto& f) { f.codusuario = 78; }, {}},
        {"empresa_outra", A::Vendedor, [](auto& f) { f.empresa = 2; }, {}},
        // A group under each of its types.
        {"grupo", A::GrupoProduto, [](auto&) {},
         {"OUTROS|SOJA|1|20|1", "SEMENTES|MILHO|6|1214|5", "SEMENTES|SOJA|1|36|1", "SERVICOS|MILHO|1|7|1"}},
        // Bonus: the quantity grows (document 107), the value does not; a
        // cancelled bonus (113) does not count.
        {"grupo_bonificacao", A::GrupoProduto, [](auto& f) { f.bonificacao = true; },
         {"OUTROS|SOJA|1|20|1", "SEMENTES|MILHO|9|1214|6", "SEMENTES|SOJA|1|36|1", "SERVICOS|MILHO|1|7|1"}},
        {"grupo_vendedor", A::GrupoProduto, [](auto& f) { f.vendedor = 10; },
         {"SEMENTES|MILHO|3|154|2", "SEMENTES|SOJA|1|36|1", "SERVICOS|MILHO|1|7|1"}},
        {"grupo_estado_cliente", A::GrupoProduto, [](auto& f) { f.estado = QStringLiteral("ZZ"); },
         {"SEMENTES|MILHO|5|1164|4", "SEMENTES|SOJA|1|36|1", "SERVICOS|MILHO|1|7|1"}},
        // Quantities in base units: 6 x 10 + 1 x 5.
        {"produto_base", A::ProdutoBase, [](auto&) {}, {"|GRAO|65|1250|6"}},
        {"produto_base_grupo", A::ProdutoBase, [](auto& f) { f.grupoProduto = 902; }, {"|GRAO|5|36|1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        vds::FiltroVendas f = marco();
        c.ajuste(f);
        EXPECT_EQ(linhas(c.agrupamento, f).join(QLatin1Char(';')).toStdString(), c.esperado.join(QLatin1Char(';')).toStdString());
    }
}

TEST_F(RelVendasBanco, SummaryByProductWithProfit)
{
    vds::FiltroVendas f = marco();
    f.ordem = vds::OrdemVendas::Codigo;
    const auto r = vds::LeResumoVendas(tr(), vds::AgrupamentoVendas::Produto, f);
    ASSERT_EQ(r.size(), 4u);
    struct Caso {
        const char *codigo, *qtde, *valor, *produtos, *desconto, *custo, *comissao, *lucro, *margem;
    } casos[] = {
        // 60 of 100 carries 6.00 of the 10.00 discount; 5 % of 54.00.
        {"P1", "6", "1214", "1220", "6", "70", "2.7", "1141.3", "94.0115"},
        {"P2", "1", "36", "40", "4", "10", "1.8", "24.2", "67.2222"},
        // Products total 0: no discount.
        {"P3", "1", "7", "7", "0", "0", "0", "7", "100"},
        {"P4", "1", "20", "20", "0", "0", "0", "20", "100"},
    };
    for (size_t i = 0; i < r.size(); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(r[i].codigo, QLatin1String(c.codigo));
        EXPECT_EQ(r[i].quantidade, dec(c.qtde));
        EXPECT_EQ(r[i].valor, dec(c.valor));
        EXPECT_EQ(r[i].valorProdutos, dec(c.produtos));
        EXPECT_EQ(r[i].desconto, dec(c.desconto));
        EXPECT_EQ(r[i].custo, dec(c.custo));
        EXPECT_EQ(r[i].comissao, dec(c.comissao));
        EXPECT_EQ(r[i].lucro(), dec(c.lucro));
        EXPECT_EQ(vds::MargemVendas(r[i].lucro(), r[i].valor), dec(c.margem));
    }
    auto codigos = [&](vds::OrdemVendas o) {
        vds::FiltroVendas g = marco();
        g.ordem = o;
        QStringList r;
        for (const auto& l : vds::LeResumoVendas(tr(), vds::AgrupamentoVendas::Produto, g))
            r << l.codigo;
        return r;
    };
    EXPECT_EQ(codigos(vds::OrdemVendas::Nome), (QStringList{"P1", "P4", "P3", "P2"}));
    EXPECT_EQ(codigos(vds::OrdemVendas::Quantidade), (QStringList{"P1", "P2", "P3", "P4"}));
    EXPECT_EQ(codigos(vds::OrdemVendas::Valor), (QStringList{"P1", "P2", "P4", "P3"}));
    // Every item of the period counts for the zero-cost warning, whatever
    // its document; none in February.
    EXPECT_TRUE(vds::ExistemItensSemCusto(tr(), f.inicial, f.final));
    EXPECT_FALSE(vds::ExistemItensSemCusto(tr(), QDate(2026, 2, 1), QDate(2026, 2, 28)));
}

TEST_F(RelVendasBanco, ItemLinesByProductAndDate)
{
    vds::FiltroVendas f = marco();
    QStringList r;
    for (const vds::ItemVendido& it : vds::LeItensVendidos(tr(), f))
        r << QStringLiteral("%1 %2 %3 %4").arg(it.produto).arg(it.numero).arg(it.quantidade.toSql(), it.valor.toSql());
    EXPECT_EQ(r, (QStringList{"MILHO A 100 2 54", "MILHO A 102 1 100", "MILHO A 103 1 10", "MILHO A 111 1 1000", "MILHO A 101 1 50",
                              "OUTRO 108 1 20", "SERVICO 110 1 7", "SOJA B 100 1 36"}));
    f.tipoProduto = 902;
    EXPECT_EQ(vds::LeItensVendidos(tr(), f).size(), 1u);
}

TEST(RelVendas, DivisionsAndCaptions)
{
    EXPECT_EQ(vds::DivideVendas(dec("54"), dec("2")), dec("27"));
    EXPECT_EQ(vds::DivideVendas(dec("54"), dec("0")), dec("0"));
    EXPECT_EQ(vds::PercentualVendas(dec("117"), dec("1287")), dec("9.0909"));
    EXPECT_EQ(vds::PercentualVendas(dec("1"), dec("0")), dec("0"));
    EXPECT_EQ(vds::MargemVendas(dec("5"), dec("0")), dec("0"));
    EXPECT_EQ(vds::MargemVendas(dec("5"), dec("-10")), dec("0"));
    EXPECT_EQ(vds::NomeRegiaoVendas(QStringLiteral(" ")), QStringLiteral("INDEFINIDA"));
    EXPECT_EQ(vds::NomeEstadoVendas(QString()), QStringLiteral("INDEFINIDO"));
    EXPECT_EQ(vds::NomeVendedorVendas(QString()), QStringLiteral("<Não Informado>"));
    EXPECT_EQ(vds::NomeVendedorVendas(QStringLiteral("ANA ")), QStringLiteral("ANA"));
}

}  // namespace rel_vendas
