/*
 * Checks the sales result at three levels: the arithmetic of one item, the queries that select
 * sales and find their costs, and the workbook written from both. CalculaValores gets an item, a
 * unit cost and a reference price; in the database tests the items come from LeItensResultadoVenda
 * and the average costs from CustosMediosDia. Two later tests change the seeded rows first, one
 * for the cost of goods that left stock and one for the result per document. The seed is shared by
 * the suite, so a document added to it alters the lists and counts expected in several tests.
 */
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "reports/UnRelResultadoVendas.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Decimal;
using testsupport::dec;
namespace res = reports::resultado;
namespace wb = platform::workbook;

namespace rel_resultado_vendas {

// 2.5 units at 10.00, unit freight 1.00 not included, no document freight,
// no commission or financial expense.
res::ItemResultadoVenda itemBase()
{
    // The totals agree with the units: 25 = 2.5 x 10, and 27.5 adds the freight of 2.5 x 1. The
    // cases below change only some fields, so another default here shifts their expected values.
    res::ItemResultadoVenda it;
    it.qtProduto = dec("2.5");
    it.vlUnitario = dec("10");
    it.vlFreteUnit = dec("1");
    it.stFreteIncluso = QStringLiteral("N");
    it.vlTotalAjustado = dec("25");
    it.vlTotalNf = dec("27.5");
    it.vlProdutos = dec("25");
    return it;
}

TEST(RelResultadoVendas, ValuesOfAnItem)
{
    struct Caso {
        const char* nome;
        std::function<void(res::ItemResultadoVenda&)> ajuste;
        const char *custo, *preco;
        const char *h, *i, *j, *f, *g, *v, *w, *x, *y, *m;
        double z;
    } casos[] = {
        {"frete_nao_incluso", [](auto&) {}, "6", "0", "10", "1", "11", "6", "15", "0", "10", "40", "66.6667", "0", 1.666667},
        {"frete_incluso_markup_sobre_o_unitario",
         [](auto& it) {
             // The 11 charged already contains the freight of 1, so H is again 10. The markup
             // alone works on the full unit price: 11 / 6 = 1.833333.
             it.stFreteIncluso = QStringLiteral("S");
             it.vlUnitario = dec("11");
         },
         "6", "0", "10", "1", "11", "6", "15", "0", "10", "40", "66.6667", "0", 1.833333},
        {"custo_zero", [](auto&) {}, "0", "0", "10", "1", "11", "0", "0", "0", "25", "100", "0", "0", 0},
        {"preco_de_tabela_e_variacao", [](auto&) {}, "6", "8", "10", "1", "11", "6", "15", "0", "10", "40", "66.6667", "25", 1.666667},
        // 5 % of the item and 2 % of the second person (additional); the
        // document's 10 % discount: 2.5 x 10 x 7 % x 0.9 = 1.575.
        {"comissoes_com_desconto",
         [](auto& it) {
             // The item's own 5 % counts, not the 9 that stands first in poComissao. The flags
             // belong to the rates after the first: S admits the 2, N keeps the 3 out. The profit
             // 25 - 15 - 1.575 = 8.425 is cut to 8.42, and X starts from the cut value: 8.42 / 25
             // = 33.68 %.
             it.comissaoItem = dec("5");
             it.poComissao = {dec("9"), dec("2"), dec("3"), Decimal(), Decimal()};
             it.stComissaoAd = {QStringLiteral("S"), QStringLiteral("N"), QString(), QString()};
             it.vlDesconto = dec("2.5");
         },
         "6", "0", "10", "1", "11", "6", "15", "1.575", "8.42", "33.68", "56.1333", "0", 1.666667},
        {"produtos_zero_sem_comissao",
         [](auto& it) {
             // The discount is weighed against vlProdutos, which cannot be done when that is zero;
             // the commission is then 0 despite the 5 % of the item.
             it.comissaoItem = dec("5");
             it.vlProdutos = Decimal();
         },
         "6", "0", "10", "1", "11", "6", "15", "0", "10", "40", "66.6667", "0", 1.666667},
        // Freight 30.00 on a document of 300.00, the item adjusted to 100.00
        // for 10 units: 1.00 more per unit.
        {"parte_do_frete_do_documento",
         [](auto& it) {
             // The item bears its part of the freight by value: 30 x 100 / 300 = 10, spread over
             // 10 units.
             it.qtProduto = dec("10");
             it.vlFreteUnit = Decimal();
             it.vlTotalAjustado = dec("100");
             it.vlTotalNf = dec("300");
             it.vlFrete = dec("30");
             it.vlProdutos = dec("100");
         },
         "6", "0", "10", "1", "11", "6", "60", "0", "40", "40", "66.6667", "0", 1.666667},
        {"quantidade_zero", [](auto& it) { it.qtProduto = Decimal(); }, "6", "0", "10", "1", "11", "6", "0", "0", "0", "0", "0", "0",
         1.666667},
    };
    // In the case with quantity zero the unit amounts and the markup stand, while the money totals
    // and margins are 0 even though the adjusted total is still 25. Likewise a cost of 0 gives 0
    // in Y and Z, where there is nothing to divide by.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a fresh item, so an adjustment cannot leak into the next one.
        res::ItemResultadoVenda it = itemBase();
        c.ajuste(it);
        const res::ValoresResultadoItem v = res::CalculaValores(it, dec(c.custo), dec(c.preco));
        EXPECT_EQ(v.precoCobrado, dec(c.h));
        EXPECT_EQ(v.freteCobrado, dec(c.i));
        EXPECT_EQ(v.totalCobrado, dec(c.j));
        EXPECT_EQ(v.custoUnitario, dec(c.f));
        EXPECT_EQ(v.custoProduto, dec(c.g));
        EXPECT_EQ(v.totalComissao, dec(c.v));
        EXPECT_EQ(v.lucroBruto, dec(c.w));
        EXPECT_EQ(v.margemBruta, dec(c.x));
        EXPECT_EQ(v.margemCusto, dec(c.y));
        EXPECT_EQ(v.variacaoTabela, dec(c.m));
        // This near exact comparison with 1.666667 holds only because the markup comes rounded to
        // six places.
        EXPECT_DOUBLE_EQ(v.markupVenda, c.z);
    }
    // The financial expense is truncated to the cent: 25 x 3.33 % = 0.8325.
    res::ItemResultadoVenda it = itemBase();
    it.poDespesaFinanc = dec("3.33");
    EXPECT_EQ(res::CalculaValores(it, dec("6"), Decimal()).despesaFinanceira, dec("0.83"));
}

