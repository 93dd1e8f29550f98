#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QLabel;
class QProgressBar;

// "Excluir Centros de Custo Duplicados": moves every reference of one cost
// centre to another and deletes the first, in one unit of work.
class TfrmExcluirCentroCustoDuplicado : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmExcluirCentroCustoDuplicado(QWidget* parent = nullptr);

    QComboBox* lkCentroCustoExcluido = nullptr;
    QComboBox* lkCentroCustoNovo = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label3 = nullptr;          // "Aguarde"
    QLabel* lblAtualizacao = nullptr;  // the step
    int it_iCentroCustoExcluido = 0;
    int it_iCentroCustoNovo = 0;

    void btnConfirmarClick();
    // Both lists read again.
    void AbreListas();

protected:
    void FormActivate() override;

private:
    void ValidaCentrosCusto();
    void SubstituiCentroCusto();
};

// "Atualizar o Vendedor dos Clientes": gives clients without a salesman the
// salesman of their latest operation.
class TfrmParAtualizarVendedorCliente : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmParAtualizarVendedorCliente(QWidget* parent = nullptr);

    QLabel* lblObservacao = nullptr;
    void btnConfirmarClick();
};
