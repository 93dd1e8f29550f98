#pragma once

#include "shell/forms/Aberturas.h"

#include "platform/db/DataSet.h"
#include "products/UnPrecificacaoProduto.h"
#include "shell/forms/UnFormPadrao.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace platform::ui {
class FieldBinder;
class DataSetModel;
}  // namespace platform::ui

// "Ficha Técnica do Produto": a product's composition (components, inputs,
// services), its cost percentages and the pricing derived from them, with
// the update of its base, wholesale and retail prices and the printed
// sheet. The opener sets itIdProduto; the work lives in
// products/UnPrecificacaoProduto.
class TfrmPrecificacaoProduto : public TfrmFormPadrao, public shell::AbertaNoProduto {
    Q_OBJECT
    Q_PROPERTY(int itIdProduto READ itIdProduto WRITE setItIdProduto)
public:
    explicit TfrmPrecificacaoProduto(QWidget* parent = nullptr);
    ~TfrmPrecificacaoProduto() override;

    int itIdProduto() const { return idProduto_; }
    // Sets the product and loads the sheet.
    void setItIdProduto(int id);
    void abreNoProduto(int idProduto) override { setItIdProduto(idProduto); }
    Q_INVOKABLE void PC_AtualizaInformacaoDoProduto();

    QTabWidget* pc = nullptr;
    // One composition list per tab (2, 3, 4).
    struct Lista {
        products::ListaComposicao tipo;
        platform::db::DataSet* dados = nullptr;
        platform::db::DataSource* fonte = nullptr;
        platform::ui::FieldBinder* binder = nullptr;
        platform::ui::DataSetModel* modelo = nullptr;
        QTableView* grade = nullptr;
        QPushButton* incluir = nullptr;
        QPushButton* salvar = nullptr;
        QPushButton* excluir = nullptr;
        QPushButton* atualizar = nullptr;
        QPushButton* pesquisar = nullptr;
        QLabel* quantidadeItens = nullptr;
        QLabel* custoTotal = nullptr;
        QLabel* pesoTotal = nullptr;
        QLabel* membro = nullptr;
        QLabel* detalhe = nullptr;         // services: the unit
        QLabel* codigo = nullptr;          // "Cód. Interno" of the member
        QLabel* unidade = nullptr;         // "Unidade" of the member
        QLabel* pesoUnitario = nullptr;    // "Peso Unitário" (components and inputs)
        QLabel* pesoTotalLinha = nullptr;  // "Peso Total" of the line (components and inputs)
        QComboBox* lkServico = nullptr;
    };
    std::array<Lista, 3> listas;
    QPushButton* btnIncluirProprioProduto = nullptr;
    QPushButton* btnImprimirFicha = nullptr;

    // Tab 5.
    QLabel* lblTotalImpostos = nullptr;
    QLabel* lblTotalOutrosCustos = nullptr;
    QLabel* lblPorcentagemTotal = nullptr;
    // Tab 6.
    QLabel* lblCustoComponentes = nullptr;
    QLabel* lblCustoInsumos = nullptr;
    QLabel* lblCustoServicos = nullptr;
    QLabel* lblCustoTotal = nullptr;
    QLabel* lblMarkup = nullptr;
    std::array<QLabel*, 3> lblPreco{}, lblMargem{}, lblPorcentagem{};
    QPushButton* btnRecalcular = nullptr;
    QPushButton* btnSalvar6 = nullptr;
    // Tab 7.
    std::array<QLabel*, 3> lblAtual{}, lblNovo{}, lblReajuste{}, lblVariacao{}, lblLucroAtual{}, lblLegenda{};
    QPushButton* btnAtualizarPrecoBase = nullptr;
    QPushButton* btnAtualizarPrecoAtacado = nullptr;
    QPushButton* btnAtualizarPrecoVarejo = nullptr;

    // Stages 1 to 8 / 4 to 8, shown.
    void RecalculaTudo();
    void RecalculaPrecos();
    void SalvaProduto();
    void AtualizaPreco(products::PrecoAtualizado preco);
    void ImprimeFicha();
    const products::Custeio& custeio() const { return custeio_; }

private:
    QWidget* montaInformacoes();
    QWidget* montaLista(Lista& l, const QString& nomeMembro);
    QWidget* montaOutrosCustos();
    QWidget* montaPrecificacao();
    QWidget* montaAtualizar();
    void incluiLinha(Lista& l);
    void salvaLinha(Lista& l);
    void excluiLinha(Lista& l);
    void atualizaLista(Lista& l);
    void pesquisaMembro(Lista& l);
    void incluiProprioProduto();
    void mostraDetalhe(Lista& l);
    void mostraFoto(const QString& codigo);
    void carregaLista(Lista& l, int chave = 0);
    void estadoBotoes();
    void mostraCusteio();
    void leEdicoes();

    int idProduto_ = 0;
    platform::db::DataSet produto_;
    platform::db::DataSet parametro_;
    platform::db::DataSource* fonteProduto_ = nullptr;
    platform::db::DataSource* fonteParametro_ = nullptr;
    platform::ui::FieldBinder* binderProduto_ = nullptr;
    platform::ui::FieldBinder* binderParametro_ = nullptr;
    platform::db::Query informacoes_;
    std::array<QLabel*, 12> lblInformacoes_{};
public:
    QLabel* imgFoto = nullptr;  // "Foto do Produto" (tab 1)
private:
    products::EntradaCusteio entrada_;
    products::Custeio custeio_;
};
