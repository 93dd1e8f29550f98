#pragma once

#include "finance/forms/UnCadastroFinanceiroBase.h"
#include "shell/forms/UnParametroProcessamento.h"

#include <array>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QTabWidget;

// The screens of the sales and receipts forecast: its processing with the
// settings, the register of its rows, and the three workbooks.

// "Processar Previsão de Vendas e Recebimentos": the period, the weekday
// averages, the card shares and the terms; "&Processar" replaces the
// period's rows, "&Fechar" keeps the settings.
class TfrmProcessarPrevisaoVendaRecebto : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmProcessarPrevisaoVendaRecebto(QWidget* parent = nullptr);
    QTabWidget* pc = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    std::array<QLineEdit*, 7> ceVL_FAT_MEDIO{};  // [0] Sunday .. [6] Saturday
    QLineEdit* cePO_VENDA_CREDITO = nullptr;
    QLineEdit* ceQT_PRAZO_CREDITO = nullptr;
    QLineEdit* cePO_VENDA_DEBITO = nullptr;
    QLineEdit* ceQT_PRAZO_DEBITO = nullptr;
    QLineEdit* edtPoVendas = nullptr;
    QLineEdit* ceQT_PRAZO_DINHEIRO = nullptr;

    void CarregaParametros();
    void GravaParametros();
    void AtualizaPercentualDinheiro();
    void btnConfirmarClick();

protected:
    void FormShow() override;
};

// "Previsões de Venda e Recebimento": the forecast rows one by one.
class TfrmConsultarPrevisaoVendaRecebto : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmConsultarPrevisaoVendaRecebto(QWidget* parent = nullptr);
    void CalculaPrevisao();
    // The grid shows the columns in the register's order, without the key
    // and the weekday number (hidden in the view, not in the dataset).
    void OrdenaGrade();
};

// The period and the workbook's name shared by the three workbook screens.
class TfrmPlanilhaPrevisaoBase : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    QTabWidget* pc = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* lkNossaEmpresa = nullptr;  // the cash flow's only
    QLineEdit* edtNomeRelatorio = nullptr;
    QString sNomeArquivo;

protected:
    TfrmPlanilhaPrevisaoBase(QWidget* parent, const char* nome, const QString& titulo, const QString& botao,
                             const QString& nomePlanilha, bool empresa);
    void FormShow() override;
    void FormActivate() override;
    // Writes the workbook and returns its path.
    virtual QString gera() = 0;
    void btnConfirmarClick();
};

class TfrmGerarPlanilhaPrevisaoVendasRecebto : public TfrmPlanilhaPrevisaoBase {
    Q_OBJECT
public:
    explicit TfrmGerarPlanilhaPrevisaoVendasRecebto(QWidget* parent = nullptr);

protected:
    QString gera() override;
};

class TfrmGerarPlanilhaProjetadoRealizado : public TfrmPlanilhaPrevisaoBase {
    Q_OBJECT
public:
    explicit TfrmGerarPlanilhaProjetadoRealizado(QWidget* parent = nullptr);

protected:
    QString gera() override;
};

class TfrmGerarPlanilhaFluxoCaixaDiario : public TfrmPlanilhaPrevisaoBase {
    Q_OBJECT
public:
    explicit TfrmGerarPlanilhaFluxoCaixaDiario(QWidget* parent = nullptr);

protected:
    void FormShow() override;
    QString gera() override;
};

namespace finance::forms {
void installPrevisaoVendaRecebto();
}
