/*
 * Checks the product, service, price table and stock readers, and the functions that build image
 * paths, against rows seeded once for the suite. Results mostly pass through show(), which turns
 * text, numbers and dates into strings, so readers of different types can share one table of
 * cases. The price tests build on each other's rules: a stored price, then a price still in force,
 * then a table that a given person and user may use. The stock test changes a seeded row without
 * committing, and the path test sets a shared source for the ini file name; TearDown undoes both.
 */
#include "shared/MainConnection.h"
#include "shared/UnValoresProduto.h"
#include "support/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>

using platform::Decimal;

namespace {

using testsupport::show;


// Product 1 with every column filled (code and NF description stored with
// blanks around), product 2 with only the required columns, product 3 with
// pending exits and no stock. Price tables: 10 active and open, 11 active
// with no restriction mark, 12 inactive, 13 active and restricted. Product
// 1's price in 10 expired yesterday, in 13 holds until today. Persons 201..205
// use tables 10, 12, 13, 11 and none; user 501 may use restricted tables,
// 502 may not.
class UnValoresProdutoDb : public testsupport::DatabaseSuite {
public:
    // Runs once for the suite and hides the base method, so the base is called first to prepare
    // the database that the inserts go into.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // Price and stock dates are written relative to current_date, so "expired yesterday" and
        // "valid until today" stay true on whatever day the suite runs. The seven prices of
        // product 1 all differ, which makes reading the wrong column visible. Price row 104 is
        // inactive and row 100 is expired, yet both belong to table 10, and the cases below rely
        // on that difference.
        testsupport::execute({
            QStringLiteral("insert into TAB_UNID_MEDIDA (ID_UNID_MEDIDA, CD_UNID_MEDIDA, DS_UNID_MEDIDA) values (-1, 'KG', 'Quilo')"),
            QStringLiteral(
                "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, ID_UNID_TRIB, "
                "VL_FATOR_UNID_TRIB, ID_FABRICA, PO_COMISSAO_SUPERVISOR, NO_LOTE, NO_LOTE_VENDA, DT_FABRICACAO, DT_VALIDADE, "
                "CD_FORMA_OBTENCAO, VL_COMPRA, VL_CUSTO, VL_MINIMO, VL_MAXIMO, VL_ATACADO, VL_VENDA, VL_PRECO_BASE, "
                "QT_ENTRADA_PENDENTE, QT_SAIDA_PENDENTE) values (1, ' P-01 ', 'Parafuso', '  Parafuso NF  ', 'UN', -1, "
                "2.5, 77, 1.25, 'L1', 'LV1', '2024-01-15', '2026-02-28', 'T', 1.1111, 2.2222, 3.3333, 4.4444, 5.5555, "
                "6.6666, 7.7777, 0, 3)"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (2, 'P-02', 'Porca', 'UN')"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, QT_SAIDA_PENDENTE) "
                           "values (3, 'P-03', 'Arruela', 'UN', 3)"),
            QStringLiteral("insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE, "
                           "ID_CENTRO_CUSTO, CD_TP_PRESTADOR_SERVICO, CD_TP_INCIDENCIA_IMPOSTO) values (1, 'S1', 'Frete', 'Frete', 1, "
                           "'UN', 12, 'P', 'T')"),
            QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA, ST_RESTRITO_USER_CREDENCIADO) "
                           "values (10, 'Varejo', 'S', 'N')"),
            QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA) values (11, 'Promo', 'S')"),
            QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA, ST_RESTRITO_USER_CREDENCIADO) "
                           "values (12, 'Antiga', 'N', 'N')"),
            QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA, ST_RESTRITO_USER_CREDENCIADO) "
                           "values (13, 'Credenciados', 'S', 'S')"),
            QStringLiteral("insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO, DT_VALIDADE_PRECO) "
                           "values (100, 10, 1, 9.8765, 'S', current_date - 1)"),
            QStringLiteral("insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO) "
                           "values (101, 11, 1, 8.5, 'S')"),
            QStringLiteral("insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO, DT_VALIDADE_PRECO) "
                           "values (102, 13, 1, 7.25, 'S', current_date)"),
            QStringLiteral("insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO) "
                           "values (103, 12, 1, 6, 'S')"),
            QStringLiteral("insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO) "
                           "values (104, 10, 2, 5, 'N')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_TABELA_PRECO) values (201, 'Ana', 10)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_TABELA_PRECO) values (202, 'Bia', 12)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_TABELA_PRECO) values (203, 'Caio', 13)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_TABELA_PRECO) values (204, 'Davi', 11)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (205, 'Eva')"),
            QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_PERMITIR_ACESSO_TAB_PRECO) "
                           "values (501, -1, 'CRED', 'S')"),
            QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_PERMITIR_ACESSO_TAB_PRECO) "
                           "values (502, -1, 'COMUM', 'N')"),
            // Stock of product 1: 6 in company 1 and 4 in company 2 by today;
            // a later row of company 1 does not count yet.
            QStringLiteral("insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL) "
                           "values (1, 1, 1, current_date - 2, 6)"),
            QStringLiteral("insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL) "
                           "values (2, 1, 2, current_date, 4)"),
            QStringLiteral("insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL) "
                           "values (3, 1, 1, current_date + 5, 100)"),
            QStringLiteral("insert into MOV_ARMAZENA_PRO (ID_ARMAZENA_PRO, ID_PRODUTO, QT_ARMAZENA_PRO, VL_FATOR_MOV) values (1, 1, 10, 1)"),
            QStringLiteral("insert into MOV_ARMAZENA_PRO (ID_ARMAZENA_PRO, ID_PRODUTO, QT_ARMAZENA_PRO, VL_FATOR_MOV) values (2, 1, 2.5, -1)"),
        });
        // Committed so that the rows outlast the rollback after each test and can be read from
        // other transactions.
        shared::mainConnection().IBTransaction.commit();
    }

    // Runs after every test, failed or not, so cleanup belongs here and not at the end of a test
    // body.
    void TearDown() override
    {
        // The ini source is shared by the whole process. Left in place, the fixed path set by the
        // folder test would reach later tests.
        shared::setServerIniSource(nullptr);
        // The override replaces the base TearDown, so it has to be called here; it is what rolls
        // back changes a test left uncommitted, such as the stock update.
        DatabaseSuite::TearDown();
    }
};