TEST(RelResultadoVendas, TotalsUseTheExactQuantities)
{
    const res::ItemResultadoVenda it = itemBase();
    res::TotaisResultadoVenda t;
    t.soma(it, res::CalculaValores(it, dec("6"), Decimal()));
    EXPECT_EQ(t.margemPreco(), dec("40"));  // 10.00 / 25.00, not / 20.00
    // The margin of the totals is cut at two places, where the item's own Y is 66.6667.
    EXPECT_EQ(t.margemCusto(), dec("66.66"));
    // With no item added there is no base to divide by, and both margins come back empty, not as
    // 0.
    res::TotaisResultadoVenda vazio;
    EXPECT_FALSE(vazio.margemPreco());
    EXPECT_FALSE(vazio.margemCusto());
}

// Company 1, clients 2 and 3, seller 10; products 1 (stock controlled) and
// 2 (not). Sales type 1, a non-sales type 2; user 77 may see both.
// Documents of March 2026: 100 (printed, product 1, client 2), 101
// (archived, product 2, client 3), 102 (calculated), 103 (printed,
// returned), 104 (printed, type 2), 105 (cancelled). Daily rows of product
// 1: 6.00 from 1 March, 8.00 from 6 March; product 2: 4.00 from 31 March.
class RelResultadoVendasBanco : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // User 77 is granted type 2 as well, so document 104 drops out for being no sale and not
        // for lack of permission. The costs of product 1 all differ, 5 in the product, 6 and 8 by
        // day and 7 in the item, so a result tells which source it came from.
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '001', 'EMPRESA', 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'C2', 'CLIENTE DOIS', 'CLI2')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (3, 'C3', 'CLIENTE TRES', 'CLI3')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (10, 'V10', 'ANA', 'ANA', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (1, 'V', 'VENDA', 2, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (2, 'R', 'REMESSA', 2, 'N')",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (77, 1)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (77, 2)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA, VL_ATACADO, VL_CUSTO, ST_CONTROLAR_ESTOQUE)"
            " values (1, 'P1', 'PARAFUSO', 'UN', 12, 9, 5, 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA, VL_ATACADO, VL_CUSTO, ST_CONTROLAR_ESTOQUE)"
            " values (2, 'P2', 'PORCA', 'UN', 12, 9, 5, 'N')",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
            " values (1, 1, 1, '2026-03-01', 10, 6)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
            " values (2, 1, 1, '2026-03-06', 20, 8)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
            " values (3, 2, 1, '2026-03-31', 5, 4)",
        };
        // Documents 102 to 105 each break one condition of the selection: 102 and 105 the
        // situation, 103 the return flag, 104 the type.
        struct Doc {
            int id, cliente, situacao, natureza, produto;
            const char *data, *devolvido;
        } docs[] = {{100, 2, 3, 1, 1, "2026-03-05", "N"}, {101, 3, 5, 1, 2, "2026-03-06", "N"}, {102, 2, 2, 1, 1, "2026-03-07", "N"},
                    {103, 2, 3, 1, 1, "2026-03-08", "S"}, {104, 2, 3, 2, 1, "2026-03-09", "N"}, {105, 2, 4, 1, 1, "2026-03-10", "N"}};
        for (const Doc& d : docs) {
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF, VL_PRODUTOS, ID_VENDEDOR, ST_DEVOLVIDO)"
                                  " values (%1, 1, %2, %3, %4, '%5', %1, '1', 25, 25, 10, '%6')")
                       .arg(d.id)
                       .arg(d.natureza)
                       .arg(d.cliente)
                       .arg(d.situacao)
                       .arg(QLatin1String(d.data), QLatin1String(d.devolvido));
            sql << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                  " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_FRETE_UNIT, ST_FRETE_INCLUSO, VL_TOTAL_AJUSTADO, VL_CUSTO_VENDA)"
                                  " values (%1, %1, %2, 'X', 0, 2.5, 10, 1, 'N', 25, 7)")
                       .arg(d.id)
                       .arg(d.produto);
        }
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

