#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;

// "Imprimir Etiqueta dos Produtos": the 40 x 40 or 50 x 50 mm bar-code
// labels of a commercial document's items on the Zebra printer of LPT1.
// The operation form opens it without waiting, with the document's id in
// the property `idDocumentoEtiqueta`; the selected item is the operation
// form's current line at the confirmation.
class TfrmParImprimirEtiquetaProduto : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParImprimirEtiquetaProduto(QWidget* parent = nullptr);

    QComboBox* cboEtiqueta;
    QRadioButton* rbProdutoSelecionado;
    QRadioButton* rbProdutoTodos;
    QPushButton* btnConfirmar;
    QPushButton* btnFechar;

    void btnConfirmarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
