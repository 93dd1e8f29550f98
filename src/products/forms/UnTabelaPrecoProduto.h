#pragma once

#include "shell/forms/Aberturas.h"

#include "people/forms/UnCadastroTabelaPessoas.h"
#include "platform/core/Decimal.h"
#include "shell/forms/Capacidades.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

// "Preços de Produtos": the register of the product prices of the price
// tables (dmProdutos->IBQ_Tabela_Preco_Produto), one product's price in one
// table with its validity. Salvar stores the row as one unit of work under
// the price rules; a new row takes its key from the price-row generator.
// The record view has four pages: the price itself, its validity (one price
// or the whole list renewed), its readjustment against the product's base
// price now, and the search for prices that need attention. The work
// behind them lives in products/UnPrecoTabelaProduto.
class TfrmTabelaPrecoProduto : public TfrmCadastroTabelaPessoas, public shell::SavesOwnRecord, public shell::NovoPrecoNaTabela {
    Q_OBJECT
public:
    explicit TfrmTabelaPrecoProduto(QWidget* parent = nullptr);
    void novoPrecoNaTabela(int idTabelaPreco) override;

    QTabWidget* pcFicha = nullptr;  // the record view's pages

    // 1. Preço
    QComboBox* lkTabelaPreco = nullptr;
    QComboBox* lkProduto = nullptr;
    QPushButton* btnPesquisaProdutoAntigo = nullptr;
    QLineEdit* edtCodigoProduto = nullptr;  // read-only
    QLineEdit* edtPreco = nullptr;
    QCheckBox* chkAtivo = nullptr;
    QLineEdit* edtValidade = nullptr;  // read-only
    QLabel* lblValidadePreco = nullptr;
    QPushButton* btnDuplicarPreco = nullptr;
    QPushButton* btnConsultarTabelaPreco = nullptr;
    QPushButton* btnConsultarProduto = nullptr;
    QPushButton* btnFichaTecnica = nullptr;
    QPushButton* btnPesquisarProdutosTabela = nullptr;
    QPushButton* btnPesquisarTabelasProduto = nullptr;
    QPushButton* btnConsultarLogEventos = nullptr;

    // 2. Atualizar a Validade
    QWidget* tbsValidade = nullptr;
    QLineEdit* edtValidadeRenovacao = nullptr;  // read-only
    QLabel* lblSituacaoPreco = nullptr;
    QPushButton* btnRenovarValidade = nullptr;
    QLabel* lblQtdeAtualizarValidade = nullptr;
    QDateEdit* dtValidarAteDia = nullptr;
    QPushButton* btnValidarLotePreco = nullptr;

    // 3. Reajuste do Preço
    QWidget* tbsControle = nullptr;
    QLineEdit* edtResponsavelReajuste = nullptr;
    QLineEdit* edtDataUltimoReajuste = nullptr;
    QLineEdit* edtPrecoAnterior = nullptr;
    QLineEdit* edUltReajuste = nullptr;
    QLineEdit* edVlrUltReajuste = nullptr;
    QLineEdit* edtPrecoBaseUtilizado = nullptr;
    QLineEdit* ceMargemBrutaUtilizada = nullptr;
    QLabel* lblMargemBrutaUtilizada = nullptr;
    QLabel* lblMargemBrutaPercentual = nullptr;
    QLineEdit* cePrecoBaseAtual = nullptr;
    QLineEdit* ceVariacaoPrecoBaseAtual = nullptr;
    QLabel* lblVariacaoPrecoBase = nullptr;
    QLabel* lblVariacaoPrecoBasePercentual = nullptr;
    QLineEdit* ceNovoPrecoSugerido = nullptr;
    QLabel* lblNovoPrecoSugerido = nullptr;
    QPushButton* btnAtualizarPrecoProduto = nullptr;

    // 4. Pesquisa de Preços
    QCheckBox* chkPrecoForaValidade = nullptr;
    QDateEdit* dtPrecoForaValidade = nullptr;
    QCheckBox* chkSemReajuste = nullptr;
    QSpinBox* ceQtdeDiasSemReajuste = nullptr;
    QLabel* lblLegendaSugestaoSemReajsute = nullptr;
    QCheckBox* chkVariacaoPrecoBase = nullptr;
    QLineEdit* cePoVariacaoPrecoBase = nullptr;  // percentage, three places
    QCheckBox* chkAtualizacaoPrecoBase = nullptr;
    QSpinBox* ceQtdeDiasAtualizacaoPrecoBase = nullptr;
    QCheckBox* chkApenasTabelasAtivas = nullptr;
    QPushButton* btnPesquisarPrecos = nullptr;

    void salvaRegistro() override;

    void RenovaValidadePreco();
    void ValidaLotePrecos();
    void AplicaPrecoSugerido();
    void DuplicaPreco();
    void PesquisaPrecos();
    void FiltraPrecos(bool porProduto);
    void Pc_AtualizaInformacoes();
    void IniciaCriteriosPesquisa();
    void HabilitaRenovarValidade();

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;

private:
    void montaPaginaPreco();
    void montaPaginaValidade();
    void montaPaginaReajuste();
    void montaPaginaPesquisa();
    void carregaListas();
    void registroMudou();
    void MostraValidadePreco();
    void mostraBotoesBarra();
    void mostraValor(QLineEdit* editor, const platform::Decimal& valor, const QString& formato);
    int campoInteiro(const char* campo) const;
    void consultaTabela();
    void consultaProduto();
    void fichaTecnica();
    void consultaLog();
    void pesquisaProduto();
    void paraGrade();

    QString mascaraValor_;
    platform::Decimal sugestao_;
};
