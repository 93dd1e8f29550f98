#include "commercial/UnPrecosCustos.h"
#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <ostream>

using platform::Decimal;
using platform::db::Database;
using platform::db::Query;
using platform::db::Transaction;

namespace {

using testsupport::dec;

// Company 1; client 2 on price table 5, client 3 without a table, client 4
// on table 6 (which lacks the products). Product 10 has its six prices 1 to
// 6 (retail 10) and quantity bands from 3 (9.00) and from 10 (8.00);
// product 11 retails at 0.3333 and product 12 at 10.0001. Operation type 1
// is what each case makes it; document 100 sells to client 2.
class PrecosCustos : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        commit({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_TABELA_PRECO) values (2, 'COM TABELA', 5)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_TABELA_PRECO) values (3, 'SEM TABELA', null)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_TABELA_PRECO) values (4, 'TABELA VAZIA', 6)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_COMPRA, VL_CUSTO, VL_MINIMO, VL_MAXIMO, VL_ATACADO,"
            " VL_VENDA) values (10, 'PARAFUSO', 'UN', 1, 2, 3, 4, 5, 10)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA) values (11, 'PORCA', 'UN', 0.3333)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA) values (12, 'ARRUELA', 'UN', 10.0001)",
            "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_SITUACAO_APP) values (5, 'VAREJO', '1')",
            "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_SITUACAO_APP) values (6, 'ATACADO', '1')",
            "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_SITUACAO_APP) values (7, 'PROMOCAO', '1')",
            "insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_SITUACAO_APP)"
            " values (1, 5, 10, 7.5, '1')",
            "insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_SITUACAO_APP)"
            " values (2, 6, 11, 0.3, '1')",
            "insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_SITUACAO_APP)"
            " values (3, 7, 10, 6.25, '1')",
            "insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA) values (1, 10, 3, 9)",
            "insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA) values (2, 10, 10, 8)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE) values (1, '1', 'VENDA', 2)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO)"
            " values (100, 1, 1, 2, 1, '2026-03-10')",
        });
    }

protected:
    // The rows the routines read must be committed: they read on the general
    // transaction.
    static void commit(std::initializer_list<const char*> statements)
    {
        QStringList list;
        for (const char* s : statements)
            list << QString::fromUtf8(s);
        testsupport::execute(list);
        shared::mainConnection().IBTransaction.commit();
    }
    static void commit(const QString& statement)
    {
        testsupport::execute({statement});
        shared::mainConnection().IBTransaction.commit();
    }
    // The operation type's switches; the others stay empty.
    static void natureza(const QString& columns)
    {
        commit(QStringLiteral("update TAB_NAT_OPERACAO set ID_TP_PRECO = null, VL_MULTIPLICADOR_PRECO = null,"
                              " ST_DEDUZIR_ICMS_CUSTO_REAL = null, ST_SOMAR_ICMS = null, ST_DEDUZIR_IPI_CUSTO_REAL = null,"
                              " ST_DEDUZIR_ICMS_PRECO_BASE = null, ST_DEDUZIR_IPI_PRECO_BASE = null"));
        if (!columns.isEmpty())
            commit(QStringLiteral("update TAB_NAT_OPERACAO set ") + columns);
    }
    // A value as another workstation reads it: committed, exact.
    static Decimal committed(const QString& sql)
    {
        Database db;
        db.setDatabaseName(databasePath());
        Transaction tr(&db);
        Query q(&db, &tr);
        q.setSql(sql);
        q.open();
        const Decimal value = q.field(0).asDecimal();
        q.close();
        tr.commit();
        return value;
    }
    static QString committedText(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
};

