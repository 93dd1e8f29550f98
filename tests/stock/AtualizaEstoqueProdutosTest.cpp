#include "EstoqueFixture.h"
#include "shared/UnDatas.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "stock/UnAtualizaEstoqueProdutos.h"
#include "stock/UnFuncoesEstoque.h"

#include <gtest/gtest.h>

using namespace estoque;
using stock::SelecaoAtualizaEstoque;

namespace {

// Company 901; products 991 to 994 with 5 in each, and an open exit order
// of 2 of 992.
class AtualizaEstoqueSuite : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        limpa();
        sql("delete from TMP_PRODUTO_SELECIONADO_USUARIO");
        sql("delete from CAD_PRODUTO where ID_PRODUTO between 991 and 994");
        sql("delete from CAD_PESSOA where ID_PESSOA = 901");
        sql("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (901, 'Beta', 'Beta', 'S')");
        for (int p = 991; p <= 994; ++p) {
            sql(QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PRODUTO)"
                               " values (%1, 'R%1', 'Peça %1', 'UN', null)")
                    .arg(p));
            operacao(p, 901, 1, QDate(2025, 2, 1));
            linha(p, p, p, "5", "10");
        }
        operacao(9920, 901, 4, QDate(2025, 2, 2));
        linha(9920, 9920, 992, "2", "0");
        commit();
        // Summary rows as the database keeps them.
        for (int p = 991; p <= 994; ++p)
            sql(QStringLiteral("execute procedure ATUALIZA_ESTOQUE(%1)").arg(p));
        commit();
        stock::RecalculaEstoqueCustoMedio(0, shared::hoje());
    }
    static void estraga(int produto, const char* coluna, const char* valor)
    {
        sql(QStringLiteral("update CAD_PRODUTO_ESTOQUE set %1 = %2 where ID_PRODUTO = %3")
                .arg(QLatin1String(coluna), QLatin1String(valor))
                .arg(produto));
        commit();
    }
    static QStringList selecionados(int usuario)
    {
        return linhas(QStringLiteral("select ID_PRODUTO from TMP_PRODUTO_SELECIONADO_USUARIO where ID_USUARIO = %1"
                                     " and ID_PRODUTO between 991 and 994 order by 1")
                          .arg(usuario));
    }
    static stock::DivergenciasEstoque verifica(int produto = 0)
    {
        SelecaoAtualizaEstoque s;
        s.produto = produto;
        return stock::VerificaEstoques(s);
    }
    static QString texto(const stock::DivergenciasEstoque& d)
    {
        return QStringLiteral("%1/%2/%3").arg(d.estoque).arg(d.saidasPendentes).arg(d.entradasPendentes);
    }
};

TEST_F(AtualizaEstoqueSuite, CheckFindsEachKindAndBothUpdatesMendIt)
{
    EXPECT_EQ(texto(verifica()), "0/0/0");
    struct Caso {
        const char* nome;
        int opcao;
    };
    for (const Caso& c : {Caso{"quick", 2}, Caso{"complete", 3}}) {
        SCOPED_TRACE(c.nome);
        estraga(991, "QT_ESTOQUE_ATUAL", "7");
        estraga(992, "QT_SAIDA_PEND", "0");
        estraga(993, "QT_ENTRADA_PEND", "4");
        EXPECT_EQ(texto(verifica()), "1/1/1");
        EXPECT_EQ(texto(verifica(991)), "1/0/0");
        if (c.opcao == 2)
            stock::AtualizacaoRapida({});
        else
            stock::AtualizacaoCompleta({});
        EXPECT_EQ(texto(verifica()), "0/0/0");
        EXPECT_EQ(valor("select cast(QT_SAIDA_PEND as varchar(20)) from CAD_PRODUTO_ESTOQUE where ID_PRODUTO = 992"),
                  "2.000");
    }
    // The complete update left the daily rows recomputed from the first day.
    EXPECT_EQ(linhasDiarias(), comoLinhas(oraculo()));
    EXPECT_EQ(valor("select count(*) from CAD_PRODUTO_ESTOQUE where DT_ATUALIZAR is not null"), "0");
}

TEST_F(AtualizaEstoqueSuite, AProductWithoutSummaryIsCheckedButNotSelectedForItsStock)
{
    sql("delete from CAD_PRODUTO_ESTOQUE where ID_PRODUTO = 994");
    commit();
    EXPECT_EQ(texto(verifica(994)), "1/0/0");
    EXPECT_EQ(stock::SelecionaProdutosDivergentes(7), 0);
    EXPECT_TRUE(selecionados(7).isEmpty());
    // Option 5 without a selection does nothing.
    EXPECT_FALSE(stock::AtualizaProdutosSelecionados(7, {}));
    EXPECT_EQ(valor("select count(*) from CAD_PRODUTO_ESTOQUE where ID_PRODUTO = 994"), "0");
}

TEST_F(AtualizaEstoqueSuite, EachUserSelectsApartAndOptionFiveUpdatesExactlyTheSelection)
{
    sql("insert into TMP_PRODUTO_SELECIONADO_USUARIO (ID_USUARIO, ID_PRODUTO) values (8, 994)");
    estraga(991, "QT_ESTOQUE_ATUAL", "1");
    estraga(993, "QT_ENTRADA_PEND", "3");
    EXPECT_EQ(stock::SelecionaProdutosDivergentes(7), 2);
    EXPECT_EQ(selecionados(7), (QStringList{"991", "993"}));
    // The other user's selection stays as it was.
    EXPECT_EQ(selecionados(8), QStringList{"994"});
    // A product that diverges after the selection is left alone.
    estraga(992, "QT_ESTOQUE_ATUAL", "9");
    EXPECT_TRUE(stock::AtualizaProdutosSelecionados(7, {}));
    EXPECT_EQ(texto(verifica(991)), "0/0/0");
    EXPECT_EQ(texto(verifica(993)), "0/0/0");
    EXPECT_EQ(texto(verifica(992)), "1/0/0");
}

TEST_F(AtualizaEstoqueSuite, AFailingProductStopsTheRunAndSaysWhich)
{
    for (int p : {991, 992, 993, 994})
        estraga(p, "QT_ESTOQUE_ATUAL", "0");
    sql("create exception E_TESTE_ATUALIZA 'recusado'");
    commit();
    sql("create trigger T_TESTE_ATUALIZA for CAD_PRODUTO_ESTOQUE before update as begin"
        " if (new.ID_PRODUTO = 993) then exception E_TESTE_ATUALIZA; end");
    commit();
    platform::ui::Script::clearShown();
    EXPECT_THROW(stock::AtualizacaoRapida({}), platform::SilentAbort);
    sql("drop trigger T_TESTE_ATUALIZA");
    commit();
    ASSERT_FALSE(platform::ui::Script::shown().empty());
    const QString dita = platform::ui::Script::shown().back().text;
    EXPECT_TRUE(dita.startsWith(QStringLiteral("Falha na Atualização"))) << dita.toStdString();
    EXPECT_TRUE(dita.contains(QStringLiteral("Produto 993"))) << dita.toStdString();
    // The products before it were saved; it and the ones after, not.
    EXPECT_EQ(linhas("select ID_PRODUTO, cast(QT_ESTOQUE_ATUAL as varchar(20)) from CAD_PRODUTO_ESTOQUE"
                     " where ID_PRODUTO between 991 and 994 order by 1"),
              (QStringList{"991|5.000", "992|5.000", "993|0.000", "994|0.000"}));
}

}  // namespace
