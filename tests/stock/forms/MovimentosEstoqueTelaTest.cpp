#include "../EstoqueFixture.h"

#include "platform/core/Abort.h"
#include "stock/forms/UnMovimentosEstoqueTelas.h"
#include "stock/forms/UnProgressaoAtualizaEstoque.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// Company 901; types 9711 entry (class 9711 "ENTRADAS T"), 9712 exit (class
// 9712 "SAIDAS T") and 9713 a pending exit (type 4, class 9712). Documents
// on 05/04/2025: 9711 open entry of 3 at 2,00 (adjusted 6,00), 9712
// printed exit of 0 (adjusted 5,00, no cost), 9713 the pending exit.
class MovimentosEstoqueTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("movimentos-estoque-tela"); }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        stock::forms::installStockForms();
        estoque::limpa();
        for (const char* s : {
                 "delete from TAB_NAT_OPERACAO where ID_NAT_OPERACAO between 9711 and 9713",
                 "delete from TAB_CLASSE_OPERACAO where ID_CLASSE_OPERACAO in (9711, 9712)",
                 "delete from CAD_PRODUTO where ID_PRODUTO = 9711",
                 "delete from CAD_PESSOA where ID_PESSOA = 901",
                 "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (901, 77, 'Beta', 'Beta', 'S')",
                 "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (9711, 'ENTRADAS T')",
                 "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (9712, 'SAIDAS T')",
                 "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_CLASSE_OPERACAO)"
                 " values (9711, 'E1', 'ENTRADA T', 1, 9711)",
                 "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_CLASSE_OPERACAO)"
                 " values (9712, 'S1', 'SAIDA T', 2, 9712)",
                 "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_CLASSE_OPERACAO)"
                 " values (9713, 'P1', 'PEDIDO T', 4, 9712)",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9711, 'PM1', 'Prego', 'UN')",
             })
            estoque::sql(QString::fromUtf8(s));
        const auto doc = [](int id, int natureza, int tipo, int situacao, const char* qt, const char* unit, const char* ajustado,
                            const char* custo) {
            estoque::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                        " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE, NR_NOTA_FISCAL, DS_SERIE_NF)"
                                        " values (%1, 901, %2, 901, %3, '2025-04-05', %4, %1, '1')")
                             .arg(id)
                             .arg(natureza)
                             .arg(situacao)
                             .arg(tipo));
            estoque::sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                        " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL_AJUSTADO, VL_CUSTO_REAL)"
                                        " values (%1, %1, 9711, 'Prego', 0, %2, %3, %4, %5)")
                             .arg(id)
                             .arg(QLatin1String(qt), QLatin1String(unit), QLatin1String(ajustado), QLatin1String(custo)));
        };
        doc(9711, 9711, 1, 1, "3", "2", "6", "6");
        doc(9712, 9712, 2, 3, "0", "4", "5", "0");
        doc(9713, 9713, 4, 1, "9", "1", "9", "9");
        estoque::commit();
        mostra();
    }
};

TEST_F(MovimentosEstoqueTela, OnlyStockMovingTypesByClassAndAZeroQuantityPrints)
{
    auto* tela = qobject_cast<TfrmParRelMovimentosEstoque*>(abre(QStringLiteral("TfrmParRelMovimentosEstoque")));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->cbPreco->currentText(), QStringLiteral("Preço Informado"));
    EXPECT_EQ(tela->lkClasseOperacao->currentText(), QStringLiteral("<TODAS>"));
    tela->dtInicial->setDate(QDate(2025, 4, 1));
    tela->dtFinal->setDate(QDate(2025, 4, 30));
    tela->cbPreco->setCurrentIndex(int(stock::PrecoMovimento::Ajustado));

    const QList<stock::LinhaMovimentoEstoque> linhas = stock::MovimentosEstoque(tela->parametros());
    ASSERT_EQ(linhas.size(), 2);  // the pending exit never appears
    EXPECT_EQ(linhas[1].unitario.toSql(), QStringLiteral("0"));  // 5,00 over a quantity of 0

    TfrmRelatorioMovimentosEstoque* r = tela->btnConfirmarClick();
    ASSERT_NE(r, nullptr);
    const QString pdf = QDir(pasta).filePath(QStringLiteral("movimentos.pdf"));
    r->SalvaPdf(pdf);
    const QString texto = testsupport::pdfText(pdf);
    for (const char* t : {"Relatório de Movimentos no Estoque", "ENTRADAS T", "SAIDAS T", "Entrada e Saída", "Valor Ajustado",
                          "Total da Classe:", "Total Geral:", "Aberto", "Custo Zero", "Prego"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(texto.contains(QStringLiteral("PEDIDO T")));
    const QString geral = texto.section(QStringLiteral("Total Geral:"), 1).section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(geral.simplified(), QStringLiteral("Total: 3,000 11,00")) << geral.toStdString();

    // Only exits; then no movement type at all.
    tela->ckbEntrada->setChecked(false);
    EXPECT_EQ(stock::MovimentosEstoque(tela->parametros()).size(), 1);
    tela->ckbSaida->setChecked(false);
    platform::ui::Script::clearShown();
    EXPECT_THROW(tela->btnConfirmarClick(), platform::SilentAbort);
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Informe um tipo de Movimento.")));
}

}  // namespace
