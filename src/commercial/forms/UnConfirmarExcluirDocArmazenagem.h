#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// The confirmation of "Excluir Doc Armazenagem": "Excluir" is enabled only
// once "Estou ciente destas informações." is ticked, and sets the opener's
// `bContinuarExcluirDocArmazenagem` (the property of the operation form
// handed as "frmNFComercio") before closing.
class TfrmConfirmarExcluirDocArmazenagem : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QObject* frmNFComercio MEMBER frmNFComercio)
public:
    explicit TfrmConfirmarExcluirDocArmazenagem(QWidget* parent = nullptr);
    QObject* frmNFComercio = nullptr;
    QCheckBox* ckCiente = nullptr;
    QPushButton* btnExcluir = nullptr;
};

namespace commercial::forms {
// Registers the dialog by its class name.
void installConfirmarExcluirDocArmazenagem();
}  // namespace commercial::forms
