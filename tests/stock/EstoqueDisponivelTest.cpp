#include "EstoqueFixture.h"
#include "shared/UnDatas.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "stock/UnEstoqueDisponivel.h"

#include <gtest/gtest.h>

using namespace estoque;

namespace {

// Product 985 with 10 in stock (entry 9851), exits pending on an open and a
// cancelled order (3 and 2), an entry pending (4); raw materials 986 (9 in
// stock, 3 a unit), 987 (20, 4 a unit) and 988 (0 a unit, ignored).
class EstoqueDisponivelSuite : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        limpa();
        for (const char* s : {"delete from TAB_PRODUTO_MATERIA_PRIMA", "delete from CAD_PRODUTO where ID_PRODUTO between 985 and 988",
                              "delete from CAD_PESSOA where ID_PESSOA = 901"})
            sql(QString::fromLatin1(s));
        sql(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (901, 'Beta', 'Beta', 'S')"));
        for (int p : {985, 986, 987, 988})
            sql(QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (%1, 'D%1', 'Produto %1', 'PC')")
                    .arg(p));
        operacao(9851, 901, 1, QDate(2025, 1, 10));
        linha(9851, 9851, 985, "10", "10");
        linha(9852, 9851, 986, "9", "10");
        linha(9853, 9851, 987, "20", "10");
        operacao(9852, 901, 4, QDate(2025, 1, 11));
        linha(9854, 9852, 985, "3", "0");
        operacao(9853, 901, 4, QDate(2025, 1, 12));
        linha(9855, 9853, 985, "2", "0");
        sql(QStringLiteral("update MOV_NF_COMERCIO set ID_ST_NF = 4 where ID_NF_COMERCIO = 9853"));
        operacao(9854, 901, 3, QDate(2025, 1, 13));
        linha(9856, 9854, 985, "4", "0");
        sql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set NM_PRODUTO = 'Nome no Item', VL_UNITARIO = 2.5 where ID_NF_COMERCIO_ITEM = 9854"));
        int id = 0;
        for (const auto& [materia, qt] : {std::pair{986, "3"}, std::pair{987, "4"}, std::pair{988, "0"}})
            sql(QStringLiteral("insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, QT_UTILIZADA)"
                               " values (%1, 985, %2, %3)")
                    .arg(9850 + ++id)
                    .arg(materia)
                    .arg(QLatin1String(qt)));
        commit();
        stock::RecalculaEstoqueCustoMedio(0, shared::hoje());
    }
};

TEST_F(EstoqueDisponivelSuite, AvailabilityIsCurrentLessExitsPlusEntriesAndAssembly)
{
    const stock::EstoqueDisponivelItem e = stock::LeEstoqueDisponivel(985, 9854);
    EXPECT_EQ(e.nomeProduto, QStringLiteral("Nome no Item"));
    EXPECT_EQ(e.unidade, QStringLiteral("PC"));
    const auto t = [](const platform::Decimal& d) { return d.toSql(); };
    EXPECT_EQ(t(e.atual), QStringLiteral("10"));
    EXPECT_EQ(t(e.saidasPendentes), QStringLiteral("5"));  // the cancelled order too
    EXPECT_EQ(t(e.disponivel), QStringLiteral("5"));
    EXPECT_EQ(t(e.entradasPendentes), QStringLiteral("4"));
    EXPECT_EQ(t(e.montagem), QStringLiteral("3"));
    EXPECT_EQ(t(e.final), QStringLiteral("12"));

    // A raw material without stock: nothing can be made.
    sql(QStringLiteral("update TAB_PRODUTO_MATERIA_PRIMA set ID_MATERIA_PRIMA = 988, QT_UTILIZADA = 1 where ID_MATERIA_PRIMA = 987"));
    commit();
    EXPECT_EQ(t(stock::LeEstoqueDisponivel(985, 9854).montagem), QStringLiteral("0"));
    // Without raw materials, nor pending documents.
    const stock::EstoqueDisponivelItem m = stock::LeEstoqueDisponivel(986, 9852);
    EXPECT_EQ(t(m.montagem), QStringLiteral("0"));
    EXPECT_EQ(t(m.final), QStringLiteral("9"));
}

TEST_F(EstoqueDisponivelSuite, QuantityCorrection)
{
    sql(QStringLiteral("update MOV_NF_COMERCIO set ID_ST_NF = 3 where ID_NF_COMERCIO = 9852"));
    commit();
    auto& db = shared::mainConnection().IBDezeridi;
    const auto estado = [] {
        return linhas(QStringLiteral("select mc.ID_ST_NF, cast(mci.QT_PRODUTO as varchar(20)), cast(mci.VL_TOTAL as varchar(20))"
                                     " from MOV_NF_COMERCIO mc join MOV_NF_COMERCIO_ITEM mci on mci.ID_NF_COMERCIO = mc.ID_NF_COMERCIO"
                                     " where mci.ID_NF_COMERCIO_ITEM = 9854"))
            .join(QLatin1Char('/'));
    };
    const QString antes = estado();
    // Unchanged: nothing written, not even the situation.
    EXPECT_FALSE(stock::AlteraQuantidadeItem(db, 9852, 9854, dec("3"), dec("3")));
    EXPECT_EQ(estado(), antes);

    platform::ui::Script::install();
    struct Recusa {
        const char* nome;
        int documento, item;
        const char* nova;
    };
    const Recusa recusas[] = {
        {"zero", 9852, 9854, "0"},
        {"negative", 9852, 9854, "-1"},
        {"cancelled", 9853, 9855, "1"},
    };
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.nome);
        platform::ui::Script::clearShown();
        EXPECT_THROW(stock::AlteraQuantidadeItem(db, r.documento, r.item, dec("3"), dec(r.nova)), platform::SilentAbort);
        EXPECT_EQ(platform::ui::Script::shown().size(), 1u);
    }
    platform::ui::Script::uninstall();
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(valor("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = 9853"), "4");

    // A new quantity: the document back to "Aberto", the total at the unit price.
    EXPECT_TRUE(stock::AlteraQuantidadeItem(db, 9852, 9854, dec("3"), dec("1.333")));
    EXPECT_EQ(estado(), QStringLiteral("1|1.333|3.33"));
}

}  // namespace
