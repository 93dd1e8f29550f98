#include "EstoqueFixture.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "stock/UnFuncoesEstoque.h"
#include "stock/UnProdutosDuplicados.h"

#include <gtest/gtest.h>

using namespace estoque;

namespace {

// Products 951 (removed) and 952 (kept), suppliers 961 and 962, company 901.
class ProdutosDuplicadosSuite : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        limpa();
        for (const char* s : {"delete from CAD_KIT", "delete from MOV_PARTICIPA_NF",
                              "delete from TAB_PRODUTO_FORNECEDOR", "delete from TAB_PRECO_TABELA",
                              "delete from CAD_PRODUTO_USUARIO", "delete from CAD_PRODUTO where ID_PRODUTO in (951, 952)",
                              "delete from CAD_PESSOA where ID_PESSOA in (901, 961, 962)"})
            sql(QString::fromLatin1(s));
        for (const char* s : {
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (901, 'Beta', 'Beta', 'S')",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (961, 'Forn 1', 'Forn 1')",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (962, 'Forn 2', 'Forn 2')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (951, 'D1', 'Parafuso', 'UN')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (952, 'D2', 'Parafuso', 'UN')",
             })
            sql(QString::fromUtf8(s));
        commit();
    }
    static void fornecedor(int produto, int pessoa)
    {
        sql(QStringLiteral("insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR)"
                           " values (gen_id(GEN_TAB_PRODUTO_FORNECEDOR_ID, 1), %1, %2)")
                .arg(produto)
                .arg(pessoa));
    }
    // A daily row as the recalculation leaves it.
    static void diaria(int produto, const char* dia, const char* estoque)
    {
        sql(QStringLiteral("insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_TOTAL_ENTRADA,"
                           " QT_TOTAL_SAIDA, VL_CUSTO_REAL_ENTRADA, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
                           " values (%1, 901, '%2', 0, 0, 0, %3, 0)")
                .arg(produto)
                .arg(QLatin1String(dia), QLatin1String(estoque)));
    }
    static QString produtos() { return linhas("select ID_PRODUTO from CAD_PRODUTO where ID_PRODUTO in (951, 952) order by 1").join(','); }
};

TEST_F(ProdutosDuplicadosSuite, SupplierOfBothStaysOnceAndLinesMoveWithTheirStock)
{
    fornecedor(951, 961);
    fornecedor(951, 962);
    fornecedor(952, 962);
    operacao(1, 901, 1, QDate(2025, 1, 10));
    linha(1, 1, 951, "5", "50");
    operacao(2, 901, 1, QDate(2025, 3, 20));
    linha(2, 2, 952, "2", "30");
    commit();
    stock::RecalculaEstoqueCustoMedio(0, QDate(2025, 12, 31));

    stock::SubstituiProduto(951, 952);

    EXPECT_EQ(produtos(), "952");
    EXPECT_EQ(linhas("select ID_PRODUTO, ID_FORNECEDOR from TAB_PRODUTO_FORNECEDOR order by 2"),
              (QStringList{"952|961", "952|962"}));
    EXPECT_EQ(linhas("select distinct ID_PRODUTO from MOV_NF_COMERCIO_ITEM"), QStringList{"952"});
    EXPECT_EQ(valor("select cast(QT_ESTOQUE_ATUAL as varchar(20)) from CAD_PRODUTO_ESTOQUE where ID_PRODUTO = 952"), "7.000");
    EXPECT_EQ(valor("select count(*) from CAD_PRODUTO_ESTOQUE where ID_PRODUTO = 951"), "0");
    // The kept product's days recomputed from the first day of the removed one.
    stock::RecalculaEstoqueCustoMedio(0, QDate(2025, 12, 31));
    EXPECT_EQ(linhasDiarias(), comoLinhas(oraculo()));
}

