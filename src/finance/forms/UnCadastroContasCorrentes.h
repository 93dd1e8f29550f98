#pragma once

#include "finance/UnRegrasContaCorrente.h"
#include "finance/forms/UnCadastroFinanceiroBase.h"

#include <functional>

class QPushButton;
class QToolButton;

// "Contas Correntes": the firm's bank and cash accounts of
// dmFinanceiro.IBQ_CAD_CONTA with every collection setting. The captions
// and format hints beside the collection fields follow the account's
// collection model; the instruction lists follow its bank code.
class TfrmCadastroContasCorrentes : public TfrmCadastroFinanceiro, public finance::TelaContasCorrentes {
    Q_OBJECT
public:
    explicit TfrmCadastroContasCorrentes(QWidget* parent = nullptr);
    ~TfrmCadastroContasCorrentes() override;

    // Captions and hints of the account's model; model 20 also puts the
    // print choice on the bank and locks it.
    void AjustaLegendasModelo();
    // The model list and both instruction lists for the typed bank code.
    void CodigoBancoChange();
    void AbrirWebSiteClick();

    QString convenioLider(const platform::db::DataSet& ds) override;
    QString tipoCobranca(const platform::db::DataSet& ds) override;

    QPushButton* btnConsultarTitular = nullptr;
    QPushButton* btnIncluirTitular = nullptr;
    QPushButton* btnConsultarBanco = nullptr;
    QPushButton* btnIncluirBanco = nullptr;
    QPushButton* btnIncluirGrupoConta = nullptr;
    QLineEdit* edBanco = nullptr;
    QComboBox* lkModelo = nullptr;
    QComboBox* lkInstrucao1 = nullptr;
    QComboBox* lkInstrucao2 = nullptr;
    QLineEdit* edDias2 = nullptr;
    QLabel* lbl2 = nullptr;
    QComboBox* lkImprime = nullptr;
    QComboBox* lkMotivoTarifa = nullptr;
    QWidget* TabSheet6 = nullptr;          // "6.Pagamento Eletrônico"
    QComboBox* lkMotivoDebito = nullptr;   // ID_MOTIVO_CONTA
    // The electronic payments page shown, its motive list focused (the
    // payment screens open the account there).
    void mostraPagamentoEletronico();
    QLineEdit* edCarteira = nullptr;
    QLineEdit* edCedente = nullptr;
    QLineEdit* edAplicacao = nullptr;
    QLineEdit* edConvenioLider = nullptr;
    QLineEdit* edTipoCobranca = nullptr;
    QLineEdit* edNossoNumeroFixo = nullptr;
    QLineEdit* edProximoNumero = nullptr;
    QPushButton* btnAbrirWebSite = nullptr;
    // The format hint beside each collection field, by the field's name.
    QLabel* dica(const char* campo) const;

protected:
    void FormShow() override;
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void registroMudou();
    QLineEdit* campoComDica(QWidget* pagina, const char* nomeCampo, const QString& rotulo);
    void passo(const char* campo, int delta, bool minimoZero);
    void escolhePasta(const char* campo, bool deposito);
    bool ajustando_ = false;
    QVariant chaveMostrada_;
    // The holder's and the bank's consult buttons: a person chosen and the
    // group's right.
    std::function<void()> habilitaConsultas_;
    QList<QObject*> soDigitos_;  // MCI code, contract, remittance number
};

namespace finance::forms {
void installCadastroContasCorrentes();
}
