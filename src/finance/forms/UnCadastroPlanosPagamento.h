#pragma once

#include "finance/UnRegrasPagamento.h"
#include "finance/forms/UnCadastroFinanceiroBase.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// "Planos de Pagamento": the plan's installments and their days (24 day
// fields, each suggested from the ones before), the first due date and
// first installment, expenses and commission advance, the default motives
// and accounts of its installments, and its publication to the sales-force
// app.
class TfrmCadastroPlanosPagamento : public TfrmCadastroFinanceiro, public finance::TelaPlanosPagamento {
    Q_OBJECT
public:
    explicit TfrmCadastroPlanosPagamento(QWidget* parent = nullptr);
    ~TfrmCadastroPlanosPagamento() override;

    QLineEdit* dbNome = nullptr;
    QLineEdit* dbParcelas = nullptr;
    std::array<QLineEdit*, 25> dbDias{};  // 1 to 24
    QLabel* lblInfoParcelas = nullptr;
    QCheckBox* ckbCalcularValor1 = nullptr;
    QLineEdit* dbPercentualValor1 = nullptr;
    QComboBox* lkMotivoRecebimento = nullptr;
    QComboBox* lkMotivoPagamento = nullptr;
    QComboBox* lkConta1 = nullptr;
    QComboBox* lkContaOutras = nullptr;
    QPushButton* btnAtualizarApp = nullptr;
    QPushButton* btnExcluirApp = nullptr;

    // The register's side of the plan rules.
    void mostraPagina(int pagina) override;
    void focaCampo(const QString& nome) override;
    void PInfoAcimade25parcela() override;

    // The number of installments: day edits past it off and at 0; a number
    // below 1 is refused there.
    void dbParcelasChange();
    void dbParcelasExit();
    // Leaving day k suggests day k+1 while that one is 0.
    void dbDiasExit(int k);
    void btnAtualizarAppClick();
    void btnExcluirAppClick();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void linhaMudou();
    void habilitaDias(int parcelas);
    void habilitaExcluirApp();
    bool salvaEdicao();
    int dia(int k) const;
    bool trocandoPagina_ = false;
};

namespace finance::forms {
void installCadastroPlanosPagamento();
}
