#include "data/UnDmProdutos.h"
#include "platform/core/Decimal.h"
#include "products/UnRegrasComposicao.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "platform/db/Error.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using platform::Decimal;
using platform::db::DataSet;
using testsupport::dec;

namespace {

void sqlComposicao(const QString& s) { testsupport::execute({s}); }

QString leComposicao(const QString& s)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(s);
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

// Product 1 "Mesa" is made of: raw materials 1 to 3 (product 2 at 4.00,
// product 3 without a price), input 1 (product 2), labour 1 (service 1 at
// 4.00). Product 2 has no composition.
class RegrasComposicao : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        for (const char* t : {"TAB_PRODUTO_MATERIA_PRIMA", "TAB_PRODUTO_INSUMO", "TAB_PRODUTO_MAO_OBRA", "TAB_SERVICO", "CAD_PRODUTO_CODIGO",
                              "TAB_PRECO_TABELA", "CAD_PRODUTO_PRECO_QTD", "TAB_PRODUTO_FORNECEDOR", "CAD_PRODUTO"})
            sqlComposicao(QStringLiteral("delete from ") + QLatin1String(t));
        for (const char* s : {
                 "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, DS_UNIDADE) values (1, 'Mesa', 'M1', 'UN')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, DS_UNIDADE, VL_PRECO_BASE) values (2, 'Tampo', 'T1', 'PC', 4)",
                 "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, DS_UNIDADE) values (3, 'Cola', 'C1', 'KG')",
                 "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, VL_SERVICO, DS_UNIDADE) "
                 "values (1, 'S1', 'Montagem', 'Montagem', 1, 4, 'HR')",
                 "insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, QT_UTILIZADA, NO_ITEM) "
                 "values (1, 1, 2, 2.5, 1)",
                 "insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, QT_UTILIZADA, NO_ITEM) "
                 "values (2, 1, 3, 1, 2)",
                 "insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, QT_UTILIZADA, NO_ITEM) "
                 "values (3, 1, null, 1, 3)",
                 "insert into TAB_PRODUTO_INSUMO (ID_PRODUTO_INSUMO, ID_PRODUTO, ID_INSUMO, QT_UTILIZADO, NO_ITEM) values (1, 1, 2, 0.125, 1)",
                 "insert into TAB_PRODUTO_MAO_OBRA (ID_PRODUTO_MAO_OBRA, ID_PRODUTO, ID_SERVICO, QT_UTILIZADO, NO_ITEM) values (1, 1, 1, 2.5, 1)",
             })
            sqlComposicao(QString::fromUtf8(s));
        shared::mainConnection().IBTransaction.commit();
        dm = std::make_unique<TdmProdutos>();
        products::InstalaRegrasComposicao(*dm);
    }

    void TearDown() override
    {
        dm.reset();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    static void abre(DataSet& ds, int produto)
    {
        ds.close();
        ds.setParam(QStringLiteral("idProduto"), produto);
        ds.open();
        ds.fetchAll();
    }

    static void vaiPara(DataSet& ds, const char* chave, int id)
    {
        for (ds.first(); !ds.eof(); ds.next())
            if (ds.fieldByName(QString::fromLatin1(chave)).asInteger() == id)
                return;
        FAIL() << chave << " " << id;
    }

    std::unique_ptr<TdmProdutos> dm;
};

