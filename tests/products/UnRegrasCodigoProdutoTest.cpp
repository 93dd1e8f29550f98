#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "products/UnRegrasCodigoProduto.h"
#include "products/UnRegrasProduto.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Script;

namespace {

using testsupport::readValue;

void sqlCodigo(const QString& s) { testsupport::execute({s}); }

// Product 1 "P1" (code rows: 1 "I" P1, 2 "O" ABC of owner 5) and product 2
// "P2" (rows: 3 "I" P2, 4 "N" NF2, 5 "O" XYZ of owner 6, 6 "O" SOLTO
// without owner). The product register is on product 1.
class RegrasCodigoProduto : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        for (const char* t : {"CAD_PRODUTO_CODIGO", "TAB_PRECO_TABELA", "CAD_PRODUTO_PRECO_QTD", "TAB_PRODUTO_FORNECEDOR", "CAD_PRODUTO"})
            sqlCodigo(QStringLiteral("delete from ") + QLatin1String(t));
        for (const char* s : {
                 "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE) values (1, 'Parafuso', 'P1', 'P1', 'UN')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE) values (2, 'Porca', 'P2', 'NF2', 'UN')",
                 "delete from CAD_PRODUTO_CODIGO",
                 "insert into CAD_PRODUTO_CODIGO values (1, 1, null, 'I', 'P1')",
                 "insert into CAD_PRODUTO_CODIGO values (2, 1, 5, 'O', 'ABC')",
                 "insert into CAD_PRODUTO_CODIGO values (3, 2, null, 'I', 'P2')",
                 "insert into CAD_PRODUTO_CODIGO values (4, 2, null, 'N', 'NF2')",
                 "insert into CAD_PRODUTO_CODIGO values (5, 2, 6, 'O', 'XYZ')",
                 "insert into CAD_PRODUTO_CODIGO values (6, 2, null, 'O', 'SOLTO')",
             })
            sqlCodigo(QString::fromUtf8(s));
        shared::mainConnection().IBTransaction.commit();
        shared::setLogUserSource([] { return 7; });
        Script::install();
        dm = std::make_unique<TdmProdutos>();
        products::InstalaRegrasProduto(*dm);
        products::InstalaRegrasCodigoProduto(*dm);
        dm->IBQ_Produto.open();
        dm->IBQ_Produto.fetchAll();
        vaiPara(dm->IBQ_Produto, "ID_PRODUTO", 1);
        abreCodigos(1);
    }

    void TearDown() override
    {
        dm.reset();
        Script::uninstall();
        shared::setLogUserSource({});
        products::setServicosProduto({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    void abreCodigos(int produto)
    {
        auto& c = dm->IBQ_CodigoIdentificacaoProduto;
        c.close();
        c.setSql(QStringLiteral("select * from cad_produto_codigo cpc where cpc.id_produto = %1 order by cpc.ct_categoria, cpc.cd_produto")
                     .arg(produto));
        c.open();
        c.fetchAll();
    }

    static void vaiPara(DataSet& ds, const char* chave, int id)
    {
        for (ds.first(); !ds.eof(); ds.next())
            if (ds.fieldByName(QString::fromLatin1(chave)).asInteger() == id)
                return;
        FAIL() << chave << " " << id;
    }

    template <typename F>
    QStringList roda(F acao, bool* recusado = nullptr)
    {
        Script::clearShown();
        bool abortou = false;
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            abortou = true;
        }
        if (recusado)
            *recusado = abortou;
        QStringList textos;
        for (const auto& m : Script::shown())
            textos << m.text;
        return textos;
    }

    // A new code row of product 1 with the given values, saved.
    QStringList novo(int chave, const char* categoria, const QString& codigo, int dono, bool* recusado)
    {
        auto& c = dm->IBQ_CodigoIdentificacaoProduto;
        c.insert();
        c.setFieldValue(QStringLiteral("ID_PRODUTO_CODIGO"), chave);
        c.setFieldValue(QStringLiteral("CT_CATEGORIA"), QString::fromLatin1(categoria));
        c.setFieldValue(QStringLiteral("CD_PRODUTO"), codigo);
        if (dono > 0)
            c.setFieldValue(QStringLiteral("ID_PROPRIETARIO"), dono);
        return roda([&] { products::SalvaCodigoProduto(*dm); }, recusado);
    }

    QString produto(int id, const char* coluna)
    {
        return readValue(QStringLiteral("select %1 from cad_produto where id_produto = %2").arg(QLatin1String(coluna)).arg(id));
    }

    std::unique_ptr<TdmProdutos> dm;
};

TEST_F(RegrasCodigoProduto, PrimeiroCodigoEInternoOsDemaisOutros)
{
    auto& c = dm->IBQ_CodigoIdentificacaoProduto;
    c.insert();
    EXPECT_EQ(c.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 1);
    EXPECT_EQ(c.fieldByName(QStringLiteral("CT_CATEGORIA")).asString(), QStringLiteral("O"));
    c.cancel();
    sqlCodigo(QStringLiteral("delete from cad_produto_codigo where id_produto = 1"));
    abreCodigos(1);
    c.insert();
    EXPECT_EQ(c.fieldByName(QStringLiteral("CT_CATEGORIA")).asString(), QStringLiteral("I"));
}

TEST_F(RegrasCodigoProduto, RecusasEmOrdemComSuasMensagens)
{
    products::setServicosProduto({[](const QString& codigo) { return codigo.contains(QLatin1Char(' ')); }, {}});
    struct Caso {
        const char* categoria;
        QString codigo;
        int dono;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"I", QString(61, QLatin1Char('A')), 0, "O código Interno deve conter no máximo 60 caracteres!"},
        {"N", QString(61, QLatin1Char('A')), 0, "O código p/ NF deve conter no máximo 60 caracteres!"},
        {"O", QString(61, QLatin1Char('A')), 0, "O Novo Código deve conter no máximo 60 caracteres!"},
        {"I", QStringLiteral("P2"), 0, "Já existe outro produto com este mesmo código interno"},
        {"N", QStringLiteral("NF2"), 0, "Já existe outro produto com este mesmo código para NF"},
        {"O", QStringLiteral("SOLTO"), 0, "Já existe outro produto com este mesmo código"},
        {"O", QStringLiteral("XYZ"), 6, "Já existe outro produto deste fornecedor com este mesmo código"},
        // a typed quote reaches the query as a value, never as SQL
        {"O", QStringLiteral("X' or '1'='1"), 0, nullptr},
        {"N", QStringLiteral("COM ESPACO"), 0,
         "O Código do Produto está fora dos padrões estabelecidos pela Sefaz para a NF-e. São aceitos apenas letras, números e os "
         "caracteres especiais :.+-/(). Não é permitido espaço em branco."},
        {"O", QStringLiteral("COM ESPACO"), 0, nullptr},
        {"O", QStringLiteral("XYZ"), 9, nullptr},  // another supplier's same code
        {"I", QStringLiteral("P1B"), 0, "Já existe outro produto com este mesmo código interno."},
    };
    int chave = 100;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo.toStdString());
        bool recusado = false;
        const QStringList textos = novo(++chave, caso.categoria, caso.codigo, caso.dono, &recusado);
        EXPECT_EQ(recusado, caso.mensagem != nullptr);
        if (caso.mensagem) {
            EXPECT_EQ(textos, QStringList{QString::fromUtf8(caso.mensagem)});
            EXPECT_EQ(dm->IBQ_CodigoIdentificacaoProduto.state(), DataSetState::Insert);
            dm->IBQ_CodigoIdentificacaoProduto.cancel();
        }
    }
    EXPECT_EQ(produto(1, "cd_produto"), QStringLiteral("P1"));
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from cad_produto_codigo")), QStringLiteral("9"));
}

