#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "Capturar Pedido da Loja Virtual": the order number, "&Capturar Pedido"
// (integrations::CapturaPedidoLoja) and "Consultar Pedido", which opens the
// captured operation in the operation form.
class TfrmCapturarPedidoLojaVirtual : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmCapturarPedidoLojaVirtual(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* mskNomeArquivo = nullptr;
    QPushButton* btnConsultarPedido = nullptr;

    void btnConfirmarClick();
    void btnConsultarPedidoClick();
};

namespace integrations::forms {
void installIntegrationsForms();
}
