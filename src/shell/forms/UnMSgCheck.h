#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// True after the acknowledgement box was left with OK; false after
// Cancelar, after any other way out and whenever the box is shown. The
// confirmation of leaving a commercial operation writes it too.
extern bool bMsgCheckConfirmado;

// The acknowledgement box: an important notice that the user must
// acknowledge explicitly, OK staying disabled until "Estou ciente das
// informações acima" is ticked. The caller sets the text with
// PCTextodeInformacao (and may change the caption, the check box's caption
// and width, and show btCancelar), shows it with ShowModal and reads
// bMsgCheckConfirmado.
class TfrmMsgCheck : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMsgCheck(QWidget* parent = nullptr);

    QLabel* lbl_inform;
    QCheckBox* cbxCondicao;
    QPushButton* btOk;
    QPushButton* btCancelar;

    // Sets the notice's text.
    void PCTextodeInformacao(const QString& texto);
    // Shows the box modally (through the dialog gate, so tests can drive it).
    int ShowModal();

public slots:
    void cbxCondicaoClick();
    void btOkClick();
    void btCancelarClick();

protected:
    void showEvent(QShowEvent* event) override;
};

namespace shell {

// Shows the acknowledgement box with `texto` and answers whether the user
// acknowledged it with OK.
bool confirmaCiencia(const QString& texto, QWidget* parent = nullptr);

}  // namespace shell
