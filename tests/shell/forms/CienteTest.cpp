#include "shell/forms/UnMSgCheck.h"

#include "platform/ui/Messages.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;

class CienteTest : public ::testing::Test {
protected:
    void SetUp() override { ui::Script::install(); }
    void TearDown() override { EXPECT_EQ(ui::Script::pendingAnswers(), 0); }
};

TEST_F(CienteTest, TheBoxAsDesigned)
{
    TfrmMsgCheck box;
    box.PCTextodeInformacao(QStringLiteral("A forma de emissão da NF-e foi alterada."));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Aviso do Sistema"));
    EXPECT_EQ(box.size(), QSize(550, 153));
    EXPECT_EQ(box.lbl_inform->text(), QStringLiteral("A forma de emissão da NF-e foi alterada."));
    EXPECT_TRUE(box.lbl_inform->wordWrap());
    EXPECT_EQ(box.cbxCondicao->text(), QStringLiteral("Estou ciente das informações acima"));
    EXPECT_FALSE(box.cbxCondicao->isChecked());
    EXPECT_EQ(box.btOk->text(), QStringLiteral("OK"));
    EXPECT_FALSE(box.btOk->isEnabled());
    EXPECT_EQ(box.btCancelar->text(), QStringLiteral("Cancelar"));
    EXPECT_TRUE(box.btCancelar->isHidden());
}

TEST_F(CienteTest, OkFollowsTheTickAndOnlyOkConfirms)
{
    // How the user leaves the box, and what the flag then says.
    struct Row {
        const char* name;
        std::function<void(TfrmMsgCheck&)> act;
        bool confirmado;
        int result;
    };
    const Row rows[] = {
        {"tick then OK",
         [](TfrmMsgCheck& b) {
             QTest::mouseClick(b.cbxCondicao, Qt::LeftButton, {}, QPoint(4, b.cbxCondicao->height() / 2));
             EXPECT_TRUE(b.btOk->isEnabled());
             QTest::mouseClick(b.btOk, Qt::LeftButton);
         },
         true, QDialog::Accepted},
        {"untick disables OK again",
         [](TfrmMsgCheck& b) {
             b.cbxCondicao->setChecked(true);
             b.cbxCondicao->setChecked(false);
             EXPECT_FALSE(b.btOk->isEnabled());
             QTest::mouseClick(b.btOk, Qt::LeftButton);  // a disabled button does nothing
             b.btOkClick();                               // nor does its handler called from code
             b.reject();
         },
         false, QDialog::Rejected},
        {"Cancelar",
         [](TfrmMsgCheck& b) {
             b.btCancelar->show();
             b.cbxCondicao->setChecked(true);
             b.btCancelar->click();
         },
         false, QDialog::Rejected},
        {"closed without OK",
         [](TfrmMsgCheck& b) {
             b.cbxCondicao->setChecked(true);
             b.close();
         },
         false, QDialog::Rejected},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TfrmMsgCheck box;
        box.PCTextodeInformacao(QStringLiteral("Aviso importante"));
        ui::Script::queueDialog([&](QDialog& d) {
            auto& b = static_cast<TfrmMsgCheck&>(d);
            b.show();
            r.act(b);
            return b.result();
        });
        // A confirmation left over from an earlier box never counts.
        bMsgCheckConfirmado = true;
        EXPECT_EQ(box.ShowModal(), r.result);
        EXPECT_EQ(bMsgCheckConfirmado, r.confirmado);
    }
}

TEST_F(CienteTest, ShowingTheBoxClearsTheFlag)
{
    TfrmMsgCheck box;
    bMsgCheckConfirmado = true;
    box.show();
    EXPECT_FALSE(bMsgCheckConfirmado);
    box.close();
}

TEST_F(CienteTest, TheShortcutAnswersWhetherTheUserAcknowledged)
{
    for (bool tick : {true, false}) {
        SCOPED_TRACE(tick);
        QString texto;
        ui::Script::queueDialog([&](QDialog& d) {
            auto& b = static_cast<TfrmMsgCheck&>(d);
            texto = b.lbl_inform->text();
            b.cbxCondicao->setChecked(tick);
            b.btOkClick();
            return b.result();
        });
        EXPECT_EQ(shell::confirmaCiencia(QStringLiteral("Um novo atalho foi criado."), nullptr), tick);
        EXPECT_EQ(texto, QStringLiteral("Um novo atalho foi criado."));
    }
}

}  // namespace
