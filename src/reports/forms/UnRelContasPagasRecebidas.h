#pragma once

#include "reports/UnRelContasPagasRecebidas.h"
#include "reports/forms/UnRelContasPagarReceber.h"

class QCheckBox;

// "Relatório de Contas Pagas" and "Relatório de Contas Recebidas": the
// documents settled in a period, with the second line of due date and
// values, the totals and the average delay; the paid report is followed
// by its summary by motive.
class TfrmParRelContasPagasBase : public TfrmParRelFinanceiro {
    Q_OBJECT
public:
    QCheckBox* ckbValores = nullptr;
    QCheckBox* chkHistorico = nullptr;
    QCheckBox* chkMotivo = nullptr;
    QCheckBox* chkInformacoesComplementares = nullptr;

    reports::OpcoesContasPagas opcoes() const;
    // Builds and previews the run; null when it has no document.
    platform::ui::ReportPreview* BitBtn1Click();

protected:
    TfrmParRelContasPagasBase(bool recebidas, QWidget* parent);
    void FormShow() override;
    bool recebidas_;
    // The received dialog's own controls (null in the paid one).
    QLabel* Label8 = nullptr;
    TRelLookup* lkVendedorBase = nullptr;
    QCheckBox* ckbCobrancaBase = nullptr;
    QCheckBox* ckbSituacaoCobrancaBase = nullptr;
};

class TfrmParRelContasPagas : public TfrmParRelContasPagasBase {
    Q_OBJECT
public:
    explicit TfrmParRelContasPagas(QWidget* parent = nullptr);
};

class TfrmParRelContasRecebidas : public TfrmParRelContasPagasBase {
    Q_OBJECT
public:
    explicit TfrmParRelContasRecebidas(QWidget* parent = nullptr);
    TRelLookup* lkVendedor = nullptr;
    QCheckBox* ckbCobranca = nullptr;
    QCheckBox* ckbSituacaoCobranca = nullptr;
};

// "Relatório de Livro Caixa": the payments and receipts settled in the
// period with the opening balance on the first page, the optional day
// footers, the final balance and the summary by payment form.
class TfrmParRelMovFinanceiro : public TfrmParRelFinanceiro {
    Q_OBJECT
public:
    explicit TfrmParRelMovFinanceiro(QWidget* parent = nullptr);
    QCheckBox* CheckBox1 = nullptr;  // day footers
    QCheckBox* chkHistorico = nullptr;
    QCheckBox* chkMotivo = nullptr;
    QCheckBox* chkInformacoes = nullptr;

    platform::ui::ReportPreview* BitBtn1Click();

protected:
    void FormShow() override;
};

namespace reports::forms {
void installRelContasPagasRecebidas();
}
