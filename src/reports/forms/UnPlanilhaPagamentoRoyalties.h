#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QLabel;

// "Planilha de Pagamento de Royalties": one workbook per owner and product
// for a period and a dollar rate, in "Excel/Pagto de Royalties", the folder
// opened at the end.
class TfrmPlanilhaPagamentoRoyalties : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmPlanilhaPagamentoRoyalties(QWidget* parent = nullptr);

    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* lkProprietario = nullptr;
    QComboBox* lkProduto = nullptr;
    QLineEdit* ceCotacao = nullptr;

    void btnConfirmarClick();
    // False (the user told, the focus on the rate) when the rate is 0.
    bool ValidaCotacao();

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace reports::forms {
void installPlanilhaPagamentoRoyalties();
}
