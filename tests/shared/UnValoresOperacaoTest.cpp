/*
 * Checks the getters that count, sum and look up data around a commercial document: items,
 * expenses, storage, weighing, quote phase, MDF-e issuer and seller commission. The fixture writes
 * one small set of rows for the whole suite and commits it, so that the getters, which read on the
 * general transaction, can see it. Two table-driven tests then compare each result as text,
 * including the answers for documents with no matching rows. The last test changes data on the
 * getters' own transaction without a commit, which leaves the shared rows as they were for the
 * others.
 */
#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnValoresOperacao.h"
#include "support/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>

using platform::Decimal;
using platform::db::DatabaseError;

namespace {

using testsupport::show;

// Builds the insert for one document. The last two arguments go into the SQL as they stand, so
// "70" becomes a number and "null" a real SQL NULL; a text value would need its own quotes.
// Passing all the strings to a single arg() call fills the five places in one pass, so a percent
// sign inside a value is not taken for a placeholder.
QString documento(int id, int empresa, int destinatario, const char* tipoEstoque, const char* situacao)
{
    return QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, "
                          "ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE, ID_SITUACAO_ORCAMENTO) values (%1, %2, 1, %3, 1, current_date, "
                          "%4, %5)")
        .arg(QString::number(id), QString::number(empresa), QString::number(destinatario), QLatin1String(tipoEstoque),
             QLatin1String(situacao));
}

