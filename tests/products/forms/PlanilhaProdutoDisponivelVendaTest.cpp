#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "products/forms/ProductsForms.h"
#include "products/forms/UnParPlanilhaProdutoDisponivelVenda.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "support/forms/ScreenSuite.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

namespace wb = platform::workbook;

// PARAFUSO (for sale, 10 in stock) and PREGO (not for sale).
class PlanilhaProdutoDisponivelVenda : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA, VL_VENDA, VL_ATACADO, VL_MINIMO)"
            " values (10, '0010', 'PARAFUSO', 'UN', 'S', 12.5, 10, 9.75)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA) values (12, '0012', 'PREGO', 'UN', 'N')",
            "insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL) values (10, 10)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        products::forms::installProductsForms();
        abertos_.clear();
        shared::setWorkbookOpener([this](const QString& path) { abertos_ << path; });
    }
    void TearDown() override
    {
        shared::setWorkbookOpener({});
        ScreenSuite::TearDown();
    }
    static QString caminho(const QString& nome) { return shared::workbookPath(platform::programFolder(), nome); }

    TfrmParPlanilhaProdutoDisponivelVenda* abreTela()
    {
        mostra();
        return qobject_cast<TfrmParPlanilhaProdutoDisponivelVenda*>(abre(QStringLiteral("TfrmParPlanilhaProdutoDisponivelVenda")));
    }

    QStringList abertos_;
};

TEST_F(PlanilhaProdutoDisponivelVenda, TheListIsWrittenUnderTheSheetsNameAndOpened)
{
    TfrmParPlanilhaProdutoDisponivelVenda* tela = abreTela();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->mskNomeRelatorio->text(), QStringLiteral("Produtos Disponíveis para Venda"));
    EXPECT_EQ(tela->btnConfirmar->text(), QStringLiteral("Gerar Planilha"));

    const QString nome = QStringLiteral("Tela Lista de Preços");
    QFile::remove(caminho(nome));
    tela->mskNomeRelatorio->setText(nome);
    clica(tela->btnConfirmar);
    ASSERT_TRUE(QFileInfo::exists(caminho(nome)));
    EXPECT_EQ(abertos_, QStringList{caminho(nome)});
    const wb::SheetContents s = wb::Reader(caminho(nome)).sheet(0);
    EXPECT_EQ(s.text(0, 1), QStringLiteral("Produto"));
    EXPECT_EQ(s.text(0, 9), QStringLiteral("Estoque Disp."));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("PARAFUSO"));
    EXPECT_EQ(s.rowCount(), 2);  // PREGO is not for sale
    struct Esperado {
        const char* name;
        int column;
        QString text;
    } cells[] = {{"retail price", 6, QStringLiteral("12.5")}, {"available stock", 9, QStringLiteral("10")}};
    for (const Esperado& e : cells) {
        SCOPED_TRACE(e.name);
        const wb::Cell* c = s.cell(1, e.column);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->type, wb::CellType::Number);
        EXPECT_EQ(c->text, e.text);
    }

    // Publishing needs the spreadsheet models register, which says so while
    // it is not there.
    platform::ui::Script::clearShown();
    clica(tela->BitBtn1);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema.")});
}

TEST_F(PlanilhaProdutoDisponivelVenda, NoProductForSaleWarnsAndLeavesNoFile)
{
    // The screen's reading may commit the change: it is undone when the
    // test ends, for the tests that list PARAFUSO.
    const auto desfaz = qScopeGuard([] {
        testsupport::execute({"update CAD_PRODUTO set ST_VENDA = 'S' where ID_PRODUTO = 10"});
        shared::mainConnection().IBTransaction.commit();
    });
    testsupport::execute({"update CAD_PRODUTO set ST_VENDA = 'N'"});
    TfrmParPlanilhaProdutoDisponivelVenda* tela = abreTela();
    ASSERT_NE(tela, nullptr);
    const QString nome = QStringLiteral("Tela Lista Vazia");
    QFile::remove(caminho(nome));
    tela->mskNomeRelatorio->setText(nome);
    EXPECT_THROW(tela->btnConfirmarClick(), platform::SilentAbort);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo.")});
    EXPECT_FALSE(QFileInfo::exists(caminho(nome)));
    EXPECT_TRUE(abertos_.isEmpty());
}

}  // namespace