TEST_F(PrecosCustos, TheProposedPriceIsTheKindsBasePriceTimesTheMultiplier)
{
    const struct {
        const char* name;
        const char* kind;
        const char* multiplier;
        int client;
        int product;
        const char* quantity;
        const char* expected;
    } rows[] = {
        {"purchase", "1", "1", 2, 10, "0", "1"},
        {"cost", "2", "1", 2, 10, "0", "2"},
        {"minimum", "3", "1", 2, 10, "0", "3"},
        {"maximum", "4", "1", 2, 10, "0", "4"},
        {"wholesale", "5", "1", 2, 10, "0", "5"},
        {"retail", "6", "1", 2, 10, "0", "10"},
        {"multiplier_1_5_on_10", "6", "1.5", 2, 10, "0", "15"},
        {"tie_0_49995_goes_to_the_even_0_5000", "6", "1.5", 2, 11, "0", "0.5"},
        {"tie_5_00005_goes_to_the_even_5_0000", "6", "0.5", 2, 12, "0", "5"},
        {"null_multiplier_proposes_nothing", "6", "null", 2, 10, "0", "0"},
        {"client_price_table", "7", "1", 2, 10, "0", "7.5"},
        {"client_price_table_multiplied", "7", "2", 2, 10, "0", "15"},
        {"client_without_table", "7", "1", 3, 10, "0", "0"},
        {"table_without_the_product", "7", "2", 4, 10, "0", "0"},
        {"below_every_band", "8", "1", 2, 10, "2", "0"},
        {"decimal_quantity_below_a_band", "8", "1", 2, 10, "2.999", "0"},
        {"exactly_a_bands_minimum", "8", "1", 2, 10, "3", "9"},
        {"inside_the_first_band", "8", "1", 2, 10, "9.5", "9"},
        {"the_largest_band_reached", "8", "1", 2, 10, "50", "8"},
        {"product_without_bands", "8", "1", 2, 11, "50", "0"},
        {"unknown_kind", "9", "1", 2, 10, "0", "0"},
        {"no_kind", "null", "1", 2, 10, "0", "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        natureza(QStringLiteral("ID_TP_PRECO = %1, VL_MULTIPLICADOR_PRECO = %2")
                     .arg(QLatin1String(row.kind), QLatin1String(row.multiplier)));
        commit(QStringLiteral("update MOV_NF_COMERCIO set ID_DESTINATARIO_REMETENTE = %1 where ID_NF_COMERCIO = 100")
                   .arg(row.client));
        EXPECT_EQ(RetornaPrecoProdutoOperacao(100, row.product, dec(row.quantity)), dec(row.expected));
    }
    natureza(QStringLiteral("ID_TP_PRECO = 6, VL_MULTIPLICADOR_PRECO = 1"));
    EXPECT_EQ(RetornaPrecoProdutoOperacao(999, 10, Decimal()), Decimal()) << "an unknown operation proposes nothing";
}

// Document 200 totals 1000,00 with items of 400 (product 10) and 600
// (product 11). Expenses of the document not included in its value: 100
// marked "N" and 20 without the mark; included: 30. Product 10's own: 15 not
// included, 7 included.
TEST_F(PrecosCustos, TheRealCostAddsTheItemsShareOfTheExpensesNotIncluded)
{
    commit({
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE) values (2, '2', 'CUSTO', 2)",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
        " VL_TOTAL_NF) values (200, 1, 2, 2, 1, '2026-03-10', 1000)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
        " VL_TOTAL_AJUSTADO, VL_ICMS, VL_IPI) values (2001, 200, 10, 'PARAFUSO', 0, 4, 400, 40, 10)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
        " VL_TOTAL_AJUSTADO) values (2002, 200, 11, 'PORCA', 0, 6, 600)",
        "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, VL_DESPESA, DT_DESPESA,"
        " ST_INCLUIR_VALOR) values (1, 200, null, 'FRETE', 100, '2026-03-10', 'N')",
        "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, VL_DESPESA, DT_DESPESA,"
        " ST_INCLUIR_VALOR) values (2, 200, null, 'TAXA', 20, '2026-03-10', null)",
        "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, VL_DESPESA, DT_DESPESA,"
        " ST_INCLUIR_VALOR) values (3, 200, null, 'SEGURO', 30, '2026-03-10', 'S')",
        "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, VL_DESPESA, DT_DESPESA,"
        " ST_INCLUIR_VALOR) values (4, 200, 10, 'EMBALAGEM', 15, '2026-03-10', 'N')",
        "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, VL_DESPESA, DT_DESPESA,"
        " ST_INCLUIR_VALOR) values (5, 200, 10, 'ETIQUETA', 7, '2026-03-10', 'S')",
        // Document 201 totals 0: only the product's own expenses count.
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
        " VL_TOTAL_NF) values (201, 1, 2, 2, 1, '2026-03-10', 0)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, VL_TOTAL_AJUSTADO)"
        " values (2011, 201, 10, 'PARAFUSO', 0, 50)",
        "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, VL_DESPESA, DT_DESPESA,"
        " ST_INCLUIR_VALOR) values (6, 201, null, 'FRETE', 100, '2026-03-10', 'N')",
        "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, VL_DESPESA, DT_DESPESA,"
        " ST_INCLUIR_VALOR) values (7, 201, 10, 'EMBALAGEM', 5, '2026-03-10', 'N')",
        // Document 202 totals 3,00; its item of 1,00 bears a third of 1,00.
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
        " VL_TOTAL_NF) values (202, 1, 2, 2, 1, '2026-03-10', 3)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, VL_TOTAL_AJUSTADO)"
        " values (2021, 202, 10, 'PARAFUSO', 0, 1)",
        "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, VL_DESPESA, DT_DESPESA,"
        " ST_INCLUIR_VALOR) values (8, 202, null, 'FRETE', 1, '2026-03-10', 'N')",
    });
    const auto custo = [](int item) {
        return committed(QStringLiteral("select VL_CUSTO_REAL from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = %1").arg(item));
    };
    const auto natureza2 = [](const char* columns) {
        commit(QStringLiteral("update TAB_NAT_OPERACAO set ST_DEDUZIR_ICMS_CUSTO_REAL = null, ST_SOMAR_ICMS = null,"
                              " ST_DEDUZIR_IPI_CUSTO_REAL = null where ID_NAT_OPERACAO = 2"));
        if (*columns)
            commit(QStringLiteral("update TAB_NAT_OPERACAO set %1 where ID_NAT_OPERACAO = 2").arg(QLatin1String(columns)));
    };

    const struct {
        const char* name;
        const char* switches;
        int item;
        const char* expected;
    } rows[] = {
        // 400 + 120 x 0.4 + 15
        {"share_of_document_expenses_and_own", "", 2001, "463"},
        // 600 + 120 x 0.6: product 11 has no expenses of its own
        {"share_only", "", 2002, "672"},
        {"icms_deducted_where_it_is_added", "ST_DEDUZIR_ICMS_CUSTO_REAL = 'S', ST_SOMAR_ICMS = 'S'", 2001, "423"},
        {"icms_kept_where_it_is_not_added", "ST_DEDUZIR_ICMS_CUSTO_REAL = 'S', ST_SOMAR_ICMS = 'N'", 2001, "463"},
        {"ipi_deducted", "ST_DEDUZIR_IPI_CUSTO_REAL = 'S'", 2001, "453"},
        {"both_deducted", "ST_DEDUZIR_ICMS_CUSTO_REAL = 'S', ST_SOMAR_ICMS = 'S', ST_DEDUZIR_IPI_CUSTO_REAL = 'S'", 2001, "413"},
        {"document_total_zero_adds_only_own_expenses", "", 2011, "55"},
        {"a_third_kept_to_four_places", "", 2021, "1.3333"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        natureza2(row.switches);
        CalculaCustoRealItem(row.item);
        EXPECT_EQ(custo(row.item), dec(row.expected));
    }
    CalculaCustoRealItem(999999);  // no such item: nothing to store, no error
}

