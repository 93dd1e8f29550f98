#pragma once

#include "printing/forms/UnLayoutComposto.h"

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace printing::forms {

// The A4 page layouts of packaging models 53 and 54 (one label a page,
// the first line of the product in the document; 54 tighter, its
// composition cut to 140 characters instead of 210) and 55 (four labels a
// page for each line, no lot nor date). The page margins are the model's
// plus 5 mm; the printer is asked for `quantidade` copies (55: a page
// holds four labels).
PartesLayout PartesEtiquetaEmbalagemA4(int modelo, int idNfComercio, int idProduto, const QString& lote,
                                       const QDate& fabricacao, int quantidade);

}  // namespace printing::forms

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
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int documento_ = 0, item_ = 0, produto_ = 0;
    QLabel* rotuloFabricacao_ = nullptr;
    QLabel* rotuloLote_ = nullptr;
};
