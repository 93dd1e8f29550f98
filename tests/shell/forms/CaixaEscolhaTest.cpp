#include "shell/forms/UnCaixaEscolha.h"

#include "platform/ui/Messages.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;

const QString kInvalid = QStringLiteral("O valor digitado não é valido!");

TEST(CaixaEscolhaRule, AnAnswerMustEqualOneOfTheSemicolonSeparatedParts)
{
    struct Row {
        const char* name;
        const char* valor;
        const char* valoresValidos;
        bool valid;
    };
    const Row rows[] = {
        {"S_of_SN", "S", "S;N", true},
        {"N_of_SN", "N", "S;N", true},
        {"lowerCaseIsAnotherText", "s", "S;N", false},
        {"emptyNotInSN", "", "S;N", false},
        {"emptyLastPart", "", "S;N;", true},
        {"emptyFirstPart", "", ";S;N", true},
        {"emptyMiddlePart", "", "S;;N", true},
        {"noListAllowsOnlyEmpty", "", "", true},
        {"noListRefusesS", "S", "", false},
        {"lastPartCounts", "N", "S;N;", true},
        {"wholeListIsNoPart", "S;N", "S;N", false},
        {"joinedPartsAreNoPart", "SN", "S;N", false},
        {"blankMatters", " S", "S;N", false},
        {"longerAnswers", "PARCIAL", "TOTAL;PARCIAL", true},
        {"prefixIsNoMatch", "PARC", "TOTAL;PARCIAL", false},
        {"accentsExact", "NÃO", "SIM;NÃO", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shell::isValidChoice(QString::fromUtf8(row.valor), QString::fromUtf8(row.valoresValidos)),
                  row.valid);
    }
}

TEST(CaixaEscolhaRule, LinesCountEveryBreakAndEveryWrap)
{
    QFont font;
    font.setPixelSize(11);
    struct Row {
        const char* name;
        const char* texto;
        int lines;
    };
    const Row rows[] = {
        {"empty", "", 1},
        {"oneLine", "Texto necessário", 1},
        {"crlf", "a\r\nb", 2},
        {"twoCarriageReturnsLeaveABlankLine", "a.\r\rDeseja?\r\nDigite", 4},
        {"lineFeeds", "1\n2\n3\n4\n5\n6", 6},
        {"trailingBreakShowsAnEmptyLine", "a\r\n", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shell::choiceTextLineCount(QString::fromUtf8(row.texto), font, 400), row.lines);
    }
    // A line wider than the memo takes as many lines as it wraps to.
    const QString longLine = QStringLiteral("palavra ").repeated(200);
    const int wrapped = shell::choiceTextLineCount(longLine, font, 400);
    EXPECT_GT(wrapped, 3);
    EXPECT_EQ(shell::choiceTextLineCount(longLine + QStringLiteral("\nfim"), font, 400), wrapped + 1);
}

class CaixaEscolhaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Script::clearShown();
        box = std::make_unique<TfrmCaixaEscolha>();
        box->mmTexto->setPlainText(QStringLiteral("Deseja Marcar esta venda como atípica? \r\nDigite S para Sim ou N para Não."));
        box->edtValor->setMaxLength(1);
        box->edtValor->resize(18, box->edtValor->height());
        box->ValoresValidos = QStringLiteral("S;N");
        box->show();
    }
    void TearDown() override { box.reset(); }

    std::vector<QString> messages() const
    {
        std::vector<QString> texts;
        for (const ui::ShownMessage& m : ui::Script::shown())
            texts.push_back(m.text);
        return texts;
    }

    std::unique_ptr<TfrmCaixaEscolha> box;
};

