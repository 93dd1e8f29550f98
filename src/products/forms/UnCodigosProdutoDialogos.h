#pragma once

#include "products/UnCodigosProduto.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "Gerar Código com Prefixo": the highest code with the typed prefix
// stepped on (or the next number of the sequence without a prefix), handed
// to the opener's `entrega` (also when empty), then the dialog closes.
class TfrmGerarCodigoProduto : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGerarCodigoProduto(QWidget* parent = nullptr);

    products::OrigemCodigo iOpcaoCodigo = products::OrigemCodigo::Produto;
    std::function<void(const QString&)> entrega;

    QLineEdit* mskPrefixo = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnFechar = nullptr;

    void btnConfirmarClick();
};

// "Aguarde ...": fills an empty code table once, on its first showing, and
// closes itself, also after an error.
class TfrmAtualizaCodigoProduto : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAtualizaCodigoProduto(QWidget* parent = nullptr);

    QLabel* lblLegenda = nullptr;
    QLabel* lblStatus = nullptr;
    QProgressBar* Gauge = nullptr;

    void executa();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool executado_ = false;
};

// "Parâmetros para duplicar o produto": the new codes and name of a copy of
// the product current in dmProdutos->IBQ_Produto. After the copy the
// product dataset holds the new product alone, in edit, and
// `produtoDuplicado` tells the register.
class TfrmParametroDuplicarProduto : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParametroDuplicarProduto(QWidget* parent = nullptr);

    QLineEdit* edtCdProduto = nullptr;
    QLineEdit* edtCd_Produto_Fab = nullptr;
    QLineEdit* edtNm_Produto = nullptr;
    QPushButton* btnGerarCodigo = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* Fechar = nullptr;

    void BitBtn1Click();

signals:
    void produtoDuplicado(int idProduto);

private:
    int idOrigem_ = 0;
};
