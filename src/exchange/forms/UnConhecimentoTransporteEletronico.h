#pragma once

#include "commercial/UnRegrasTransporte.h"
#include "shell/forms/UnCadastroPadrao.h"

#include <QMap>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTabWidget;
class QTimer;

namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// "Conhecimentos de Transporte Eletrônicos - CT-e": the firm's own CT-e
// (dmProdutos->IBQ_MOV_CTE) through the record toolbar, its NF-e, the
// calculation, the issue and print, the situation query and the
// cancellation. The record view has three pages of its own (Alt+1 to
// Alt+3). A one-second timer follows the answers of the issuing row,
// whatever page is shown; every step is one unit of work on the dataset's
// transaction.
class TfrmConhecimentoTransporteEletronico : public TfrmCadastroPadrao, public commercial::TelaCTe {
    Q_OBJECT
public:
    explicit TfrmConhecimentoTransporteEletronico(QWidget* parent = nullptr);
    ~TfrmConhecimentoTransporteEletronico() override;

    // Pages and controls (tests and the keyboard reach them by name).
    QTabWidget* pcAbas = nullptr;
    QComboBox* lkEmitente = nullptr;
    QLineEdit* edEmissao = nullptr;
    QLineEdit* edSerie = nullptr;
    QLineEdit* edNumero = nullptr;
    QComboBox* lkRemetente = nullptr;
    QComboBox* lkDestinatario = nullptr;
    QComboBox* lkCodigoNaturezaOperacao = nullptr;
    QComboBox* lkNaturezaOperacao = nullptr;
    QLineEdit* edValorPrestacao = nullptr;
    QLineEdit* dbePesoBruto = nullptr;
    QLabel* mskValorFreteDest = nullptr;
    QLabel* mskValorFreteSugerido = nullptr;
    QPushButton* btnCalcularValorFrete = nullptr;
    QPushButton* btnImprimirBoleto = nullptr;
    QPushButton* btnConsultarMovimentoFinanceiro = nullptr;
    QTableWidget* gridNFe = nullptr;
    QPushButton* btnIncluirNFe = nullptr;
    QPushButton* btnExcluirNFe = nullptr;
    QPushButton* btnConsultarDocNFe = nullptr;
    QLabel* lblResumo = nullptr;
    QLabel* lblCidadeInicial = nullptr;
    QComboBox* lkCidadeFinal = nullptr;
    QMap<QString, QLineEdit*> camposRetorno;  // the issuing row's columns on page 3
    QPushButton* btnCopiarChaveAcesso = nullptr;
    QPushButton* btnCancelarCTE = nullptr;
    QPushButton* btnConsultarSituacao = nullptr;
    QLabel* lblSituacaoCTe = nullptr;
    QPushButton* btnCalcular = nullptr;
    QPushButton* btnAbrir = nullptr;
    QPushButton* btnImprimir = nullptr;
    QTableView* DBGrid1 = nullptr;
    QTimer* Timer1 = nullptr;

    // --- commercial::TelaCTe --------------------------------------------------------
    void mostraSituacao(int situacao) override { pc_MostrarSituacaoCTe(situacao); }
    void mostraValorFrete() override { pc_MostrarValorFrete(); }

    // The CT-e shown again (lists, status, freight, caption).
    void DBEdit2Change();
    void pc_MostrarSituacaoCTe(int situacao);
    void pc_MostrarValorFrete();
    void btnCalcularValorFreteClick();
    void btnCalcularClick();
    void btnAbrirClick();
    void btnImprimirClick();
    void ConsultarSituacaoCTe();
    void HabilitarEdicaoCTe(bool liberar);
    void btnImprimirBoletoClick();
    bool ValidarCertificadoEmitenteCTe() const;
    void CancelarCTe();
    void AbrirFinanceiroCTe();
    void btnIncluirNFeClick();
    void ExcluirNFeVinculada();
    void ConsultarOperacaoNFe();
    // One poll of the issuing row (the timer's tick).
    void Timer1Timer();

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormKeyPress(QKeyEvent* e) override;

private:
    void carregaListas();
    void escolhePessoa(const char* campo, const QString& tipo, QComboBox* lista);
    void aplicaNaturezaDestinatario();
    void carregaDadosNatureza();
    int idAtual() const;
    int situacaoAtual() const;
    // A pending edit saved through the toolbar; answers the CT-e's id (0: none).
    int salvaPendente();
    // Runs the step on the dataset's transaction as one unit of work, then
    // shows the CT-e again.
    void executa(const std::function<void(platform::db::Transaction&, int)>& passo);
    void mostraNFe();
    void mostraRetorno();
    void aplicaPropriedadesAbertura();

    platform::ui::FieldBinder* binder_ = nullptr;
    QList<QWidget*> editaveis_;
    bool abertura_ = false;
};

namespace exchange::forms {
// Registers the CT-e form and its NF-e picker.
void installConhecimentoTransporteEletronico();
}  // namespace exchange::forms
