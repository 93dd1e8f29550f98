#pragma once

#include "reports/UnRelResultadoVendas.h"
#include "shell/forms/UnParametroRelatorio.h"

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

// "Resultado das Vendas por Produto": the sold items of a period with their
// cost, prices, freight, expenses, commissions and margins written to a
// workbook in "Excel", with the columns the user ticks.
class TfrmParRelResultadoVendaProduto : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelResultadoVendaProduto(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* lkEmpresa = nullptr;
    QDateEdit* dtInicio = nullptr;
    QDateEdit* dtFinal = nullptr;
    QPushButton* btnSugerirDataVenda = nullptr;
    QComboBox* lkCliente = nullptr;
    QPushButton* btnPesquisarCliente = nullptr;
    QComboBox* lkVendedor = nullptr;
    QPushButton* btnPesquisarVendedor = nullptr;
    QComboBox* lkProduto = nullptr;
    QPushButton* btnPesquisarProduto = nullptr;
    QWidget* rgpCustoConsiderado = nullptr;
    std::array<QRadioButton*, 3> rbEstoque{};
    QComboBox* cbCustoConsiderado = nullptr;
    QComboBox* cbPrecoTabelaConsiderado = nullptr;
    QLineEdit* mskNomeArquivo = nullptr;
    std::array<QCheckBox*, reports::resultado::kColunasResultadoVenda> colunas{};
    QPushButton* btnMarcarTodos = nullptr;
    QPushButton* btnDesmarcarTodos = nullptr;
    QPushButton* btnAbrirPasta = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QLabel* lblAguarde = nullptr;

    // The workbook written, empty when the generation stopped.
    QString btnConfirmarClick();
    void btnAbrirPastaClick();
    void btnPesquisarClienteClick();
    void btnPesquisarVendedorClick();
    void btnPesquisarProdutoClick();
    void btnSugerirDataVendaClick();
    void lkProdutoChange();
    void dtInicioExit();
    void dtFinalExit();
    void marcaColunas(bool marcar);
    // A person key chosen for a lookup: -1 (nothing chosen) is kept as a
    // key that matches no document.
    static void defineChave(QComboBox* combo, int chave);

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void captions();
};

namespace reports::forms {
void installRelResultadoVendas();
}
