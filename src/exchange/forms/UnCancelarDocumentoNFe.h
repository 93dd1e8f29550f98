#pragma once

#include "commercial/forms/JanelasOperacao.h"

#include "exchange/UnAcompanhamentoNFe.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;

// "Cancelamento do Documento": the reason and the confirmation of the
// cancellation of the operation (exchange::ConfirmaCancelamentoDocumento).
class TfrmCancelarDocumento : public QDialog, public commercial::forms::JanelaDaOperacao {
    Q_OBJECT
    Q_PROPERTY(int iidNfComercio READ idNfComercio WRITE setIdNfComercio)

public:
    explicit TfrmCancelarDocumento(QWidget* parent = nullptr);
    // The operation form's opening on its document.
    void abreNaOperacao(int idNfComercio, TfrmNFComercio* form) override;
    TfrmNFComercio* formOperacao() const override;
    bool aceitaOperacao(int idNfComercio) override { return VerificarTipoEmissaoNFe(idNfComercio); }

    int idNfComercio() const { return id_; }
    void setIdNfComercio(int id) { id_ = id; }
    // The emission-type check the operation form runs before showing.
    Q_INVOKABLE bool VerificarTipoEmissaoNFe(int idNfComercio);

    QLabel* lblMotivo = nullptr;
    QComboBox* lkMotivoCancelamento = nullptr;
    QPushButton* btnSim = nullptr;
    QPushButton* btnNao = nullptr;

    void btnSimClick();
    void btnNaoClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    int id_ = 0;

private:
    QPointer<QObject> formOperacao_;  // the TfrmNFComercio that opened it
};

namespace exchange::forms {
void installCancelarDocumento();
}