// Document 300 totals 1100,00 (ICMS 50, IPI 20) with items of 300 and 200
// (product 10) and 500 (product 11). Product 10's expenses: 10 included and
// 5 not; the document's: 40 not included and 60 included.
TEST_F(PrecosCustos, TheBaseValueSharesWhatTheDocumentCostsBeyondItsItems)
{
    commit({
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE) values (3, '3', 'BASE', 2)",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
        " VL_TOTAL_NF, VL_ICMS, VL_IPI) values (300, 1, 3, 2, 1, '2026-03-10', 1100, 50, 20)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, VL_TOTAL)"
        " values (3001, 300, 10, 'PARAFUSO', 0, 300)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, VL_TOTAL)"
        " values (3002, 300, 10, 'PARAFUSO', 0, 200)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, VL_TOTAL)"
        " values (3003, 300, 11, 'PORCA', 0, 500)",
        "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, VL_DESPESA, DT_DESPESA,"
        " ST_INCLUIR_VALOR) values (30, 300, 10, 'ETIQUETA', 10, '2026-03-10', 'S')",
        "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, VL_DESPESA, DT_DESPESA,"
        " ST_INCLUIR_VALOR) values (31, 300, 10, 'EMBALAGEM', 5, '2026-03-10', 'N')",
        "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, VL_DESPESA, DT_DESPESA,"
        " ST_INCLUIR_VALOR) values (32, 300, null, 'FRETE', 40, '2026-03-10', 'N')",
        "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, VL_DESPESA, DT_DESPESA,"
        " ST_INCLUIR_VALOR) values (33, 300, null, 'SEGURO', 60, '2026-03-10', 'S')",
        // Document 301: one item of 0 among items of 0.
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
        " VL_TOTAL_NF) values (301, 1, 3, 2, 1, '2026-03-10', 80)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, VL_TOTAL)"
        " values (3011, 301, 10, 'PARAFUSO', 0, 0)",
        "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, VL_DESPESA, DT_DESPESA,"
        " ST_INCLUIR_VALOR) values (34, 301, 10, 'EMBALAGEM', 8, '2026-03-10', 'N')",
        // Document 302: the rest of 1,00 over items of 1, 1 and 1.
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
        " VL_TOTAL_NF) values (302, 1, 3, 2, 1, '2026-03-10', 4)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, VL_TOTAL)"
        " values (3021, 302, 10, 'PARAFUSO', 0, 1)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, VL_TOTAL)"
        " values (3022, 302, 11, 'PORCA', 0, 1)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, VL_TOTAL)"
        " values (3023, 302, 12, 'ARRUELA', 0, 1)",
    });
    const auto natureza3 = [](const char* columns) {
        commit(QStringLiteral("update TAB_NAT_OPERACAO set ST_DEDUZIR_ICMS_PRECO_BASE = null, ST_DEDUZIR_IPI_PRECO_BASE = null"
                              " where ID_NAT_OPERACAO = 3"));
        if (*columns)
            commit(QStringLiteral("update TAB_NAT_OPERACAO set %1 where ID_NAT_OPERACAO = 3").arg(QLatin1String(columns)));
    };

    // The rest: 1100 - 1000 + 40 - 10 = 130, less 50 and 20 where deducted.
    const struct {
        const char* name;
        const char* switches;
        int documento;
        int item;
        const char* expected;
    } rows[] = {
        {"first_item_of_a_product_without_its_expenses", "", 300, 3001, "339"},
        {"last_item_of_a_product_takes_all_its_expenses", "", 300, 3002, "241"},
        {"product_without_expenses", "", 300, 3003, "565"},
        {"icms_deducted_from_the_rest", "ST_DEDUZIR_ICMS_PRECO_BASE = 'S'", 300, 3001, "324"},
        {"icms_and_ipi_deducted", "ST_DEDUZIR_ICMS_PRECO_BASE = 'S', ST_DEDUZIR_IPI_PRECO_BASE = 'S'", 300, 3001, "318"},
        {"items_total_zero_keeps_total_and_own_expenses", "", 301, 3011, "8"},
        {"a_third_of_the_rest_to_four_places", "", 302, 3021, "1.3333"},
        {"an_item_of_another_document", "", 300, 3011, "0"},
        {"unknown_item", "", 300, 999999, "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        natureza3(row.switches);
        const PrecosBaseDocumento bases(shared::mainConnection().IBT_Gen, row.documento);
        EXPECT_EQ(bases.base(row.item), dec(row.expected));
    }
}

