#pragma once

#include "shell/forms/UnParametroRelatorio.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

// "Atualizar Pessoas": changes the commercial, commission and credit data of
// every selected person, clears some of them, or sends the selected clients
// to the sales-force app. Each page has its own action button; the logic is
// people/UnAtualizarPessoas.
class TfrmAlteraVendedorCliente : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmAlteraVendedorCliente(QWidget* parent = nullptr);

    int iQtdeSelecionado = 0;
    int it_iQtdeIncluidoFalha = 0;
    int it_iQtdeAtualizadoFalha = 0;
    int it_iQtdeExcluidoFalha = 0;

    QLabel* lblSelecionados = nullptr;
    QPushButton* btnAlterarSelecao = nullptr;
    QTabWidget* paginas = nullptr;
    // page 1
    QComboBox* lkRegiao1 = nullptr;
    QComboBox* lkRegiao2 = nullptr;
    QLabel* lblSituacao = nullptr;
    QComboBox* lkSituacao = nullptr;
    QComboBox* lkFormaPagto = nullptr;
    QComboBox* lkPlanoPagto = nullptr;
    QComboBox* lkCentroCusto = nullptr;
    QComboBox* lkConta = nullptr;
    QLabel* lblGrupo = nullptr;
    QComboBox* lkGrupo = nullptr;
    QComboBox* lkCategoria = nullptr;
    QComboBox* lkTabelaPreco = nullptr;
    QPushButton* btnConsultarTabelaPreco = nullptr;
    QComboBox* cbAtivo = nullptr;
    QComboBox* lkNatureza = nullptr;
    QPushButton* btnPesquisaNatureza = nullptr;
    QComboBox* lkFrete = nullptr;
    QComboBox* lkTransportador = nullptr;
    QPushButton* btnPesquisaTransportador = nullptr;
    QPushButton* btnAlterarInformacoes = nullptr;
    // page 2: 0 seller, 1 supervisor, 2 to 4 commissioned 3 to 5
    QLabel* lblComissionado[5] = {};
    QComboBox* lkComissionado[5] = {};
    QCheckBox* ckComissao[5] = {};
    QLineEdit* edtComissao[5] = {};
    QCheckBox* ckAntecipado[5] = {};
    QCheckBox* ckAdicional[5] = {};  // none for the seller
    QPushButton* btnAlterarComissao = nullptr;
    // page 3
    QCheckBox* ckApaga[10] = {};
    QPushButton* btnApagar = nullptr;
    // page 4
    QCheckBox* ckLimite = nullptr;
    QLineEdit* edtLimite = nullptr;
    QCheckBox* ckValidade = nullptr;
    QLineEdit* edtValidade = nullptr;
    QCheckBox* ckSituacaoCredito = nullptr;
    QComboBox* lkSituacaoCredito = nullptr;
    QPushButton* btnAlterarCredito = nullptr;
    // page 5
    QCheckBox* ckIgnorarAtualizados = nullptr;
    QPushButton* btnAtualizarApp = nullptr;
    // foot
    QLabel* lblAguarde = nullptr;
    QProgressBar* Gauge1 = nullptr;

    void ContaSelecionados();
    void AlteraInformacoes();
    void AlteraComissao();
    void ApagaInformacoes();
    void AlteraCredito();
    void AtualizaApp();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void AtualizaListas();
    // Runs an update with the gauge shown; hides it afterwards.
    void comGauge(const std::function<void(const std::function<void(int)>&)>& acao);
};

namespace people::forms {
void installAlteraVendedorClienteForms();
}