TEST_F(RegrasCodigoProduto, CategoriaDoInternoEDoNFNaoMuda)
{
    sqlCodigo(QStringLiteral("insert into CAD_PRODUTO_CODIGO values (7, 1, null, 'N', 'NF1')"));
    abreCodigos(1);
    auto& c = dm->IBQ_CodigoIdentificacaoProduto;
    for (auto [id, mensagem] : {std::pair{1, "Não permite alterar o Tipo de Código quando for Código Interno."},
                                std::pair{7, "Não permite alterar o Tipo de Código quando for Código p/ NF."}}) {
        vaiPara(c, "ID_PRODUTO_CODIGO", id);
        c.edit();
        c.setFieldValue(QStringLiteral("CT_CATEGORIA"), QStringLiteral("O"));
        bool recusado = false;
        EXPECT_EQ(roda([&] { products::SalvaCodigoProduto(*dm); }, &recusado), QStringList{QString::fromUtf8(mensagem)});
        EXPECT_TRUE(recusado);
        c.cancel();
    }
}

TEST_F(RegrasCodigoProduto, NovoCodigoInternoGravaProdutoELinhaJuntos)
{
    auto& c = dm->IBQ_CodigoIdentificacaoProduto;
    vaiPara(c, "ID_PRODUTO_CODIGO", 1);
    c.edit();
    c.setFieldValue(QStringLiteral("CD_PRODUTO"), QStringLiteral("P1-NOVO"));
    bool recusado = true;
    roda([&] { products::SalvaCodigoProduto(*dm); }, &recusado);
    ASSERT_FALSE(recusado);
    // no "N" row: both codes of the product follow
    EXPECT_EQ(produto(1, "cd_produto || '/' || cd_produto_fab"), QStringLiteral("P1-NOVO/P1-NOVO"));
    EXPECT_EQ(readValue(QStringLiteral("select cd_produto from cad_produto_codigo where id_produto_codigo = 1")), QStringLiteral("P1-NOVO"));
    // with an "N" row, only the internal code
    sqlCodigo(QStringLiteral("insert into CAD_PRODUTO_CODIGO values (7, 1, null, 'N', 'NF1')"));
    abreCodigos(1);
    vaiPara(c, "ID_PRODUTO_CODIGO", 1);
    c.edit();
    c.setFieldValue(QStringLiteral("CD_PRODUTO"), QStringLiteral("P1-3"));
    roda([&] { products::SalvaCodigoProduto(*dm); }, &recusado);
    ASSERT_FALSE(recusado);
    EXPECT_EQ(produto(1, "cd_produto || '/' || cd_produto_fab"), QStringLiteral("P1-3/P1-NOVO"));
}