protected:
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    static res::FiltroResultadoVendaProduto marco()
    {
        // Client, product, seller and stock option keep their defaults, which restrict nothing.
        res::FiltroResultadoVendaProduto f;
        f.inicial = QDate(2026, 3, 1);
        f.final = QDate(2026, 3, 31);
        f.codusuario = 77;
        return f;
    }
    static std::vector<int> documentos(const res::FiltroResultadoVendaProduto& f)
    {
        // The note number repeats the document id, so these numbers identify the documents.
        // Comparing the vectors checks their order too.
        std::vector<int> nrs;
        for (const auto& it : res::LeItensResultadoVenda(tr(), f))
            nrs.push_back(it.nrNotaFiscal);
        return nrs;
    }
};

TEST_F(RelResultadoVendasBanco, SelectionKeepsPrintedAndArchivedSalesOnly)
{
    // Each case changes the March filter that gives 100 and 101. Seller 11 and user 78 appear
    // nowhere in the seed, and a period ending on 4 March stops one day before the first document.
    struct Caso {
        const char* nome;
        std::function<void(res::FiltroResultadoVendaProduto&)> ajuste;
        std::vector<int> esperado;
    } casos[] = {
        {"periodo", [](auto&) {}, {100, 101}},
        {"com_controle", [](auto& f) { f.estoque = res::OpcaoEstoque::ComControle; }, {100}},
        {"sem_controle", [](auto& f) { f.estoque = res::OpcaoEstoque::SemControle; }, {101}},
        // A chosen product leaves the stock option out.
        {"produto_ignora_opcao_de_estoque",
         [](auto& f) {
             f.produto = 2;
             f.estoque = res::OpcaoEstoque::ComControle;
         },
         {101}},
        {"cliente", [](auto& f) { f.cliente = 3; }, {101}},
        // A search closed without a choice keeps -1: nothing matches.
        {"cliente_menos_um", [](auto& f) { f.cliente = -1; }, {}},
        {"vendedor", [](auto& f) { f.vendedor = 10; }, {100, 101}},
        {"vendedor_restrito_a_outro", [](auto& f) { f.vendedorRestrito = 11; }, {}},
        {"usuario_sem_tipos", [](auto& f) { f.codusuario = 78; }, {}},
        {"periodo_sem_vendas", [](auto& f) { f.final = QDate(2026, 3, 4); }, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        res::FiltroResultadoVendaProduto f = marco();
        c.ajuste(f);
        EXPECT_EQ(documentos(f), c.esperado);
    }
}

TEST_F(RelResultadoVendasBanco, AverageCostsEqualThePositionProcedure)
{
    res::CustosMediosDia custos(tr());
    // The days lie before, on, between and long after the daily rows: product 1 costs 6 on 5 March
    // and 8 from the 6th, product 2 has nothing until the 31st. One custos object answers for all
    // of them, so an answer must not depend on the days or products asked before.
    for (int produto : {1, 2})
        for (const QDate& dia : {QDate(2026, 2, 28), QDate(2026, 3, 1), QDate(2026, 3, 5), QDate(2026, 3, 6), QDate(2026, 3, 31),
                                 QDate(2026, 12, 31)}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(produto).arg(dia.toString(Qt::ISODate)).toStdString());
            // The procedure of the database is the measure here, and the zero passed last stands
            // for a missing result.
            const Decimal procedimento = platform::db::scalarOr<Decimal>(
                tr(), QStringLiteral("select vl_custo_medio_unit from rpe_individual(1, :p, :d, 4)"), {{"p", produto}, {"d", dia}},
                Decimal());
            EXPECT_EQ(custos.unitario(1, produto, dia), procedimento);
        }
    const auto itens = res::LeItensResultadoVenda(tr(), marco());
    ASSERT_EQ(itens.size(), 2u);
    // Product 1 on 5 March: 6.00. Product 2 has no cost on 6 March: the
    // period's final date gives 4.00; a final date without one gives 0.
    EXPECT_EQ(res::CustoUnitarioItem(itens[0], res::CustoConsiderado::CustoMedio, custos, QDate(2026, 3, 31)), dec("6"));
    EXPECT_EQ(res::CustoUnitarioItem(itens[1], res::CustoConsiderado::CustoMedio, custos, QDate(2026, 3, 31)), dec("4"));
    EXPECT_EQ(res::CustoUnitarioItem(itens[1], res::CustoConsiderado::CustoMedio, custos, QDate(2026, 3, 20)), dec("0"));
    // The table cost is VL_CUSTO of the product; the sale cost below is VL_CUSTO_VENDA of the item
    // itself.
    EXPECT_EQ(res::CustoUnitarioItem(itens[0], res::CustoConsiderado::CustoTabela, custos, QDate(2026, 3, 31)), dec("5"));
    EXPECT_EQ(res::CustoUnitarioItem(itens[0], res::CustoConsiderado::CustoVenda, custos, QDate(2026, 3, 31)), dec("7"));
    res::PrecosReferencia atacado(tr(), res::PrecoConsiderado::Atacado), varejo(tr(), res::PrecoConsiderado::Varejo);
    // Wholesale is VL_ATACADO of the product and retail its VL_VENDA.
    EXPECT_EQ(atacado.preco(itens[0]), dec("9"));
    EXPECT_EQ(varejo.preco(itens[0]), dec("12"));
    res::PrecosReferencia menor(tr(), res::PrecoConsiderado::MenorPreco), cliente(tr(), res::PrecoConsiderado::TabelaCliente);
    EXPECT_EQ(menor.preco(itens[0]), dec("0"));  // no price table
    EXPECT_EQ(cliente.preco(itens[0]), dec("0"));
}

