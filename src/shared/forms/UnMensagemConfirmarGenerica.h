#pragma once

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// The generic acknowledgement: a message that the user may leave only by
// ticking "Estou ciente destas informações." and pressing "OK". It has no
// border icons and cannot be dismissed by the window manager or with Esc.
// It frees itself once closed, so create it with new: the message routines
// show it modally with a text, the update routines reuse it as a waiting
// notice (without check box and button panel, not modal) and close it.
class TfrmMensagemConfirmarGenerica : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMensagemConfirmarGenerica(QWidget* parent = nullptr);

    QLabel* lblMensagem;
    QCheckBox* ckbConcordo;
    QFrame* Panel1;
    QPushButton* btnOk;

public slots:
    // Esc is no way out: the message must be acknowledged.
    void reject() override;

private slots:
    void ckbConcordoClick(bool marcado);
    void btnOkClick();

protected:
    void closeEvent(QCloseEvent* event) override;
};
