#pragma once

#include "commercial/forms/JanelasOperacao.h"

#include "exchange/UnAcompanhamentoNFe.h"
#include "exchange/forms/UnOperacaoNFeTela.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// "Detalhes da Nf-e": the NF-e register row of the operation and the
// follow-up of its request (exchange::AcompanhamentoNFe); the timers drive
// the ticks, the close request the outcome.
class TfrmDetalhesNFe : public QDialog, public commercial::forms::JanelaDaOperacao {
    Q_OBJECT
    Q_PROPERTY(int iidNfComercio READ idNfComercio WRITE setIdNfComercio)

public:
    explicit TfrmDetalhesNFe(QWidget* parent = nullptr);
    // The operation form's opening on its document.
    void abreNaOperacao(int idNfComercio, TfrmNFComercio* form) override;
    TfrmNFComercio* formOperacao() const override;
    ~TfrmDetalhesNFe() override;

    int idNfComercio() const { return id_; }
    // Set after the window is shown (the shell opens it first), the
    // follow-up starts again on that operation.
    void setIdNfComercio(int id);

    // Re-reads the register row into the fields.
    void atualiza();

    QTimer* Timer1 = nullptr;  // follow-up, every second
    QTimer* Timer2 = nullptr;  // duplicate answers, every five seconds
    QLineEdit* edtSolicitacao = nullptr;
    QLineEdit* edtChave = nullptr;
    QLineEdit* edtStRecebto = nullptr;
    QLineEdit* edtStLote = nullptr;
    QLineEdit* edtStNfe = nullptr;
    QLineEdit* edtStCancel = nullptr;
    QLineEdit* edtStSit = nullptr;
    QLineEdit* edtProtocolo = nullptr;
    QLineEdit* edtProtCancel = nullptr;
    QLineEdit* edtFormaEmissao = nullptr;
    QLineEdit* edtAmbiente = nullptr;
    QLineEdit* edtFinalidade = nullptr;
    QLineEdit* edtCodigoNumerico = nullptr;
    QLineEdit* edtLote = nullptr;
    QLineEdit* edtRecibo = nullptr;
    QLineEdit* edtRecebimento = nullptr;
    QLineEdit* edtProcessamento = nullptr;
    QLineEdit* edtCancelamento = nullptr;
    QLineEdit* edtMotivoCancelamento = nullptr;
    QLineEdit* edtProtSituacao = nullptr;
    QLineEdit* edtSituacao = nullptr;
    QPlainTextEdit* mmDescricao = nullptr;
    QPlainTextEdit* mmAcao = nullptr;
    QPushButton* btnCopiarChave = nullptr;
    QPushButton* btnMostrarLog = nullptr;
    QPushButton* btnMostrarXML = nullptr;
    QPushButton* btnFechar = nullptr;

    exchange::EstadoAcompanhamentoNFe estado;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void done(int r) override;

private:
    void tick1();
    void tick2();
    void detalhes(QLineEdit* campo);
    bool fechando_ = false;
    int id_ = 0;
    std::unique_ptr<exchange::forms::OperacaoNFeTela> operacao_;
    std::unique_ptr<exchange::AcompanhamentoNFe> acompanhamento_;

private:
    QPointer<QObject> formOperacao_;  // the TfrmNFComercio that opened it
};

namespace exchange::forms {
void installDetalhesNFe();
}