// The kept product's recalculation mark against the removed product's first
// daily row; the kept product's rows on a shared day give way.
TEST_F(ProdutosDuplicadosSuite, TheMarkGoesBackToTheRemovedProductsFirstDay)
{
    struct Caso {
        const char* nome;
        std::vector<const char*> removido;  // days of the removed product's rows
        const char* marcaAntes;             // the kept product's mark
        const char* marcaDepois;
    };
    const Caso casos[] = {
        {"earlier row", {"2025-01-10", "2025-03-20"}, "2025-03-20", "2025-01-10"},
        {"later row", {"2025-04-01"}, "2025-03-20", "2025-03-20"},
        {"no rows keeps the mark", {}, "2025-03-20", "2025-03-20"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        diaria(952, "2025-03-20", "4");
        diaria(952, "2025-02-01", "3");
        for (const char* d : c.removido)
            diaria(951, d, "9");
        sql("insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL, DT_ATUALIZAR) values (952, 0, '"
            + QLatin1String(c.marcaAntes) + "')");
        commit();

        stock::SubstituiProduto(951, 952);

        EXPECT_EQ(valor("select cast(DT_ATUALIZAR as varchar(10)) from CAD_PRODUTO_ESTOQUE where ID_PRODUTO = 952"),
                  QLatin1String(c.marcaDepois));
        QStringList esperado{"2025-02-01|3.000"};
        for (const char* d : c.removido)
            esperado << QLatin1String(d) + QStringLiteral("|9.000");
        if (std::find_if(c.removido.begin(), c.removido.end(), [](const char* d) { return QLatin1String(d) == "2025-03-20"; })
            == c.removido.end())
            esperado << "2025-03-20|4.000";
        esperado.sort();
        EXPECT_EQ(linhas("select cast(DT_MOVIMENTO as varchar(10)), cast(QT_ESTOQUE_ATUAL as varchar(20))"
                         " from MOV_PRODUTO_ESTOQUE where ID_PRODUTO = 952 order by 1"),
                  esperado);
        EXPECT_EQ(valor("select count(*) from MOV_PRODUTO_ESTOQUE where ID_PRODUTO = 951"), "0");
    }
}

TEST_F(ProdutosDuplicadosSuite, AKitProductAndItsOwnersShareMoveToTheKeptProduct)
{
    // The removed product is a kit (whose row points at it by a foreign
    // key) and has an owner's share of a sale: the merge goes through and
    // both follow the kept product.
    sql("insert into CAD_KIT (ID_KIT, ID_PRODUTO) values (gen_id(GEN_CAD_KIT_ID, 1), 951)");
    sql("insert into MOV_PARTICIPA_NF (ID_PARTICIPA_NF, ID_FORNECEDOR, ID_PRODUTO, QT_VENDA) values (1, 961, 951, 2)");
    commit();
    stock::SubstituiProduto(951, 952);
    EXPECT_EQ(produtos(), "952");
    EXPECT_EQ(linhas("select ID_PRODUTO from CAD_KIT"), QStringList{"952"});
    EXPECT_EQ(linhas("select ID_PRODUTO from MOV_PARTICIPA_NF"), QStringList{"952"});
}

TEST_F(ProdutosDuplicadosSuite, SameOrMissingProductIsRefused)
{
    EXPECT_THROW(stock::SubstituiProduto(951, 951), platform::SilentAbort);
    EXPECT_THROW(stock::SubstituiProduto(951, 0), platform::SilentAbort);
    EXPECT_THROW(stock::SubstituiProduto(951, 999999), platform::SilentAbort);
    EXPECT_EQ(produtos(), "951,952");
}

TEST_F(ProdutosDuplicadosSuite, AFailureLeavesBothProductsUntouched)
{
    fornecedor(951, 961);
    operacao(1, 901, 1, QDate(2025, 1, 10));
    linha(1, 1, 951, "5", "50");
    diaria(951, "2025-01-10", "5");
    sql("create exception E_TESTE_MESCLAGEM 'recusado'");
    commit();
    sql("create trigger T_TESTE_MESCLAGEM for CAD_PRODUTO before delete as begin"
        " if (old.ID_PRODUTO = 951) then exception E_TESTE_MESCLAGEM; end");
    commit();
    const QStringList antes = linhas("select ID_PRODUTO from MOV_NF_COMERCIO_ITEM union all"
                                     " select ID_PRODUTO from TAB_PRODUTO_FORNECEDOR union all"
                                     " select ID_PRODUTO from MOV_PRODUTO_ESTOQUE");

    EXPECT_ANY_THROW(stock::SubstituiProduto(951, 952));

    sql("drop trigger T_TESTE_MESCLAGEM");
    commit();
    EXPECT_EQ(produtos(), "951,952");
    EXPECT_EQ(linhas("select ID_PRODUTO from MOV_NF_COMERCIO_ITEM union all"
                     " select ID_PRODUTO from TAB_PRODUTO_FORNECEDOR union all"
                     " select ID_PRODUTO from MOV_PRODUTO_ESTOQUE"),
              antes);
    EXPECT_EQ(valor("select count(*) from CAD_PRODUTO_ESTOQUE where ID_PRODUTO = 952"), "0");
}

}  // namespace
