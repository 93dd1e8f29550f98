#pragma once

#include "shared/UnDatas.h"
#include "shell/forms/UnCadastroPadrao.h"

#include <QDateTime>
#include <QMap>
#include <QVariantMap>

#include <functional>

class QComboBox;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;

namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// "Manifestos Eletrônicos de Documentos Fiscais - MDF-e"
// (dmProdutos->IBQ_MOV_MDF): the MDF-e kept through the record toolbar, its
// linked NF-e, further drivers and control row, and the buttons of its
// workflow (exchange/UnFluxoMDFe): "Calcular MDF-e", "Imprimir", "Abrir",
// "Encerrar MDF-e", "Cancelar MDF-e" (both asked Yes/No first), "Consultar
// Situação", "Incluir Condutor no MDF-e". The status controller reads the
// answers once a second while the control page is shown (`tickSituacao`,
// the further drivers page reloads their answers; the clock
// replaceable). The editors that only an open MDF-e may change are the
// list `editaveisAbertos_`.
class TfrmManifestoDocEletronico : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmManifestoDocEletronico(QWidget* parent = nullptr);
    ~TfrmManifestoDocEletronico() override;

    // 1. Dados Gerais
    QComboBox* lkEmpresa = nullptr;
    QPushButton* btnPesquisaNossaEmpresa = nullptr;
    QLineEdit* dtEmissao = nullptr;
    QLineEdit* mskSerie = nullptr;
    QLineEdit* mskNoDoc = nullptr;
    QLineEdit* dtPrevViagem = nullptr;
    QLineEdit* hrPrevViagem = nullptr;
    QComboBox* lkPlacaVeiculo = nullptr;
    QLineEdit* mskTipoRodado = nullptr;
    QLineEdit* mskTipoCarroceria = nullptr;
    QLineEdit* mskTara = nullptr;
    QLineEdit* mskUFVeiculo = nullptr;
    QLineEdit* mskProprietario = nullptr;
    QLineEdit* mskTipoProprietario = nullptr;
    QLineEdit* mskCarroceriaReboque = nullptr;
    QComboBox* lkCondutor = nullptr;
    QComboBox* RxDBLookupCombo1 = nullptr;  // the trailer
    // quick search
    QLineEdit* edBuscaData = nullptr;
    QLineEdit* edBuscaSerie = nullptr;
    QLineEdit* edBuscaNumero = nullptr;
    QComboBox* RxDBLookupCombo2 = nullptr;  // the vehicle
    QComboBox* cbSituacao = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QTableView* DBGrid1 = nullptr;
    // 2. NF-e Vinculadas
    QPushButton* btnIncluirNFe = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Excluir NF-e"
    QTableWidget* DBGrid2 = nullptr;
    QLineEdit* dbeQtdeNFe = nullptr;
    QLineEdit* dbePesoBruto = nullptr;
    QLineEdit* dbeValorTotal = nullptr;
    QLineEdit* edCidadeCarregamento = nullptr;
    QComboBox* lkCidadeDescarregamento = nullptr;
    QLineEdit* edPercurso = nullptr;
    // 3. CIOT Vinculados
    QPushButton* btnCadastrarCIOT = nullptr;
    QPushButton* btnExcluirCIOT = nullptr;
    QTableWidget* DBGrid4 = nullptr;
    // 4. Informações Complementares
    QPlainTextEdit* mmFisco = nullptr;
    QPlainTextEdit* mmObservacoes = nullptr;
    // 5. Outros Condutores
    QComboBox* lkCondutorMDF = nullptr;
    QPushButton* btnIncluirCondutorMDF = nullptr;
    QTableWidget* DBGrid3 = nullptr;
    // 6. Controle
    // The control row's columns shown on "6. Controle", by column name.
    QMap<QString, QLineEdit*> camposControle;
    QPushButton* btnConsultarSituacao = nullptr;
    QPushButton* btnCancelarMDF = nullptr;
    QPushButton* btnRegistrarAutorizacaoMDFe = nullptr;
    // below the pages
    QLabel* lblSituacaoMDF = nullptr;
    QPushButton* btnCalcular = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnAbrir = nullptr;
    QPushButton* btnEncerrarMDF = nullptr;

    // The status shown and the controls it allows.
    void pc_MostrarSituacaoMDF(int situacao);
    void HabilitarEdicaoMDF(bool liberar);
    // The CIOT dialog's call back after it wrote one.
    void pc_AtualizarGrid_CIOT_MDF(int idMdf);
    // The company search (also Alt+E).
    void btnPesquisaNossaEmpresaClick();
    // The record's lists and boxes shown again.
    void MostrarRegistro();
    // One pass of the status controller.
    void tickSituacao();
    void mostraControle();
    // The clock of the workflow (the firm's date and time now by default).
    void setRelogio(std::function<QDateTime()> relogio) { relogio_ = std::move(relogio); }

    void btnCalcularClick();
    void btnImprimirClick();
    void btnAbrirClick();
    void btnEncerrarMDFClick();
    void btnCancelarMDFClick();
    void btnConsultarSituacaoClick();
    void btnIncluirNFeClick();
    void btnExcluirNFeClick();
    void btnIncluirCondutorMDFClick();
    void btnPesquisarClick();
    void btnCadastrarCIOTClick();
    // The commercial operation of the chosen NF-e in its form.
    void ConsultarDocumentoMDF();
    void btnExcluirCIOTClick();
    // Needs the button's right; asks the key and protocol in a dialog.
    void btnRegistrarAutorizacaoMDFeClick();
    void lkPlacaVeiculoChange();

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormKeyPress(QKeyEvent* e) override;

private:
    int idAtual() const;
    int situacaoAtual() const;
    void salvaSeEditando();
    // Runs a workflow step as one unit of work on the current MDF-e, then
    // shows the record again.
    void passo(const std::function<void(int id)>& acao);
    void carregaListas();
    void carregaNFe();
    void carregaCondutores();
    void carregaCIOT();
    void carregaControle();
    void mostraVeiculo();
    // A new MDF-e with the operation's values, saved, its NF-e linked by
    // plate and date.
    void novoDaOperacao(const QVariantMap& valores);
    QDateTime agora() const { return relogio_ ? relogio_() : shared::agoraEmpresa(); }

    platform::ui::FieldBinder* binder_ = nullptr;
    QTimer* timer_ = nullptr;
    std::function<QDateTime()> relogio_;
    std::vector<QWidget*> editaveisAbertos_;
    class Tela;
    std::unique_ptr<Tela> tela_;
};

namespace exchange::forms {
void installManifestoDocEletronico();
}  // namespace exchange::forms
