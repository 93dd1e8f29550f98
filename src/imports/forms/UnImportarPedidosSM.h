#pragma once

#include "imports/UnImportarPedidosSM.h"
#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class TfraArquivoImportacao;

// "Importar Pedidos da Soft Marketing": the company, operation type, seller
// and user the orders enter under (remembered), the order sheet's CSV file
// and "&Processar"; the rules are imports/UnImportarPedidosSM's.
class TfrmImportarPedidosSM : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmImportarPedidosSM(QWidget* parent = nullptr);

    QComboBox* lkNossaEmpresa = nullptr;
    QComboBox* lkNaturezaOperacao = nullptr;
    QComboBox* lkVendedor = nullptr;
    QComboBox* lkUsuario = nullptr;
    TfraArquivoImportacao* feArquivo = nullptr;

    imports::OpcoesPedidosSM opcoes() const;
    void btnConfirmarClick();
    const imports::ResultadoPedidosSM& ultimoResultado() const { return resultado_; }

protected:
    void FormShow() override;

private:
    imports::ResultadoPedidosSM resultado_;
};
