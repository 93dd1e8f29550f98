#pragma once

#include <QDialog>
#include <QString>

class QFont;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace shell {

// True when `valor` equals, character for character, one of the
// ";"-separated parts of `valoresValidos`; empty parts count, so "S;N;"
// allows the empty answer.
bool isValidChoice(const QString& valor, const QString& valoresValidos);

// Lines the choice box's memo needs for `texto` at `width` pixels in `font`:
// each line of the text (CR LF, CR or LF end one) takes at least one, a
// line wider than the memo as many as its word wrap makes.
int choiceTextLineCount(const QString& texto, const QFont& font, int width);

}  // namespace shell

// The choice box: shows a question and accepts only one of a list of
// answers typed into a one-line edit. The caller creates it, puts the
// question into mmTexto, limits edtValor's length and width as needed, sets
// ValoresValidos ("S;N"), shows it modally, reads resultado and frees it.
// The box can be left only with an allowed answer: it has no close button,
// and Alt+F4, Esc and the window manager's close are refused.
class TfrmCaixaEscolha : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCaixaEscolha(QWidget* parent = nullptr);

    QPlainTextEdit* mmTexto;
    QLineEdit* edtValor;
    QFrame* pnlBotoes;
    QPushButton* btnConfirmar;

    // The allowed answers, separated by ";".
    QString ValoresValidos;
    // The accepted answer; empty until one is accepted.
    QString resultado;

    // Sizes the box to the question: the memo gets 13 pixels per line, the
    // edit sits 7 pixels below it and the box is 140 pixels taller than the
    // memo. Runs on show.
    void fitToQuestion();

public slots:
    void btnConfirmarClick();
    // Esc is no way out: only an allowed answer closes the box.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

namespace shell {

// Runs the choice box modally with `pergunta`; `tamanhoMaximo` limits the
// answer's length and `largura` (when positive) sets the edit's width.
// Returns the accepted answer.
QString askChoice(const QString& pergunta, const QString& valoresValidos, int tamanhoMaximo = 32767,
                  int largura = 0, QWidget* parent = nullptr);

}  // namespace shell