TEST_F(CaixaEscolhaTest, CaptionControlsAndNoCloseButton)
{
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Solicitação de confirmação"));
    EXPECT_FALSE(box->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
    EXPECT_TRUE(box->mmTexto->isReadOnly());
    EXPECT_EQ(box->mmTexto->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(box->btnConfirmar->text(), QStringLiteral("Confirmar"));
    EXPECT_EQ(box->btnConfirmar->parentWidget(), box->pnlBotoes);
    EXPECT_EQ(box->edtValor->width(), 18);
    EXPECT_EQ(TfrmCaixaEscolha().mmTexto->toPlainText(), QStringLiteral("Texto necessário"));
}

TEST_F(CaixaEscolhaTest, ShowingSizesTheBoxToTheQuestion)
{
    struct Row {
        const char* name;
        const char* texto;
        int memoHeight;
    };
    const Row rows[] = {
        {"sixLines", "linha 1\r\nlinha 2\r\nlinha 3\r\nlinha 4\r\nlinha 5\r\nlinha 6", 78},
        {"oneLine", "Confirma?", 13},
        {"carriageReturnsOnly", "A qtde vendida do item 1.\r\rDeseja Marcar esta venda como atípica? \r\nDigite S.", 52},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TfrmCaixaEscolha fresh;
        fresh.mmTexto->setPlainText(QString::fromUtf8(row.texto));
        fresh.show();
        EXPECT_EQ(fresh.mmTexto->height(), row.memoHeight);
        EXPECT_EQ(fresh.edtValor->y(), fresh.mmTexto->geometry().bottom() + 1 + 7);
        EXPECT_EQ(fresh.height(), row.memoHeight + 140);
        // The bottom panel stays at the bottom, below the answer.
        EXPECT_EQ(fresh.pnlBotoes->geometry().bottom(), fresh.height() - 1);
        EXPECT_GT(fresh.pnlBotoes->y(), fresh.edtValor->geometry().bottom());
    }
}

TEST_F(CaixaEscolhaTest, TypedLettersGoInUpperCaseAndEnterAcceptsAnAllowedAnswer)
{
    QTest::keyClicks(box->edtValor, QStringLiteral("s"));
    EXPECT_EQ(box->edtValor->text(), QStringLiteral("S"));
    QTest::keyClick(box->edtValor, Qt::Key_Return);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(box->resultado, QStringLiteral("S"));
    EXPECT_EQ(box->result(), int(QDialog::Accepted));
    EXPECT_FALSE(box->isVisible());
}

TEST_F(CaixaEscolhaTest, OnlyLettersAToZAreRaised)
{
    box->edtValor->setMaxLength(10);
    QTest::keyClicks(box->edtValor, QStringLiteral("az1-b"));
    EXPECT_EQ(box->edtValor->text(), QStringLiteral("AZ1-B"));
}

TEST_F(CaixaEscolhaTest, ARefusedAnswerWarnsAndKeepsTheBoxOpenWithTheTextSelected)
{
    box->btnConfirmar->setFocus();
    box->edtValor->setText(QStringLiteral("X"));
    QTest::mouseClick(box->btnConfirmar, Qt::LeftButton);
    ASSERT_EQ(ui::Script::shown().size(), 1u);
    const ui::ShownMessage& shown = ui::Script::shown().front();
    EXPECT_EQ(shown.text, kInvalid);
    EXPECT_EQ(shown.icon, ui::Icon::Warning);
    EXPECT_EQ(shown.buttons, int(ui::Ok));
    EXPECT_EQ(shown.title, QStringLiteral("Aviso do Sistema"));
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->resultado.isEmpty());
    EXPECT_EQ(box->focusWidget(), box->edtValor);
    EXPECT_EQ(box->edtValor->selectedText(), QStringLiteral("X"));

    // Typing replaces the selection, and the corrected answer goes through.
    QTest::keyClicks(box->edtValor, QStringLiteral("n"));
    QTest::keyClick(box->edtValor, Qt::Key_Enter);
    EXPECT_EQ(box->resultado, QStringLiteral("N"));
    EXPECT_EQ(ui::Script::shown().size(), 1u);
}

TEST_F(CaixaEscolhaTest, AnEmptyAnswerPassesOnlyWithAnEmptyPart)
{
    QTest::keyClick(box->edtValor, Qt::Key_Return);
    EXPECT_EQ(messages(), std::vector<QString>{kInvalid});
    EXPECT_TRUE(box->isVisible());

    box->ValoresValidos = QStringLiteral("S;N;");
    QTest::keyClick(box->edtValor, Qt::Key_Return);
    EXPECT_EQ(ui::Script::shown().size(), 1u);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->result(), int(QDialog::Accepted));
    EXPECT_TRUE(box->resultado.isEmpty());
}

