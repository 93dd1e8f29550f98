#pragma once

#include "shell/forms/Aberturas.h"

#include "shell/forms/UnParametroProcessamento.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "stock/UnDemandaProdutos.h"
#include "stock/UnDemandaSugestaoCompra.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// The processing screens of "Avaliar Produtos" and the purchase suggestion
// workbook: they gather the parameters, run the rules of
// stock/UnDemandaProdutos and show the progress.

// A progress label and bar under a screen's parameters.
struct ProgressoDemanda {
    QLabel* lblProcesso = nullptr;
    QLabel* lblFase = nullptr;
    QProgressBar* pbProgresso = nullptr;
    QLabel* lblMostraReg = nullptr;
    void mostra(bool visivel);
    stock::AcompanhaDemanda acompanha();
};

// "Atualizar Histórico de Demanda dos Produtos".
class TfrmAtualizarHistoricoDemandaProdutos : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmAtualizarHistoricoDemandaProdutos(QWidget* parent = nullptr);

    QLineEdit* meMesAno = nullptr;
    QLineEdit* meMesAnoFim = nullptr;
    QCheckBox* cbMArcarAtipicas = nullptr;
    QCheckBox* cbAtipica = nullptr;
    QCheckBox* cbPerdas = nullptr;
    QRadioButton* rbIncPerdasLanc = nullptr;
    QRadioButton* rbIncPerdaEst = nullptr;
    QCheckBox* cbPerdidas = nullptr;
    ProgressoDemanda progresso;

    stock::OpcoesHistoricoDemanda opcoes() const;
    void btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void cbPerdasClick();
};

// "Calcular Demanda Prevista dos Produtos".
class TfrmAtualizarDemandaPrevistaProdutos : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmAtualizarDemandaPrevistaProdutos(QWidget* parent = nullptr);

    QLineEdit* meMesAno = nullptr;
    ProgressoDemanda progresso;
    void btnConfirmarClick();

protected:
    void FormShow() override;
};

// "Atualizar a Situação do Estoque dos Produtos".
class TfrmAvaliarEstoqueProdutos : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmAvaliarEstoqueProdutos(QWidget* parent = nullptr);

    QCheckBox* cbDisponivelVenda = nullptr;
    QCheckBox* cbProdutosSelecionados = nullptr;
    QCheckBox* cbEmAvaliacao = nullptr;
    QCheckBox* cbRegular = nullptr;
    QCheckBox* cbIrregular = nullptr;
    QCheckBox* cbAltoRisco = nullptr;
    ProgressoDemanda progresso;

    stock::FiltroAvaliacao filtro() const;
    void btnConfirmarClick();
};

// "Atualizar Classificação ABC dos Produtos".
class TfrmAtualizarClassificacaoABCProdutos : public TfrmParametroProcessamento, public shell::AbertaPeloMenu {
    Q_OBJECT
public:
    explicit TfrmAtualizarClassificacaoABCProdutos(QWidget* parent = nullptr);
    // From the menu: the period prepared, its start selected.
    void abertaPeloMenu() override;

    QRadioButton* rbVendaPeriodo = nullptr;
    QRadioButton* rbHistoricoDemanda = nullptr;
    QLabel* lblVendas = nullptr;
    QDateEdit* Dt_Inicial = nullptr;
    QDateEdit* Dt_Final = nullptr;
    QPushButton* btnSugerirData = nullptr;
    QLabel* lblTotalDias = nullptr;
    QLabel* lblDemanda = nullptr;
    QLineEdit* meMesAno = nullptr;
    QLineEdit* meMesAnoFim = nullptr;
    QLabel* lblTotalMeses = nullptr;
    QLabel* lblObs = nullptr;
    QComboBox* cboInfoAvaliada = nullptr;
    QCheckBox* chkDisponivelVenda = nullptr;
    QCheckBox* chkProdutoSelecionado = nullptr;
    QRadioButton* rbListaProdutos = nullptr;
    QRadioButton* rbInfoAvaliada = nullptr;
    QLineEdit* ceA = nullptr;
    QLineEdit* ceB = nullptr;
    QLineEdit* ceC = nullptr;
    QLabel* lblA = nullptr;
    QLabel* lblB = nullptr;
    QLabel* lblC = nullptr;
    ProgressoDemanda progresso;

    stock::ParametrosAbc parametros() const;
    void btnConfirmarClick();

public slots:
    void Inicializa();

protected:
    void FormShow() override;

private:
    void aplicaInformacao();
    void atualizaDias();
    void atualizaMeses();
    void atualizaClasses();
    void escolheMetodo();
};

// "Atualizar a Venda Média dos Produtos".
class TfrmVendaMediaProdutos : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmVendaMediaProdutos(QWidget* parent = nullptr);

    QLabel* lblFabricante = nullptr;
    QComboBox* lkFabricante = nullptr;
    QComboBox* lkProduto = nullptr;
    QComboBox* lkTipoProduto = nullptr;
    QComboBox* lkGrupoProduto = nullptr;
    QComboBox* lkAplicacao = nullptr;
    QDateEdit* Dt_Inicial = nullptr;
    QDateEdit* Dt_Final = nullptr;
    QPushButton* btnSugerirData = nullptr;
    QLabel* lblTotalDias = nullptr;
    ProgressoDemanda progresso;

    stock::FiltroVendaMedia filtro() const;
    void btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void atualizaDias();
};

// "Planilha de Sugestão de Compra".
class TfrmParRelSugestaoCompra : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelSugestaoCompra(QWidget* parent = nullptr);

    QLineEdit* mskNomeArquivo = nullptr;
    QRadioButton* rbCodigo = nullptr;
    QRadioButton* rbNome = nullptr;
    QComboBox* lkTipoProduto = nullptr;
    QComboBox* lkGrupoProduto = nullptr;
    QComboBox* lkAplicacao = nullptr;
    QComboBox* lkFornecedor = nullptr;
    QComboBox* lkTipoDemanda = nullptr;
    QComboBox* lkClassificacaoABC = nullptr;
    QComboBox* lkFabricante = nullptr;
    QCheckBox* ckbDisponivelCompra = nullptr;
    QLineEdit* mskDias = nullptr;
    QCheckBox* ckbCriarTarefa = nullptr;
    QPushButton* btnMostrarPlanilha = nullptr;
    QPushButton* btnAbrirVendaMediaProduto = nullptr;
    QPushButton* btnAbrirClassificacaoABC = nullptr;
    QString sNomeArquivo;  // the last workbook written

    stock::FiltroSugestaoCompra filtro() const;
    void btnConfirmarClick();
    void AtualizaTextoTarefa();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void abreTela(const QString& classe, const QString& nome, bool inicializa);
};

namespace stock::forms {
// Registers the screens above and the product's demand screen.
void installDemandaForms();
}  // namespace stock::forms
