#include "commercial/UnEstoquePrevisto.h"
#include "commercial/Fixtures.h"

#include <gtest/gtest.h>

namespace {

using fixtures::le;
using fixtures::linhas;
using fixtures::sql;

// Operation types: 1 sales order (forecast exit), 2 sale, 3 purchase order
// (forecast entry), 4 purchase. Products 10 (factory 50) and 20 (factory
// 60). Forecast stock is switched on.
class EstoquePrevisto : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "TAB_NAT_OPERACAO", "CAD_PRODUTO", "CAD_PESSOA"});
        sql({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (2, 'CLIENTE')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_FABRICA) values (10, 'PARAFUSO', 'UN', 50)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_FABRICA) values (20, 'PORCA', 'UN', 60)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
            " values (1, 'PV', 'PEDIDO DE VENDA', 4)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
            " values (2, 'V', 'VENDA', 2)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
            " values (3, 'PC', 'PEDIDO DE COMPRA', 3)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
            " values (4, 'C', 'COMPRA', 1)",
            "update TAB_PARAMETRO set ST_CONTROLAR_ESTOQUE_PREVISTO = 'S'",
        });
        fixtures::commit();
    }

    // An operation of the type (its kind copied on it), issued on 01/03/2026.
    static void operacao(int id, int natureza, int status, const QString& resto = {})
    {
        static const int tipos[] = {0, 4, 2, 3, 1};
        sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE,"
                           " ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO) values (%1, 1, 2, %2, %3, %4,"
                           " '2026-03-01')")
                .arg(id)
                .arg(natureza)
                .arg(tipos[natureza])
                .arg(status));
        if (!resto.isEmpty())
            sql(QStringLiteral("update MOV_NF_COMERCIO set %1 where ID_NF_COMERCIO = %2").arg(resto).arg(id));
    }

    // An item; the planned date and term are SQL literals ("null" for none).
    static void item(int id, int operacao, int produto, const char* quantidade, const char* data = "null",
                     const char* prazo = "null")
    {
        sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                           " NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, DT_MOV_PREVISTO, QT_DIAS_PRAZO_ENTREGA)"
                           " values (%1, %2, %3, 'X', 0, %4, %5, %6)")
                .arg(id)
                .arg(operacao)
                .arg(produto)
                .arg(QLatin1String(quantidade), QLatin1String(data), QLatin1String(prazo)));
    }

    // "delivery|movement" of each item of the operation, by item id.
    static QString pendencias(int operacao)
    {
        return linhas(QStringLiteral("select QT_ENTREGA_PENDENTE, QT_MOV_PENDENTE"
                                     " from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = %1 order by ID_NF_COMERCIO_ITEM")
                          .arg(operacao));
    }

    // The sales order 100 of the worked example: 10 units of product 10, 4
    // planned on day 1 and 6 on day 5 (the later item has the lower id, so
    // the planned date decides, not the id).
    static void pedidoDeVenda()
    {
        operacao(100, 1, 3);
        item(1002, 100, 10, "6", "'2026-03-05'");
        item(1003, 100, 10, "4", "'2026-03-01'");
    }
};

