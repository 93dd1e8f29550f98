#pragma once

#include "reports/UnRelContasCorrentes.h"
#include "shell/forms/UnParametroRelatorio.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::ui {
class ReportPreview;
}

// "Relatório de Extrato de Contas Correntes": one account's movements by
// statement date, with the day's debits, credits, available and statement
// balances, previewed or written as a workbook.
class TfrmParRelExtratoContaCorrente : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelExtratoContaCorrente(QWidget* parent = nullptr);

    QComboBox* LK_Conta = nullptr;
    QDateEdit* DTedt_DTInicial = nullptr;
    QDateEdit* DTedt_DtFinal = nullptr;
    QCheckBox* ckbImprimirMotivo = nullptr;
    QLineEdit* MaskEdit1 = nullptr;
    QPushButton* btnGerarPlanilha = nullptr;

    // The preview; null when refused or without movements.
    platform::ui::ReportPreview* btnConfirmarClick();
    // Writes the workbook and opens it; the path written (empty when
    // refused or without movements).
    QString btnGerarPlanilhaClick();

protected:
    void FormShow() override;

private:
    bool ValidaConta();
};

// "Relatório de Movimentos de Conta Corrente": one account's movements by
// movement date with each day's debits, credits and balances.
class TfrmParRelMovimentoContaCorrente : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelMovimentoContaCorrente(QWidget* parent = nullptr);

    QComboBox* LK_Conta = nullptr;
    QDateEdit* DTedit_Dt_inicial = nullptr;
    QDateEdit* DTedit_Dt_Final = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* rdb_Movimento = nullptr;
    QRadioButton* rdb_Pagador_Favorecido = nullptr;
    QLineEdit* MaskEdit1 = nullptr;

    platform::ui::ReportPreview* btnConfirmarClick();

protected:
    void FormShow() override;
};

// "Relatório de Saldo das Contas Correntes": every account's available,
// future and statement balances at a reference date.
class TfrmParRelSaldoContaCorrentes : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelSaldoContaCorrentes(QWidget* parent = nullptr);

    QDateEdit* edtDtReferencia = nullptr;
    QLineEdit* edtNmRelatorio = nullptr;

    platform::ui::ReportPreview* btnConfirmarClick();

protected:
    void FormShow() override;
};

// "Relatório de Movimentos por Motivo": one account's movements of one
// motive in a period, with their count and total.
class TfrmParRelMovCC_P_Motivo : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelMovCC_P_Motivo(QWidget* parent = nullptr);

    QComboBox* RxDbLkpContaCorrente = nullptr;
    QComboBox* RxDBLookupCombo2 = nullptr;
    QDateEdit* DateEdit1 = nullptr;
    QDateEdit* DateEdit2 = nullptr;
    QLineEdit* EdtNmRelatorio = nullptr;

    platform::ui::ReportPreview* btnConfirmarClick();
    // The report is named after the chosen motive.
    void RxDBLookupCombo2Change();

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace reports::forms {
void installRelContasCorrentes();
}
