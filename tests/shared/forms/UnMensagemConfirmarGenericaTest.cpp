#include "shared/forms/UnMensagemConfirmarGenerica.h"
#include "shared/UnMsg.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class UnMensagemConfirmarGenericaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = new TfrmMensagemConfirmarGenerica();
        form->lblMensagem->setText(QStringLiteral("O valor deste frete já foi recebido."));
        form->show();
    }
    void TearDown() override
    {
        delete form.data();
        flushDeletes();
    }
    QPointer<TfrmMensagemConfirmarGenerica> form;
};

TEST_F(UnMensagemConfirmarGenericaTest, LayoutHasNoBorderIconsAndOkStartsDisabled)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Aviso do Sistema"));
    EXPECT_FALSE(form->windowFlags() &
                 (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                  Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(form->lblMensagem->size(), QSize(517, 72));
    EXPECT_TRUE(form->lblMensagem->wordWrap());
    EXPECT_EQ(form->ckbConcordo->text(), QStringLiteral("Estou ciente destas informações."));
    EXPECT_FALSE(form->ckbConcordo->isChecked());
    EXPECT_EQ(form->btnOk->text(), QStringLiteral("OK"));
    EXPECT_EQ(form->btnOk->parentWidget(), form->Panel1);
    EXPECT_FALSE(form->btnOk->isEnabled());
    EXPECT_EQ(TfrmMensagemConfirmarGenerica().lblMensagem->text(), QStringLiteral("Mensagem Genérica"));
}

TEST_F(UnMensagemConfirmarGenericaTest, TickingTheBoxEnablesOkAndClearingItDisablesItAgain)
{
    QTest::mouseClick(form->ckbConcordo, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(form->btnOk->isEnabled());
    QTest::mouseClick(form->ckbConcordo, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_FALSE(form->btnOk->isEnabled());
    form->ckbConcordo->setChecked(true);
    EXPECT_TRUE(form->btnOk->isEnabled());
}

TEST_F(UnMensagemConfirmarGenericaTest, CannotBeLeftBeforeTheBoxIsTicked)
{
    struct Attempt {
        const char* name;
        void (*run)(TfrmMensagemConfirmarGenerica&);
    };
    const Attempt attempts[] = {
        {"clickOk", [](TfrmMensagemConfirmarGenerica& f) { QTest::mouseClick(f.btnOk, Qt::LeftButton); }},
        {"okShortcutFromCode", [](TfrmMensagemConfirmarGenerica& f) { f.btnOk->click(); }},
        {"escape", [](TfrmMensagemConfirmarGenerica& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        {"enter", [](TfrmMensagemConfirmarGenerica& f) { QTest::keyClick(&f, Qt::Key_Return); }},
        {"reject", [](TfrmMensagemConfirmarGenerica& f) { f.reject(); }},
    };
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.name);
        attempt.run(*form);
        flushDeletes();
        ASSERT_FALSE(form.isNull());
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(UnMensagemConfirmarGenericaTest, OkAfterTheTickClosesAndFreesTheDialog)
{
    form->ckbConcordo->setChecked(true);
    QTest::mouseClick(form->btnOk, Qt::LeftButton);
    EXPECT_FALSE(form.isNull() || form->isVisible());
    flushDeletes();
    EXPECT_TRUE(form.isNull());
}

TEST_F(UnMensagemConfirmarGenericaTest, AWaitingNoticeWithoutBoxAndButtonClosesFromCode)
{
    // The update routines' use: no check box, no buttons, not modal, closed
    // by the program once the wait is over.
    form->ckbConcordo->hide();
    form->Panel1->hide();
    form->btnOk->hide();
    form->setFixedSize(540, 80);
    EXPECT_TRUE(form->close());
    flushDeletes();
    EXPECT_TRUE(form.isNull());
}

TEST(UnMensagemConfirmarGenericaRun, RealModalRunEndsWithOkAndLeavesNothingBehind)
{
    // The production path: the dialog runs its own modal loop (and frees
    // itself at the end of it) while a user ticks the box and presses OK.
    ui::Script::uninstall();
    bool acknowledged = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TfrmMensagemConfirmarGenerica*>(QApplication::activeModalWidget());
        if (!form)
            return;
        QTest::mouseClick(form->btnOk, Qt::LeftButton);   // still disabled: nothing happens
        if (!form->isVisible())
            return;
        form->ckbConcordo->setChecked(true);
        QTest::mouseClick(form->btnOk, Qt::LeftButton);
        acknowledged = true;
    });
    // Should the dialog not answer, make sure the test does not block.
    QTimer::singleShot(5000, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    MostraMensagemConfirmar(QStringLiteral("Confirme com o suporte antes de cancelar."));
    ui::Script::install();
    EXPECT_TRUE(acknowledged);
    flushDeletes();
    for (QWidget* widget : QApplication::allWidgets())
        EXPECT_NE(widget->objectName(), QStringLiteral("frmMensagemConfirmarGenerica"));
}

}  // namespace
