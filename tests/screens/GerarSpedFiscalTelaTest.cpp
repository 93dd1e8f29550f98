#include "fiscal/forms/UnGerarSpedFiscal.h"
#include "platform/core/Messages.h"
#include "screens/Programa.h"
#include "shared/UnWeb.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// "Gerar SPED Fiscal" on a database made as a new installation makes it,
// opened from the menu and walked by keyboard on the office screen.
class GerarSpedFiscalTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("gerar-sped-fiscal-tela"); }

    static void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, k, m);
        QApplication::processEvents();
    }
};

TEST_F(GerarSpedFiscalTela, TheInventoryReasonIsReachedByKeyboard)
{
    QStringList abertos;
    shared::setDesktopHooks({[&abertos](const QUrl& u) {
                                 abertos << u.toString();
                                 return true;
                             },
                             [](const QString&) {}});
    QAction* acao = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Informações para Contabilidade|Gerar Arquivo SPED Fiscal"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* tela = qobject_cast<TfrmGerarSpedFiscal2*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();

    // The period (day, month and year of each date), the company, its EFD
    // button, the kind of file, then the inventory reason.
    tela->dtInicial->setFocus();
    QApplication::processEvents();
    for (int i = 0; i < 6; ++i)
        tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->lkEmpresa);
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->btnConsultarSped);
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->grupoTipoEnvio->button(0));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->grupoInventario->button(0));
    tecla(Qt::Key_Down);
    EXPECT_EQ(tela->grupoInventario->checkedId(), 1);
    EXPECT_EQ(QApplication::focusWidget(), tela->grupoInventario->button(1));

    const QImage imagem = telas::fotoTela(*mw);
    imagem.save(QDir(pasta).filePath(QStringLiteral("GerarSpedFiscal.png")));
    if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
        imagem.save(QDir(outra).filePath(QStringLiteral("gerar-sped-fiscal.png")));
    qInfo("screen: %s", qPrintable(QDir(pasta).filePath(QStringLiteral("GerarSpedFiscal.png"))));

    // On to Confirmar and press it: a new installation has no company of
    // its own, so the first check stops the run and no file is opened.
    for (int i = 0; i < 4 && QApplication::focusWidget() != tela->btnConfirmar; ++i)
        tecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->btnConfirmar);
    platform::ui::Script::clearShown();
    tecla(Qt::Key_Space);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe a empresa.")});
    EXPECT_TRUE(abertos.isEmpty());
    shared::setDesktopHooks({});
}

}  // namespace
