#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QToolButton;

// "Excluir Produtos Duplicados": every use of one product moves to another
// and the first is deleted.
class TfrmProdutosDuplicados : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmProdutosDuplicados(QWidget* parent = nullptr);

    QComboBox* lkProdutoAntigo = nullptr;  // "Excluir Produto"
    QComboBox* lkProdutoNovo = nullptr;    // "Substituir pelo Produto"
    QToolButton* btnPesquisaProdutoAntigo = nullptr;
    QToolButton* btnPesquisaProdutoNovo = nullptr;
    QLabel* lblExecutando = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    void btnConfirmarClick();
    // Both lists read again, the choices kept where the product still exists.
    void AbreListas();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void lkProdutoAntigoChange();
    void pesquisa(QComboBox* lista);
};
