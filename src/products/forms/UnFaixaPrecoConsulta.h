#pragma once

#include "shell/forms/Aberturas.h"

#include "products/UnFaixaPrecoProduto.h"
#include "shell/forms/UnFormPadrao.h"
#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Alteração das Faixas de Preço dos Produtos": the price bands of one
// product at a time, twenty positions, walking a list of products.
class TfrmAtualizaFaixaPreco : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmAtualizaFaixaPreco(QWidget* parent = nullptr);

    QComboBox* lkGrupo = nullptr;
    QRadioButton* rbNome = nullptr;
    QRadioButton* rbCodigo = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QComboBox* lkNomeProduto = nullptr;
    QComboBox* lkCodigoProduto = nullptr;
    std::array<QLineEdit*, 20> cePreco{};
    std::array<QLineEdit*, 20> edtFaixaPreco{};
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnAnterior = nullptr;
    QPushButton* btnSeguinte = nullptr;

    void Pesquisa();
    void EscolheProduto(int indice);
    void Salva();
    void CarregaFaixas();
    int produto() const;

private:
    void estado();
};

// "Consultar Preços do Produto": a product's prices in the tables the
// logged-in user may use today.
class TfrmConsultarPrecoProduto : public TfrmFormPadrao, public shell::AbertaPeloPainel, public shell::AbertaNoProduto {
    Q_OBJECT
public:
    explicit TfrmConsultarPrecoProduto(QWidget* parent = nullptr);
    // A shortcut of the control panel: the prices of its product.
    void recebeEscolhaPainel(const shell::EscolhaPainel& escolha) override;
    // The product register's "Consultar Preços": the prices of its product.
    void abreNoProduto(int idProduto) override { pc_CarregaRegistros(idProduto); }

    QLineEdit* edtProduto = nullptr;  // read-only: code and name
    QPushButton* btnPesquisarProduto = nullptr;
    QLabel* lblCodigoInterno = nullptr;  // "Código Interno": the product's CD_PRODUTO
    QLabel* lblUnidade = nullptr;
    QTableWidget* grdPrecos = nullptr;
    QPushButton* btnConsultarTabela = nullptr;
    QPushButton* btnFechar = nullptr;

    int produto() const { return produto_; }
    void pc_CarregaRegistros(int idProduto);
    void ConsultaTabela();

private:
    int produto_ = 0;
};
