#include "fiscal/forms/UnGeraArquivoSintegra.h"
#include "platform/core/Messages.h"
#include "screens/Programa.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// "Gerar Arquivo Sintegra" on a database made as a new installation makes
// it, opened from the menu and walked by keyboard on the office screen.
class GeraArquivoSintegraTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("gera-arquivo-sintegra-tela"); }

    static void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, k, m);
        QApplication::processEvents();
    }
};

TEST_F(GeraArquivoSintegraTela, EveryChoiceIsReachedByKeyboard)
{
    QAction* acao = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Informações para Contabilidade|Gerar Arquivo Sintegra"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* tela = qobject_cast<TfrmGeraArquivoSintegra*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();

    // The company, the period (day, month and year of each date), the
    // purpose, the record boxes, record 74's date once it is checked, the
    // type of record 75, then the button.
    tela->dblNossaEmpresa->setFocus();
    QApplication::processEvents();
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->dtInicial);
    for (int i = 0; i < 6; ++i)
        tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->RadioButton1);
    tecla(Qt::Key_Right);
    EXPECT_TRUE(tela->RadioButton2->isChecked());
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->ckbTipo60);
    for (int i = 0; i < 6; ++i)
        tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->ckbTipo74);
    tecla(Qt::Key_Space);
    EXPECT_TRUE(tela->dtInventario->isEnabled());
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->dtInventario);

    const QImage imagem = telas::fotoTela(*mw);
    imagem.save(QDir(pasta).filePath(QStringLiteral("GeraArquivoSintegra.png")));
    if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
        imagem.save(QDir(outra).filePath(QStringLiteral("gera-arquivo-sintegra.png")));
    qInfo("screen: %s", qPrintable(QDir(pasta).filePath(QStringLiteral("GeraArquivoSintegra.png"))));

    for (int i = 0; i < 6 && QApplication::focusWidget() != tela->RxDBLookupCombo1; ++i)
        tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->RxDBLookupCombo1);
    tecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->btnConfirmar);
    // A new installation has no company of its own: the checks stop the run.
    platform::ui::Script::clearShown();
    tecla(Qt::Key_Space);
    const QStringList mensagens = testsupport::mensagens();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0] == QStringLiteral("Nossa Zodurad não informada !")
                || mensagens[0] == QStringLiteral("Informe a Natureza de Operação padrão para venda dentro do estado"))
        << mensagens[0].toStdString();
}

}  // namespace
