#pragma once

#include "shell/forms/Aberturas.h"

#include "shell/forms/UnFormPadrao.h"
#include "stock/UnResumoMovimentoEstoque.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

// "Consultar Resumo dos Movimentos": the daily stock rows of a period or the
// latest ones, the day's costs of the selected row, totals and a workbook.
class TfrmConsultaResumoMovimento : public TfrmFormPadrao, public shell::AbertaNoProduto {
    Q_OBJECT
public:
    explicit TfrmConsultaResumoMovimento(QWidget* parent = nullptr);
    // The product register's button: the last 90 days of its product,
    // searched at once.
    void abreNoProduto(int idProduto) override;

    QRadioButton *rbPeriodo = nullptr, *rbUltimos = nullptr;  // "Tipo de Pesquisa"
    QDateEdit *Dt_Inicial = nullptr, *Dt_Final = nullptr;
    QToolButton* btnSugerirData = nullptr;
    QLabel* lbldias = nullptr;
    QSpinBox* ceNumRegistros = nullptr;
    QComboBox *Lk_Produto = nullptr, *Lk_Empresa = nullptr;
    QToolButton* btnPesquisarProduto = nullptr;
    QRadioButton *rbEntradas = nullptr, *rbSaidas = nullptr, *rbEntradasSaidas = nullptr;  // "Tipo de Movimento"
    QPushButton *sbPesquisar = nullptr, *btnGeraPlanilha = nullptr;
    QTableWidget* RxDBGrid1 = nullptr;
    QLabel *lblEmpresa = nullptr, *lblCustoEntradas = nullptr, *lblMedioEntradas = nullptr, *lblValorEstoque = nullptr,
           *lblCustoMedio = nullptr;
    QLabel *lblTotalEntradas = nullptr, *lblTotalSaidas = nullptr, *lblQtdeRegistros = nullptr;

    stock::FiltroResumoMovimento filtro() const;
    const stock::ResultadoResumoMovimento& resultado() const { return resultado_; }
    void sbPesquisarClick();
    // The workbook written and opened; its path (empty when none).
    QString btnGeraPlanilhaClick();

protected:
    void FormShow() override;

private:
    void tipoPesquisa();
    void mostraDias();
    void mostraLinha();
    stock::ResultadoResumoMovimento resultado_;
};