TEST_F(CaixaEscolhaTest, AltF4AndEscapeDoNotCloseTheBox)
{
    struct Target {
        const char* name;
        QWidget* (*widget)(TfrmCaixaEscolha&);
    };
    const Target targets[] = {
        {"dialog", [](TfrmCaixaEscolha& b) -> QWidget* { return &b; }},
        {"memo", [](TfrmCaixaEscolha& b) -> QWidget* { return b.mmTexto; }},
        {"edit", [](TfrmCaixaEscolha& b) -> QWidget* { return b.edtValor; }},
        {"button", [](TfrmCaixaEscolha& b) -> QWidget* { return b.btnConfirmar; }},
    };
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        QTest::keyClick(target.widget(*box), Qt::Key_F4, Qt::AltModifier);
        QTest::keyClick(target.widget(*box), Qt::Key_Escape);
        EXPECT_TRUE(box->isVisible());
    }
    box->reject();
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->resultado.isEmpty());
    EXPECT_TRUE(ui::Script::shown().empty());
}

TEST_F(CaixaEscolhaTest, TheQuestionPassesTheFocusOnToTheAnswer)
{
    box->btnConfirmar->setFocus();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(box->mmTexto, &focusIn);
    EXPECT_EQ(box->focusWidget(), box->edtValor);
}

TEST(CaixaEscolhaAsk, ScriptedRunSetsUpTheBoxAndReturnsTheAcceptedAnswer)
{
    ui::Script::clearShown();
    const QString question = QStringLiteral("Deseja Marcar esta venda como atípica? \r\nDigite S para Sim ou N para Não.");
    bool handled = false;
    ui::Script::queueDialog([&](QDialog& dialog) {
        handled = true;
        auto* box = qobject_cast<TfrmCaixaEscolha*>(&dialog);
        EXPECT_NE(box, nullptr);
        if (!box)
            return int(QDialog::Rejected);
        EXPECT_EQ(box->mmTexto->toPlainText(), QStringLiteral("Deseja Marcar esta venda como atípica? \nDigite S para Sim ou N para Não."));
        EXPECT_EQ(box->edtValor->maxLength(), 1);
        EXPECT_EQ(box->edtValor->width(), 18);
        EXPECT_EQ(box->ValoresValidos, QStringLiteral("S;N"));
        QTest::keyClicks(box->edtValor, QStringLiteral("x"));
        QTest::keyClick(box->edtValor, Qt::Key_Return);
        box->edtValor->clear();
        QTest::keyClicks(box->edtValor, QStringLiteral("n"));
        QTest::keyClick(box->edtValor, Qt::Key_Return);
        return box->result();
    });
    EXPECT_EQ(shell::askChoice(question, QStringLiteral("S;N"), 1, 18), QStringLiteral("N"));
    EXPECT_TRUE(handled);
    ASSERT_EQ(ui::Script::shown().size(), 1u);
    EXPECT_EQ(ui::Script::shown().front().text, kInvalid);
}

TEST(CaixaEscolhaAsk, RealModalRunEndsOnlyWithAnAllowedAnswer)
{
    // The production path: the box runs its own modal loop while a user
    // presses Esc and Alt+F4 (refused), then answers.
    ui::Script::uninstall();
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<TfrmCaixaEscolha*>(QApplication::activeModalWidget());
        if (!box)
            return;
        QTest::keyClick(box->edtValor, Qt::Key_Escape);
        QTest::keyClick(box->edtValor, Qt::Key_F4, Qt::AltModifier);
        if (!box->isVisible())
            return;
        QTest::keyClicks(box->edtValor, QStringLiteral("s"));
        QTest::keyClick(box->edtValor, Qt::Key_Return);
    });
    QTimer::singleShot(5000, [] {
        if (auto* box = qobject_cast<TfrmCaixaEscolha*>(QApplication::activeModalWidget()))
            box->accept();
    });
    const QString answer = shell::askChoice(QStringLiteral("Confirma?"), QStringLiteral("S;N"), 1);
    ui::Script::install();
    EXPECT_EQ(answer, QStringLiteral("S"));
}

}  // namespace
