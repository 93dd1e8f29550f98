#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Imprimir Etiqueta para Embalagem Modelo 2": the packaging product
// labels of models 53, 54, 55 and 101 for the operation form's current
// line (property `iidModeloDoc`; model 101 also gets `edtCodigoProduto`,
// `edtNumeroLote`, `dtValidade`, `dtfabricacao`, `edtQtdeEtiqueta` and
// `lblInformacao`). The lot and the dates typed are stored on the line's
// product after the print.
class TfrmParrelEtiquetaEmbalagemMod2 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParrelEtiquetaEmbalagemMod2(QWidget* parent = nullptr);

    QLineEdit* edtModeloEtiqueta;
    QRadioButton* rbApenasProduto;
    QRadioButton* rbTodosProdutos;
    QLineEdit* edtCodigoProduto;
    QLineEdit* edtNumeroLote;
    QDateEdit* dtfabricacao;
    QDateEdit* dtValidade;
    QSpinBox* edtQtdeEtiqueta;
    QLabel* lblInformacao;
    QPushButton* btnConfirmar;
    QPushButton* btnFechar;

    int iidModeloDoc = 0;

    void HabilitaDadosFabricacao(bool habilitado);
    void btnConfirmarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int documento_ = 0, item_ = 0, produto_ = 0;
    QLabel* rotuloFabricacao_ = nullptr;
    QLabel* rotuloLote_ = nullptr;
};
