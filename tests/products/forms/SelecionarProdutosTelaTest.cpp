#include "platform/core/Messages.h"
#include "products/forms/ProductsForms.h"
#include "products/forms/UnSelecionarProdutos.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// PARAFUSO of a finished-goods type, PREGO of a type without costing.
class SelecionarProdutosTela : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, CT_ACABADO) values (81, 'Acabado', 'S')",
            "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO) values (82, 'Uso')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_UNIDADE, ID_TP_PRODUTO)"
            " values (810, '0810', 'F1', 'PARAFUSO', 'UN', 81)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_UNIDADE, ID_TP_PRODUTO)"
            " values (820, '0820', 'F2', 'PREGO', 'UN', 82)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        products::forms::installProductsForms();
    }
    TfrmSelecionarProdutos* abreTela()
    {
        mostra();
        return qobject_cast<TfrmSelecionarProdutos*>(abre(QStringLiteral("TfrmSelecionarProdutos")));
    }
};

TEST_F(SelecionarProdutosTela, ListaMarcaDeExclusaoEPrecificacao)
{
    TfrmSelecionarProdutos* tela = abreTela();
    ASSERT_NE(tela, nullptr);
    tela->mskParteNome->setText(QStringLiteral("PREGO"));
    tela->btnCriarNovaLista->click();
    ASSERT_EQ(tela->DBGrid1->rowCount(), 1);
    EXPECT_EQ(tela->lblSelecionados->text(), QStringLiteral("1"));

    tela->mskParteNome->setText(QStringLiteral("PARAFUSO"));
    tela->btnIncluirLista->click();
    ASSERT_EQ(tela->DBGrid1->rowCount(), 2);
    EXPECT_EQ(tela->DBGrid1->item(0, 2)->text(), QStringLiteral("PARAFUSO"));

    // Two clicks on the mark bring it back; a click on the name leaves it.
    emit tela->DBGrid1->cellClicked(1, 3);
    EXPECT_EQ(tela->DBGrid1->item(1, 3)->checkState(), Qt::Checked);
    emit tela->DBGrid1->cellClicked(1, 2);
    EXPECT_EQ(tela->DBGrid1->item(1, 3)->checkState(), Qt::Checked);
    emit tela->DBGrid1->cellClicked(0, 3);
    emit tela->DBGrid1->cellClicked(0, 3);
    tela->btnExcluirProdutoMarcado->click();
    ASSERT_EQ(tela->DBGrid1->rowCount(), 1);
    EXPECT_EQ(tela->DBGrid1->item(0, 2)->text(), QStringLiteral("PARAFUSO"));
    EXPECT_EQ(tela->lblSelecionados->text(), QStringLiteral("1"));
    EXPECT_FALSE(tela->lblNaoSelecionados->text().isEmpty());

    // PREGO's type has no costing sheet.
    tela->mskParteNome->setText(QStringLiteral("PREGO"));
    tela->btnIncluirLista->click();
    tela->DBGrid1->setCurrentCell(1, 0);
    tela->cbConsultar->setCurrentIndex(4);
    platform::ui::Script::clearShown();
    tela->btnConsultarProduto->click();
    ASSERT_FALSE(platform::ui::Script::shown().empty());
    EXPECT_TRUE(platform::ui::Script::shown().back().text.startsWith(QStringLiteral("Para utilizar a precificação")));
}

}  // namespace
