#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Imprimir Etiqueta para Embalagem": the default packaging label of the
// operation form's current line on the printer of the operation type's
// packaging model.
class TfrmParrelEtiquetaEmbalagem : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParrelEtiquetaEmbalagem(QWidget* parent = nullptr);

    QLineEdit* edtQuantidade;
    QLineEdit* mskReferencia;
    QLineEdit* mskCor;
    QLineEdit* mskVolume;
    QCheckBox* chkFragil;
    QSpinBox* mskQuantidade;
    QPushButton* btnConfirmar;
    QPushButton* btnFechar;

    void btnConfirmarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int documento_ = 0;
};
