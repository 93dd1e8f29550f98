#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;

// "Gerar Lançamentos de Comissão": posts the commissions of the printed
// operations and of the commission settlements of a period, for one own
// company or all of them.
class TfrmGerarLancamentoComissao : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmGerarLancamentoComissao(QWidget* parent = nullptr);

    QComboBox* lkEmpresa = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;

    void btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace finance::forms {
void installGerarLancamentoComissao();
}
