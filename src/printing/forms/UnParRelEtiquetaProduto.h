#pragma once

#include "printing/UnEtiquetaProduto.h"
#include "printing/forms/UnLayoutComposto.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace printing::forms {

// The label sheets of one product: layout 1 (A4, models -212 and -213) or
// layout 2 (210 x 305 mm, models -214 and -215), three labels a row;
// layout 3 (-218, A4, two a row with the product photo); the shelf cards
// (-219, two an A4 page with the photo and a ruled movement grid). The
// first `saltar` positions are left blank. `empresaParametros` is the
// company of layout 2 (the parameters' name).
PartesLayout PartesEtiquetaProdutoFolha(int modelo, const DadosEtiquetaProduto& d, int quantidade, int saltar,
                                        const QString& empresaParametros);

}  // namespace printing::forms

// "Etiqueta de Produto": labels of one product by the chosen model, on
// label sheets, a matrix printer or a thermal printer. Opened from the menu
// and from the product register (property `itIdProduto`).
class TfrmParRelEtiquetaProduto : public QWidget {
    Q_OBJECT
public:
    explicit TfrmParRelEtiquetaProduto(QWidget* parent = nullptr);

    QComboBox* lkEtiquetas;
    QComboBox* RxDBLookupCombo1;  // printer family of the matrix model
    QSpinBox* SpinEdt_QtdeEtiqueta;
    QSpinBox* SpinEdt_EtiquetaSaltar;
    QLineEdit* Lk_CDInterno;      // the product by its internal code
    QLineEdit* edtNomeProduto;    // the product's name, shown
    QLineEdit* mskEmpresa;
    QPlainTextEdit* Memo1;
    QLineEdit* mskCodigoProduto;
    QLineEdit* mskQuantidade;
    QLineEdit* mskCor;
    QLineEdit* mskData;
    QLineEdit* mskLocal;
    QLineEdit* mskLote;
    QComboBox* lkPreco;
    QLineEdit* mskPreco;
    QPushButton* btnConfirmar;  // "&Imprimir"
    QPushButton* btnFechar;

    void escolheProduto(int idProduto);
    void btnConfirmarClick();
    printing::DadosEtiquetaProduto dados() const;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void fecha();

private:
    int idProduto_ = 0;
    bool recusada_ = false;  // the user's group may not use the screen
    void lkEtiquetasChange();
};
