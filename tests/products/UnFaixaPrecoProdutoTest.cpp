#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "products/UnFaixaPrecoProduto.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Decimal;
using platform::ui::Script;

namespace {

Decimal df(const char* s) { return Decimal::fromSql(QString::fromLatin1(s)); }

// Product 801 with the bands X 5.00 and Y 7.00 stored.
class FaixasPreco : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        testsupport::execute({
            QStringLiteral("delete from TAB_FAIXA_PRECO"),
            QStringLiteral("delete from CAD_PRODUTO where ID_PRODUTO = 801"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE)"
                           " values (801, 'F', 'F801', 'F801', 'UN')"),
            QStringLiteral("insert into TAB_FAIXA_PRECO (ID_FAIXA_PRECO, ID_PRODUTO, VL_FAIXA_PRECO, DS_FAIXA_PRECO)"
                           " values (-1, 801, 5, 'X')"),
            QStringLiteral("insert into TAB_FAIXA_PRECO (ID_FAIXA_PRECO, ID_PRODUTO, VL_FAIXA_PRECO, DS_FAIXA_PRECO)"
                           " values (-2, 801, 7, 'Y')"),
        });
    }
    void TearDown() override
    {
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    static QString faixas()
    {
        return testsupport::readValue(QStringLiteral("select list(DS_FAIXA_PRECO || VL_FAIXA_PRECO) from (select * from"
                                                     " TAB_FAIXA_PRECO where ID_PRODUTO = 801 order by DS_FAIXA_PRECO)"));
    }
    platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
};

TEST_F(FaixasPreco, PosicoesEsparsasSalvasERelidasEmOrdem)
{
    products::FaixasPreco f{};
    f[8] = {df("30"), QStringLiteral("c")};
    f[0] = {df("10"), QStringLiteral("A")};
    f[4] = {df("20"), QStringLiteral("B")};
    products::SalvaFaixas(tr(), 801, f);
    EXPECT_EQ(faixas(), QStringLiteral("A10.0000,B20.0000,C30.0000"));
    bool mais = true;
    const products::FaixasPreco lidas = products::CarregaFaixas(tr(), 801, &mais);
    EXPECT_FALSE(mais);
    EXPECT_EQ(lidas[0].letra, QStringLiteral("A"));
    EXPECT_EQ(lidas[2].preco, df("30"));
    EXPECT_TRUE(lidas[3].vazia());
}

TEST_F(FaixasPreco, RecusaMantemAsFaixasAnteriores)
{
    struct Caso {
        const char* preco2;
        const char* letra2;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"10", "B", "Existem faixas de preço com o mesmo valor."},
        {"20", "A", "Existem faixas de preço com a mesma identificação."},
        {"15", "", "Existem faixas de preço sem identificação."},
        {"0", "D", "Existem faixas de preço com valor inválido."},
    };
    tr().commitRetaining();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        products::FaixasPreco f{};
        f[0] = {df("10"), QStringLiteral("A")};
        f[5] = {df(c.preco2), QString::fromLatin1(c.letra2)};
        Script::clearShown();
        EXPECT_THROW(products::SalvaFaixas(tr(), 801, f), platform::SilentAbort);
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown()[0].text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(faixas(), QStringLiteral("X5.0000,Y7.0000"));
    }
    // Nothing filled: nothing kept.
    products::SalvaFaixas(tr(), 801, products::FaixasPreco{});
    EXPECT_EQ(faixas(), QStringLiteral("null"));
}

// Tables 811 (open), 812 (restricted), 813 (ended yesterday), 814 (ends
// today), 815 (inactive table); product 810 priced in each.
class ConsultaPrecos : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        QStringList sql{QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE)"
                                       " values (810, 'C', 'C810', 'C810', 'UN')")};
        const char* tabelas[] = {
            "(811, 'A Aberta', 'S', 'N', null)", "(812, 'B Restrita', 'S', 'S', null)",
            "(813, 'C Vencida', 'S', 'N', current_date - 1)", "(814, 'D Hoje', 'S', 'N', current_date)",
            "(815, 'E Inativa', 'N', 'N', null)"};
        for (const char* t : tabelas)
            sql << QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA,"
                                  " ST_RESTRITO_USER_CREDENCIADO, DT_VALIDADE_FINAL) values %1")
                       .arg(QLatin1String(t));
        for (int t = 811; t <= 815; ++t)
            sql << QStringLiteral("insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO)"
                                  " values (%1, %1, 810, %2, 'S')")
                       .arg(t)
                       .arg(t - 800);
        sql << QStringLiteral("update SIS_USUARIO set ST_PERMITIR_ACESSO_TAB_PRECO = 'S' where ID_USUARIO = 1");
        sql << QStringLiteral("update SIS_USUARIO set ST_PERMITIR_ACESSO_TAB_PRECO = 'N' where ID_USUARIO <> 1");
        testsupport::execute(sql);
    }
    void TearDown() override
    {
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    static QString lista(int usuario)
    {
        QStringList r;
        for (const auto& p : products::PrecosProdutoUsuario(shared::mainConnection().IBTransaction, 810, usuario))
            r << QStringLiteral("%1:%2").arg(p.tabela).arg(p.preco.toSql());
        return r.join(QLatin1Char(','));
    }
};

TEST_F(ConsultaPrecos, SoAsTabelasQueOUsuarioPodeUsarHoje)
{
    const QString outro = testsupport::readValue(QStringLiteral("select min(ID_USUARIO) from SIS_USUARIO where ID_USUARIO <> 1"));
    const int semCredencial = outro == QLatin1String("null") ? 99999 : outro.toInt();
    EXPECT_EQ(lista(semCredencial), QStringLiteral("811:11,814:14"));
    if (testsupport::readValue(QStringLiteral("select count(*) from SIS_USUARIO where ID_USUARIO = 1")) == QLatin1String("1"))
        EXPECT_EQ(lista(1), QStringLiteral("811:11,812:12,814:14"));
}

}  // namespace
