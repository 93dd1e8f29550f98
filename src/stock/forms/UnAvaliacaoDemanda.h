#pragma once

#include "shell/forms/UnFormPadrao.h"
#include "stock/UnDemandaProdutos.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QDateEdit;
class QTableWidget;

// "Histórico de Demanda do Produto": one product's stock across the own
// companies, its history and forecasts side by side for up to four years,
// the evaluation of its stock and its demand settings. Opened for a
// product by the product register and the product selection screen
// (ProcuraRegistro "id_produto,<id>").
class TfrmAvaliacaoDemanda : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmAvaliacaoDemanda(QWidget* parent = nullptr);

    QString F_ID_PRODUTO;

    QLabel* lblCodigo = nullptr;
    QLabel* lblCodigoFab = nullptr;
    QLabel* lblUnidade = nullptr;
    QLabel* lblNome = nullptr;
    QLabel* lblClasseAbc = nullptr;
    QComboBox* lkTipoDemanda = nullptr;
    QComboBox* lkPrevisaoDemanda = nullptr;
    QLabel* pnA = nullptr;
    QLabel* pnB = nullptr;
    QLabel* pnC = nullptr;
    QLabel* pnD = nullptr;
    QLabel* pnE = nullptr;
    QLabel* pnF = nullptr;
    QLabel* pnG = nullptr;
    QLabel* pnH = nullptr;
    QLabel* pnI = nullptr;
    QLabel* pnJ = nullptr;
    QLineEdit* edtDiasProvisao = nullptr;
    QLabel* pnDiasEstoque = nullptr;
    QLabel* pnSugestao = nullptr;
    QLabel* lblUnidadeSugestao = nullptr;
    QLabel* lblAcao = nullptr;
    QLabel* lbProximo = nullptr;
    QLabel* lbAtual = nullptr;
    QLabel* lbAnterior1 = nullptr;
    QLabel* lbAnterior2 = nullptr;
    QCheckBox* chkPrevProximo = nullptr;
    QCheckBox* chkPrevAtual = nullptr;
    QCheckBox* chkRealAtual = nullptr;
    QCheckBox* chkPrevAnterior1 = nullptr;
    QCheckBox* chkRealAnterior1 = nullptr;
    QCheckBox* chkPrevAnterior2 = nullptr;
    QCheckBox* chkRealAnterior2 = nullptr;
    QCheckBox* chkMes[12] = {};
    QComboBox* cboOrdemDemanda = nullptr;
    QTableWidget* grdDemanda = nullptr;
    QPushButton* btnAvaliarEstoque = nullptr;
    QPushButton* sbPesquisar = nullptr;
    QPushButton* btnGeraPlanilha = nullptr;
    QPushButton* btnMostrarFotoProduto = nullptr;
    QPushButton* btnComprar = nullptr;
    QPushButton* btnFazerPromocao = nullptr;
    QPushButton* btnSair = nullptr;

    // Loads the product F_ID_PRODUTO and evaluates it.
    Q_INVOKABLE void Main();
    void btnAvaliarEstoqueClick();
    void sbPesquisarClick();
    void btnGeraPlanilhaClick();
    // A task for the purchasing department to buy the suggested quantity.
    void btnComprarClick();
    // The product's promotional price and validity, in a dialog.
    void btnFazerPromocaoClick();
    const std::vector<stock::LinhaDemanda>& linhas() const { return linhas_; }
    // The workbook's rows from the boxes and the grid.
    std::vector<stock::LinhaPlanilhaDemanda> linhasPlanilha() const;
    // Where "Gerar Planilha" writes.
    QString caminhoPlanilha() const;

protected:
    void FormShow() override;
    bool FormClose() override;

private:
    int idProduto() const { return F_ID_PRODUTO.toInt(); }
    void salva();
    void carregaGrade();
    void mostraGrade();
    void mostraPosicao();
    std::vector<int> anos(bool previsto) const;
    int anoDe(int indice) const;  // 0 next, 1 current, 2 previous, 3 second previous

    stock::CabecalhoDemanda cabecalho_;
    stock::PosicaoDemanda posicao_;
    std::vector<stock::LinhaDemanda> linhas_;
    platform::Decimal sugestao_;  // the last suggested purchase
    bool carregando_ = false;
};

// "Fazer Promoção": the product's promotional price and the days it holds.
class TfrmPromocaoProduto : public QDialog {
    Q_OBJECT
public:
    TfrmPromocaoProduto(int idProduto, const QString& produto, QWidget* parent = nullptr);
    QLineEdit* edtPrecoPromocional = nullptr;
    QDateEdit* dtInicioPromocao = nullptr;
    QDateEdit* dtFimPromocao = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancelar = nullptr;
    // Checks and saves; closes the dialog when saved.
    void btnGravarClick();

private:
    int idProduto_;
};
