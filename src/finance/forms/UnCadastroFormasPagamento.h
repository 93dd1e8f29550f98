#pragma once

#include "finance/forms/UnCadastroFinanceiroBase.h"

class QLineEdit;
class QPushButton;

// "Formas de Pagamento": the payment forms (FIX_TP_PAGTO). The system's
// forms (negative keys) keep their description, and the toolbar offers no
// save, delete or cancel for them. "Atualizar no APP" and "Excluir no APP"
// publish the form to the sales-force app (finance::AtualizaFormaPagamentoApp).
class TfrmCadastroFormasPagamento : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmCadastroFormasPagamento(QWidget* parent = nullptr);

    QLineEdit* edDescricao = nullptr;
    QPushButton* btnAtualizarApp = nullptr;
    QPushButton* btnExcluirApp = nullptr;

    void AtualizaFormaSistema();
    // "Atualizar no APP" and "Excluir no APP": the row saved first, the
    // outcome shown after the call.
    void btnAtualizarAppClick();
    void btnExcluirAppClick();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void habilitaExcluirApp();
    bool salvaEdicao();
    void acaoApp(void (*acao)(int));
};

namespace finance::forms {
void installCadastroFormasPagamento();
}
