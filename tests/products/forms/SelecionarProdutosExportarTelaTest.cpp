#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "products/forms/ProductsForms.h"
#include "products/forms/UnSelecionarProdutos.h"
#include "products/forms/UnSelecionarProdutosExportar.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class SelecionarProdutosExportarTela : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({"insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_UNIDADE)"
                              " values (830, '0830', 'F3', 'ARRUELA', 'UN')"});
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        products::forms::installProductsForms();
    }
};

TEST_F(SelecionarProdutosExportarTela, AbasImprimirEExportar)
{
    mostra();
    auto* tela = qobject_cast<TfrmSelecionarProdutos*>(abre(QStringLiteral("TfrmSelecionarProdutos")));
    ASSERT_NE(tela, nullptr);
    ASSERT_EQ(tela->pcMain->count(), 5);
    EXPECT_EQ(tela->pcMain->tabText(3), QStringLiteral("&4. Imprimir"));
    auto* exportar = tela->findChild<TfraExportarSelecao*>();
    ASSERT_NE(exportar, nullptr);

    // An empty list writes nothing.
    platform::ui::Script::clearShown();
    tela->mskParteNome->setText(QStringLiteral("NINGUEM"));
    tela->btnCriarNovaLista->click();
    exportar->btnExportaProdutoTransferencia->click();
    ASSERT_FALSE(platform::ui::Script::shown().empty());
    EXPECT_EQ(platform::ui::Script::shown().back().text, QStringLiteral("Nenhum registro encontrado !"));

    tela->mskParteNome->setText(QStringLiteral("ARRUELA"));
    tela->btnCriarNovaLista->click();
    exportar->mskProdutoTransferencia->setText(QStringLiteral("Transf"));
    platform::ui::Script::clearShown();
    exportar->btnExportaProdutoTransferencia->click();
    const QString caminho = platform::programFolder() + QStringLiteral("Excel/Transf.xlsx");
    ASSERT_TRUE(QFile::exists(caminho));
    EXPECT_EQ(platform::workbook::Reader(caminho).sheet(0).text(0, 0), QStringLiteral("ARRUELA"));
    ASSERT_FALSE(platform::ui::Script::shown().empty());
    EXPECT_TRUE(platform::ui::Script::shown().back().text.startsWith(QStringLiteral("O arquivo \"Transf.xlsx\" foi gravado na pasta")));
}

}  // namespace
