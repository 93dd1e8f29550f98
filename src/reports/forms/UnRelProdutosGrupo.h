#pragma once

#include "reports/UnRelProdutosGrupo.h"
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

// The layout of "Relatório de Produtos por Grupo": a framed header per
// group and one line per product with up to two chosen prices.
class TfrmRelatorioProdutosGrupo : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    // tipoPreco1/2: the price types chosen, 0 for none.
    TfrmRelatorioProdutosGrupo(const std::vector<reports::produtosgrupo::ProdutoGrupo>& produtos, const QString& titulo,
                               int tipoPreco1, int tipoPreco2, const QString& mascaraValor, QWidget* parent = nullptr);
    ~TfrmRelatorioProdutosGrupo() override;

    // The price columns' captions (QRLabel7, QRLabel5) and values
    // (QRLabel10, QRLabel11).
    platform::report::Element* QRLabel7 = nullptr;
    platform::report::Element* QRLabel5 = nullptr;
    platform::report::Element* QRLabel10 = nullptr;
    platform::report::Element* QRLabel11 = nullptr;

    // The column of the first price and of the second.
    static constexpr int kXPreco1 = 1260;
    static constexpr int kXPreco2 = 1590;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

// "Relatório de Produtos por Grupo".
class TfrmParRelProdutosGrupo : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelProdutosGrupo(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* lkFabricante = nullptr;
    QComboBox* lkTipoProduto = nullptr;
    QComboBox* lkGrupoProduto = nullptr;
    QCheckBox* ckProduto = nullptr;
    QRadioButton* rbNome = nullptr;
    QRadioButton* rbCodigo = nullptr;
    QComboBox* lkPreco1 = nullptr;
    QComboBox* lkPreco2 = nullptr;
    QLineEdit* MaskEdit1 = nullptr;

    // The layout previewed; null when there was nothing to show.
    TfrmRelatorioProdutosGrupo* BitBtn1Click();

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace reports::forms {
void installRelProdutosGrupo();
}