// One call per row for the simple readers, with the NULL and missing-row results beside the normal
// ones: empty text, 0, or the date 1899-12-30.
TEST_F(UnValoresProdutoDb, Getters)
{
    // Blanks are handled per reader: the code comes back as stored, " P-01 ", while the NF
    // description is trimmed, and a code typed as "  P-02 " is trimmed before the search. The
    // plain table readers ignore validity: the price expired yesterday is still returned, and
    // table 10 counts 2 products although one is inactive there. Stored quantity is the sum of
    // quantity times factor, 10 × 1 + 2.5 × -1 = 7.5.
    const struct {
        const char* name;
        // Wrapped so that the reader runs under its own trace in the loop, not while the table is
        // being built.
        std::function<QString()> call;
        QString expected;
    } rows[] = {
        {"code_untrimmed", [] { return show(RetornaCdProduto(1)); }, QStringLiteral(" P-01 ")},
        {"code_no_row", [] { return show(RetornaCdProduto(99)); }, QString()},
        {"name", [] { return show(RetornaNomeProdutoID(1)); }, QStringLiteral("Parafuso")},
        {"nf_description_trimmed", [] { return show(RetornaDescricaoProdutoNF(1)); }, QStringLiteral("Parafuso NF")},
        {"nf_description_null", [] { return show(RetornaDescricaoProdutoNF(2)); }, QString()},
        {"unit", [] { return show(RetornaUnidadeProduto(2)); }, QStringLiteral("UN")},
        {"tributary_unit", [] { return show(RetornaSiglaUnidadeProduto(1)); }, QStringLiteral("KG")},
        {"tributary_unit_none", [] { return show(RetornaSiglaUnidadeProduto(2)); }, QString()},
        {"tributary_factor", [] { return show(RetornaFatorUnidadeTributavel(1)); }, QStringLiteral("2.5")},
        {"tributary_factor_null", [] { return show(RetornaFatorUnidadeTributavel(2)); }, QStringLiteral("0")},
        {"manufacturer", [] { return show(RetornaFabricaProduto(1)); }, QStringLiteral("77")},
        {"manufacturer_null", [] { return show(RetornaFabricaProduto(2)); }, QStringLiteral("0")},
        {"supervisor_commission", [] { return show(RetornaComissaoSupervisorProduto(1)); }, QStringLiteral("1.25")},
        {"lot", [] { return show(RetornaLoteProduto(1)); }, QStringLiteral("L1")},
        {"sale_lot", [] { return show(RetornaLoteVendaProduto(1)); }, QStringLiteral("LV1")},
        {"manufactured", [] { return show(RetornaDataFabricacaoProduto(1)); }, QStringLiteral("2024-01-15 00:00")},
        {"expiry", [] { return show(RetornaDataValidadeProduto(1)); }, QStringLiteral("2026-02-28 00:00")},
        {"expiry_null_is_zero_date", [] { return show(RetornaDataValidadeProduto(2)); }, QStringLiteral("1899-12-30 00:00")},
        {"expiry_no_row_is_zero_date", [] { return show(RetornaDataValidadeProduto(99)); }, QStringLiteral("1899-12-30 00:00")},
        {"how_obtained", [] { return show(RetornaFormaObtencaoProduto(1)); }, QStringLiteral("T")},
        {"id_by_code_typed_with_blanks", [] { return show(RetornaIDProdutoPorCodigo(QStringLiteral("  P-02 "))); }, QStringLiteral("2")},
        {"id_by_code_with_quote", [] { return show(RetornaIDProdutoPorCodigo(QStringLiteral("x' or '1'='1"))); }, QStringLiteral("0")},

        {"service_cost_centre", [] { return show(RetornaCentroCustoServico(1)); }, QStringLiteral("12")},
        {"service_provider", [] { return show(RetornaTipoPrestadorServico(1)); }, QStringLiteral("P")},
        {"service_incidence", [] { return show(RetornaTipoIncidenciaImpostoServico(1)); }, QStringLiteral("T")},
        {"service_none", [] { return show(RetornaTipoIncidenciaImpostoServico(9)); }, QString()},

        {"table_price_even_expired", [] { return show(RetornaPrecoTabelaProduto(10, 1)); }, QStringLiteral("9.8765")},
        {"table_price_none", [] { return show(RetornaPrecoTabelaProduto(10, 3)); }, QStringLiteral("0")},
        {"table_price_row", [] { return show(RetornaIDPrecoTabela(11, 1)); }, QStringLiteral("101")},
        {"table_products", [] { return show(ContaProdutosTabelaPreco(10)); }, QStringLiteral("2")},
        {"table_products_none", [] { return show(ContaProdutosTabelaPreco(99)); }, QStringLiteral("0")},
        {"table_description", [] { return show(RetornaDescricaoTabelaPreco(11)); }, QStringLiteral("Promo")},

        {"stored_quantity_by_factor", [] { return show(RetornaSaldoArmazenadoProduto(1)); }, QStringLiteral("7.5")},
        {"stored_quantity_none", [] { return show(RetornaSaldoArmazenadoProduto(2)); }, QStringLiteral("0")},
    };
    // A mismatch does not stop the loop, so one run shows all the rows that differ.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.call(), row.expected);
    }
}

