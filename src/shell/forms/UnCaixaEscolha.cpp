#include "shell/forms/UnCaixaEscolha.h"

#include "platform/ui/Messages.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextLayout>

namespace {

constexpr int kClientWidth = 450;
constexpr int kMargin = 8;
constexpr int kLineHeight = 13;
constexpr int kEditGap = 7;
constexpr int kExtraHeight = 140;
constexpr int kPanelHeight = 41;

// The memo's text with every line break as LF, so that what it shows and
// what is counted agree.
QString withPlainLineBreaks(const QString& texto)
{
    QString text = texto;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

bool isAltF4(QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    return key->key() == Qt::Key_F4 && (key->modifiers() & Qt::AltModifier);
}

// One lower-case letter a-z typed as such.
bool isLowerAsciiLetter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const QString text = static_cast<QKeyEvent*>(event)->text();
    return text.size() == 1 && text.at(0) >= QLatin1Char('a') && text.at(0) <= QLatin1Char('z');
}

}  // namespace

namespace shell {

bool isValidChoice(const QString& valor, const QString& valoresValidos)
{
    const QStringList parts = valoresValidos.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    return parts.contains(valor, Qt::CaseSensitive);
}

int choiceTextLineCount(const QString& texto, const QFont& font, int width)
{
    int lines = 0;
    for (const QString& line : withPlainLineBreaks(texto).split(QLatin1Char('\n'))) {
        QTextLayout layout(line, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        int wrapped = 0;
        layout.beginLayout();
        for (QTextLine textLine = layout.createLine(); textLine.isValid(); textLine = layout.createLine()) {
            textLine.setLineWidth(width);
            ++wrapped;
        }
        layout.endLayout();
        lines += qMax(1, wrapped);
    }
    return lines;
}

QString askChoice(const QString& pergunta, const QString& valoresValidos, int tamanhoMaximo, int largura,
                  QWidget* parent)
{
    TfrmCaixaEscolha box(parent);
    box.mmTexto->setPlainText(pergunta);
    box.edtValor->setMaxLength(tamanhoMaximo);
    if (largura > 0)
        box.edtValor->resize(largura, box.edtValor->height());
    box.ValoresValidos = valoresValidos;
    platform::ui::execDialog(box);
    return box.resultado;
}

}  // namespace shell

TfrmCaixaEscolha::TfrmCaixaEscolha(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCaixaEscolha"));
    setWindowTitle(QStringLiteral("Solicitação de confirmação"));
    // A title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    mmTexto = new QPlainTextEdit(QStringLiteral("Texto necessário"), this);
    mmTexto->setObjectName(QStringLiteral("mmTexto"));
    mmTexto->setReadOnly(true);
    mmTexto->setFrameShape(QFrame::NoFrame);
    mmTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mmTexto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mmTexto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mmTexto->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    mmTexto->document()->setDocumentMargin(0);
    mmTexto->viewport()->setAutoFillBackground(false);
    // A font whose lines fit the memo's 13 pixels per line.
    QFont memoFont = mmTexto->font();
    memoFont.setPixelSize(11);
    mmTexto->setFont(memoFont);
    mmTexto->setGeometry(kMargin, kMargin, kClientWidth - 2 * kMargin, kLineHeight);

    edtValor = new QLineEdit(this);
    edtValor->setObjectName(QStringLiteral("edtValor"));
    edtValor->setGeometry(kMargin, kMargin + kLineHeight + kEditGap, 121, 21);

    pnlBotoes = new QFrame(this);
    pnlBotoes->setObjectName(QStringLiteral("pnlBotoes"));
    pnlBotoes->setFrameShape(QFrame::StyledPanel);

    btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), pnlBotoes);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    // Enter is the edit's; the button never acts as the dialog's default.
    btnConfirmar->setAutoDefault(false);
    btnConfirmar->setGeometry((kClientWidth - 75) / 2, 8, 75, 25);

    for (QObject* watched : {static_cast<QObject*>(this), static_cast<QObject*>(mmTexto),
                             static_cast<QObject*>(mmTexto->viewport()), static_cast<QObject*>(edtValor),
                             static_cast<QObject*>(btnConfirmar)})
        watched->installEventFilter(this);

    connect(edtValor, &QLineEdit::returnPressed, this, &TfrmCaixaEscolha::btnConfirmarClick);
    connect(btnConfirmar, &QPushButton::clicked, this, &TfrmCaixaEscolha::btnConfirmarClick);

    fitToQuestion();
    edtValor->setFocus();
}

void TfrmCaixaEscolha::fitToQuestion()
{
    const QString text = mmTexto->toPlainText();
    const QString plain = withPlainLineBreaks(text);
    if (plain != text)
        mmTexto->setPlainText(plain);

    // A little less than the memo's width, for the caret the memo keeps
    // beside its text.
    const int memoWidth = kClientWidth - 2 * kMargin;
    const int memoHeight = shell::choiceTextLineCount(plain, mmTexto->font(), memoWidth - 2) * kLineHeight;
    mmTexto->setGeometry(kMargin, kMargin, memoWidth, memoHeight);
    edtValor->move(kMargin, mmTexto->geometry().bottom() + 1 + kEditGap);

    const int height = memoHeight + kExtraHeight;
    setFixedSize(kClientWidth, height);
    pnlBotoes->setGeometry(0, height - kPanelHeight, kClientWidth, kPanelHeight);
}

void TfrmCaixaEscolha::btnConfirmarClick()
{
    const QString valor = edtValor->text();
    if (shell::isValidChoice(valor, ValoresValidos)) {
        resultado = valor;
        accept();
        return;
    }
    platform::ui::messageBox(QStringLiteral("O valor digitado não é valido!"), platform::ui::Icon::Warning,
                             platform::ui::Ok, platform::ui::defaultTitle());
    edtValor->setFocus();
    edtValor->selectAll();
}

void TfrmCaixaEscolha::reject() {}

bool TfrmCaixaEscolha::eventFilter(QObject* watched, QEvent* event)
{
    if (isAltF4(event)) {
        event->accept();
        return true;
    }
    if (watched == edtValor && isLowerAsciiLetter(event)) {
        // Letters go in upper case, as typed.
        auto* key = static_cast<QKeyEvent*>(event);
        QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), key->text().toUpper(),
                        key->isAutoRepeat(), ushort(key->count()));
        QCoreApplication::sendEvent(edtValor, &upper);
        return true;
    }
    if ((watched == mmTexto || watched == mmTexto->viewport()) && event->type() == QEvent::FocusIn) {
        // The question never keeps the focus: it passes on to the answer.
        edtValor->setFocus();
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmCaixaEscolha::closeEvent(QCloseEvent* event)
{
    // A close asked by the window manager (Alt+F4) is refused; closing from
    // code goes through (QDialog's own handler would route it to reject).
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}

void TfrmCaixaEscolha::showEvent(QShowEvent* event)
{
    fitToQuestion();
    QDialog::showEvent(event);
}
