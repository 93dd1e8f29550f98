#pragma once

#include "printing/UnRelProdutosFabricante.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace platform::report {
class MemoryRowSource;
}

// The layout of "Relatório de Produtos por Fabricante": a framed header
// per manufacturer, type and group, two lines per product with up to two
// chosen prices.
class TfrmRelatorioProdutos : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    // tipoPreco1/2: the price kinds chosen, 0 for none; `fabricante` the
    // caption of the manufacturer category.
    TfrmRelatorioProdutos(const std::vector<printing::produtosfabricante::ProdutoFabricante>& produtos,
                          const QString& titulo, const QString& fabricante, int tipoPreco1, int tipoPreco2,
                          const QString& mascaraValor, QWidget* parent = nullptr);
    ~TfrmRelatorioProdutos() override;

    // The price headings (QRLabel7, QRLabel5) and values (QRLabel10, QRLabel11).
    platform::report::Element* QRLabel7 = nullptr;
    platform::report::Element* QRLabel5 = nullptr;
    platform::report::Element* QRLabel10 = nullptr;
    platform::report::Element* QRLabel11 = nullptr;

    // The first price column's left edge (476 pixels) and the second's.
    static constexpr int kXPreco1 = 1260;
    static constexpr int kXPreco2 = 1580;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

// "Relatório de Produtos por Fabricante".
class TfrmParRelProdutos : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelProdutos(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* MaskEdit1 = nullptr;
    QComboBox* lkFabricante = nullptr;
    QComboBox* lkTipoProduto = nullptr;
    QComboBox* lkGrupoProduto = nullptr;
    QComboBox* lkPreco1 = nullptr;
    QComboBox* lkPreco2 = nullptr;
    QRadioButton* rbNome = nullptr;
    QRadioButton* rbCodigo = nullptr;
    QCheckBox* ckProduto = nullptr;

    // The layout previewed; null when there was nothing to show.
    TfrmRelatorioProdutos* BitBtn1Click();

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace printing::forms {
void installRelProdutosFabricante();
}
