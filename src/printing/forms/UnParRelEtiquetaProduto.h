#pragma once

#include "printing/UnEtiquetaProduto.h"
#include "printing/forms/UnLayoutComposto.h"
#include "shell/forms/Aberturas.h"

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
// and from the product register and the control panel on a product. The
// product is chosen by name (Lk_Produtos), internal code (Lk_CDInterno) or
// maker's code (Lk_CDFabricante): three views of one key.
class TfrmParRelEtiquetaProduto : public QWidget, public shell::AbertaNoProduto, public shell::AbertaPeloPainel {
    Q_OBJECT
public:
    explicit TfrmParRelEtiquetaProduto(QWidget* parent = nullptr);

    // The product chosen (once the screen is shown), the focus on the count.
    void abreNoProduto(int idProduto) override;
    void recebeEscolhaPainel(const shell::EscolhaPainel& escolha) override;

    QComboBox* lkEtiquetas;
    QComboBox* RxDBLookupCombo1;  // printer family of the matrix model
    QSpinBox* SpinEdt_QtdeEtiqueta;
    QSpinBox* SpinEdt_EtiquetaSaltar;
    QComboBox* Lk_Produtos;       // the product by its name
    QLineEdit* Lk_CDInterno;      // the product by its internal code
    QComboBox* Lk_CDFabricante;   // the product by its maker's code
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
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void fecha();

private:
    int idProduto_ = 0;
    int produtoPedido_ = 0;  // asked for before the screen was shown
    void abreListasProduto();
    // The models and the price kinds, the current choice kept.
    void abreModelosEPrecos();
    // Each time the screen comes back to the front its lists are read
    // again: what another screen or workstation registered meanwhile is
    // offered.
    void conectaAtivacao();
    bool conectada_ = false;
    bool ativa_ = false;
    bool recusada_ = false;  // the user's group may not use the screen
    void lkEtiquetasChange();
};
