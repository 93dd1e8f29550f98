#pragma once

#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Tabs "4. Imprimir" and "5. Exportar" of "Selecionar Produtos": the labels
// and the exports of the listed products, given by the form as their keys
// in the grid's order. The rules are products/UnExportarSelecao's.
using IdsDaListaSelecao = std::function<std::vector<int>()>;

class TfraImprimirSelecao : public QWidget {
    Q_OBJECT
public:
    explicit TfraImprimirSelecao(IdsDaListaSelecao ids, QWidget* parent = nullptr);

    QComboBox* cboModeloEtiqueta = nullptr;
    QLineEdit* edtObservacoes = nullptr;
    QPushButton* btnImprimir = nullptr;

    void btnImprimirClick();

private:
    IdsDaListaSelecao ids_;
};

class TfraExportarSelecao : public QWidget {
    Q_OBJECT
public:
    explicit TfraExportarSelecao(IdsDaListaSelecao ids, QWidget* parent = nullptr);

    QLineEdit *mskNomeArquivo = nullptr, *mskProdutoTransferencia = nullptr, *mskExpPrecoProdutoQuantidade = nullptr;
    QRadioButton *rbCodigoInterno = nullptr, *rbCodigoFabricante = nullptr;
    QComboBox *cboColunaQtde = nullptr, *cboColunaPreco = nullptr;
    QPushButton *btnGerarArquivo = nullptr, *btnExportaProdutoTransferencia = nullptr, *btnExpPrecoProdutoQuantidade = nullptr;
    QCheckBox* ckbIgnorarProdutosAtualizadosAppForcaVenda = nullptr;
    QPushButton* btnAtualizarProdutoAppForcaVenda = nullptr;
    QLineEdit* mskExpFotoProduto = nullptr;
    QCheckBox* chkLimpaPasta = nullptr;
    QPushButton* btnExportaFotoProduto = nullptr;
    QPushButton* btExporta = nullptr;

    void btnGerarArquivoClick();
    void btnExportaProdutoTransferenciaClick();
    void btnExpPrecoProdutoQuantidadeClick();
    void btnAtualizarProdutoAppForcaVendaClick();
    void btnExportaFotoProdutoClick();
    void btExportaClick();

private:
    IdsDaListaSelecao ids_;
};
