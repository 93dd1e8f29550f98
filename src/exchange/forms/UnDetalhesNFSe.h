#pragma once

#include "commercial/forms/JanelasOperacao.h"

#include "exchange/UnAcompanhamentoNFSe.h"
#include "exchange/forms/UnOperacaoNFeTela.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// "Detalhes da NFS-e": the operation's `mov_nfse` row and the follow-up of
// its request (exchange::AcompanhamentoNFSe); the refresh timer reads the
// row every second, the countdown timer runs while the lot waits, every way
// out carries the outcome into the operation.
class TfrmDetalhesNFSe : public QDialog, public commercial::forms::JanelaDaOperacao {
    Q_OBJECT
    Q_PROPERTY(int iidNfComercio READ idNfComercio WRITE setIdNfComercio)

public:
    explicit TfrmDetalhesNFSe(QWidget* parent = nullptr);
    // The operation form's opening on its document.
    void abreNaOperacao(int idNfComercio, TfrmNFComercio* form) override;
    TfrmNFComercio* formOperacao() const override;
    ~TfrmDetalhesNFSe() override;

    int idNfComercio() const { return id_; }
    // Set after the window is shown (the shell opens it first), the
    // follow-up starts again on that operation.
    void setIdNfComercio(int id);

    // Shows the row read last.
    void mostra();

    QTimer* Timer1 = nullptr;  // refresh, every second
    QTimer* Timer2 = nullptr;  // countdown, every second while the lot waits
    QLineEdit* edtChaveEnvio = nullptr;
    QLineEdit* edtLote = nullptr;
    QLineEdit* edtEmissao = nullptr;
    QLineEdit* edtProtocolo = nullptr;
    QLineEdit* edtRecebimento = nullptr;
    QLineEdit* edtSituacaoLote = nullptr;
    QLineEdit* edtAmbiente = nullptr;
    QPlainTextEdit* mmMensagem = nullptr;
    QPlainTextEdit* mmCorrecao = nullptr;
    QLineEdit* edtChaveAcesso = nullptr;
    QLineEdit* edtSituacaoNFSe = nullptr;
    QLineEdit* edtVerificacao = nullptr;
    QLineEdit* edtAutorizacao = nullptr;
    QLineEdit* edtLink = nullptr;
    QLineEdit* edtCancelamento = nullptr;
    QLabel* lblRecebido = nullptr;
    QLabel* lblAutorizada = nullptr;
    QLabel* lblAguarde = nullptr;
    QLabel* lblContagem = nullptr;
    QPushButton* btnExcluirRegistro = nullptr;
    QPushButton* btnCopiarLink = nullptr;
    QPushButton* btnFechar = nullptr;
    QPushButton* btnImprimirNFSe = nullptr;  // never shown: the dialog runs it

    exchange::EstadoAcompanhamentoNFe estado;
    exchange::AcompanhamentoNFSe* acompanhamento() const { return acompanhamento_.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int r) override;

private:
    void inicia();
    void tick1();
    void tick2();
    bool fechando_ = false;
    int id_ = 0;
    std::unique_ptr<exchange::forms::OperacaoNFeTela> operacao_;
    std::unique_ptr<exchange::AcompanhamentoNFSe> acompanhamento_;

private:
    QPointer<QObject> formOperacao_;  // the TfrmNFComercio that opened it
};

namespace exchange::forms {
void installDetalhesNFSe();
}
