#pragma once

#include "products/UnVisoesEstoqueProduto.h"

#include <QDate>
#include <QDialog>
#include <QObject>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QWidget;

// The stock views of the product register: the position per company and
// the current stock (5A), the storage (5B), the stock forecast (5D) and the
// manufacturer's forecast (5E), put into the register's sub-tabs, and the
// stock situation with the average turnover on the purchase and sale tabs.
// Every figure comes from products::visoesEstoqueProduto(); nothing here
// writes.
class TfraEstoqueProduto : public QObject {
    Q_OBJECT
public:
    // pc5 holds the sub-tabs 5A to 5F; compra and venda are the pages of
    // tabs 6 and 7.
    TfraEstoqueProduto(QTabWidget* pc5, QWidget* compra, QWidget* venda, QObject* parent);

    // The views of the sub-tab in view for the product (0: none); the
    // situation panels of tabs 6 and 7 with them.
    void mostra(int idProduto, const QString& unidade);
    // The current stock of the 5A panel as last shown.
    platform::Decimal estoqueAtual() const { return atual_.atual; }

    QTableWidget* grdPosicaoEstoque = nullptr;
    QTableWidget* grdSaidaPendente = nullptr;
    QTableWidget* grdEntradaPendente = nullptr;
    QTableWidget* grdArmazenagem = nullptr;
    QComboBox* cbOrdenacao = nullptr;
    QTableWidget* grdPrevisao = nullptr;
    QTableWidget* grdFabricante = nullptr;
    QLineEdit* edtEstoqueAtual = nullptr;
    QLineEdit* edtDisponivel = nullptr;
    QLineEdit* edtEstoqueFinal = nullptr;
    QLineEdit* edtTotalEstoque = nullptr;
    QLabel* lblSituacaoCompra = nullptr;
    QLabel* lblGiroCompra = nullptr;

    // Opens the day's movements of the selected forecast row (a double click).
    void abreDetalheDia();

private:
    void montaPosicao(QWidget* pagina);
    void montaArmazenagem(QWidget* pagina);
    void montaPrevisao(QWidget* pagina);
    void montaFabricante(QWidget* pagina);
    void montaSituacao(QWidget* pagina, QLabel*& situacao, QLabel*& giro);
    void MostraPosicaoEstoque();
    void MostraArmazenagem();
    void MontaPrevisaoEstoque();
    void MontaEstoqueFabricante();
    void MostraSituacaoEstoque();

    QTabWidget* pc5_;
    int idProduto_ = 0;
    QString unidade_;
    products::EstoqueAtual atual_;
    products::Decimal totalEstoque_;
    bool totalLido_ = false;
    QLineEdit* edtEntradaPend_ = nullptr;
    QLineEdit* edtSaidaPend_ = nullptr;
    std::vector<QLineEdit*> totais_;
    QLineEdit* edtArmAtual_ = nullptr;
    QLineEdit* edtArmQtde_ = nullptr;
    QLineEdit* edtArmDiferenca_ = nullptr;
    QLabel* lblUnidadePrevisao_ = nullptr;
    QLabel* lblSituacaoVenda_ = nullptr;
    QLabel* lblGiroVenda_ = nullptr;
};

// "Detalhes dos Movimentos do Dia": the operations expected to move a
// product's stock on one day, entries and exits (shown positive).
class TfrmDetalheProdutoDia : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDetalheProdutoDia(QWidget* parent = nullptr);
    // Fills both lists for the product and the day, then shows the window modally.
    static void pcAbreForm(int idProduto, const QDate& dia, QWidget* parent);
    void mostra(int idProduto, const QDate& dia);

    QTableWidget* grdEntradas = nullptr;
    QTableWidget* grdSaidas = nullptr;
};
