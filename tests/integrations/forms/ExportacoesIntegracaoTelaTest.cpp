// "Exportar Produtos para Loja Virtual" and "Exportar Dados para Z2E" from
// the menu on a new installation's database: their size at 1366x768 and a
// run of each by keyboard.

#include "integrations/forms/UnExportarDadosZ2E.h"
#include "shared/UnDatas.h"
#include "integrations/forms/UnExportarProdutosLojaVirtual.h"
#include "platform/core/Paths.h"
#include "shared/UnFuncaoQuorvel.h"
#include "support/forms/ScreenSuite.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Opens each export form from the menu and runs it by keyboard, looking at the last message shown,
// the files on disk and the list of workbooks handed over for opening. The opener is replaced by
// one that only notes the path, so no spreadsheet program starts. GoogleTest builds a new fixture
// object for each test, so the list starts empty every time.
class ExportacoesIntegracaoTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("exportacoes-integracao"); }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        integrations::forms::installExportarDadosZ2E();
        integrations::forms::installExportarProdutosLojaVirtual();
        shared::setWorkbookOpener([this](const QString& caminho) { abertos << caminho; });
        mostra();
    }
    void TearDown() override
    {
        // The opener holds a pointer to this fixture, so it is removed before the object goes
        // away.
        shared::setWorkbookOpener({});
        ScreenSuite::TearDown();
    }

    // The caller names the form type, as it cannot be deduced from the arguments. In caminho a |
    // separates the levels of a submenu. Events are processed before the search so that pending
    // work of the opening is done, and the result is null if no such form appeared.
    template <class Tela>
    Tela* abreDoMenu(const QString& menu, const QString& caminho)
    {
        QAction* acao = mw->acaoMenu(menu, caminho);
        EXPECT_NE(acao, nullptr);
        if (!acao)
            return nullptr;
        acao->trigger();
        QApplication::processEvents();
        return mw->findChild<Tela*>();
    }

    void foto(QWidget* tela, const QString& nome)
    {
        mw->resize(1366, 768);
        const QString png = pasta + QLatin1Char('/') + nome;
        mw->grab().save(png);
        qInfo("screen: %s", qPrintable(png));
        // Compares the size the layout asks for, not the current one, which the main window may
        // have limited.
        EXPECT_LE(tela->sizeHint().width(), 1366);
        EXPECT_LE(tela->sizeHint().height(), 768);
    }

    // Paths passed to the workbook opener, in the order of the calls.
    QStringList abertos;
};

