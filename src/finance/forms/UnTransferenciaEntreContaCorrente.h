#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// "Transferência entre Contas": an amount moved from one own account to
// another as a settled payable and a settled receivable pointing at each
// other, in one unit of work (finance's UnTransferencia). A refusal or a
// failure leaves the dialog open with what was typed.
class TfrmTransferenciaEntreContaCorrente : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmTransferenciaEntreContaCorrente(QWidget* parent = nullptr);

    QComboBox *lkContaCorrenteOrigem = nullptr, *lkContaCorrenteDestino = nullptr, *lkMotivoTransferencia = nullptr,
              *lkFormaPagto = nullptr;
    QLineEdit *ceValorTransferido = nullptr, *dtTransferencia = nullptr, *edtDocumento = nullptr, *edtHistorico = nullptr,
              *edtNumCheque = nullptr;
    QPlainTextEdit* memAnotacoes = nullptr;

    void lkMotivoTransferenciaChange();
    void btnConfirmarClick();

protected:
    void FormShow() override;
};

namespace finance::forms {
void installTransferenciaEntreContaCorrente();
}
