#pragma once

#include "shell/forms/UnParametroRelatorio.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

// "Geração de Retorno de Remessa" (main menu "Geração do Retorno da
// Remessa"): the entry that returns what is left of a remittance, product by
// product the remitted quantity minus what the sales under the same "Nosso
// Pedido" took, at the remittance's price (commercial::GeraRetornoNossoPedido,
// one unit of work).
class TfrmNFRetorno : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmNFRetorno(QWidget* parent = nullptr);

    QLabel* lblEmpresa = nullptr;
    QComboBox* lkEmpresa = nullptr;
    QLineEdit* Edit2 = nullptr;  // number
    QLineEdit* Edit1 = nullptr;  // series
    QDateEdit* DateEdit1 = nullptr;
    QComboBox* lkNatureza = nullptr;

    // "&Gerar Retorno" on exactly when the five fields are filled.
    void lkEmpresaChange();
    // The return's id; 0 when refused.
    int btnConfirmarClick();

protected:
    void FormShow() override;

private:
    bool direitoGerar_ = true;
};

namespace commercial::forms {
void installNFRetorno();
}
