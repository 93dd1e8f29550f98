#pragma once

#include "shell/forms/Aberturas.h"

#include "finance/UnImpressaoCheque.h"
#include "finance/forms/UnCadastroFinanceiroBase.h"
#include "shell/forms/Capacidades.h"

#include <QDialog>

class QCheckBox;

// "Movimentos de Conta Corrente": the debits and credits of the firm's
// current accounts (dmFinanceiro.IBQ_MOV_CONTA), with a quick search and a
// balance panel (current, future and statement balances of one account or
// of all). Saving and deleting go through the account rules as one unit of
// work each.
class TfrmMovimentoContas : public TfrmCadastroFinanceiro,
                            public shell::SavesOwnRecord,
                            public shell::DeletesOwnRecord,
                            public shell::AbertaPeloPainel {
    Q_OBJECT
public:
    explicit TfrmMovimentoContas(QWidget* parent = nullptr);
    // A shortcut of the control panel: its person is the new movement's
    // payer or payee.
    void recebeEscolhaPainel(const shell::EscolhaPainel& escolha) override;

    void HabilitaBotoes();
    // Reads the current movement again (a financial document's save moves
    // its value and date) unless it is being edited.
    void AtualizaMovimento();
    // Shows the one movement asked for by another screen (the screen was
    // already open on others); a pending edit is saved first.
    void LocalizaMovimento(int idMovConta);
    void Btn_ConsultaClick();
    void BitBtn7Click();
    void Btn_AtualizarClick();

    void salvaRegistro() override;
    void excluiRegistro() override;

    // "Gerar": a new financial document on the movements form, filled from
    // the movement and the answers of "Gerar Movimento Financeiro".
    void bitGerar1Click();
    // "Gerar Cheque Pré-Datados": a new cheque on the cheque register,
    // filled from the movement and its account.
    void btnGerarChequeClick();
    // "Imprimir Cheque", "Imprimir Verso do Cheque", "Imprimir Cópia de
    // Cheque".
    void imprimeCheque(finance::PecaCheque peca);

    // Opened from the financial document form: closing refreshes it.
    bool bChamadaTelaFinanceiro = false;

    // Record.
    QComboBox* LK_Conta = nullptr;
    QComboBox* LK_MotivoMovimento = nullptr;
    QComboBox* LK_Favorecido = nullptr;
    QLabel* lblTipoMovimento = nullptr;
    QLabel* lblVinculo = nullptr;
    QPushButton* bitGerar1 = nullptr;
    QPushButton* bitConsultarCC = nullptr;
    QPushButton* btnGerarCheque = nullptr;
    QPushButton* btnImprimirCheque = nullptr;
    QPushButton* btnVersoCheque = nullptr;
    QPushButton* btnCopiaCheque = nullptr;
    // Quick search.
    QComboBox* LK_ContaPesquisa = nullptr;
    QLineEdit* edMovimentoPesquisa = nullptr;
    QCheckBox* ckPosteriores = nullptr;
    QLineEdit* edExtratoPesquisa = nullptr;
    QCheckBox* ckSemData = nullptr;
    QLineEdit* edDocumentoPesquisa = nullptr;
    QLineEdit* edValorPesquisa = nullptr;
    QPushButton* Btn_Consulta = nullptr;
    // Balances.
    QComboBox* LK_AtualizaContaCorrente = nullptr;
    QLineEdit* DTedt_DT_Referencia = nullptr;
    QLineEdit* edSaldoAtual = nullptr;
    QLineEdit* edSaldoFuturo = nullptr;
    QLineEdit* edSaldoExtrato = nullptr;
    QLabel* lblSaldoAtual = nullptr;
    QLabel* lblSaldoFuturo = nullptr;
    QLabel* lblSaldoExtrato = nullptr;
    QLabel* lblDiaAtual = nullptr;
    QLabel* lblDiaFuturo = nullptr;
    QLabel* lblDiaExtrato = nullptr;
    QLineEdit* edAgencia = nullptr;
    QLineEdit* edConta = nullptr;
    QPushButton* btnInternetBanking = nullptr;

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;

private:
    void motivoMudou();
    void dataExtrato(int qual);
    void zeraSaldos();
    QString internetBanking_;
    // The lists were read as the screen opened: the activation that follows
    // does not read them again.
    bool listasDaAbertura_ = false;
};

// "Gerar Movimento em Conta Corrente": the account, motive, statement date
// and number of the movement the financial document form makes for a
// settled document.
class TfrmGerarMovimentoContaCorrente : public QDialog {
    Q_OBJECT
public:
    // The motives listed are those of the kind given (1 debit, 2 credit).
    explicit TfrmGerarMovimentoContaCorrente(int tipoMovimento, QWidget* parent = nullptr);

    void BtnGerarCopiasClick();

    bool bResultado = false;
    int it_iidContaCorrente = 0;
    QDate DataBaixaFinanceiro;

    QLabel* lblConta = nullptr;
    QComboBox* LK_Conta = nullptr;
    QComboBox* LK_Motivo = nullptr;
    QLineEdit* edDataExtrato = nullptr;
    QLineEdit* edDocumento = nullptr;
    QPushButton* BtnGerarCopias = nullptr;
    QPushButton* btnFechar = nullptr;

    int motivo() const;
    QDate dataExtrato() const;
};

// "Gerar Movimento Financeiro": the number, issue date, collection document
// and motive of the financial document made from a current-account
// movement. Letters typed into the two texts become capitals.
class TfrmGerarMovimentoFinanceiro : public QDialog {
    Q_OBJECT
public:
    // The motives listed are the financial motives of that kind (1 payment,
    // 2 receipt); every motive when the kind is 0.
    explicit TfrmGerarMovimentoFinanceiro(int tipoMovimento, QWidget* parent = nullptr);

    bool bResultado = false;

    QLineEdit* edDocumento = nullptr;
    QLineEdit* edEmissao = nullptr;
    QLineEdit* edDocCobranca = nullptr;
    QComboBox* LK_Motivo = nullptr;
    QPushButton* btnGerar = nullptr;
    QPushButton* btnSair = nullptr;

    QDate emissao() const;
    int motivo() const;
};

namespace finance::forms {
void installMovimentoContas();
}