TEST_F(RelResultadoVendasBanco, WorkbookRowsFormatsAndTotals)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("Resultado.xlsx"));
    const auto itens = res::LeItensResultadoVenda(tr(), marco());
    res::OpcoesPlanilhaResultado o;
    for (int i = 0; i < res::kColunasResultadoVenda; ++i)
        o.colunas[i] = true;
    // No cost basis is set, and the 6 expected in F shows that the average cost is the default.
    // The final date is what supplies the 4.00 of product 2, which has no cost on its sale day.
    o.dataFinal = QDate(2026, 3, 31);
    o.mascaraQuantidade = QStringLiteral("###,##0.000");
    o.mascaraValor = QStringLiteral("###,##0.00");
    int passos = 0;
    res::GravaPlanilhaResultadoVenda(tr(), caminho, itens, o, [&passos] { ++passos; });
    // Two items give three steps, one more than the rows of data, and a caller that shows progress
    // has to count on that.
    EXPECT_EQ(passos, 3);
    const wb::SheetContents s = wb::Reader(caminho).sheet(0);
    EXPECT_EQ(s.columnCount(), res::kColunasResultadoVenda);
    EXPECT_EQ(s.text(0, 20), QStringLiteral("Comissão Outros"));
    EXPECT_EQ(s.text(1, 0), QStringLiteral("P1"));
    EXPECT_EQ(s.cell(1, 4)->number, 2.5);   // E
    EXPECT_EQ(s.cell(1, 5)->number, 6);     // F
    EXPECT_EQ(s.cell(1, 6)->number, 15);    // G
    EXPECT_EQ(s.cell(1, 22)->number, 10);   // W
    EXPECT_EQ(s.cell(1, 23)->number, 40);   // X
    EXPECT_EQ(s.cell(1, 23)->numberFormat, QStringLiteral("###0.00\"%\";(###0.00\")%\""));
    EXPECT_NEAR(s.cell(1, 25)->number, 1.666667, 1e-9);  // Z
    EXPECT_EQ(s.text(1, 27), QStringLiteral("1 100"));
    // AA: the sale of 5 March 2026 as a date cell shown day first.
    ASSERT_NE(s.cell(1, 26), nullptr);
    EXPECT_EQ(s.cell(1, 26)->type, wb::CellType::Date);
    EXPECT_EQ(s.cell(1, 26)->dateTime.date(), QDate(2026, 3, 5));
    EXPECT_EQ(s.cell(1, 26)->numberFormat, QStringLiteral("dd/mm/yyyy"));
    // Product 2 at 4.00: G 10.00, W 15.00.
    EXPECT_EQ(s.cell(2, 6)->number, 10);
    EXPECT_EQ(s.text(3, 0), QStringLiteral("Totais:"));
    EXPECT_TRUE(s.cell(3, 0)->bold);
    // The sums cover both items: 15 + 10 of cost, 10 + 15 of profit. The margins below are worked
    // out from these sums and not averaged: the items' Y are 66.67 and 150, whose mean would be
    // about 108 and not 100.
    EXPECT_EQ(s.cell(3, 4)->number, 5);     // quantity
    EXPECT_EQ(s.cell(3, 6)->number, 25);    // cost
    EXPECT_EQ(s.cell(3, 22)->number, 25);   // profit
    EXPECT_EQ(s.cell(3, 23)->number, 50);   // 25 / 50
    EXPECT_EQ(s.cell(3, 24)->number, 100);  // 25 / 25

    // Every column unticked: an empty header, empty rows and "Totais:".
    o.colunas = {};
    res::GravaPlanilhaResultadoVenda(tr(), caminho, itens, o);
    const wb::SheetContents vazia = wb::Reader(caminho).sheet(0);
    // The label of the totals takes the first column even though none is ticked, and it stays in
    // row 3 because the two items still occupy their rows.
    EXPECT_EQ(vazia.columnCount(), 1);
    EXPECT_EQ(vazia.text(3, 0), QStringLiteral("Totais:"));
    EXPECT_EQ(vazia.text(1, 0), QString());
}

