#include "screens/Programa.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The page keys of a screen, typed where the focus is, as a user types them.
class TeclasPaginas : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("teclas-paginas"); }

    // The register opened from the menu's class, the focus in its first page.
    QWidget* abreTela(const char* classe)
    {
        QWidget* tela = abre(QString::fromLatin1(classe), "FICHA");
        QApplication::processEvents();
        if (tela) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return tela;
    }
    static void tecla(Qt::Key k, Qt::KeyboardModifiers m)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, k, m);
        QApplication::processEvents();
    }
    static bool naBarra(QToolButton* b) { return b->isVisibleTo(b->parentWidget()); }
};

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages of the active screen (the
// hidden grid page skipped, round from the last to the first), with the
// record toolbar kept on every page, while the other screen stays behind.
TEST_F(TeclasPaginas, CtrlTabTurnsThePagesOfTheActiveScreen)
{
    QWidget* cidades = abreTela("TfrmCadastroCidades");
    ASSERT_NE(cidades, nullptr);
    QWidget* pessoas = abreTela("TfrmCadastroPessoas");
    ASSERT_NE(pessoas, nullptr);
    auto* pc = pessoas->findChild<QTabWidget*>(QStringLiteral("pc"));
    ASSERT_NE(pc, nullptr);
    ASSERT_EQ(mw->ActiveMDIChild(), pessoas);
    pc->setCurrentIndex(0);
    pessoas->findChild<QWidget*>(QStringLiteral("TabSheet1"))->setFocus();
    if (!pessoas->isAncestorOf(QApplication::focusWidget()))
        pc->setFocus();
    const bool salvar = naBarra(mw->bttSalvar);
    ASSERT_TRUE(naBarra(mw->bttIncluir));

    std::vector<int> vistas;
    for (int i = 0; i < pc->count(); ++i) {
        tecla(Qt::Key_Tab, Qt::ControlModifier);
        vistas.push_back(pc->currentIndex());
        EXPECT_TRUE(pc->isTabVisible(pc->currentIndex()));
        EXPECT_TRUE(naBarra(mw->bttIncluir)) << pc->currentIndex();
        EXPECT_TRUE(naBarra(mw->bttCancelar)) << pc->currentIndex();
        EXPECT_EQ(naBarra(mw->bttSalvar), salvar) << pc->currentIndex();
        EXPECT_TRUE(pessoas->isAncestorOf(QApplication::focusWidget()));
    }
    // The grid page (1) is hidden: 2, 3, ... the last, then the first again.
    ASSERT_GE(vistas.size(), 3u);
    EXPECT_EQ(vistas[0], 2);
    EXPECT_EQ(vistas[1], 3);
    EXPECT_NE(std::find(vistas.begin(), vistas.end(), 0), vistas.end());
    EXPECT_EQ(std::find(vistas.begin(), vistas.end(), 1), vistas.end());
    EXPECT_EQ(mw->ActiveMDIChild(), pessoas);

    pc->setCurrentIndex(3);
    pc->currentWidget()->setFocus();
    tecla(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pc->currentIndex(), 2);
    tecla(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pc->currentIndex(), 0);
    EXPECT_EQ(mw->ActiveMDIChild(), pessoas);
}

// The Alt+digit keys of the page captions still open their page, and the
// toolbar stays.
TEST_F(TeclasPaginas, AltDigitOpensItsPage)
{
    QWidget* pessoas = abreTela("TfrmCadastroPessoas");
    ASSERT_NE(pessoas, nullptr);
    auto* pc = pessoas->findChild<QTabWidget*>(QStringLiteral("pc"));
    ASSERT_NE(pc, nullptr);
    pc->setCurrentIndex(0);
    pc->setFocus();
    const struct {
        Qt::Key tecla;
        int pagina;
    } casos[] = {{Qt::Key_3, 3}, {Qt::Key_5, 5}, {Qt::Key_2, 2}};
    for (const auto& c : casos) {
        tecla(c.tecla, Qt::AltModifier);
        EXPECT_EQ(pc->currentIndex(), c.pagina) << pc->tabText(c.pagina).toStdString();
        EXPECT_TRUE(naBarra(mw->bttIncluir));
    }
}

}  // namespace
