#pragma once

#include "finance/UnCentrosCustoFinanceiro.h"
#include "finance/forms/UnCadastroFinanceiroBase.h"

class QTableWidget;

// "Grupos de Custo".
class TfrmCadastroGruposCusto : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmCadastroGruposCusto(QWidget* parent = nullptr);
};

// "Centros de Custo": name, cost group and accounting code.
class TfrmCadastroCentroCusto : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmCadastroCentroCusto(QWidget* parent = nullptr);

protected:
    void FormShow() override;
    void FormActivate() override;
};

// "Tipos de Rateio": a type's name and, under "Porcentagens dos Centros de
// Custo", its cost centres with their percentages.
class TfrmCadastroTpRateio : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmCadastroTpRateio(QWidget* parent = nullptr);

    QTableWidget* gradeCentros = nullptr;
    QComboBox* lkCentroCustoTipo = nullptr;
    QLineEdit* edPercentualTipo = nullptr;
    QLabel* lblTotalTipo = nullptr;
    QPushButton* btnIncluir1 = nullptr;
    QPushButton* btnSalvar1 = nullptr;
    QPushButton* btnExcluir1 = nullptr;

    void carregaCentros();
    void btnIncluir1Click();
    void btnSalvar1Click();
    void btnExcluir1Click();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    int tipoAtual() const;
    void habilita();
    int tipo_ = 0;
    int linha_ = 0;        // the line being edited; 0 for a new one
    bool editando_ = false;
    std::vector<finance::LinhaTipoRateio> linhas_;
};

namespace finance::forms {
void installCadastrosCentroCusto();
}
