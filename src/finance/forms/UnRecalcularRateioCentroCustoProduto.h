#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QDateEdit;
class QLabel;
class QProgressBar;

// "Recalcular Rateio do Centro de Custo dos Produtos": the issue period;
// the run is finance's (UnRateioCentroCustoProduto).
class TfrmRecalcularRateioCentroCustoProduto : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmRecalcularRateioCentroCustoProduto(QWidget* parent = nullptr);

    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;

    void btnConfirmarClick();

protected:
    void FormShow() override;
};

namespace finance::forms {
void installRecalcularRateioCentroCustoProduto();
}
