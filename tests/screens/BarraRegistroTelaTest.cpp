#include "platform/core/Messages.h"
#include "screens/Programa.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace barra_registro_tela {

// The record toolbar of the main window as registers open and close over
// the other screens.
class BarraRegistroTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("barra-registro"); }
    QWidget* abreMenu(const char* menu, const char* entrada)
    {
        QAction* a = mw->acaoMenu(QString::fromUtf8(menu), QString::fromUtf8(entrada));
        if (!a)
            return nullptr;
        a->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return mw->ActiveMDIChild();
    }
    static QString avisos()
    {
        QStringList l;
        for (const auto& m : platform::ui::Script::shown())
            l << m.text;
        return l.join(QLatin1Char('\n'));
    }
    // The toolbar's buttons the user sees, in toolbar order.
    std::string visiveis() const
    {
        QStringList l;
        for (QToolButton* b : mw->botoesBarra())
            if (b->isVisibleTo(mw.get()))
                l << b->objectName();
        return l.join(QStringLiteral(", ")).toStdString();
    }
};

// A register closed, from its record or its grid view, by the toolbar's
// Fechar or its window's close box: the toolbar is what the screen left in
// front shows of it, as it showed it before the register opened; with no
// screen left, none of it stays.
TEST_F(BarraRegistroTela, TheToolbarFollowsTheScreenLeftWhenARegisterCloses)
{
    struct Fundo {
        const char* menu;
        const char* entrada;
    } fundos[] = {{nullptr, nullptr},
                  {"&Arquivo", "Configurações Gerais"},
                  {"Pessoas", "Relatório de Pessoas"},
                  {"Comércio", "Operações Comerciais"},
                  {"Pessoas", "Pessoas"}};
    for (const Fundo& f : fundos) {
        SCOPED_TRACE(f.entrada ? f.entrada : "no screen");
        if (f.menu)
            ASSERT_NE(abreMenu(f.menu, f.entrada), nullptr) << f.entrada;
        const std::string antes = visiveis();
        const QString legenda = mw->pnlQtdeRegistros->text();
        for (const bool tabela : {false, true}) {
            for (const bool caixaDaJanela : {false, true}) {
                SCOPED_TRACE(std::string(tabela ? "grid" : "record") + (caixaDaJanela ? ", close box" : ", Fechar"));
                QWidget* cidades = abreMenu("Tabelas", "Cidades");
                ASSERT_NE(cidades, nullptr);
                ASSERT_TRUE(mw->bttIncluir->isVisibleTo(mw.get()));
                if (tabela) {
                    mw->bttFicha->click();
                    QApplication::processEvents();
                    ASSERT_TRUE(mw->bttEditar->isVisibleTo(mw.get()));
                }
                if (caixaDaJanela)
                    qobject_cast<QMdiSubWindow*>(cidades->parentWidget())->close();
                else
                    mw->bttFechar->click();
                QApplication::processEvents();
                testsupport::liberaFechadas();
                QApplication::processEvents();
                EXPECT_EQ(visiveis(), antes);
                EXPECT_EQ(mw->pnlQtdeRegistros->text(), legenda);
            }
        }
        fechaTudo();
        EXPECT_EQ(visiveis(), "");
    }
    EXPECT_EQ(avisos(), QString());
}

// A register closed with a row being typed, its save declined: the screen
// left in front shows no Salvar, Excluir or Cancelar of it.
TEST_F(BarraRegistroTela, NoSaveOrCancelStaysAfterARegisterClosedWhileEditing)
{
    for (const char* const* f : {std::initializer_list<const char*>{"Pessoas", "Relatório de Pessoas"}.begin(),
                                 std::initializer_list<const char*>{"Pessoas", "Pessoas"}.begin()}) {
        SCOPED_TRACE(f[1]);
        ASSERT_NE(abreMenu(f[0], f[1]), nullptr);
        const std::string antes = visiveis();
        QWidget* cidades = abreMenu("Tabelas", "Cidades");
        ASSERT_NE(cidades, nullptr);
        mw->bttIncluir->click();
        QApplication::processEvents();
        ASSERT_TRUE(mw->bttSalvar->isVisibleTo(mw.get()));
        auto* nome = cidades->findChild<QLineEdit*>(QStringLiteral("NM_CIDADE"));
        ASSERT_NE(nome, nullptr);
        nome->setFocus();
        QTest::keyClicks(nome, QStringLiteral("CIDADE NOVA"));
        platform::ui::Script::clearShown();
        platform::ui::Script::queueAnswer(platform::ui::No);
        mw->bttFechar->click();
        QApplication::processEvents();
        testsupport::liberaFechadas();
        QApplication::processEvents();
        EXPECT_TRUE(avisos().contains(QStringLiteral("Salvar"))) << avisos().toStdString();
        EXPECT_EQ(visiveis(), antes);
        fechaTudo();
    }
}

}  // namespace barra_registro_tela
