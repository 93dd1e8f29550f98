#pragma once

#include "finance/forms/UnCadastroFinanceiroBase.h"

class QLineEdit;
class QPushButton;

// "Formas de Pagamento": the payment forms (FIX_TP_PAGTO). The system's
// forms (negative keys) keep their description, and the toolbar offers no
// save, delete or cancel for them.
class TfrmCadastroFormasPagamento : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmCadastroFormasPagamento(QWidget* parent = nullptr);

    QLineEdit* edDescricao = nullptr;
    QPushButton* btnAtualizarApp = nullptr;
    QPushButton* btnExcluirApp = nullptr;

    void AtualizaFormaSistema();

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace finance::forms {
void installCadastroFormasPagamento();
}