// Cost of the goods that left stock: every document of stock type 2 counts,
// returned, cancelled and non-sales ones too, with or without a recipient,
// of any type; 102 becomes an entry. Type 1
// is in class 5 "VENDAS", type 2 in none. Document 106 sells product 1 in
// company 4, which has no daily rows.
TEST_F(RelResultadoVendasBanco, CostOfExitsByClassProductAndCompany)
{
    // Unlike the suite's setup, no commit follows these changes: the test of the result per
    // document expects three documents again, so 106 must not be left for it. The update with iif
    // gives the documents the stock type that their inserts leave out, and it has to come after
    // the insert of 106 to reach it.
    testsupport::execute({
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (4, '004', 'FILIAL', 'FILIAL', 'S')",
        "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (5, 'VENDAS')",
        "update TAB_NAT_OPERACAO set ID_CLASSE_OPERACAO = 5 where ID_NAT_OPERACAO = 1",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
        " NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF, VL_PRODUTOS, ID_VENDEDOR, ST_DEVOLVIDO) values (106, 4, 1, 2, 3, '2026-03-05', 106,"
        " '1', 25, 25, 10, 'N')",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
        " VL_UNITARIO, VL_TOTAL_AJUSTADO) values (106, 106, 1, 'X', 0, 1, 10, 10)",
        "update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = iif(ID_NF_COMERCIO = 102, 1, 2) where ID_NF_COMERCIO between 100 and 106",
        // 107: no recipient (0), of a type no user was given.
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE) values (9, '9', 'BAIXA', 2)",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
        " NR_NOTA_FISCAL, DS_SERIE_NF, ID_TP_MOV_ESTOQUE) values (107, 4, 9, 0, 3, '2026-03-06', 107, '1', 2)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO)"
        " values (107, 107, 1, 'X', 0, 2)",
    });
    res::FiltroCustoSaidas f{QDate(2026, 3, 1), QDate(2026, 3, 31), std::nullopt};
    const auto linhas = res::LeCustoSaidas(tr(), f);
    // The first row is document 104, 2.5 x 8 = 20. In the third, documents 100, 103 and 105 make
    // 7.5 units, all valued at 8, hence 60; 102 would bring them to 10 units if it were still an
    // exit. Rows come ordered by class, product and company.
    struct Esperado {
        const char *classe, *produto;
        int empresa;
        const char *qtde, *unitario, *total;
    } esperado[] = {
        {"<Não Informado>", "PARAFUSO", 1, "2.5", "8", "20"},
        {"<Não Informado>", "PARAFUSO", 4, "2", "0", "0"},  // 107 counts for whoever runs the report
        {"VENDAS", "PARAFUSO", 1, "7.5", "8", "60"},  // 6.00 on the 5th, 8.00 later: the greatest for all
        {"VENDAS", "PARAFUSO", 4, "1", "0", "0"},     // no cost in that company, none at the end either
        {"VENDAS", "PORCA", 1, "2.5", "4", "10"},     // none on the 6th: the cost at the final date
    };
    // The sizes must agree before the loop pairs rows and expectations by index.
    ASSERT_EQ(linhas.size(), std::size(esperado));
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(res::NomeClasseCustoSaida(linhas[i].classe), QString::fromUtf8(esperado[i].classe));
        EXPECT_EQ(linhas[i].nmProduto, QString::fromUtf8(esperado[i].produto));
        EXPECT_EQ(linhas[i].idEmpresa, esperado[i].empresa);
        EXPECT_EQ(linhas[i].qtde, dec(esperado[i].qtde));
        EXPECT_EQ(linhas[i].custoUnitario, dec(esperado[i].unitario));
        EXPECT_EQ(linhas[i].custoTotal, dec(esperado[i].total));
    }
    f.empresa = 4;
    // These are the rows of documents 106 and 107.
    EXPECT_EQ(res::LeCustoSaidas(tr(), f).size(), 2u);
    f.empresa.reset();
    // The period now ends the day before the first document.
    f.final = QDate(2026, 3, 4);
    EXPECT_TRUE(res::LeCustoSaidas(tr(), f).empty());
}