// Own companies 2 (not an MDF-e issuer), 3 and 5 (issuers) and 6 (marked
// "s"); person 1 issues MDF-e but is no own company. Documents of person 10:
// 600 (company 5, pending entry, in quote phase 70, with three items,
// expenses, storage and a weighing ticket), 601 (company 2, reservation, no
// items), 602 (company 6, plain entry, one item of 1.5); 603 of person 11
// (one item of 0.5).
class UnValoresOperacaoDb : public testsupport::DatabaseSuite {
public:
    // Runs once for the suite, so the tests must leave these committed rows as they find them. The
    // base setup is called by name because a static method hides the inherited one.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        auto& c = shared::mainConnection();
        // Parents come before the rows that point at them: phase 70 before document 600, documents
        // before items and expenses, storage before its lines. Several columns are left out on
        // purpose of the expectations below: item 2 has no reseller, item 3 has no quantity and
        // expense 4 has no include mark. Changing one number here usually changes several expected
        // results, because the three items of document 600 feed nearly all the sums and counts.
        const QString statements[] = {
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, ST_EMITENTE_MDFE) values (1, 'Cliente', 'N', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, ST_EMITENTE_MDFE) values (2, 'Filial', 'S', 'N')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, ST_EMITENTE_MDFE) values (3, 'Matriz', 'S', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, ST_EMITENTE_MDFE) values (5, 'Depósito', 'S', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, ST_EMITENTE_MDFE) values (6, 'Loja', 'S', 's')"),
            QStringLiteral("insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values (70, 'Aprovado')"),
            documento(600, 5, 10, "3", "70"),
            documento(601, 2, 10, "4", "null"),
            documento(602, 6, 10, "1", "null"),
            documento(603, 2, 11, "3", "null"),
            QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, "
                           "QT_PRODUTO, VL_TOTAL, VL_ICMS, VL_ICMS_UF_DEST, VL_BASE_TOTAL_ICMS, VL_BASE_ISENTO_ICMS, VL_BASE_ICMS_SUBST, "
                           "VL_ICMS_SUBST, CT_REVENDEDOR, CD_SITUACAO_TRIBUTARIA, VL_CUSTO_REAL) "
                           "values (1, 600, 5, 'Parafuso', 0, 1.5, 10, 3, 1.1, 50, 0, 5, 1, 'A', '00', 4.1234)"),
            QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, "
                           "QT_PRODUTO, VL_TOTAL, VL_ICMS, VL_ICMS_UF_DEST, VL_BASE_TOTAL_ICMS, VL_BASE_ISENTO_ICMS, CD_CSOSN) "
                           "values (2, 600, -99, 'Desconhecido', 0, 1.25, 20, 3, 2.2, 80, 30, '102')"),
            QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, "
                           "VL_TOTAL, VL_ICMS, VL_BASE_TOTAL_ICMS, VL_BASE_ISENTO_ICMS, CT_REVENDEDOR, CD_CSOSN) "
                           "values (3, 600, 6, 'Porca', 0, 5.5, 1, 20, 40, 'A', '101')"),
            QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, "
                           "QT_PRODUTO) values (4, 602, 5, 'Parafuso', 0, 1.5)"),
            QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, "
                           "QT_PRODUTO) values (5, 603, 5, 'Parafuso', 0, 0.5)"),
            QStringLiteral("insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, "
                           "VL_DESPESA, DT_DESPESA, ST_INCLUIR_VALOR) values (1, 600, null, 'Frete', 10, current_date, 'S')"),
            QStringLiteral("insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, "
                           "VL_DESPESA, DT_DESPESA, ST_INCLUIR_VALOR) values (2, 600, null, 'Seguro', 20, current_date, 'N')"),
            QStringLiteral("insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, "
                           "VL_DESPESA, DT_DESPESA, ST_INCLUIR_VALOR) values (3, 600, 5, 'Embalagem', 5, current_date, 'S')"),
            QStringLiteral("insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, DS_DESPESA, VL_DESPESA, "
                           "DT_DESPESA) values (4, 600, 'Taxa', 1, current_date)"),
            QStringLiteral("insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO) values (1, 600)"),
            QStringLiteral("insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO) values (2, 600)"),
            QStringLiteral("insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO) values (3, 601)"),
            QStringLiteral("insert into MOV_ARMAZENA_PRO (ID_ARMAZENA_PRO, ID_ARMAZENA) values (1, 1)"),
            QStringLiteral("insert into MOV_ARMAZENA_PRO (ID_ARMAZENA_PRO, ID_ARMAZENA) values (2, 1)"),
            QStringLiteral("insert into MOV_ARMAZENA_PRO (ID_ARMAZENA_PRO, ID_ARMAZENA) values (3, 2)"),
            QStringLiteral("insert into MOV_ARMAZENA_PRO (ID_ARMAZENA_PRO, ID_ARMAZENA) values (4, 3)"),
            QStringLiteral("insert into MOV_PESAGEM (ID_PESAGEM, ID_EMPRESA, ID_VEICULO, NM_CONDUTOR, ID_TRANSPORTADORA, "
                           "ID_CLIENTE_FORNECEDOR, ID_PRODUTO, DT_ENTRADA, HR_ENTRADA, ID_NF_COMERCIO) "
                           "values (9, 5, 1, 'Zé', 1, 10, 5, current_date, '08:00', 600)"),
            QStringLiteral("insert into MOV_EMBALAGEM (ID_EMBALAGEM, ID_VENDEDOR, DT_RETORNO) values (1, 30, null)"),
            QStringLiteral("insert into MOV_EMBALAGEM (ID_EMBALAGEM, ID_VENDEDOR, DT_RETORNO) values (2, 30, current_date)"),
            QStringLiteral("insert into MOV_EMBALAGEM (ID_EMBALAGEM, ID_VENDEDOR, DT_RETORNO) values (3, 30, null)"),
            QStringLiteral("insert into MOV_EMBALAGEM (ID_EMBALAGEM, ID_VENDEDOR, DT_RETORNO) values (4, 31, null)"),
            QStringLiteral("insert into TAB_COMISSAO_POR_VENDEDOR (ID_COMISSAO_POR_VENDEDOR, ID_EMPRESA, ID_VENDEDOR, ID_FABRICANTE, "
                           "PO_COMISSAO) values (1, 1, 30, 77, 5.5)"),
            QStringLiteral("insert into TAB_COMISSAO_POR_VENDEDOR (ID_COMISSAO_POR_VENDEDOR, ID_EMPRESA, ID_VENDEDOR, ID_FABRICANTE, "
                           "PO_COMISSAO) values (2, 1, 30, null, 3.25)"),
            QStringLiteral("insert into TAB_COMISSAO_POR_VENDEDOR (ID_COMISSAO_POR_VENDEDOR, ID_EMPRESA, ID_VENDEDOR, ID_FABRICANTE, "
                           "PO_COMISSAO) values (3, 1, 31, 77, 4)"),
            QStringLiteral("insert into TAB_COMISSAO_POR_VENDEDOR (ID_COMISSAO_POR_VENDEDOR, ID_EMPRESA, ID_VENDEDOR, ID_FABRICANTE, "
                           "PO_COMISSAO) values (4, 1, 32, 77, null)"),
            QStringLiteral("insert into TAB_COMISSAO_POR_VENDEDOR (ID_COMISSAO_POR_VENDEDOR, ID_EMPRESA, ID_VENDEDOR, ID_FABRICANTE, "
                           "PO_COMISSAO) values (5, 1, 32, null, 2)"),
        };
        for (const QString& sql : statements) {
            // A new query for each statement, gone again before the commit that follows the loop.
            // The inserts run on the forms' side of the connection, not on the query the getters
            // use.
            platform::db::Query q(&c.IBDezeridi);
            q.setSql(sql);
            q.exec();
        }
        // One commit for the whole set. Without it the getters would find no documents at all,
        // since their transaction sees only committed rows.
        c.IBTransaction.commit();
    }
};

