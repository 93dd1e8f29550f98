#pragma once

#include "products/UnReajustePrecos.h"
#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Reajuste das Tabelas de Preço": raises or lowers by a percentage the
// price rows of a selection, by one of four formulas, after an optional look
// at the rows it would change.
class TfrmReajusteTabelaPrecoProduto : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmReajusteTabelaPrecoProduto(QWidget* parent = nullptr);

    QComboBox* rxlkTabela = nullptr;
    QLineEdit* edtProduto = nullptr;  // read-only: the product chosen
    QPushButton* btnPesquisarProduto = nullptr;
    QComboBox* lkFabricante = nullptr;
    QComboBox* lkTipoProduto = nullptr;
    QComboBox* lkGrupoProduto = nullptr;
    QComboBox* lkAplicacaoProduto = nullptr;
    QLineEdit* edreajuste = nullptr;
    QRadioButton* rgOpcaoReajuste[4] = {};
    QLabel* lblFormula = nullptr;
    QPushButton* btnConsultar = nullptr;

    Q_INVOKABLE void defineTabela(int idTabela);
    products::SelecaoReajuste selecao() const;
    products::OpcaoReajuste opcao() const;
    void ExecutaReajuste();
    void ConsultaProdutosReajuste();

protected:
    void FormActivate() override;

private:
    void abreListas();
    void MostraLegendaFormula();
    int produto_ = 0;
};

// "Copiar os Produtos de Outra Tabela": copies into the current table the
// prices of another, readjusted by a percentage.
class TfrmCopiarPrecosOutraTabela : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmCopiarPrecosOutraTabela(QWidget* parent = nullptr);

    QComboBox* lkTabelaOrigem = nullptr;
    QLineEdit* edtPercentual = nullptr;

    Q_INVOKABLE void pc_SetarTabelaPrecoAtual(int idTabela);
    void ExecutaCopia();
    int it_iidTabelaPrecoAtual = 0;
};
