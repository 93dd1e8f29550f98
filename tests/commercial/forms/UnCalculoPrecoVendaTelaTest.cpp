#include "commercial/forms/UnCalculoPrecoVenda.h"
#include "platform/core/Decimal.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using platform::Decimal;

namespace {

// Product 5: purchase 0, retail 50.
class CalculoPrecoVendaTela : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({"delete from CAD_PRODUTO",
                              "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_COMPRA, VL_VENDA) values "
                              "(5, 'P', 'UN', 0, 50)"});
        shared::mainConnection().IBTransaction.commit();
    }

    static TfrmCalculoPrecoVenda::Linha linha(int situacao, const char* unitario, const char* quantidade = "1")
    {
        TfrmCalculoPrecoVenda::Linha l;
        l.idProduto = 5;
        l.idEmpresa = 1;
        l.idStNf = situacao;
        l.tipoMovEstoque = 2;
        l.unitario = Decimal::fromSql(QString::fromLatin1(unitario));
        l.quantidade = Decimal::fromSql(QString::fromLatin1(quantidade));
        l.custoReal = Decimal(30);
        return l;
    }
    static bool vermelha(const QLineEdit* e) { return e->palette().color(QPalette::Text) == QColor(255, 0, 0); }
};

TEST_F(CalculoPrecoVendaTela, RetailMarginTypedAndShown)
{
    TfrmCalculoPrecoVenda t;
    t.carrega(linha(1, "45"));
    QLineEdit* varejo = t.margens[TfrmCalculoPrecoVenda::Varejo];
    EXPECT_EQ(varejo->text(), QStringLiteral("-10,00"));
    EXPECT_TRUE(vermelha(varejo));
    varejo->setText(QStringLiteral("20"));
    emit varejo->editingFinished();
    EXPECT_EQ(t.valor(t.CurrencyEdit13), Decimal(60));
    EXPECT_EQ(varejo->text(), QStringLiteral("20,00"));
    EXPECT_FALSE(vermelha(varejo));
    // No purchase price: margin 0, and a margin typed there changes nothing.
    QLineEdit* compra = t.margens[TfrmCalculoPrecoVenda::Compra];
    EXPECT_EQ(compra->text(), QStringLiteral("0,00"));
    compra->setText(QStringLiteral("15"));
    emit compra->editingFinished();
    EXPECT_EQ(t.valor(t.CurrencyEdit13), Decimal(60));
    // A reference button applies that reference.
    t.botoes[TfrmCalculoPrecoVenda::Varejo]->click();
    EXPECT_EQ(t.valor(t.CurrencyEdit13), Decimal(50));
    EXPECT_EQ(varejo->text(), QStringLiteral("0,00"));
    EXPECT_EQ(t.ceCustoReal->text(), QStringLiteral("30,0000"));
    EXPECT_EQ(t.pcCalculo->tabText(0), QStringLiteral("Cálculo do Valor Unitário"));
}

TEST_F(CalculoPrecoVendaTela, ConfirmWritesTheLineAtFourPlaces)
{
    TfrmCalculoPrecoVenda t;
    std::vector<QString> gravado;
    t.gravaLinha = [&](Decimal unitario, Decimal custo, Decimal total) {
        gravado = {unitario.toSql(), custo.toSql(), total.toSql()};
    };
    t.carrega(linha(6, "12.3456", "3"));
    t.precos[TfrmCalculoPrecoVenda::Custo]->setText(QStringLiteral("9,1234"));
    t.btnConfirmar->click();
    EXPECT_EQ(gravado, (std::vector<QString>{"12.3456", "9.1234", "37.0368"}));
    // A line without quantity shows real cost 0.
    t.carrega(linha(1, "1", "0"));
    EXPECT_EQ(t.ceCustoReal->text(), QStringLiteral("0,0000"));
}

TEST_F(CalculoPrecoVendaTela, APrintedOperationOnlyInforms)
{
    TfrmCalculoPrecoVenda t;
    t.carrega(linha(3, "45"));
    for (int r = 0; r < TfrmCalculoPrecoVenda::QtdReferencias; ++r) {
        EXPECT_FALSE(t.precos[size_t(r)]->isEnabled()) << r;
        EXPECT_FALSE(t.margens[size_t(r)]->isEnabled()) << r;
        EXPECT_FALSE(t.botoes[size_t(r)]->isEnabled()) << r;
    }
    EXPECT_FALSE(t.CurrencyEdit13->isEnabled());
    EXPECT_FALSE(t.btnConfirmar->isEnabled());
    for (QPushButton* b : {t.btnFechar, t.btnAtualizarCusto, t.btnFichaTecnica})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(t.margens[TfrmCalculoPrecoVenda::Varejo]->text(), QStringLiteral("-10,00"));  // still informs
}

}  // namespace