TEST_F(RegrasComposicao, NumeroDaProximaLinhaPorTabela)
{
    struct Caso {
        const char* tabela;
        int produto;
        int esperado;
    };
    const Caso casos[] = {
        {"tab_produto_materia_prima", 1, 4},  // lines 1 to 3 stored
        {"tab_produto_materia_prima", 2, 1},  // the first line
        {" tab_produto_insumo", 1, 2},        // the name as the rules pass it
        {" tab_produto_mao_obra", 1, 2},
        {"TAB_PRODUTO_MAO_OBRA", 2, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        EXPECT_EQ(products::Fc_NrItem(QString::fromLatin1(c.tabela), c.produto), c.esperado);
    }
    // Only the composition tables are read, whatever the caller hands over.
    EXPECT_THROW(products::Fc_NrItem(QStringLiteral("cad_produto"), 1), std::invalid_argument);
    EXPECT_THROW(products::Fc_NrItem(QStringLiteral("tab_produto_insumo; delete from cad_produto"), 1), std::invalid_argument);
}

TEST_F(RegrasComposicao, NovaLinhaRecebeNumeroAoGravar)
{
    struct Caso {
        DataSet* ds;
        const char* chave;
        const char* componente;
        int numeroDado;  // 0: left empty
        int esperado;
    };
    const Caso casos[] = {
        {&dm->IBQ_ProdutoMateriaPrima, "ID_PRODUTO_MATERIA_PRIMA", "ID_MATERIA_PRIMA", 0, 4},
        {&dm->IBQ_ProdutoInsumo, "ID_PRODUTO_INSUMO", "ID_INSUMO", 0, 2},
        {&dm->IBQ_ProdutoMaoObra, "ID_PRODUTO_MAO_OBRA", "ID_SERVICO", 0, 2},
        // a number the user typed is kept
        {&dm->IBQ_ProdutoMateriaPrima, "ID_PRODUTO_MATERIA_PRIMA", "ID_MATERIA_PRIMA", 9, 9},
    };
    int chave = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        DataSet& ds = *c.ds;
        abre(ds, 1);
        ds.insert();
        ds.setFieldValue(QString::fromLatin1(c.chave), ++chave);
        ds.setFieldValue(QStringLiteral("ID_PRODUTO"), 1);
        ds.setFieldValue(QString::fromLatin1(c.componente), c.componente == QLatin1String("ID_SERVICO") ? 1 : 2);
        if (c.numeroDado)
            ds.setFieldValue(QStringLiteral("NO_ITEM"), c.numeroDado);
        ds.post();
        EXPECT_EQ(ds.fieldByName(QStringLiteral("NO_ITEM")).asInteger(), c.esperado);
        ds.applyUpdates();
        const QString tabela = ds.fieldDef(QString::fromLatin1(c.chave)).originTable();
        EXPECT_EQ(leComposicao(QStringLiteral("select no_item from %1 where %2 = %3").arg(tabela, QString::fromLatin1(c.chave)).arg(chave)),
                  QString::number(c.esperado));
    }
    // Editing a line does not renumber it.
    DataSet& mp = dm->IBQ_ProdutoMateriaPrima;
    abre(mp, 1);
    vaiPara(mp, "ID_PRODUTO_MATERIA_PRIMA", 2);
    mp.edit();
    mp.setFieldValue(QStringLiteral("NO_ITEM"), 0);
    mp.setFieldValue(QStringLiteral("QT_UTILIZADA"), QVariant::fromValue(dec("3")));
    mp.post();
    EXPECT_EQ(mp.fieldByName(QStringLiteral("NO_ITEM")).asInteger(), 0);
}

TEST_F(RegrasComposicao, ValorDaLinhaEhValorUnitarioVezesQuantidade)
{
    struct Caso {
        DataSet* ds;
        const char* chave;
        int linha;
        const char* unitario;  // nullptr: shown empty
        const char* total;     // nullptr: no total
    };
    const Caso casos[] = {
        {&dm->IBQ_ProdutoMateriaPrima, "ID_PRODUTO_MATERIA_PRIMA", 1, "4", "10"},   // 2.5 x 4.00
        {&dm->IBQ_ProdutoMateriaPrima, "ID_PRODUTO_MATERIA_PRIMA", 2, nullptr, "0"}, // component without a price
        {&dm->IBQ_ProdutoMateriaPrima, "ID_PRODUTO_MATERIA_PRIMA", 3, nullptr, nullptr},  // no component
        {&dm->IBQ_ProdutoInsumo, "ID_PRODUTO_INSUMO", 1, "4", "0.5"},               // 0.125 x 4.00
        {&dm->IBQ_ProdutoMaoObra, "ID_PRODUTO_MAO_OBRA", 1, "4", "10"},             // the service's value
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.chave)).arg(c.linha).toStdString());
        abre(*c.ds, 1);
        vaiPara(*c.ds, c.chave, c.linha);
        const auto unitario = c.ds->fieldByName(QStringLiteral("lkValorUnitario"));
        if (c.unitario)
            EXPECT_EQ(unitario.asDecimal(), dec(c.unitario));
        else
            EXPECT_TRUE(unitario.isNull());
        const auto total = c.ds->fieldByName(QStringLiteral("calcValorTotal"));
        if (c.total)
            EXPECT_EQ(total.asDecimal(), dec(c.total));
        else
            EXPECT_TRUE(total.isNull());
    }
    // The names and units of the components show through the lookups.
    abre(dm->IBQ_ProdutoMaoObra, 1);
    EXPECT_EQ(dm->IBQ_ProdutoMaoObra.fieldByName(QStringLiteral("lkServico")).asString(), QStringLiteral("Montagem"));
    EXPECT_EQ(dm->IBQ_ProdutoMaoObra.fieldByName(QStringLiteral("lkUnidade")).asString(), QStringLiteral("HR"));
}