TEST_F(EstoquePrevisto, DeliveriesFillTheOrderInPlannedDateOrder)
{
    struct Venda {
        const char* quantidade;
        int status;
        const char* devolvido;
    };
    struct Case {
        const char* name;
        std::vector<Venda> vendas;
        const char* pedido;  // item 1002 (6 on day 5) / item 1003 (4 on day 1)
    };
    const Case cases[] = {
        {"nothing_sold_all_pending", {}, "6|-6 / 4|-4"},
        {"sale_of_5_fills_the_day_1_item_first", {{"5", 3, "N"}}, "5|-5 / 0|0"},
        {"sale_of_exactly_4_closes_day_1", {{"4", 3, "N"}}, "6|-6 / 0|0"},
        {"sale_of_12_overdelivers_on_the_last_item", {{"12", 3, "N"}}, "-2|0 / 0|0"},
        {"two_sales_add_up", {{"3", 5, "N"}, {"2", 3, "N"}}, "5|-5 / 0|0"},
        {"returned_sale_does_not_count", {{"5", 3, "S"}}, "6|-6 / 4|-4"},
        {"sale_returned_flag_null_counts", {{"5", 3, nullptr}}, "5|-5 / 0|0"},
        {"sale_in_status_1_does_not_count", {{"5", 1, "N"}}, "6|-6 / 4|-4"},
        {"fractional_sale", {{"4.5", 3, "N"}}, "5,5|-5,5 / 0|0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql(QStringLiteral("delete from MOV_NF_COMERCIO_ITEM"));
        sql(QStringLiteral("delete from MOV_NF_COMERCIO"));
        pedidoDeVenda();
        int venda = 200;
        for (const Venda& v : c.vendas) {
            ++venda;
            operacao(venda, 2, v.status,
                     QStringLiteral("ID_DOC_ORIGEM = 100, ST_DEVOLVIDO = %1")
                         .arg(v.devolvido ? QStringLiteral("'%1'").arg(QLatin1String(v.devolvido)) : QStringLiteral("null")));
            item(venda * 10, venda, 10, v.quantidade);
        }
        fixtures::commit();
        // Saving the last sale recomputes its order; with no sale, saving the order does.
        AtualizaEstoquePrevistoDocumento(c.vendas.empty() ? 100 : venda);
        EXPECT_EQ(pendencias(100), QString::fromLatin1(c.pedido));
        if (!c.vendas.empty()) {
            EXPECT_EQ(pendencias(venda), QStringLiteral("0|0")) << "a real movement has nothing pending";
        }
    }
}

TEST_F(EstoquePrevisto, AnOrderThatDoesNotCountHasNothingPending)
{
    const struct {
        const char* name;
        int status;
        const char* devolvido;
    } cases[] = {
        {"status_1", 1, "N"},
        {"status_6", 6, "N"},
        {"returned", 3, "S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql(QStringLiteral("delete from MOV_NF_COMERCIO_ITEM"));
        sql(QStringLiteral("delete from MOV_NF_COMERCIO"));
        operacao(100, 1, c.status, QStringLiteral("ST_DEVOLVIDO = '%1'").arg(QLatin1String(c.devolvido)));
        item(1001, 100, 10, "4", "'2026-03-01'");
        item(1002, 100, 20, "6", "'2026-03-05'");
        sql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set QT_ENTREGA_PENDENTE = 9, QT_MOV_PENDENTE = -9"));
        fixtures::commit();
        AtualizaEstoquePrevistoDocumento(100);
        EXPECT_EQ(pendencias(100), QStringLiteral("0|0 / 0|0"));
    }
}

TEST_F(EstoquePrevisto, EachProductOfAPurchaseOrderKeepsItsOwnBalance)
{
    // Items of the two products interleaved by id; receipts of product 10
    // never reach product 20 and the other way round.
    const struct {
        const char* name;
        int produtoRecebido;
        const char* quantidade;
        const char* pedido;  // items 1001 (P20, 5), 1002 (P10, 8, day 1), 1003 (P10, 2, day 3)
    } cases[] = {
        {"first_product_partly_received", 10, "9", "5|5 / 0|0 / 1|1"},
        {"second_product_overreceived", 20, "7", "-2|0 / 8|8 / 2|2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql(QStringLiteral("delete from MOV_NF_COMERCIO_ITEM"));
        sql(QStringLiteral("delete from MOV_NF_COMERCIO"));
        operacao(100, 3, 5);
        item(1001, 100, 20, "5", "'2026-03-02'");
        item(1002, 100, 10, "8", "'2026-03-01'");
        item(1003, 100, 10, "2", "'2026-03-03'");
        operacao(300, 4, 3, QStringLiteral("ID_DOC_ORIGEM = 100"));
        item(3001, 300, c.produtoRecebido, c.quantidade);
        fixtures::commit();
        AtualizaEstoquePrevistoDocumento(300);
        EXPECT_EQ(pendencias(100), QString::fromLatin1(c.pedido));
    }
}

TEST_F(EstoquePrevisto, SwitchedOffNothingChangesAndSwitchedOnTheResultIsCommitted)
{
    pedidoDeVenda();
    operacao(201, 2, 3, QStringLiteral("ID_DOC_ORIGEM = 100"));
    item(2010, 201, 10, "5");
    fixtures::commit();
    // The setting is switched on another workstation while this one is
    // running: the next forecast follows it.
    fixtures::gravaOutraEstacao({"update TAB_PARAMETRO set ST_CONTROLAR_ESTOQUE_PREVISTO = 'N'"});

    AtualizaEstoquePrevistoDocumento(201);
    EXPECT_EQ(pendencias(100), QStringLiteral("null|null / null|null"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_NF_COMERCIO_ITEM where DT_MOV_PREVISTO is null")),
              QStringLiteral("1"))
        << "not even the sale's planned date is filled";

    fixtures::gravaOutraEstacao({"update TAB_PARAMETRO set ST_CONTROLAR_ESTOQUE_PREVISTO = 'S'"});
    AtualizaEstoquePrevistoDocumento(201);
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral(
                  "select QT_MOV_PENDENTE from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 1002")),
              QStringLiteral("-5"))
        << "another workstation sees the result at once";
}

TEST_F(EstoquePrevisto, MissingDatesTakeTheIssueDatePlusTheFirstItemsTerm)
{
    // Issued 01/03/2026; the first item's term is 10 days, the second's 3,
    // the third has none. Only the items without a date are filled, all
    // with the first item's term.
    operacao(100, 1, 3);
    item(1001, 100, 10, "1", "null", "10");
    item(1002, 100, 10, "1", "null", "3");
    item(1003, 100, 20, "1", "'2026-04-20'", "null");
    fixtures::commit();
    AtualizaPendenciasItens(100, QStringLiteral("P"));
    EXPECT_EQ(linhas(QStringLiteral("select DT_MOV_PREVISTO, QT_DIAS_PRAZO_ENTREGA from MOV_NF_COMERCIO_ITEM"
                                    " order by ID_NF_COMERCIO_ITEM")),
              QStringLiteral("11/03/2026|10 / 11/03/2026|3 / 20/04/2026|0"));

    // The order's own run ("O") leaves dates and terms alone.
    sql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set DT_MOV_PREVISTO = null, QT_DIAS_PRAZO_ENTREGA = null"
                       " where ID_NF_COMERCIO_ITEM = 1003"));
    fixtures::commit();
    AtualizaPendenciasItens(100, QStringLiteral("O"));
    EXPECT_EQ(le(QStringLiteral("select coalesce(QT_DIAS_PRAZO_ENTREGA, -1) from MOV_NF_COMERCIO_ITEM"
                                " where ID_NF_COMERCIO_ITEM = 1003")),
              QStringLiteral("-1"));

    // Fresh dates from a base: each item's own term, none counting as 0.
    AtualizaDataPrevistaItens(100, QDate(2026, 5, 1));
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral(
                  "select list(DT_MOV_PREVISTO, ',') from (select DT_MOV_PREVISTO from MOV_NF_COMERCIO_ITEM"
                  " order by ID_NF_COMERCIO_ITEM)")),
              QStringLiteral("2026-05-11,2026-05-04,2026-05-01"))
        << "every date committed, none waiting for a later commit";
}

