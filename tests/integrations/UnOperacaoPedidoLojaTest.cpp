// A captured store order becomes an operation: the header with its number,
// carrier, plan and payment form; the items (kits exploded, stock, minimum
// and price-rule warnings); the totals against the store's total; the
// receivables; and an order that fails midway leaving nothing at all.

#include "PedidoLojaFixture.h"
#include "integrations/UnItensPedidoLoja.h"
#include "integrations/UnParcelasPedidoLoja.h"

#include "platform/db/Query.h"
#include "shell/UnNumDocumento.h"

#include <chrono>
#include <thread>
#include <gtest/gtest.h>

using namespace integrations;
using namespace lojafixture;
using platform::Decimal;

namespace {

// Test amounts are written the Brazilian way, with a comma before the cents, so "33,34" reads as
// thirty-three and thirty-four hundredths.
Decimal dd(const char* texto) { return Decimal::fromBrazilian(QString::fromLatin1(texto)); }

TEST(PedidoLojaRegras, InstallmentsLettersBandsAndPriceRule)
{
    // One row per split: the total, the number of instalments and the values expected in order.
    // The cents that do not divide go to the first instalment: 100,00 in 3 gives 33,33 each with
    // one cent over, hence 33,34, 33,33, 33,33. Zero instalments yields an empty list, not a
    // division by zero.
    struct Parcelas {
        const char* total;
        int n;
        std::vector<const char*> valores;
    };
    for (const Parcelas& c : {Parcelas{"100,00", 3, {"33,34", "33,33", "33,33"}}, Parcelas{"90,00", 3, {"30,00", "30,00", "30,00"}},
                              Parcelas{"50,00", 1, {"50,00"}}, Parcelas{"10,00", 0, {}}}) {
        SCOPED_TRACE(c.total);
        std::vector<Decimal> esperado;
        for (const char* v : c.valores)
            esperado.push_back(dd(v));
        EXPECT_EQ(ValoresParcelasLoja(dd(c.total), c.n), esperado);
    }
    // The letters run straight up to V for 22 and then skip W and Y, so 23 is X and 24 is Z. With
    // that, 24 is the last instalment that has a letter.
    EXPECT_EQ(LetraParcelaLoja(1), QLatin1Char('A'));
    EXPECT_EQ(LetraParcelaLoja(22), QLatin1Char('V'));
    EXPECT_EQ(LetraParcelaLoja(23), QLatin1Char('X'));
    EXPECT_EQ(LetraParcelaLoja(24), QLatin1Char('Z'));

    // Pairs of minimum quantity and price, in rising order of quantity. The band that applies is
    // the highest one the quantity reaches: 12 units fall in the band of 10 at 9,00, so 9,00
    // passes and 8,99 does not, while 9 units still owe the 10,00 of the first band.
    const QList<std::pair<int, Decimal>> faixas{{1, dd("10,00")}, {10, dd("9,00")}, {50, dd("8,00")}};
    EXPECT_FALSE(VendidoAbaixoDaFaixa(faixas, dd("12"), dd("9,00"), 2));  // the band of 10
    EXPECT_TRUE(VendidoAbaixoDaFaixa(faixas, dd("12"), dd("8,99"), 2));
    EXPECT_TRUE(VendidoAbaixoDaFaixa(faixas, dd("9"), dd("9,50"), 2));  // still the band of 1
    // An entry with minimum quantity 0 does not count as a band. 5 units reach no other one, so
    // the sale is compared with zero and not with 10,00: 0,01 passes, and a negative price is what
    // it takes to be below.
    const QList<std::pair<int, Decimal>> semFaixa{{0, dd("10,00")}, {10, dd("9,00")}};
    EXPECT_FALSE(VendidoAbaixoDaFaixa(semFaixa, dd("5"), dd("0,01"), 2));
    EXPECT_TRUE(VendidoAbaixoDaFaixa(semFaixa, dd("5"), dd("-0,01"), 2));

    // The tolerance is one cent either way and includes the cent itself: a difference of 0,02 is
    // out, while 0,01 above or below is accepted.
    EXPECT_TRUE(ForaDoPrecoVenda(dd("10,02"), dd("10,00"), 2));
    EXPECT_FALSE(ForaDoPrecoVenda(dd("10,01"), dd("10,00"), 2));
    EXPECT_FALSE(ForaDoPrecoVenda(dd("9,99"), dd("10,00"), 2));
    // The decimals are the zeros after the point of the mask; an empty mask falls back to 2.
    EXPECT_EQ(DecimaisMascaraValor(QStringLiteral("###,##0.00")), 2);
    EXPECT_EQ(DecimaisMascaraValor(QStringLiteral("#,##0.000")), 3);
    EXPECT_EQ(DecimaisMascaraValor(QString()), 2);
}

// Fixture for captures that reach the database. Tests with several scenarios call SetUp() again by
// hand between them, so whatever a scenario changes must be put back there or by the test itself.
class OperacaoPedidoLojaTest : public CapturaLojaSuite {
protected:
    void SetUp() override
    {
        // The base prepares its data first; the statements below then adjust it and must keep
        // coming after it.
        CapturaLojaSuite::SetUp();
        // Clears what scenarios add (compositions, price bands, stock) and fixes the values the
        // expected strings rely on: the next number is 100, kits are not exploded, and the plan
        // has three terms without collection expense.
        for (const char* t : {"delete from tab_produto_materia_prima", "delete from cad_produto_preco_qtd",
                              "delete from cad_produto_estoque_empresa", "delete from mov_produto_estoque_marca",
                              "update tab_num_documento set no_proximo_num = 100 where id_num_documento = 9001",
                              "update tab_parametro set st_converter_produto_composto = 'N'",
                              "update tab_plano_pagto set po_despesa_cobranca = 0, nm_plano_pagto = 'Cartão 3x',"
                              " qt_parcelas = 3 where id_plano_pagto = 9007"})
            sql(QString::fromUtf8(t));
        // Receivables are on, while the stock, minimum and price checks are off. A test switches
        // on just the check it is about, so that a warning can be traced to it.
        sql(QStringLiteral("update tab_nat_operacao set st_financeiro = 'S', st_verifica_estoque = 'N',"
                           " st_estoque_disponivel = 'N', st_verifica_minimo = 'N', id_tp_preco = null, id_tp_mov_estoque = 2,"
                           " id_motivo_financ = %1 where id_nat_operacao = %2")
                .arg(kMotivoLoja)
                .arg(kNaturezaLoja));
        // Products a test creates need an id above the ABC product to be removed here; with a
        // lower id they would survive this delete.
        sql(QStringLiteral("delete from cad_produto where id_produto > %1").arg(kProdutoAbc));
        commit();
    }