TEST_F(RegrasComposicao, ReabrirMostraOPrecoAtualDoComponente)
{
    DataSet& mp = dm->IBQ_ProdutoMateriaPrima;
    abre(mp, 1);
    vaiPara(mp, "ID_PRODUTO_MATERIA_PRIMA", 1);
    EXPECT_EQ(mp.fieldByName(QStringLiteral("calcValorTotal")).asDecimal(), dec("10"));
    sqlComposicao(QStringLiteral("update cad_produto set vl_preco_base = 4.1 where id_produto = 2"));
    abre(mp, 1);
    vaiPara(mp, "ID_PRODUTO_MATERIA_PRIMA", 1);
    EXPECT_EQ(mp.fieldByName(QStringLiteral("calcValorTotal")).asDecimal(), dec("10.25"));
}

// Two workstations add a raw material to product 1 at once: both number it
// 4, the other one saves first; this one's line is saved as 5. Lines this
// unit of work wrote and has not committed count for the next number.
TEST_F(RegrasComposicao, LinhasIncluidasAoMesmoTempoRecebemNumerosDistintos)
{
    DataSet& mp = dm->IBQ_ProdutoMateriaPrima;
    abre(mp, 1);
    mp.insert();
    mp.setFieldValue(QStringLiteral("ID_PRODUTO_MATERIA_PRIMA"), 20);
    mp.setFieldValue(QStringLiteral("ID_PRODUTO"), 1);
    mp.setFieldValue(QStringLiteral("ID_MATERIA_PRIMA"), 2);
    mp.post();
    ASSERT_EQ(mp.fieldByName(QStringLiteral("NO_ITEM")).asInteger(), 4);

    {
        platform::db::Database outra;
        platform::db::Transaction trOutra(&outra);
        outra.setDatabaseName(databasePath());
        outra.setDefaultTransaction(&trOutra);
        platform::db::Query q(&outra, &trOutra);
        q.setSql(QStringLiteral("insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, "
                                "QT_UTILIZADA, NO_ITEM) values (21, 1, 3, 1, 4)"));
        q.exec();
        trOutra.commit();
        outra.disconnect();
    }

    products::GravaLinhasComposicao(mp);
    EXPECT_EQ(mp.fieldByName(QStringLiteral("NO_ITEM")).asInteger(), 5);
    EXPECT_EQ(leComposicao(QStringLiteral("select list(ID_PRODUTO_MATERIA_PRIMA || ':' || NO_ITEM) from "
                                          "(select * from TAB_PRODUTO_MATERIA_PRIMA where NO_ITEM > 3 order by NO_ITEM)")),
              QStringLiteral("21:4,20:5"));
    // Written, not committed: the next line of the unit of work is 6.
    EXPECT_EQ(products::Fc_NrItem(shared::mainConnection().IBTransaction, QStringLiteral("tab_produto_materia_prima"), 1), 6);

    // A number the database refuses for another reason is not retried.
    mp.insert();
    mp.setFieldValue(QStringLiteral("ID_PRODUTO_MATERIA_PRIMA"), 20);  // the key of the line above
    mp.setFieldValue(QStringLiteral("ID_PRODUTO"), 1);
    mp.post();
    EXPECT_THROW(products::GravaLinhasComposicao(mp), platform::db::DatabaseError);
    EXPECT_EQ(mp.fieldByName(QStringLiteral("NO_ITEM")).asInteger(), 6);
}

}  // namespace
