#include "EstoqueFixture.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "stock/UnExcluirListaProdutos.h"
#include "stock/UnProdutosDuplicados.h"

#include <gtest/gtest.h>

using namespace estoque;

namespace {

// Products 971..975 under group 971, one other product (976) pointing at
// 971 as its assembly product, a supplier 979.
class ExcluirListaProdutosSuite : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        limpa();
        for (const char* s : {"delete from MOV_NFE", "delete from CAD_KIT", "delete from TAB_PRODUTO_FORNECEDOR",
                              "delete from TAB_PRECO_TABELA",
                              "delete from TAB_PRODUTO_INSUMO",
                              "update CAD_PRODUTO set ID_PRODUTO_MONTAGEM = null where ID_PRODUTO between 971 and 979",
                              "delete from CAD_PRODUTO where ID_PRODUTO between 971 and 979",
                              "delete from TAB_GRUPO_PRODUTO where ID_GR_PRODUTO = 971",
                              "delete from CAD_PESSOA where ID_PESSOA in (901, 979)"})
            sql(QString::fromLatin1(s));
        for (const char* s : {
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (901, 'Beta', 'Beta', 'S')",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (979, 'Forn', 'Forn')",
                 "insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO) values (971, 'Fixação')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_GR_PRODUTO) values (971, 'A1', 'PARAFUSO SEXTAVADO', 'UN', 971)",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_GR_PRODUTO) values (972, 'A2', 'parafuso fenda', 'UN', 971)",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_PRODUTO_NF) values (973, 'A3', 'Porca', 'UN', 'Porca para Parafuso')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (974, 'A4', 'Arruela 50%', 'UN')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (975, 'A5', 'Arruela 500', 'UN')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_PRODUTO_MONTAGEM) values (976, 'A6', 'Kit', 'UN', 971)",
             })
            sql(QString::fromUtf8(s));
        commit();
    }
    static QStringList nomes(const QList<stock::ProdutoListaExclusao>& l)
    {
        QStringList n;
        for (const auto& p : l)
            n << p.nome;
        return n;
    }
    static QString restantes()
    {
        return linhas(QStringLiteral("select ID_PRODUTO from CAD_PRODUTO where ID_PRODUTO between 971 and 979 order by 1")).join(',');
    }
    // An open sale of 971 and 972, with supplier, price-table, composition
    // and stock rows for the three products to delete.
    static void referencias()
    {
        operacao(1, 901, 2, QDate(2025, 1, 10));
        linha(1, 1, 971, "5", "50");
        linha(2, 1, 972, "1", "10");
        linha(3, 1, 976, "1", "10");
        sql(QStringLiteral("insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR)"
                           " values (gen_id(GEN_TAB_PRODUTO_FORNECEDOR_ID, 1), 973, 979)"));
        sql(QStringLiteral("insert into TAB_PRODUTO_INSUMO (ID_PRODUTO_INSUMO, ID_PRODUTO, ID_INSUMO, QT_UTILIZADO)"
                           " values (gen_id(GEN_TAB_PRODUTO_INSUMO_ID, 1), 976, 972, 1)"));
        // 971 is a kit: its row points at it by a foreign key.
        sql(QStringLiteral("insert into CAD_KIT (ID_KIT, ID_PRODUTO) values (gen_id(GEN_CAD_KIT_ID, 1), 971)"));
        commit();
        stock::RecalculaEstoqueCustoMedio(0, QDate(2025, 12, 31));
    }
};

