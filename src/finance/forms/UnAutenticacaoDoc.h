#pragma once

#include <QDialog>

class QPushButton;

// "Autenticação de Documento": asks whether the authentication line of the
// current document is to be printed, reminding which port takes it.
// Confirmar sets ItImpressaoAutenticao and closes; Cancelar clears it.
class TfrmAutenticacaoDoc : public QDialog {
    Q_OBJECT
public:
    TfrmAutenticacaoDoc(const QString& porta, QWidget* parent = nullptr);

    bool ItImpressaoAutenticao = false;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnCancelar = nullptr;
};