// Counts over document 600: item 1 has a CST, items 2 and 3 have a CSOSN, and item 2 carries
// product -99, the one counted as not identified. An empty condition counts all three items. For
// the reseller check, items 1 and 3 hold A and item 2 holds NULL. Asking with A gives false, so a
// NULL does not count as different; asking with B gives true. A document without items gives false
// or 0.
TEST_F(UnValoresOperacaoDb, Items)
{
    // Sums over document 600: totals 10 + 20 + 5.5 = 35.5, ICMS 3 + 3 + 1 = 7, base 50 + 80 + 20 =
    // 150, destination ICMS 1.1 + 2.2 = 3.3. Items that lack a value add nothing, so the quantity
    // is 1.5 + 1.25 = 2.75. The quantity comes back as a whole number with ties going to the even
    // side: 2.75 gives 3, 1.5 gives 2 and 0.5 gives 0, so a document can hold goods and still
    // report none.
    const struct {
        const char* name;
        std::function<QString()> call;
        QString expected;
    } rows[] = {
        {"items", [] { return show(ContaItensOperacao(600)); }, QStringLiteral("3")},
        {"items_none", [] { return show(ContaItensOperacao(601)); }, QStringLiteral("0")},
        {"items_empty_condition", [] { return show(ContaItensDocumento(600, QString())); }, QStringLiteral("3")},
        {"items_with_cst", [] { return show(ContaItensDocumento(600, QStringLiteral("CD_SITUACAO_TRIBUTARIA is not null"))); },
         QStringLiteral("1")},
        {"items_with_csosn", [] { return show(ContaItensDocumento(600, QStringLiteral("cd_csosn is not null"))); }, QStringLiteral("2")},
        {"unknown_products", [] { return show(ContaProdutosNaoIdentificados(600)); }, QStringLiteral("1")},
        {"reseller_same_or_null", [] { return show(ContaItensRevendedorDiferente(600, QStringLiteral("A"))); }, QStringLiteral("false")},
        {"reseller_different", [] { return show(ContaItensRevendedorDiferente(600, QStringLiteral("B"))); }, QStringLiteral("true")},
        {"reseller_no_items", [] { return show(ContaItensRevendedorDiferente(601, QStringLiteral("B"))); }, QStringLiteral("false")},
        {"total", [] { return show(RetornaTotalItensOperacao(600)); }, QStringLiteral("35.5")},
        {"total_no_items", [] { return show(RetornaTotalItensOperacao(601)); }, QStringLiteral("0")},
        {"quantity_2_75_rounds_to_3", [] { return show(RetornaQuantidadeItensOperacao(600)); }, QStringLiteral("3")},
        {"quantity_1_5_rounds_to_2", [] { return show(RetornaQuantidadeItensOperacao(602)); }, QStringLiteral("2")},
        {"quantity_0_5_rounds_to_0", [] { return show(RetornaQuantidadeItensOperacao(603)); }, QStringLiteral("0")},
        {"destination_icms", [] { return show(RetornaTotalICMSUFDestino(600)); }, QStringLiteral("3.3")},
        {"sum_icms", [] { return show(SomaCampoItens(600, QStringLiteral("vl_icms"))); }, QStringLiteral("7")},
        {"sum_base", [] { return show(SomaCampoItens(600, QStringLiteral("vl_base_total_icms"))); }, QStringLiteral("150")},
        {"sum_st_base", [] { return show(SomaCampoItens(600, QStringLiteral("VL_BASE_ICMS_SUBST"))); }, QStringLiteral("5")},
        {"sum_st", [] { return show(SomaCampoItens(600, QStringLiteral("vl_icms_subst"))); }, QStringLiteral("1")},
        {"largest_base", [] { return show(RetornaUltimoItemOperacao(600, QStringLiteral("vl_base_total_icms"))); }, QStringLiteral("2")},
        {"largest_exempt", [] { return show(RetornaUltimoItemOperacao(600, QStringLiteral("vl_base_isento_icms"))); }, QStringLiteral("3")},
        {"largest_none", [] { return show(RetornaUltimoItemOperacao(601, QStringLiteral("vl_base_outras_icms"))); }, QStringLiteral("0")},
        {"largest_icms_tie_takes_higher_id", [] { return show(RetornaItemMaiorICMS(600)); }, QStringLiteral("2")},
        {"real_cost", [] { return show(RetornaCustoRealItem(1)); }, QStringLiteral("4.1234")},
        {"real_cost_none", [] { return show(RetornaCustoRealItem(99)); }, QStringLiteral("0")},
    };
    // The rows for the largest item return an item id, not an amount. Base 80 picks item 2 and
    // exempt base 40 picks item 3. For ICMS, items 1 and 2 tie at 3 and the higher id wins, so the
    // answer is 2. With no items the id is 0, which callers must not use as a key.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.call(), row.expected);
    }
    // Only the conditions and columns the callers use reach the statement.
    EXPECT_THROW(ContaItensDocumento(600, QStringLiteral("1=1) or (1=1")), DatabaseError);
    // vl_total is a real column of the item table, and yet it is refused: the name must be on the
    // function's own list, in either letter case as the rows above show. The total has a getter of
    // its own.
    EXPECT_THROW(SomaCampoItens(600, QStringLiteral("vl_total")), DatabaseError);
    EXPECT_THROW(SomaCampoItens(600, QStringLiteral("vl_icms) from rdb$database --")), DatabaseError);
    // The two functions keep separate lists. SomaCampoItens takes vl_icms, while this one refuses
    // it and leaves the largest ICMS to RetornaItemMaiorICMS. A new column has to be allowed in
    // each function that needs it.
    EXPECT_THROW(RetornaUltimoItemOperacao(600, QStringLiteral("vl_icms")), DatabaseError);
}