// The price type is a number that selects one price column; a number outside 1 to 7 gives 0 rather
// than an error.
TEST_F(UnValoresProdutoDb, PrecoProdutoPorTipo)
{
    // The index is the type: 1 VL_COMPRA, 2 VL_CUSTO, 3 VL_MINIMO, 4 VL_MAXIMO, 5 VL_ATACADO, 6
    // VL_VENDA, 7 VL_PRECO_BASE. Entries 0 and 8 are the values just outside the range.
    const char* const expected[] = {"0", "1.1111", "2.2222", "3.3333", "4.4444", "5.5555", "6.6666", "7.7777", "0"};
    // The upper bound is the last index of the array above; a new price type means extending both
    // together.
    for (int tipo = 0; tipo <= 8; ++tipo) {
        SCOPED_TRACE(tipo);
        EXPECT_EQ(show(RetornaPrecoProdutoPorTipo(1, tipo)), QLatin1String(expected[tipo]));
    }
    // Type 6 is a valid column, so the 0 here comes from the NULL in product 2 and not from the
    // type being unknown.
    EXPECT_EQ(show(RetornaPrecoProdutoPorTipo(2, 6)), QStringLiteral("0")) << "NULL price";
    EXPECT_EQ(show(RetornaPrecoProdutoPorTipo(99, 6)), QStringLiteral("0")) << "no product";
}

