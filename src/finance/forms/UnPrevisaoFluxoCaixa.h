#pragma once

#include "finance/forms/UnCadastroFinanceiroBase.h"
#include "shell/forms/UnParametroProcessamento.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QRadioButton;
class QSpinBox;

// The screens of the cash-flow forecast: the scheduled expenses and their
// generation, the billing terms and their calculation, the forecast
// receipts' generation.

// "Despesas Programadas": the schedules (tab_despesa_prog).
class TfrmDespesasProgramadas : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmDespesasProgramadas(QWidget* parent = nullptr);

    QComboBox* RxDBLookupCombo1 = nullptr;
    QComboBox* RxDBLookupCombo2 = nullptr;
    QLineEdit* DBEdit1 = nullptr;
    QComboBox* DBRadioGroup1 = nullptr;
    QLineEdit* DBEdit2 = nullptr;
    QLineEdit* DBEdit5 = nullptr;
    QComboBox* lkTipoProgramacao = nullptr;
    QCheckBox* DBCheckBox1 = nullptr;
    QCheckBox* DBCheckBox2 = nullptr;
    QComboBox* lkDiaSemana = nullptr;
    QLineEdit* DBEdit3 = nullptr;
    QLineEdit* DBEdit4 = nullptr;
    QLineEdit* DBDateEdit1 = nullptr;
    QLineEdit* DBDateEdit2 = nullptr;
    QCheckBox* DBCheckBox3 = nullptr;

    // The programme's fields enabled by the kind chosen.
    void dsPadraoDataChange();
    // "Valor" or "Percentual" editable by the method.
    void AjustaCamposMetodo();

protected:
    void FormShow() override;
    void FormActivate() override;
};

// Company, period and the gauge of the three runs.
class TfrmProcessamentoPrevisao : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    QComboBox* lkEmpresa = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QLabel* lblA = nullptr;

    virtual void btnConfirmarClick() = 0;

    // The empty choice of the company: every own company.
    QString textoTodas = QStringLiteral("<Todas>");

protected:
    TfrmProcessamentoPrevisao(QWidget* parent, const char* nome, const QString& titulo, const QString& rotuloPeriodo,
                              const QString& aguarde, const QString& botao);
    void FormShow() override;
    void FormActivate() override;
    // The rows of parameters under company and period.
    class QFormLayout* form = nullptr;
    // Shows the note and the gauge while the body runs.
    void comAguarde(const std::function<void(const std::function<void(int, int)>&)>& corpo);
};

// "Geração das Despesas Previstas".
class TfrmGerarDespesasProgramadas : public TfrmProcessamentoPrevisao {
    Q_OBJECT
public:
    explicit TfrmGerarDespesasProgramadas(QWidget* parent = nullptr);
    void btnConfirmarClick() override;
};

// "Calcular Prazos de Faturamento".
class TfrmCalcularPrazoFaturamento : public TfrmProcessamentoPrevisao {
    Q_OBJECT
public:
    explicit TfrmCalcularPrazoFaturamento(QWidget* parent = nullptr);
    void btnConfirmarClick() override;
};

// "Geração das Receitas Previstas".
class TfrmGerarReceitasPrevistas : public TfrmProcessamentoPrevisao {
    Q_OBJECT
public:
    explicit TfrmGerarReceitasPrevistas(QWidget* parent = nullptr);
    QComboBox* lkMotivoMovimento = nullptr;
    QSpinBox* mskFloating = nullptr;
    void btnConfirmarClick() override;

protected:
    void FormActivate() override;
};

// "Prazos de Faturamento": the terms of the last calculation, editable.
class TfrmConsultarPrazoFaturamento : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmConsultarPrazoFaturamento(QWidget* parent = nullptr);

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace finance::forms {
void installPrevisaoFluxoCaixa();
}