TEST_F(EstoquePrevisto, PendingQuantityOfADayIsPositiveForEntriesAndExits)
{
    // Product 10 on 05/03/2026: exits of 6 (order, kind 4) and 2 (kind 6),
    // entries of 3 (kind 3) and 1 (kind 5); product 20 (factory 60) an exit
    // of 7; one more exit of product 10 on another day.
    operacao(100, 1, 3);
    operacao(101, 1, 3, QStringLiteral("ID_TP_MOV_ESTOQUE = 6"));
    operacao(102, 3, 3);
    operacao(103, 3, 3, QStringLiteral("ID_TP_MOV_ESTOQUE = 5"));
    item(1001, 100, 10, "6", "'2026-03-05'");
    item(1002, 100, 20, "7", "'2026-03-05'");
    item(1003, 100, 10, "9", "'2026-03-06'");
    item(1011, 101, 10, "2", "'2026-03-05'");
    item(1021, 102, 10, "3", "'2026-03-05'");
    item(1031, 103, 10, "1", "'2026-03-05'");
    sql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set QT_MOV_PENDENTE = QT_PRODUTO * (case when ID_NF_COMERCIO < 102 then -1 else 1 end)"));
    // A sign that disagrees with the kind is not counted.
    item(1004, 100, 10, "5", "'2026-03-05'");
    sql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set QT_MOV_PENDENTE = 5 where ID_NF_COMERCIO_ITEM = 1004"));

    const struct {
        const char* name;
        int tipo;
        int produto;
        int fabrica;
        QDate data;
        const char* esperado;
    } cases[] = {
        {"exits", 4, 10, 0, QDate(2026, 3, 5), "8"},
        {"entries", 3, 10, 0, QDate(2026, 3, 5), "4"},
        {"any_kind_but_3_means_exits", 0, 10, 0, QDate(2026, 3, 5), "8"},
        {"same_factory", 4, 10, 50, QDate(2026, 3, 5), "8"},
        {"other_factory", 4, 10, 60, QDate(2026, 3, 5), "0"},
        {"other_product", 4, 20, 60, QDate(2026, 3, 5), "7"},
        {"other_day", 4, 10, 0, QDate(2026, 3, 6), "9"},
        {"nothing_planned", 3, 20, 0, QDate(2026, 3, 5), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuantidadePendenteData(c.tipo, c.produto, c.fabrica, c.data).toSql(), QLatin1String(c.esperado));
    }
}

