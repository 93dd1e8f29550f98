#pragma once

#include "commercial/UnDetalhesArmazenagem.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Detalhes da Armazenagem": the product of the operation form's current
// line over the rows of the operation's storage document, picked from the
// storage stock (double click), with the totals compared. The opener sets
// the properties and shows it modally; the rows are read when it shows.
class TfrmDetalhesArmazenagem : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int iidNfComercio MEMBER iidNfComercio)
    Q_PROPERTY(int iidProduto MEMBER iidProduto)
    Q_PROPERTY(int iidStNf MEMBER iidStNf)
public:
    explicit TfrmDetalhesArmazenagem(QWidget* parent = nullptr);

    int iidNfComercio = 0;
    int iidProduto = 0;
    int iidStNf = 0;
    int iidArmazenagem = 0;

    QLineEdit* edtProduto = nullptr;
    QLineEdit* edtCodInterno = nullptr;
    QLineEdit* edtCodFab = nullptr;
    QComboBox* lkApresentacao = nullptr;
    QLineEdit* edtLote = nullptr;
    QComboBox* lkPadrao = nullptr;
    QLineEdit* edtQtde = nullptr;
    QComboBox* lkLocal = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnExcluirTodos = nullptr;
    QTableWidget* grdArmazenagem = nullptr;
    QTableWidget* grdEstoque = nullptr;
    QComboBox* cbOrdenacao = nullptr;
    QLineEdit* edtQtdeProduto = nullptr;
    QLineEdit* edtQtdeArmazenagem = nullptr;
    QLineEdit* edtDiferenca = nullptr;
    QPushButton* btnConfirmar = nullptr;

    // "Incluir", "Salvar", "Excluir", "Excluir Todos", a pick of the stock row.
    void Incluir();
    bool Salvar();
    void Excluir();
    void ExcluirTodos();
    void Escolhe(int linhaEstoque);
    void Confirmar();

    platform::Decimal qtdeProduto() const { return qtdeProduto_; }
    platform::Decimal qtdeArmazenagem() const { return qtdeArmazenagem_; }
    platform::Decimal diferenca() const { return qtdeProduto_ - qtdeArmazenagem_; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Estado { Consulta, Insercao, Edicao };
    void CarregaArmazenagem();
    void CarregaEstoqueDisponivel();
    void mostraLinhas();
    void mostraLinhaAtual();
    void mostraTotais();
    void habilitaBotoes();
    void linhaEscolhida();
    void passaAEditar();
    bool fecha();

    Estado estado_ = Estado::Consulta;
    bool carregando_ = false;
    bool fechado_ = false;
    std::vector<commercial::LinhaArmazenagem> linhas_;
    std::vector<commercial::EstoqueArmazenagem> estoque_;
    platform::Decimal qtdeProduto_;
    platform::Decimal qtdeArmazenagem_;
    platform::Decimal cQtdeProdutoAnterior;
};
