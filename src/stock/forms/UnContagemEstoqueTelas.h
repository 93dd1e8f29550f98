#pragma once

#include "shell/forms/UnParametroRelatorio.h"
#include "stock/UnContagemEstoque.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Gerar Acertos de Estoque": the operation types of the entry and the
// exit documents of a count.
class TfrmGerarAcertosEstoque : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGerarAcertosEstoque(QWidget* parent = nullptr);

    QComboBox* RxDBLookupCombo9 = nullptr;  // entry, by code
    QComboBox* RxDBLookupCombo2 = nullptr;  // entry, by name
    QComboBox* RxDBLookupCombo1 = nullptr;  // exit, by code
    QComboBox* RxDBLookupCombo3 = nullptr;  // exit, by name
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnFechar = nullptr;

    void habilitaEntrada(bool on);
    void habilitaSaida(bool on);
    // The chosen types (0: none); the dialog refuses a missing one.
    int naturezaEntrada() const;
    int naturezaSaida() const;

private:
    void confirma();
};

// "Lançamento da Contagem do Estoque".
class TfrmLancamentoContagemEstoque : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmLancamentoContagemEstoque(QWidget* parent = nullptr);

    QDateEdit* DateEdit1 = nullptr;
    QLabel* lblEmpresa = nullptr;
    QComboBox* RxDBLookupCombo1 = nullptr;  // company
    QLabel* lblFabricante = nullptr;
    QComboBox* RxDBLookupCombo2 = nullptr;
    QComboBox* RxDBLookupCombo3 = nullptr;
    QComboBox* RxDBLookupCombo4 = nullptr;
    QComboBox* RxDBLookupCombo5 = nullptr;
    QRadioButton* rbOrdem[3] = {};
    QPushButton* BitBtn1 = nullptr;  // "Selecionar Produtos"
    QComboBox* RxDBLookupCombo6 = nullptr;  // name
    QComboBox* RxDBLookupCombo7 = nullptr;  // internal code
    QComboBox* RxDBLookupCombo8 = nullptr;  // manufacturer's code
    QLineEdit* edNomeCompleto = nullptr;
    QLineEdit* CurrencyEdit1 = nullptr;  // cost
    QLineEdit* CurrencyEdit3 = nullptr;  // stock
    QLineEdit* CurrencyEdit2 = nullptr;  // count
    QLabel* lblUnidade1 = nullptr;
    QLabel* lblUnidade2 = nullptr;
    QPushButton* BitBtn2 = nullptr;  // "Anterior"
    QPushButton* BitBtn3 = nullptr;  // "Próximo"
    QPushButton* BitBtn4 = nullptr;  // "Calcular Diferença"
    QPushButton* btnZerarEstoque = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QLabel* lblAguarde = nullptr;
    QProgressBar* Gauge1 = nullptr;

    const stock::ListaContagem& lista() const { return lista_; }

    void BitBtn1Click();
    void BitBtn4Click();
    void btnZerarEstoqueClick();
    void btnConfirmarClick();
    // The ids of the documents the last adjustment generated.
    QList<int> idsGerados;

protected:
    void FormShow() override;

private:
    void mostraProduto(int indice);
    void mostraLista();
    stock::Decimal estoque(int idProduto) const;
    void limpaEntrada();

    QList<stock::ProdutoContagem> produtos_;
    int atual_ = -1;
    stock::ListaContagem lista_;
};