// A failure in the middle of the recomputation: a constraint refuses the
// second write of the distribution.
class EstoquePrevistoFalha : public EstoquePrevisto {};

TEST_F(EstoquePrevistoFalha, AFailureLeavesNothingOfTheUpdateAndKeepsTheFormsPendingWork)
{
    sql(QStringLiteral("alter table MOV_NF_COMERCIO_ITEM add constraint CK_TESTE_FALHA check (QT_MOV_PENDENTE is distinct from -5)"));
    fixtures::commit();
    pedidoDeVenda();
    sql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set QT_ENTREGA_PENDENTE = 1, QT_MOV_PENDENTE = -1"));
    operacao(201, 2, 3, QStringLiteral("ID_DOC_ORIGEM = 100"));
    item(2010, 201, 10, "5");
    fixtures::commit();

    // A screen's change applied but not yet committed.
    sql(QStringLiteral("update MOV_NF_COMERCIO set DS_NOSSO_PEDIDO = 'EM EDICAO' where ID_NF_COMERCIO = 100"));
    EXPECT_THROW(AtualizaEstoquePrevistoDocumento(201), platform::db::DatabaseError);

    EXPECT_EQ(pendencias(100), QStringLiteral("1|-1 / 1|-1")) << "the full-pending step was taken back too";
    EXPECT_EQ(le(QStringLiteral("select DS_NOSSO_PEDIDO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 100")),
              QStringLiteral("EM EDICAO"));
    EXPECT_EQ(fixtures::leOutraEstacao(
                  QStringLiteral("select coalesce(DS_NOSSO_PEDIDO, '-') from MOV_NF_COMERCIO where ID_NF_COMERCIO = 100")),
              QStringLiteral("-"))
        << "nothing was committed on the way";
}

}  // namespace
