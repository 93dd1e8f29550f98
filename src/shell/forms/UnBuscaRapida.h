#pragma once

#include "platform/db/DataSet.h"
#include "shell/UnBuscaRapida.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TfrmMenuPrincipal;

namespace platform::ui {
class DataSetModel;
}

// The panel "BUSCA RÁPIDA" of the control panel: four boxes that find
// persons, products and addresses, and the result grids that take the place
// of the pending tasks while a result is shown. The chosen person and
// product go to the main window's iIdGrid and iIdGridProdutos.
class TfrmBuscaRapida : public QWidget {
    Q_OBJECT
public:
    // `tarefas` is the task area the results replace; `Label6` the caption
    // line both share.
    TfrmBuscaRapida(TfrmMenuPrincipal* principal, QWidget* tarefas, QLabel* Label6, QWidget* parent = nullptr);
    ~TfrmBuscaRapida() override;

    QWidget* Panel2 = nullptr;  // the boxes and buttons
    QLineEdit* edtCliente = nullptr;
    QLineEdit* edtCodigoCli = nullptr;
    QLineEdit* edtEvento = nullptr;
    QLineEdit* edtCodigoEve = nullptr;
    QPushButton* bttConsulta = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Nova Pesquisa"
    QPushButton* btnPesquisaAvancada = nullptr;
    QPushButton* btnPesquisaAvancadaProduto = nullptr;

    QWidget* resultado = nullptr;  // the result area
    QPushButton* BtnFecharPesquisa = nullptr;
    QLabel* lblSituacaoCredito1 = nullptr;
    QLabel* lblSituacaoCredito2 = nullptr;
    QLabel* lblSituacaoCredito3 = nullptr;
    QTableView* RxDBGrid3 = nullptr;  // persons
    QTableView* RxDBGrid2 = nullptr;  // products
    QTableView* dbgEndereco = nullptr;

    platform::db::DataSet IBQ_PesquisaCliente, IBQ_PesquisaProduto, IBQ_PesquisaEndereco;
    platform::ui::DataSetModel* modeloPessoas = nullptr;
    platform::ui::DataSetModel* modeloProdutos = nullptr;
    platform::ui::DataSetModel* modeloEnderecos = nullptr;

    // The search of the first non-empty box.
    void bttConsultaClick();
    void btnFecharClick();           // "Nova Pesquisa"
    void BtnFecharPesquisaClick();   // "Fechar"
    void btnPesquisaAvancadaClick();
    void btnPesquisaAvancadaProdutoClick();
    // Double clicks: the register of the current row.
    void abrePessoa(platform::db::DataSet& origem);
    void abreProduto();
    // The price columns of the product results for the user's choices
    // (the panel sets them at each refresh).
    void AjustaColunasPreco(int cdPreco1, int cdPreco2, const QString& mascaraValor);

private:
    void ExibeGradePesquisa();
    void abreResultado(platform::db::DataSet& ds);
    void teclaEnter(QLineEdit* box);
    shell::ContextoBusca contexto() const;

    TfrmMenuPrincipal* principal_;
    QWidget* tarefas_;
    QLabel* Label6_;
    platform::db::DataSource dsPessoas_, dsProdutos_, dsEnderecos_;
};