TEST_F(ExcluirListaProdutosSuite, SearchFiltersAndKeywordInAnyCase)
{
    struct Caso {
        const char* nome;
        stock::FiltroListaProdutos filtro;
        QStringList esperado;
    };
    const auto filtro = [](int grupo, const char* palavra, stock::FiltroListaProdutos::Ordem ordem) {
        stock::FiltroListaProdutos f;
        f.grupo = grupo;
        f.palavraChave = QString::fromUtf8(palavra);
        f.ordem = ordem;
        return f;
    };
    const Caso casos[] = {
        {"keyword any case, name or invoice text", filtro(0, "pArAfUsO", stock::FiltroListaProdutos::Nome),
         {"PARAFUSO SEXTAVADO", "Porca", "parafuso fenda"}},
        {"by internal code", filtro(0, "PARAFUSO", stock::FiltroListaProdutos::CodigoInterno),
         {"PARAFUSO SEXTAVADO", "parafuso fenda", "Porca"}},
        {"keyword and group", filtro(971, "fenda", stock::FiltroListaProdutos::Nome), {"parafuso fenda"}},
        {"percent sign is a character", filtro(0, "50%", stock::FiltroListaProdutos::Nome), {"Arruela 50%"}},
        {"quote is text", filtro(0, "a' or '1'='1", stock::FiltroListaProdutos::Nome), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList achados = nomes(stock::PesquisaListaProdutos(c.filtro));
        achados.removeIf([](const QString& n) {
            return !QStringList{"PARAFUSO SEXTAVADO", "parafuso fenda", "Porca", "Arruela 50%", "Arruela 500", "Kit"}.contains(n);
        });
        EXPECT_EQ(achados, c.esperado);
    }
}

TEST_F(ExcluirListaProdutosSuite, DeletesTheProductsWithEveryReferenceInOneUnit)
{
    referencias();
    ASSERT_EQ(valor("select count(*) from CAD_PRODUTO_ESTOQUE where ID_PRODUTO in (971, 972)"), "2");

    EXPECT_EQ(stock::ExcluiListaProdutos({971, 972, 973}, shared::mainConnection().IBDezeridi), 3);

    EXPECT_EQ(restantes(), "974,975,976");
    for (const char* t : {"CAD_KIT", "MOV_NF_COMERCIO_ITEM", "MOV_PRODUTO_ESTOQUE", "MOV_PRODUTO_ESTOQUE_MARCA", "CAD_PRODUTO_ESTOQUE",
                          "CAD_PRODUTO_ESTOQUE_EMPRESA", "TAB_PRODUTO_FORNECEDOR"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(valor(QStringLiteral("select count(*) from %1 where ID_PRODUTO in (971, 972, 973)").arg(QLatin1String(t))), "0");
    }
    EXPECT_EQ(valor("select count(*) from TAB_PRODUTO_INSUMO where ID_INSUMO = 972"), "0");
    // The other product's item stays, and its pointer to a deleted one is cleared.
    EXPECT_EQ(linhas("select ID_PRODUTO from MOV_NF_COMERCIO_ITEM"), QStringList{"976"});
    EXPECT_EQ(valor("select ID_PRODUTO_MONTAGEM from CAD_PRODUTO where ID_PRODUTO = 976"), "null");
}

TEST_F(ExcluirListaProdutosSuite, ProductsOnIssuedDocumentsAreRefusedAndNothingChanges)
{
    referencias();
    struct Caso {
        const char* nome;
        const char* emite;
    };
    const Caso casos[] = {
        {"printed", "update MOV_NF_COMERCIO set ID_ST_NF = 3 where ID_NF_COMERCIO = 1"},
        {"authorised NF-e", "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, NO_PROTOCOLO_NFE, CD_ST_NFE) values (1, 1, '135250000001', 100)"},
    };
    platform::ui::Script::install();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql(QStringLiteral("update MOV_NF_COMERCIO set ID_ST_NF = 1"));
        sql(QStringLiteral("delete from MOV_NFE"));
        sql(QString::fromLatin1(c.emite));
        commit();
        platform::ui::Script::clearShown();
        EXPECT_THROW(stock::ExcluiListaProdutos({973, 972, 974}, shared::mainConnection().IBDezeridi), platform::SilentAbort);
        ASSERT_EQ(platform::ui::Script::shown().size(), 1u);
        EXPECT_TRUE(platform::ui::Script::shown().front().text.endsWith(QStringLiteral("\n\nparafuso fenda")));
        EXPECT_EQ(restantes(), "971,972,973,974,975,976");
        EXPECT_EQ(valor("select count(*) from TAB_PRODUTO_FORNECEDOR where ID_PRODUTO = 973"), "1");
    }
    platform::ui::Script::uninstall();
}

TEST_F(ExcluirListaProdutosSuite, AFailureLeavesEverythingInPlace)
{
    referencias();
    // A table of another module that holds the product by a foreign key the
    // deletion does not know: the last statement fails.
    sql(QStringLiteral("create table TST_REFERENCIA_PRODUTO (ID_PRODUTO integer references CAD_PRODUTO (ID_PRODUTO))"));
    commit();
    sql(QStringLiteral("insert into TST_REFERENCIA_PRODUTO values (973)"));
    commit();

    platform::ui::Script::clearShown();
    EXPECT_THROW(stock::ExcluiListaProdutos({971, 972, 973}, shared::mainConnection().IBDezeridi), platform::SilentAbort);
    ASSERT_FALSE(platform::ui::Script::shown().empty());
    const QString dita = platform::ui::Script::shown().back().text;
    EXPECT_TRUE(dita.startsWith(QStringLiteral("Erro ao Deletar Produtos Com a Menssagem:\n"))) << dita.toStdString();

    EXPECT_EQ(restantes(), "971,972,973,974,975,976");
    EXPECT_EQ(valor("select count(*) from MOV_NF_COMERCIO_ITEM"), "3");
    EXPECT_EQ(valor("select count(*) from TAB_PRODUTO_FORNECEDOR where ID_PRODUTO = 973"), "1");
    EXPECT_EQ(valor("select ID_PRODUTO_MONTAGEM from CAD_PRODUTO where ID_PRODUTO = 976"), "971");
    sql(QStringLiteral("drop table TST_REFERENCIA_PRODUTO"));
    commit();
}

// Every column of the database that holds a product's key, by a foreign
// key to the products or by its name, is one the deletion and the merge
// deal with: a table added later that neither knows fails here.
TEST_F(ExcluirListaProdutosSuite, TheDeletionAndTheMergeCoverEveryColumnThatHoldsAProduct)
{
    const QStringList catalogo = linhas(QStringLiteral(
        "select trim(f.RDB$RELATION_NAME) || '.' || trim(f.RDB$FIELD_NAME) from RDB$RELATION_FIELDS f"
        " join RDB$RELATIONS r on r.RDB$RELATION_NAME = f.RDB$RELATION_NAME"
        " where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0 and r.RDB$VIEW_BLR is null"
        " and coalesce(r.RDB$RELATION_TYPE, 0) <> 5"  // rows of a transaction's own: gone with it
        " and (f.RDB$FIELD_NAME in ('ID_PRODUTO', 'ID_INSUMO', 'ID_MATERIA_PRIMA', 'ID_TP_EMBALAGEM',"
        " 'ID_PRODUTO_ENTRADA_ESTOQUE', 'ID_PRODUTO_MONTAGEM', 'ID_PRODUTO_PRINCIPAL', 'ID_SUGESTAO_PRODUTO')"
        " or exists (select 1 from RDB$RELATION_CONSTRAINTS c"
        " join RDB$REF_CONSTRAINTS rc on rc.RDB$CONSTRAINT_NAME = c.RDB$CONSTRAINT_NAME"
        " join RDB$RELATION_CONSTRAINTS u on u.RDB$CONSTRAINT_NAME = rc.RDB$CONST_NAME_UQ"
        " join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = c.RDB$INDEX_NAME"
        " where c.RDB$RELATION_NAME = f.RDB$RELATION_NAME and s.RDB$FIELD_NAME = f.RDB$FIELD_NAME"
        " and u.RDB$RELATION_NAME = 'CAD_PRODUTO'))"
        " order by 1"));
    ASSERT_GT(catalogo.size(), 30);
    ASSERT_TRUE(catalogo.contains(QStringLiteral("CAD_KIT.ID_PRODUTO")));
    const auto faltam = [&](const QList<stock::ColunaProduto>& cobertas) {
        QStringList nomes;
        for (const stock::ColunaProduto& c : cobertas)
            nomes << c.tabela + QLatin1Char('.') + c.coluna;
        QStringList fora;
        for (const QString& c : catalogo)
            if (!nomes.contains(c))
                fora << c;
        return fora;
    };
    EXPECT_EQ(faltam(stock::ColunasProdutoExclusao()), QStringList()) << "left out of the deletion";
    EXPECT_EQ(faltam(stock::ColunasProdutoMesclagem()), QStringList()) << "left out of the merge";
}

TEST(ExcluirListaProdutos, KeywordPatternEscapesWildcards)
{
    EXPECT_EQ(stock::PadraoPalavraChave(QStringLiteral("Pa_ra%f\\U")), QStringLiteral("%pa\\_ra\\%f\\\\u%"));
}

}  // namespace