TEST(RelResultadoVendas, SituationConditionOfTheSalesResult)
{
    // The outer brackets keep the or inside apart from other conditions joined with and. When
    // neither situation is wanted the text is empty, since a bare pair of brackets would be no
    // valid SQL.
    EXPECT_EQ(res::CondicaoSituacaoResultado(true, true),
              QStringLiteral("(mc.id_st_nf = 2 or ( (mc.id_st_nf = 3) or (mc.id_st_nf = 5) ))"));
    EXPECT_EQ(res::CondicaoSituacaoResultado(true, false), QStringLiteral("(mc.id_st_nf = 2)"));
    EXPECT_EQ(res::CondicaoSituacaoResultado(false, true), QStringLiteral("(( (mc.id_st_nf = 3) or (mc.id_st_nf = 5) ))"));
    EXPECT_EQ(res::CondicaoSituacaoResultado(false, false), QString());
    EXPECT_EQ(res::TextoMargemResultado(dec("10"), dec("25")), QStringLiteral("40,0%"));
    // A sale value of 0 gives a constant text, as no share of it can be worked out.
    EXPECT_EQ(res::TextoMargemResultado(dec("10"), dec("0")), QStringLiteral("0.0%"));
}

// Document 100: ICMS 2.00, IPI 1.00, ISS 5.00 (not a tax here), freight
// 3.00, commission 10 %, discount 2.50 of 25.00, its item's freight 1.00 a
// unit included: commission 10 % of (25 - 2.5 - 2.5) = 2.00, expenses 3.00
// + 2.50. Document 101, a service: its taxes are the services' 4.00.
TEST_F(RelResultadoVendasBanco, SalesResultPerDocumentUnderEachCostBasis)
{
    // VL_TOTAL is set here because the seed gives the items only an adjusted total. VL_ISS is
    // filled in both documents and must change neither tax sum: 2 + 1 = 3 for 100, and 4 for 101.
    testsupport::execute({
        "update MOV_NF_COMERCIO_ITEM set VL_TOTAL = 25",
        "update MOV_NF_COMERCIO_ITEM set ST_FRETE_INCLUSO = 'S' where ID_NF_COMERCIO = 100",
        "update MOV_NF_COMERCIO set VL_ICMS = 2, VL_IPI = 1, VL_ISS = 5, VL_FRETE = 3, PO_COMISSAO = 10, VL_DESCONTO = 2.5"
        " where ID_NF_COMERCIO = 100",
        "update MOV_NF_COMERCIO set VL_IMPOSTOS_SERVICO = 4, VL_ISS = 1 where ID_NF_COMERCIO = 101",
    });
    // Both situation switches are on by default, which is why the calculated 102 appears until
    // calculado is cleared below.
    res::FiltroResultadoVenda f;
    f.inicial = QDate(2026, 3, 1);
    f.final = QDate(2026, 3, 31);
    f.codusuario = 77;
    // Only the cost changes between the bases: 2.5 units at 7, 6 and 5. Commission 2, taxes 3 and
    // expenses 5.5 leave 14.5 of the 25, so the profits are 14.5 - 17.5 = -3, 14.5 - 15 = -0.5 and
    // 14.5 - 12.5 = 2. The margin is the profit over 25.
    struct Caso {
        res::BaseCustoDocumento base;
        const char *custo100, *lucro100, *margem100;
    } casos[] = {
        {res::BaseCustoDocumento::CustoVenda, "17.5", "-3", "-12,0%"},
        {res::BaseCustoDocumento::CustoMedio, "15", "-0.5", "-2,0%"},
        {res::BaseCustoDocumento::CustoTabela, "12.5", "2", "8,0%"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.base));
        f.custo = c.base;
        const auto docs = res::LeResultadoVendas(tr(), f);
        ASSERT_EQ(docs.size(), 3u);  // 100, 101 and the calculated 102
        const auto& d = docs[0];
        EXPECT_EQ(d.numero, 100);
        EXPECT_EQ(d.valorVenda, dec("25"));
        EXPECT_EQ(d.comissao, dec("2"));
        EXPECT_EQ(d.impostos, dec("3"));
        EXPECT_EQ(d.despesas, dec("5.5"));
        EXPECT_EQ(d.custoProduto, dec(c.custo100));
        EXPECT_EQ(d.lucroBruto, dec(c.lucro100));
        EXPECT_EQ(res::TextoMargemResultado(d.lucroBruto, d.valorVenda), QString::fromUtf8(c.margem100));
        EXPECT_EQ(docs[1].impostos, dec("4"));
        EXPECT_EQ(docs[1].despesas, dec("0"));  // freight not included is no expense
    }
    f.calculado = false;
    EXPECT_EQ(res::LeResultadoVendas(tr(), f).size(), 2u);
    f.calculado = true;
    f.impressoArquivado = false;
    // The count has to hold before the next line reads element 0.
    ASSERT_EQ(res::LeResultadoVendas(tr(), f).size(), 1u);
    EXPECT_EQ(res::LeResultadoVendas(tr(), f)[0].numero, 102);
}

}  // namespace rel_resultado_vendas
