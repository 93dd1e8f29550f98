#pragma once

#include "shell/forms/UnParametroProcessamento.h"
#include "stock/UnAtualizaEstoqueProdutos.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QRadioButton;

// "Atualiza Estoque dos Produtos": checks and repairs the stored stock of
// the products, option by option.
class TfrmAtualizaEstoqueProdutos2 : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmAtualizaEstoqueProdutos2(QWidget* parent = nullptr);

    QComboBox* lkProduto = nullptr;
    QLabel* lblFabricante = nullptr;
    QComboBox* lkFabricante = nullptr;
    QComboBox* lkTipoProduto = nullptr;
    QComboBox* lkGrupoProduto = nullptr;
    QComboBox* lkAplicacao = nullptr;
    QRadioButton* rbOpcao[5] = {};
    QLabel* lblAguarde = nullptr;
    QLabel* lblFase = nullptr;
    QProgressBar* pbProgresso = nullptr;
    QLabel* lblTempoTotal = nullptr;

    stock::SelecaoAtualizaEstoque selecao() const;
    void btnConfirmarClick();

protected:
    void FormShow() override;

private:
    void mostraProgresso(bool visivel);
};
