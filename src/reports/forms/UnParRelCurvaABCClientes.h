#pragma once

#include "reports/UnCurvaABCClientes.h"
#include "shell/forms/UnParametroRelatorio.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

// "Curva ABC de Clientes": the processing fills the work tables, then one
// workbook per row of TMP_ABC_PLANILHA goes to "Curva ABC".
class TfrmParRelCurvaABCClientes : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelCurvaABCClientes(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QComboBox* lkNossaEmpresa = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* lkRepresentante = nullptr;
    QRadioButton* rbTodasPessoas = nullptr;
    QRadioButton* rbApenasSelecionados = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QTableWidget* DBGrid1 = nullptr;  // "Tipos de Produto" and "Selecionar" (id in the first column's data)
    QButtonGroup* rgOpcaoEmissao = nullptr;
    QButtonGroup* rgOpcaoOrdenacao = nullptr;
    QLineEdit* mskGrupoA = nullptr;
    QLineEdit* mskGrupoB = nullptr;
    QLineEdit* mskGrupoC = nullptr;
    QCheckBox *ckbCodigoCliente = nullptr, *ckbFoneCliente = nullptr, *ckbCidadeCliente = nullptr, *ckbUFCliente = nullptr,
              *ckbDataUltimaCompra = nullptr, *ckbQtdeMesesCompra = nullptr, *ckbValorUltimaCompra = nullptr,
              *ckbDataCadastroCliente = nullptr, *ckbClienteNovo = nullptr, *ckbQtdeVenda = nullptr, *ckbPrecoMedio = nullptr,
              *ckbCentroCusto = nullptr, *ckbTipoProduto = nullptr, *ckbGrupoProduto = nullptr, *ckbEmailCliente = nullptr;
    QLabel* lblAguarde = nullptr;
    QLabel* lblMensagem = nullptr;
    QProgressBar* Gauge1 = nullptr;

    // The workbooks written (empty when stopped).
    QStringList btnConfirmarClick();
    // Toggles the "Selecionar" cell of a row.
    void alternaTipo(int linha);

protected:
    void FormShow() override;
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CarregaTiposProduto();
    void BitBtn1Click();
};

// "Clientes que não Compraram" and "Clientes Novos": the people listed into
// the work tables, then one workbook per row into "Clientes sem compra" or
// "Clientes Novos".
class TfrmParRelClientesLista : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    TfrmParRelClientesLista(reports::abc::ListaClientes lista, QWidget* parent);

    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* lkRepresentante = nullptr;
    QComboBox* lkRegiaoCliente = nullptr;
    QComboBox* lkEstadoEntrega = nullptr;
    QButtonGroup* rgOpcoesEmissao = nullptr;
    QPushButton* btnAbrir = nullptr;  // "&Abrir pasta", customers who did not buy only
    QLabel* lblAguarde = nullptr;
    QLabel* lblMensagem = nullptr;
    QProgressBar* Gauge1 = nullptr;

    QStringList btnConfirmarClick();
    void btnAbrirClick();

protected:
    void FormShow() override;

private:
    reports::abc::ListaClientes lista_;
};

class TfrmParRelClientesquenaoCompraram : public TfrmParRelClientesLista {
    Q_OBJECT
public:
    explicit TfrmParRelClientesquenaoCompraram(QWidget* parent = nullptr);
};

class TfrmParRelClientesNovos : public TfrmParRelClientesLista {
    Q_OBJECT
public:
    explicit TfrmParRelClientesNovos(QWidget* parent = nullptr);
};

namespace reports::forms {
void installCurvaABCClientes();
}