TEST_F(PrecosCustos, MarkingAProductMarksItsRowsAndTheTablesHoldingIt)
{
    commit("update TAB_PRECO_TABELA set ST_SITUACAO_APP = '1'");
    commit("update TAB_TABELA_PRECO set ST_SITUACAO_APP = '1'");
    MarcaTabelasPrecoApp(10);
    EXPECT_EQ(committedText(QStringLiteral("select list(ID_PRECO_TABELA || ST_SITUACAO_APP, ';') from"
                                           " (select ID_PRECO_TABELA, ST_SITUACAO_APP from TAB_PRECO_TABELA order by 1)")),
              QStringLiteral("13;21;33"));
    EXPECT_EQ(committedText(QStringLiteral("select list(ID_TABELA_PRECO || ST_SITUACAO_APP, ';') from"
                                           " (select ID_TABELA_PRECO, ST_SITUACAO_APP from TAB_TABELA_PRECO order by 1)")),
              QStringLiteral("53;61;73"));
}

// Another workstation holds price table 7: the second mark fails, and the
// first one must not wait in the general transaction for the next commit.
TEST_F(PrecosCustos, AFailedMarkLeavesNoHalfMarkBehind)
{
    commit("update TAB_PRECO_TABELA set ST_SITUACAO_APP = '1'");
    commit("update TAB_TABELA_PRECO set ST_SITUACAO_APP = '1'");
    Database outra;
    outra.setDatabaseName(databasePath());
    Transaction travada(&outra);
    outra.setDefaultTransaction(&travada);
    testsupport::execute({QStringLiteral("update TAB_TABELA_PRECO set DS_TABELA_PRECO = 'EM USO' where ID_TABELA_PRECO = 7")},
                         &outra);

    try {
        MarcaTabelasPrecoApp(10);
        ADD_FAILURE() << "the locked table should have refused the mark";
    } catch (const platform::db::DatabaseError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    travada.rollback();
    outra.disconnect();

    shared::mainConnection().IBT_Gen.commitRetaining();  // whoever commits next
    EXPECT_EQ(committedText(QStringLiteral("select count(*) from TAB_PRECO_TABELA where ST_SITUACAO_APP = '3'")),
              QStringLiteral("0"));
    MarcaTabelasPrecoApp(10);  // free again: the mark goes through whole
    EXPECT_EQ(committedText(QStringLiteral("select count(*) from TAB_TABELA_PRECO where ST_SITUACAO_APP = '3'")),
              QStringLiteral("2"));
}

}  // namespace
