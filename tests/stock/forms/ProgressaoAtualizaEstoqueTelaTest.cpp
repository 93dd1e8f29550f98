#include "../EstoqueFixture.h"

#include "stock/UnFuncoesEstoque.h"
#include "stock/forms/UnProgressaoAtualizaEstoque.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ProgressaoAtualizaEstoque, FasesEFechamento)
{
    TfrmProgressaoAtualizaEstoque janela;
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Atualização do Estoque dos Produtos"));
    EXPECT_TRUE(janela.lblFase->isEnabled());
    EXPECT_TRUE(janela.ProgressBar1->isVisible());
    const char* const textos[] = {"Fase 1/4 - Preparando Tabela de produtos.",
                                  "Fase 2/4 - Calculando entradas e saídas de produtos.",
                                  "Fase 3/4 - Eliminando datas sem movimento.", "Fase 4/4 - Calculando estoque e custo médio."};
    for (int f = 1; f <= 4; ++f) {
        janela.Progressao(f);
        EXPECT_EQ(janela.lblFase->text(), QString::fromUtf8(textos[f - 1]));
        // Every text fits the window.
        EXPECT_LE(janela.lblFase->sizeHint().width(), janela.lblFase->width());
    }
    janela.Progressao(9);
    EXPECT_EQ(janela.lblFase->text(), QString::fromUtf8(textos[3]));
    janela.defineFaixa(3);
    janela.avanca();
    janela.avanca();
    EXPECT_EQ(janela.ProgressBar1->value(), 2);
    EXPECT_EQ(janela.ProgressBar1->maximum(), 3);

    // The user cannot close it; phase 5 does.
    EXPECT_FALSE(janela.close());
    EXPECT_TRUE(janela.isVisible());
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_TRUE(janela.isVisible());
    janela.Progressao(5);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_TRUE(janela.lblFase->text().isEmpty());
    EXPECT_TRUE(janela.Label1->text().isEmpty());
    EXPECT_FALSE(janela.lblFase->isEnabled());
    EXPECT_FALSE(janela.ProgressBar1->isVisibleTo(&janela));
    EXPECT_EQ(janela.ProgressBar1->value(), 0);
}

class RecalculoTela : public testsupport::DatabaseSuite {};

// The run shows the window it is registered with and closes it, also when
// it fails.
TEST_F(RecalculoTela, JanelaAbertaEFechadaEmTodoCaminho)
{
    estoque::limpa();
    stock::forms::installStockForms();
    estoque::operacao(1, 1, 1, QDate(2024, 3, 1));
    estoque::linha(1, 1, 5, "2", "4");
    estoque::commit();
    auto janelas = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmProgressaoAtualizaEstoque*>(w) && w->isVisible())
                ++n;
        return n;
    };
    stock::RecalculaEstoqueCustoMedio(0, QDate(2024, 3, 1));
    EXPECT_EQ(janelas(), 0);
    EXPECT_EQ(estoque::linhasDiarias(), QStringList{"5|1|2024-03-01|2.000|0.000|4.0000|2.000|2.0000"});

    estoque::sql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set QT_PRODUTO = 3"));
    estoque::commit();
    estoque::sql(QStringLiteral("create exception ERRO_TESTE_TELA 'falha'"));
    estoque::commit();
    estoque::sql(QStringLiteral("create trigger TESTE_FALHA_TELA for MOV_PRODUTO_ESTOQUE active before insert position 99"
                                " as begin exception ERRO_TESTE_TELA; end"));
    estoque::commit();
    EXPECT_THROW(stock::RecalculaEstoqueCustoMedio(0, QDate(2024, 3, 1)), platform::db::DatabaseError);
    EXPECT_EQ(janelas(), 0);
    stock::setProgressoAtualizaEstoque({});
}

}  // namespace
