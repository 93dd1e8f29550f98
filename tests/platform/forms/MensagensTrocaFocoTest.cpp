#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace platform::ui;

// Two fields: leaving the first shows a box, as the exit checks of the
// registers do ("Inscrição Estadual OK", the CEP warning), while the user
// types on into the second. The box is on the screen; the user types ahead
// into it and then answers it with Enter.
class MensagensTrocaFoco : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&janela);
        layout->addWidget(primeiro);
        layout->addWidget(segundo);
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        installMessageBoxes();
        Script::uninstall();
    }
    void TearDown() override { Script::install(); }

    // Leaves the first field by Tab with the box's answer typed as the
    // user would: `adiantado` into the box, then Enter.
    void saiComTab(const QString& adiantado)
    {
        QTimer usuario;
        QObject::connect(&usuario, &QTimer::timeout, [&] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caixa)
                return;
            usuario.stop();
            caixas << caixa->text();
            QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : caixa;
            QTest::keyClicks(foco, adiantado);
            if (QApplication::activeModalWidget() == caixa)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : caixa, Qt::Key_Return);
        });
        usuario.start(20);
        primeiro->setFocus();
        QTest::keyClicks(primeiro, QStringLiteral("1"));
        QTest::keyClick(primeiro, Qt::Key_Tab);
        usuario.stop();
        // The desktop gives the window back its activation once the box went.
        janela.activateWindow();
        QTest::qWait(100);
    }

    QWidget janela;
    QLineEdit* primeiro = new QLineEdit(&janela);
    QLineEdit* segundo = new QLineEdit(&janela);
    QStringList caixas;
};

TEST_F(MensagensTrocaFoco, WhatIsTypedAheadGoesToTheNextField)
{
    QObject::connect(primeiro, &QLineEdit::editingFinished, [] { showInfo(QStringLiteral("Inscrição Estadual OK")); });
    saiComTab(QStringLiteral("SAO PAULO"));
    EXPECT_EQ(caixas, QStringList{QStringLiteral("Inscrição Estadual OK")});
    EXPECT_TRUE(segundo->hasFocus());
    EXPECT_EQ(segundo->text().toStdString(), "SAO PAULO");
}

TEST_F(MensagensTrocaFoco, ALetterTypedAheadAnswersNoQuestion)
{
    int resposta = 0;
    QObject::connect(primeiro, &QLineEdit::editingFinished, [&] {
        resposta = messageBox(QStringLiteral("Deseja copiar o endereço?"), Icon::Question, Yes | No, defaultTitle(), Yes);
    });
    saiComTab(QStringLiteral("NOVO"));
    EXPECT_EQ(resposta, Yes) << "the N typed ahead chose Não";
    EXPECT_EQ(segundo->text().toStdString(), "NOVO");
}

TEST_F(MensagensTrocaFoco, AFieldRefusedAndFocusedAgainGetsNothingMeantForTheNext)
{
    primeiro->setText(QStringLiteral("123"));
    QObject::connect(primeiro, &QLineEdit::editingFinished, [this] {
        showWarning(QStringLiteral("Inscrição Estadual Inválida para este estado"));
        QTimer::singleShot(0, primeiro, [this] { primeiro->setFocus(); });
    });
    saiComTab(QStringLiteral("RUA"));
    EXPECT_TRUE(primeiro->hasFocus());
    EXPECT_EQ(caixas.size(), 1);
    EXPECT_EQ(primeiro->text().toStdString(), "1231");
    EXPECT_TRUE(segundo->text().isEmpty());
}

}  // namespace
