#include "../EstoqueFixture.h"

#include "platform/core/Paths.h"
#include "shared/UnFuncaoQuorvel.h"
#include "stock/forms/UnProdutosDisponiveisVenda.h"
#include "stock/forms/UnProgressaoAtualizaEstoque.h"
#include "support/PlanilhaLibreOffice.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

// Company 901, group 9731 "Fixadores" ("FX"). For sale: 9731 with 10 in
// stock and 15 pending exits, 9733 without stock nor movement, 9734 only
// with a negative stock; 9732 has stock but is not for sale.
class DisponiveisVendaTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("disponiveis-venda-tela"); }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        stock::forms::installStockForms();
        estoque::limpa();
        for (const char* s : {
                 "delete from CAD_PRODUTO where ID_PRODUTO between 9731 and 9734",
                 "delete from TAB_GRUPO_PRODUTO where ID_GR_PRODUTO = 9731",
                 "delete from CAD_PESSOA where ID_PESSOA = 901",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (901, 'Beta', 'Beta', 'S')",
                 "insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO, SG_GR_PRODUTO) values (9731, 'Fixadores', 'FX')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA, ID_GR_PRODUTO)"
                 " values (9731, '0031', 'Arruela Venda', 'UN', 'S', 9731)",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA) values (9732, '0032', 'Uso Interno', 'UN', 'N')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA) values (9733, '0033', 'Parado', 'UN', 'S')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA) values (9734, '0034', 'Negativo', 'UN', 'S')",
             })
            estoque::sql(QString::fromUtf8(s));
        estoque::operacao(9731, 901, 1, QDate(2025, 1, 10));
        estoque::linha(9731, 9731, 9731, "10", "10");
        estoque::linha(9732, 9731, 9732, "4", "10");
        estoque::operacao(9732, 901, 4, QDate(2025, 1, 11));
        estoque::linha(9733, 9732, 9731, "15", "0");
        estoque::operacao(9733, 901, 2, QDate(2025, 1, 12));
        estoque::linha(9734, 9733, 9734, "2", "0");
        estoque::commit();
        mostra();
    }
};

TEST_F(DisponiveisVendaTela, AvailableNeverBelowZeroForecastMayBeAndTheBoxes)
{
    auto* tela = qobject_cast<TfrmParRelProdutosDisponiveisVenda*>(abre(QStringLiteral("TfrmParRelProdutosDisponiveisVenda")));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->LkTpProduto->currentText(), QStringLiteral("<TODOS>"));
    const auto nomes = [&] {
        QStringList n;
        for (const auto& l : stock::ProdutosDisponiveisVendaAtualizado(tela->parametros()))
            n << QStringLiteral("%1 %2/%3/%4/%5").arg(l.nome, l.estoque.toSql(), l.saidaPendente.toSql(), l.disponivel.toSql(),
                                                       l.previsto.toSql());
        n.removeIf([](const QString& s) { return !(s.startsWith(QLatin1String("Arruela")) || s.startsWith(QLatin1String("Parado"))
                                                   || s.startsWith(QLatin1String("Negativo")) || s.startsWith(QLatin1String("Uso"))); });
        n.sort();
        return n;
    };
    EXPECT_EQ(nomes(), (QStringList{"Arruela Venda 10/15/0/-5", "Negativo -2/0/0/-2"}));
    tela->ckbProdSemEstoqueMovimento->setChecked(true);
    EXPECT_EQ(nomes(), (QStringList{"Arruela Venda 10/15/0/-5", "Negativo -2/0/0/-2", "Parado 0/0/0/0"}));
    tela->ckbProdSemEstoqueMovimento->setChecked(false);

    // The reserved quantity hidden: its column and the stock's go.
    tela->CheckBox1->setChecked(false);
    TfrmRelProdutosDisponiveisVenda* r = tela->btnConfirmarClick();
    ASSERT_NE(r, nullptr);
    const QString pdf = QDir(pasta).filePath(QStringLiteral("disponiveis.pdf"));
    r->SalvaPdf(pdf);
    const QString texto = testsupport::pdfText(pdf);
    for (const char* t : {"Estoque Contábil Disponível para Venda", "Disponível", "Entrada Prevista", "Estoque Previsto",
                          "FX - Fixadores", "Total do Grupo:", "Total Geral:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(texto.contains(QStringLiteral("Reservado")));
    const QString arruela = texto.section(QStringLiteral("Arruela Venda"), 1).section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(arruela.simplified(), QStringLiteral("UN 0,000 0,000 -5,000")) << arruela.toStdString();

    // The workbook: the group's abbreviation, codes as texts, numbers.
    tela->CheckBox1->setChecked(true);
    // "Aguarde ..." and the gauge show while the rows are written, a step a
    // product, and hide at the end.
    QStringList passos;
    const auto ligacao = QObject::connect(tela->Gauge1, &QProgressBar::valueChanged, tela, [&](int v) {
        passos << QStringLiteral("%1/%2%3").arg(v).arg(tela->Gauge1->maximum())
                      .arg(tela->lblAguarde->isHidden() || tela->Gauge1->isHidden() ? QStringLiteral(" oculto") : QString());
    });
    const QString caminho = tela->btnGerarExcelClick();
    QObject::disconnect(ligacao);
    const int produtos = int(stock::ProdutosDisponiveisVendaAtualizado(tela->parametros()).size());
    ASSERT_GT(produtos, 1);
    QStringList esperados;
    for (int i = 0; i <= produtos; ++i)
        esperados << QStringLiteral("%1/%2").arg(i).arg(produtos);
    EXPECT_EQ(passos, esperados);
    EXPECT_TRUE(tela->lblAguarde->isHidden());
    EXPECT_TRUE(tela->Gauge1->isHidden());
    ASSERT_EQ(caminho, shared::workbookPath(platform::programFolder(), QStringLiteral("Estoque Contábil Disponível para Venda")));
    QString erro;
    const auto csv = testsupport::leComLibreOffice(caminho, pasta, false, &erro);
    ASSERT_GE(csv.size(), 3u) << erro.toStdString();
    using testsupport::celulaCsv;
    EXPECT_EQ(celulaCsv(csv, 1, 3), QStringLiteral("Grupo do Produto"));
    int linha = 0;
    for (int i = 2; i <= int(csv.size()); ++i)
        if (celulaCsv(csv, i, 14) == QLatin1String("Arruela Venda"))
            linha = i;
    ASSERT_GT(linha, 0);
    EXPECT_EQ(celulaCsv(csv, linha, 3), QStringLiteral("FX"));
    EXPECT_EQ(celulaCsv(csv, linha, 15), QStringLiteral("0031"));
    EXPECT_EQ(celulaCsv(csv, linha, 17), QStringLiteral("0"));
    EXPECT_EQ(celulaCsv(csv, linha, 18), QStringLiteral("15"));
    EXPECT_EQ(celulaCsv(csv, linha, 19), QStringLiteral("10"));
    EXPECT_EQ(celulaCsv(csv, linha, 21), QStringLiteral("-5"));
}

}  // namespace
