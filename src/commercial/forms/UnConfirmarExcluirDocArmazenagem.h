#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// The confirmation of "Excluir Doc Armazenagem": "Excluir" is enabled only
// while "Estou ciente destas informações." is ticked, and sets the opener's
// confirmado() before closing; "Sair", Esc and the frame's close button
// leave it false.
class TfrmConfirmarExcluirDocArmazenagem : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConfirmarExcluirDocArmazenagem(QWidget* parent = nullptr);
    bool confirmado() const { return confirmado_; }
    QCheckBox* ckbConcordo = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnSair = nullptr;

private:
    bool confirmado_ = false;
};

// "DOCUMENTO PENDENTE": closing the operation form on a document still
// open, calculated or being edited. "Estou ciente e resolverei em breve" is
// enabled only while both boxes are ticked; only it answers that the form
// may close (`ConfirmouSairDocumentoPendente`).
class TfrmMensagemConfirmarSairOperacaoComercial : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMensagemConfirmarSairOperacaoComercial(QWidget* parent = nullptr);
    bool ConfirmouSairDocumentoPendente = false;
    QCheckBox* ckbConcordo = nullptr;
    QCheckBox* ckbComprometo = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancelar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

namespace commercial::forms {
// Registers the dialog by its class name.
void installConfirmarExcluirDocArmazenagem();
}  // namespace commercial::forms