// Pending orders of person 10 are documents 600 and 601, with movement types 3 and 4; the plain
// entry 602 does not count. The second argument leaves one document out, and 0 leaves out none,
// hence 1 and 2. The MDF-e issuer is the document's company if it is marked S. Otherwise it is the
// own company with the lowest id that is marked, here 3, because person 1 is no own company. A
// document that does not exist takes the same fallback and does not give 0.
TEST_F(UnValoresOperacaoDb, DocumentExpensesStorageAndCommission)
{
    // Expenses of document 600 are 10, 20, 5 and 1, together 36. Only 10 and 5 are marked S, so
    // the included total is 15; the expense without a mark is not included. The document's own
    // included expenses also drop the 5 tied to a product, which leaves 10. The storage count is
    // of lines, not headers: two lines under storage 1 and one under storage 2 make 3. Packagings
    // out are those of seller 30 with no return date, numbers 1 and 3.
    const struct {
        const char* name;
        std::function<QString()> call;
        QString expected;
    } rows[] = {
        {"recipient", [] { return show(RetornaDestinatarioOperacao(603)); }, QStringLiteral("11")},
        {"recipient_none", [] { return show(RetornaDestinatarioOperacao(999)); }, QStringLiteral("0")},
        {"quote_phase", [] { return show(RetornaSituacaoOrcamento(600)); }, QStringLiteral("Aprovado")},
        {"quote_phase_none", [] { return show(RetornaSituacaoOrcamento(601)); }, QString()},
        {"pending_orders_other_documents", [] { return show(ContaPedidosPendentesPessoa(10, 600)); }, QStringLiteral("1")},
        {"pending_orders_all", [] { return show(ContaPedidosPendentesPessoa(10, 0)); }, QStringLiteral("2")},

        {"document_company_issues", [] { return show(RetornaEmitenteMDFe(600)); }, QStringLiteral("5")},
        {"lowest_issuing_own_company", [] { return show(RetornaEmitenteMDFe(601)); }, QStringLiteral("3")},
        {"lower_case_mark_does_not_issue", [] { return show(RetornaEmitenteMDFe(602)); }, QStringLiteral("3")},
        {"missing_document", [] { return show(RetornaEmitenteMDFe(999)); }, QStringLiteral("3")},

        {"expenses_all", [] { return show(RetornaTotalDespesasOperacao(600, false)); }, QStringLiteral("36")},
        {"expenses_included", [] { return show(RetornaTotalDespesasOperacao(600, true)); }, QStringLiteral("15")},
        {"expenses_of_the_document_itself", [] { return show(RetornaDespesasDocumentoIncluidas(600)); }, QStringLiteral("10")},
        {"expenses_none", [] { return show(RetornaTotalDespesasOperacao(601, false)); }, QStringLiteral("0")},

        {"storage_id", [] { return show(RetornaIdArmazenagem(601)); }, QStringLiteral("3")},
        {"storage_id_none", [] { return show(RetornaIdArmazenagem(602)); }, QStringLiteral("0")},
        {"storage_lines", [] { return show(ContaArmazenagensOperacao(600)); }, QStringLiteral("3")},
        {"weighing", [] { return show(RetornaPesagemOperacao(600)); }, QStringLiteral("9")},
        {"packagings_out", [] { return show(ContaEmbalagensPendentes(30)); }, QStringLiteral("2")},

        {"commission_manufacturer", [] { return show(RetornaComissaoVendedor(1, 30, 77)); }, QStringLiteral("5.5")},
        {"commission_general", [] { return show(RetornaComissaoVendedor(1, 30, 78)); }, QStringLiteral("3.25")},
        {"commission_manufacturer_0_general", [] { return show(RetornaComissaoVendedor(1, 30, 0)); }, QStringLiteral("3.25")},
        {"commission_neither", [] { return show(RetornaComissaoVendedor(1, 31, 78)); }, QStringLiteral("0")},
        {"commission_other_company", [] { return show(RetornaComissaoVendedor(2, 30, 77)); }, QStringLiteral("0")},
        {"commission_row_with_null_rate", [] { return show(RetornaComissaoVendedor(1, 32, 77)); }, QStringLiteral("0")},
    };
    // The commission rows above show the search order: a rate for the seller and manufacturer
    // wins, then the seller's row without a manufacturer, then 0. Seller 30 gets 5.5 for
    // manufacturer 77 and 3.25 for 78. Seller 32 has a row for 77 whose rate is NULL, and the
    // answer is 0, not the general 2: finding the row ends the search, whatever it holds. Rates of
    // one company are not used for another.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.call(), row.expected);
    }
}

TEST_F(UnValoresOperacaoDb, NoIssuingCompany)
{
    // The getters read on the general transaction; the change is rolled back
    // after the test.
    ExecutaComando(shared::mainConnection().IBQ_Gen, QStringLiteral("update CAD_PESSOA set ST_EMITENTE_MDFE = 'N'"), false);
    // With nobody marked, both the document's own company and the fallback fail, and 0 is the
    // answer for no issuer. This is the one case that gives 0, since a missing document still
    // finds a marked company.
    EXPECT_EQ(RetornaEmitenteMDFe(600), 0);
}

}  // namespace
