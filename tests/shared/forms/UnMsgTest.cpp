#include "shared/UnMsg.h"
#include "shared/forms/UnMensagemConfirmarGenerica.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;

int liveWidgetsNamed(const QString& name)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == name)
            ++count;
    return count;
}

class UnMsgTest : public ::testing::Test {
protected:
    void SetUp() override { ui::Script::clearShown(); }
    void TearDown() override { DefineCodigoErro(QString()); }
};

struct NumberRow {
    const char* name;
    qint16 numero;
    const char* texto;   // null: nothing is shown
    ui::Icon icon;
};

const NumberRow kNumbers[] = {
    {"1_noRecord", 1, "Nenhum registro encontrado !", ui::Icon::Warning},
    {"2_cpf", 2, "Número do CPF incorreto !", ui::Icon::Warning},
    {"3_date", 3, "Data inválida !", ui::Icon::Warning},
    {"4_suggestion", 4, "Não existe opção de sugestão de produtos para esta Natureza de Operação", ui::Icon::Warning},
    {"5_nfeLink", 5, "Não foi informado o link para consulta da NFe no cadastro de parâmetros", ui::Icon::Information},
    {"6_address", 6, "O endereço do Remetente/Destinatário esta incompleto", ui::Icon::Information},
    {"7_ini", 7, "Dados do arquivo de inicialização incorreto ou servidor inativo...", ui::Icon::Error},
    {"8_formTextMissing", 8, "", ui::Icon::Error},
    {"9_formTextMissing", 9, "", ui::Icon::Error},
    {"10_processing", 10, "Houve um erro durante o processamento !", ui::Icon::Error},
    {"11_workbook", 11, "Planilha gerada com sucesso !", ui::Icon::Information},
    {"12_fields", 12, "Todos campos devem ser preenchidos !", ui::Icon::Information},
    {"13_done", 13, "Processamento concluído com sucesso.", ui::Icon::Information},
    {"0", 0, nullptr, ui::Icon::None},
    {"14", 14, nullptr, ui::Icon::None},
    {"minus1", -1, nullptr, ui::Icon::None},
    {"minus8", -8, nullptr, ui::Icon::None},
    {"smallest", -32768, nullptr, ui::Icon::None},
    {"largest", 32767, nullptr, ui::Icon::None},
};

TEST_F(UnMsgTest, MostraMensagemShowsEachNumberWithItsTextIconAndSingleOk)
{
    for (const NumberRow& row : kNumbers) {
        SCOPED_TRACE(row.name);
        ui::Script::clearShown();
        const int pending = ui::Script::pendingAnswers();
        MostraMensagem(row.numero);
        // A single OK button never takes a queued answer.
        EXPECT_EQ(ui::Script::pendingAnswers(), pending);
        if (!row.texto) {
            EXPECT_TRUE(ui::Script::shown().empty());
            EXPECT_EQ(shared::numberedMessage(row.numero), nullptr);
            continue;
        }
        ASSERT_EQ(ui::Script::shown().size(), 1u);
        const ui::ShownMessage& shown = ui::Script::shown().front();
        EXPECT_EQ(shown.text, QString::fromUtf8(row.texto));
        EXPECT_EQ(shown.icon, row.icon);
        EXPECT_EQ(shown.buttons, int(ui::Ok));
        EXPECT_EQ(shown.title, QStringLiteral("Aviso do Sistema"));
    }
}

TEST_F(UnMsgTest, OnlyEightAndNineShowTheCallingFormsText)
{
    struct Row {
        const char* name;
        qint16 numero;
        const char* textoFormulario;
        const char* expected;
    };
    const Row rows[] = {
        {"8_importLine", 8, "Arquivo CEP_SP.txt: linha 12 inválida", "Arquivo CEP_SP.txt: linha 12 inválida"},
        {"9_updateWarning", 9, "Cidade 3550308 não encontrada", "Cidade 3550308 não encontrada"},
        {"8_emptyTextEmptyBox", 8, "", ""},
        {"9_multiLine", 9, "linha 1\r\nlinha 2", "linha 1\r\nlinha 2"},
        {"10_keepsItsOwnText", 10, "texto qualquer", "Houve um erro durante o processamento !"},
        {"1_keepsItsOwnText", 1, "texto qualquer", "Nenhum registro encontrado !"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::clearShown();
        MostraMensagem(row.numero, QString::fromUtf8(row.textoFormulario));
        ASSERT_EQ(ui::Script::shown().size(), 1u);
        EXPECT_EQ(ui::Script::shown().front().text, QString::fromUtf8(row.expected));
    }
    ui::Script::clearShown();
    MostraMensagem(14, QStringLiteral("texto qualquer"));
    EXPECT_TRUE(ui::Script::shown().empty());
}

TEST_F(UnMsgTest, MostraMensagemConfirmarShowsTheTextModallyUntilAcknowledged)
{
    const QString text = QStringLiteral("Houve um salto na numeração das NFs de serviço. <b>Confirme</b> com o suporte.");
    bool handled = false;
    ui::Script::queueDialog([&](QDialog& dialog) {
        handled = true;
        auto* form = qobject_cast<TfrmMensagemConfirmarGenerica*>(&dialog);
        EXPECT_NE(form, nullptr);
        if (!form)
            return int(QDialog::Rejected);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Aviso do Sistema"));
        // The text is shown as written, markup included.
        EXPECT_EQ(form->lblMensagem->text(), text);
        EXPECT_EQ(form->lblMensagem->textFormat(), Qt::PlainText);
        EXPECT_FALSE(form->btnOk->isEnabled());
        form->ckbConcordo->setChecked(true);
        form->btnOk->click();
        return form->result();
    });
    MostraMensagemConfirmar(text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(liveWidgetsNamed(QStringLiteral("frmMensagemConfirmarGenerica")), 0);
}

TEST_F(UnMsgTest, MostraMensagemConfirmarFreesTheDialogHoweverTheRunEnded)
{
    // A run that ended without the dialog closing itself (the scripted run
    // returns without touching it) leaves nothing behind either.
    ui::Script::queueDialog([](QDialog&) { return int(QDialog::Rejected); });
    MostraMensagemConfirmar(QStringLiteral("Aviso"));
    EXPECT_EQ(liveWidgetsNamed(QStringLiteral("frmMensagemConfirmarGenerica")), 0);
}

TEST_F(UnMsgTest, DefineCodigoErroKeepsTheLastCodeUntilCleared)
{
    EXPECT_EQ(shared::errorCode(), QString());
    const char* const codes[] = {"1.00", "1.22.3", "1.22.38.1", "", "1.38"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        DefineCodigoErro(QString::fromLatin1(code));
        EXPECT_EQ(shared::errorCode(), QString::fromLatin1(code));
    }
    DefineCodigoErro(QString());
    EXPECT_TRUE(shared::errorCode().isEmpty());
}

}  // namespace
