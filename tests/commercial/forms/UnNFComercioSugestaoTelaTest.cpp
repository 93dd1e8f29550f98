#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "NFComercioTelaSuite.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

using testsupport::readValue;

// An open order (number 888, series "S") of type 20, whose suggestion is
// the client's price table (100.00 less 10 %, multiplier 1.5) and whose
// price kind is the sale price; user 7 may use the type.
class NFComercioSugestaoTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("nf-sugestao"); }

    static void SetUpTestSuite()
    {
        NFComercioTelaSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA) values (9, 'TABELA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO) "
            "values (1, '1', 'Nossa Empresa', 'EMPRESA', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO, ID_TABELA_PRECO) "
            "values (2, '2', 'Cliente Um', 'CLIENTE', 'S', 'N', 9)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA)"
            " values (10, '10', 'PARAFUSO', 'PARAFUSO NF', 'UN', 2.5)",
            "insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, PO_DESCONTO, ST_ATIVO)"
            " values (1, 9, 10, 100, 10, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_SUGESTAO_PRODUTO, ID_TP_PRECO, VL_MULTIPLICADOR_PRECO) values (20, 'PT', 'Pedido por Tabela', 4, -143, 6, 1.5)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 20)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
            " ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE)"
            " values (60, 1, 20, 2, 1, '2026-03-10', 'S', 888, 4)",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        abreOperacoes();
        tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
        ASSERT_TRUE(tela);
        QApplication::processEvents();
        tela->edtBuscaSerie->setText(QStringLiteral("S"));
        tela->edtBuscaNumero->setFocus();
        QTest::keyClicks(tela->edtBuscaNumero, QStringLiteral("888"));
        QTest::keyClick(tela->edtBuscaNumero, Qt::Key_Return);
        ASSERT_EQ(dmProdutos->IBQ_NF_Comercio.recordCount(), 1);
        Script::clearShown();
    }

    void foto(const char* nome) const
    {
        QApplication::processEvents();
        tela->window()->grab().save(QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
    }

    TfrmNFComercio* tela = nullptr;
};

// "Sugerir os Produtos" on tab 2 asks, stores the table's line and shows
// it; "Atualizar Preço dos Produtos" on tab 9 re-prices it by the sale
// price. The transport actions sit on tabs 7 and 8.
TEST_F(NFComercioSugestaoTela, SugereEAtualizaPrecos)
{
    QTest::keyClick(tela->pc, Qt::Key_2, Qt::AltModifier);
    ASSERT_TRUE(tela->btnSugerirProduto->isVisible());
    Script::queueAnswer(platform::ui::Yes);
    tela->btnSugerirProduto->setFocus();
    QTest::keyClick(tela->btnSugerirProduto, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Fazer a sugestão dos produtos?"));
    EXPECT_EQ(readValue(QStringLiteral("select count(*) || '|' || max(VL_UNITARIO) from MOV_NF_COMERCIO_ITEM"
                                       " where ID_NF_COMERCIO = 60")),
              QLatin1String("1|135.0000"));
    EXPECT_EQ(dmProdutos->IBQ_NF_Comercio_Item.recordCount(), 1);
    EXPECT_EQ(tela->lblItens->text(), QLatin1String("1"));
    foto("aba2-sugerir");

    QTest::keyClick(tela->pc, Qt::Key_9, Qt::AltModifier);
    ASSERT_TRUE(tela->BitBtn15->isVisible());
    Script::clearShown();
    Script::queueAnswer(platform::ui::Yes);
    tela->BitBtn15->setFocus();
    QTest::keyClick(tela->BitBtn15, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(readValue(QStringLiteral("select cast(VL_UNITARIO as varchar(20)) from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 60")),
              QLatin1String("3.7500"));
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Processamento concluído com sucesso!"));
    foto("aba9-atualizar-precos");

    QTest::keyClick(tela->pc, Qt::Key_7, Qt::AltModifier);
    EXPECT_TRUE(tela->btnGerarMDFe->isVisible());
    foto("aba7-mdfe");
    QTest::keyClick(tela->pc, Qt::Key_8, Qt::AltModifier);
    EXPECT_TRUE(tela->BitBtn14->isVisible());
    EXPECT_TRUE(tela->btAlterarViagem->isVisible());
    EXPECT_TRUE(tela->tbnAlterarPlacaVeiculo->isVisible());
    // An open document is no NF-e issued yet: the CT-e is refused.
    Script::clearShown();
    tela->BitBtn14->setFocus();
    QTest::keyClick(tela->BitBtn14, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("A situação do documento deve ser IMPRESSO"));
    foto("aba8-transporte");
}

}  // namespace