    // Reads columns of the header of order 123 as one string. Callers join columns with ||, and in
    // SQL a single null makes the whole result null, so a column that may be null needs a coalesce
    // in the call.
    static QString operacao(const QString& colunas)
    {
        return le(QStringLiteral("select ") + colunas + QStringLiteral(" from mov_nf_comercio where ds_pedido_cliente = '123'"));
    }
    // Joins the items with ';' in the order they were written, which the ordered subquery
    // provides. There is no filter by operation, so the result is meaningful while the table holds
    // the items of a single order.
    static QString itens(const QString& colunas)
    {
        return le(QStringLiteral("select list(x, ';') from (select ") + colunas
                  + QStringLiteral(" as x from mov_nf_comercio_item order by id_nf_comercio_item)"));
    }
    // The code goes into both the code and the name, since arg() replaces every occurrence of %2.
    // The price is pasted into the SQL as a number and so takes a point, not a comma.
    static void produto(int id, const char* codigo, const char* venda = "10")
    {
        sql(QStringLiteral("insert into cad_produto (id_produto, cd_produto, nm_produto, ds_unidade, vl_venda, peso_bruto,"
                           " peso_liquido) values (%1, '%2', 'Produto %2', 'UN', %3, 1, 1)")
                .arg(id)
                .arg(QLatin1String(codigo))
                .arg(QLatin1String(venda)));
    }
    // Nothing of the order in the database, the number still free.
    static void nadaGravado()
    {
        // The counts cover whole tables apart from the customer, who is found by the document
        // number, so this has to run right after a SetUp() and one failed capture. An operation
        // left by an earlier scenario would fail it.
        EXPECT_EQ(conta(QStringLiteral("cad_pessoa"), QStringLiteral("no_cnpj_cpf = '12345678909'")), 0);
        EXPECT_EQ(conta(QStringLiteral("mov_nf_comercio")), 0);
        EXPECT_EQ(conta(QStringLiteral("mov_nf_comercio_item")), 0);
        EXPECT_EQ(conta(QStringLiteral("mov_financeiro")), 0);
        EXPECT_EQ(conta(QStringLiteral("mov_log_controle")), 0);
        // The counter has to be back at 100 as well: a number taken by an order that then failed
        // must not leave a gap.
        EXPECT_EQ(le(QStringLiteral("select no_proximo_num from tab_num_documento where id_num_documento = 9001")),
                  QStringLiteral("100"));
    }
};

TEST_F(OperacaoPedidoLojaTest, TheOrderBecomesANumberedOperationWithItemsAndReceivables)
{
    // captura() returns true when the order is refused, so success is a false result; the messages
    // are printed if it is not. Each item gives code, unit price, quantity and total. "ABC" and
    // "abc" must find the same product.
    ASSERT_FALSE(captura(pedidoXml({{"TOTALPEDIDO", "100.00"}, {"FRETEPEDIDO", "0.00"}},
                                   {{"ABC", "10.00", "2", "20.00"}, {"abc", "20.00", "4", "80.00"}})))
        << mensagens().join('|').toStdString();
    EXPECT_EQ(mensagens(), QStringList{});
    // The number is the 100 set in SetUp(). With no warnings the operation gets id_st_nf 2 and
    // id_situacao_orcamento 1; the tests on warnings expect 1 and -1 in these places.
    EXPECT_EQ(operacao(QStringLiteral("nr_nota_fiscal || '|' || id_empresa || '|' || id_nat_operacao || '|' || id_vendedor"
                                      " || '|' || id_transportadora || '|' || id_plano_pagto || '|' || id_tp_pagto || '|' ||"
                                      " id_st_nf || '|' || id_situacao_orcamento || '|' || ds_serie_nf || '|' || dt_emissao")),
              QStringLiteral("100|%1|%2|%3|9004|%4|%5|2|1|1|2026-12-16")
                  .arg(kEmpresaLoja)
                  .arg(kNaturezaLoja)
                  .arg(kVendedorLoja)
                  .arg(kPlanoLoja)
                  .arg(kTpPagtoLoja));
    // The store total equals the products, so nothing goes to other expenses, and zero freight
    // gives freight type 2. The weight adds up over quantities: 9 for 2 + 4 units is 1.5 a unit.
    EXPECT_EQ(operacao(QStringLiteral("vl_produtos || '|' || vl_total_nf || '|' || vl_out_despesas || '|' || id_tp_frete || '|'"
                                      " || vl_total_peso_brut || '|' || nm_contato || '|' || no_fone")),
              QStringLiteral("100.00|100.00|0.00|2|9.0000|Maria da Silva|(11) 1234-5678"));
    // Two lines of the same product stay two items, each with its own price; they are not merged.
    EXPECT_EQ(itens(QStringLiteral("id_produto || ':' || qt_produto || ':' || vl_unitario || ':' || vl_total || ':' ||"
                                   " nm_produto || ':' || cd_cfop")),
              QStringLiteral("%1:2.000:10.0000:20.00:PRODUTO ABC:5102;%1:4.000:20.0000:80.00:PRODUTO ABC:5102")
                  .arg(kProdutoAbc));
    // The terms fall 30, 60 and 90 days after the issue date of 2026-12-16. 100,00 in three leaves
    // its extra cent on the first, and the document is the operation number, a slash and the
    // instalment letter.
    EXPECT_EQ(le(QStringLiteral("select list(x, ';') from (select no_documento || ':' || vl_documento || ':' || dt_vencto ||"
                                " ':' || id_motivo_financ || ':' || id_tp_mov_financ as x from mov_financeiro order by"
                                " no_documento)")),
              QStringLiteral("100/A:33.34:2027-01-15:%1:1;100/B:33.33:2027-02-14:%1:1;100/C:33.33:2027-03-16:%1:1")
                  .arg(kMotivoLoja));
    EXPECT_EQ(le(QStringLiteral("select id_log_evento || ':' || ds_log_observacao from mov_log_controle")),
              QStringLiteral("1:Documento: 1 - 100 - Emissão: 16/12/2026 - Valor: 100,00"));
    // One capture uses up exactly one number.
    EXPECT_EQ(le(QStringLiteral("select no_proximo_num from tab_num_documento where id_num_documento = 9001")),
              QStringLiteral("101"));
    // A second capture of the same order is refused whatever its customer.
    EXPECT_TRUE(captura(pedidoXml({{"CPFCOMPRADOR", "11111111111"}})));
}

TEST_F(OperacaoPedidoLojaTest, TotalsAgainstTheStoreTotal)
{
    // The amounts are passed as the text the order carries, so the rows also cover how empty
    // fields and the R$ prefix are read.
    struct Caso {
        const char* nome;
        const char* frete;
        const char* desconto;
        const char* total;
        const char* esperado;  // vl_out_despesas|id_tp_frete|id_situacao_orcamento|vl_desconto
    };
    // The products come to 100,00 in each case. Adding freight 10 and taking discount 5 gives 105:
    // a store total of 105 matches, and 110 leaves 5,00 for other expenses. With 90 against 100
    // the missing 10 is not recorded as an expense; the order stays open with situation -1. Empty
    // freight and discount count as zero, and freight above zero is what turns the freight type to
    // 1.
    for (const Caso& c : {Caso{"igual", "10.00", "5.00", "R$105,00", "0.00|1|1|5.00"},
                          Caso{"acrescimo", "10.00", "5.00", "R$110,00", "5.00|1|1|5.00"},
                          Caso{"abaixo", "0.00", "0.00", "R$90,00", "0.00|2|-1|0.00"},
                          Caso{"vazios", "", "", "R$100,00", "0.00|2|1|0.00"}}) {
        SCOPED_TRACE(c.nome);
        // Order 123 can be captured once, so each case needs a fresh start. The automatic SetUp()
        // has run just once for the whole test.
        SetUp();
        ASSERT_FALSE(captura(pedidoXml({{"FRETEPEDIDO", c.frete}, {"DESCONTOCONCEDIDO", c.desconto}, {"TOTALPEDIDO", c.total}},
                                       {{"ABC", "10.00", "10", "100.00"}})))
            << mensagens().join('|').toStdString();
        EXPECT_EQ(operacao(QStringLiteral("vl_out_despesas || '|' || id_tp_frete || '|' || id_situacao_orcamento || '|' ||"
                                          " vl_desconto")),
                  QString::fromLatin1(c.esperado));
        // The case name selects the extra checks, so renaming a case without changing these
        // comparisons would silently drop its message check.
        if (qstrcmp(c.nome, "acrescimo") == 0)
            EXPECT_TRUE(mensagens().contains(QStringLiteral("Houve um acréscimo de R$ 5,00 que foi gravado em Outras Despesas.")));
        if (qstrcmp(c.nome, "abaixo") == 0)
            EXPECT_TRUE(mensagens().contains(
                QStringLiteral("O pedido ficou aberto pois existe uma diferença de R$ -10,00 no valor total.")))
                << mensagens().join('|').toStdString();
    }
}

TEST_F(OperacaoPedidoLojaTest, PlanAndPaymentFormNamesAndInjectionText)
{
    // A plan name longer than 30 characters is cut before the lookup.
    sql(QStringLiteral("update tab_plano_pagto set nm_plano_pagto = '%1' where id_plano_pagto = %2")
            .arg(QStringLiteral("Cartão 12x sem juros no cartão"))
            .arg(kPlanoLoja));
    commit();
    // The instalment text has no leading "Cartão", yet the stored name does: the name looked up is
    // put together from more than this field. Its first 30 characters, "Cartão 12x sem juros no
    // cartão", have to equal the stored name in full.
    ASSERT_FALSE(captura(pedidoXml({{"PARCELAS", "12x sem juros no cartão de crédito"}})));
    EXPECT_EQ(operacao(QStringLiteral("id_plano_pagto")).toInt(), kPlanoLoja);

    // Names holding quotes are looked up as typed: not found, warned,
    // status 1, no receivables; nothing else changed.
    SetUp();
    ASSERT_FALSE(captura(pedidoXml({{"MEIOTRANSPORTE", "x' or '1'='1"}, {"FORMADEPAGAMENTO", "C'; delete --"},
                                    {"PARCELAS", "' or ''='"}})));
    // The carrier and the plan may be null and are read through coalesce. The payment form is not,
    // so it has to be stored as a real 0; a null there would blank the whole string.
    EXPECT_EQ(operacao(QStringLiteral("coalesce(id_transportadora, 0) || '|' || coalesce(id_plano_pagto, 0) || '|' ||"
                                      " id_tp_pagto || '|' || id_st_nf || '|' || id_situacao_orcamento")),
              QStringLiteral("0|0|0|1|-1"));
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Não foi encontrada a transportadora x' or '1'='1")));
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Não foi encontrado a Forma de Pagamento C'; delete --")));
    // Without a plan there are no terms to split the total into. The carrier row still being there
    // shows that the quoted text was taken as a value and not run as SQL.
    EXPECT_EQ(conta(QStringLiteral("mov_financeiro")), 0);
    EXPECT_EQ(conta(QStringLiteral("cad_pessoa"), QStringLiteral("id_pessoa = 9004")), 1);
}

TEST_F(OperacaoPedidoLojaTest, KitsStockAndPriceWarnings)
{
    // The kit A (2 per kit, share 0,25) and B (1, 0,5) ordered twice at 100,00.
    produto(9201, "KIT");
    produto(9202, "A");
    produto(9203, "B");
    sql(QStringLiteral("insert into tab_produto_materia_prima (id_produto_materia_prima, id_produto, id_materia_prima,"
                       " qt_utilizada, po_materia_prima, no_item) values (1, 9201, 9202, 2, 0.25, 1)"));
    sql(QStringLiteral("insert into tab_produto_materia_prima (id_produto_materia_prima, id_produto, id_materia_prima,"
                       " qt_utilizada, po_materia_prima, no_item) values (2, 9201, 9203, 1, 0.5, 2)"));
    sql(QStringLiteral("update tab_parametro set st_converter_produto_composto = 'S'"));
    commit();
    // The KIT line is worth 200,00. A gets 2 x 2 = 4 units and a quarter of the value, 50,00, or
    // 12,50 each. B gets 2 units and, as the last component, all that remains: 150,00, not the
    // 100,00 its share of 0,5 would give. This keeps the components adding up to the line even
    // when the shares do not add up to 1. The ABC quantity uses a comma and the prices a point;
    // both are read.
    ASSERT_FALSE(captura(pedidoXml({{"TOTALPEDIDO", "200.00"}}, {{"KIT", "100.00", "2", "200.00"}, {"ABC", "10.00", "2,5", "25.00"}})))
        << mensagens().join('|').toStdString();
    EXPECT_EQ(itens(QStringLiteral("id_produto || ':' || qt_produto || ':' || vl_unitario || ':' || vl_total")),
              QStringLiteral("9202:4.000:12.5000:50.00;9203:2.000:75.0000:150.00;%1:2.500:10.0000:25.00").arg(kProdutoAbc));
    // The 225,00 is the sum of the written items, 50 + 150 + 25, not the 200,00 the store sent.
    EXPECT_EQ(operacao(QStringLiteral("vl_produtos || ''")), QStringLiteral("225.00"));

    // A line of 2,5 kits, and a kit without composition written as a plain product.
    SetUp();
    produto(9201, "KIT");
    produto(9202, "A");
    produto(9204, "SOLO");
    sql(QStringLiteral("insert into tab_produto_materia_prima (id_produto_materia_prima, id_produto, id_materia_prima,"
                       " qt_utilizada, po_materia_prima, no_item) values (1, 9201, 9202, 2, 1, 1)"));
    sql(QStringLiteral("update tab_parametro set st_converter_produto_composto = 'S'"));
    commit();
    // 2.5 kits at 2 of A each make 5 units, so a fraction of a kit is multiplied through and not
    // rounded first. SOLO has no composition rows and keeps its own line.
    ASSERT_FALSE(captura(pedidoXml({{"TOTALPEDIDO", "35.00"}}, {{"KIT", "10.00", "2.5", "25.00"}, {"SOLO", "10.00", "1", "10.00"}})))
        << mensagens().join('|').toStdString();
    EXPECT_EQ(itens(QStringLiteral("id_produto || ':' || qt_produto || ':' || vl_total")),
              QStringLiteral("9202:5.000:25.00;9204:1.000:10.00"));

    // Stock 5, 5 ordered on an exit: warned, status 1; an unknown code too.
    SetUp();
    sql(QStringLiteral("update tab_nat_operacao set st_verifica_estoque = 'S', st_estoque_disponivel = 'S' where"
                       " id_nat_operacao = %1")
            .arg(kNaturezaLoja));
    sql(QStringLiteral("insert into cad_produto_estoque_empresa (id_produto, id_empresa, qt_estoque_atual) values (%1, %2, 5)")
            .arg(kProdutoAbc)
            .arg(kEmpresaLoja));
    commit();
    // Stock equal to the quantity already warns: what is left after the sale must be above zero.
    // The line with the unknown code is dropped with a message and the rest of the order goes on,
    // so the 50.00 total still matches the one item written.
    ASSERT_FALSE(captura(pedidoXml({{"TOTALPEDIDO", "50.00"}}, {{"ABC", "10.00", "5", "50.00"}, {"NAOHA", "1.00", "1", "1.00"}})));
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Não existe estoque suficiente do produto ABC na empresa EMPLOJA")))
        << mensagens().join('|').toStdString();
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Não foi encontrado o produto com o código NAOHA")));
    EXPECT_EQ(operacao(QStringLiteral("id_st_nf || '|' || id_situacao_orcamento")), QStringLiteral("1|-1"));
    EXPECT_EQ(conta(QStringLiteral("mov_nf_comercio_item")), 1);

    // Stock 6 for 5: no warning.
    SetUp();
    sql(QStringLiteral("update tab_nat_operacao set st_verifica_estoque = 'S' where id_nat_operacao = %1").arg(kNaturezaLoja));
    sql(QStringLiteral("insert into cad_produto_estoque_empresa (id_produto, id_empresa, qt_estoque_atual) values (%1, %2, 6)")
            .arg(kProdutoAbc)
            .arg(kEmpresaLoja));
    commit();
    ASSERT_FALSE(captura(pedidoXml({{"TOTALPEDIDO", "50.00"}}, {{"ABC", "10.00", "5", "50.00"}})));
    // The filter looks for the word anywhere in a message, so another message that mentions stock
    // would also fail here. This scenario leaves st_estoque_disponivel at 'N', unlike the one
    // before it.
    EXPECT_TRUE(mensagens().filter(QStringLiteral("estoque")).isEmpty()) << mensagens().join('|').toStdString();
}

TEST_F(OperacaoPedidoLojaTest, PriceRules)
{
    // One sale per row: price type of the operation, unit price, quantity and whether a warning is
    // due. The quantity is read with toInt() further down, so it has to be a whole number.
    struct Caso {
        const char* nome;
        int tpPreco;
        const char* valor;
        const char* quantidade;
        bool avisa;
    };
    // Type 6 allows the one-cent tolerance around 10,00, so 10.02 warns while 10.01 and 9.99 do
    // not. Type 8 goes by the quantity bands with no tolerance: 12 units reach the band of 10 at
    // 9, so 8.99 warns and 9.00 passes.
    for (const Caso& c : {Caso{"tabela +0,02", 6, "10.02", "1", true}, Caso{"tabela +0,01", 6, "10.01", "1", false},
                          Caso{"tabela -0,01", 6, "9.99", "1", false}, Caso{"faixa de 10", 8, "8.99", "12", true},
                          Caso{"faixa de 10 paga", 8, "9.00", "12", false}}) {
        SCOPED_TRACE(c.nome);
        SetUp();
        sql(QStringLiteral("update tab_nat_operacao set id_tp_preco = %1 where id_nat_operacao = %2").arg(c.tpPreco).arg(kNaturezaLoja));
        int n = 0;
        // The same three bands serve both price types, so what differs between the rows is the
        // rule the operation selects.
        for (const auto& [minima, preco] : {std::pair{1, "10"}, std::pair{10, "9"}, std::pair{50, "8"}})
            sql(QStringLiteral("insert into cad_produto_preco_qtd (id_produto_preco_qtd, id_produto, qt_minima, pc_venda)"
                               " values (%1, %2, %3, %4)")
                    .arg(++n)
                    .arg(kProdutoAbc)
                    .arg(minima)
                    .arg(QLatin1String(preco)));
        commit();
        // The order total is worked out from the line, for instance 8.99 x 12 = 107.88, so that no
        // difference in totals adds a warning of its own to the one under test.
        const QString total = QString::number(QString::fromLatin1(c.valor).toDouble() * QString::fromLatin1(c.quantidade).toInt(), 'f', 2);
        ASSERT_FALSE(captura(pedidoXml({{"TOTALPEDIDO", total}}, {{"ABC", c.valor, c.quantidade, total}})));
        EXPECT_EQ(!mensagens().filter(QStringLiteral("foi vendido por um preço menor")).isEmpty(), c.avisa)
            << mensagens().join('|').toStdString();
        // A price warning does not refuse the order; it is still captured, but with status 1
        // instead of 2.
        EXPECT_EQ(operacao(QStringLiteral("id_st_nf")), c.avisa ? QStringLiteral("1") : QStringLiteral("2"));
    }
}

TEST_F(OperacaoPedidoLojaTest, ReceivablesOfThePlan)
{
    // One term of 30 days with a collection expense of 2 %.
    sql(QStringLiteral("update tab_plano_pagto set qt_parcelas = 1, po_despesa_cobranca = 2 where id_plano_pagto = %1").arg(kPlanoLoja));
    commit();
    ASSERT_FALSE(captura(pedidoXml({{"TOTALPEDIDO", "50.00"}}, {{"ABC", "10.00", "5", "50.00"}})));
    // The expense is 2 % of 50,00, that is 1,00. It does not reduce the document, which stays at
    // 50.00; it goes to the reductions and leaves 49.00 as the amount to settle.
    EXPECT_EQ(le(QStringLiteral("select no_documento || ':' || vl_documento || ':' || vl_outras_reducoes || ':' || vl_baixa"
                                " || ':' || dt_vencto from mov_financeiro")),
              QStringLiteral("100/A:50.00:1.00:49.00:2027-01-15"));

    // 24 terms: the 23rd and 24th lettered X and Z.
    SetUp();
    QString prazos;
    // Gives term k a due date k x 10 days out, from 10 to 240. Each piece starts with a comma
    // because it is appended after the qt_parcelas assignment.
    for (int k = 1; k <= 24; ++k)
        prazos += QStringLiteral(", qt_prazo%1 = %2").arg(k).arg(k * 10);
    // The arg() call binds to the last literal alone, so the text in prazos is not searched for
    // markers.
    sql(QStringLiteral("update tab_plano_pagto set qt_parcelas = 24") + prazos + QStringLiteral(" where id_plano_pagto = %1").arg(kPlanoLoja));
    commit();
    ASSERT_FALSE(captura(pedidoXml({{"TOTALPEDIDO", "240.00"}}, {{"ABC", "10.00", "24", "240.00"}})));
    // Terms 22, 23 and 24 fall due at 220, 230 and 240 days, so the date limit picks just those
    // three; ordering by due date puts them in instalment order.
    EXPECT_EQ(le(QStringLiteral("select list(no_documento) from (select no_documento from mov_financeiro where"
                                " dt_vencto >= date '2026-12-16' + 220 order by dt_vencto)")),
              QStringLiteral("100/V,100/X,100/Z"));
    EXPECT_EQ(conta(QStringLiteral("mov_financeiro")), 24);

    // 25 terms: refused before anything is written.
    SetUp();
    sql(QStringLiteral("update tab_plano_pagto set qt_parcelas = 25 where id_plano_pagto = %1").arg(kPlanoLoja));
    commit();
    // 25 is one more than the instalment letters reach, so the plan is turned down as a whole and
    // not cut to 24 terms.
    EXPECT_TRUE(captura(pedidoXml()));
    nadaGravado();
}

TEST_F(OperacaoPedidoLojaTest, AnOrderThatFailsMidwayLeavesNothing)
{
    // A failing item (a quantity the column cannot hold), a bad discount, a
    // database error on the receivables (a financial reason that does not
    // exist).
    struct Caso {
        // antes is SQL run after SetUp() and before the capture; an empty text means there is
        // nothing to prepare.
        const char* nome;
        QByteArray xml;
        const char* antes;
    };
    // The bad item comes second, so the valid first item has to be undone too. The bad discount is
    // text that is no number. The missing financial reason is a reference the receivables need,
    // which lets the failure come late in the order.
    for (const Caso& c : {Caso{"item", pedidoXml({}, {{"ABC", "10.00", "2", "20.00"}, {"ABC", "1.00", "123456789", "9.00"}}), ""},
                          Caso{"desconto", pedidoXml({{"DESCONTOCUPOM", "abc"}}), ""},
                          Caso{"financeiro", pedidoXml(), "update tab_nat_operacao set id_motivo_financ = 999999"}}) {
        SCOPED_TRACE(c.nome);
        SetUp();
        if (*c.antes) {
            sql(QString::fromLatin1(c.antes));
            commit();
        }
        // A refusal may come back as true or as an exception; both count as a failure here, since
        // the point is what remains in the database afterwards.
        bool falhou = false;
        try {
            falhou = captura(c.xml);
        } catch (const std::exception&) {
            falhou = true;
        }
        EXPECT_TRUE(falhou);
        nadaGravado();
        sql(QStringLiteral("update tab_num_documento set id_modelo_doc = 99"));
        commit();
    }
}

// An operation type whose series, company and model have no numbering row
// still captures the order: an operation without a number, the numbering
// table untouched.
TEST_F(OperacaoPedidoLojaTest, WithoutANumberingRowTheOperationHasNoNumber)
{
    // Captured orders take their number from model 99. Moving the numbering rows to 98 leaves no
    // match, while the counter itself stays in place to be checked.
    sql(QStringLiteral("update tab_num_documento set id_modelo_doc = 98"));
    commit();
    const bool recusada = captura(pedidoXml());
    // Put back before the assertion, because ASSERT_FALSE leaves the test at once when it fails
    // and the SetUp() of this class does not restore the model; later tests would then find no
    // numbering row.
    sql(QStringLiteral("update tab_num_documento set id_modelo_doc = 99"));
    commit();
    ASSERT_FALSE(recusada) << mensagens().join('|').toStdString();
    EXPECT_EQ(operacao(QStringLiteral("coalesce(nr_nota_fiscal, -1)")), QStringLiteral("-1"));
    EXPECT_EQ(le(QStringLiteral("select no_proximo_num from tab_num_documento where id_num_documento = 9001")),
              QStringLiteral("100"));
    // The receivables are still created for the three terms; with no number, the document begins
    // at the slash.
    EXPECT_EQ(conta(QStringLiteral("mov_financeiro"), QStringLiteral("no_documento starting with '/'")), 3);
}

TEST_F(OperacaoPedidoLojaTest, TwoCapturesAtOnceTakeTwoNumbers)
{
    // Another workstation's capture holds the numbering row (it took 100 and
    // has not committed); this capture waits for it and takes 101.
    platform::db::Database outra;
    // A second connection to the same database stands in for the other workstation. The
    // transaction and the query are declared after it, so they are destroyed before it.
    outra.setDatabaseName(databasePath());
    outra.setOptions({});
    platform::db::Transaction trOutra(&outra);
    platform::db::Query q(&outra, &trOutra);
    // The number is taken but not committed, so the numbering row stays locked by this transaction
    // until the thread below commits.
    ASSERT_EQ(shell::TomaProximoNumero(q, kEmpresaLoja, 99, QStringLiteral("1")), 100);
    // The commit has to come from another thread because captura() blocks this one while it waits
    // for the row. If the capture took longer than 700 ms to get there, it would simply find the
    // row free and the wait would not be exercised.
    std::thread termina([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        trOutra.commit();
    });
    // 123 is the order number operacao() searches for, so the check on the number below depends on
    // it.
    const bool recusada = captura(pedidoXml({{"NUMEROCOMPRA", "123"}}));
    // The join comes before any assertion: a failed ASSERT returns from the test, and destroying a
    // thread that was not joined ends the whole program. It also makes sure the commit is over
    // before the connection is closed.
    termina.join();
    outra.disconnect();
    ASSERT_FALSE(recusada) << mensagens().join('|').toStdString();
    EXPECT_EQ(operacao(QStringLiteral("nr_nota_fiscal")), QStringLiteral("101"));
    // Both captures moved the counter, 100 to 101 and 101 to 102; a lost update would leave 101
    // here.
    EXPECT_EQ(le(QStringLiteral("select no_proximo_num from tab_num_documento where id_num_documento = 9001")),
              QStringLiteral("102"));
    EXPECT_EQ(conta(QStringLiteral("mov_financeiro"), QStringLiteral("no_documento starting with '101/'")), 3);
}

}  // namespace