// Looks for a price still in force in the main table, then in the alternative one, and gives 0
// when neither has it.
TEST_F(UnValoresProdutoDb, PrecoTabelaVigente)
{
    // The alternative comes before the main table in the argument list, which is easy to swap. In
    // the third row table 10's price ended yesterday, so table 11 supplies 8.5. In the fifth both
    // tables have a valid price, 8.5 in 11 and 7.25 in 13, and the main table 11 wins. A price
    // dated today still counts, and a row without a date does not expire.
    const struct {
        const char* name;
        // An alternativa of 0 stands for no alternative table.
        int alternativa, tabela, produto;
        const char* expected;
    } rows[] = {
        {"valid_without_date", 0, 11, 1, "8.5"},
        {"valid_until_today", 0, 13, 1, "7.25"},
        {"expired_falls_back_to_alternative", 11, 10, 1, "8.5"},
        {"expired_without_alternative", 0, 10, 1, "0"},
        {"first_table_wins_over_alternative", 13, 11, 1, "8.5"},
        {"neither_has_the_product", 11, 10, 3, "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(show(RetornaPrecoTabelaVigente(row.alternativa, row.tabela, row.produto)), QLatin1String(row.expected));
    }
}

// Follows the person to their price table and returns its id if the table is active, the product
// is active in it and the user may use it; otherwise 0.
TEST_F(UnValoresProdutoDb, TabelaPrecoPermitida)
{
    // A NULL restriction mark counts as restricted, so table 11 is open to user 501 but not to
    // 502. User 501 is used with the inactive table so that the 0 there cannot come from a missing
    // permission. An unknown user gets 0 even for the open table 10. The price's expiry plays no
    // part: table 10 is returned for product 1 although that price ended yesterday.
    const struct {
        const char* name;
        int pessoa, produto, usuario, expected;
    } rows[] = {
        {"open_table_any_user", 201, 1, 502, 10},
        {"inactive_table", 202, 1, 501, 0},
        {"restricted_table_allowed_user", 203, 1, 501, 13},
        {"restricted_table_common_user", 203, 1, 502, 0},
        {"null_mark_counts_as_restricted_allowed", 204, 1, 501, 11},
        {"null_mark_counts_as_restricted_common", 204, 1, 502, 0},
        {"product_inactive_in_table", 201, 2, 502, 0},
        {"product_absent_from_table", 201, 3, 502, 0},
        {"user_does_not_exist", 201, 1, 999, 0},
        {"person_without_table", 205, 1, 501, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RetornaTabelaPrecoPermitida(row.pessoa, row.produto, row.usuario), row.expected);
    }
}

// Available stock is the quantity on hand in all companies up to today, less the pending exits.
TEST_F(UnValoresProdutoDb, EstoqueDisponivel)
{
    // Company 1 adds 6 and company 2 adds 4; the row of 100 dated five days ahead is left out. 10
    // - 3 = 7.
    EXPECT_EQ(RetornaEstoqueDisponivel(1), Decimal(7)) << "6 + 4 in stock by today, 3 pending exits";
    EXPECT_EQ(RetornaEstoqueDisponivel(2), Decimal(0)) << "no stock and nothing pending";
    // A product with no stock rows counts as 0 on hand, and the result is not held at zero, so
    // pending exits alone make it negative.
    EXPECT_EQ(RetornaEstoqueDisponivel(3), Decimal(-3)) << "no stock, 3 pending exits";
    // A product that does not exist gives 0, the same answer as one with nothing in stock and
    // nothing pending.
    EXPECT_EQ(RetornaEstoqueDisponivel(99), Decimal(0));

    // Read on the forms' transaction: a change applied there and not yet
    // committed already counts.
    testsupport::execute({QStringLiteral("update CAD_PRODUTO set QT_SAIDA_PENDENTE = 4 where ID_PRODUTO = 1")});
    // The pending exits are now 4, so 10 - 4 = 6. The update is never committed, which keeps the
    // other tests on the seeded value of 3.
    EXPECT_EQ(RetornaEstoqueDisponivel(1), Decimal(6));
}

// The folders are derived from where the server ini file lies: its file name is dropped and fixed
// subfolders are added to the rest.
TEST_F(UnValoresProdutoDb, PastasEFoto)
{
    // Must come before the calls below, since they take the base folder from this source. The
    // functions return text, and no file is created for them here.
    shared::setServerIniSource([] { return QStringLiteral("/srv/erp/config/servidor.ini"); });
    // The stored code " P-01 " is trimmed for the file name, although RetornaCdProduto returns it
    // with its blanks.
    EXPECT_EQ(RetornaFotoProduto(1), QStringLiteral("/srv/erp/config/Produtos/P-01.JPG"));
    // An unknown product does not give an empty result: the code part is just empty, so a caller
    // cannot detect the case by testing for empty text.
    EXPECT_EQ(RetornaFotoProduto(99), QStringLiteral("/srv/erp/config/Produtos/.JPG"));
    EXPECT_EQ(RetornaPastaImagens(), QStringLiteral("/srv/erp/config/Imagens/"));
    // The folder name has accented letters, so this source has to be compiled as UTF-8 for the
    // comparison to hold.
    EXPECT_EQ(RetornaPastaSinalizacoesRisco(), QStringLiteral("/srv/erp/config/Imagens/Sinalizações de Risco/"));
    EXPECT_EQ(RetornaPastaEPIs(), QStringLiteral("/srv/erp/config/Imagens/EPIs/"));
}

}  // namespace