TEST_F(ExportacoesIntegracaoTela, StoreWorkbookByKeyboard)
{
    auto* tela = abreDoMenu<TfrmExportarProdutosLojaVirtual>(QStringLiteral("Produtos e Serviços"),
                                                             QStringLiteral("Exportar Produtos para Loja Virtual"));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Exportar Produtos para Loja Virtual"));
    EXPECT_TRUE(tela->ckbProdutoLojaVirtual->isChecked());
    EXPECT_FALSE(tela->ckbProdutosAlteracaoEstoquePreco->isChecked());
    // The date counts only with the changed-products option, so it starts disabled.
    EXPECT_FALSE(tela->dtInicial->isEnabled());
    EXPECT_EQ(tela->mskNomeArquivo->text(), QStringLiteral("Versions"));
    foto(tela, QStringLiteral("ExportarProdutosLojaVirtual.png"));

    // The changed-products option enables its date, set to today.
    tela->activateWindow();
    tela->ckbProdutosAlteracaoEstoquePreco->setFocus();
    QTest::keyClick(tela->ckbProdutosAlteracaoEstoquePreco, Qt::Key_Space);
    EXPECT_TRUE(tela->dtInicial->isEnabled());
    EXPECT_EQ(tela->dtInicial->date(), shared::hoje());
    // Switched off again, so the exports below are not limited to recent changes.
    QTest::keyClick(tela->ckbProdutosAlteracaoEstoquePreco, Qt::Key_Space);
    EXPECT_FALSE(tela->dtInicial->isEnabled());

    // No product of the new installation is sold in the store.
    tela->btnConfirmar->setFocus();
    QTest::keyClick(tela->btnConfirmar, Qt::Key_Space);
    testsupport::esperaCliques();
    EXPECT_EQ(testsupport::mensagens().value(testsupport::mensagens().size() - 1),
              QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo."));
    // With no product found nothing is handed to the opener.
    EXPECT_TRUE(abertos.isEmpty());

    // Every product: the workbook is written and opened.
    tela->ckbProdutoLojaVirtual->setFocus();
    // Clears the store-only filter, the one condition that left the first run empty.
    QTest::keyClick(tela->ckbProdutoLojaVirtual, Qt::Key_Space);
    EXPECT_FALSE(tela->ckbProdutoLojaVirtual->isChecked());
    tela->btnConfirmar->setFocus();
    QTest::keyClick(tela->btnConfirmar, Qt::Key_Space);
    testsupport::esperaCliques();
    // Guards abertos[0] below and prints the messages shown, which tell why no workbook came.
    ASSERT_EQ(abertos.size(), 1) << testsupport::mensagens().join(u'|').toStdString();
    // The form adds .xls to the name in the field.
    EXPECT_EQ(QFileInfo(abertos[0]).fileName(), QStringLiteral("Versions.xls"));
    EXPECT_TRUE(QFileInfo::exists(abertos[0]));
    EXPECT_FALSE(tela->lblAguarde->isVisible());
    EXPECT_FALSE(tela->Gauge1->isVisible());

    // A name that leaves the folder is refused.
    tela->mskNomeArquivo->setText(QStringLiteral("../Versions"));
    clica(tela->btnConfirmar);
    EXPECT_TRUE(testsupport::mensagens().value(testsupport::mensagens().size() - 1).startsWith(QStringLiteral("Nome do Arquivo inválido")));
    // Still the one workbook of the run before: the refused name opened nothing.
    EXPECT_EQ(abertos.size(), 1);
}

TEST_F(ExportacoesIntegracaoTela, Z2EPeriodByKeyboard)
{
    auto* tela =
        abreDoMenu<TfrmExportarDadosZ2E>(QStringLiteral("&Arquivo"), QStringLiteral("Exportação de Dados|Exportar Dados para Z2E"));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Exportar Dados para Z2E"));
    EXPECT_EQ(tela->btnConfirmar->text(), QStringLiteral("&Gerar Arquivos"));
    // Read once, so the expected dates below all count from the same day.
    const QDate hoje = shared::hoje();
    // The default period is the 365 days that end yesterday. On 10/03/2026 it runs from 10/03/2025
    // to 09/03/2026.
    EXPECT_EQ(tela->dtInicial->date(), hoje.addDays(-365));
    EXPECT_EQ(tela->dtFinal->date(), hoje.addDays(-1));
    // The end is shown but cannot be changed, so the start is the only date the user can get
    // wrong.
    EXPECT_FALSE(tela->dtFinal->isEnabled());
    EXPECT_FALSE(tela->lblAguarde->isVisible());
    foto(tela, QStringLiteral("ExportarDadosZ2E.png"));

    // A start after yesterday is refused, naming yesterday.
    tela->activateWindow();
    tela->dtInicial->setFocus();
    // Today is one day past the fixed end, the earliest start that must be refused.
    tela->dtInicial->setDate(hoje);
    tela->btnConfirmar->setFocus();
    QTest::keyClick(tela->btnConfirmar, Qt::Key_Space);
    testsupport::esperaCliques();
    EXPECT_EQ(testsupport::mensagens().value(testsupport::mensagens().size() - 1),
              QStringLiteral("Data inicial não pode ser maior que a data ") + hoje.addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
    // After the refusal the focus goes from the button back to the date to be corrected.
    EXPECT_EQ(QApplication::focusWidget(), tela->dtInicial);

    // A new installation sold nothing: no file.
    tela->dtInicial->setDate(hoje.addDays(-365));
    tela->btnConfirmar->setFocus();
    QTest::keyClick(tela->btnConfirmar, Qt::Key_Space);
    testsupport::esperaCliques();
    EXPECT_EQ(testsupport::mensagens().value(testsupport::mensagens().size() - 1),
              QStringLiteral("Não existem neste período nenhum registro para fazer a exportação."));
    // An empty period must not leave a sales file behind, not even an empty one.
    EXPECT_FALSE(QFileInfo::exists(QDir(platform::programFolder()).filePath(QStringLiteral("Exportação Z2E/Vendas.txt"))));
    // The wait label and the progress bar must be hidden again also when the run ends without
    // data.
    EXPECT_FALSE(tela->lblAguarde->isVisible());
    EXPECT_FALSE(tela->Andamento->isVisible());
}

}  // namespace