// The product's own save refuses the code for invoices another product
// already uses (its cd_produto_fab, without a code row): nothing is written,
// neither the product nor the code row.
TEST_F(RegrasCodigoProduto, RecusaDoProdutoRecusaALinha)
{
    sqlCodigo(QStringLiteral("update cad_produto set cd_produto_fab = 'SOFAB' where id_produto = 2"));
    sqlCodigo(QStringLiteral("delete from cad_produto_codigo where id_produto = 2 and ct_categoria = 'N'"));
    shared::mainConnection().IBTransaction.commit();
    bool recusado = false;
    const QStringList textos = novo(50, "N", QStringLiteral("SOFAB"), 0, &recusado);
    EXPECT_TRUE(recusado);
    ASSERT_EQ(textos.size(), 1);
    EXPECT_TRUE(textos[0].startsWith(QStringLiteral("Este Código p/ NF já está sendo utilizado")));
    EXPECT_EQ(produto(1, "cd_produto_fab"), QStringLiteral("P1"));
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from cad_produto_codigo where id_produto_codigo = 50")), QStringLiteral("0"));
}

// The row's apply fails (its key is taken) after the product took the
// code: the product's change is undone with it.
TEST_F(RegrasCodigoProduto, FalhaAoGravarLinhaDesfazOProduto)
{
    EXPECT_ANY_THROW(novo(6, "N", QStringLiteral("NF1"), 0, nullptr));
    EXPECT_EQ(produto(1, "cd_produto_fab"), QStringLiteral("P1"));
    EXPECT_EQ(readValue(QStringLiteral("select cd_produto from cad_produto_codigo where id_produto_codigo = 6")), QStringLiteral("SOLTO"));
}

TEST_F(RegrasCodigoProduto, ExclusaoDoNFVoltaAoInternoEInternoNaoSeExclui)
{
    sqlCodigo(QStringLiteral("insert into CAD_PRODUTO_CODIGO values (7, 1, null, 'N', 'NF1')"));
    sqlCodigo(QStringLiteral("update cad_produto set cd_produto_fab = 'NF1' where id_produto = 1"));
    abreCodigos(1);
    dm->IBQ_Produto.refreshRecord();
    auto& c = dm->IBQ_CodigoIdentificacaoProduto;
    vaiPara(c, "ID_PRODUTO_CODIGO", 1);
    bool recusado = false;
    EXPECT_EQ(roda([&] { c.remove(); }, &recusado),
              QStringList{QStringLiteral("Este é o Código Interno do Produto e não pode ser excluído")});
    EXPECT_TRUE(recusado);
    vaiPara(c, "ID_PRODUTO_CODIGO", 7);
    c.remove();
    c.applyUpdates();
    EXPECT_EQ(produto(1, "cd_produto_fab"), QStringLiteral("P1"));
    EXPECT_EQ(dm->IBQ_Produto.fieldByName(QStringLiteral("CD_PRODUTO_FAB")).asString(), QStringLiteral("P1"));
}

// Deleting another code ("O") leaves the product's code for invoices as it is.
TEST_F(RegrasCodigoProduto, ExclusaoDeOutroCodigoMantemCodigoNF)
{
    sqlCodigo(QStringLiteral("update cad_produto set cd_produto_fab = 'NF1' where id_produto = 1"));
    dm->IBQ_Produto.refreshRecord();
    abreCodigos(1);
    auto& c = dm->IBQ_CodigoIdentificacaoProduto;
    vaiPara(c, "ID_PRODUTO_CODIGO", 2);
    c.remove();
    c.applyUpdates();
    EXPECT_EQ(produto(1, "cd_produto_fab"), QStringLiteral("NF1"));
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from cad_produto_codigo where id_produto_codigo = 2")), QStringLiteral("0"));
}

TEST_F(RegrasCodigoProduto, FornecedorEPrecoPorQuantidadeNovos)
{
    for (DataSet* ds : {&dm->IBQ_ProdutoFornecedor, &dm->IBQ_ProdutoPrecoQtd})
        ds->open();
    dm->IBQ_ProdutoFornecedor.insert();
    EXPECT_EQ(dm->IBQ_ProdutoFornecedor.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 1);
    EXPECT_EQ(dm->IBQ_ProdutoFornecedor.fieldByName(QStringLiteral("ST_GERAR_ROYALTIES")).asString(), QStringLiteral("N"));
    dm->IBQ_ProdutoPrecoQtd.insert();
    EXPECT_EQ(dm->IBQ_ProdutoPrecoQtd.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 1);
    EXPECT_EQ(dm->IBQ_ProdutoPrecoQtd.fieldByName(QStringLiteral("ST_LOJA_VIRTUAL")).asString(), QStringLiteral("N"));
}

}  // namespace
