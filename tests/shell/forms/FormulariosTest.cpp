#include "platform/core/Messages.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/UnFormularios.h"
#include "support/forms/ScreenSuite.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

class Formularios : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("formularios"); }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        mostra();
    }

    // A plain screen of that name and caption in the main window.
    QWidget* abreTela(const char* nome, const char* titulo)
    {
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(nome));
        w->setWindowTitle(QString::fromUtf8(titulo));
        mw->mdiArea->addSubWindow(w)->show();
        return w;
    }
};

TEST_F(Formularios, OpenScreensAreFoundAndListed)
{
    QWidget* vendas = abreTela("frmVendas", "Vendas");
    QWidget* caixa = abreTela("frmCaixa", "Caixa do Dia");
    mw->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(caixa->parentWidget()));

    EXPECT_TRUE(FormularioAberto(QString(), QStringLiteral("FRMVENDAS"), false));
    EXPECT_TRUE(FormularioAberto(QStringLiteral("TfrmCaixa"), QStringLiteral("frmcaixa"), false));
    EXPECT_FALSE(FormularioAberto(QString(), QStringLiteral("frmEstoque"), true));

    // Asked to show, the screen comes to the front.
    EXPECT_TRUE(FormularioAberto(QString(), QStringLiteral("frmVendas"), true));
    EXPECT_EQ(mw->mdiArea->activeSubWindow()->widget(), vendas);
}

TEST_F(Formularios, NoScreenOpenListsNothing)
{
    EXPECT_FALSE(FormularioAberto(QString(), QStringLiteral("frmVendas"), true));
}

TEST_F(Formularios, FolderChooserEndsWithTheSeparatorAndCancelKeepsTheStart)
{
    struct Caso {
        const char* nome;
        const char* inicial;
        std::optional<QString> escolhida;
        const char* esperada;
    };
    const Caso casos[] = {
        {"chosen", "/tmp", QStringLiteral("/srv/notas"), "/srv/notas/"},
        {"chosen, already ending with the separator", "", QStringLiteral("/srv/"), "/srv/"},
        {"cancelled: the start folder", "/tmp/xml", std::nullopt, "/tmp/xml/"},
        {"cancelled with no start folder", "", std::nullopt, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QString tituloVisto, inicialVisto;
        shared::setFolderChooser([&](const QString& titulo, const QString& inicial) {
            tituloVisto = titulo;
            inicialVisto = inicial;
            return c.escolhida;
        });
        EXPECT_EQ(SelecionaPasta(QStringLiteral("Pasta dos XML"), QString::fromUtf8(c.inicial)),
                  QString::fromUtf8(c.esperada));
        EXPECT_EQ(tituloVisto, QStringLiteral("Pasta dos XML"));
        EXPECT_EQ(inicialVisto, QString::fromUtf8(c.inicial));
    }
    shared::setFolderChooser({});
}

TEST_F(Formularios, ProductSearchTellsItIsNotAvailableUntilRegistered)
{
    shared::setProductSearchLauncher({});
    EXPECT_EQ(SelecionaProduto(true, false, 3), 0);
    ASSERT_EQ(testsupport::mensagens().size(), 1);

    bool inativos = false, compra = true;
    int natureza = 0;
    shared::setProductSearchLauncher([&](bool i, bool c, int n) {
        inativos = i;
        compra = c;
        natureza = n;
        return 77;
    });
    EXPECT_EQ(SelecionaProduto(true, false, 3), 77);
    EXPECT_TRUE(inativos);
    EXPECT_FALSE(compra);
    EXPECT_EQ(natureza, 3);
    shared::setProductSearchLauncher({});
}

}  // namespace
